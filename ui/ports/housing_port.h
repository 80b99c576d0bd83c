// What Housing answers for the code below it. Each operation waits with a default body
// (log once, or answer "none") until the subsystem installs its answer.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/port.h"
#include "ui/ports/layout_cells.h"

struct BoxStoredItem;
class Twb_Form;
class Twb_GrBasic;

// One kind of material in the headquarters storage list.
struct HeadquartersStoreEntry {
  uint8_t code = 0;
  uint16_t total = 0, used = 0;
};

// One of the twenty work-area plots of the farm maps 95xx.
struct WorkPlot {
  uint8_t state = 0;  // 0 plain ground
  uint16_t item = 0;  // what grows there
};

// An object of the headquarters layout: its kind, its number (0: the slot is empty), its state
// and its anchor cell; it covers rows row - rows + 1 .. row and columns col - cols + 1 .. col.
struct ZoneObject {
  uint16_t kind = 0, second = 0;
  uint8_t state = 0;
  uint16_t row = 0, col = 0;
  int32_t rows = 0, cols = 0;
};

// The layout objects whose rectangle holds a cell, as the layout drawer lists them.
struct LayoutHitList {
  static constexpr size_t kMost = 163;
  std::array<int16_t, kMost> objects{};
  uint8_t count = 0;
};

// One line of the mercenary window's list: an entry of the server's mercenary lists, or the own
// role's mercenary that a double click on his bodyguard shows.
struct MercenaryEntry {
  int32_t id = 0;
  std::string name;
  uint16_t kind = 0;
  std::array<int32_t, 3> values{};
  uint8_t actionMode = 0;
};

// A placed object of a zone or home layout in view: its number and the point it stands on.
struct LayoutPiece {
  int32_t number = 0;
  int32_t x = 0, y = 0;
};

// An entry of the headquarters layout drawing's object list: the battle object it shows, the
// frame its animation is at and the map point it stands on.
struct HeadquartersListEntry {
  int32_t object = 0;
  int32_t frame = 0;
  int32_t x = 0, y = 0;
};

class HousingPort {
 public:
  virtual ~HousingPort() = default;
  // The scene's tick on maps with men: the placed map objects while their manager exists; the
  // work areas' tick of the own role's work at a spot with the tool in hand (its id, value and
  // slot byte), of the own plot farmed automatically, and of the other plots of the maps 95xx.
  virtual void TickItemNpcs() { NotBuilt("TickItemNpcs"); }
  // The world managers of housing the scene makes and frees with its own: the work-area
  // controller with the scene controller, the home and zone layouts with the managers.
  virtual void CreateWorkArea() { NotBuilt("CreateWorkArea"); }
  virtual void FreeWorkArea() { NotBuilt("FreeWorkArea"); }
  virtual void CreateLayouts() { NotBuilt("CreateLayouts"); }
  virtual void FreeLayouts() { NotBuilt("FreeLayouts"); }
  virtual void TickWork(uint16_t /*tool*/, uint16_t /*value*/, uint8_t /*slot*/) {
    NotBuilt("TickWork");
  }
  virtual void TickOwnPlot(uint16_t /*tool*/, uint16_t /*value*/, uint8_t /*slot*/) {
    NotBuilt("TickOwnPlot");
  }
  virtual void TickOtherPlots() { NotBuilt("TickOtherPlots"); }
  // The ground of the organisation zone's layout (scene mode 6) or of the home's (mode 8) at the
  // view, and the placed objects in view with their own points, which stand in the map's depth
  // list; then one such object drawn in its turn.
  virtual void DrawLayoutGround(bool /*home*/, int32_t /*viewX*/, int32_t /*viewY*/,
                                std::vector<LayoutPiece>& /*pieces*/) {
    NotBuilt("DrawLayoutGround");
  }
  virtual void DrawLayoutObject(bool /*home*/, int32_t /*number*/, int32_t /*viewX*/,
                                int32_t /*viewY*/) {
    NotBuilt("DrawLayoutObject");
  }
  // Whether the object under the mouse is one of the zone layout's object modules, and the
  // label of such an object (a guardian beast's name) drawn over the scene.
  virtual bool IsZoneObjectModule(const void* /*object*/) const { return false; }
  virtual void DrawZoneObjectLabel(const void* /*object*/) {}
  // The current work kind: 1 wood, 2 fish, 3 dig, 4 farming; 0 none.
  virtual uint8_t CurrentWorkKind() const { return 0; }
  // A work step's yield (to the bags, or reported as gathered) and life-skill gain.
  virtual void ApplyWorkResult(uint16_t /*item*/, uint8_t /*count*/, uint8_t /*lifeSkill*/,
                               uint8_t /*level*/, int32_t /*experience*/) {
    NotBuilt("ApplyWorkResult");
  }
  virtual void SetSpotAvailable(uint8_t /*kind*/, uint8_t /*spot*/, bool /*available*/) {
    NotBuilt("SetSpotAvailable");
  }
  virtual void SetSpotWorker(int32_t /*worker*/, uint8_t /*plot*/, uint16_t /*seed*/) {
    NotBuilt("SetSpotWorker");
  }
  virtual void MarkSpotFinished(uint8_t /*plot*/) { NotBuilt("MarkSpotFinished"); }
  virtual void SetSpotBusy(uint8_t /*spot*/, uint8_t /*busy*/) { NotBuilt("SetSpotBusy"); }
  virtual void SetSpotState(uint8_t /*plot*/, uint8_t /*state*/, uint8_t /*seconds*/,
                            uint16_t /*seed*/) {
    NotBuilt("SetSpotState");
  }
  // The advanced-skill work ended: no work kind, no interval running.
  virtual void ResetWorkTimer() { NotBuilt("ResetWorkTimer"); }
  virtual void StopWork() { NotBuilt("StopWork"); }

