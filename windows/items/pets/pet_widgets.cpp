/*
 * Builds the controls the pet windows share and does their common arithmetic. The makers attach a
 * control to its parent and return it ready for use, and the modal helpers pass a window to the
 * window manager. The figure and the scrolled rows are small states kept by the calling window: it
 * advances and draws the figure, and converts between top row and thumb position. The remaining
 * functions turn status values into texts and colours and pack item records for requests.
 */
#include "windows/items/pets/pet_widgets.h"

#include <algorithm>
#include <string>

#include "base/now_time.h"
#include "gfx/display_surfaces.h"
#include "gfx/sprites/mainrole.h"
#include "gfx/text_setting.h"
#include "ui/kit_draw.h"
#include "ui/vorn_scroll.h"
#include "ui/wb_dialog_buttons.h"
#include "ui/wb_scroll.h"
#include "world/role/own_role.h"

namespace {

constexpr int32_t kFirstPetSprite = 20500, kPetSprites = 19;
constexpr int32_t kStandingPose = 2;
constexpr uint16_t kPetWhite = 0xFFFF, kPetYellow = 0xFFE0, kPetRed = 0xF800;

}  // namespace

Twb_Button* MakePetButton(Twb_GrBasic* parent, std::string_view picture, bool simplifiedVariant,
                          int32_t x, int32_t y, int32_t width, int32_t height,
                          TNotifyEvent onClick) {
  auto* button = new Twb_Button(parent);
  std::string name(picture);
  // With simplified texts "sil001" becomes "sil001s"; a picture without such a variant must be
  // requested with the flag false.
  if (simplifiedVariant && TraditionalTextSetting == 0) name += "s";
  button->Picture = FindKitPicture(name);
  button->SetBounds(x, y, width, height);
  button->Visible = true;
  button->Enabled = true;
  button->OnClick = std::move(onClick);
  return button;
}

Twb_Button* MakePetCloseButton(Twb_GrBasic* parent, int32_t x, int32_t y, int32_t width,
                               int32_t height, TNotifyEvent onClick) {
  auto* button = new Twb_CloseButton(parent);
  button->Picture = FindKitPicture("cls002");
  button->SetBounds(x, y, width, height);
  button->Visible = true;
  button->Enabled = true;
  button->OnClick = std::move(onClick);
  return button;
}

Twb_ScrollButton* MakePetThumb(Twb_GrBasic* parent, uint8_t orientation, int32_t fixed, int32_t lo,
                               int32_t hi) {
  auto* thumb = new Twb_ScrollButton(parent);
  thumb->Picture = FindKitPicture("scr003");
  thumb->Orientation = orientation;
  if (orientation == 0) {
    // The thumb starts at lo. Both limits apply to its left or top edge, so the track has to reach
    // 10 pixels past hi.
    thumb->SetBounds(lo, fixed, 10, 10);
  } else {
    thumb->SetBounds(fixed, lo, 10, 10);
  }
  thumb->SetMin(lo);
  thumb->SetMax(hi);
  thumb->Visible = true;
  thumb->Enabled = true;
  return thumb;
}

std::array<Twb_TabButton*, 4> MakeBagTabs(Twb_GrBasic* parent, int32_t left, int32_t top,
                                          std::function<void(int32_t)> select) {
  std::array<Twb_TabButton*, 4> tabs{};
  for (int32_t t = 1; t <= 4; ++t) {
    auto* tab = new Twb_TabButton(parent);
    tab->Picture =
        FindKitPicture("tab00" + std::to_string(t) + (TraditionalTextSetting == 0 ? "s" : ""));
    // Tabs are 56 wide at a pitch of 50, so neighbours overlap by 6 pixels; the first one starts
    // at left + 50.
    tab->SetBounds(left + 50 * t, top, 56, 20);
    tab->Id = t;
    tab->Visible = true;
    tab->Enabled = true;
    // The handler keeps its own copies of select and t, since both are gone when a click comes.
    tab->OnClick = [select, t] { select(t); };
    tabs[size_t(t - 1)] = tab;
  }
  tabs[0]->SetDown(1);
  return tabs;
}

void ShowPetWindowModal(Twb_Form& window) {
  // Set before the manager is checked, so the window counts as visible even without one.
  window.Visible = true;
  if (!MenuHandler) return;
  MenuHandler->ShowForm(&window, true);
  MenuHandler->SetFocus(&window);
  MenuHandler->SetModal(1, &window);
}

void ClosePetWindowModal(Twb_Form& window) {
  if (!MenuHandler) {
    window.Visible = false;
    return;
  }
  // Modality is released only if this window holds it; another window's modal state stays
  // untouched.
  if (MenuHandler->Modal == &window) MenuHandler->SetModal(0, nullptr);
  MenuHandler->HideLater(&window);
}

void DropPetWindow(Twb_Form& window) {
  // Closing comes first, while the window is still registered with the manager.
  ClosePetWindowModal(window);
  if (MenuHandler) MenuHandler->RemoveForm(&window);
}

// ---- The figure ----

