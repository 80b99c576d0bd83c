/*
 * Runs the tool window for arranging a headquarters zone: a list of object kinds with their
 * remaining counts, and buttons that act on the shared ZoneLayout. The current map decides which
 * catalogue list applies, and the lines, the picks and the kind lookups take it from KindsOfScene,
 * so a line number and an entry index mean the same thing. Picking a line loads its model into the
 * layout; TakeFromKind and GiveBackToKind then change the counts and refill the list. FinishClick
 * and CancelClick both drop the window and switch the scene mode, but only finishing sends the
 * layout.
 */
#include "features/housing/layout/zone_work_form.h"

#include <algorithm>
#include <string>
#include <utility>

#include "features/housing/layout/zone_edit.h"
#include "features/housing/layout/zone_layout.h"
#include "features/trade/b_choose_form.h"
#include "gfx/simplified_chinese.h"
#include "ui/form_drop.h"
#include "ui/kit_draw.h"
#include "ui/wb_button.h"
#include "windows/items/picture_button.h"
#include "world/men/man_manager.h"

namespace {

constexpr int32_t kZoneWorkCloseCursorKind = 9;
constexpr size_t kZoneKindNameWidth = 12;  // GBK bytes
constexpr size_t kHallLinesInUse = 34;
constexpr uint16_t kServerWoodGate = 75, kWoodGateKind = 76, kServerStoneGate = 77,
                   kStoneGateKind = 78;

// A button of the window: its plain picture, the one shown while simplified characters are
// (none: the same), its place and size.
struct ZoneWorkButton {
  const char* plain;
  const char* simplified;
  int32_t left, top, width, height;
};

Twb_Button* MakeZoneWorkButton(TRusk_ZoneWorkForm* form, const ZoneWorkButton& at,
                               TNotifyEvent onClick) {
  // The picture is chosen once, when the button is made; this function does not choose again if
  // the character setting changes while the window is open.
  const char* name = at.simplified && IsSimplifiedChinese(0) ? at.simplified : at.plain;
  Twb_Button* button = MakePictureButton(form, FindKitPicture(name), at.left, at.top, at.width,
                                         at.height, std::move(onClick));
  button->Visible = button->Enabled = true;
  return button;
}

TRusk_KDraw* ZoneEditLayout() {
  return ZoneLayout.get();
}

// The entries of the current scene's list as the window shows them; none on other maps.
struct SceneKinds {
  ZoneList list = ZoneList::kDefence;
  std::vector<ZoneKindRd>* entries = nullptr;
  size_t shown = 0;
};

SceneKinds KindsOfScene(TRusk_KDraw& layout) {
  SceneKinds kinds;
  // On a map without a list, entries stays null and shown stays 0, so every loop or check bounded
  // by shown stops before the null pointer is used.
  if (!TRusk_KDraw::ListOfCurrentMap(kinds.list)) return kinds;
  kinds.entries = &layout.Catalogue(kinds.list);
  kinds.shown = kinds.entries->size();
  // Taking the smaller number keeps shown within the vector: 40 hall entries show 34, while 20
  // show all 20.
  if (kinds.list == ZoneList::kHall) kinds.shown = std::min(kinds.shown, kHallLinesInUse);
  return kinds;
}

// The first shown entry of the scene's list whose base model is the kind; null for none.
ZoneKindRd* EntryOfKind(const SceneKinds& kinds, uint16_t kind) {
  for (size_t i = 0; i < kinds.shown; ++i) {
    ZoneKindRd& entry = (*kinds.entries)[i];
    if (entry.baseModel == kind) return &entry;
  }
  return nullptr;
}

// The plan flows' choice window holds the buttons that would end or change the arrangement.
bool ChoosingPlan() {
  return bool(ChooseForm);
}

}  // namespace

bool OnFortressZone() {
  const uint16_t map = OwnManMap();
  return map >= 9606 && map <= 9613;
}

TRusk_ZoneWorkForm& OpenZoneWorkForm() {
  TRusk_ZoneWorkForm& form = RegisteredForm(ZoneWorkForm);
  ShowWindow(&form, true);
  return form;
}

