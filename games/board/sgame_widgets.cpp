/*
 * Draws the small parts of a game screen into the shared FramePic and turns presses and elapsed
 * time into callbacks. Time comes from MainLoopClock: a button of kind 1 or 2 reports its click
 * from a later Paint and a timer expires inside Tick, so both stand still unless the owner keeps
 * calling them. The message box reuses the buttons, whose clicks hide the box and run the
 * continuation given to Show.
 */
#include "games/board/sgame_widgets.h"

#include <algorithm>

#include "gfx/cache_pic_db.h"
#include "gfx/sprites/frame_pics.h"
#include "gfx/wb_file.h"
#include "gfx/wb_pic.h"
#include "gfx/wb_tpu_chin.h"
#include "ui/game_text_utils.h"
#include "ui/kit_clock.h"
#include "ui/kit_draw.h"

namespace {

constexpr uint32_t kSgamePressShowMs = 250;

// Without an archive or a name the result is null, but a missing entry still gives a picture
// object, so drawing has to test its Pixels.
std::unique_ptr<Twb_Mem8bit> LoadPicture8(Twb_MrgFile* archive, std::string_view name) {
  if (!archive || name.empty()) return nullptr;
  auto picture = std::make_unique<Twb_Mem8bit>();
  const int entry = archive->IndexOf(name);
  if (entry >= 0) archive->Seek(entry, 0);
  picture->LoadFromMrg(*archive, entry);
  picture->SetKeyFlag(1);
  return picture;
}

bool CanDraw() {
  return FramePic && FramePic->Pixels;
}

// Part r of an 8-bit picture, or of a named picture, keyed into the frame picture.
void DrawToFrame(const Twb_Mem8bit* picture, int32_t index, int32_t x, int32_t y, const Rect& r) {
  if (!CanDraw()) return;
  if (picture) {
    if (picture->Pixels) FramePic->DrawRectTo(x, y, *picture, r, 1);
  } else if (CachePicDB && index >= 0) {
    CachePicDB->DrawPictureRectToPic(index, *FramePic, x, y, r, true);
  }
}

void DrawTextToFrame(int32_t x, int32_t y, uint8_t style, uint16_t font, uint16_t back,
                     int32_t width, int32_t lineHeight, std::string_view text) {
  if (CanDraw() && TextRenderer && !text.empty()) {
    TextRenderer->DrawTextToPic(x, y, style, font, back, width, lineHeight, text, *FramePic, 0);
  }
}

bool MouseOn(int32_t x, int32_t y, int32_t w, int32_t h, const Twb_MenuHandler& handler) {
  return handler.MouseX >= x && handler.MouseX < x + w && handler.MouseY >= y &&
         handler.MouseY < y + h;
}

}  // namespace

// ---- TB_SGameBtn ----

TB_SGameBtn::TB_SGameBtn(Twb_MrgFile* archive, std::string_view pictureName)
    : Picture8(LoadPicture8(archive, pictureName)) {
  if (!archive) PictureIndex = FindKitPicture(pictureName);
}

TB_SGameBtn::~TB_SGameBtn() = default;

void TB_SGameBtn::SetBounds(uint16_t x, uint16_t y, uint16_t w, uint16_t h) {
  X = x;
  Y = y;
  W = w;
  H = h;
}

void TB_SGameBtn::Press(TShiftState shift, int32_t x, int32_t) {
  if (!Enabled) return;
  if (ButtonKind == 0) {
    if (OnClick) OnClick(shift, x);
    return;
  }
  Frame = ButtonKind == 1 ? 1 : 2;
  PressTime = MainLoopClock;
  Pressed = true;
}

void TB_SGameBtn::Paint() {
  if (Pressed && MainLoopClock - PressTime > kSgamePressShowMs) {
    // Cleared before the click runs, so a callback that presses the button again keeps its new
    // press.
    Pressed = false;
    Frame = ButtonKind == 2 && !Hover ? 1 : 0;
    if (OnClick) OnClick(0, 0);
  }
  if (!Pressed) Frame = ButtonKind == 2 && Enabled && !Hover ? 1 : 0;
  // Frames lie side by side in the strip: W 48 and Frame 2 read columns 96 to 143.
  DrawToFrame(Picture8.get(), PictureIndex, X, Y, Rect{W * Frame, 0, W * (Frame + 1), H});
}

// A hidden button is not painted, so a press still waiting fires when it is drawn again.
void TB_SGameBtn::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Hover = MouseOn(X, Y, W, H, handler);
  if (Hover) MouseOver = this;
  Paint();
}

// ---- TB_SGameImage ----

TB_SGameImage::TB_SGameImage(Twb_MrgFile* archive, std::string_view entryName)
    : Picture8(LoadPicture8(archive, entryName)) {}

TB_SGameImage::~TB_SGameImage() = default;

void TB_SGameImage::SetBounds(uint16_t x, uint16_t y, uint16_t w, uint16_t h) {
  X = x;
  Y = y;
  W = w;
  H = h;
}

void TB_SGameImage::Draw() {
  if (Visible && Picture8) DrawToFrame(Picture8.get(), -1, X, Y, Rect{0, 0, W, H});
}

// ---- TB_SGameMsgForm ----

TB_SGameMsgForm::TB_SGameMsgForm()
    : BackPicture(FindKitPicture("add004")),
      OkButton(nullptr, "Yes001"),
      CancelButton(nullptr, "Yes002") {
  // Set here because X and Y are declared after the buttons and have no value yet while those are
  // built; 302, 228 puts OK at 332, 328.
  OkButton.SetBounds(X + 30, Y + 100, 48, 20);
  CancelButton.SetBounds(X + 113, Y + 100, 48, 20);
  OkButton.OnClick = [this](TShiftState, int32_t) { Answer(true); };
  CancelButton.OnClick = [this](TShiftState, int32_t) { Answer(false); };
}

