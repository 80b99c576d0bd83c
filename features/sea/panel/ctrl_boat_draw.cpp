// The sailing panel's painting, its per-frame drawing (hover texts, tabs, covers, hints) and
// its animation clock.
#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

#include "features/sea/frame_time.h"
#include "features/sea/panel/ctrl_boat.h"
#include "features/sea/panel/worker_pop.h"
#include "features/sea/time_bar.h"
#include "gfx/simplified_chinese.h"
#include "ui/add_button.h"
#include "ui/kit_draw.h"
#include "ui/wb_button.h"

namespace {

constexpr uint16_t kPanelTextColour = 0xFFFF, kPanelHintColour = 0xFFE0;
constexpr int32_t kDialCell = 76, kSailCellW = 22, kSailCellH = 23, kTabCell = 18;
constexpr int32_t kShotCellW = 86, kShotCellH = 83;
constexpr int32_t kGaugeWidth = 69;
// Milliseconds: one step of the dial pictures, one change of the blinking confirm button, and the
// rest on a tab before its window opens.
constexpr uint32_t kFrameStepMs = 350, kBlinkMs = 200, kTabOpenMs = 400;
constexpr int32_t kMouseThroughHeight = 30;
// How long each shot frame stays, 700 ms for the whole run.
constexpr std::array<uint32_t, 5> kShotFrameMs = {100, 100, 100, 150, 250};

constexpr std::array<const char*, 5> kTabLabels = {"桅杆", "炮台", "修复室", "待命人员", "位置"};
// Screen x of tabs 1..5 (18 wide, y 477..495) and panel x of their labels (y 55).
constexpr std::array<int32_t, 5> kTabX = {245, 267, 289, 480, 502};
constexpr std::array<int32_t, 5> kTabLabelX = {244, 267, 291, 480, 504};
constexpr int32_t kTabTop = 477, kTabBottom = 495, kTabLabelY = 55;

constexpr std::array<const char*, 6> kAmmunitionNames = {"雷火弹", "迅雷弹", "火鸟弹",
                                                         "天弓弹", "火炎弹", "霹雳弹"};

// Panel x of the sails of masts 1..4 (y 37).
constexpr std::array<int32_t, 4> kSailX = {182, 213, 557, 588};

// A counter label: its row of the label picture and where it goes.
struct LabelRow {
  // Each label is cut 14 pixels high from the picture, starting at top, and drawn at panel point
  // x, y.
  int32_t top, width, x, y;
};
constexpr std::array<LabelRow, 5> kLabelRows = {{{0, 101, 680, 45},
                                                 {16, 101, 687, 68},
                                                 {32, 101, 695, 91},
                                                 {48, 101, 699, 112},
                                                 {64, 102, 23, 39}}};

// A key hint shown while the mouse rests on a control (panel coordinates, inclusive).
struct PostHint {
  bool cannon;  // else a mast post
  int32_t left, top, right, bottom, x, y;
  const char* text;
};
constexpr std::array<PostHint, 6> kPostHints = {{
    {true, 77, 40, 123, 52, 126, 40, "按W→加,按S→减"},
    {true, 7, 69, 40, 84, 45, 69, "快键按'C'"},
    {true, 68, 69, 100, 84, 105, 69, "快键按空白键"},
    {false, 307, 87, 327, 108, 332, 87, "快键按'A'"},
    {false, 462, 89, 482, 110, 486, 89, "快键按'D'"},
    {false, 282, 110, 302, 129, 306, 110, "快键按Enter"},
}};

// Both edges count as inside, so a range from 245 to 263 covers 19 pixels.
bool Within(int32_t x, int32_t y, int32_t left, int32_t top, int32_t right, int32_t bottom) {
  return x >= left && x <= right && y >= top && y <= bottom;
}

void PanelText(int32_t x, int32_t y, const std::string& text, uint16_t colour) {
  DrawKitText(0, x, y, 1, text, 16, 300, 0, colour, 0);
}

std::string Number(int32_t value) {
  // The longest int32_t takes 11 characters and the end mark, so 16 bytes are enough.
  char text[16];
  std::snprintf(text, sizeof text, "%d", value);
  return text;
}

std::string Fraction(const char* label, int32_t now, int32_t greatest) {
  char text[64];
  std::snprintf(text, sizeof text, "%s%d/%d", label, now, greatest);
  return text;
}

// The filled width of a 69-pixel gauge.
int32_t GaugeWidth(int64_t now, int64_t greatest) {
  // With 50 of 200 the width is 50 * 69 / 200 = 17. The product is taken in 64 bits so that large
  // values do not overflow, and a value above the greatest fills the gauge. The caller must rule
  // out a greatest value of 0.
  return int32_t(std::clamp<int64_t>(now * kGaugeWidth / greatest, 0, kGaugeWidth));
}

// The cell of a 16-heading picture: headings 1..8 in row 0, 9..16 in row 1.
Rect DialCell(int32_t column, int32_t row) {
  return Rect{column * kDialCell, row * kDialCell, (column + 1) * kDialCell, (row + 1) * kDialCell};
}

// Headings count from 1. Heading 10 is column 1, row 1, the square from (76, 76) to (152, 152); a
// heading of 0 would fall left of the picture.
Rect HeadingCell(uint8_t heading) {
  return DialCell((heading - 1) % 8, (heading - 1) / 8);
}

}  // namespace

