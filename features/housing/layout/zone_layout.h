// The headquarters zone layout: the objects placed in the 28 zones of an organisation's
// headquarters (outdoor zones 96xx, hall zones 97xx), the fixed objects of each zone map, the
// walk mask they make, their battle states, and the three depth-sorted layers of picture pieces
// the zone is drawn from. Slot 0 doubles as the shared copy the battle reads during a siege.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "base/globals.h"
#include "features/housing/layout/layout_grid.h"
#include "features/housing/layout/layout_models.h"

class TKRusk_CachePic;
struct ZonePieceDraw;
class Twb_Mem8bit;

// One placed object. It covers cells x - width + 1 .. x and y - depth + 1 .. y.
struct ZoneObjRd {
  uint16_t kindCode = 0;  // the battle identifies the object by it
  uint16_t model = 0;     // 1..162; 0: a free record
  uint16_t x = 0, y = 0;
  uint8_t layer = 0;  // 0 floor, 1 objects, 2 top
  uint8_t state = 0;  // 0 intact, 1 and 2 destroyed, 3 damaged, 4 badly damaged
  int32_t width = 0, depth = 0;
  int32_t height = 0;  // drawing height in rows of 32 pixels
};

// A catalogue entry: the kind covers the models base .. base + variants - 1.
struct ZoneKindRd {
  uint16_t baseModel = 0;
  uint16_t variants = 0;
  uint16_t available = 0;  // from the server
};

// The catalogue's three lists: defences (maps 9600-9605 and sieges), hall furnishings (97xx)
// and fortress pieces (9606 and up).
enum class ZoneList : uint8_t { kDefence, kHall, kFortress };

// Stands for every placed object of its model when the window manager reports what lies under
// the mouse; a press on it reaches the object's use.
struct TRusk_NPCModule {
  explicit TRusk_NPCModule(uint16_t number) : model(number) {}
  ~TRusk_NPCModule() { model = 0; }
  uint16_t model = 0;
};

// The ways pieces are stamped for a record: they differ in the sprite beasts' cells and in
// sorting (all but kStampModel sort the layer).
enum class ZoneStamp : uint8_t { kPlaceInZone, kStampModel, kEditorPlace, kPlaceInEditing };

class TRusk_KDraw;

class TRusk_KBuildingNPC {
 public:
  static constexpr int32_t kSlots = 28, kRecords = 1500, kModels = 163;
  static constexpr int32_t kEditingCount = 28, kBackupCount = 29;
  using Slot = std::array<ZoneObjRd, kRecords>;

  explicit TRusk_KBuildingNPC(TRusk_KDraw& layout);

  // The zone slot of a map: (map mod 100) x 2 on 96xx, + 1 on 97xx; 0 for every other map and
  // for the zones past the last slot.
  static int32_t SlotOfMap(int32_t map);
  // The battle map of a siege in force (battle kinds 11, 13, 15, or 12 on 9601-9603); 0 without.
  static int32_t SiegeBattleMap();
  // The current zone slot: the siege's battle map, else the own map.
  static int32_t CurrentSlot();
  // The kind code and drawing height of a model; 0 for models without.
  static uint16_t KindCodeOf(uint16_t model);
  static int32_t HeightOf(uint16_t model);
  // The guardian beasts: models 93-97 and 160-162.
  static bool IsBeast(uint16_t model);

  // The state of a record (0..1499) in slot 0 and in the current slot; others ignored.
  void SetObjectState(int32_t record, uint8_t state);
  // Slot 0 := a whole zone slot (0..27; others ignored).
  void LoadZoneSlot(int32_t slot);
  // The first free record of the current slot, filled, and the same record of slot 0; -1 when
  // the slot is full.
  int32_t AddZoneRecord(uint16_t model, uint16_t x, uint16_t y, int32_t depth, int32_t width,
                        uint8_t layer);
  // The model of a record of the current slot; 0 outside 0..1499.
  uint16_t ZoneModelAt(int32_t record) const;
  // The current slot holds the model anchored at the cell.
  bool HoldsAt(uint16_t model, int32_t x, int32_t y) const;
  // The drawing and walk mask again from the current slot.
  void RebuildFromZone();
  // The banners and the fixed objects (beasts, fortress buildings) of the zone that do not
  // stand in its slot yet.
  void SetupZoneScene();
  // The drawing, the mask and the current slot (with slot 0) emptied.
  void ClearLayout();

