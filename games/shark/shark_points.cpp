/*
 * Runs a modal window that moves points between four shark attributes in one of three modes and
 * then sends the result as a request. Open copies the shark's values into Initial and Current.
 * Plus and Minus change only Current and PointsLeft, so nothing leaves the window until Confirm.
 * Confirming and cancelling both end in Close, which reads Confirmed and Mode to decide whether a
 * pill's in-use mark is released. Open has to run first, because it sets the mode and the baseline
 * from which the limits are measured.
 */
#include "games/shark/shark_points.h"

#include <cstdlib>
#include <string>

#include "base/port.h"
#include "features/trade/mall_buttons.h"
#include "games/shark/shark_menu.h"
#include "games/shark/shark_requests.h"
#include "ui/form_drop.h"
#include "ui/kit_draw.h"
#include "windows/items/picture_button.h"
#include "world/role/pet_shark.h"

namespace {

constexpr const char* kSharkPointLabels[] = {"力量:", "速度:", "体力:", "爆发力:"};
constexpr const char* kSharkPointTitles[] = {"调整属性", "鲨鱼乾坤丹", "属性重整丹"};
constexpr uint8_t kSharkAttributeCap = 100, kSharkAttributeFloor = 20;
// A reset pill: attributes that began above 30 keep within 80..120 %, lower ones 60..140 %.
constexpr uint8_t kSharkResetHigh = 30;
constexpr uint16_t kSharkTitleColour = 31, kSharkLabelColour = 0x0841;

}  // namespace

TWex_SharkPoint::TWex_SharkPoint() {
  SetBounds(250, 150, 254, 240);
  background_ = FindKitPicture("ash002");
  // Row i sits at 65 + 20 * i, and Paint repeats the same sum for its texts, so both must change
  // together. The handlers capture i by value, which ties each button to its own row.
  for (size_t i = 0; i < 4; ++i) {
    const int32_t top = 65 + 20 * int32_t(i);
    auto* plus = new TWex_AddButton(this);
    plus->SetBounds(116, top, 15, 15);
    plus->Picture = FindKitPicture("new005");
    plus->OnPressId = [this, i](int32_t) { Plus(i); };
    auto* minus = new TWex_AddButton(this);
    minus->SetBounds(136, top, 15, 15);
    minus->Picture = FindKitPicture("new006");
    minus->OnPressId = [this, i](int32_t) { Minus(i); };
    plus->Visible = plus->Enabled = minus->Visible = minus->Enabled = true;
  }
  const struct {
    const char* picture;
    int32_t left, top, width, height;
    bool confirms;
  } buttons[] = {{"cls002", 225, 13, 16, 16, false},
                 {"yes001", 70, 200, 50, 24, true},
                 {"yes002", 140, 200, 50, 24, false}};
  for (const auto& b : buttons) {
    Twb_Button* button =
        MakePictureButton(this, FindKitPicture(b.picture), b.left, b.top, b.width, b.height,
                          b.confirms ? TNotifyEvent([this] { Confirm(); })
                                     : TNotifyEvent([this] { Close(); }));
    button->Visible = button->Enabled = true;
  }
}

void TWex_SharkPoint::Open(uint8_t mode, uint8_t allowance, const std::string& itemText) {
  ShowModalForm(this);
  Confirmed = false;
  const PetSharkRecord& shark = OwnPetShark();
  for (size_t i = 0; i < 4; ++i) Initial[i] = shark.attributes[i];
  Initial[kPointsAt] = shark.points;
  Current = Initial;
  ItemText = itemText;
  // An unknown mode falls back to free points, which also keeps the index into kSharkPointTitles
  // within 0..2.
  Mode = mode <= kResetPill ? mode : uint8_t(kFreePoints);
  if (Mode == kQiankunPill) Allowance = allowance;
  // The pills start with nothing to hand out: an attribute must be lowered before another can be
  // raised, so their total stays the same.
  PointsLeft = Mode == kFreePoints ? shark.points : 0;
  Title = kSharkPointTitles[Mode];
}

// The test sees the value before the step and compares in tenths to avoid fractions. From 50, 41
// may still fall to 40, where 400 > 400 fails. From 30, which does not count as high, the share
// would allow 18, but Minus stops at the floor of 20 first.
bool TWex_SharkPoint::WithinResetLimit(size_t i, bool raising) const {
  const int32_t initial = Initial[i], current = Current[i];
  const bool high = initial > kSharkResetHigh;
  // In tenths: raising stops once above 12 (14) tenths, lowering once not above 8 (6).
  if (raising) return current * 10 <= initial * (high ? 12 : 14);
  return current * 10 > initial * (high ? 8 : 6);
}

