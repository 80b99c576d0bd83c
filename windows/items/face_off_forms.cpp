/*
 * Keeps two bounded values in step with arrows, sliders and a moving preview, and sends them to
 * the server when the player confirms. Open fills Values and calls Begin, which shows the window
 * and sets arrows and sliders from Values and Ranges, so both must be ready by then. Arrow clicks
 * go through Step and slider moves through Slid; both write Values, which Paint and Confirm read.
 * The role picker is freed on closing and built anew at the next opening, while the child and
 * stall pickers are only hidden and used again.
 */
#include "windows/items/face_off_forms.h"

#include <algorithm>
#include <string>

#include "base/shared_random.h"
#include "gfx/cache_pic_db.h"
#include "net/requests_trade.h"
#include "net/requests_work.h"
#include "ui/form_drop.h"
#include "ui/kit_clock.h"
#include "ui/kit_draw.h"
#include "windows/items/window_figure.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/role/own_role.h"

namespace {

// Window-relative left ends. With 51 pixels of travel the first slider runs from 87 to 138, and
// its 24-pixel width then ends at 162, just short of the next arrow at 165.
constexpr int32_t kSliderMinX[2] = {87, 248};
constexpr uint32_t kPickerFrameMs = 100;

struct ArrowPlace {
  int32_t left, top, width, height;
};
constexpr ArrowPlace kPrevArrows[2] = {{62, 287, 20, 18}, {223, 318, 20, 18}};
constexpr ArrowPlace kNextArrows[2] = {{165, 287, 20, 18}, {326, 318, 20, 16}};
constexpr int32_t kSliderTops[2] = {286, 317};

constexpr PickerRange kOrdinaryKinds{1, 4, 128, 132, false};
constexpr PickerRange kOrdinaryLooks{1, 8, 128, 134, true};
constexpr PickerRange kThirdFormLooks{1, 14, 128, 140, true};
constexpr PickerRange kMerchantKinds{11, 14, 138, 141, false};
constexpr PickerRange kMerchantLooks{11, 18, 138, 145, true};
constexpr PickerRange kCarpets{1, 10, 0, 0, false};
constexpr PickerRange kStallStyles{1, 16, 0, 0, false};

bool LookInRange(int32_t value, int32_t first, int32_t last) {
  return value >= first && value <= last;
}

// Tests the spans of kMerchantLooks, which are wider than the kinds 11..14 and 138..141 a merchant
// can pick here.
bool MerchantKind(int32_t kind) {
  return LookInRange(kind, 11, 18) || LookInRange(kind, 138, 145);
}

// The picker's looks 9..14 and 135..140 stand for the third transformation's 20..25, 146..151.
uint8_t ThirdFormLook(uint8_t look) {
  return LookInRange(look, 9, 14) || LookInRange(look, 135, 140) ? uint8_t(look + 11) : look;
}

Twb_Button* PickerButton(Twb_Form* window, const char* picture, const ArrowPlace& place) {
  auto* button = new Twb_Button(window);
  button->SetBounds(place.left, place.top, place.width, place.height);
  button->Picture = FindKitPicture(picture);
  return button;
}

// The portrait of a role kind: the second preset set for the high kinds; merchants have a
// group of their own.
void DrawKindPortrait(uint8_t kind, bool merchant, int32_t x, int32_t y) {
  if (!CachePicDB) return;
  // High kinds count from 128, so 128 gives index 1 of set 1, while a low kind is its own index in
  // set 0.
  int32_t set = kind >= 128 ? 1 : 0, group = 0, index = kind >= 128 ? kind - 127 : kind;
  if (merchant) {
    set = 0;
    group = 1;
    // Low and high merchant kinds share pictures: 11 and 138 give 1, 12 and 139 give 3, 13 and 140
    // give 5, 14 and 141 give 6. The tests for 138 and 139 must come before the one for 140 and
    // up.
    index = kind == 11 || kind == 138   ? 1
            : kind == 12 || kind == 139 ? 3
            : kind >= 140               ? kind - 135
                                        : kind - 8;
  }
  // A kind outside the table, such as 0, draws no portrait.
  if (index < 1 || index > 16) return;
  DrawKitPicture(CachePicDB->GetPresetPicture(set, group, index), x, y, true);
}

}  // namespace