  int32_t currentModel = 0;  // of the piece being drawn
  int32_t labelX = 0, labelY = 0;
  std::array<std::unique_ptr<TRusk_NPCModule>, kModels> modules;
  std::array<int32_t, 30> counts{};  // 0..27 slots, 28 editing list, 29 backup list
  std::array<Slot, kSlots> slots{};
  Slot editing{};
  Slot backup{};

  // ---- headquarters drawing ----
  // The name label of a guardian beast at the label position (the overlay's, while the
  // pointer rests on the beast's module).
  void DrawBeastLabel(const TRusk_NPCModule& module) const;
  // ---- end of headquarters drawing ----

  // ---- headquarters layout window and editing ----
  static constexpr int32_t kEditingLimit = 1400;
  // The editing list := the current slot's objects, each placed again without checks.
  void BeginZoneArrangement();
  void PlaceForEditing(uint16_t model, int32_t x, int32_t y);
  // The first free editing record of 0..1399, filled; -1 (with the refusal's notice) when all
  // are used.
  int32_t AddEditingRecord(uint16_t model, int32_t x, int32_t y, int32_t depth, int32_t width,
                           uint8_t layer);
  // The record's kind gets its piece back and the record is freed.
  void RemoveEditingRecord(int32_t index);
  // The drawing and the edit mask again from the editing list; the current model stays.
  void RebuildFromEditing();
  // ---- end of headquarters layout window and editing ----

  // ---- headquarters storage, cabinet menu and plans ----
  // ---- end of headquarters storage, cabinet menu and plans ----

 private:
  // A record more in a slot and in the shared copy.
  void CountRecord(int32_t slot);

  TRusk_KDraw& layout_;
};

class TRusk_KDraw final : public LayoutGrid {
 public:
  static constexpr int32_t kLayers = 3, kLayerRecords = 2500;
  static constexpr int32_t kFloorLayer = 0, kObjectLayer = 1, kTopLayer = 2;
  static constexpr int32_t kHitEntries = 163, kHitsInUse = 101;
  using Layer = std::array<LayoutDrawRecord, kLayerRecords>;

  // A wall table entry: the wall piece at a cell and layer (0 none) and its record.
  struct WallEntry {
    uint16_t piece = 0;
    int32_t record = 0;
  };

  TRusk_KDraw();
  ~TRusk_KDraw();

  // The layer of a placement type: 0-3 objects, 4-5 top, others floor.
  static int32_t LayerOfType(uint8_t type);

  // ---- The zone (zone layout files) ----
  // The model tables' model, made current with its catalogue kind (model 0 clears it).
  void LoadModel(uint16_t number);
  // The zone map's scene, rectangles and grid size, then the objects from its slot.
  void SetupZoneMap(int32_t map);
  void BuildWalkMask();
  // The footprints of a list's object-layer records blocked, the gates' passages left open.
  void BlockObjects(const TRusk_KBuildingNPC::Slot& records);
  // The runs of open ground of a fortress map 9606-9613 and its cells blocked again.
  void OpenFortressArea(int32_t map);
  // The way in of a fortress map (only outside battles).
  void OpenFortressGate(int32_t map);
  // Loads the model when it is not current, then places it in the zone.
  void SelectZoneModel(uint16_t number, uint16_t x, uint16_t y);
  // The current model added to the current slot at the cell, its pieces stamped sorted.
  void PlaceInZone(int32_t x, int32_t y);
  // The current model's pieces for an existing record, unsorted.
  void StampModel(int32_t x, int32_t y, int32_t record);
  // The current model's pieces for a record, stamped the given way.
  void StampPieces(int32_t x, int32_t y, int32_t record, ZoneStamp how);
  // A piece into the first free record of its layer (layers 0-2; none free: nothing); the layer
  // sorted by depth, then pixel x, when `sort`.
  void StampPiece(uint16_t piece, int32_t cellX, int32_t cellY, int32_t record, int32_t layer,
                  bool sort);
  // A layer in drawing order: by depth, then pixel x, free records last.
  void SortLayer(int32_t layer);
  void ClearLayers();
  // The wall table entry of a cell and layer; null outside the grid and the layers.
  WallEntry* WallAt(int32_t x, int32_t y, int32_t layer);
  // The hit list := every record of slot 0 whose footprint holds the cell.
  void PickSlotObjectsAt(int32_t x, int32_t y);
  // The width of a piece's picture (the picture cache's).
  int32_t PieceWidth(uint16_t piece);

