#include "features/housing/housing_answers.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/port.h"
#include "features/housing/layout/home_arrangement_window.h"
#include "features/housing/layout/home_editor.h"
#include "features/housing/layout/home_entry.h"
#include "features/housing/layout/home_layout.h"
#include "features/housing/layout/home_storage_window.h"
#include "features/housing/mapobjects/barbecue_window.h"
#include "features/housing/mapobjects/object_actions.h"
#include "features/housing/mapobjects/object_stalls.h"
#include "features/housing/work_areas.h"
#include "ui/ports/housing_port.h"
#include "world/men/man_manager.h"
#include "world/role/work_results.h"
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
  // Until the work areas are built a work step's yield goes straight to the own role.
  void ApplyWorkResult(uint16_t item, uint8_t count, uint8_t lifeSkill, uint8_t level,
                       int32_t experience) override {
    ApplyWorkResultToRole(item, count, lifeSkill, level, experience);
  }
  // ---- end of work areas ----

  // ---- Headquarters zone layout ----
  // ---- end of headquarters zone layout ----

  // ---- Headquarters drawing ----
  // ---- end of headquarters drawing ----

  // ---- Headquarters layout window and editing ----
  // ---- end of headquarters layout window and editing ----

  // ---- Headquarters storage, cabinet menu and plans ----
  // ---- end of headquarters storage, cabinet menu and plans ----

  // ---- Houses and plots ----
  // A press that hits a plot of the village or town map goes no further.
  bool HomeClick(uint8_t /*shift*/, int32_t x, int32_t y) override {
    if (!HomeHandle || !SceneCtrl) return false;
    HomeHandle->ClickPlot(SceneCtrl->mapNumber, x, y);
    return std::exchange(HomeHandle->PlotClicked, false);
  }
  // ---- end of houses and plots ----

  // ---- Home layout grid and records ----
  void CreateLayouts() override { HomeLayout.Create(); }
  void FreeLayouts() override { HomeLayout.Free(); }
  const LayoutCells* LayoutCellsOf(bool home) const override {
    if (!home) return HousingPort::LayoutCellsOf(home);
    return HomeLayout.get();
  }
  void EnterLayoutMap(int32_t mode, uint16_t map) override {
    if (mode != 8) return HousingPort::EnterLayoutMap(mode, map);
    EnterHomeInterior(map);
  }
  void ReloadLayoutAfterBattle(int32_t mode) override {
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
    if (!home) return HousingPort::DrawLayoutGround(home, viewX, viewY, pieces);
    if (!HomeLayout) return;
    HomeLayout->DrawInScene(viewX, viewY, homeFurniture_);
    for (int32_t position : homeFurniture_) {
      const LayoutDrawRecord& r = HomeLayout->furnitureLayer[size_t(position)];
      pieces.push_back({position, r.pixelX, r.depth});
    }
  }
  void DrawLayoutObject(bool home, int32_t number, int32_t viewX, int32_t viewY) override {
    if (!home) return HousingPort::DrawLayoutObject(home, number, viewX, viewY);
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
};

}  // namespace

void InstallHousingAnswers() {
  AdoptAnswer<HousingPort>(std::make_unique<HousingAnswers>());
}