void TB_SGameMsgForm::Answer(bool confirmed) {
  // Hidden before the continuation runs; doing it afterwards would hide a message that the
  // continuation shows.
  Visible = false;
  // The continuation may show the next message, which replaces it: run a copy.
  if (const auto continuation = Continuation) continuation(confirmed, Value);
}

void TB_SGameMsgForm::Show(const std::string& text, uint8_t layout, int32_t value,
                           std::function<void(bool, int32_t)> continuation) {
  Visible = true;
  Continuation = std::move(continuation);
  Value = value;
  Layout = layout;
  OkButton.Visible = layout == 1 || layout == 2;
  CancelButton.Visible = layout == 1;
  // Alone, OK is centred: 74 + 48 / 2 = 98, half of the 196 wide box.
  OkButton.SetBounds(X + (layout == 2 ? 74 : 30), Y + 100, 48, 20);
  std::string wrapped = text;
  WrapText(wrapped, 20);
  Lines.clear();
  size_t start = 0;
  // Splits at carriage returns. The end position is included, so an empty text still gives one
  // empty line. At 8 pixels a byte, a line of 10 bytes starts at (196 - 80) / 2 = 58.
  while (start <= wrapped.size()) {
    size_t end = wrapped.find('\r', start);
    if (end == std::string::npos) end = wrapped.size();
    const int32_t length = int32_t(end - start);
    const int32_t i = int32_t(Lines.size());
    Lines.push_back(
        {wrapped.substr(start, end - start), (W - length * 8) / 2, 20 + 20 * i, length * 8, 20});
    start = end + 1;
  }
}

void TB_SGameMsgForm::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  // Claimed before the buttons draw, so that a button under the mouse can take the claim over.
  if (MouseOn(X, Y, W, H, handler)) MouseOver = this;
  DrawToFrame(nullptr, BackPicture, X, Y, Rect{0, 0, W, H});
  for (const TB_SGameMsgLine& line : Lines) {
    DrawTextToFrame(X + line.X, Y + line.Y, 0, 0x0841, 0, line.W, line.H, line.Text);
  }
  OkButton.Draw(handler);
  CancelButton.Draw(handler);
}

void TB_SGameMsgForm::ClickNoButtons() {
  if (Layout != 0) return;
  Answer(true);
  // Taken after the answer, so an OnClose set by the continuation runs too, and emptied first, so
  // the callback may set a new one.
  const TNotifyEvent close = std::exchange(OnClose, nullptr);
  if (close) close();
}

// ---- TB_SGameLabel ----

void TB_SGameLabel::SetBounds(uint16_t x, uint16_t y, uint16_t w, uint16_t lineHeight) {
  X = x;
  Y = y;
  W = w;
  LineHeight = lineHeight;
}

void TB_SGameLabel::SetVisible(bool visible) {
  Visible = visible;
  BlinkStart = MainLoopClock;
}

void TB_SGameLabel::SetBlinking(bool blinking) {
  Blinking = blinking;
  BlinkStart = MainLoopClock;
}

void TB_SGameLabel::Draw() {
  if (Blinking && MainLoopClock >= BlinkStart) {
    const uint32_t phase = Shown ? OnTime : OffTime;
    if (MainLoopClock - BlinkStart > phase) {
      Shown = !Shown;
      BlinkStart = MainLoopClock;
    }
  }
  if (Visible && Shown) DrawTextToFrame(X, Y, 1, FontColor, BackColor, W, LineHeight, Text);
}

// ---- TB_Timer ----

uint32_t TB_Timer::FromParts() const {
  return ((uint32_t(Hours) * 60 + Minutes) * 60 + Seconds) * 100 + Hundredths;
}

// Hours stop at 255 to fit the byte; 9050 hundredths become 0 h, 1 min, 30 s and 50.
void TB_Timer::ToParts() {
  Hours = uint8_t(std::min<uint32_t>(Remaining / 360000, 255));
  Minutes = uint8_t(Remaining / 6000 % 60);
  Seconds = uint8_t(Remaining / 100 % 60);
  Hundredths = uint8_t(Remaining % 100);
}

void TB_Timer::SetHms(uint8_t hours, uint8_t minutes, uint8_t seconds, uint8_t hundredths) {
  Hours = hours;
  Minutes = minutes;
  Seconds = seconds;
  Hundredths = hundredths;
  Remaining = StartValue = FromParts();
}

void TB_Timer::SetValue(uint32_t hundredths) {
  Remaining = hundredths;
  ToParts();
}

void TB_Timer::SetStart(uint32_t hundredths) {
  SetValue(hundredths);
  StartValue = hundredths;
}

void TB_Timer::SetRunning(bool running) {
  Running = running;
  if (running) LastTick = MainLoopClock;
}

void TB_Timer::Tick() {
  if (!Running || MainLoopClock < LastTick) return;
  // The parts hold the value between ticks; a number written to Remaining alone is lost here.
  Remaining = FromParts();
  const uint32_t elapsed = (MainLoopClock - LastTick) / 10;
  LastTick = MainLoopClock;
  // Equal values leave 0 standing: 5 minus 5 does not expire, the next tick with elapsed time
  // does.
  if (Remaining < elapsed) {
    Remaining = StartValue;
    ToParts();
    // Reloaded before the call, so the handler can set another value or stop the timer.
    if (OnExpire) OnExpire(Tag);
    return;
  }
  Remaining -= elapsed;
  ToParts();
}