TRusk_ZoneWorkForm::TRusk_ZoneWorkForm() {
  SetBounds(660, 70, 140, 265);
  background_ = FindKitPicture("Mev001");
  list = new TRusk_ListBox5(this, *this);
  list->SetAutoSize(false);
  list->SetLineHeight(18);
  list->SetBounds(10, 0, 250, 180);
  list->Visible = list->Enabled = true;
  const bool fortress = OnFortressZone();
  MakeZoneWorkButton(this, {"cls002", nullptr, 123, 0, 17, 17}, [this] {
    CancelClick();
  })->SetKind(kZoneWorkCloseCursorKind);
  pageUpButton =
      MakeZoneWorkButton(this, {"Scr001", nullptr, 119, 200, 17, 20}, [this] { PageUp(); });
  pageDownButton =
      MakeZoneWorkButton(this, {"Scr002", nullptr, 119, 220, 17, 20}, [this] { PageDown(); });
  MakeZoneWorkButton(this, {"Mev002", "Mev002s", 5, 200, 57, 20}, [this] { FinishClick(); });
  // Both branches fill the same two spots, 62,200 and 62,220, so a zone has either the plan
  // buttons or undo and move. HidePageButtons uses both page buttons and must come after they are
  // made.
  if (fortress) {
    MakeZoneWorkButton(this, {"Btn_AR", "Btn_ARS", 62, 200, 57, 20}, [this] { SavePlanClick(); });
    MakeZoneWorkButton(this, {"Btn_AL", "Btn_ALS", 62, 220, 57, 20}, [this] { LoadPlanClick(); });
    HidePageButtons();
  } else {
    MakeZoneWorkButton(this, {"Mev003", "Mev003s", 62, 200, 57, 20}, [this] { UndoClick(); });
    MakeZoneWorkButton(this, {"Mev005", "Mev005s", 62, 220, 57, 20}, [this] { MoveToolClick(); });
  }
  MakeZoneWorkButton(this, {"Mev004", "Mev004s", 5, 220, 57, 20}, [this] { RemoveToolClick(); });
  MakeZoneWorkButton(this, {"Mev006", "Mev006s", 5, 240, 130, 20}, [this] { GridClick(); });
  Visible = Enabled = true;
  RefreshKindList();
  ReadPlanFile();
}

void TRusk_ZoneWorkForm::Paint() {
  DrawKitPicture(background_, Left, Top, true);
}

void TRusk_ZoneWorkForm::HidePageButtons() {
  pageUpButton->Visible = pageDownButton->Visible = false;
}

void TRusk_ZoneWorkForm::RefreshKindList() {
  list->Clear();
  TRusk_KDraw* layout = ZoneEditLayout();
  if (!layout) return;
  const SceneKinds kinds = KindsOfScene(*layout);
  for (size_t i = 0; i < kinds.shown; ++i) {
    std::string line = TRusk_KDraw::KindName(kinds.list, int32_t(i));
    // Padding lines the counts up in one column: a name of 8 bytes gets 4 spaces before its
    // number, while a name of 12 bytes or more is kept whole and the number follows directly.
    if (line.size() < kZoneKindNameWidth) line.append(kZoneKindNameWidth - line.size(), ' ');
    list->AddItem(line + std::to_string((*kinds.entries)[i].available));
  }
}

void TRusk_ZoneWorkForm::SelectKind(int32_t line) {
  TRusk_KDraw* layout = ZoneEditLayout();
  if (!layout || line < 0) return;
  const SceneKinds kinds = KindsOfScene(*layout);
  // Also covers a map without a list, where shown is 0 and entries is null, so the line below
  // never reads through it.
  if (size_t(line) >= kinds.shown) return;
  const ZoneKindRd& entry = (*kinds.entries)[size_t(line)];
  if (entry.baseModel == layout->currentKind) return;
  // A kind that is used up loads model 0 instead, and its number is not recorded in currentKind
  // here.
  if (entry.available == 0) {
    layout->LoadModel(0);
    return;
  }
  layout->editing = 1;
  layout->currentKind = entry.baseModel;
  layout->LoadModel(entry.baseModel);
  // Starting again at 0 makes NextVariant count from the kind's base model, not from the variant
  // the previous kind was left at.
  layout->variantIndex = 0;
}

void TRusk_ZoneWorkForm::SetAvailable(uint8_t kind, uint16_t count) {
  TRusk_KDraw* layout = ZoneEditLayout();
  if (!layout) return;
  uint16_t base = kind;
  if (base == kServerWoodGate) base = kWoodGateKind;
  if (base == kServerStoneGate) base = kStoneGateKind;
  // All three lists are updated, not just the scene's, so a base model that occurs in several of
  // them has the same count in each. Every matching entry is set, whereas EntryOfKind finds only
  // the first.
  for (ZoneList which : {ZoneList::kFortress, ZoneList::kDefence, ZoneList::kHall}) {
    for (ZoneKindRd& entry : layout->Catalogue(which))
      if (entry.baseModel == base) entry.available = count;
  }
  RefreshKindList();
}

