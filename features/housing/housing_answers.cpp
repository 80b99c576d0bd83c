#include "features/housing/housing_answers.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/port.h"
#include "battle/engine/battle_state.h"
#include "battle/engine/npc_table_values.h"
#include "features/housing/furniture_use.h"
#include "features/housing/game_board_form.h"
#include "features/housing/house_card_form.h"
#include "features/housing/house_command_menu.h"
#include "features/housing/house_confirm_form.h"
#include "features/housing/layout/home_arrangement_window.h"
#include "features/housing/layout/home_editor.h"
#include "features/housing/layout/home_entry.h"
#include "features/housing/layout/home_layout.h"
#include "features/housing/layout/home_storage_window.h"
#include "features/housing/layout/zone_edit.h"
#include "features/housing/layout/zone_entry.h"
#include "features/housing/layout/zone_layout.h"
#include "features/housing/layout/zone_store_form.h"
#include "features/housing/layout/zone_store_menu.h"
#include "features/housing/layout/zone_work_form.h"
#include "features/housing/mapobjects/barbecue_window.h"
#include "features/housing/mapobjects/object_actions.h"
#include "features/housing/mapobjects/object_stalls.h"
#include "features/housing/mercenary_form.h"
#include "features/housing/permit_list_form.h"
#include "features/housing/services/auction_query.h"
#include "features/housing/services/item_text_prompts.h"
#include "features/housing/services/place_picks.h"
#include "features/housing/services/skill_continuations.h"
#include "features/housing/trade_answer_form.h"
#include "features/housing/work/map_work.h"
#include "features/housing/work_areas.h"
#include "ui/ports/housing_port.h"
#include "windows/chat/commands/command_form.h"
#include "world/men/man_manager.h"
#include "world/scene/map/map_ctrl.h"
#include "world/scene/scene_ctrl.h"
#include "world/scene/services/home_handle.h"
#include "world/scene/services/placed_objects.h"

namespace {

class HousingAnswers final : public HousingPort {
 public:
  // ---- Placed map objects ----
  void ApplyWorkAreas(const std::string& body) override { ::ApplyWorkAreas(body); }
  bool SpotKeptClear() const override {
    const Twb_Man* own = GetOwnMan();
    return own && ItemNpcManager && ItemNpcManager->IsNearObject(own->GetX(), own->GetY());
  }
  void TickItemNpcs() override {
    if (ItemNpcManager) ItemNpcManager->Tick();
  }
  // The goods of placed stalls stay on the ground list while the stall pictures are loaded.
  bool PlacedObjectsLoaded() const override {
    return ItemNpcManager && ItemNpcManager->PicturesLoaded(PlacedKind::kStall);
  }
  bool IsItemNpc(const void* object) const override {
    return ItemNpcManager && ItemNpcManager->HoldsDrawable(object);
  }
  // Every scene starts without placed objects: the server sends the new map's again.
  void ClearPlacedObjects() override {
    if (!ItemNpcManager) return;
    ItemNpcManager->Clear();
    ItemNpcManager.Free();
  }
  void RegisterSandCastles(const std::string& body) override {
    if (ItemNpcManager) ItemNpcManager->AddItemNpcList(PlacedKind::kSandCastle, body);
  }
  void FlyWish(int32_t x, int32_t y, const std::string& text) override {
    if (SceneCtrl) SceneCtrl->ShowFireworkText(x, y, text);
  }
  // ---- end of placed map objects ----

