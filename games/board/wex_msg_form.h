// The table games' message box: a background picture, two buttons the owner makes and wires
// (yes/no, again/over) and placed text lines. It is the base of the score sheets.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TB_SGameBtn;
class Twb_MenuHandler;
class Twb_Mem8bit;
class Twb_MrgFile;

struct WexMsgLine {
  std::string text;
  int32_t x = 0, y = 0, width = 0, height = 0;
  uint16_t colour = 0;
};

class TWex_MsgForm {
 public:
  // The background is the archive's entry (none without an archive).
  TWex_MsgForm(Twb_MrgFile* archive, std::string_view background);
  virtual ~TWex_MsgForm();

  void SetBounds(uint16_t x, uint16_t y, int16_t width, int16_t height);
  void Show();
  // Layout 1: at (X + 75, Y + 26n + 31); layout 2: at (0, 25n + 30); n the line's index. Both
  // 8 pixels per text byte plus 8 wide, 22 high.
  void AddLine(const std::string& text, const std::string& secondText, uint8_t layout);
  void ClearLines();
  // The background at (X, Y).
  virtual void Paint();
  // While visible: Paint, then both buttons with their hover test.
  virtual void Draw(Twb_MenuHandler& handler);
  // Forwards a press to whichever of the two buttons is `object` (the window manager's object
  // under the mouse); false when neither is.
  bool TakePress(const void* object);

  std::unique_ptr<Twb_Mem8bit> Background;
  uint16_t X = 302, Y = 228;
  int16_t Width = 196, Height = 144;
  bool Visible = false;
  std::unique_ptr<TB_SGameBtn> FirstButton;
  std::unique_ptr<TB_SGameBtn> SecondButton;
  std::vector<WexMsgLine> Lines;
  std::vector<std::string> SecondTexts;
};
