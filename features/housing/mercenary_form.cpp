/*
 * Runs the mercenary window and its action-mode list: opening, browsing, pressing and sending. An
 * opener fills Records or picks a house kind, then ShowMode sets the browsing range and makes the
 * window modal. Browse moves ShownIndex, which the drawing reads too, and OkClicked refreshes the
 * shown values from it before asking or checking. Hiring and collecting go on in dialog callbacks
 * that send a request if a sender exists and then hide the window; a house order is sent directly.
 * The own view's two commands are plain texts, so MouseDown finds them by position.
 */
#include "features/housing/mercenary_form.h"

#include <algorithm>
#include <string>

#include "base/file_log.h"
#include "features/housing/mercenary_tables.h"
#include "net/requests_home.h"
#include "net/requests_pets.h"
#include "ui/form_drop.h"
#include "ui/kit_draw.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/housing_port.h"
#include "ui/wb_button.h"
#include "ui/wb_dialog_buttons.h"
#include "ui/wb_dialogs.h"
#include "world/role/own_role.h"
#include "world/scene/scene_ctrl.h"
#include "world/scene/services/home_handle.h"
#include "world/scene/services/house_plots.h"

namespace {

constexpr int32_t kMercBattleSceneMode = 2;
constexpr int32_t kMercFirstHouseKind = 1, kMercLastHouseKind = 20;

// Both flags start true because later calls change them separately: ShowButtons sets only Visible,
// UpdateArrows only Enabled.
Twb_Button* MercenaryButton(Twb_GrBasic* parent, const char* picture, int32_t left, int32_t top,
                            int32_t width, int32_t height, TNotifyEvent onClick) {
  auto* button = new Twb_Button(parent);
  button->Picture = FindKitPicture(picture);
  button->SetBounds(left, top, width, height);
  button->Visible = button->Enabled = true;
  button->OnClick = std::move(onClick);
  return button;
}

void MercenaryNotice(const std::string& text) {
  Reach<ChatPort>().AddNotice(text, 0);
}

// The entry's id becomes the record's kind, while its kind field becomes the level. Price keeps
// its default of 0.
MercenaryRecord MercRecordOf(const MercenaryEntry& e) {
  MercenaryRecord r;
  r.kindId = e.id;
  r.name = e.name;
  r.level = e.kind;
  r.experience = e.values[0];
  r.qi = e.values[1];
  r.qiMax = e.values[2];
  r.actionMode = e.actionMode;
  return r;
}

// Hide only schedules the hiding, so a window reopened before that tick must cancel it or it would
// vanish again. Without a window manager it becomes visible but not modal.
void MercFocusModal(Twb_Form& window) {
  window.Visible = true;
  if (!MenuHandler) return;
  MenuHandler->CancelHide(&window);
  ShowModalForm(&window);
}

}  // namespace

Tvwo_MercenaryForm& OpenMercenaryForm() {
  return RegisteredForm(MercenaryForm);
}

// ---- The action-mode list ----

Tvwo_ListForm::Tvwo_ListForm() {
  SetBounds(300, 150, 238, 150);
  Picture = FindKitPicture("add006");
  CloseButton = new Twb_CloseButton(this);
  CloseButton->Picture = FindKitPicture("cls002");
  CloseButton->SetBounds(212, 10, 16, 16);
  CloseButton->Visible = CloseButton->Enabled = true;
  Enabled = true;
}

// CurrentMode is read once, on opening, and is 0 without an own role. Lines is rebuilt in the
// order of Entries, so a line's index is also its entry's index.
void Tvwo_ListForm::ShowList(uint8_t kind) {
  ListKind = kind;
  CurrentMode = wb_Role1 ? wb_Role1->GetMercenaryFlag() : 0;
  Lines.clear();
  for (const auto& entry : Entries) Lines.push_back(entry.second);
  MercFocusModal(*this);
}

