// The scene's path finders, one global each, made with the world managers and freed with them.
// Finders A, B and G serve the 51 x 39 walk window, C, D and H the 41 x 31 one, E and F the
// diamond layouts.
#pragma once

#include "base/globals.h"
#include "world/scene/map/find_diamond_path.h"
#include "world/scene/map/find_path.h"

inline Global<Twb_FindPath> FindPathA, FindPathB, FindPathC, FindPathD, FindPathG, FindPathH;
inline Global<Twb_FindDiamondPath> DiamondPathE, DiamondPathF;

// Each finder in the order A to H with its grid and a point capacity of 4 x (width + height).
void CreatePathFinders();
void FreePathFinders();
