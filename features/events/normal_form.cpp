/*
 * Builds and draws a single window whose size, pictures and child controls follow from a mode of 0
 * to 4. OpenNormalForm drops any earlier form before it makes the next, the constructor sets up
 * the parts of the mode, and the Show and Set methods then fill labels and item pictures. Those
 * labels only store text and places; Draw puts them on the screen through Paint. In mode 1 Draw
 * also advances the countdown by wb_NowTime and drops the form at zero instead of painting it.
 */
#include "features/events/normal_form.h"

#include "base/now_time.h"
#include "features/trade/mall_buttons.h"
#include "ui/cart_button.h"
#include "ui/form_drop.h"
#include "ui/kit_draw.h"
#include "ui/markup.h"
#include "ui/wb_dialog_buttons.h"
#include "world/role/rules/item_rules.h"

namespace {

struct NormalFormLayout {
  int32_t left, top, width, height;
  const char* background;
  int32_t closeLeft, closeTop;
  // False keeps the close button hidden even while SetVisible shows the form.
  bool closeShown;
};

// By mode: 0 the text panel, 1 the quiz banner, 2 the equipment set, 3 and 4 the pill windows.
constexpr NormalFormLayout kNormalFormLayouts[] = {
    {280, 112, 316, 288, "add014", 292, 8, true},   // 0
    {160, 20, 480, 133, "add009", 0, 0, false},     // 1
    {150, 30, 523, 458, "frm004", 432, 70, true},   // 2
    {199, 190, 401, 260, "Back001", 379, 6, true},  // 3
    {149, 150, 450, 300, "Back002", 427, 6, true},  // 4
};
constexpr int32_t kNormalFormCloseSide = 16, kNormalFormItemSide = 36;
constexpr int32_t kNormalFormTextMargin = 10;

constexpr Point kSetItemPlaces[TWex_NormalForm::kItemPictures] = {
    {322, 129}, {371, 132}, {379, 220}, {325, 249}, {327, 188}, {399, 177}, {398, 260}, {392, 300}};
constexpr Point kPillItemPlace{59, 99};
// The row is the set number minus 1; the column is the same index as in kSetItemPlaces.
constexpr uint16_t kItemSets[3][TWex_NormalForm::kItemPictures] = {
    {34727, 34667, 34847, 34487, 34461, 34547, 34607, 34787},
    {34744, 34684, 34864, 34504, 34462, 34564, 34624, 34804},
    {34766, 34706, 34886, 34526, 34463, 34586, 34646, 34826},
};
// The step is smaller than the width, so neighbouring tabs overlap by 6 pixels.
constexpr int32_t kTabLeft = 78, kTabStep = 50, kTabTop = 139, kTabWidth = 56, kTabHeight = 20;

// The quiz banner's picture in three pieces, so that it stretches over the window.
constexpr Rect kBannerLeftPiece{0, 0, 194, 139}, kBannerMiddlePiece{20, 0, 194, 139},
    kBannerRightPiece{14, 0, 194, 139};
// Over a width of 480 the left piece covers 0 to 194, the middle one 174 to 348 and the right one
// 300 to 480. The overlaps hide the seams, and the right piece ends exactly at the window's edge.
constexpr int32_t kBannerMiddleAt = 174, kBannerRightFromEnd = 180;

constexpr uint32_t kCountdownStepMs = 1000;
constexpr int32_t kRewardRight = 470;
// The reward's two attributes by their names in the attribute table (fame, martial experience).
constexpr const char* kFameName = "名声";
constexpr const char* kExperienceName = "江湖历练";

// The reward of a question number; 0 for numbers without one.
int32_t QuestionReward(int32_t number) {
  if (number >= 1 && number <= 10) return 20;
  if (number >= 11 && number <= 20) return 40;
  if (number >= 21 && number <= 25) return 60;
  // Question 28 takes index 2 and gives 140.
  constexpr int32_t kLastRewards[] = {100, 120, 140, 160, 200};  // questions 26..30
  if (number >= 26 && number <= 30) return kLastRewards[number - 26];
  return 0;
}

NormalFormLabel MakeLabel(int32_t x, int32_t y, uint8_t fontKind, uint16_t colour,
                          int32_t lineHeight, int32_t wrap) {
  NormalFormLabel label;
  label.x = x;
  label.y = y;
  label.fontKind = fontKind;
  label.colour = colour;
  label.lineHeight = lineHeight;
  label.wrap = wrap;
  return label;
}

// The caller passes the final screen position, because the form's labels need the window's offset
// added and the info lines do not.
void DrawFormLabel(const NormalFormLabel& label, int32_t x, int32_t y) {
  if (label.text.empty()) return;
  // The gap is added only here, so SetTextFont can replace the line height without losing it.
  DrawKitText(label.fontKind != 0 ? 2 : 0, x, y, 1, label.text, label.lineHeight + label.lineGap,
              label.wrap, 0, label.colour, 0);
}

}  // namespace

