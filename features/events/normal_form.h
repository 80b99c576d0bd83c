// The multi-purpose form: one window, one instance at a time, whose mode byte chooses what it is:
// 0 a text panel, 1 a broadcast quiz question that closes itself after five seconds, 2 an
// equipment set, 3 and 4 the inner-pill window (small and full) with its training buttons.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/form_global.h"
#include "ui/wb_menu.h"

class TVorn_CartButton;
class TWex_ItemImage;
class Twb_CloseButton;

// A text the form draws: relative to the window for its labels, on the screen for the info
// lines.
struct NormalFormLabel {
  std::string text;
  int32_t x = 0, y = 0;
  int32_t wrap = 0, lineHeight = 0;
  uint16_t colour = 0;
  int32_t lineGap = 0;   // added to the line height
  uint8_t fontKind = 0;  // 0 the small font, any other the large one
  uint8_t visible = 0;   // read for the info lines
};

class TWex_NormalForm final : public Twb_Form {
 public:
  static constexpr int32_t kItemPictures = 8, kTabs = 4, kPips = 12, kCountdownSeconds = 5;

  explicit TWex_NormalForm(uint8_t mode);

  void Paint() override;
  // Showing shows the children, except mode 1's close button, which stays hidden.
  void SetVisible(bool visible) override;
  // Mode 1's countdown runs here and closes the window when it reaches 0.
  void Draw(Twb_MenuHandler& handler) override;

  // Ends modality, unregisters and frees the open form; nothing without one.
  static void CloseForm();

  // Mode 1: the question with a five-second countdown, focused. Other modes: focused and
  // modal, the text unused.
  void ShowQuestion(const std::string& text);
  void SetCountdown(int32_t seconds);
  // Mode 1: "第n题", the doubled-reward mark, and the reward of the question number.
  void ShowQuestionNumber(int32_t number, uint8_t bonus);
  // Mode 2: set 1..3 in the eight item pictures; other sets change nothing.
  void ShowItemSet(int32_t set);
  // Modes 3 and 4: the info lines from the inner-pill values.
  void ShowPillInfo();
  void ShowPillInfoFull();
  // Mode 0: the main text at (x, y) in the colour and font kind.
  void SetText(const std::string& text, uint16_t colour, uint8_t fontKind, int32_t y, int32_t x);
  void SetTextFont(uint8_t fontKind);
  void SetLineGap(int32_t gap);
  // The inner-pill buttons 1..6 (modes 3 and 4 only).
  void ButtonClicked(int32_t button);

  uint8_t mode = 0;
  uint8_t countdownRunning = 0;
  int32_t secondsLeft = 0;
  uint32_t countdownBase = 0;
  NormalFormLabel numberLabel, mainLabel, countdownLabel, bonusLabel, rewardLabel;
  uint8_t bonus = 0, rewardShown = 0;
  Twb_CloseButton* closeButton = nullptr;
  std::array<int32_t, kTabs> tabPictures{-1, -1, -1, -1};
  std::array<TWex_ItemImage*, kItemPictures> itemPictures{};
  std::vector<NormalFormLabel> infoLines;
  uint8_t infoShown = 0, fullInfoShown = 0;
  int32_t pipPicture = -1;
  std::vector<TVorn_CartButton*> buttons;

 private:
  void AddPillButtons();
  void PaintBackground(int32_t left, int32_t top) const;
  void PaintPips(int32_t left, int32_t top) const;
  // The first three lines of both pill views, at (x, top + step x i).
  void AddCommonPillLines(int32_t x, int32_t top, int32_t step);
  void ShowElementItem();
};

inline FormGlobal<TWex_NormalForm> NormalForm;

// Closes the open form and registers a new one of the mode.
TWex_NormalForm& OpenNormalForm(uint8_t mode);

// The answers of the inner-pill window's questions.
void ConfirmTrainLevel(bool ok, int32_t points);
void ConfirmStoreValue(bool ok, int32_t points);
void ConfirmStrengthen(bool ok, int32_t kind);

// The attack increase of a strengthening level and its extra text; empty outside 0..12.
struct StrengthLevelTexts {
  const char* increase;
  const char* extra;
};
StrengthLevelTexts StrengthTexts(int32_t level);