// Boxes are 21 pixels apart but end 13 below their top, so the gaps between rows belong to no
// entry. Point (135, 70) misses column 0 (30 to 110), lies in column 1 (130 to 210) and in row 1
// (64 to 77), giving index 4 + 1 = 5.
int32_t Tvwo_ListForm::EntryAt(int32_t x, int32_t y) const {
  for (int32_t column = 0; column < 2; ++column) {
    const int32_t left = 30 + 100 * column;
    if (x < left || x > left + 80) continue;
    for (int32_t row = 0; row < 4; ++row) {
      const int32_t index = 4 * column + row;
      if (index < int32_t(Lines.size()) && y >= 43 + 21 * row && y <= 56 + 21 * row) return index;
    }
  }
  return -1;
}

void Tvwo_ListForm::MouseDown(TShiftState shift, int32_t x, int32_t y) {
  const int32_t entry = EntryAt(x - Left, y - Top);
  if (entry < 0 || ListKind != 0) return;
  // The entry's index goes out as the mode number; this holds because the window's constructor
  // adds the modes in order from 0.
  if (PetRequests* sender = PetSender()) sender->SendMercenaryList(1, uint16_t(entry));
  CloseButton->MouseDown(shift, x, y);
}

// ---- The window ----

Tvwo_MercenaryForm::Tvwo_MercenaryForm() {
  SetBounds(120, 50, 599, 422);
  background_ = FindKitPicture("alf001");
  houses_ = FindKitPicture("home07");
  ActionList = std::make_unique<Tvwo_ListForm>();
  ActionList->Title = "请点选佣兵行动模式";
  if (MenuHandler) MenuHandler->AddForm(ActionList.get());
  for (uint8_t mode = 0; mode < kMercenaryActionModes; ++mode)
    ActionList->Entries.emplace_back(mode, ActionModeName(mode));
  CloseButton = new Twb_CloseButton(this);
  CloseButton->Picture = FindKitPicture("cls002");
  CloseButton->SetBounds(552, 30, 16, 16);
  CloseButton->Visible = CloseButton->Enabled = true;
  OkButton = MercenaryButton(this, "saf001", 165, 350, 56, 30, [this] { OkClicked(); });
  CancelButton = MercenaryButton(this, "saf002", 365, 350, 56, 30, [this] { CancelClicked(); });
  PrevButton = MercenaryButton(this, "map011", 30, 310, 25, 25, [this] { PrevClicked(); });
  NextButton = MercenaryButton(this, "map012", 545, 310, 25, 25, [this] { NextClicked(); });
  Enabled = true;
}

// The list must leave the manager here, while it still exists: the unique_ptr member destroys it
// right after this body.
Tvwo_MercenaryForm::~Tvwo_MercenaryForm() {
  if (MenuHandler) MenuHandler->RemoveForm(ActionList.get());
}

void Tvwo_MercenaryForm::ShowButtons(bool shown) {
  for (Twb_Button* button : {OkButton, CancelButton, PrevButton, NextButton})
    button->Visible = shown;
}

// Records must be filled before this call, as LastIndex comes from their number; an empty list
// gives -1.
void Tvwo_MercenaryForm::ShowMode(uint8_t mode) {
  Mode = mode;
  if (mode == kHouseView) {
    FirstIndex = kMercFirstHouseKind;
    LastIndex = kMercLastHouseKind;
  } else {
    FirstIndex = 0;
    LastIndex = int32_t(Records.size()) - 1;
    ShownIndex = 0;
  }
  MercFocusModal(*this);
  ShowButtons(mode != kOwnView);
  UpdateArrows();
}

void Tvwo_MercenaryForm::UpdateArrows() {
  PrevButton->Enabled = ShownIndex != FirstIndex;
  NextButton->Enabled = ShownIndex != LastIndex;
}

// With a manager, Visible stays true until the scheduled hiding happens.
void Tvwo_MercenaryForm::Hide() {
  if (MenuHandler) {
    MenuHandler->HideLater(this);
  } else {
    Visible = false;
  }
}

