// The normal map that is entered (scene mode 0) and its drawing: the map's data and block maps,
// the ground drawn from blended cell pictures with coast and cliff pieces, and the placed
// objects. One instance, made with the world managers.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/globals.h"
#include "gfx/wb_file.h"
#include "gfx/wb_pic.h"
#include "world/scene/map/ground_cells.h"
#include "world/scene/map/ground_pieces.h"
#include "world/scene/map/ground_textures.h"
#include "world/scene/map/map_object_defs.h"
#include "world/scene/map/map_object_pics.h"
#include "world/scene/normal_map.h"

class TRusk_Draw {
 public:
  static constexpr uint16_t kNoBattleGround = 10000;
  static constexpr int32_t kWorkPictures = 47;
  static constexpr int32_t kAnimationSlots = 1024;

  // Opens the archives, reads the object definitions, loads the sheets, masks, work pictures
  // and the default texture.
  TRusk_Draw();

  void SetPictureBudget(int32_t bytes) { objectPictures.PictureBudget = bytes; }

  // ---- Map data and block maps ----
  // Loads map `name` (its number as text) with its sea block map and textures. A map no
  // archive holds, or whose entry does not fit, leaves an empty map where everything is
  // blocked; a packed length that differs from the announced one shows "express error".
  void LoadMap(const std::string& name);
  bool TestCellBit(int32_t x, int32_t y) const { return map.TestCellBit(x, y); }
  void SetWalkBit(int32_t pixelX, int32_t pixelY, bool set) { map.SetWalkBit(pixelX, pixelY, set); }
  bool IsBlockedAt(int32_t pixelX, int32_t pixelY) const { return map.IsBlockedAt(pixelX, pixelY); }
  void ComputeBattleGround(int32_t pixelX, int32_t pixelY, int32_t kind);
  // Moves (x, y) to the safe cell of its region on the maps that have them.
  void RelocateToSafePoint(int32_t mapNumber, int32_t& x, int32_t& y) const;
  // The sea block map of the faction's sea base, from "dat\9857.sbk".
  void LoadSpecialBlockMap();
  // The sea block map of the scene `name` (its number as text).
  void LoadSeaBlockMap(const std::string& name);
  int32_t MapWidth() const { return map.width * NormalMap::kCellSize; }
  int32_t MapHeight() const { return map.height * NormalMap::kCellSize; }

  // ---- Ground ----
  void FreeTextures() { textures.Free(); }
  void LoadTextures() { textures.Load(map, coastByTime); }
  // Draws the ground, its coast and cliff pieces and the ground objects of the view whose
  // top-left map pixel is (viewX, viewY) into the frame picture, and gives the indexes of the
  // standing objects near the view.
  void DrawGround(int32_t viewX, int32_t viewY, std::vector<int32_t>& standing);
  // How many rows from the top of the frame picture DrawGround's cells cover for that view,
  // before anything else is drawn.
  int32_t RowsGroundCovers(int32_t viewX, int32_t viewY) const;

  // ---- Placed objects ----
  // Standing object `index` for the map control's depth-sorted list; drawPosition is its place
  // in that list, which picks its animation phase.
  void DrawStandingObject(int32_t viewX, int32_t viewY, int32_t index, int32_t drawPosition);
  // The upper and the top objects of the view of the last DrawGround.
  void DrawUpperObjects() { DrawObjectList(kUpperObjects); }
  void DrawTopObjects() { DrawObjectList(kTopObjects); }

  NormalMap map;
  std::string mapName;       // the entry the map was read from
  bool coastByTime = false;  // the coast sheet of the timed maps; water frames by the clock
  bool flowing = false;      // the cliff sheet of the flowing maps; flowing grounds scroll
  uint16_t battleGround = kNoBattleGround;

  GroundTextures textures;
  GroundCells cells;
  std::unique_ptr<Twb_Mem8bit> coastSheet, cliffSheet;  // never null

  // The view of the last drawing.
  GroundView view;
  bool viewReset = true;  // no view drawn since the last load
  int32_t frame = 0;      // the animation frame, 0 .. 2
  uint32_t frameTime = 0;
  int32_t tick = 0;  // 0 .. 99, one a drawn frame
  int32_t scrollX = 0, scrollY = 0;

  MapObjectDefs objectDefs;
  MapObjectPictures objectPictures;
  std::array<std::unique_ptr<Twb_Mem8bit>, kWorkPictures> workPictures;  // null: none
  std::array<uint8_t, kAnimationSlots> animationSpeed{}, animationPhase{};

  // Picks of ground objects with the mouse, for the work-area and child features.
  bool workPickMode = false, childPickMode = false;
  int32_t pickedKind = -1;
  int32_t pickedObject = 0;
  int32_t pickedChild = -1;
  bool childPicked = false;
  int32_t pickedIndex = 0;
  int32_t drawingObject = 0;  // the ground object being drawn, counted from 1

 private:
  void LoadSheets(const std::string& name);
  void ResetView();
  bool ReadMapEntry(const std::string& name, std::string& unpacked);
  void DrawObjectList(ObjectList list);
  bool NearView(const TPlacedObject& o, int32_t margin) const;
  // Draws one placed object at screen (x, y); true when the mouse picked it.
  bool DrawObject(int32_t number, int32_t x, int32_t y, int32_t drawPosition);
  void Animate(TRusk_Com& def, int32_t drawPosition);
  void DrawWorkArea(TRusk_Com& def, int32_t number, int32_t x, int32_t y);
  bool Pick(const TRusk_Com& def, int32_t number, const Twb_Mem8bit* picture, int32_t x, int32_t y);

  std::vector<std::unique_ptr<Twb_MrgFile>> mapArchives_;  // MapMrg15 first, the damaged left out
  std::unique_ptr<Twb_MrgFile> seaArchive1_, seaArchive_;  // null when damaged
};

inline Global<TRusk_Draw> GroundDrawer;