  // TRusk_ZoneWorkForm: made and registered when absent (its scroll buttons hidden on a
  // headquarters map); a kind's available count from the server.
  virtual void OpenWorkWindow(bool /*hideScrollButtons*/) { NotBuilt("OpenWorkWindow"); }
  virtual void SetAvailable(uint8_t /*kind*/, uint16_t /*count*/) { NotBuilt("SetAvailable"); }
  // The layout: the editing list from the zone (BeginZoneArrangement), TRusk_KDraw.LoadModel
  // with model 0, a new layout asked for (StartZoneLayoutEdit) and the placed models cleared;
  // the scene services place the models and build the zone scene and walk mask again.
  virtual void BeginZoneArrangement() { NotBuilt("BeginZoneArrangement"); }
  virtual void LoadLayoutModel(int32_t /*model*/) { NotBuilt("LoadLayoutModel"); }
  virtual void StartZoneLayoutEdit() { NotBuilt("StartZoneLayoutEdit"); }
  // Scene mode 7: the headquarters editor's tool while the button is held (each tick).
  virtual void TickZoneEditor() { NotBuilt("TickZoneEditor"); }
  // A press on a headquarters object's stand-in (a bed, a cabinet, a guardian beast).
  virtual void ClickZoneModule(void* /*object*/) { NotBuilt("ClickZoneModule"); }
  virtual void ClearZoneLayout() { NotBuilt("ClearZoneLayout"); }
  // TRusk_ZoneStoreForm: made visible and registered when absent, each entry added to its stock
  // (AddRecord); ShowStoreList refills its list (RefreshList) in every case.
  virtual bool ZoneStoreWindowOpen() const { return false; }
  virtual void OpenStoreWindow(const std::vector<HeadquartersStoreEntry>& /*entries*/) {
    NotBuilt("OpenStoreWindow");
  }
  virtual void ShowStoreList() {}
  // TRusk_BoxSelectMenu: a new cabinet menu, visible and registered.
  virtual void OpenCabinetMenu() { NotBuilt("OpenCabinetMenu"); }