  // ---- The catalogue (zone catalogue file) ----
  void InitCatalogue();
  // The list of the current map: a siege's and 9600-9605 the defence list, 9606 and up the
  // fortress list, 97xx the hall list; none on other maps.
  static bool ListOfCurrentMap(ZoneList& list);
  const std::vector<ZoneKindRd>& Catalogue(ZoneList list) const;
  std::vector<ZoneKindRd>& Catalogue(ZoneList list) {
    return const_cast<std::vector<ZoneKindRd>&>(std::as_const(*this).Catalogue(list));
  }
  static const char* KindName(ZoneList list, int32_t entry);
  // The base model of the kind holding a model in the current map's list; 0 for none.
  uint16_t KindOf(uint16_t model) const;
  // currentKind := KindOf(model).
  void FindKindOf(uint16_t model);

  // The current model.
  uint16_t currentModelNumber = 0;
  LayoutModel model;
  uint16_t currentKind = 0;  // the base model of its catalogue entry
  uint8_t variantIndex = 0;

  LayoutModelTables tables{LayoutTableKind::kHeadquarters};
  LayoutCell originCell;
  int32_t pointerX = 0, pointerY = 0;
  uint8_t buttonHeld = 0, buttonReleased = 1, editing = 0;
  uint8_t lastValid = 0;
  int32_t screenW = 800, screenH = 600, cellsAcross = 16, rowsDown = 37;
  CellRect cursorRect, placement, freeRect;
  std::array<uint8_t, 1024> randomTable{};
  std::array<Layer, kLayers> layers{};
  std::array<int32_t, kLayers> layerCounts{};
  // A layer known to be in drawing order takes a sorted piece by insertion alone.
  std::array<bool, kLayers> layerSorted{true, true, true};
  std::array<int32_t, kLayers> freeHints{};  // where the search for a free record starts
  std::vector<WallEntry> walls;              // 300 x 300 x 3, by x, then y, then layer
  std::vector<ZoneKindRd> defenceList, hallList, fortressList;
  std::array<int32_t, kHitEntries> hitList{};
  int32_t hitCount = 0;
  uint8_t cabinetFlag = 0;  // 1 after a locked cabinet (72, 80), 0 after 73, 74
  uint8_t showBlocked = 0;

  std::unique_ptr<TKRusk_CachePic> cache;
  std::unique_ptr<TRusk_KBuildingNPC> building;