void TVorn_CtrlBoat::LoadPictures() {
  Pictures.background = FindKitPicture("seaf37");
  Pictures.overlay = FindKitPicture("seaf77");
  Pictures.wheel = FindKitPicture("seaf38");
  Pictures.compass = FindKitPicture("seaf39");
  Pictures.heading = FindKitPicture("seaf40");
  Pictures.pending = FindKitPicture("seaf41");
  Pictures.wind = FindKitPicture("seaf42");
  Pictures.shot = FindKitPicture("seaf43");
  // The label picture carries text, so it is chosen by the language setting; the other pictures
  // are shared.
  Pictures.labels = FindKitPicture(IsSimplifiedChinese(0) ? "seaf65" : "seaf44");
  Pictures.parts = FindKitPicture("seaf45");
  Pictures.sails = FindKitPicture("seaf56");
  Pictures.tabs = FindKitPicture("seaf63");
  Pictures.place = FindKitPicture("seaf69");
  Pictures.confirm = FindKitPicture("seaf52");
  Pictures.confirmLit = FindKitPicture("seaf53");
  Pictures.turnCover = FindKitPicture("seaf75");
  Pictures.confirmCover = FindKitPicture("seaf71");
}

// Draws from back to front, so a picture moved earlier can vanish under the background or a dial
// layer. The positions are offsets from the panel's corner, apart from the shot.
void TVorn_CtrlBoat::Paint() {
  // Runs first so that the frame numbers, the blink and the shot are up to date for this painting.
  Animate();
  const int32_t x = Left, y = Top;
  DrawKitPicture(Pictures.background, x, y, true);
  DrawKitPicture(Pictures.overlay, x + 556, y + 36, true);
  DrawKitPicture(Pictures.overlay, x + 586, y + 36, true);
  if (HoldsMast) {
    // The dial is built from layers in one place: wheel, compass, current heading, pending heading
    // and wind. Frame3 and CompassFrame count from 1, hence the minus one.
    DrawKitPictureRect(Pictures.wheel, x + 358, y + 33, DialCell(Frame3 - 1, 0), true);
    DrawKitPictureRect(Pictures.compass, x + 358, y + 33, DialCell(CompassFrame - 1, 0), true);
    // With the sails furled the current heading is left off the dial, while a pending one would
    // still show.
    if (!SailsFurled) {
      DrawKitPictureRect(Pictures.heading, x + 358, y + 33, HeadingCell(CurrentHeading), true);
    }
    if (HeadingPending) {
      DrawKitPictureRect(Pictures.pending, x + 358, y + 33, HeadingCell(PendingHeading), true);
    }
    if (WindAngle != kNoWind) {
      DrawKitPictureRect(Pictures.wind, x + 358, y + 33, DialCell(Frame4 - 1, WindSector), true);
    }
  } else {
    // Without a mast post a fixed piece of the parts picture fills the dial's place.
    DrawKitPictureRect(Pictures.parts, x + 358, y + 33, Rect{0, 92, 75, 169}, true);
  }
  for (const LabelRow& row : kLabelRows) {
    DrawKitPictureRect(Pictures.labels, x + row.x, y + row.y,
                       Rect{0, row.top, row.width, row.top + 14}, true);
  }
  constexpr std::array<int32_t, 4> kTabPictureX = {245, 267, 291, 480};
  for (size_t tab = 0; tab < kTabPictureX.size(); ++tab) {
    const int32_t top = int32_t(tab) * kTabCell;
    DrawKitPictureRect(Pictures.tabs, x + kTabPictureX[tab], y + 35,
                       Rect{0, top, kTabCell, top + kTabCell}, true);
  }
  DrawKitPicture(Pictures.place, x + 504, y + 35, true);
  // GaugeWidth divides by this value, so the gauge is left out while it is 0.
  if (MaxDurability != 0) {
    DrawKitPictureRect(Pictures.parts, x + 712, y + 142,
                       Rect{74, 132, 74 + GaugeWidth(Durability, MaxDurability), 139}, true);
  }
  // Power depends on wind, sails and rowing, so it is worked out anew for each painting. The gauge
  // below and the hover text drawn after Paint both use this result.
  ComputePower();
  if (MaxPower != 0) {
    DrawKitPictureRect(Pictures.parts, x + 592, y + 142,
                       Rect{74, 126, 74 + GaugeWidth(Power, MaxPower), 133}, true);
  }
  if (ReloadBar) ReloadBar->Draw();
  if (HasAmmunition) DrawKitPictureRect(Pictures.parts, x + 36, y + 109, AmmunitionCell, true);
  for (size_t mast = 0; mast < kSailX.size(); ++mast) {
    const PostRow& row = MastList[mast];
    const int32_t f = row.value;
    // An empty mast row or a frame of 0 has no sail to draw.
    if (row.manId == 0 || f == 0) continue;
    // Frames 1 to 8 lie in the upper row and 9 onwards in the lower. Frame 15 is column 6 of the
    // lower row, the cell from (132, 23) to (154, 46).
    const int32_t column = f <= 8 ? f - 1 : f - 9, cellRow = f <= 8 ? 0 : 1;
    DrawKitPictureRect(Pictures.sails, x + kSailX[mast], y + 37,
                       Rect{column * kSailCellW, cellRow * kSailCellH, (column + 1) * kSailCellW,
                            (cellRow + 1) * kSailCellH},
                       true);
  }
  if (ShotRunning) {
    // The shot is drawn at a fixed screen point and does not follow Left and Top.
    DrawKitPictureRect(Pictures.shot, 120, 377,
                       Rect{ShotFrame * kShotCellW, 0, (ShotFrame + 1) * kShotCellW, kShotCellH},
                       true);
  }
  PanelText(x + 723, y + 45, Number(ShownFood), kPanelTextColour);
  PanelText(x + 727, y + 68, Number(ShownAmmunition), kPanelTextColour);
  PanelText(x + 736, y + 91, Number(ShownSailors), kPanelTextColour);
  PanelText(x + 740, y + 113, Number(ShownFourth), kPanelTextColour);
}

