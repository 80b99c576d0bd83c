// The light objects the board and table games build their screens from. They are not widgets
// and are not registered with the window manager: the owning game draws them from its own
// drawing, passes its presses to them and frees them. They draw into FramePic; buttons and
// message boxes still claim the manager's mouse-over when the mouse lies on them.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ui/wb_menu.h"

class Twb_Mem8bit;
class Twb_MrgFile;

// Kind 0 fires at once with the press's shift and x; kinds 1 (push button, frame 1 while
// pressed) and 2 (hover button) fire 250 ms after the press, with (0, 0).
class TB_SGameBtn {
 public:
  // With an archive the named entry is its strip; without one the name is looked up in the
  // named picture database.
  TB_SGameBtn(Twb_MrgFile* archive, std::string_view pictureName);
  ~TB_SGameBtn();

  void SetBounds(uint16_t x, uint16_t y, uint16_t w, uint16_t h);
  void Press(TShiftState shift, int32_t x, int32_t y);
  void Paint();
  void Draw(Twb_MenuHandler& handler);

  uint32_t PressTime = 0;
  uint8_t Frame = 0;
  uint16_t X = 0, Y = 0, W = 0, H = 0;
  bool Pressed = false;
  std::unique_ptr<Twb_Mem8bit> Picture8;
  int32_t PictureIndex = -1;
  uint8_t ButtonKind = 1;
  bool Enabled = true;
  std::function<void(TShiftState, int32_t)> OnClick;
  bool Visible = true;
  bool Hover = false;
};

class TB_SGameImage {
 public:
  // Loads the entry when both are given.
  TB_SGameImage(Twb_MrgFile* archive, std::string_view entryName);
  ~TB_SGameImage();

  void SetBounds(uint16_t x, uint16_t y, uint16_t w, uint16_t h);
  void Draw();

  std::unique_ptr<Twb_Mem8bit> Picture8;
  uint16_t X = 0, Y = 0, W = 0, H = 0;
  bool Visible = true;
};

struct TB_SGameMsgLine {
  std::string Text;
  int32_t X = 0, Y = 0, W = 0, H = 0;
};

// A 196 x 144 box centred on the screen with no button, OK and cancel, or OK alone; reused for
// every message of a table.
class TB_SGameMsgForm {
 public:
  TB_SGameMsgForm();

  // Layout 0 no buttons, 1 OK and cancel, 2 OK alone.
  void Show(const std::string& text, uint8_t layout, int32_t value,
            std::function<void(bool confirmed, int32_t value)> continuation);
  void Draw(Twb_MenuHandler& handler);
  // Layout 0 only: hides the box, confirms, then runs the close callback once.
  void ClickNoButtons();

  int32_t BackPicture = -1;
  uint8_t Layout = 0;
  std::vector<TB_SGameMsgLine> Lines;
  TB_SGameBtn OkButton;
  TB_SGameBtn CancelButton;
  int32_t Value = 0;
  std::function<void(bool, int32_t)> Continuation;
  uint16_t X = 302, Y = 228, W = 196, H = 144;
  bool Visible = false;
  TNotifyEvent OnClose;

 private:
  void Answer(bool confirmed);
};

class TB_SGameLabel {
 public:
  void SetBounds(uint16_t x, uint16_t y, uint16_t w, uint16_t lineHeight);
  void SetVisible(bool visible);
  void SetBlinking(bool blinking);
  // Steps the blink, then draws the text in the shown phase.
  void Draw();

  bool Visible = true;
  bool Blinking = false;
  uint32_t BlinkStart = 0;
  std::string Text;
  uint16_t X = 0, Y = 0, W = 0, LineHeight = 0;
  uint32_t OnTime = 500, OffTime = 500;
  uint16_t BackColor = 0;
  uint16_t FontColor = 0xFFFF;
  bool Shown = true;
};

// Counts down in hundredths of a second; on reaching 0 it starts again from StartValue and
// reports its tag.
class TB_Timer {
 public:
  void SetHms(uint8_t hours, uint8_t minutes, uint8_t seconds, uint8_t hundredths);
  void SetValue(uint32_t hundredths);
  void SetStart(uint32_t hundredths);
  void SetRunning(bool running);
  void Tick();

  uint32_t LastTick = 0;
  bool Running = false;
  uint32_t Remaining = 0;
  uint32_t StartValue = 0;
  int32_t Tag = 0;
  uint8_t Hours = 0, Minutes = 0, Seconds = 0, Hundredths = 0;
  std::function<void(int32_t tag)> OnExpire;

 private:
  uint32_t FromParts() const;
  void ToParts();
};
