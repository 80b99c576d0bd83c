/*
 * Keeps the list of furniture kinds and the tool buttons in step with HomeLayout, whose catalogue
 * holds the count of pieces left for each kind. Picking a kind or turning to its next variant
 * loads a model into the layout; putting it down takes a piece from the count through
 * TakeFromKind, and removing one returns it through GiveBackToKind. The arrangement ends either by
 * sending the edited list or by rebuilding from the stored slot, and both ways drop the window and
 * set the scene mode.
 */
#include "features/housing/layout/home_arrangement_window.h"

#include <string>
#include <utility>

#include "features/housing/layout/home_editor.h"
#include "features/housing/layout/home_layout.h"
#include "gfx/simplified_chinese.h"
#include "net/requests_home.h"
#include "ui/form_drop.h"
#include "ui/kit_draw.h"
#include "ui/wb_button.h"
#include "ui/wb_dialogs.h"
#include "windows/items/picture_button.h"

namespace {

constexpr int32_t kWorkCloseCursorKind = 9;
constexpr size_t kKindNameWidth = 12;  // GBK bytes
constexpr uint8_t kCancelArrangement = 3;

// The picture of a button; its name with "s" while simplified characters are shown.
int32_t WorkButtonPicture(const char* name) {
  const std::string plain(name);
  return FindKitPicture(IsSimplifiedChinese(0) ? plain + "s" : plain);
}

struct WorkButtonPlace {
  int32_t left, top, width, height;
};

Twb_Button* WorkButton(Twb_GrBasic* parent, int32_t picture, const WorkButtonPlace& at,
                       TNotifyEvent onClick) {
  Twb_Button* button =
      MakePictureButton(parent, picture, at.left, at.top, at.width, at.height, std::move(onClick));
  button->Visible = button->Enabled = true;
  return button;
}

TTAL_KDraw* Layout() {
  return HomeLayout.get();
}

}  // namespace

TTAL_HomeWorkForm& OpenHomeWorkForm() {
  TTAL_HomeWorkForm& form = RegisteredForm(HomeWorkForm);
  ShowWindow(&form, true);
  return form;
}

TTAL_HomeWorkForm::TTAL_HomeWorkForm() {
  SetBounds(660, 70, 140, 265);
  background_ = FindKitPicture("Mev001");
  list = new TTAL_ListBox5(this, *this);
  list->SetAutoSize(false);
  list->SetLineHeight(18);
  list->SetBounds(10, 0, 250, 180);
  list->Visible = list->Enabled = true;
  Twb_Button* close =
      WorkButton(this, FindKitPicture("cls002"), {123, 0, 17, 17}, [this] { CancelArrangement(); });
  close->SetKind(kWorkCloseCursorKind);
  WorkButton(this, FindKitPicture("Scr001"), {119, 200, 17, 20}, [this] { ScrollUp(); });
  WorkButton(this, FindKitPicture("Scr002"), {119, 220, 17, 20}, [this] { ScrollDown(); });
  WorkButton(this, WorkButtonPicture("Mev002"), {5, 200, 57, 20}, [this] { AskFinish(); });
  WorkButton(this, WorkButtonPicture("Mev003"), {62, 200, 57, 20}, [] {
    if (TTAL_KDraw* layout = Layout()) layout->UndoLastEdit();
  });
  WorkButton(this, WorkButtonPicture("Mev004"), {5, 220, 57, 20}, [this] {
    tool = kDelete;
    if (TTAL_KDraw* layout = Layout()) layout->editing = 1;
  });
  WorkButton(this, WorkButtonPicture("Mev005"), {62, 220, 57, 20}, [this] {
    tool = kMove;
    if (TTAL_KDraw* layout = Layout()) layout->editing = 1;
  });
  WorkButton(this, WorkButtonPicture("Mev006"), {5, 240, 130, 20}, [] {
    TTAL_KDraw* layout = Layout();
    if (!layout) return;
    // Rebuilt before the flag is turned, because edits made while the blocked cells are hidden do
    // not refresh the mask.
    layout->RebuildEditMask();
    layout->showBlocked = layout->showBlocked ? 0 : 1;
  });
  Visible = Enabled = true;
  RefreshKindList();
}

void TTAL_HomeWorkForm::Paint() {
  DrawKitPicture(background_, Left, Top, true);
}

void TTAL_HomeWorkForm::RefreshKindList() {
  list->Clear();
  const TTAL_KDraw* layout = Layout();
  if (!layout || !OnHouseMap()) return;
  for (int32_t kind = 0; kind < HomeCatalogue::kKinds; ++kind) {
    std::string line = HomeCatalogue::Name(kind);
    // Pads by bytes so that the counts line up: a GBK name of five characters takes ten bytes and
    // gets two spaces.
    if (line.size() < kKindNameWidth) line.append(kKindNameWidth - line.size(), ' ');
    list->AddItem(line + std::to_string(layout->catalogue.kinds[size_t(kind)].available));
  }
}

void TTAL_HomeWorkForm::AddLockedItem(uint16_t model, uint16_t x, uint16_t y) {
  if (lockedCount >= kLockedLimit) return;
  locked[size_t(lockedCount++)] = {model, x, y};
}