void TWex_SharkPoint::Plus(size_t i) {
  if (i >= 4 || PointsLeft <= 0 || Current[i] >= kSharkAttributeCap) return;
  if (Mode == kResetPill && !WithinResetLimit(i, true)) return SharkNotice("已达调整限制");
  --PointsLeft;
  ++Current[i];
}

void TWex_SharkPoint::Minus(size_t i) {
  if (i >= 4) return;
  if (Current[i] <= kSharkAttributeFloor) return SharkNotice("已达属性下限");
  if (Mode == kQiankunPill) {
    // Points already taken and not yet placed may not exceed the allowance.
    if (PointsLeft >= Allowance) return;
    // Lowering an attribute that stands above its start only undoes a move, so it skips this sum.
    // Otherwise each moved point counts twice, once where it left and once where it landed. With
    // allowance 1, the first step gives (2 + 0) / 2 = 1 and passes; after that point is placed, (2
    // + 2) / 2 = 2 is refused.
    if (Current[i] <= Initial[i]) {
      int32_t moved = 0;
      for (size_t v = 0; v < Current.size(); ++v) moved += std::abs(Current[v] - Initial[v]);
      if ((2 + moved) / 2 > Allowance) return;
    }
  }
  if (Mode == kResetPill && !WithinResetLimit(i, false)) return SharkNotice("已达调整限制");
  // Free points can be taken back only if they were added since Open.
  if (Mode == kFreePoints && Current[i] <= Initial[i]) return;
  ++PointsLeft;
  --Current[i];
}

void TWex_SharkPoint::Confirm() {
  if (Mode == kFreePoints) {
    // Attributes cannot fall below their start in this mode, so an unchanged remainder means
    // nothing was spent and no request is needed.
    if (PointsLeft != Initial[kPointsAt]) {
      // The remainder goes into the fifth byte, so the request carries attributes and points
      // together.
      Current[kPointsAt] = uint8_t(PointsLeft);
      SendSharkRequest(kSharkSetPointsRequest,
                       std::string(reinterpret_cast<const char*>(Current.data()), Current.size()));
      Confirmed = true;
    }
    return Close();
  }
  if (PointsLeft != 0) return SharkNotice("尚有点数未分配！");
  SendSharkRequest(kSharkUsePillRequest,
                   ItemText + std::string(reinterpret_cast<const char*>(Current.data()), 4));
  // Must be set before Close, which otherwise clears the item's in-use mark.
  Confirmed = true;
  Close();
}

void TWex_SharkPoint::Close() {
  ShowWindow(this, false);
  if (MenuHandler && MenuHandler->Modal == this) MenuHandler->SetModal(0, nullptr);
  if (SharkMenuOpen()) ShowModalForm(SharkMenu.get());
  // Only a pill marked its item in use; the free points leave another item's pending use alone.
  if (!Confirmed && Mode != kFreePoints && SharkMenu) SharkMenu->ClearInUse();
}

void TWex_SharkPoint::Paint() {
  DrawKitPicture(background_, Left, Top, true);
  // size() counts bytes, so the centring reckons 12 pixels for each byte of the title, not for
  // each character.
  DrawKitText(2, Left + (Width - 12 * int32_t(Title.size())) / 2, Top + 20, 1, Title, 20, Width,
              0, kSharkTitleColour, 0);
  for (size_t i = 0; i < 4; ++i) {
    const int32_t y = Top + 65 + 20 * int32_t(i);
    DrawKitText(0, Left + 18, y, 1, kSharkPointLabels[i], 14, 70, 0, kSharkLabelColour, 0);
    DrawKitText(0, Left + 88, y, 1, std::to_string(Initial[i]), 14, 28, 0, kSharkTitleColour,
                0);
    DrawKitText(0, Left + 168, y, 1, std::to_string(Current[i]), 14, 40, 0, kSharkTitleColour,
                0);
  }
  DrawKitText(0, Left + 18, Top + 145, 1, "点数:", 14, 50, 0, kSharkLabelColour, 0);
  DrawKitText(0, Left + 68, Top + 145, 1, std::to_string(PointsLeft), 14, 60, 0,
              kSharkTitleColour, 0);
}

void OpenSharkPoints(uint8_t mode, uint8_t allowance, const std::string& itemText) {
  RegisteredForm(SharkPoints).Open(mode, allowance, itemText);
}
