// The user agreement window TForm2: the agreement text with an agree and a disagree button,
// shown modally at start when the launcher asks for it. This is its control model; ShowModal
// shows it with the game's text drawing inside the client's window.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class ScreenPort;

class TForm2 {
 public:
  static constexpr int kAccepted = 1;
  static constexpr int kDeclined = 2;
  static constexpr int32_t kWidth = 800, kHeight = 600;
  static constexpr int32_t kPanelHeight = 89;
  static constexpr int32_t kLineHeight = 18;

  // Loads the scrambled agreement file line by line into the memo; true at once when there is
  // no such file, false when it cannot be read.
  bool LoadText(const std::string& fileName);
  void Button1Click() { ModalResult = kAccepted; }
  void Button2Click() { ModalResult = kDeclined; }
  // Moves the memo's first shown line, kept within the text.
  void ScrollBy(int32_t lines);
  // The memo's keys: the arrows, the page keys, Home and End.
  void KeyDown(uint16_t key);
  int32_t VisibleLines() const;

  // Shows the window in the client's window until the player decides; closing the window
  // declines. Declined as well when no event source is installed or the screen cannot open.
  int ShowModal(ScreenPort& screen, bool fullScreen, const std::string& caption);

  std::string Button1Caption = "同意";
  std::string Button2Caption = "不同意";
  std::vector<std::string> Memo1;
  int32_t TopLine = 0;
  int ModalResult = 0;
};