// A mode above 4 becomes 0, which keeps every later index into kNormalFormLayouts in range.
TWex_NormalForm::TWex_NormalForm(uint8_t formMode) : mode(formMode <= 4 ? formMode : 0) {
  const NormalFormLayout& layout = kNormalFormLayouts[mode];
  SetBounds(layout.left, layout.top, layout.width, layout.height);
  Picture = FindKitPicture(layout.background);
  closeButton = new Twb_CloseButton(this);
  closeButton->SetBounds(layout.closeLeft, layout.closeTop, kNormalFormCloseSide,
                         kNormalFormCloseSide);
  closeButton->Picture = FindKitPicture("cls002");
  closeButton->Visible = layout.closeShown;
  closeButton->OnClick = [] { CloseForm(); };
  // The text panel's default: yellow small text inside a 10-pixel margin on both sides (the
  // tips show this); SetText narrows the wrap to the close button.
  mainLabel = MakeLabel(kNormalFormTextMargin, kNormalFormTextMargin, 0, 0xFFE0, 15,
                        layout.width - 2 * kNormalFormTextMargin);
  // Eight pictures for the equipment set, one for a pill window, none otherwise. Slots not filled
  // here stay null, so code that uses them must check the mode or the pointer.
  const int32_t shownItems = mode == 2 ? kItemPictures : (mode >= 3 ? 1 : 0);
  for (int32_t i = 0; i < shownItems; ++i) {
    auto* image = new TWex_ItemImage(this);
    const Point at = mode == 2 ? kSetItemPlaces[i] : kPillItemPlace;
    image->SetBounds(at.x, at.y, kNormalFormItemSide, kNormalFormItemSide);
    image->Visible = true;
    itemPictures[size_t(i)] = image;
  }
  if (mode == 2) {
    for (int32_t j = 0; j < kTabs; ++j)
      tabPictures[size_t(j)] = FindKitPicture("tab00" + std::to_string(j + 1));
  }
  if (mode == 3 || mode == 4) AddPillButtons();
  if (mode == 4) pipPicture = FindKitPicture("Suit002");
}

void TWex_NormalForm::SetVisible(bool visible) {
  // The base call comes first because it shows the children too; the next line then hides the
  // close button again where the layout has none.
  Twb_Form::SetVisible(visible);
  closeButton->Visible = visible && kNormalFormLayouts[mode].closeShown;
}

void TWex_NormalForm::CloseForm() {
  DropForm(NormalForm);
}

// Do not keep the returned reference: the next call of this function or of CloseForm drops the
// form it names.
TWex_NormalForm& OpenNormalForm(uint8_t mode) {
  TWex_NormalForm::CloseForm();
  TWex_NormalForm& form = NormalForm.Create(mode);
  if (MenuHandler) MenuHandler->AddForm(&form);
  return form;
}

void TWex_NormalForm::ShowQuestion(const std::string& text) {
  if (mode != 1) {
    ShowModalForm(this);
    return;
  }
  // Replaces the constructor's label as a whole. A wrap of 456 from x 12 leaves 12 pixels free on
  // the right of the 480-pixel banner as well.
  mainLabel = MakeLabel(12, 32, 1, 0x0841, 30, 456);
  mainLabel.text = "Q:" + text;
  countdownLabel = MakeLabel(400, 66, 1, 0xF800, 16, 64);
  SetCountdown(kCountdownSeconds);
  if (MenuHandler) MenuHandler->SetFocus(this);
}

// Restarts the time base with each new value, so Draw measures from the last change and not from
// the start of the question. Negative seconds become 0, which makes the next Draw in mode 1 close
// the window.
void TWex_NormalForm::SetCountdown(int32_t seconds) {
  secondsLeft = seconds < 0 ? 0 : seconds;
  countdownBase = wb_NowTime;
  countdownLabel.text = "倒数" + std::to_string(secondsLeft);
  countdownRunning = 1;
}

