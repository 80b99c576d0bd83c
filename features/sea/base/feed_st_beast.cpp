/*
 * Decodes the beast's state, turns its feed points into a bar width and draws the window for it.
 * ReadState takes a payload through ReadSacredBeastState and, if it is accepted, stores the level
 * and points, then renews the layout and the bar. Draw uses these stored values on each frame, and
 * the level picks the requirement, figure, place and column of positions. Below the top level a
 * press on the feed button opens the feeding form and closes this window.
 */
#include "features/sea/base/feed_st_beast.h"

#include <array>
#include <cstdio>
#include <string>

#include "base/errors.h"
#include "base/file_log.h"
#include "features/sea/base/feed_st_beast_form.h"
#include "features/sea/frame_time.h"
#include "net/msg_fields.h"
#include "ui/form_drop.h"
#include "ui/kit_draw.h"
#include "ui/wb_dialog_buttons.h"
#include "world/men/managers/npc_rule_state.h"

namespace {

// Feed points that fill the bar, indexed by level; the same number is printed at the right end of
// the scale.
constexpr std::array<int32_t, 6> kBeastRequirements = {500, 1500, 7500, 75000, 375000, 375000};
constexpr int32_t kBeastFullBar = 230;
constexpr uint32_t kBeastStepMs = 110;
constexpr uint32_t kBeastLastFrame = 9;
constexpr uint16_t kBeastTitleColour = 0xF800, kBeastButtonColour = 0xFE04;
constexpr uint16_t kBeastScaleColour = 21;

// Where the beast of each level stands on the screen.
struct BeastPlace {
  int32_t x, y;
};
constexpr std::array<BeastPlace, 6> kBeastPlaces = {
    {{330, 265}, {316, 245}, {330, 242}, {316, 233}, {330, 230}, {370, 280}}};

// Window-relative places of one layout column: levels 0-3, level 4 and level 5 (titles only).
struct BeastColumn {
  int32_t titleX, titleY;
  int32_t buttonX, buttonY;
  int32_t scaleX, scaleY;
  int32_t barX, barY;  // the frame; the bar lies 6 pixels in
  int32_t hoverX, hoverY;  // the area that shows the feed points, 230 x 26
  int32_t numberDown;      // the feed points below the area's top
};
// The zeros of the last column are not used as positions, because drawing and mouse handling both
// check HasFeedButton before they touch the button, scale, bar or hover area.
constexpr std::array<BeastColumn, 3> kBeastColumns = {{
    {310, 80, 335, 215, 204, 246, 204, 260, 210, 266, 5},
    {370, 80, 405, 253, 264, 316, 264, 330, 270, 326, 15},
    {390, 130, 0, 0, 0, 0, 0, 0, 0, 0, 0},
}};

const BeastColumn& ColumnOf(uint8_t level) {
  return kBeastColumns[level <= 3 ? 0 : level == 4 ? 1 : 2];
}

bool HasFeedButton(uint8_t level) { return level < kSacredBeastTopLevel; }

}  // namespace

bool ReadSacredBeastState(std::string_view payload, SacredBeastState& state) {
  MsgFieldReader reader(payload);
  // Fields are read into a local copy, so a payload that ends early or is refused leaves the
  // caller's state untouched.
  SacredBeastState read;
  try {
    read.level = reader.Byte();
    read.feedPoints = reader.Int();
    read.beastValue = reader.Int();
  } catch (const RangeError&) {
    WriteClientLog("sacred beast: the state is cut short; dropped");
    return false;
  }
  // The level indexes six-entry tables without a further check, so a larger one has to be stopped
  // here.
  if (read.level > kSacredBeastTopLevel) {
    WriteClientLog("sacred beast: level " + std::to_string(read.level) + " unknown; dropped");
    return false;
  }
  state = read;
  return true;
}

int32_t SacredBeastBarWidth(uint8_t level, int32_t feedPoints) {
  if (level >= kSacredBeastTopLevel) return 0;
  // Widened to 64 bits so that the product itself cannot overflow; beyond 21,474,836 points it no
  // longer fits 32 bits and the bar is empty.
  const int64_t hundredths = int64_t(feedPoints) * 100;
  if (hundredths > INT32_MAX || hundredths < INT32_MIN) return 0;
  // The first division cuts to whole percents, so the bar moves in steps. Level 0 with 250 points
  // gives 25000 / 500 = 50, then 50 * 230 / 100 = 115 pixels. Level 2 with 100 points gives 10000
  // / 7500 = 1, then 2 pixels.
  const int64_t width = hundredths / kBeastRequirements[level] * kBeastFullBar / 100;
  // An overfed level may pass 230 pixels up to 255, then drops to an empty bar: at level 0, 555
  // points give 255, but 560 give 257 and so 0.
  return width < 0 || width > 255 ? 0 : int32_t(width);
}

TZUL_FeedStBeast::TZUL_FeedStBeast() {
  CloseButton = new Twb_CloseButton(this);
  CloseButton->OnClick = [this] { CloseForm(); };
  CloseButton->Visible = CloseButton->Enabled = true;
  Frame.time = FrameTimeMs();
  // Layout writes to CloseButton, so the button must exist by now; Level is still 0, which picks
  // the smaller window.
  Layout();
}

