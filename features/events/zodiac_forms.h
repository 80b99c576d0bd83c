// The lantern-festival zodiac guessing game: the pick window, where the player chooses one of the
// twelve signs and sends it, and the draw window, a banner whose rolling ball turns into the drawn
// sign after three seconds and goes three seconds later.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "ui/form_global.h"
#include "ui/wb_menu.h"

class TWex_Scroll2;
class Twb_Label;

inline constexpr int32_t kZodiacSigns = 12;
// The blessing of sign 1..12; empty outside.
std::string ZodiacBlessing(int32_t sign);

// A window that closes itself 250 ms after it is told to, from its own drawing.
class TWex_CloseForm : public Twb_Form {
 public:
  static constexpr uint32_t kCloseDelayMs = 250;

  void Draw(Twb_MenuHandler& handler) override;
  void StartClose();

  uint8_t closing = 0;
  uint32_t closeTime = 0;
  std::function<void()> closeProc;

 protected:
  // After the window's own drawing: the mouse-over claim and the children, then the close
  // procedure once the delay has passed.
  void FinishDraw(Twb_MenuHandler& handler);
};

class TWex_SelBallForm final : public TWex_CloseForm {
 public:
  static constexpr int32_t kShownSigns = 8;

  TWex_SelBallForm();
  ~TWex_SelBallForm() override;

  void Paint() override;
  // The signs of the scroll's lines, the one under the mouse boxed in red.
  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // Eight signs at a time, scrolling by the other four; focused and modal.
  void ShowChoice();
  // OK: [49][192][1][selected sign + 1] (0 with none chosen), then the delayed close.
  void Choose();

  int32_t selectedSign = -1;
  int32_t signUnderMouse = -1;
  std::unique_ptr<TWex_Scroll2> scroll;
  Twb_Label* title = nullptr;
  Twb_Button* closeButton = nullptr;
  Twb_Button* okButton = nullptr;
  Twb_Button* cancelButton = nullptr;
};

class TWex_BallForm final : public Twb_Form {
 public:
  static constexpr uint32_t kRollMs = 3000, kShowMs = 3000;

  TWex_BallForm();
  void Draw(Twb_MenuHandler& handler) override;

  // Rolls the ball towards sign 1..12 with the weather's pieces; another sign is refused.
  void Start(int32_t sign);
  // The sign's picture, the burst or the blessing line, and the prize line once.
  void Reveal();
  // The weather goes and the window hides; it stays for the next draw.
  void CloseForm();

  uint32_t startTime = 0;
  uint32_t revealTime = 0;
  uint8_t sign = 0;
  int32_t shownBall = -1;
  int32_t signPicture = -1;
  int32_t banner = -1, rollingBall = -1, ballBack = -1;
  std::array<int32_t, kZodiacSigns> signPictures{};
};

inline FormGlobal<TWex_SelBallForm> SelBallForm;
inline FormGlobal<TWex_BallForm> BallForm;

// The pick window made, registered and shown; an open one is kept.
void OpenSelBallForm();
// Ends its modality, takes it from the window manager and frees it.
void CloseSelBallForm();
// The draw window made and registered once, then started on the sign.
void StartBallForm(int32_t sign);
