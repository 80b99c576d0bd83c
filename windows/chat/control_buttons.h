// The control bar's own widgets: the command shortcuts, the channel button left of the chat
// input, the quick-use slots and the mail bird.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "ui/wb_button.h"

// A shortcut to a command of the command panel (group x 1000 + index): shows the command's
// picture, runs it on a click, names it in its hint and can be dragged with the right button.
class Twb_TagButton : public Twb_Button {
 public:
  using Twb_Button::Twb_Button;

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  void ShowHint() override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void RightMouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void RightMouseUp(TShiftState shift, int32_t x, int32_t y) override;

  // -1, or a command without a picture, makes the button empty: it draws nothing and ignores
  // clicks, hints and drags.
  void SetCommand(int32_t number);
  // The number as it is, shown with the picture the button already has.
  void SetCommandRaw(int32_t number);

  int32_t Command = -1;
  bool Empty = true;
  bool Dragging = false;
  TIdEvent OnCommand;
  TNotifyEvent OnDragStart;
  TDropEvent OnDrop;
};

// The channel button: steps the chat channel on each click and shows its caption.
class Twb_DlgButton : public Twb_Button {
 public:
  static constexpr int32_t kChannels = 9;

  // Takes the caption set of the connection's chat mode.
  explicit Twb_DlgButton(Twb_GrBasic* parent);

  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // The channel and its caption.
  void ShowChannel(int32_t channel);

  std::array<std::string, kChannels> Captions;
  int32_t Channel = 0;
};

// The mail bird on the bar's right end: it flies in when a letter waits and rests there; a
// click on the resting bird asks for the waiting letters or opens the write-mail window.
class Twb_BirdButton : public Twb_GrBasic {
 public:
  static constexpr uint32_t kFrameMs = 120;
  static constexpr int32_t kRestFrame = 12;

  using Twb_GrBasic::Twb_GrBasic;
  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // A letter waits (the bird flies in) or not.
  void SetMailFlag(bool waiting);
  // The bar's bird button: a bird flying in flies out, otherwise it flies in.
  void ToggleFlight();
  // Where the frame is drawn: by the second log's top in its state 0, else at the rest.
  int32_t DrawTop() const;

  uint8_t MailWaiting = 0;
  uint8_t FlightMode = 0;  // 0 none, 1 flying in, 2 flying out
  int32_t Frame = 0;
  uint32_t FrameTime = 0;
  // 0 idle, 1 the mail list is shown, 2 a letter is read, 3 a letter is written.
  uint8_t MailWindowState = 0;
  // Clear once a player's letter or an unread listed letter came.
  uint8_t SystemFlag = 1;
};

// The control bar's bird, none without the bar.
Twb_BirdButton* MailBird();

// A chat channel's name in the normal or the match-server mode (empty for a channel the mode
// does not have); channel 8 is named only for a privileged role.
const char* ChannelCaption(int32_t channel, bool matchServer, bool privileged);
