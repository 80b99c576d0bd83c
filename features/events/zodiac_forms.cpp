/*
 * Runs the zodiac guessing game's two windows: one sends the player's pick to the server, the
 * other rolls a ball and then reveals the drawn sign. Both are timed by wb_NowTime from inside
 * Draw, so a delay ends only when a frame is painted. The pick window remembers the row under the
 * mouse while drawing, and a later press selects it. The draw window goes from Start through
 * Reveal to CloseForm, sharing the scene weather with the screen effects option, which decides
 * between pictures and a chat line.
 */
#include "features/events/zodiac_forms.h"

#include <cstdio>

#include "base/file_log.h"
#include "base/now_time.h"
#include "features/trade/mall_scroll.h"
#include "gfx/mouse_over.h"
#include "gfx/simplified_chinese.h"
#include "net/msg_sender.h"
#include "net/request_bytes.h"
#include "ui/form_drop.h"
#include "ui/kit_draw.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/shell_port.h"
#include "ui/wb_button.h"
#include "ui/wb_label.h"
#include "world/men/man_manager.h"
#include "world/role/rules/item_rules.h"
#include "world/scene/weather.h"

namespace {

constexpr const char* kBlessings[kZodiacSigns] = {
    "『鼠』来珍宝", "『牛』转乾坤", "『虎』虎生风", "玉『兔』呈祥", "祥『龙』献瑞", "灵『蛇』引财",
    "『马』到成功", "『羊』羊得意", "封『猴』晋爵", "金『鸡』报喜", "『狗』来富贵", "『猪』事大吉",
};
// The per-role option of the skills' light and shadow shows stands for the screen effects.
constexpr int32_t kScreenEffectsOption = 12;
constexpr uint16_t kZodiacPrizeItem = 37915;
constexpr uint8_t kZodiacWeather = 10, kZodiacWeatherVariant = 2;
constexpr int32_t kSignRowTop = 95, kSignRowStep = 30, kSignLeft = 70, kSignWidth = 144;
constexpr uint16_t kSignBlue = 0x001F, kSignRed = 0xF800;

// Asked afresh at each use, so switching the option during a draw takes effect on the next frame.
bool ScreenEffectsOn() {
  return Reach<ShellPort>().RoleOption(kScreenEffectsOption) != 0;
}

Twb_Button* ZodiacButton(Twb_Form& window, const std::string& picture, int32_t left, int32_t top,
                         int32_t width, int32_t height) {
  auto* button = new Twb_Button(&window);
  button->SetBounds(left, top, width, height);
  button->Picture = FindKitPicture(picture);
  button->Visible = true;
  button->Enabled = true;
  return button;
}

// Buttons whose pictures carry text take the simplified names when simplified text shows.
std::string TextPicture(const char* name) {
  return IsSimplifiedChinese(0) ? std::string(name) + "s" : std::string(name);
}

}  // namespace

// Signs count from 1 while the table counts from 0: 12 reads entry 11, and 0 or 13 gives an empty
// string.
std::string ZodiacBlessing(int32_t sign) {
  return sign >= 1 && sign <= kZodiacSigns ? kBlessings[sign - 1] : std::string();
}

void TWex_CloseForm::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  FinishDraw(handler);
}

// Must be the last step of a Draw, because closeProc may destroy this window. That is also why
// closing is cleared before the call and no member is touched after it. The comparison is strict:
// at 250 ms the window still stands, at 251 it goes.
void TWex_CloseForm::FinishDraw(Twb_MenuHandler& handler) {
  DrawChildren(handler);
  if (closing && wb_NowTime - closeTime > kCloseDelayMs && closeProc) {
    closing = 0;
    closeProc();
  }
}

// Only marks the time, so a button's OnClick can call it without the window being freed while that
// click is still running.
void TWex_CloseForm::StartClose() {
  closeTime = wb_NowTime;
  closing = 1;
}

TWex_SelBallForm::TWex_SelBallForm() {
  SetBounds(280, 50, 300, 400);
  Picture = FindKitPicture("ash004");
  closeProc = CloseSelBallForm;
  scroll = std::make_unique<TWex_Scroll2>(this, 0);
  scroll->Layout(260, 70, 10, 265);
  title = new Twb_Label(this);
  title->SetFontSize(2);
  title->SetFontColor(0x07FF);
  title->SetBackColor(0);
  title->SetPosition(102, 37);
  title->SetCaption("请选生肖");
  title->Visible = true;
  closeButton = ZodiacButton(*this, "cls002", 276, 6, 16, 16);
  okButton = ZodiacButton(*this, TextPicture("org007"), 97, 350, 48, 20);
  cancelButton = ZodiacButton(*this, TextPicture("org008"), 155, 350, 48, 20);
  closeButton->OnClick = [this] { StartClose(); };
  okButton->OnClick = [this] { Choose(); };
  cancelButton->OnClick = [this] { StartClose(); };
}

// Deleting the scroll needs the complete TWex_Scroll2 type, which mall_scroll.h provides here.
TWex_SelBallForm::~TWex_SelBallForm() = default;

void TWex_SelBallForm::ShowChoice() {
  scroll->SetPageSize(kShownSigns);
  // The maximum is the highest first row, not the last sign: with eight of twelve shown it is 4,
  // which puts signs 4 to 7 first and 8 to 11 at the bottom.
  scroll->SetMax(kZodiacSigns - kShownSigns);
  if (!MenuHandler) return;
  MenuHandler->SetFocus(this);
  MenuHandler->SetModal(1, this);
}

void TWex_SelBallForm::Paint() {
  const Point at = ScreenPos();
  DrawKitPicture(Picture, at.x, at.y, true);
  scroll->DrawTrack();
}