void Tvwo_MercenaryForm::CloseModal() {
  if (MenuHandler) MenuHandler->SetModal(0, this);
  Hide();
}

// ---- Openers ----

void Tvwo_MercenaryForm::ShowOwnMercenary(const MercenaryEntry& entry) {
  Records.assign(1, MercRecordOf(entry));
  // In this scene mode the action list opens alone; the window itself is not shown.
  if (SceneCtrl && SceneCtrl->sceneMode == kMercBattleSceneMode) return ActionList->ShowList(0);
  ShowMode(kOwnView);
}

void Tvwo_MercenaryForm::ShowHireList() {
  RequestedMode = kHireView;
  Records.clear();
  for (const MercenaryKind& k : MercenaryKindTable()) {
    // The kind's qi fills both the current and the maximum value, and the 0 is the action mode.
    Records.push_back({k.kindId, k.name, k.level, k.experience, k.qi, k.qi, 0, k.price});
  }
  ShowMode(kHireView);
}

void Tvwo_MercenaryForm::AskStoredMercenaries() {
  RequestedMode = kCollectView;
  Hide();
}

void Tvwo_MercenaryForm::ShowHousePurchase() {
  const auto [first, last] = SelectedGroup();
  if (first == 0) {
    WriteClientLog("house purchase: no plot of the plot table is selected");
    return;
  }
  // Both are set before ShowMode, which keeps ShownIndex in the house view and compares it for the
  // arrows.
  ShownIndex = first;
  PictureCell = HousePictureCell(first);
  ShowMode(kHouseView);
}

// Leaves the browsing range and ShownIndex alone, so ShowMode has to follow for the range to fit
// the new records.
void Tvwo_MercenaryForm::SetRecords(const std::vector<MercenaryEntry>& entries) {
  Records.clear();
  for (const MercenaryEntry& e : entries) Records.push_back(MercRecordOf(e));
}

void Tvwo_MercenaryForm::SetFirstRecordValues(uint16_t level,
                                              const std::array<int32_t, 3>& values) {
  if (Records.empty()) return;
  MercenaryRecord& first = Records.front();
  first.level = level;
  first.experience = values[0];
  first.qi = values[1];
  first.qiMax = values[2];
}

std::pair<uint8_t, uint8_t> Tvwo_MercenaryForm::SelectedGroup() {
  const PlotGroupKinds group = PlotGroupOf(HomeHandle ? HomeHandle->SelectedPlotIndex : 0);
  return {group.first, group.last};
}

// ---- Browsing and the buttons ----

void Tvwo_MercenaryForm::Browse(int32_t step) {
  // With no records LastIndex is -1; the max keeps the upper bound from falling below the lower
  // one, which std::clamp does not allow.
  ShownIndex = std::clamp(ShownIndex + step, FirstIndex, std::max(FirstIndex, LastIndex));
  if (Mode == kHouseView) {
    const auto [first, last] = SelectedGroup();
    // For a plot taking kinds 7 to 11, a step on from 11 gives 12, which is held back to 11. The
    // picture cell must follow the corrected index.
    if (first != 0) ShownIndex = std::clamp<int32_t>(ShownIndex, first, last);
    PictureCell = HousePictureCell(ShownIndex);
  }
  UpdateArrows();
}