  // ---- Actions on placed objects, object stalls and the barbecue ----
  void ClickPlacedObject(int32_t slot, int32_t x, int32_t y) override {
    ::ClickPlacedObject(slot, x, y);
  }
  void UseMapObject(void* object) override { UseGrillOnCampfire(PlacedObjectSlot(object)); }
  // The quick-use bar's piece dropped on a placed object goes to that object's grill.
  void SendGrill(void* object, uint16_t item, uint16_t value, uint8_t kind) override {
    const int32_t slot = PlacedObjectSlot(object);
    if (slot >= 0) TVorn_ItemNpcManager::SendGrill(ItemNpcManager->Slot(slot).id, item, value, kind);
  }
  void DrawPlacedStall(int32_t slot, int32_t viewX, int32_t viewY) override {
    if (const PlacedObject* stall = ItemNpcManager ? ItemNpcManager->GetItemNpc(slot) : nullptr)
      DrawStall(*stall, viewX, viewY);
  }
  void DrawPlacedStallMessages(int32_t slot, int32_t viewX, int32_t viewY) override {
    if (PlacedObject* stall = ItemNpcManager ? ItemNpcManager->GetItemNpc(slot) : nullptr)
      DrawStallMessages(*stall, viewX, viewY);
  }
  bool BarbecueOpen() const override { return bool(Barbecue); }
  void OpenBarbecue(const std::vector<uint16_t>& items) override { ShowBarbecue(items); }
  void SetGrillList(const std::vector<uint16_t>& items) override {
    if (Barbecue) Barbecue->SetGrillList(items);
  }
  void AddToGrill(uint16_t item) override {
    if (Barbecue) Barbecue->AddToGrill(item);
  }
  void RemoveFromGrill(uint16_t item) override {
    if (Barbecue) Barbecue->RemoveFromGrill(item);
  }
  void CloseBarbecueWithoutCampfire() override { ::CloseBarbecueWithoutCampfire(); }
  // ---- end of actions on placed objects, object stalls and the barbecue ----

  // ---- Work areas ----
  void CreateWorkArea() override { MapWork.Create(); }
  void FreeWorkArea() override { MapWork.Free(); }
  void TickWork(uint16_t tool, uint16_t value, uint8_t slot) override {
    if (MapWork) MapWork->TickWork(tool, value, slot);
  }
  void TickOwnPlot(uint16_t tool, uint16_t value, uint8_t slot) override {
    if (!MapWork) return;
    MapWork->ShownKind = uint8_t(TRusk_Work::kSowing);
    MapWork->TickOwnPlot(tool, value, slot);
  }
  void TickOtherPlots() override {
    if (MapWork) MapWork->TickOtherPlots();
  }
  bool StartWorkAt(int32_t x, int32_t y, uint16_t tool, uint16_t value, uint8_t slot) override {
    return MapWork && MapWork->StartWorkAt(x, y, tool, value, slot);
  }
  void StopWork() override {
    if (MapWork) MapWork->StopWork();
  }
  void ResetWorkTimer() override {
    if (MapWork) MapWork->ResetWorkTimer();
  }
  uint8_t CurrentWorkKind() const override { return MapWork ? MapWork->ShownKind : 0; }
  void ResetMapWork() override {
    if (MapWork) MapWork->ShownKind = 0;
  }
  void SetWorkResumeFlag() override {
    if (MapWork) MapWork->MineLevelWaived = 1;
  }
  void ApplyWorkResult(uint16_t item, uint8_t count, uint8_t lifeSkill, uint8_t level,
                       int32_t experience) override {
    if (MapWork) MapWork->ApplyWorkResult(item, count, lifeSkill, level, experience);
  }
  void SetSpotAvailable(uint8_t kind, uint8_t spot, bool available) override {
    if (MapWork) MapWork->SetSpotAvailable(kind, spot, available);
  }
  void SetSpotWorker(int32_t worker, uint8_t plot, uint16_t seed) override {
    if (MapWork) MapWork->SetSpotWorker(uint32_t(worker), plot, seed);
  }
  void MarkSpotFinished(uint8_t plot) override {
    if (MapWork) MapWork->MarkSpotFinished(plot);
  }
  void SetSpotBusy(uint8_t plot, uint8_t state) override {
    if (MapWork) MapWork->SetSpotBusy(plot, state);
  }
  void SetSpotState(uint8_t plot, uint8_t state, uint8_t seconds, uint16_t seed) override {
    if (MapWork) MapWork->SetSpotState(plot, state, seconds, seed);
  }
  int32_t FindWorkAreaSpot(int32_t x, int32_t y, int32_t kind) const override {
    return MapWork ? MapWork->FindWorkSpot(x, y, kind) : -1;
  }
  bool WorkSpotFlag(int32_t kind, int32_t spot) const override {
    return MapWork && MapWork->SpotAvailable(kind, spot);
  }
  WorkPlot Plot(int32_t n) const override {
    const WorkSpotRec* plot = MapWork ? MapWork->Plot(n) : nullptr;
    return plot ? WorkPlot{plot->State, plot->Item} : WorkPlot{};
  }
  // ---- end of work areas ----