// The order matters: Paint lays the background, the children go on top of it, the covers hide
// controls the player has no post for, and the command hints come last so that no cover lies over
// them.
void TVorn_CtrlBoat::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  DrawTabs();
  DrawHoverTexts();
  // The scene takes the clicks on the panel's upper strip.
  if (MouseInside(handler) && handler.MouseY >= Top + kMouseThroughHeight) {
    // Above this strip, the top 30 pixels, the panel does not claim the mouse for itself.
    handler.ClaimMouseOver(this);
  }
  // Runs from the last child to the first, so where children overlap the first one ends on top.
  for (int32_t i = Children.Count() - 1; i >= 0; --i) Children.Get(i)->Draw(handler);
  DrawPostHints();
  // Drawn after the children on purpose, since earlier the cannon controls would be painted over
  // this cover.
  if (!HoldsCannon) {
    DrawKitPictureRect(Pictures.parts, Left, Top + 65, Rect{0, 168, 103, 234}, true);
  }
  if (!HoldsMast) {
    DrawKitPicture(Pictures.turnCover, Left + 309, Top + 88, true);
    DrawKitPicture(Pictures.turnCover, Left + 463, Top + 89, true);
    DrawKitPicture(Pictures.confirmCover, Left + 284, Top + 109, true);
    DrawKitPicture(Pictures.confirmCover, Left + 489, Top + 112, true);
  }
  DrawCommandHints();
}

// Opens the worker window after the mouse has rested on a tab. With a frame time of 1000 on
// arrival, the window opens at the first frame from 1400 on. Moving to another tab starts the wait
// again.
void TVorn_CtrlBoat::DrawTabs() {
  const int32_t mx = MouseX, my = MouseY;
  const uint32_t now = FrameTimeMs();
  int32_t hovered = 0;
  for (size_t tab = 0; tab < kTabX.size(); ++tab) {
    // Tabs are found in screen coordinates, while their labels are placed from the panel's corner.
    if (Within(mx, my, kTabX[tab], kTabTop, kTabX[tab] + kTabCell, kTabBottom)) {
      hovered = int32_t(tab) + 1;
    }
  }
  if (hovered == 0) {
    // Leaving the tabs forgets the wait, so coming back to the same tab counts from the start.
    HoveredTab = 0;
    TabHoverStart = 0;
    return;
  }
  if (HoveredTab != hovered || TabHoverStart == 0) {
    HoveredTab = uint8_t(hovered);
    // A start of 0 means that no wait is running, so a clock reading of exactly 0 is stored as 1.
    TabHoverStart = now == 0 ? 1 : now;
  }
  // The mode changes as soon as a tab is touched, so a window that is already open takes the new
  // tab without the wait.
  if (WorkerPop) WorkerPop->Mode = uint8_t(hovered);
  PanelText(Left + kTabLabelX[size_t(hovered - 1)], Top + kTabLabelY,
            kTabLabels[size_t(hovered - 1)], kPanelHintColour);
  if (now - TabHoverStart < kTabOpenMs || !WorkerPop || WorkerPop->IsOpen()) return;
  WorkerPop->Open();
  TabHoverStart = 0;
}