void TWex_SelBallForm::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  // Reset on every frame, so a mouse that has left the rows selects nothing.
  signUnderMouse = -1;
  const Point at = ScreenPos();
  for (int32_t i = scroll->FirstIndex; i <= scroll->LastIndex && i < kZodiacSigns; ++i) {
    const int32_t y = at.y + kSignRowTop + kSignRowStep * (i - scroll->FirstIndex);
    const int32_t left = at.x + kSignLeft;
    // The hit area is 30 pixels high, the same as the row step, so rows neither overlap nor leave
    // gaps. With the window at y 50 and the list unscrolled, sign 2 has y = 50 + 95 + 60 = 205 and
    // answers from 195 to 224.
    const bool under = MouseX >= left && MouseX < left + kSignWidth && MouseY >= y - 10 &&
                       MouseY < y + 20;
    if (under) {
      signUnderMouse = i;
      DrawKitText(2, left, y - 10, 0, kBlessings[i], kSignRowStep, kSignWidth, kSignRed, kSignBlue,
                  0);
    } else {
      DrawKitText(2, left, y - 10, 1, kBlessings[i], kSignRowStep, kSignWidth, 0,
                  i == selectedSign ? kSignRed : kSignBlue, 0);
    }
  }
  FinishDraw(handler);
}

void TWex_SelBallForm::MouseDown(TShiftState shift, int32_t x, int32_t y) {
  TWex_CloseForm::MouseDown(shift, x, y);
  // Uses the row found by the last Draw instead of x and y, and a press beside the rows keeps the
  // earlier choice.
  if (signUnderMouse >= 0) selectedSign = signUnderMouse;
}

void TWex_SelBallForm::Choose() {
  // selectedSign is -1 until a row is picked, so adding 1 sends 0 for no choice and 12 for the
  // last sign.
  QueueRequest(RequestBytes(49).Byte(192).Byte(1).Byte(selectedSign + 1).str());
  StartClose();
}

TWex_BallForm::TWex_BallForm() {
  SetBounds(0, 0, 800, 101);
  banner = FindKitPicture("Band");
  rollingBall = FindKitPicture("Ball_Luc");
  ballBack = FindKitPicture("Ball_Bac");
  for (int32_t n = 1; n <= kZodiacSigns; ++n)
    signPictures[size_t(n - 1)] = FindKitPicture("Year_" + std::to_string(n));
}

void TWex_BallForm::Start(int32_t value) {
  // Refused before any state changes, so sign keeps a value that Reveal can use as an index.
  if (value < 1 || value > kZodiacSigns) {
    char line[64];
    std::snprintf(line, sizeof line, "TWex_BallForm: sign %d refused", value);
    WriteErrorLog(line);
    return;
  }
  if (!SceneWeather) SceneWeather.Create().SetWeather(kZodiacWeather, kZodiacWeatherVariant);
  signPicture = -1;
  // Clearing this keeps a restart during an earlier reveal from being hidden by the old timer.
  revealTime = 0;
  shownBall = rollingBall;
  startTime = wb_NowTime;
  sign = uint8_t(value);
  if (MenuHandler) MenuHandler->ShowLater(this);
}

void TWex_BallForm::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  if (ScreenEffectsOn()) {
    const Point at = ScreenPos();
    DrawKitPicture(banner, at.x, at.y, true);
    DrawKitPicture(shownBall, 223, 50, true);
    if (signPicture >= 0) DrawKitPicture(signPicture, 331, 115, true);
  } else {
    SceneWeather.Free();
  }
  DrawChildren(handler);
  // Zero in either time means that phase is not running. Reveal stamps revealTime with the current
  // time, so the check below sees no time elapsed in the same frame. Started at 10000, the sign
  // appears in the first frame after 13000.
  if (startTime != 0 && wb_NowTime - startTime > kRollMs) {
    Reveal();
    startTime = 0;
  }
  if (revealTime != 0 && wb_NowTime - revealTime > kShowMs) {
    revealTime = 0;
    CloseForm();
  }
}

// Needs a sign accepted by Start, since sign - 1 indexes the pictures.
void TWex_BallForm::Reveal() {
  shownBall = ballBack;
  signPicture = signPictures[size_t(sign - 1)];
  revealTime = wb_NowTime;
  if (ScreenEffectsOn()) {
    if (SceneWeather) SceneWeather->Burst(1, 325, 287);
  } else {
    Reach<ChatPort>().AddNotice("元宵生肖猜猜乐:【" + ZodiacBlessing(sign) + "】！", 0);
  }
  Twb_Man* own = GetOwnMan();
  if (own && (own->eventFlagByte & 1)) {
    Reach<ChatPort>().AddNotice("恭喜获得" + ItemName(kZodiacPrizeItem), 0);
    // Clears only bit 0, so a value of 3 becomes 2 and a second Reveal adds no further prize line.
    own->eventFlagByte = uint8_t(own->eventFlagByte & ~1);
  }
}

void TWex_BallForm::CloseForm() {
  SceneWeather.Free();
  if (!MenuHandler) return;
  // Modality is released only if this window holds it, leaving another window's modal state alone.
  if (MenuHandler->Modal == this) MenuHandler->SetModal(0, nullptr);
  MenuHandler->HideLater(this);
}

void OpenSelBallForm() {
  TWex_SelBallForm& window = RegisteredForm(SelBallForm);
  window.ShowChoice();
}

void CloseSelBallForm() {
  DropForm(SelBallForm);
}

// The window is hidden after a draw, not freed, so a later call starts the same one again.
void StartBallForm(int32_t sign) {
  RegisteredForm(BallForm).Start(sign);
}
