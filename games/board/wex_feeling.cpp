/*
 * Loads the emote pictures and animations up front, then serves two separate paths. A press enters
 * through TakePress and marks a button, which reports from a later Draw; that path ends in
 * OnChoose and starts no animation here. Show is the other path: it starts one seat's animation,
 * and Draw then paints the bubble and updates the animation while it is Running. Clicks, hints and
 * animations therefore move on only while Draw keeps being called.
 */
#include "games/board/wex_feeling.h"

#include <cstdio>
#include <string>

#include "games/board/sheet_animation.h"
#include "games/board/wex_game_btn.h"
#include "games/board/wex_game_parts.h"
#include "games/host/game_pictures.h"
#include "gfx/simplified_chinese.h"
#include "gfx/wb_pic.h"
#include "ui/kit_clock.h"

namespace {

constexpr uint8_t kWexAniOnePass = 2;
constexpr uint8_t kWexAniTimed = 3;
constexpr uint32_t kWexEmoteFrameMs = 100;
constexpr uint32_t kWexPassEmoteMs = 1000;

struct WexPoint {
  int32_t x, y;
};

constexpr WexPoint kWexBubblePoints[kWexSeats] = {{418, 287}, {566, 231}, {495, 110}, {347, 130}};
constexpr WexPoint kWexSeatAdjust[kWexSeats] = {{8, 0}, {2, 0}, {2, 10}, {8, 10}};

// Emotes 1 to 4: a strip played once.
struct WexEmoteStrip {
  const char* picture;
  int32_t columns;
};
constexpr WexEmoteStrip kWexEmoteStrips[4] = {
    {"A_feeling1", 20}, {"A_feeling2", 30}, {"A_feeling3", 20}, {"A_feeling4", 20}};

constexpr const char* kWexEmoteHints[kWexEmoteButtons] = {
    "好冷",         "动作好慢", "神啊！救救我", "哈哈  舍我其谁",
    "牌是你养的喔", "拿去买药", "山水有相逢啦", "骗吃骗吃"};

// Emotes 1 to 4 index the strip table, so `emote` must be at least 1. Emotes 5 to 8 become
// single-cell pictures numbered from 1: emote 6 loads "Str_felling2", or "Str_felling2s" for
// simplified Chinese. Anything above 8 keeps "A_pass".
std::unique_ptr<TWex_Ani> MakeEmoteAni(Twb_MrgFile* archive, int32_t emote) {
  if (emote <= 4) {
    const WexEmoteStrip& strip = kWexEmoteStrips[emote - 1];
    auto ani = MakeWexAni(archive, strip.picture, strip.columns, 1);
    ani->EndMode = kWexAniOnePass;
    return ani;
  }
  std::string name = "A_pass";
  if (emote <= 8) {
    char text[24];
    std::snprintf(text, sizeof text, "Str_felling%d%s", emote - 4,
                  IsSimplifiedChinese(0) ? "s" : "");
    name = text;
  }
  auto ani = MakeWexAni(archive, name, 1, 1);
  ani->EndMode = kWexAniTimed;
  return ani;
}

}  // namespace

TWex_Feeling::TWex_Feeling(Twb_MrgFile* archive, uint8_t kind)
    : Kind(kind), PanelPicture(LoadGameSprite(archive, "F_feeling")) {
  for (int32_t i = 0; i < kWexEmoteButtons; ++i) {
    auto& button = Buttons[size_t(i)];
    // Row i of the picture belongs to button i: index 2 gets {0, 40, 20, 60}, and the button adds
    // {20, 40, 40, 60} as its second frame.
    button = std::make_unique<TWex_GameBtn>(archive, true, Rect{0, 20 * i, 20, 20 * (i + 1)},
                                            "Btn_feeling");
    button->Kind = 2;
    button->Tag = uint32_t(i + 1);
    button->HintEnabled = true;
    // OnChoose is read at the click, so the owner may set it after construction.
    button->OnClick = [this](uint32_t tag) {
      if (OnChoose) OnChoose(uint8_t(tag));
    };
    button->OnHover = [this](uint32_t tag) { ShowHint(tag); };
  }
  for (int32_t seat = 0; seat < kWexSeats; ++seat) {
    char name[16];
    std::snprintf(name, sizeof name, "F_Tk%.d", seat + 1);
    BubblePictures[size_t(seat)] = LoadGameSprite(archive, name);
    for (int32_t emote = 1; emote <= kWexEmotes; ++emote) {
      Animations[size_t(seat)][size_t(emote - 1)] = MakeEmoteAni(archive, emote);
    }
  }
}

