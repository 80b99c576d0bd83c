/*
 * Moves points between seven attribute values under rules picked by kind, and sends the result
 * once no free point is left. Plus and minus change values and freePoints by one in opposite
 * directions, so their sum holds between resets. SetValue stores the starting values in bases,
 * which the band checks measure from and ResetClicked goes back to. The kind has to be set before
 * a reset, because it decides how many free points the reset gives.
 */
#include "windows/skills/transmigration_form.h"

#include <string>

#include "net/requests_work.h"
#include "ui/form_drop.h"
#include "ui/kit_draw.h"
#include "ui/ports/chat_port.h"
#include "ui/wb_button.h"
#include "ui/wb_dialogs.h"
#include "windows/items/picture_button.h"
#include "world/role/own_role.h"

namespace {

// Rows are 34 pixels apart from 68, so the seven attributes end at 272 and the free points stand
// at 306.
constexpr int32_t kAllocEntryX = 180, kAllocEntryTop = 68, kAllocEntryStep = 34;
constexpr uint16_t kAllocInk = 0x0841;
// Kind 3 moves one point between attributes, kind 7 raises none above 90, kind 11 moves points
// only among attributes of 15 to 30 and keeps to no band.
constexpr uint8_t kAllocOnePoint = 3, kAllocCapped = 7, kAllocMiddleOnly = 11;
// kAllocTop and kAllocOnePointTop are the last values a plus still accepts, so 99 can become 100
// and, for kind 3, 59 can become 60. kAllocCap is the highest value itself: under kind 7, 89
// becomes 90 and stops there.
constexpr int32_t kAllocCap = 90, kAllocTop = 99, kAllocLowest = 16, kAllocOnePointTop = 59;
constexpr int32_t kAllocMiddleLow = 15, kAllocMiddleHigh = 30;

bool AllocKindIn(uint8_t kind, std::initializer_list<uint8_t> kinds) {
  for (uint8_t k : kinds) {
    if (k == kind) return true;
  }
  return false;
}

}  // namespace

// Each button passes its index k, which is also the place in values, bases and the bytes sent. The
// role's attributes fill only values; bases stays 0 until SetValue gives both the same start.
NQVTransmigration::NQVTransmigration() {
  SetBounds(250, 50, 411, 368);
  Picture = FindKitPicture("bne001");
  MakePictureButton(this, FindKitPicture("Saf001"), 88, 347, 56, 30, [this] { OKClicked(); });
  MakePictureButton(this, FindKitPicture("Saf002"), 185, 347, 56, 30, [this] { ResetClicked(); });
  for (int32_t k = 0; k < kAttributes; ++k) {
    const int32_t y = kAllocEntryTop + kAllocEntryStep * k;
    plusButtons[size_t(k)] = MakePictureButton(this, FindKitPicture("new005"), 216, y, 15, 15,
                                               [this, k] { PlusClicked(k); });
    minusButtons[size_t(k)] = MakePictureButton(this, FindKitPicture("new006"), 247, y, 15, 15,
                                                [this, k] { MinusClicked(k); });
  }
  MakePictureButton(this, FindKitPicture("cls002"), 300, 20, 20, 20, [this] { CloseClicked(); });
  if (wb_Role1) {
    const Twb_Role& r = *wb_Role1;
    values = {r.agility, r.strength, r.courage, r.insight, r.fortune, r.composure, r.constitution};
  }
}

// Two fifths of the base up to 25, one fifth above, both rounded down. The width drops at the
// border: 25 gives 10, 26 gives 5.
int32_t NQVTransmigration::Band(int32_t base) {
  return base <= 25 ? base * 2 / 5 : base / 5;
}

// Tests the value after the step: a base of 20 has a band of 8, so 27 may still go to 28 but 28
// may not rise.
bool NQVTransmigration::PlusInBand(int32_t k) const {
  const int32_t base = bases[size_t(k)];
  return values[size_t(k)] + 1 <= base + Band(base);
}

// Besides the band, both the base and the current value must be at least 16. With a base of 20 the
// band alone would allow 12, but the lowest value reached is 15, and a base of 15 cannot be
// lowered at all.
bool NQVTransmigration::MinusInBand(int32_t k) const {
  const int32_t base = bases[size_t(k)], value = values[size_t(k)];
  return base >= kAllocLowest && value >= kAllocLowest && value - 1 >= base - Band(base);
}

bool NQVTransmigration::ResetGivesPoint() const {
  return AllocKindIn(kind, {5, 6, 7, 9, 10});
}

void NQVTransmigration::ShowModal() {
  ShowModalForm(this);
}

void NQVTransmigration::SetValue(int32_t k, uint8_t value) {
  if (k < 0 || k >= kAttributes) return;
  values[size_t(k)] = bases[size_t(k)] = value;
}