  // ---- Headquarters zone layout ----
  // The battle reads the shared copy, slot 0: one object per counted record.
  void LoadZoneSlot(int32_t slot) override {
    if (ZoneLayout) ZoneLayout->building->LoadZoneSlot(slot);
  }
  std::vector<ZoneObject> ZoneObjects() const override {
    std::vector<ZoneObject> objects;
    if (!ZoneLayout) return objects;
    const TRusk_KBuildingNPC& building = *ZoneLayout->building;
    const int32_t count = std::clamp(building.counts[0], 0, TRusk_KBuildingNPC::kRecords);
    for (int32_t i = 0; i < count; ++i) {
      const ZoneObjRd& r = building.slots[0][size_t(i)];
      objects.push_back({r.kindCode, r.model, r.state, r.x, r.y, r.width, r.depth});
    }
    return objects;
  }
  int32_t KindValue(uint16_t kind) const override { return NpcTableValuesOf(kind).Row; }
  void SetObjectState(int32_t /*building*/, uint8_t state, int32_t record) override {
    if (ZoneLayout) ZoneLayout->building->SetObjectState(record, state);
  }
  LayoutHitList CollectObjectsAt(int32_t row, int32_t column) const override {
    LayoutHitList hits;
    if (!ZoneLayout) return hits;
    ZoneLayout->PickSlotObjectsAt(row, column);
    for (int32_t i = 0; i < ZoneLayout->hitCount; ++i)
      hits.objects[size_t(i)] = int16_t(ZoneLayout->hitList[size_t(i)]);
    hits.count = uint8_t(ZoneLayout->hitCount);
    return hits;
  }
  // A race lays out the zone of its battle map, the map the battle takes as its own a moment
  // later: the layout goes into that zone's slot, where the battle reads it back, not into the
  // slot the entry's raw battle code would name.
  void LoadZoneLayout(int32_t map) override {
    if (!ZoneLayout) return;
    if (BattleState) BattleState->MapId = map;
    layingOutRace_ = true;
    ZoneLayout->SetupZoneMap(map);
  }
  // A race's model already standing where its file puts it is not placed again: the zone slots
  // outlive the battle, and every race would add its file once more.
  void SelectZoneModel(uint8_t model, uint8_t x, uint8_t y) override {
    if (!ZoneLayout) return;
    if (layingOutRace_ && ZoneLayout->building->HoldsAt(model, x, y)) return;
    ZoneLayout->SelectZoneModel(model, x, y);
  }
  void SetupZoneScene() override {
    if (ZoneLayout) ZoneLayout->building->SetupZoneScene();
  }
  void BuildWalkMask() override {
    layingOutRace_ = false;
    if (ZoneLayout) ZoneLayout->BuildWalkMask();
  }
  void ClearZoneLayout() override {
    layingOutRace_ = false;
    if (ZoneLayout) ZoneLayout->building->ClearLayout();
  }
  void LoadLayoutModel(int32_t model) override {
    if (ZoneLayout) ZoneLayout->LoadModel(model >= 0 && model <= UINT16_MAX ? uint16_t(model) : 0);
  }
  // From a race's zone set-up to its walk mask.
  bool layingOutRace_ = false;
  // ---- end of headquarters zone layout ----