// Compares model and position together, so another piece of the same model elsewhere stays
// editable. The scan stops at lockedCount because ClearLockedItems resets only the count and
// leaves old entries in the array.
bool TTAL_HomeWorkForm::IsFreeToEdit(uint16_t model, uint16_t x, uint16_t y) const {
  for (int32_t i = 0; i < lockedCount; ++i) {
    const LockedItem& item = locked[size_t(i)];
    if (item.model == model && item.x == x && item.y == y) return false;
  }
  return true;
}

// Kinds count from 1 here but from 0 in SelectKind: kind 22 adds to kinds[21]. The count is added
// to the present one, so a repeated call adds it again.
void TTAL_HomeWorkForm::AddStoredCount(int32_t kind, uint16_t count) {
  TTAL_KDraw* layout = Layout();
  if (!layout || kind < 1 || kind > HomeCatalogue::kKinds) return;
  uint16_t& available = layout->catalogue.kinds[size_t(kind - 1)].available;
  available = uint16_t(available + count);
  RefreshKindList();
}

void TTAL_HomeWorkForm::SelectKind(int32_t kind) {
  TTAL_KDraw* layout = Layout();
  if (!layout || !OnHouseMap() || kind < 0 || kind >= HomeCatalogue::kKinds) return;
  const HomeFurnitureKind& entry = layout->catalogue.kinds[size_t(kind)];
  // Choosing the current kind again changes nothing, which keeps the variant reached through
  // NextVariant.
  if (entry.firstModel == layout->currentKindFirstModel) return;
  if (entry.available == 0) {
    layout->LoadModel(0);
    return;
  }
  layout->editing = 1;
  layout->currentKindFirstModel = entry.firstModel;
  layout->LoadModel(entry.firstModel);
  // NextVariant counts on from this, so a new kind must start at 0 to match the first model just
  // loaded.
  layout->currentVariant = 0;
}

void TTAL_HomeWorkForm::NextVariant() {
  TTAL_KDraw* layout = Layout();
  if (!layout) return;
  const int32_t index = layout->catalogue.IndexOfFirstModel(layout->currentKindFirstModel);
  const uint16_t variants = index < 0 ? 0 : layout->catalogue.kinds[size_t(index)].variants;
  // Covers a current kind that is not in the catalogue, and keeps the remainder below from
  // dividing by zero.
  if (variants == 0) return;
  // Wraps within the kind: with first model 73 and 2 variants, variant 0 turns to 1 and loads 74,
  // then (1 + 1) % 2 = 0 loads 73 again.
  layout->currentVariant = uint8_t((layout->currentVariant + 1) % variants);
  layout->LoadModel(uint16_t(layout->currentKindFirstModel + layout->currentVariant));
}

// Takes one piece out before PlaceAt records it; false tells PlaceAt to put nothing down. All
// variants draw on their kind's one count: model 7 maps to first model 5, which is index 1.
bool TTAL_HomeWorkForm::TakeFromKind(uint16_t model) {
  TTAL_KDraw* layout = Layout();
  if (!layout) return false;
  const int32_t index = layout->catalogue.IndexOfFirstModel(HomeCatalogue::KindFirstModel(model));
  if (index < 0) {
    RefreshKindList();
    return false;
  }
  uint16_t& available = layout->catalogue.kinds[size_t(index)].available;
  if (available == 0) return false;
  --available;
  RefreshKindList();
  return true;
}

// Expects a kind's first model, not just any variant. A 0 or an unknown number adds nothing,
// though the list is still rewritten.
void TTAL_HomeWorkForm::GiveBackToKind(uint16_t firstModel) {
  TTAL_KDraw* layout = Layout();
  if (layout && OnHouseMap()) {
    const int32_t index = layout->catalogue.IndexOfFirstModel(firstModel);
    if (index >= 0) ++layout->catalogue.kinds[size_t(index)].available;
  }
  RefreshKindList();
}

void TTAL_HomeWorkForm::ScrollUp() {
  if (page > 0) --page;
  list->Selected = -1;
}

void TTAL_HomeWorkForm::ScrollDown() {
  ++page;
  list->Selected = -1;
}

void TTAL_HomeWorkForm::AskFinish() {
  if (!OKCancelForm) return;
  OKCancelForm->Ask(0, "警告!重新布置或搬移,家俱授权使用名单需重新设定,是否确定？",
                    [](bool confirmed, int32_t) {
                      // The window is looked up again when the answer comes, as it may have been
                      // dropped while the question stood open.
                      if (confirmed && HomeWorkForm) HomeWorkForm->FinishArrangement();
                    });
}

// The window goes first: what follows may run after it has been handed to the window manager.
void TTAL_HomeWorkForm::FinishArrangement() {
  DropForm(HomeWorkForm);
  TTAL_KDraw* layout = Layout();
  SetHouseSceneMode(kHouseSceneMode);
  if (!layout) return;
  layout->RebuildEditMask();
  layout->editing = 0;
  layout->SendArrangement();
}

// Nothing edited is sent: the server gets only the cancel byte, and the house is rebuilt from its
// slot. After DropForm no member is touched, only the layout fetched beforehand and free
// functions.
void TTAL_HomeWorkForm::CancelArrangement() {
  TTAL_KDraw* layout = Layout();
  if (layout) layout->buyUpStalls = layout->salesStalls = 0;
  DropForm(HomeWorkForm);
  SetHouseSceneMode(kHouseSceneMode);
  if (HomeRequests* sender = HomeSender()) sender->SendHomeCommandByte157(kCancelArrangement);
  if (layout) layout->building->RebuildFromSlot();
}
