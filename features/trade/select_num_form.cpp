/*
 * Builds the lottery form's widgets and keeps the picked numbers and their ball slots in step as
 * the player changes mode, slot or number. SetMode empties ListA and ListB and lays out the rows.
 * A click on a slot stores its tag in SelectedSlot and opens the picker, whose answer comes back
 * through BallPicked to SetNumber. RowOf then maps the tag to the list behind that row in the
 * current mode, and ShowCompactRow redraws the row from it. Open joins the picker's OnPick to the
 * form, so it must run before any ball can arrive.
 */
#include "features/trade/select_num_form.h"

#include <algorithm>
#include <utility>

#include "features/trade/b_combo_box.h"
#include "features/trade/b_label.h"
#include "features/trade/b_list_box.h"
#include "ui/kit_draw.h"
#include "ui/picture_label.h"
#include "ui/ports/chat_port.h"
#include "ui/wb_button.h"
#include "ui/wb_label.h"
#include "windows/items/pets/pet_widgets.h"
#include "ui/ports/scene_port.h"

namespace {

constexpr int32_t kBallWidth = 25, kBallHeight = 24, kSlotPitch = 35, kSlotColumns = 7;
constexpr int32_t kSelectorWidth = 86, kSelectorHeight = 30;
constexpr int32_t kSlotLeft = 28;

struct SelectorPlace {
  uint8_t mode;
  int32_t left;
  const char* caption;
};
constexpr SelectorPlace kSelectors[] = {{TB_SelectNumForm::kSmartPackage, 24, "聪明包牌"},
                                        {TB_SelectNumForm::kFullWheel, 133, "连碰包牌"},
                                        {TB_SelectNumForm::kComboPackage, 242, "组合包牌"},
                                        {TB_SelectNumForm::kComputerPick, 351, "电脑选号"},
                                        {TB_SelectNumForm::kOwnPick, 460, "自选号码"}};

Twb_Label* FormLabel(Twb_GrBasic* parent, const char* text, int32_t left, int32_t top,
                     int32_t width) {
  auto* label = new Twb_Label(parent);
  label->SetAutoSize(false);
  label->SetBounds(left, top, width, 20);
  label->SetCaption(text);
  return label;
}

void ShowWidget(Twb_GrBasic* widget, bool shown) {
  widget->SetVisible(shown);
}

void ShowBall(TB_Image* slot, uint8_t number) {
  slot->SourceRect = BallCell(number);
}

// Leaves the slot blank and hidden, so a caller must show the slots it wants after placing them.
void PlaceSlot(TB_Image* slot, int32_t left, int32_t top) {
  slot->SetBounds(left, top, kBallWidth, kBallHeight);
  ShowBall(slot, 0);
  slot->SetVisible(false);
}

// The seven-column grid of a row of 49 slots from `top`, rows `pitch` apart.
void PlaceGrid(std::array<TB_Image*, TB_SelectNumForm::kRowSlots>& row, int32_t top,
               int32_t pitch) {
  for (int32_t i = 0; i < TB_SelectNumForm::kRowSlots; ++i) {
    // Slot 9 falls in column 2 of row 1: with top 80 and pitch 34 it stands at 28 + 2 x 35 = 98
    // across and 114 down.
    PlaceSlot(row[size_t(i)], kSlotLeft + (i % kSlotColumns) * kSlotPitch,
              top + (i / kSlotColumns) * pitch);
  }
}

void Notice(const char* text) {
  Reach<ChatPort>().AddNotice(text, 0);
}

}  // namespace

Rect BallCell(int32_t n) {
  return Rect{n * kBallWidth, 0, (n + 1) * kBallWidth, kBallHeight};
}

