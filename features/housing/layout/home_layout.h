// The home layout: the diamond grid of a house interior with its one-bit walk mask, the
// furniture placed in every interior the client has been shown (120 slots of 120 records), and
// the two depth-sorted lists of picture pieces the interior on screen is drawn from. Walking,
// path finding and the placing of men, children and pets ask it whether a cell is blocked.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "base/globals.h"
#include "features/housing/layout/home_catalogue.h"
#include "features/housing/layout/layout_grid.h"
#include "features/housing/layout/layout_models.h"

class TKTAL_CachePic;
class Twb_Mem8bit;

// One placed piece of furniture. It covers cells x - width + 1 .. x and y - height + 1 .. y.
struct PlacedItemRecord {
  uint16_t model = 0;  // 0: a free record
  uint16_t x = 0, y = 0;
  uint8_t blocking = 0;
  uint8_t spare = 0;
  int32_t width = 0, height = 0;
};

// The scene of a house interior and its free rectangle.
struct HomeInteriorScene {
  const char* scene = nullptr;  // none: not an interior map
  CellRect rect;
};

// What the window manager hands to the furniture clicks: record i of the interior on screen.
struct TTAL_NPCModule {
  uint16_t record = 0;
  uint8_t visible = 0;
};

class TTAL_KDraw;

class TTAL_KBuildingNPC {
 public:
  static constexpr int32_t kSlots = 120, kRecords = 120;
  using Slot = std::array<PlacedItemRecord, kRecords>;

  // The records of the layout that draws and masks them.
  explicit TTAL_KBuildingNPC(TTAL_KDraw& layout);

  int32_t shownSlot = 0;
  std::array<TTAL_NPCModule, kRecords> modules{};
  std::array<int32_t, kSlots> slotCounts{};
  int32_t editingCount = 0, backupCount = 0;
  std::array<Slot, kSlots> slots{};
  Slot editing{};
  Slot backup{};
  struct CompactEntry {
    uint16_t model = 0, x = 0, y = 0;
  };
  std::array<CompactEntry, kRecords> compact{};
  int32_t compactCount = 0;

  // ---- Records (the grid and records file) ----
  // The first free record of the own map's slot (and the same record of slot 0); -1 when the
  // slot is full.
  int32_t AddSlotRecord(uint16_t model, uint16_t x, uint16_t y, int32_t width, int32_t height);
  // The draw layers and the mask again from the own map's slot (the walk mask) or from the
  // editing list (the edit mask).
  void RebuildFromSlot();
  void RebuildFromEditing();
  void ClearLayout();
  void KeepFloorStamp();
  void RefreshVisibility();
  void SaveCompactCopy();
  void CommitEditing();

  // ---- Editing (the editor file) ----
  // Each kind's available count := the pieces of it placed in the shown slot.
  void CountPlacedKinds();
  // The editing list from the own map's slot, each item placed again by the editor's rules.
  void BeginHomeArrangement();
  void PlaceForEditing(uint16_t model, int32_t x, int32_t y);
  // The first free editing record; -1 (with the refusal's notice) when all 120 are used.
  int32_t AddEditingRecord(uint16_t model, int32_t x, int32_t y, int32_t width, int32_t height);
  void RemoveEditingRecord(int32_t index);

  // The own map's slot: the interior the own man stands in.
  static int32_t OwnSlot();

 private:
  // Both layers and the mask emptied, then every used item stamped; the number stamped.
  int32_t StampItems(const Slot& items);

  TTAL_KDraw& layout_;
};

class TTAL_KDraw final : public LayoutGrid {
 public:
  static constexpr int32_t kLayerRecords = 2500;
  using Layer = std::array<LayoutDrawRecord, kLayerRecords>;

  TTAL_KDraw();
  ~TTAL_KDraw();

  static constexpr int32_t kFloorLayer = 0, kFurnitureLayer = 1;

  // The interior slot of a map: (map mod 100) x 2, plus 1 for 24xxx; 0 for other maps and
  // for rooms past the last slot.
  static int32_t SlotOfMap(int32_t map);
  // The scene and rectangle of an interior map for a size class.
  static HomeInteriorScene InteriorSceneOf(int32_t map, uint8_t sizeClass);
  // The layer a model's pieces are stamped into: rugs and floors, or furniture.
  static int32_t LayerOfModel(uint16_t model);
  // Furniture blocks walking and other furniture; rugs and floors do not.
  static bool ModelBlocks(uint16_t model);