// The areas and text places here are screen coordinates and do not use Left and Top, so they have
// to be changed by hand if the panel is placed elsewhere.
void TVorn_CtrlBoat::DrawHoverTexts() const {
  const int32_t mx = MouseX, my = MouseY;
  if (Within(mx, my, 583, 581, 668, 594)) {
    PanelText(572, 561, Fraction("动力值 ", Power, MaxPower), kPanelHintColour);
  }
  if (Within(mx, my, 703, 581, 787, 594)) {
    PanelText(647, 561, Fraction("耐久度 ", Durability, MaxDurability), kPanelHintColour);
  }
  // Kinds count from 1. The range test keeps the name table from being read outside its six
  // entries.
  if (Within(mx, my, 37, 552, 60, 573) && AmmunitionKind >= 1 &&
      AmmunitionKind <= kAmmunitionNames.size()) {
    PanelText(26, 532, kAmmunitionNames[size_t(AmmunitionKind - 1)], kPanelHintColour);
  }
}

void TVorn_CtrlBoat::DrawPostHints() const {
  const int32_t mx = MouseX - Left, my = MouseY - Top;
  for (const PostHint& hint : kPostHints) {
    // A key hint is shown just to the player whose post makes the key useful: the first three need
    // a cannon, the others a mast.
    if (!(hint.cannon ? HoldsCannon : HoldsMast)) continue;
    if (!Within(mx, my, hint.left, hint.top, hint.right, hint.bottom)) continue;
    PanelText(Left + hint.x, Top + hint.y, hint.text, kPanelHintColour);
  }
}

void TVorn_CtrlBoat::DrawCommandHints() const {
  const int32_t mx = MouseX - Left, my = MouseY - Top;
  for (size_t i = 0; i < Commands.size(); ++i) {
    const Twb_AddButton* button = Commands[i];
    if (!button) continue;
    // The buttons are taken as square, so the width also serves as the height.
    const int32_t left = button->Left, top = button->Top, size = button->Width;
    if (!Within(mx, my, left, top, left + size, top + size)) continue;
    // The big buttons show their hint inside, the two small ones below.
    const bool small = i >= 6;
    // Indexes 6 and 7 are command tags 7 and 8, whose hints share one fixed line at panel y 62.
    PanelText(Left + left + (small ? 0 : 1), Top + (small ? 62 : top + 2), button->Hint,
              kPanelHintColour);
  }
}

// Works by elapsed time and not by count of paintings. The unsigned differences stay right when
// the millisecond clock wraps past its largest value.
void TVorn_CtrlBoat::Animate() {
  const uint32_t now = FrameTimeMs();
  if (now - LastStep > kFrameStepMs) {
    // Frame3 runs 1, 2, 3 and back to 1, and Frame4 runs 1 to 4. Both stay at 1 or more, as Paint
    // needs when it subtracts one.
    Frame3 = uint8_t(Frame3 % 3 + 1);
    Frame4 = uint8_t(Frame4 % 4 + 1);
    LastStep = now;
  }
  StepShotAnimation(now);
  // Blinks only while a heading waits for confirmation; EndPendingHeading puts the plain picture
  // back.
  if (HeadingPending && now - ConfirmBlinkTime >= kBlinkMs) {
    ConfirmLit = !ConfirmLit;
    ConfirmBlinkTime = now;
    if (ConfirmButton) ConfirmButton->Picture = ConfirmLit ? Pictures.confirmLit : Pictures.confirm;
  }
}

// A shot fired while another is still showing starts again at the first frame.
void TVorn_CtrlBoat::StartShotAnimation() {
  ShotRunning = true;
  ShotFrame = 0;
  ShotFrameStart = FrameTimeMs();
}

// Moves on by at most one frame a call, so after a long pause the shot continues where it was
// instead of jumping ahead.
void TVorn_CtrlBoat::StepShotAnimation(uint32_t now) {
  if (!ShotRunning || now - ShotFrameStart < kShotFrameMs[ShotFrame]) return;
  ShotFrameStart = now;
  // Going back to 0 after the fifth frame keeps ShotFrame a valid index into kShotFrameMs.
  if (++ShotFrame >= kShotFrameMs.size()) {
    ShotRunning = false;
    ShotFrame = 0;
  }
}