void PetFigure::Reset() {
  facing = 5;
  // Counting starts now, so the first frame is held for a full interval.
  lastFrame = wb_NowTime;
  interval = 150;
  sprite = 0;
  frame = 0;
}

uint16_t PetFigure::IntervalOf(uint8_t sickness, uint8_t mood) {
  // Sickness goes before mood: a sick, happy pet runs at 400 ms, not 100.
  if (sickness == 1) return 400;
  switch (mood) {
    case 2:
      return 100;
    case 3:
      return 50;
    case 4:
      return 300;
    default:
      return 150;
  }
}

// Makes at most one step a call and drops the excess time: 500 ms at an interval of 150 still
// gives one frame. With turns, a full circle takes 8 facings of 8 frames, 64 steps.
void PetFigure::Advance(bool turns) {
  if (wb_NowTime - lastFrame <= interval) return;
  lastFrame = wb_NowTime;
  if (++frame <= 7) return;
  frame = 0;
  if (turns) facing = uint8_t((facing + 1) % 8);
}

void PetFigure::Draw(int32_t x, int32_t y) const {
  if (sprite <= 0 || !MainRole || !BackSurface) return;
  MainRole->DrawRoleOnCanvas(x, y, sprite, kStandingPose, facing, frame, *BackSurface, Rect{}, 0);
}

int32_t PetSprite(int32_t kind) {
  // A number that does not fit 16 bits becomes 0 instead of being cut, or 117537 would pass as pet
  // kind 52001.
  const int32_t figure = Twb_Role::PetFigure(uint16_t(kind >= 0 && kind <= 0xFFFF ? kind : 0));
  return figure < 0 ? 0 : figure;
}

PetFigureOffset FigureOffset(const PetFigureOffset (&table)[20], int32_t sprite) {
  const int32_t index = sprite - kFirstPetSprite;
  return index >= 0 && index < kPetSprites ? table[index] : table[kPetSprites];
}

// ---- Status texts ----

PetStatusText MoodText(uint8_t mood) {
  switch (mood) {
    case 0:
      return {"正常", kPetWhite};
    case 2:
      return {"高兴", kPetWhite};
    case 3:
      return {"愤怒", kPetRed};
    case 4:
      return {"伤心", kPetYellow};
    default:
      return {"", kPetWhite};
  }
}

PetStatusText SicknessText(uint8_t sickness) {
  return sickness == 1 ? PetStatusText{"生病", kPetRed} : PetStatusText{"正常", kPetWhite};
}

// Above 100 the result is 0, and the second parameter is not used; the two functions below return
// the previous colour there.
uint16_t TamingColour(int32_t taming, uint16_t) {
  if (taming <= 40) return kPetRed;
  if (taming <= 50) return kPetYellow;
  return taming <= 100 ? kPetWhite : 0;
}

uint16_t SatietyColour(int32_t satiety, uint16_t previous) {
  if (satiety <= 30) return kPetRed;
  if (satiety <= 50) return kPetYellow;
  return satiety <= 100 ? kPetWhite : previous;
}

uint16_t FatigueColour(int32_t fatigue, uint16_t previous) {
  // Fatigue is scaled from 200 to a percentage, rounded down: 121 gives 60 and white, 122 gives 61
  // and yellow, 182 gives 91 and red.
  const int32_t p = fatigue * 100 / 200;
  if (p < 61) return kPetWhite;
  if (p <= 90) return kPetYellow;
  return p <= 100 ? kPetRed : previous;
}

void DrawPetText(const Twb_GrBasic& window, int32_t x, int32_t y, std::string_view text,
                 uint16_t colour, int32_t lineHeight, int32_t width) {
  const Point at = window.ScreenPos();
  DrawKitText(0, at.x + x, at.y + y, 1, text, lineHeight, width, 0, colour, 0);
}

// ---- Scrolled rows ----

void PetRowScroll::Up() {
  if (top >= 1) --top;
}

void PetRowScroll::Down() {
  if (top < count - visible) ++top;
}

int32_t PetRowScroll::ThumbAt(int32_t lo, int32_t hi) const {
  // Also keeps the division below from meeting a zero.
  if (count <= visible) return lo;
  return lo + (hi - lo) * top / (count - visible);
}

// The reverse of ThumbAt, rounded down: between 136 and 289 with 10 rows, 6 visible, p 213 gives
// 77 * 4 / 153 = 2. Only the lower end is clamped, so p must not exceed hi.
void PetRowScroll::DragTo(int32_t p, int32_t lo, int32_t hi) {
  if (hi <= lo) return;
  top = std::max((p - lo) * (count - visible) / (hi - lo), 0);
}

std::string PetItemRecord(uint16_t item, uint16_t value, uint8_t kind, bool trade) {
  // Low bytes come first: item 52001 (0xCB21) is sent as 21 CB. The list of characters keeps zero
  // bytes, so the record is 5 bytes long whatever the values, or 6 for a trade.
  std::string record = {char(item & 0xFF), char(item >> 8), char(value & 0xFF), char(value >> 8),
                        char(kind)};
  if (trade) record += char(1);
  return record;
}