  // The model of placed furniture `number` (1-120) of interior slot `slot` (0-119).
  virtual uint16_t FurnitureKind(uint8_t /*slot*/, uint8_t /*number*/) const { return 0; }
  // Arranging granted: the arrangement window (TTAL_HomeWorkForm) is made, registered and shown
  // when missing, and each kind's available count becomes the pieces placed of it.
  virtual void CountPlacedKinds() { NotBuilt("CountPlacedKinds"); }
  // A stored count added to furniture kind 1..22.
  virtual void AddStoredCount(uint8_t /*kind*/, uint16_t /*count*/) { NotBuilt("AddStoredCount"); }
  // The window's list of furniture that still holds items is emptied, then takes them one by one.
  virtual void ClearListEntries() { NotBuilt("ClearListEntries"); }
  virtual void AddLockedItem(uint16_t /*model*/, uint8_t /*x*/, uint8_t /*y*/) {
    NotBuilt("AddLockedItem");
  }
  // The editing list from the placed furniture, each piece placed again by the editor's rules.
  virtual void BeginHomeArrangement() { NotBuilt("BeginHomeArrangement"); }
  // LoadModel 0, then SaveLayoutCopy: the copy the first undo restores.
  virtual void SaveLayoutCopy() { NotBuilt("SaveLayoutCopy"); }
  // The server accepted the arrangement: the editing list becomes the shown interior's records.
  virtual void CommitEditing() { NotBuilt("CommitEditing"); }
  // The shown interior drawn and masked again from its records.
  virtual void RebuildFromSlot() { NotBuilt("RebuildFromSlot"); }
  // Scene mode 9: the editor's tool while the button is held (each tick) and the layout drawn
  // alone (each frame).
  virtual void TickHomeEditor() { NotBuilt("TickHomeEditor"); }
  virtual void DrawHomeEditing() { NotBuilt("DrawHomeEditing"); }
  // Scene mode 7: the zone layout drawn alone (each frame).
  virtual void DrawZoneEditing() { NotBuilt("DrawZoneEditing"); }
  // The home storage window (TTAL_HomeStoreForm): made visible and registered when missing;
  // an entry (a kind's first model and its total) added; its list refreshed.
  virtual bool StoreWindowExists() const { return false; }
  virtual void AddRecord(uint8_t /*kind*/, uint16_t /*total*/) { NotBuilt("AddRecord"); }
  virtual void RefreshList() { NotBuilt("RefreshList"); }
  // The interior: ClearLayout of the slot, SelectHouseModel per piece, RefreshVisibility.
  virtual void ClearLayout(uint8_t /*slot*/) { NotBuilt("ClearLayout"); }
  virtual void SelectHouseModel(uint8_t /*model*/, uint8_t /*x*/, uint8_t /*y*/) {
    NotBuilt("SelectHouseModel");
  }
  virtual void RefreshVisibility() { NotBuilt("RefreshVisibility"); }
  // SetupHouseInterior for the map, KeepFloorStamp, the interior style, BuildWalkMask.
  virtual void SetupHouseInterior(uint16_t /*map*/, uint8_t /*style*/) {
    NotBuilt("SetupHouseInterior");
  }
  // Tmev_PermitFriListForm, created and registered once: the flag, the names appended, and
  // ShowList when `show`.
  virtual void FillPermitList(bool /*flag*/, const std::vector<std::string>& /*names*/,
                              bool /*show*/) {
    NotBuilt("FillPermitList");
  }
  // The layout's upper-floor door state of the interior the own man stands in.
  virtual void SetDoorState(uint8_t /*state*/) { NotBuilt("SetDoorState"); }