  // ---- Headquarters drawing ----
  void DrawZoneEditing() override {
    if (ZoneLayout) ZoneLayout->DrawEditing(ZoneLayout->viewX, ZoneLayout->viewY);
  }
  bool IsZoneObjectModule(const void* object) const override {
    if (!ZoneLayout || !ZoneLayout->building || !object) return false;
    for (const auto& module : ZoneLayout->building->modules)
      if (module.get() == object) return true;
    return false;
  }
  void DrawZoneObjectLabel(const void* object) override {
    if (IsZoneObjectModule(object))
      ZoneLayout->building->DrawBeastLabel(*static_cast<const TRusk_NPCModule*>(object));
  }
  // The battle's view of the object layer: one entry per draw record up to the last one used,
  // a free record naming no object.
  std::vector<HeadquartersListEntry> HeadquartersObjectList() const override {
    std::vector<HeadquartersListEntry> list;
    if (!ZoneLayout) return list;
    const TRusk_KDraw::Layer& objects = ZoneLayout->layers[TRusk_KDraw::kObjectLayer];
    size_t used = objects.size();
    while (used > 0 && objects[used - 1].piece == 0) --used;
    for (size_t i = 0; i < used; ++i) {
      const LayoutDrawRecord& r = objects[i];
      list.push_back({r.piece != 0 ? int32_t(r.record) : -1, ZoneLayout->objectFrames[i],
                      r.pixelX, r.depth});
    }
    return list;
  }
  void SetHeadquartersObjectFrame(int32_t entry, int32_t frame) override {
    if (ZoneLayout && entry >= 0 && entry < TRusk_KDraw::kLayerRecords)
      ZoneLayout->objectFrames[size_t(entry)] = frame;
  }
  void DrawHeadquartersObject(int32_t object, int32_t x, int32_t y) override {
    if (ZoneLayout) ZoneLayout->DrawRecordPieces(object, x, y);
  }
  void DrawZoneObject(int32_t entry, int32_t viewX, int32_t viewY, int32_t tintTens,
                      uint8_t tintUnits) override {
    if (ZoneLayout) ZoneLayout->DrawZoneObject(viewX, viewY, tintTens, tintUnits, entry);
  }
  void ClearDrawBuildingFlag() override {
    if (ZoneLayout) ZoneLayout->buildingFlag = 0;
  }
  // Scene mode 6: the zone's ground and floor, and its objects near the view for the map's
  // depth list, each at its own point.
  void DrawZoneGround(int32_t viewX, int32_t viewY, std::vector<LayoutPiece>& pieces) {
    if (!ZoneLayout) return;
    ZoneLayout->DrawInScene(viewX, viewY, zoneObjects_);
    const TRusk_KDraw::Layer& objects = ZoneLayout->layers[TRusk_KDraw::kObjectLayer];
    for (int32_t position : zoneObjects_) {
      const LayoutDrawRecord& r = objects[size_t(position)];
      pieces.push_back({position, r.pixelX, r.depth});
    }
  }
  std::vector<int32_t> zoneObjects_;
  // ---- end of headquarters drawing ----

  // ---- Headquarters layout window and editing ----
  void OpenWorkWindow(bool hideScrollButtons) override {
    TRusk_ZoneWorkForm& window = OpenZoneWorkForm();
    if (hideScrollButtons) window.HidePageButtons();
  }
  bool ZoneWorkWindowExists() const override { return bool(ZoneWorkForm); }
  void SetAvailable(uint8_t kind, uint16_t count) override {
    if (ZoneWorkForm) ZoneWorkForm->SetAvailable(kind, count);
  }
  void BeginZoneArrangement() override {
    if (ZoneLayout) ZoneLayout->building->BeginZoneArrangement();
  }
  void StartZoneLayoutEdit() override { ::StartZoneLayoutEdit(); }
  void TickZoneEditor() override {
    if (ZoneLayout) ZoneLayout->RunTool();
  }
  void ClickZoneModule(void* object) override { ClickZoneObject(ZoneModuleModel(object)); }
  bool LayoutEditing() const override { return ZoneLayout && ZoneLayout->cabinetFlag == 1; }
  // ---- end of headquarters layout window and editing ----

  // ---- Headquarters storage, cabinet menu and plans ----
  bool ZoneStoreWindowOpen() const override { return bool(ZoneStoreForm); }
  void OpenStoreWindow(const std::vector<HeadquartersStoreEntry>& entries) override {
    TRusk_ZoneStoreForm& form = OpenZoneStoreForm();
    for (const HeadquartersStoreEntry& entry : entries)
      form.AddRecord(entry.code, entry.total, entry.used);
  }
  void ShowStoreList() override {
    if (ZoneStoreForm) ZoneStoreForm->RefreshList();
  }
  void OpenCabinetMenu() override { OpenBoxSelectMenu(); }
  // ---- end of headquarters storage, cabinet menu and plans ----

