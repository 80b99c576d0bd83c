// The four-seat tables' emote panel: eight emote buttons in two rows of four with their hint
// texts, and per seat a bubble with nine emote animations.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "games/board/wex_game_parts.h"

class TWex_Ani;
class TWex_GameBtn;
class Twb_MenuHandler;
class Twb_Mem8bit;
class Twb_MrgFile;

inline constexpr int32_t kWexSeats = 4;
inline constexpr int32_t kWexEmotes = 9;
inline constexpr int32_t kWexEmoteButtons = 8;

class TWex_Feeling {
 public:
  // Kind 1, the four-seat table (the only kind), takes its pictures from the archive.
  TWex_Feeling(Twb_MrgFile* archive, uint8_t kind);
  ~TWex_Feeling();

  // The panel at (x, y) and its eight buttons laid out on it.
  void Place(int32_t x, int32_t y);
  // Seat 1..4, emote 1..9; other numbers start nothing.
  void Show(uint8_t seat, uint8_t emote);
  void Draw(Twb_MenuHandler& handler);
  // Forwards a press to the emote button that is `object`; false when none is.
  bool TakePress(const void* object);
  // The hint text of emote button 1..8 ("" otherwise).
  static const char* HintText(uint32_t tag);
  // Where button 1..8's hint box stands: centred above the button, kept on the screen.
  WexHintBox HintBox(uint32_t tag) const;

  uint8_t Kind = 1;
  std::unique_ptr<Twb_Mem8bit> PanelPicture;
  std::array<std::unique_ptr<TWex_GameBtn>, kWexEmoteButtons> Buttons;
  uint8_t SeatIndex = 0, Emote = 0;
  int32_t PanelX = 0, PanelY = 0;
  int32_t BubbleX = 0, BubbleY = 0;
  uint32_t ShowTime = 0;
  uint32_t BubbleDuration = 3000;
  std::array<std::array<std::unique_ptr<TWex_Ani>, kWexEmotes>, kWexSeats> Animations;
  std::array<std::unique_ptr<Twb_Mem8bit>, kWexSeats> BubblePictures;
  std::function<void(uint8_t emote)> OnChoose;

 private:
  void ShowHint(uint32_t tag);
};
