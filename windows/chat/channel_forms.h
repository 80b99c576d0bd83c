// Two small modal windows of one shape that set per-role chat preferences: the subscription
// channels the server sends to this client (OK stores them and tells the server), and the chat
// selector channels the command "切换频道" steps through.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "ui/form_global.h"
#include "ui/wb_menu.h"

class Twb_ModalButton;

// The shape both share: a column pair of switches, each toggling one flag, and OK and cancel.
class ChannelSwitchForm : public Twb_Form {
 public:
  struct Switch {
    Rect rect;  // relative to the window
    const char* onLabel;
    const char* offLabel;
    size_t flag;  // index into Flags
  };

  ChannelSwitchForm(int32_t top, std::vector<Switch> switches);

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // Copies the stored flags, focuses OK and makes the window modal.
  void Open();
  virtual void Confirm() = 0;
  void Close();
  // The switch under a screen point, -1 for none.
  int32_t SwitchAt(int32_t x, int32_t y) const;

  std::vector<Switch> Switches;
  std::vector<uint8_t> Flags;
  Twb_ModalButton* OkButton = nullptr;
  Twb_ModalButton* CancelButton = nullptr;

 protected:
  virtual std::vector<uint8_t> StoredFlags() const = 0;
  virtual void FreeWindow() = 0;
};

class Twb_ChannelForm : public ChannelSwitchForm {
 public:
  Twb_ChannelForm();
  // Stores the flags and sends request 42: each channel 1..13 with its flag.
  void Confirm() override;

 protected:
  std::vector<uint8_t> StoredFlags() const override;
  void FreeWindow() override;
};

class TVorn_ChannelHotKey : public ChannelSwitchForm {
 public:
  TVorn_ChannelHotKey();
  void Paint() override;
  void Confirm() override;

 protected:
  std::vector<uint8_t> StoredFlags() const override;
  void FreeWindow() override;
};

inline FormGlobal<Twb_ChannelForm> ChannelForm;
inline FormGlobal<TVorn_ChannelHotKey> ChannelHotKey;

// The system menu's channel button and the command panel's "设定切换频道".
void OpenChannelForm();
void OpenChannelHotKey();