  // The housing confirmation window (Tmev_OkCancelForm) for the handler's `ConfirmMode`:
  // created and registered when missing, then shown modal.
  virtual void OpenHousingConfirm() { NotBuilt("OpenHousingConfirm"); }
  // The house command menu for the handler's `MenuKind` (5: an own plot without a house):
  // created when missing, registered also when it existed, and popped up.
  virtual void OpenHouseCommandMenu() { NotBuilt("OpenHouseCommandMenu"); }
  // The house purchase view of the mercenary window for the selected vacant plot: the first
  // house kind of the plot's group and its picture, then the running effect finishes.
  virtual void ShowHousePurchase() { NotBuilt("ShowHousePurchase"); }
  // The house command menu: created when missing (not registered) with its counts of own plots
  // and houses, true when this call made it; freed; registered and popped up.
  virtual bool CreatePickUpMenu(uint8_t /*plots*/, uint8_t /*houses*/) {
    NotBuilt("CreatePickUpMenu");
    return false;
  }
  virtual void FreePickUpMenu() { NotBuilt("FreePickUpMenu"); }
  virtual void PopupPickUpMenu() { NotBuilt("PopupPickUpMenu"); }
  // The house card is hidden, unregistered and forgotten.
  virtual void CloseHouseCard() { NotBuilt("CloseHouseCard"); }
  // The rent or plot sale offer of the handler's `TradeKind` (a house's interior map, or a
  // plot's map and number), created and registered when missing, asks the player and answers.
  virtual void OpenTradeAnswer(uint16_t /*map*/, int32_t /*partnerId*/, uint8_t /*plot*/,
                               int32_t /*price*/) {
    NotBuilt("OpenTradeAnswer");
  }

  // The registry's list of sand castles (sub-code 90), whose record layout belongs to its
  // drawing; a wish text flying up from the point.
  virtual void RegisterSandCastles(const std::string& /*body*/) { NotBuilt("RegisterSandCastles"); }
  virtual void FlyWish(int32_t /*x*/, int32_t /*y*/, const std::string& /*text*/) {
    NotBuilt("FlyWish");
  }

  // ---- Headquarters buildings ----
  virtual void LoadZoneSlot(int32_t /*slot*/) { NotBuilt("LoadZoneSlot"); }
  virtual std::vector<ZoneObject> ZoneObjects() const { return {}; }
  virtual int32_t KindValue(uint16_t /*kind*/) const { return 0; }
  virtual void SetObjectState(int32_t /*building*/, uint8_t /*state*/, int32_t /*record*/) {
    NotBuilt("SetObjectState");
  }
  // The layout drawer's trap animation frame goes back to 0: a trap springs or burns again.
  virtual void ClearDrawBuildingFlag() { NotBuilt("ClearDrawBuildingFlag"); }
  // The objects of the layout whose rectangle holds the cell.
  virtual LayoutHitList CollectObjectsAt(int32_t /*row*/, int32_t /*column*/) const {
    NotBuilt("CollectObjectsAt");
    return {};
  }
  // The headquarters data's growth flag of hall kind 44005 (the first) or 44007 (the second):
  // such a hall covers one more row and column in battle kinds 5 and 15.
  virtual bool HallGrows(uint16_t /*kind*/) const { return false; }
  // The headquarters layout drawing's object list (at most 2,500 entries), an entry's animation
  // frame set, and one battle object's picture drawn at a screen offset.
  virtual std::vector<HeadquartersListEntry> HeadquartersObjectList() const {
    NotBuilt("HeadquartersObjectList");
    return {};
  }
  virtual void SetHeadquartersObjectFrame(int32_t /*entry*/, int32_t /*frame*/) {
    NotBuilt("SetHeadquartersObjectFrame");
  }
  virtual void DrawHeadquartersObject(int32_t /*object*/, int32_t /*x*/, int32_t /*y*/) {
    NotBuilt("DrawHeadquartersObject");
  }
  // Entry `entry` of the object list drawn at the screen offset with the frame and the blend
  // (6 tinted, 8 marked, 10 dimmed, 0 plain).
  virtual void DrawZoneObject(int32_t /*entry*/, int32_t /*offsetX*/, int32_t /*offsetY*/,
                              int32_t /*frame*/, uint8_t /*blend*/) {
    NotBuilt("DrawZoneObject");
  }