bool TRusk_ZoneWorkForm::TakeFromKind(uint16_t kind) {
  TRusk_KDraw* layout = ZoneEditLayout();
  if (!layout) return false;
  ZoneKindRd* entry = EntryOfKind(KindsOfScene(*layout), kind);
  // A kind outside the scene's shown entries cannot be taken; the list is still refilled, and the
  // caller gets false as it does for a count of 0.
  if (!entry) {
    RefreshKindList();
    return false;
  }
  // Checked before the decrement so that the count never goes below zero.
  if (entry->available == 0) return false;
  --entry->available;
  RefreshKindList();
  return true;
}

void TRusk_ZoneWorkForm::GiveBackToKind(uint16_t kind) {
  if (TRusk_KDraw* layout = ZoneEditLayout()) {
    if (ZoneKindRd* entry = EntryOfKind(KindsOfScene(*layout), kind)) ++entry->available;
  }
  RefreshKindList();
}

int32_t TRusk_ZoneWorkForm::VariantCount(uint16_t kind) const {
  TRusk_KDraw* layout = ZoneEditLayout();
  if (!layout) return 0;
  const ZoneKindRd* entry = EntryOfKind(KindsOfScene(*layout), kind);
  return entry ? entry->variants : 0;
}

// The doubled kinds alternate between their two models: 3 with 35, 72 with 80, 98 with 155 and
// 99 with 156; the others step through their variants.
void TRusk_ZoneWorkForm::NextVariant() {
  TRusk_KDraw* layout = ZoneEditLayout();
  if (!layout) return;
  const int32_t count = VariantCount(layout->currentKind);
  // Covers a kind missing from the scene's list as well as one without variants, and keeps the
  // remainder below from dividing by zero.
  if (count == 0) return;
  // Steps round the variants: with 4 of them, index 1 goes to 2 and index 3 back to 0. The doubled
  // models below replace this result.
  int32_t variant = (layout->variantIndex + 1) % count;
  // The values set here are offsets from currentKind, not model numbers: 3 + 32 gives 35, 72 + 8
  // gives 80, 98 + 57 gives 155 and 99 + 57 gives 156. Offset 0 returns to the kind's own model.
  switch (layout->currentModelNumber) {
    case 3:
      variant = 32;
      break;
    case 35:
    case 80:
      variant = 0;
      break;
    case 72:
      variant = 8;
      break;
    case 98:
    case 99:
      variant = 57;
      break;
    default:
      break;
  }
  layout->variantIndex = uint8_t(variant);
  layout->LoadModel(uint16_t(layout->currentKind + variant));
}

void TRusk_ZoneWorkForm::PageUp() {
  if (page > 0) --page;
  list->Selected = -1;
}

void TRusk_ZoneWorkForm::PageDown() {
  ++page;
  list->Selected = -1;
}

// The window goes first: what follows may run after it has been handed to the window manager.
void TRusk_ZoneWorkForm::FinishClick() {
  DropForm(ZoneWorkForm);
  TRusk_KDraw* layout = ZoneEditLayout();
  SetZoneSceneMode(kHqSceneMode);
  if (!layout) return;
  layout->RebuildEditMask();
  layout->editing = 0;
  layout->SendLayout();
}

void TRusk_ZoneWorkForm::CancelClick() {
  if (ChoosingPlan()) return;
  DropForm(ZoneWorkForm);
  SetZoneSceneMode(kHqSceneMode);
  SendLeaveZoneEditing();
  // No layout is sent on cancelling; the server is told that editing ends, and the building is
  // rebuilt from the zone.
  if (TRusk_KDraw* layout = ZoneEditLayout()) layout->building->RebuildFromZone();
}

void TRusk_ZoneWorkForm::UndoClick() {
  if (TRusk_KDraw* layout = ZoneEditLayout()) layout->UndoLastEdit();
}

void TRusk_ZoneWorkForm::RemoveToolClick() {
  if (ChoosingPlan()) return;
  tool = kRemove;
  if (TRusk_KDraw* layout = ZoneEditLayout()) layout->editing = 1;
}

void TRusk_ZoneWorkForm::MoveToolClick() {
  tool = kMove;
  if (TRusk_KDraw* layout = ZoneEditLayout()) layout->editing = 1;
}

void TRusk_ZoneWorkForm::GridClick() {
  if (ChoosingPlan()) return;
  TRusk_KDraw* layout = ZoneEditLayout();
  if (!layout) return;
  // The mask is rebuilt on each press before the switch, so the grid never comes up with a mask
  // left from before the latest edits.
  layout->RebuildEditMask();
  layout->showBlocked = layout->showBlocked ? 0 : 1;
}