// Integer division rounds down, so the last value is reached only at full travel. For 1..8, offset
// 25 gives 1 + 25 * 7 / 51 = 4 and offset 51 gives 8. Positions beyond either end are clamped
// first.
uint8_t SliderValue(int32_t x, int32_t minX, uint8_t first, uint8_t last) {
  const int32_t travel = std::clamp(x - minX, 0, FaceOffPicker::kSliderTravel);
  return uint8_t(first + travel * (last - first) / FaceOffPicker::kSliderTravel);
}

// Rounds down as well, so a trip through both functions can lose one: in 1..8, value 4 goes to
// offset 21, which SliderValue reads as 3. The choice therefore lives in Values, and the slider
// only follows it.
int32_t SliderX(uint8_t value, int32_t minX, uint8_t first, uint8_t last) {
  // A range of one value would otherwise divide by zero.
  if (last <= first) return minX;
  return minX + FaceOffPicker::kSliderTravel * (value - first) / (last - first);
}

FaceOffPicker::FaceOffPicker(int32_t left) {
  SetBounds(left, 10, 410, 476);
  Picture = FindKitPicture("cfc001");
  for (int32_t i = 0; i < 2; ++i) {
    PrevButtons[size_t(i)] = PickerButton(this, "new007", kPrevArrows[i]);
    PrevButtons[size_t(i)]->SetEnabled(false);
    // The index is captured by value, as the loop variable is gone when the click comes.
    PrevButtons[size_t(i)]->OnClick = [this, i] { Step(i, -1); };
    NextButtons[size_t(i)] = PickerButton(this, "new008", kNextArrows[i]);
    NextButtons[size_t(i)]->OnClick = [this, i] { Step(i, 1); };
    auto* slider = new Twb_ScrollButton(this);
    slider->SetBounds(kSliderMinX[i], kSliderTops[i], 24, 20);
    slider->Picture = FindKitPicture("new009");
    slider->SetMin(kSliderMinX[i]);
    slider->SetMax(kSliderMinX[i] + kSliderTravel);
    slider->OnMove = [this, i, slider] { Slid(i, slider->Left); };
    // While the slider moves it stays where the mouse puts it; on release it snaps to the exact
    // place of the chosen value.
    slider->OnRelease = [this] { PlaceSliders(); };
    Sliders[size_t(i)] = slider;
  }
  ConfirmButton = PickerButton(this, "Saf001", {100, 376, 56, 30});
  ConfirmButton->OnClick = [this] { Confirm(); };
  CancelButton = PickerButton(this, "Saf002", {251, 376, 56, 30});
  CancelButton->OnClick = [this] { Cancel(); };
}

// Moves one value by one place and clamps it to the half of the range it is in, so arrows never
// cross between low and high values. The sum is kept in 32 bits until clamped, so it can't wrap as
// a byte would.
void FaceOffPicker::Step(int32_t which, int32_t direction) {
  if (ArrowsStopAtEnds) return StepToEnd(which, direction);
  uint8_t& value = Values[size_t(which)];
  const PickerRange& range = Ranges[size_t(which)];
  const uint8_t first = range.First(value), last = range.Last(value);
  int32_t next = value + direction;
  // Steps over the gap in the same direction: 4 goes to 6 and 6 back to 4, and likewise 130 and
  // 132.
  if (range.skipsFive && (next == 5 || next == 131)) next += direction;
  value = uint8_t(std::clamp(next, int32_t(first), int32_t(last)));
  EnableArrows();
  PlaceSliders();
}

// An arrow pressed at its end goes out and the value stays; otherwise the value moves and the
// other arrow comes back.
void FaceOffPicker::StepToEnd(int32_t which, int32_t direction) {
  uint8_t& value = Values[size_t(which)];
  const PickerRange& range = Ranges[size_t(which)];
  Twb_Button* pressed = (direction > 0 ? NextButtons : PrevButtons)[size_t(which)];
  Twb_Button* other = (direction > 0 ? PrevButtons : NextButtons)[size_t(which)];
  // Reaching the end leaves the pressed arrow lit; only one more press puts it out. From 15 in
  // 1..16, the first press of next gives 16 and the second disables the arrow.
  const uint8_t end = direction > 0 ? range.Last(value) : range.First(value);
  if (value == end) {
    pressed->SetEnabled(false);
  } else {
    value = uint8_t(value + direction);
  }
  other->SetEnabled(true);
  PlaceSliders();
}