  // ---- headquarters drawing ----
  // Part of construction: the picture cache, the mark picture and the effect pictures.
  void LoadPictures();
  // The object module of a record's model in the current slot; null for ordinary models.
  void* ModuleOfRecord(int32_t record) const;
  // A piece; wall pieces 1 to 6 joined with their neighbours. The record when it was drawn
  // see-through, else -1.
  int32_t DrawPieceAt(const ZonePieceDraw& d);
  // Layers 0, 1 and 2, tint 0 (the editing view's).
  void DrawAllLayers(int32_t viewX, int32_t viewY);
  // Scene mode 7: the zone's ground and every layer.
  void DrawEditing(int32_t viewX, int32_t viewY);
  // Scene mode 6, each frame: the ground and the floor layer drawn, and the positions of the
  // object-layer records near the view for the map's depth list.
  void DrawInScene(int32_t viewX, int32_t viewY, std::vector<int32_t>& objects);
  // An object-layer record by its object's state (ruins, damage, siege); a top-layer record in
  // the battle while its object stands.
  void DrawZoneObject(int32_t viewX, int32_t viewY, int32_t tintTens, int32_t tintUnits,
                      int32_t position);
  void DrawZoneTopPiece(int32_t viewX, int32_t viewY, int32_t tintTens, int32_t tintUnits,
                        int32_t position);
  // The piece of the record's last top-layer draw record (0: none), and it drawn at a cell.
  uint16_t TopPieceOf(int32_t record) const;
  void DrawTopPieceOf(int32_t viewX, int32_t viewY, int32_t tintTens, int32_t tintUnits,
                      int32_t cellY, int32_t cellX, int32_t record);
  // Every object-layer piece of a record at a screen offset (a falling object in the battle).
  void DrawRecordPieces(int32_t record, int32_t offsetX, int32_t offsetY);
  // The animated fire, ice and poison of the defence towers in a battle of kind 5.
  void DrawDefenceEffects(uint16_t piece, int32_t x, uint8_t state, int32_t y);

  uint16_t animationCursor = 0;
  uint8_t frameCounter = 0;  // 0..99
  uint8_t buildingFlag = 0;  // the traps' animation restarts at 0
  std::unique_ptr<Twb_Mem8bit> marker;  // "Mark12": the editor's grid marker and cursors
  std::array<std::unique_ptr<Twb_Mem8bit>, 16> effectPictures;  // "24" to "39" of Tenth.mrg
  uint8_t effectFrameA = 0, effectFrameC = 0;
  uint32_t effectTimeA = 0, effectTimeC = 0;
  // The animation frame the battle keeps for each object-layer record.
  std::array<int32_t, kLayerRecords> objectFrames{};
  // ---- end of headquarters drawing ----

  // ---- headquarters layout window and editing ----
  // The fortress zones' last free column for anchors; maps without a limit answer the grid's.
  static int32_t LastPlaceableColumn(int32_t map);
  // The current model at the cell, under the placing rules and the kind's limit.
  void PlaceAt(int32_t x, int32_t y);
  // The first removable object at the cell removed, or lifted to be put down again.
  void RemoveAt(int32_t x, int32_t y);
  void PickUpAt(int32_t x, int32_t y);
  // The current model added to the editing list at the cell without checks.
  void PlaceInEditing(int32_t x, int32_t y);
  bool PlacementTest(int32_t x, int32_t y) const;
  bool OverlapsPlaced(int32_t x, int32_t y, uint8_t placementType) const;
  // The hit list := the removable editing records whose footprint holds the cell.
  void FindHits(int32_t x, int32_t y);
  void AddHit(int32_t record);
  // The mask the editor places by: the zone's open ground and the editing list's objects.
  void RebuildEditMask();
  // Nothing may be placed at the cell: blocked, or past the fortress zone's last column.
  bool ClosedToPlacing(int32_t x, int32_t y) const;
  void SaveLayoutCopy();
  void UndoLastEdit();
  // [0x93][5][map:2] and the editing list's objects as [model][x][y].
  void SendLayout();
  // The window manager's input and the scene's tick in scene mode 7.
  void PressScene();
  void ReleaseScene();
  void SetPointer(int32_t x, int32_t y);
  void ScrollByKey(int32_t direction);  // 1 up, 2 down, 3 left, 4 right
  void EdgeScroll();
  void RunTool();
  // The layout-alone view's marks over the drawn layers: the preview of the current model or
  // the tool's marker under the pointer, and the blocked cells while they are shown.
  void DrawEditorMarks();
  void DrawPreview();
  void DrawBlockedCells();
  // ---- end of headquarters layout window and editing ----

  // ---- headquarters storage, cabinet menu and plans ----
  // ---- end of headquarters storage, cabinet menu and plans ----

 private:
  int32_t FirstFree(int32_t layer);
};

inline Global<TRusk_KDraw> ZoneLayout;