  // ---- Interior set-up, masks, records and draw lists (the grid and records file) ----
  void SetupHouseInterior(int32_t map);
  // The size class of a house kind; kinds without one leave `sizeClass` as it is.
  void SetSizeClassOf(uint8_t houseKind);
  void BuildWalkMask();
  void RebuildEditMask();
  // The cells of the interior's fixed features, then of the blocking items of a list.
  void AddWalkCells();
  void AddEditCells();
  void BlockItems(const TTAL_KBuildingNPC::Slot& items);
  // Every cell blocked but the interior's free rectangle.
  void OpenFloor();
  void SelectHouseModel(uint16_t model, uint16_t x, uint16_t y);
  void PlaceInShownSlot(int32_t x, int32_t y);
  void StampModel(int32_t x, int32_t y, int32_t record);
  void StampPiece(uint16_t piece, int32_t cellX, int32_t cellY, int32_t record, int32_t layer);
  // The current model := model `number` of the home tables (model 0 clears it).
  void LoadModel(uint16_t number);
  Layer& LayerAt(int32_t layer) { return layer == kFloorLayer ? floorLayer : furnitureLayer; }
  int32_t& CountOf(int32_t layer) { return layer == kFloorLayer ? floorCount : furnitureCount; }
  void ClearLayers();
  // The width of the picture in the piece's cache slot, read in when no slot holds the piece;
  // a piece the archive lacks measures the slot's previous picture (0 for a slot never filled).
  int32_t PieceWidth(uint16_t piece);

  // ---- Pictures and drawing (the pictures file) ----
  // Part of construction: the "Mark12" markers of the piece archive and the four decorations
  // of "pic\Scene6.mrg".
  void LoadMarkerAndDecorations();
  // A frame the layout draws starts here: the animation cursor back to 0, the frame counter on,
  // the view stored; then the interior's ground at the view.
  void BeginDrawingFrame(int32_t viewX, int32_t viewY);
  void DrawInteriorGround(int32_t viewX, int32_t viewY);
  int32_t DrawPieceAt(int32_t viewX, int32_t viewY, int32_t record, int32_t tintGroup,
                      uint16_t tintColour, uint16_t piece, int32_t layer, int32_t cellY,
                      int32_t cellX);
  void DrawAllLayers(int32_t viewX, int32_t viewY);
  // The map controller's scene-mode-8 hook: the positions of the used furniture records.
  void DrawInScene(int32_t viewX, int32_t viewY, std::vector<int32_t>& records);
  void DrawFurnitureRecord(int32_t viewX, int32_t viewY, int32_t tintGroup, uint16_t tintColour,
                           int32_t position);

  // ---- Editing (the editor files) ----
  // The catalogue kind holding a model, while the own map is a house map; else 0.
  uint16_t KindOf(uint16_t model) const;
  // currentKindFirstModel := the first model of the kind holding the model, or 0.
  void FindKindOf(uint16_t model);
  bool PlacementTest(int32_t x, int32_t y);
  bool OverlapsPlaced(int32_t x, int32_t y) const;
  void PlaceAt(int32_t x, int32_t y);
  void RemoveAt(int32_t x, int32_t y);
  void PickUpAt(int32_t x, int32_t y);
  void UndoLastEdit();
  void SaveLayoutCopy();
  void FindHits(int32_t x, int32_t y);
  void SendArrangement();
  // Asks the server for the arrangement (the house card's furniture cell).
  void RequestArrange(int32_t value);
  // The window manager's input and the scene's tick in scene mode 9.
  void PressScene();
  void ReleaseScene();
  void SetPointer(int32_t x, int32_t y);
  void ScrollByKey(int32_t direction);  // 1 up, 2 down, 3 left, 4 right
  void RunTool();
  void DrawEditing(int32_t viewX, int32_t viewY);

  // The current model.
  uint16_t currentModelNumber = 0;
  uint16_t currentKindFirstModel = 0;  // the editor's
  uint8_t currentVariant = 0;          // the editor's
  LayoutModel model;

  std::unique_ptr<Twb_Mem8bit> marker;  // "Mark12", the editor's cell markers
  uint16_t animationCursor = 0;
  CellRect placement, freeRect;
  uint8_t showBlocked = 0;
  int32_t hitCount = 0;
  std::array<int32_t, 120> hitList{};
  uint8_t frameCounter = 0;
  LayoutCell originCell;
  uint8_t buttonHeld = 0, buttonReleased = 1, editing = 0;
  int32_t pointerX = 0, pointerY = 0;
  std::array<uint8_t, 1024> randomTable{};
  LayoutModelTables tables{LayoutTableKind::kHome};
  Layer floorLayer{}, furnitureLayer{};
  int32_t floorCount = 0, furnitureCount = 0;
  uint8_t sizeClass = 0;
  uint8_t upperDoor = 0;  // this interior's second-floor door: 1 open, 2 closed, 0 none
  std::array<std::unique_ptr<Twb_Mem8bit>, 4> decorations;  // "210902", "210903", "210906", "210904"
  HomeCatalogue catalogue;  // the editor's
  int32_t buyUpStalls = 0, salesStalls = 0;

  std::unique_ptr<TKTAL_CachePic> cache;
  std::unique_ptr<TTAL_KBuildingNPC> building;
};

inline Global<TTAL_KDraw> HomeLayout;