void FaceOffPicker::Slid(int32_t which, int32_t x) {
  uint8_t& value = Values[size_t(which)];
  const PickerRange& range = Ranges[size_t(which)];
  value = SliderValue(x, kSliderMinX[which], range.First(value), range.Last(value));
  // A slider that lands on the gap takes the value below it, 4 or 130, which is still in the same
  // range.
  if (range.skipsFive && (value == 5 || value == 131)) --value;
  EnableArrows();
}

void FaceOffPicker::PlaceSliders() {
  for (int32_t i = 0; i < 2; ++i) {
    const uint8_t value = Values[size_t(i)];
    const PickerRange& range = Ranges[size_t(i)];
    Sliders[size_t(i)]->Left =
        SliderX(value, kSliderMinX[i], range.First(value), range.Last(value));
  }
}

void FaceOffPicker::EnableArrows() {
  for (size_t i = 0; i < 2; ++i) {
    PrevButtons[i]->SetEnabled(Values[i] != Ranges[i].First(Values[i]));
    NextButtons[i]->SetEnabled(Values[i] != Ranges[i].Last(Values[i]));
  }
}

void FaceOffPicker::Begin() {
  ShowModalForm(this);
  EnableArrows();
  PlaceSliders();
}

// The picker object and its global stay alive for the next opening, unlike with DropForm. The
// modal state is ended only if this picker holds it, so another window's is left alone.
void FaceOffPicker::Hide() {
  if (!MenuHandler) return;
  if (MenuHandler->Modal == this) MenuHandler->SetModal(0, nullptr);
  MenuHandler->HideLater(this);
}

// Moves the preview on by at most one frame per call, however much time has passed, so Paint can
// call it on each drawing.
void FaceOffPicker::StepPreview(bool longActions) {
  if (MainLoopClock - AnimTime <= kPickerFrameMs) return;
  ++AnimFrame;
  uint8_t action = AnimAction;
  if (longActions) {
    // Long looks play action 2 up to frame 12, then one picked by chance from 4 on, then 3 from
    // its frame 15, and then 2 again.
    if (AnimAction == 2 && AnimFrame == 12) action = uint8_t(4 + SharedRandom(3));
    if (AnimAction == 3 && AnimFrame == 12) action = 2;
    if (AnimAction >= 4 && AnimAction <= 6 && AnimFrame == 15) action = 3;
  } else if (AnimFrame >= 7) {
    // Short looks run through 2, 4, 3 and back to 2, each with frames 0 to 6. An action 5 or 6
    // left over from a long look falls to 3.
    action = AnimAction == 2 ? 4 : AnimAction == 3 ? 2 : 3;
  }
  if (action != AnimAction || (!longActions && AnimFrame >= 7)) {
    AnimAction = action;
    AnimFrame = 0;
  }
  AnimTime = MainLoopClock;
}

void FaceOffPicker::Draw(Twb_MenuHandler& handler) {
  Twb_Form::Draw(handler);
}

// ---- The role picker ----

Tvwo_FaceOffForm::Tvwo_FaceOffForm() : FaceOffPicker(200) {
  const Twb_Man* own = GetOwnMan();
  // Read once at construction, which is enough because the window is built again for each opening
  // after a close.
  Merchant = own && MerchantKind(own->GetRoleKind());
}

void Tvwo_FaceOffForm::Open(uint8_t kind, uint8_t look, uint8_t mode) {
  Mode = mode;
  ThirdForm = wb_Role1 && wb_Role1->thirdTransformChosen != 0;
  Ranges = {Merchant ? kMerchantKinds : kOrdinaryKinds, Merchant    ? kMerchantLooks
                                                        : ThirdForm ? kThirdFormLooks
                                                                    : kOrdinaryLooks};
  // The third form's real looks lie outside the picker's 1..14 and 128..140, so they start at the
  // first look of their half.
  if (ThirdForm && LookInRange(look, 20, 25)) look = 1;
  if (ThirdForm && LookInRange(look, 146, 151)) look = 128;
  Values = {kind, look};
  Begin();
}

void Tvwo_FaceOffForm::Confirm() {
  const uint8_t look = ThirdForm ? ThirdFormLook(Values[1]) : Values[1];
  if (Mode == 3) Mode = 1;
  // Look goes before kind here, the reverse of their order in Values. Mode 3 has just become 1, so
  // only 0 and 1 are sent.
  if (auto* sender = WorkSender()) sender->SendFaceChange(look, Values[0], Mode == 0 ? 0 : 1);
  DropForm(RoleLookForm);
}