  // ---- Mercenary window and authorised names ----
  bool MercenaryFormExists() const override { return bool(MercenaryForm); }
  void CreateMercenaryForm() override { OpenMercenaryForm(); }
  uint8_t MercenaryFormMode() const override {
    return MercenaryForm ? MercenaryForm->RequestedMode : 0;
  }
  void SetMercenaryEntries(const std::vector<MercenaryEntry>& entries) override {
    OpenMercenaryForm().SetRecords(entries);
  }
  void ShowMode() override {
    Tvwo_MercenaryForm& window = OpenMercenaryForm();
    window.ShowMode(window.RequestedMode);
  }
  void HideMercenaryFormLater() override {
    if (MercenaryForm) MercenaryForm->CloseModal();
  }
  void SetFirstEntryValues(uint16_t level, const std::array<int32_t, 3>& values) override {
    if (MercenaryForm) MercenaryForm->SetFirstRecordValues(level, values);
  }
  void OpenMercenaryList() override { OpenMercenaryForm().AskStoredMercenaries(); }
  void OpenMercenaryHire() override { OpenMercenaryForm().ShowHireList(); }
  void ShowMercenaryActionList() override {
    if (MercenaryForm) MercenaryForm->ActionList->ShowList(0);
  }
  void ShowMercenary(const MercenaryEntry& entry) override {
    OpenMercenaryForm().ShowOwnMercenary(entry);
  }
  void ShowHousePurchase() override {
    OpenMercenaryForm().ShowHousePurchase();
    FinishSceneEffect();
  }
  // The service list and the shared pop-up beside the mercenary window wait for their windows.
  void HideServiceWindowsForBattle() override {
    if (MercenaryForm && MercenaryForm->Visible) MercenaryForm->Hide();
    HousingPort::HideServiceWindowsForBattle();
  }
  void HideServiceWindowsForEntry() override {
    if (MercenaryForm && MercenaryForm->Visible) MercenaryForm->Hide();
    HousingPort::HideServiceWindowsForEntry();
  }
  void FillPermitList(bool flag, const std::vector<std::string>& names, bool show) override {
    FillPermitFriList(flag, names, show);
  }
  // ---- end of mercenary window and authorised names ----

  // ---- House card ----
  // The house sold: the card closes, which also ends its modality.
  void CloseHouseCard() override { ::CloseHouseCard(); }
  // ---- end of House card ----

  // ---- Housing confirmation ----
  void OpenHousingConfirm() override { ::OpenHousingConfirm(); }
  // ---- end of Housing confirmation ----

  // ---- Housing text input ----
  // ---- end of Housing text input ----

  // ---- House command menu ----
  void OpenHouseCommandMenu() override { ::OpenHouseCommandMenu(); }
  bool CreatePickUpMenu(uint8_t plots, uint8_t houses) override {
    return ::CreatePickUpMenu(plots, houses);
  }
  void FreePickUpMenu() override { ::FreePickUpMenu(); }
  void PopupPickUpMenu() override { ::PopupPickUpMenu(); }
  void ClearHouseCommandFlag() override {
    if (CommandForm) CommandForm->LandFlag = false;
  }
  void SetTaxWait() override { AwaitPlotListMenu(); }
  void SetHomeRequestFlag() override { AwaitPlotListMenu(); }
  static void AwaitPlotListMenu() {
    if (HomeHandle) HomeHandle->MenuOnPlotList = true;
  }
  // ---- end of House command menu ----

  // ---- Rent and sale offers ----
  void OpenTradeAnswer(uint16_t map, int32_t partnerId, uint8_t plot, int32_t price) override {
    ::OpenTradeAnswer(map, partnerId, plot, price);
  }
  // ---- end of Rent and sale offers ----