  // TVorn_ItemNpcManager.ApplyWorkAreas: the work areas placed and removed by the list.
  virtual void ApplyWorkAreas(const std::string& /*body*/) { NotBuilt("ApplyWorkAreas"); }
  // TVorn_ItemNpc.Click: a press at screen (x, y) on the placed object in the registry's slot.
  virtual void ClickPlacedObject(int32_t /*slot*/, int32_t /*x*/, int32_t /*y*/) {
    NotBuilt("ClickPlacedObject");
  }

  // The headquarters layout's cabinet flag: a locked cabinet (72, 80) was pressed last.
  virtual bool LayoutEditing() const { return false; }

  // The housing handler's look at a click on the home maps; true when it used the click.
  virtual bool HomeClick(uint8_t /*shift*/, int32_t /*x*/, int32_t /*y*/) { return false; }
  virtual void UseMapObject(void* /*object*/) { NotBuilt("UseMapObject"); }

  // The panel's house command asked for the own plot list: its answer opens the tax list.
  virtual void SetTaxWait() { NotBuilt("SetTaxWait"); }
  // Puts the piece of a quick-use slot on the grill of the placed map object it was dropped on
  // (what cannot be grilled is refused with its own notice).
  virtual void SendGrill(void* /*object*/, uint16_t /*item*/, uint16_t /*value*/,
                         uint8_t /*kind*/) {
    NotBuilt("SendGrill");
  }

  // The map-work controller's state byte goes to 0 when the controller exists.
  virtual void ResetMapWork() { NotBuilt("ResetMapWork"); }

  // The name of the housing table's first house of a kind and slot; empty for none.
  virtual std::string HouseName(uint16_t /*kind*/, uint8_t /*slot*/) const { return {}; }

  virtual bool ZoneWorkWindowExists() const { return false; }
  // A placed map object keeps the own character's spot clear (no dropping there).
  virtual bool SpotKeptClear() const { return false; }

  // ---- Housing ----
  // The continuations of the placing picks: the point under the mouse checked and sent. The
  // snowman and sand castle picks come from the cursor's modes on no map object.
  virtual void PumpkinPlacePicked() { NotBuilt("PumpkinPlacePicked"); }
  virtual void TreePlacePicked() { NotBuilt("TreePlacePicked"); }
  virtual void FirePlacePicked() { NotBuilt("FirePlacePicked"); }
  virtual void SnowmanPlacePicked() { NotBuilt("SnowmanPlacePicked"); }
  virtual void SandcastlePlacePicked() { NotBuilt("SandcastlePlacePicked"); }
  // The yearly-tax item asked for the own plot list: its answer opens the tax list.
  virtual void SetHomeRequestFlag() { NotBuilt("SetHomeRequestFlag"); }

  // The click with a work tool or seed (its id, value and slot byte) at the map point; true when
  // the start request went out.
  virtual bool StartWorkAt(int32_t /*mapX*/, int32_t /*mapY*/, uint16_t /*tool*/,
                           uint16_t /*value*/, uint8_t /*slot*/) {
    return false;
  }

  // The placed-object manager exists and has its pictures loaded: the goods of its stalls stay
  // when a new ground list comes.
  virtual bool PlacedObjectsLoaded() const { return false; }

  // The work areas: the spot of a kind under a map point (1 and up, 0 or less none; kind 4 the
  // plot worked or under the mouse), whether spot `spot` of kind 1 .. 3 holds its resource, and
  // plot n (1 .. 20) of the farm maps.
  virtual int32_t FindWorkAreaSpot(int32_t /*mapX*/, int32_t /*mapY*/, int32_t /*kind*/) const {
    return 0;
  }
  virtual bool WorkSpotFlag(int32_t /*kind*/, int32_t /*spot*/) const { return false; }
  virtual WorkPlot Plot(int32_t /*n*/) const { return {}; }