TB_SelectNumForm::TB_SelectNumForm() {
  SetBounds(150, 50, 570, 449);
  Enabled = true;
  background_ = FindKitPicture("lote06");
  valueBack_ = FindKitPicture("lote03");
  auto* close = new Twb_Button(this);
  close->Picture = FindKitPicture("cls002");
  close->SetBounds(545, 9, 16, 16);
  close->SetKind(9);
  close->OnClick = [this] { CloseClicked(); };

  const int32_t selectorPicture = FindKitPicture("lote01");
  for (const SelectorPlace& place : kSelectors) {
    TB_Image* selector = ModeSelectors[place.mode] = new TB_Image(this);
    selector->Picture = selectorPicture;
    selector->Id = place.mode;
    selector->SetBounds(place.left, 25, kSelectorWidth, kSelectorHeight);
    selector->SetCaption(place.caption);
    selector->OnPress = [this](int32_t mode) { ModeClicked(uint8_t(mode)); };
  }
  // Compute and stop share one spot, so they should not be shown together; SetMode hides both
  // before it shows compute for the package modes.
  ComputeButton = MakePetButton(this, "lote15", true, 28, 354, 86, 30, [this] { ComputeClicked(); });
  StopButton = MakePetButton(this, "lote14", true, 28, 354, 86, 30, [this] { StopClicked(); });
  ResetButton = MakePetButton(this, "lote13", true, 177, 354, 86, 30, [this] { ResetClicked(); });
  BuyButton = MakePetButton(this, "lote16", true, 436, 400, 86, 30, [this] { BuyClicked(); });

  AllLabel = new TB_Label(this);
  AllLabel->SetAutoSize(false);
  AllLabel->SetBounds(20, 300, 80, 20);
  AllLabel->SetCaption("全部");
  AllLabel->OnClick = [this](int32_t) { AllClicked(); };
  FormLabel(this, "总组数", 15, 405, 100);
  CountLabel = FormLabel(this, "0", 70, 405, 100);
  FormLabel(this, "总金额", 200, 405, 100);
  AmountLabel = FormLabel(this, "0", 255, 405, 100);
  PriorityLabel = FormLabel(this, "优先使用号码", 20, 75, 120);
  NotToUseLabel = FormLabel(this, "不使用号码", 20, 135, 100);
  GroupOneLabel = FormLabel(this, "第一组号码", 20, 110, 120);
  GroupTwoLabel = FormLabel(this, "第二组号码", 20, 160, 100);
  UseCountLabel = FormLabel(this, "第一组使用数", 15, 75, 100);
  UseCountBox = new TB_ComboBox(*this);
  UseCountBox->Offset(120, 70);
  for (const char* item : {"1", "2", "3", "4", "5"}) UseCountBox->AddItem(item);
  UseCountBox->SetText("1");
  GroupList = new TB_ListBox(*this);
  GroupList->MoveTo(280, 75);

  const int32_t strip = FindKitPicture("lote_k1");
  // The tag tells the rows apart when a slot reports a press: RowA has 0 to 48, RowB 50 to 98 and
  // the priority row 100 to 104, so the ranges do not overlap.
  const auto makeSlots = [&](auto& row, int32_t firstTag) {
    for (size_t i = 0; i < row.size(); ++i) {
      TB_Image* slot = row[i] = new TB_Image(this);
      slot->Picture = strip;
      slot->Id = firstTag + int32_t(i);
      slot->OnPress = [this](int32_t tag) { SlotClicked(tag); };
    }
  };
  makeSlots(RowA, 0);
  makeSlots(RowB, kRowBTag);
  makeSlots(PriorityRow, kPriorityTag);
  // Comes last because SetMode touches the selectors, buttons, labels and slot rows, whose
  // pointers are null until they are made above.
  SetMode(kOwnPick);
}

// ---- Opening and closing ----

void TB_SelectNumForm::Open() {
  if (SelectNumForm) return;
  SelectNumForm.Create();
  if (MenuHandler) MenuHandler->AddForm(SelectNumForm.get());
  TB_SelectNumPop::Open();
  // The handler captures nothing and looks the form up through the global at each pick, so a pick
  // after the form is gone does nothing.
  SelectNumPop->OnPick = [](int32_t index) {
    if (SelectNumForm) SelectNumForm->BallPicked(index);
  };
}