void NQVTransmigration::PlusClicked(int32_t k) {
  if (k < 0 || k >= kAttributes) return;
  int32_t& value = values[size_t(k)];
  if (kind == kAllocCapped && value >= kAllocCap) return;
  if (kind != kAllocMiddleOnly && !PlusInBand(k)) return;
  if (freePoints < 1 || value > kAllocTop) return;
  // A kind 3 move is a minus followed by a plus. The plus spends the single point and hides all
  // step buttons, so no second move can start until ResetClicked shows them again.
  if (kind == kAllocOnePoint) {
    if (value > kAllocOnePointTop || freePoints != 1) return;
    ++value;
    freePoints = 0;
    return ShowStepButtons(false);
  }
  // Kind 11 skipped the band check above and is held by this range instead: 15 to 29 may rise, so
  // 30 is the highest result.
  if (kind == kAllocMiddleOnly && (value < kAllocMiddleLow || value >= kAllocMiddleHigh)) return;
  ++value;
  --freePoints;
}

void NQVTransmigration::MinusClicked(int32_t k) {
  if (k < 0 || k >= kAttributes) return;
  int32_t& value = values[size_t(k)];
  if (kind != kAllocMiddleOnly && !MinusInBand(k)) return;
  // These kinds only hand out points. The notice appears only for an attribute that passed the
  // band check; otherwise the click ends silently.
  if (AllocKindIn(kind, {5, 6, 7, 9})) return Reach<ChatPort>().AddNotice("无法使用", 0);
  if (kind == kAllocOnePoint) {
    // Only one point may be in hand, so a second minus is refused until the first point has been
    // placed.
    if (value < kAllocLowest || freePoints != 0) return;
    --value;
    freePoints = 1;
    return;
  }
  if (AllocKindIn(kind, {4, 8, 10}) && value < kAllocLowest) return;
  if (kind == kAllocMiddleOnly && (value < kAllocLowest || value > kAllocMiddleHigh)) return;
  // A kind outside this list, such as 0 or 13, changes nothing.
  if (!AllocKindIn(kind, {1, 2, 4, 8, 10, kAllocMiddleOnly, 12})) return;
  --value;
  ++freePoints;
}

// Drops every step since SetValue. Kind 3 starts again with no free point, so its first step has
// to be a minus.
void NQVTransmigration::ResetClicked() {
  values = bases;
  freePoints = ResetGivesPoint() ? 1 : 0;
  if (kind == kAllocOnePoint) ShowStepButtons(true);
}

void NQVTransmigration::OKClicked() {
  if (freePoints > 0) {
    if (MessageForm) MessageForm->ShowMessage("属性点未分配完毕");
    return;
  }
  // The bytes go in index order: agility, strength, courage, insight, fortune, composure,
  // constitution. The window is not closed here.
  uint8_t bytes[kAttributes];
  for (int32_t k = 0; k < kAttributes; ++k) bytes[k] = uint8_t(values[size_t(k)]);
  if (WorkRequests* sender = WorkSender()) sender->SendRebirthAttributes(bytes, kind);
}

void NQVTransmigration::CloseClicked() {
  CloseTransmigration();
}

void NQVTransmigration::ShowStepButtons(bool visible) {
  for (int32_t k = 0; k < kAttributes; ++k) {
    plusButtons[size_t(k)]->SetVisible(visible);
    minusButtons[size_t(k)]->SetVisible(visible);
  }
}

void NQVTransmigration::Paint() {
  DrawKitPicture(Picture, Left, Top, true);
}

void NQVTransmigration::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  // One pass more than there are attributes: the last row shows freePoints.
  for (int32_t entry = 0; entry <= kAttributes; ++entry) {
    const int32_t value = entry < kAttributes ? values[size_t(entry)] : freePoints;
    DrawKitText(0, Left + kAllocEntryX - 5, Top + kAllocEntryTop + kAllocEntryStep * entry, 1,
                std::to_string(value), 16, 150, 0, kAllocInk, 0);
  }
  if (MouseInside(handler)) handler.ClaimMouseOver(this);
  DrawChildren(handler);
}

// An open window is dropped first, so values, bases and kind from an earlier allocation do not
// carry over.
void OpenTransmigration() {
  if (TransmigrationWindow) DropForm(TransmigrationWindow);
  NQVTransmigration& window = TransmigrationWindow.Create();
  if (MenuHandler) MenuHandler->AddForm(&window);
  window.ShowModal();
}

void CloseTransmigration() {
  if (TransmigrationWindow) {
    ShowWindow(TransmigrationWindow.get(), false);
    DropForm(TransmigrationWindow);
  }
}
