/*
 * Creates the eight global path finders with fixed grid sizes and frees them again. A new finder
 * must be added to both functions.
 */
#include "world/scene/map/path_finders.h"

namespace {

void MakeFinder(Global<Twb_FindPath>& finder, int32_t width, int32_t height) {
  Twb_FindPath& f = finder.Create();
  f.SetGridSize(width, height);
  // 51 x 39 gives 4 * 90 = 360 points, 41 x 31 gives 288.
  f.SetMaxPoints(4 * (width + height));
}

void MakeDiamond(Global<Twb_FindDiamondPath>& finder) {
  constexpr int32_t kSide = 28;
  Twb_FindDiamondPath& f = finder.Create();
  f.SetGridSize(kSide, kSide);
  // The diamond grid gets 4 * 56 = 224 points.
  f.SetMaxPoints(4 * (kSide + kSide));
}

}  // namespace

void CreatePathFinders() {
  MakeFinder(FindPathA, 51, 39);
  MakeFinder(FindPathB, 51, 39);
  MakeFinder(FindPathC, 41, 31);
  MakeFinder(FindPathD, 41, 31);
  MakeDiamond(DiamondPathE);
  MakeDiamond(DiamondPathF);
  MakeFinder(FindPathG, 51, 39);
  MakeFinder(FindPathH, 41, 31);
}

void FreePathFinders() {
  for (Global<Twb_FindPath>* f :
       {&FindPathA, &FindPathB, &FindPathC, &FindPathD, &FindPathG, &FindPathH})
    f->Free();
  DiamondPathE.Free();
  DiamondPathF.Free();
}