void TB_SelectNumForm::Show() {
  if (MenuHandler) {
    MenuHandler->SetModal(1, this);
    MenuHandler->ShowForm(this, true);
    MenuHandler->SetFocus(this);
  }
  SetMode(kOwnPick);
}

void TB_SelectNumForm::CloseForm() {
  // The flag is cleared before the effect is finished, so a second close cannot finish it twice.
  // This stands ahead of the handler check, so the effect ends even without a menu handler.
  if (std::exchange(EffectShowing, false)) Reach<ScenePort>().FinishSceneEffect();
  if (!MenuHandler) return;
  if (MenuHandler->Modal == this) MenuHandler->SetModal(0, nullptr);
  MenuHandler->HideLater(this);
}

void TB_SelectNumForm::CloseClicked() {
  StopCompose();
  CloseForm();
}

// ---- Drawing ----

void TB_SelectNumForm::Paint() {
  DrawKitPicture(background_, Left, Top, true);
  DrawKitPicture(valueBack_, Left + 68, Top + 404, true);
  DrawKitPicture(valueBack_, Left + 250, Top + 404, true);
}

void TB_SelectNumForm::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  DrawChildren(handler);
  // The picker lies above the form.
  if (SelectNumPop && SelectNumPop->Visible) SelectNumPop->Draw(handler);
}

// ---- Modes ----

void TB_SelectNumForm::SetMode(uint8_t mode) {
  Mode = mode;
  // The numbers are dropped because the lists change meaning with the mode: in own pick ListA has
  // six fixed places with 0 for an empty one, while in the package modes the lists hold only real
  // numbers.
  ListA.clear();
  ListB.clear();
  for (TB_Image* selector : ModeSelectors) selector->SourceRect = Rect{0, 0, kSelectorWidth, kSelectorHeight};
  ShowWidget(ComputeButton, false);
  ShowWidget(StopButton, false);
  ShowWidget(ResetButton, true);
  ShowWidget(BuyButton, true);
  CountLabel->SetCaption("0");
  AmountLabel->SetCaption("0");
  if (mode < ModeSelectors.size()) {
    ModeSelectors[mode]->SourceRect = Rect{kSelectorWidth, 0, 2 * kSelectorWidth, kSelectorHeight};
  }
  for (TB_Image* slot : PriorityRow) slot->SetVisible(false);
  switch (mode) {
    case kOwnPick:
      ShowWidget(AllLabel, false);
      ShowWidget(PriorityLabel, false);
      ShowWidget(NotToUseLabel, false);
      ListA.assign(6, 0);
      for (int32_t i = 0; i < kRowSlots; ++i) {
        PlaceSlot(RowA[size_t(i)], kSlotLeft + i * kSlotPitch, 80);
        RowA[size_t(i)]->SetVisible(i < 6);
      }
      break;
    case kComputerPick:
      ShowWidget(ResetButton, false);
      ShowWidget(BuyButton, false);
      ShowWidget(AllLabel, false);
      ShowWidget(PriorityLabel, false);
      ShowWidget(NotToUseLabel, false);
      for (TB_Image* slot : RowA) slot->SetVisible(false);
      break;
    case kFullWheel:
      ShowWidget(AllLabel, true);
      ShowWidget(PriorityLabel, false);
      ShowWidget(NotToUseLabel, false);
      ShowWidget(ComputeButton, true);
      PlaceGrid(RowA, 80, 34);
      RowA[0]->SetVisible(true);
      break;
    case kSmartPackage:
      ShowWidget(AllLabel, false);
      ShowWidget(PriorityLabel, true);
      ShowWidget(NotToUseLabel, true);
      ShowWidget(ComputeButton, true);
      for (int32_t i = 0; i < kPrioritySlots; ++i) {
        PlaceSlot(PriorityRow[size_t(i)], kSlotLeft + i * kSlotPitch, 100);
      }
      PriorityRow[0]->SetVisible(true);
      PlaceGrid(RowA, 160, 34);
      RowA[0]->SetVisible(true);
      break;
    case kComboPackage:
      ShowWidget(ComputeButton, true);
      PlaceGrid(RowA, 130, 27);
      RowA[0]->SetVisible(true);
      ShowWidget(GroupOneLabel, true);
      ShowWidget(GroupTwoLabel, true);
      // Equal to what PlaceGroupTwo computes for an empty ListA: 130 + 30 = 160.
      GroupTwoLabel->SetTop(160);
      ShowWidget(PriorityLabel, false);
      ShowWidget(NotToUseLabel, false);
      ShowWidget(AllLabel, false);
      break;
    default:
      break;
  }
  const bool combo = mode == kComboPackage;
  UseCountBox->SetShown(combo);
  ShowWidget(UseCountLabel, combo);
  if (combo) {
    // Reads the label's Top, so it must follow the switch that resets it to 160; RowB then starts
    // at 185.
    PlaceGrid(RowB, GroupTwoLabel->Top + 25, 27);
    RowB[0]->SetVisible(true);
  } else {
    for (TB_Image* slot : RowB) slot->SetVisible(false);
    ShowWidget(GroupOneLabel, false);
    ShowWidget(GroupTwoLabel, false);
  }
}