  // The cells of the drawn layout the map control searches for free and reachable ground:
  // the home interior's (scene mode 8) or the organisation zone's; none while none is drawn.
  virtual const LayoutCells* LayoutCellsOf(bool /*home*/) const {
    NotBuilt("LayoutCellsOf");
    return nullptr;
  }
  // Modes 6 (zones) and 8 (homes) load their layout again after a battle, the own man on a
  // free cell.
  virtual void ReloadLayoutAfterBattle(int32_t /*mode*/) { NotBuilt("ReloadLayoutAfterBattle"); }
  // A map of mode 6 (a zone) or 8 (a house interior, its event objects already loaded) is
  // entered: its layout (the house's models, floor and state), the walk mask, the own man on a
  // free layout cell (the server told when he moves), the map's size and the view on him.
  virtual void EnterLayoutMap(int32_t /*mode*/, uint16_t /*map*/) { NotBuilt("EnterLayoutMap"); }
  // The race zones: the zone layout of a map with the own man on a free layout cell, a model
  // placed on it, the zone's scene and its walk mask.
  virtual void LoadZoneLayout(int32_t /*map*/) { NotBuilt("LoadZoneLayout"); }
  virtual void SelectZoneModel(uint8_t /*model*/, uint8_t /*byte1*/, uint8_t /*byte2*/) {
    NotBuilt("SelectZoneModel");
  }
  virtual void SetupZoneScene() { NotBuilt("SetupZoneScene"); }
  virtual void BuildWalkMask() { NotBuilt("BuildWalkMask"); }
  // A battle begins: the service list, the mercenary window and the shared pop-up hide.
  virtual void HideServiceWindowsForBattle() { NotBuilt("HideServiceWindowsForBattle"); }
  // The own role enters a scene: the service list and the mercenary window hide.
  virtual void HideServiceWindowsForEntry() { NotBuilt("HideServiceWindowsForEntry"); }
  // ---- The scene ----
  // The mercenary window, created and registered on first use, with the one entry, shown.
  virtual void ShowMercenary(const MercenaryEntry& /*entry*/) { NotBuilt("ShowMercenary"); }
  // The object is an item NPC, which a tool click leaves alone.
  virtual bool IsItemNpc(const void* /*object*/) const { return false; }
  // A placed home object right-clicked.
  virtual void RightClickHomeObject(void* /*object*/) { NotBuilt("RightClickHomeObject"); }
  // ---- Using placed furniture and the home game board ----
  // Whether the object under the mouse is a piece of the shown house interior's furniture; a
  // left press on such a piece (scene mode 8); its kind's name drawn over it.
  virtual bool IsHomeObjectModule(const void* /*object*/) const {
    NotBuilt("IsHomeObjectModule");
    return false;
  }
  virtual void UsePlacedFurniture(void* /*object*/) { NotBuilt("UsePlacedFurniture"); }
  virtual void DrawFurnitureLabel(const void* /*object*/) { NotBuilt("DrawFurnitureLabel"); }
  // The home game board (Tmev_Game_BoardForm): made and registered when missing, its games
  // listed, the window modal, and the housing handler's BoardOpen set.
  virtual void OpenGameBoard() { NotBuilt("OpenGameBoard"); }
  // ---- end of using placed furniture and the home game board ----
  // A change of map clears the placed map objects and frees their registry.
  virtual void ClearPlacedObjects() { NotBuilt("ClearPlacedObjects"); }
  // The house-command flag the home commands raise; a house list without houses clears it.
  virtual void ClearHouseCommandFlag() { NotBuilt("ClearHouseCommandFlag"); }
  // The item text prompts' continuations: the writing firework's characters, the wish for the
  // wish tree and the name of the player to hunt.
  virtual void FireworkTextEntered(bool /*ok*/, const std::string& /*text*/) {
    NotBuilt("FireworkTextEntered");
  }
  virtual void WishTextEntered(bool /*ok*/, const std::string& /*text*/) {
    NotBuilt("WishTextEntered");
  }
  virtual void HuntNameEntered(bool /*ok*/, const std::string& /*text*/) {
    NotBuilt("HuntNameEntered");
  }
  // The command panel's skill and martial-art continuations: the target picks of the two
  // talisman-removing skills, and the answer to the question whether to record a martial art.
  virtual void FirstSkillTargetPicked() { NotBuilt("FirstSkillTargetPicked"); }
  virtual void SecondSkillTargetPicked() { NotBuilt("SecondSkillTargetPicked"); }
  virtual void RecordMartialConfirmed(bool /*ok*/) { NotBuilt("RecordMartialConfirmed"); }
  // The auction-item query prompt's continuation: the typed item name, or "0" to cancel the
  // standing query.
  virtual void AuctionQueryEntered(bool /*ok*/, const std::string& /*text*/) {
    NotBuilt("AuctionQueryEntered");
  }
  // Tool work taken up again after a lost connection: mining spot 59 asks for no level.
  virtual void SetWorkResumeFlag() { NotBuilt("SetWorkResumeFlag"); }
  // ---- The barbecue window (TVorn_Barbecue) ----
  virtual bool BarbecueOpen() const { return false; }
  // The object stall in the registry's slot drawn in its depth turn, and its messages in the
  // map's text pass.
  virtual void DrawPlacedStall(int32_t /*slot*/, int32_t /*viewX*/, int32_t /*viewY*/) {
    NotBuilt("DrawPlacedStall");
  }
  virtual void DrawPlacedStallMessages(int32_t /*slot*/, int32_t /*viewX*/, int32_t /*viewY*/) {
    NotBuilt("DrawPlacedStallMessages");
  }
  // The registry's tick: the barbecue window closes when its campfire has gone.
  virtual void CloseBarbecueWithoutCampfire() { NotBuilt("CloseBarbecueWithoutCampfire"); }
  virtual void OpenBarbecue(const std::vector<uint16_t>& /*items*/) { NotBuilt("OpenBarbecue"); }
  virtual void SetGrillList(const std::vector<uint16_t>& /*items*/) { NotBuilt("SetGrillList"); }
  virtual void AddToGrill(uint16_t /*item*/) { NotBuilt("AddToGrill"); }
  virtual void RemoveFromGrill(uint16_t /*item*/) { NotBuilt("RemoveFromGrill"); }
  // ---- The mercenary and house purchase window (Tvwo_MercenaryForm) ----
  virtual bool MercenaryFormExists() const { return false; }
  // Made and registered with the window manager when missing.
  virtual void CreateMercenaryForm() { NotBuilt("CreateMercenaryForm"); }
  // The view the next list from the server opens (RequestedMode): 1 hiring, 2 collecting.
  virtual uint8_t MercenaryFormMode() const { return 0; }
  virtual void SetMercenaryEntries(const std::vector<MercenaryEntry>& /*entries*/) {
    NotBuilt("SetMercenaryEntries");
  }
  // Shown modal in the view the list was asked for.
  virtual void ShowMode() {}
  // Its modality taken away; hidden at the next window tick.
  virtual void HideMercenaryFormLater() { NotBuilt("HideMercenaryFormLater"); }
  // The first list line takes the selected mercenary's kind and values.
  virtual void SetFirstEntryValues(uint16_t /*kind*/, const std::array<int32_t, 3>& /*values*/) {
    NotBuilt("SetFirstEntryValues");
  }
  // The stored mercenaries are asked for: the next list opens the collecting view, the window
  // hides meanwhile.
  virtual void OpenMercenaryList() { NotBuilt("OpenMercenaryList"); }
  // The hiring view with the ten kinds of the mercenary kind table.
  virtual void OpenMercenaryHire() { NotBuilt("OpenMercenaryHire"); }
  // The action-mode list of the following mercenary, shown modal (a double click in a battle).
  virtual void ShowMercenaryActionList() { NotBuilt("ShowMercenaryActionList"); }
};