  // ---- Houses and plots ----
  // A press that hits a plot of the village or town map goes no further.
  bool HomeClick(uint8_t /*shift*/, int32_t x, int32_t y) override {
    if (!HomeHandle || !SceneCtrl) return false;
    HomeHandle->ClickPlot(SceneCtrl->mapNumber, x, y);
    return std::exchange(HomeHandle->PlotClicked, false);
  }
  // ---- end of houses and plots ----

  // ---- Home layout grid and records ----
  void CreateLayouts() override {
    HomeLayout.Create();
    ZoneLayout.Create();
  }
  void FreeLayouts() override {
    HomeLayout.Free();
    ZoneLayout.Free();
  }
  const LayoutCells* LayoutCellsOf(bool home) const override {
    if (!home) return ZoneLayout.get();
    return HomeLayout.get();
  }
  void EnterLayoutMap(int32_t mode, uint16_t map) override {
    if (mode == 6) return EnterZoneMap(map);
    if (mode != 8) return HousingPort::EnterLayoutMap(mode, map);
    EnterHomeInterior(map);
  }
  void ReloadLayoutAfterBattle(int32_t mode) override {
    if (mode == 6) return ReloadZoneAfterBattle();
    if (mode != 8) return HousingPort::ReloadLayoutAfterBattle(mode);
    ReloadHomeAfterBattle();
  }
  void ClearLayout(uint8_t slot) override {
    if (!HomeLayout || slot >= TTAL_KBuildingNPC::kSlots) return;
    HomeLayout->building->shownSlot = slot;
    HomeLayout->building->ClearLayout();
  }
  void SelectHouseModel(uint8_t model, uint8_t x, uint8_t y) override {
    if (HomeLayout) HomeLayout->SelectHouseModel(model, x, y);
  }
  void RefreshVisibility() override {
    if (HomeLayout) HomeLayout->building->RefreshVisibility();
  }
  // The layout message's tail: the interior set up, its count kept, the size class of the
  // message's house kind and the walk mask with it.
  void SetupHouseInterior(uint16_t map, uint8_t sizeClass) override {
    if (!HomeLayout) return;
    HomeLayout->SetupHouseInterior(map);
    HomeLayout->building->KeepFloorStamp();
    HomeLayout->sizeClass = sizeClass;
    HomeLayout->BuildWalkMask();
  }
  void SetDoorState(uint8_t state) override {
    if (HomeLayout) HomeLayout->upperDoor = state;
  }
  // ---- end of home layout grid and records ----

  // ---- Home pictures and drawing ----
  // A house interior (scene mode 8): the layout draws its ground, floor and decorations and
  // hands its furniture pieces to the map's depth list, where each is drawn in its turn.
  void DrawLayoutGround(bool home, int32_t viewX, int32_t viewY,
                        std::vector<LayoutPiece>& pieces) override {
    if (!home) return DrawZoneGround(viewX, viewY, pieces);
    if (!HomeLayout) return;
    HomeLayout->DrawInScene(viewX, viewY, homeFurniture_);
    for (int32_t position : homeFurniture_) {
      const LayoutDrawRecord& r = HomeLayout->furnitureLayer[size_t(position)];
      pieces.push_back({position, r.pixelX, r.depth});
    }
  }
  void DrawLayoutObject(bool home, int32_t number, int32_t viewX, int32_t viewY) override {
    if (!home) {
      if (ZoneLayout) ZoneLayout->DrawZoneObject(viewX, viewY, 0, 0, number);
      return;
    }
    if (HomeLayout) HomeLayout->DrawFurnitureRecord(viewX, viewY, 0, 0, number);
  }
  std::vector<int32_t> homeFurniture_;
  // ---- end of home pictures and drawing ----