// ---- Slots ----

bool TB_SelectNumForm::RowOf(int32_t tag, SlotRow& row) {
  // The tag's range gives the row and the mode gives the list; row is left untouched when the
  // result is false. In the smart package the lists are crossed: RowA shows ListB, the numbers not
  // to use, and PriorityRow shows ListA. Own pick is not served here, so SetNumber handles it
  // separately.
  const bool inA = tag >= 0 && tag < kRowSlots;
  const bool inB = tag >= kRowBTag && tag < kRowBTag + kRowSlots;
  const bool inPriority = tag >= kPriorityTag && tag < kPriorityTag + kPrioritySlots;
  switch (Mode) {
    case kFullWheel:
      if (inA) row = {RowA.data(), 0, &ListA, 48, nullptr};
      return inA;
    case kSmartPackage:
      if (inA) row = {RowA.data(), 0, &ListB, 48, &ListA};
      if (inPriority) row = {PriorityRow.data(), kPriorityTag, &ListA, 4, &ListB};
      return inA || inPriority;
    case kComboPackage:
      // A limit of 20 lets the blank slot appear up to index 20, which gives a group room for 21
      // numbers.
      if (inA) row = {RowA.data(), 0, &ListA, 20, &ListB};
      if (inB) row = {RowB.data(), kRowBTag, &ListB, 20, &ListA};
      return inA || inB;
    default:
      return false;
  }
}

// Filled slots come first, then one blank slot for the next number, and the rest are hidden. With
// {5, 12} slots 0 and 1 show balls, slot 2 is blank and the others are hidden. When the blank slot
// would pass limitIndex, none is offered. The count in slots must not exceed the row's array.
void TB_SelectNumForm::ShowCompactRow(const SlotRow& row, size_t slots) {
  const std::vector<uint8_t>& list = *row.list;
  for (size_t i = 0; i < slots; ++i) {
    TB_Image* slot = row.slots[i];
    if (i < list.size()) {
      ShowBall(slot, list[i]);
      slot->SetVisible(true);
    } else {
      ShowBall(slot, 0);
      slot->SetVisible(i == list.size() && i <= row.limitIndex);
    }
  }
}