TWex_Feeling::~TWex_Feeling() = default;

void TWex_Feeling::Place(int32_t x, int32_t y) {
  PanelX = x;
  PanelY = y;
  for (int32_t i = 0; i < kWexEmoteButtons; ++i) {
    // A pitch of 25 leaves 5 pixels between buttons; index 6 falls in column 2, row 1, at (x + 53,
    // y + 29).
    Buttons[size_t(i)]->SetBounds(int16_t(x + 3 + 25 * (i % 4)), int16_t(y + 4 + 25 * (i / 4)), 20,
                                  20);
  }
}

void TWex_Feeling::Show(uint8_t seat, uint8_t emote) {
  if (seat < 1 || seat > kWexSeats) return;
  SeatIndex = uint8_t(seat - 1);
  Emote = emote;
  ShowTime = MainLoopClock;
  const WexPoint adjust = kWexSeatAdjust[SeatIndex];
  const WexPoint bubble = kWexBubblePoints[SeatIndex];
  BubbleX = bubble.x;
  BubbleY = bubble.y;
  const int32_t x = bubble.x + adjust.x, y = bubble.y + adjust.y;
  // An emote out of range has already updated the seat, time and bubble fields; only the animation
  // is skipped, which keeps the index below valid.
  if (emote < 1 || emote > kWexEmotes) return;
  TWex_Ani& ani = *Animations[SeatIndex][size_t(emote - 1)];
  if (emote <= 2) {
    ani.Start(x + 4, y + 10, kWexEmoteFrameMs, BubbleDuration);
  } else if (emote <= 4) {
    ani.Start(x + 52, y + 5, kWexEmoteFrameMs, BubbleDuration);
  } else if (emote <= 8) {
    // A single cell needs no frame change, so the frame time equals the whole duration. Seat 1,
    // emote 5 starts at (418 + 8 + 11, 287 + 0 + 13) = (437, 300).
    ani.Start(x + 11, y + 13, BubbleDuration, BubbleDuration);
  } else {
    ani.Start(x + 27, y - 13, kWexEmoteFrameMs, kWexPassEmoteMs);
  }
}

void TWex_Feeling::Draw(Twb_MenuHandler& handler) {
  DrawWexPicture(PanelPicture.get(), PanelX, PanelY);
  // Clicks fire inside this loop, so OnChoose must not destroy the panel. Index order also lets a
  // lower-row hint cover the upper row, which is already drawn.
  for (auto& button : Buttons) button->Draw(handler);
  for (int32_t seat = 0; seat < kWexSeats; ++seat) {
    const WexPoint bubble = kWexBubblePoints[seat];
    for (auto& ani : Animations[size_t(seat)]) {
      if (!ani->Running) continue;
      DrawWexPicture(BubblePictures[size_t(seat)].get(), bubble.x, bubble.y);
      ani->Update();
    }
  }
}

bool TWex_Feeling::TakePress(const void* object) {
  if (!object) return false;
  for (auto& button : Buttons) {
    if (button.get() == object) {
      button->MouseDown(0);
      return true;
    }
  }
  return false;
}

const char* TWex_Feeling::HintText(uint32_t tag) {
  return tag >= 1 && tag <= kWexEmoteButtons ? kWexEmoteHints[tag - 1] : "";
}

WexHintBox TWex_Feeling::HintBox(uint32_t tag) const {
  const std::string_view text = HintText(tag);
  if (tag < 1 || tag > kWexEmoteButtons) return {};
  const TWex_GameBtn& button = *Buttons[tag - 1];
  // An 8-byte text gives width 68, so its box starts (68 - 20) / 2 = 24 pixels left of the button.
  const int32_t width = int32_t(text.size()) * 8 + 4;
  return PlaceWexHint(button.X - (width - button.Width) / 2, button.Y - 20, text.size());
}

void TWex_Feeling::ShowHint(uint32_t tag) {
  const WexHintBox box = HintBox(tag);
  DrawWexHint(box.x, box.y, HintText(tag));
}