// Levels 0 to 3 share one window size and background, 4 and 5 the larger one. It must run again
// whenever Level changes, or the frame would not match the column that ColumnOf picks.
void TZUL_FeedStBeast::Layout() {
  if (Level <= 3) {
    SetBounds(185, 105, 489, 331);
    background_ = FindKitPicture("seaf09");
    CloseButton->Picture = FindKitPicture("seaf08");
    CloseButton->SetBounds(456, 9, 23, 23);
  } else {
    SetBounds(180, 70, 522, 397);
    background_ = FindKitPicture("market01");
    CloseButton->Picture = FindKitPicture("cls002");
    CloseButton->SetBounds(490, 16, 16, 16);
  }
}

bool TZUL_FeedStBeast::ReadState(std::string_view payload) {
  SacredBeastState state;
  if (!ReadSacredBeastState(payload, state)) return false;
  Level = state.level;
  FeedPoints = state.feedPoints;
  // Layout and BarWidth both read the members, so the new level and points have to be stored
  // first.
  Layout();
  Bar = BarWidth();
  return true;
}

void TZUL_FeedStBeast::ShowForm() { ShowModalForm(this); }

void TZUL_FeedStBeast::CloseForm() {
  // Drops the window only while the global still holds this very one.
  if (FeedStBeast.get() == this) DropForm(FeedStBeast);
}

void TZUL_FeedStBeast::Paint() {
  DrawKitPicture(background_, Left, Top, true);
  Twb_Form::Paint();
}

void TZUL_FeedStBeast::DrawTexts() {
  const BeastColumn& at = ColumnOf(Level);
  const int32_t x = Left + at.titleX, y = Top + at.titleY;
  DrawKitText(2, x, y, 1, "海上总坛", 18, 200, 0, kBeastTitleColour, 0);
  DrawKitText(2, x, y + 30, 1, "蛟龙圣兽", 18, 200, 0, kBeastTitleColour, 0);
  DrawKitText(2, x, y + 60, 1, "等级：" + std::to_string(Level) + "级", 18, 200, 0,
              kBeastTitleColour, 0);
  // At the top level only the three titles are drawn, as there is nothing left to feed.
  if (!HasFeedButton(Level)) return;
  DrawKitPictureRect(FindKitPicture("lote01"), Left + at.buttonX, Top + at.buttonY,
                     Rect{86, 0, 172, 30}, true);
  DrawKitText(2, Left + at.buttonX + 10, Top + at.buttonY + 2, 1, "喂 养", 18, 150, 0,
              kBeastButtonColour, 1);
  char scale[48];
  // The 0 stands at the left and the requirement is right-aligned to character 29, so its end
  // stays put whether it has three digits or six; the buffer of 48 holds this with room to spare.
  std::snprintf(scale, sizeof scale, "%-2s%27s", "0",
                std::to_string(kBeastRequirements[Level]).c_str());
  DrawKitText(0, Left + at.scaleX, Top + at.scaleY, 1, scale, 12, 300, 0, kBeastScaleColour, 0);
  DrawKitPicture(FindKitPicture("gstove1"), Left + at.barX, Top + at.barY, true);
  if (Bar > 0) {
    // The source rectangle is cut to Bar pixels, so the fill picture is revealed from the left and
    // not stretched.
    DrawKitPictureRect(FindKitPicture("gstove2"), Left + at.barX + 6, Top + at.barY + 6,
                       Rect{0, 0, Bar, 26}, true);
  }
}

void TZUL_FeedStBeast::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  DrawTexts();
  Frame.Step(FrameTimeMs(), kBeastStepMs, kBeastLastFrame);
  const BeastPlace& place = kBeastPlaces[Level];
  // The place is in screen coordinates, unlike the columns, so moving the window in Layout does
  // not move the beast.
  DrawWindowFigure(kSacredBeastFigures[Level], place.x, place.y, 4, 3, int32_t(Frame.frame));
  if (HasFeedButton(Level)) {
    const BeastColumn& at = ColumnOf(Level);
    const int32_t left = Left + at.hoverX, top = Top + at.hoverY;
    if (handler.MouseX >= left && handler.MouseX < left + kBeastFullBar &&
        handler.MouseY >= top && handler.MouseY < top + 26) {
      DrawKitText(0, left + 105, top + at.numberDown, 1, std::to_string(FeedPoints), 12, 120, 0,
                  kBeastScaleColour, 0);
    }
  }
  // Children are drawn last so that the close button stays on top of the background and the beast.
  DrawChildren(handler);
}

void TZUL_FeedStBeast::MouseDown(TShiftState, int32_t x, int32_t y) {
  if (!HasFeedButton(Level)) return;
  // The press area is the button as drawn.
  const BeastColumn& at = ColumnOf(Level);
  const int32_t left = Left + at.buttonX, top = Top + at.buttonY;
  // x and y are compared with Left and Top added, so they are screen positions. The right and
  // bottom edges lie outside: 86 by 30 pixels, the size of the button's source rectangle.
  if (x < left || x >= left + 86 || y < top || y >= top + 30) return;
  OpenFeedStBeastForm();
  CloseForm();
}

void OpenSacredBeast() {
  // A window that already exists is left as it is and is not registered a second time.
  if (FeedStBeast) return;
  FeedStBeast.Create();
  if (MenuHandler) MenuHandler->AddForm(FeedStBeast.get());
}