void TWex_NormalForm::ShowQuestionNumber(int32_t number, uint8_t bonusFlag) {
  numberLabel = MakeLabel(15, -2, 0, 0x001F, 20, 128);
  numberLabel.text = "第" + std::to_string(number) + "题";
  if (bonusFlag != 0) {
    bonus = bonusFlag;
    // Text width is estimated at 8 pixels a byte. The number label starts at 15, so this one
    // begins 2 pixels past its estimated end.
    bonusLabel = MakeLabel(8 * int32_t(numberLabel.text.size()) + 17, -2, 0, 0xFC00, 24, 128);
    bonusLabel.text = "(奖励加倍)";
  }
  rewardLabel = MakeLabel(0, -2, 0, 0x001F, 20, 256);
  if (const int32_t reward = QuestionReward(number); reward != 0) {
    const std::string value = std::to_string(reward);
    rewardLabel.text = std::string(kFameName) + ":" + value + " " + kExperienceName + ":" + value;
  }
  // Aligns the text to the right edge at 470 by the same 8 pixels a byte, so this must follow the
  // building of the text. Without a reward the text stays empty and DrawFormLabel skips it.
  rewardLabel.x = kRewardRight - 8 * int32_t(rewardLabel.text.size());
  rewardShown = 1;
}

void TWex_NormalForm::ShowItemSet(int32_t set) {
  // The mode check also guards the pointers below: only mode 2 creates all eight item pictures.
  if (mode != 2 || set < 1 || set > 3) return;
  for (int32_t i = 0; i < kItemPictures; ++i) {
    const uint16_t item = kItemSets[set - 1][i];
    itemPictures[size_t(i)]->SetItem(item, 0, 0, 0, ItemKindOf(item));
  }
}

void TWex_NormalForm::SetText(const std::string& text, uint16_t colour, uint8_t fontKind, int32_t y,
                              int32_t x) {
  mainLabel.text = text;
  mainLabel.colour = colour;
  // x must be stored before SetTextFont runs, because the wrap is worked out from it. Note that y
  // comes before x in the parameters.
  mainLabel.x = x;
  mainLabel.y = y;
  SetTextFont(fontKind);
}

void TWex_NormalForm::SetTextFont(uint8_t fontKind) {
  int32_t cellWidth = 0, cellHeight = 0;
  GetFontCellSize(fontKind, cellWidth, cellHeight);
  mainLabel.fontKind = fontKind;
  mainLabel.lineHeight = cellHeight;
  // Text runs from its own x up to the close button: in mode 0, with the button at 292 and x at
  // 10, the wrap is 282.
  mainLabel.wrap = closeButton->Left - mainLabel.x;
}

void TWex_NormalForm::SetLineGap(int32_t gap) {
  mainLabel.lineGap = gap;
}

void TWex_NormalForm::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  if (mode == 1 && countdownRunning) {
    // Unsigned subtraction keeps the difference right when the millisecond clock wraps round.
    const uint32_t passed = wb_NowTime - countdownBase;
    // With 5 seconds left and 2300 ms passed, the countdown goes to 3 and starts measuring afresh.
    // After a long pause the result may be negative, and SetCountdown raises it to 0.
    if (secondsLeft != 0 && passed > kCountdownStepMs)
      SetCountdown(secondsLeft - int32_t(passed / kCountdownStepMs));
    if (secondsLeft == 0) {
      // CloseForm drops this very object, so the method must return without touching a member or
      // painting.
      CloseForm();
      return;
    }
  }
  Paint();
  DrawChildren(handler);
}

void TWex_NormalForm::PaintBackground(int32_t left, int32_t top) const {
  if (mode != 1) {
    DrawKitPicture(Picture, left, top, true);
    return;
  }
  DrawKitPictureRect(Picture, left, top, kBannerLeftPiece, true);
  DrawKitPictureRect(Picture, left + kBannerMiddleAt, top, kBannerMiddlePiece, true);
  DrawKitPictureRect(Picture, left + Width - kBannerRightFromEnd, top, kBannerRightPiece, true);
}

// Later pictures cover earlier ones, so the background comes first, then tabs or pips, then the
// texts.
void TWex_NormalForm::Paint() {
  const Point at = ScreenPos();
  PaintBackground(at.x, at.y);
  if (mode == 2) {
    for (int32_t j = 0; j < kTabs; ++j)
      DrawKitPictureRect(tabPictures[size_t(j)], at.x + kTabLeft + kTabStep * j, at.y + kTabTop,
                         Rect{0, 0, kTabWidth, kTabHeight}, true);
  }
  if (mode == 4 && fullInfoShown) PaintPips(at.x, at.y);
  for (const NormalFormLabel* label : {&numberLabel, &mainLabel, &countdownLabel})
    DrawFormLabel(*label, at.x + label->x, at.y + label->y);
  if (bonus) DrawFormLabel(bonusLabel, at.x + bonusLabel.x, at.y + bonusLabel.y);
  if (rewardShown) DrawFormLabel(rewardLabel, at.x + rewardLabel.x, at.y + rewardLabel.y);
  if (!infoShown && !fullInfoShown) return;
  // These lines got their screen positions when they were filled, so the window's position is not
  // added again.
  for (const NormalFormLabel& line : infoLines)
    if (line.visible) DrawFormLabel(line, line.x, line.y);
}