  // ---- Home layout editor and its windows ----
  uint16_t FurnitureKind(uint8_t slot, uint8_t number) const override {
    if (!HomeLayout || slot >= TTAL_KBuildingNPC::kSlots || number < 1 ||
        number > TTAL_KBuildingNPC::kRecords) {
      return 0;
    }
    return HomeLayout->building->slots[slot][size_t(number - 1)].model;
  }
  void CountPlacedKinds() override { OpenArrangement(); }
  void AddStoredCount(uint8_t kind, uint16_t count) override {
    if (HomeWorkForm) HomeWorkForm->AddStoredCount(kind, count);
  }
  void ClearListEntries() override {
    if (HomeWorkForm) HomeWorkForm->ClearLockedItems();
  }
  void AddLockedItem(uint16_t model, uint8_t x, uint8_t y) override {
    if (HomeWorkForm) HomeWorkForm->AddLockedItem(model, x, y);
  }
  void BeginHomeArrangement() override {
    if (HomeLayout) HomeLayout->building->BeginHomeArrangement();
  }
  void SaveLayoutCopy() override {
    if (!HomeLayout) return;
    HomeLayout->LoadModel(0);
    HomeLayout->SaveLayoutCopy();
  }
  void CommitEditing() override {
    if (HomeLayout) HomeLayout->building->CommitEditing();
  }
  void RebuildFromSlot() override {
    if (HomeLayout) HomeLayout->building->RebuildFromSlot();
  }
  void TickHomeEditor() override {
    if (HomeLayout) HomeLayout->RunTool();
  }
  void DrawHomeEditing() override {
    if (HomeLayout) HomeLayout->DrawEditing(HomeLayout->viewX, HomeLayout->viewY);
  }
  bool StoreWindowExists() const override { return bool(HomeStoreForm); }
  void AddRecord(uint8_t kind, uint16_t total) override { OpenHomeStoreForm().AddRecord(kind, total); }
  void RefreshList() override { OpenHomeStoreForm().RefreshList(); }
  // ---- end of home layout editor and its windows ----

  // ---- Using placed furniture and the home game board ----
  bool IsHomeObjectModule(const void* object) const override {
    return FurnitureRecordOf(object) >= 0;
  }
  void UsePlacedFurniture(void* object) override {
    if (const int32_t record = FurnitureRecordOf(object); record >= 0) ::UsePlacedFurniture(record);
  }
  void RightClickHomeObject(void* object) override {
    if (const int32_t record = FurnitureRecordOf(object); record >= 0) CommandPlacedFurniture(record);
  }
  void DrawFurnitureLabel(const void* object) override {
    const int32_t record = FurnitureRecordOf(object);
    if (record >= 0 && MapCtrl) ::DrawFurnitureLabel(record, MapCtrl->ViewX, MapCtrl->ViewY);
  }
  void OpenGameBoard() override { OpenHomeGameBoard(); }
  // ---- end of using placed furniture and the home game board ----

  // ---- Item text prompts and skill continuations ----
  void FireworkTextEntered(bool ok, const std::string& text) override {
    ::FireworkTextEntered(ok, text);
  }
  void WishTextEntered(bool ok, const std::string& text) override { ::WishTextEntered(ok, text); }
  void HuntNameEntered(bool ok, const std::string& text) override { ::HuntNameEntered(ok, text); }
  void FirstSkillTargetPicked() override { SkillTargetPicked(kFirstSkillPick); }
  void SecondSkillTargetPicked() override { SkillTargetPicked(kSecondSkillPick); }
  void RecordMartialConfirmed(bool ok) override { ::RecordMartialConfirmed(ok); }
  // ---- end of item text prompts and skill continuations ----

  // ---- Placing things on the map and the auction item query ----
  void FirePlacePicked() override { PlacePicked(PlacedThing::kCampfire); }
  void PumpkinPlacePicked() override { PlacePicked(PlacedThing::kPumpkin); }
  void TreePlacePicked() override { PlacePicked(PlacedThing::kTree); }
  void SnowmanPlacePicked() override { PlaceOwnOncePicked(PlacedThing::kSnowman); }
  void SandcastlePlacePicked() override { PlaceOwnOncePicked(PlacedThing::kSandcastle); }
  void AuctionQueryEntered(bool ok, const std::string& text) override {
    ::AuctionQueryEntered(ok, text);
  }
  // ---- end of placing things and the auction query ----
};

}  // namespace

void InstallHousingAnswers() {
  AdoptAnswer<HousingPort>(std::make_unique<HousingAnswers>());
}