void Tvwo_FaceOffForm::Cancel() {
  if (Mode == 3) {
    // Giving up the third transformation clears its flag, or the next opening would still offer
    // the third form's looks.
    if (wb_Role1) wb_Role1->thirdTransformChosen = 0;
    Mode = 1;
  }
  DropForm(RoleLookForm);
}

void Tvwo_FaceOffForm::Paint() {
  DrawKitPicture(Picture, Left, Top, true);
  DrawKindPortrait(Values[0], Merchant, Left + 65, Top + 142);
  const uint8_t look = Values[1];
  StepPreview(look == 1 || look == 2 || look == 128);
  DrawWindowFigure(ThirdForm ? ThirdFormLook(look) : look, Left + 285, Top + 238, AnimAction, 4,
                   AnimFrame);
}

// ---- The child picker ----

TTal_FaceOffForm::TTal_FaceOffForm() : FaceOffPicker(200) {
  Ranges = {kOrdinaryKinds, kOrdinaryLooks};
}

void TTal_FaceOffForm::Open(uint8_t kind, uint8_t look) {
  Values = {kind, look};
  Begin();
}

void TTal_FaceOffForm::Confirm() {
  constexpr int32_t kChildMode = 2;
  if (auto* sender = WorkSender()) sender->SendFaceChange(Values[1], Values[0], kChildMode);
  Hide();
}

void TTal_FaceOffForm::Paint() {
  DrawKitPicture(Picture, Left, Top, true);
  DrawKindPortrait(Values[0], false, Left + 65, Top + 142);
  const uint8_t look = Values[1];
  StepPreview(look == 1 || look == 2 || look == 128);
  DrawWindowFigure(look, Left + 285, Top + 238, AnimAction, 4, AnimFrame);
}

// ---- The stall picker ----

TTal_FaceOffForm2::TTal_FaceOffForm2() : FaceOffPicker(250) {
  // The ranges have no high half, so values must stay below 128; the opener starts both at 1.
  Ranges = {kCarpets, kStallStyles};
  ArrowsStopAtEnds = true;
  for (size_t i = 0; i < CarpetPics.size(); ++i)
    CarpetPics[i] = FindKitPicture("Venda" + std::to_string(i + 1));
}

void TTal_FaceOffForm2::Open(uint8_t carpet, uint8_t style) {
  Values = {carpet, style};
  Begin();
}

void TTal_FaceOffForm2::Confirm() {
  constexpr uint8_t kStallStyle = 45;
  // The two values travel as two raw bytes, carpet first.
  if (auto* sender = TradeSender())
    sender->SendStallCommand(kStallStyle, std::string{char(Values[0]), char(Values[1])});
  Hide();
}

void TTal_FaceOffForm2::Paint() {
  DrawKitPicture(Picture, Left, Top, true);
  // Keeps the index into the ten carpet pictures valid whatever Open was given.
  const uint8_t carpet = std::clamp<uint8_t>(Values[0], 1, 10);
  DrawKitPicture(CarpetPics[size_t(carpet - 1)], Left + 65, Top + 142, true);
  DrawKitText(2, Left + 100, Top + 46, 1, "请选择地毯与角色款式", 30, 250, 0, 0xFC00, 1);
  StepPreview(false);
  const uint8_t style = Values[1];
  // Styles 1..8 show figures 11..18 and styles 9..16 show 138..145, the same looks a merchant can
  // choose in the role picker.
  DrawWindowFigure(style <= 8 ? style + 10 : style + 129, Left + 285, Top + 238, AnimAction, 4,
                   AnimFrame);
}

// ---- Openers ----

void OpenRoleLookPicker(uint8_t kind, uint8_t look, uint8_t mode) {
  // DropForm empties the global at once, so a picker closed a moment ago is replaced by a fresh
  // one here.
  if (!RoleLookForm) {
    RoleLookForm.Create();
    if (MenuHandler) MenuHandler->AddForm(RoleLookForm.get());
  }
  RoleLookForm->Open(kind, look, mode);
}

// Creates and registers a picker only the first time; later calls get the same object, whose Open
// sets the values again.
template <class Picker>
Picker& RegisteredPicker(Global<Picker>& picker) {
  if (!picker) {
    picker.Create();
    if (MenuHandler) MenuHandler->AddForm(picker.get());
  }
  return *picker;
}

void OpenChildLookPicker(uint8_t kind, uint8_t look) {
  RegisteredPicker(ChildLookForm).Open(kind, look);
}

void OpenStallStylePicker() {
  RegisteredPicker(StallStyleForm).Open(1, 1);
}