void Tvwo_MercenaryForm::OkClicked() {
  // Brings Shown, HouseKind and DownPayment in line with ShownIndex, as the questions and checks
  // below rely on them.
  RefreshShown();
  const MercenaryRecord* record = ShownRecord();
  switch (Mode) {
    case kHireView:
      if (!record || !OKCancelForm) return;
      OKCancelForm->Ask(0, "是否花费" + std::to_string(record->price) + "雇用佣兵",
                        [this](bool confirmed, int32_t) {
                          if (confirmed) ConfirmHire();
                        });
      return;
    case kCollectView:
      if (!record || !OKCancelForm) return;
      OKCancelForm->Ask(0, "是否领取佣兵-" + record->name, [this](bool confirmed, int32_t) {
        if (confirmed) ConfirmCollect();
      });
      return;
    case kHouseView: {
      const auto [first, last] = SelectedGroup();
      // The test for first == 0 is needed on its own: without a group both bounds are 0, and a
      // HouseKind still at 0 would pass the range test.
      if (HouseKind < first || HouseKind > last || first == 0) {
        return MercenaryNotice("此房屋款式不能在此空地建造 请注意家的种类及家的方向");
      }
      const int64_t money = wb_Role1 ? int64_t(wb_Role1->money) : 0;
      // Money equal to the down payment is enough, and a negative down payment skips the test.
      // Without an own role money counts as 0.
      if (DownPayment >= 0 && money < DownPayment) return MercenaryNotice("你的金钱不足, 购买失败");
      Hide();
      if (HomeRequests* sender = HomeSender()) {
        sender->SendHireHomeMercenary(SceneCtrl ? uint16_t(SceneCtrl->mapNumber) : 0,
                                      uint8_t(HomeHandle ? HomeHandle->SelectedPlot : 0),
                                      HouseKind);
      }
      return;
    }
    default:
      return;
  }
}

// Second step of hiring: the name is asked for only after the price was accepted. Without the
// input dialog nothing is sent and the window stays open.
void Tvwo_MercenaryForm::ConfirmHire() {
  if (!TextInputForm) return;
  TextInputForm->AskText("请输入佣兵姓名后按下确定(以后不能修改)",
                         [this](bool confirmed, const std::string& name) {
                           NameEntered(confirmed, name);
                         });
}

// Cancelling the name also hides the window, but sends nothing. The kind is taken from Shown when
// the name arrives.
void Tvwo_MercenaryForm::NameEntered(bool confirmed, const std::string& name) {
  if (confirmed) {
    if (PetRequests* sender = PetSender()) sender->SendMercenaryName(Shown.kindId, name);
  }
  Hide();
}

void Tvwo_MercenaryForm::ConfirmCollect() {
  // The request counts from 1, so the first record goes out as 1.
  if (PetRequests* sender = PetSender()) sender->SendMercenaryPick(uint8_t(ShownIndex + 1));
  Hide();
}

// The dismissal goes out through SendMercenaryHire, with the own role's selected slot, or 0
// without a role.
void Tvwo_MercenaryForm::ConfirmDismiss() {
  const uint8_t slot = wb_Role1 ? wb_Role1->selectedMercenary : 0;
  if (PetRequests* sender = PetSender()) sender->SendMercenaryHire(slot);
  Hide();
}

// The boxes fit the texts Draw puts at x 140 and 340: four characters of 16 pixels reach 204, six
// reach 436. Moving a text means changing both places.
int32_t Tvwo_MercenaryForm::CommandAt(int32_t x, int32_t y) {
  if (y < 350 || y > 370) return -1;
  if (x >= 140 && x <= 204) return 0;
  if (x >= 340 && x <= 436) return 1;
  return -1;
}

// Positions arrive in screen coordinates, hence the subtraction of Left and Top. The other views
// use buttons and ignore presses here.
void Tvwo_MercenaryForm::MouseDown(TShiftState, int32_t x, int32_t y) {
  if (Mode != kOwnView) return;
  switch (CommandAt(x - Left, y - Top)) {
    case 0: {
      const MercenaryRecord* record = ShownRecord();
      if (!OKCancelForm) return;
      OKCancelForm->Ask(0, "是否解雇佣兵-" + (record ? record->name : std::string()) + "?",
                        [this](bool confirmed, int32_t) {
                          if (confirmed) ConfirmDismiss();
                        });
      return;
    }
    case 1:
      return ActionList->ShowList(0);
    default:
      return;
  }
}