// Puts a number into the slot with this tag, or clears the slot when the number is 0. A number
// already standing elsewhere in the same list is refused with a notice and changes nothing.
void TB_SelectNumForm::SetNumber(int32_t tag, uint8_t number) {
  if (Mode == kOwnPick) {
    if (tag < 0 || tag > 5) return;
    const size_t at = size_t(tag);
    if (number > 0) {
      for (size_t i = 0; i < ListA.size(); ++i) {
        if (i != at && ListA[i] == number) return Notice("这个数字你已经选了");
      }
    }
    ListA[at] = number;
    ShowBall(RowA[at], number);
    return;
  }
  SlotRow row{};
  if (!RowOf(tag, row)) return;
  std::vector<uint8_t>& list = *row.list;
  const size_t at = size_t(tag - row.firstTag);
  const size_t rowSlots = row.firstTag == kPriorityTag ? size_t(kPrioritySlots) : size_t(kRowSlots);
  if (number > 0) {
    for (size_t i = 0; i < list.size(); ++i) {
      if (i != at && list[i] == number) return Notice("这个数字你已经选了");
    }
    // Only the slot after the last entry adds one.
    if (at > list.size()) return;
    if (at == list.size()) list.push_back(number);
    list[at] = number;
    ShowCompactRow(row, rowSlots);
    if (row.other) {
      // A number may stand in only one of the two lists, so setting it here takes it from the
      // other. Putting 7 among the numbers not to use turns a priority list {7, 9} into {9}.
      const auto found = std::find(row.other->begin(), row.other->end(), number);
      if (found != row.other->end()) {
        row.other->erase(found);
        SlotRow otherRow{};
        // The other list's row: the tags of the pair swap over.
        const int32_t otherTag = Mode == kSmartPackage ? (row.firstTag == 0 ? kPriorityTag : 0)
                                                       : (row.firstTag == 0 ? kRowBTag : 0);
        RowOf(otherTag, otherRow);
        ShowCompactRow(otherRow, otherTag == kPriorityTag ? size_t(kPrioritySlots) : size_t(kRowSlots));
      }
    }
  } else {
    if (at >= list.size()) return;
    // Later numbers move up to close the gap: clearing slot 1 of {5, 12, 30} leaves {5, 30}.
    list.erase(list.begin() + int64_t(at));
    ShowCompactRow(row, rowSlots);
  }
  if (Mode == kComboPackage) PlaceGroupTwo();
}

// Moves the second group down as the first grows, keeping its label 30 below the first group's
// next free slot. With 7 numbers that slot is in row 1 at 157, so the label goes to 187 and RowB
// starts at 212. With 21 numbers the label keeps its place.
void TB_SelectNumForm::PlaceGroupTwo() {
  if (ListA.size() < 21) GroupTwoLabel->SetTop(RowA[ListA.size()]->Top + 30);
  const int32_t top = GroupTwoLabel->Top;
  for (int32_t i = 0; i < kRowSlots; ++i) {
    RowB[size_t(i)]->SetTop(top + 25 + (i / kSlotColumns) * 27);
  }
}

void TB_SelectNumForm::SlotClicked(int32_t tag) {
  // Kept until the picker answers, because OnPick brings only the ball's index.
  SelectedSlot = tag;
  if (SelectNumPop) SelectNumPop->Popup(Left + 200, Top + 50);
}

void TB_SelectNumForm::BallPicked(int32_t index) {
  // Indexes 0 to 48 give the numbers 1 to 49; index 49 is the blank ball and gives 0, which clears
  // the slot.
  SetNumber(SelectedSlot, index < TB_SelectNumPop::kBalls - 1 ? uint8_t(index + 1) : 0);
  if (SelectNumPop) SelectNumPop->ClosePop();
}

void TB_SelectNumForm::AllClicked() {
  if (Mode != kFullWheel) return;
  ListA.clear();
  for (int32_t i = 0; i < kRowSlots; ++i) {
    ListA.push_back(uint8_t(i + 1));
    ShowBall(RowA[size_t(i)], uint8_t(i + 1));
    RowA[size_t(i)]->SetVisible(true);
  }
}
