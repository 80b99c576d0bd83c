// The ferry bar (TVorn_BoatMenuTemp): while the own role rides a scheduled ferry it takes the
// control bar's place. It looks like the sailing panel with fixed gauges and eight buttons that
// only show their names; its chat line, channel button and channel pop-up drive the control
// bar's chat. Resting the mouse on the position mark opens the crew-post pop-up with the name of
// the sea zone.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "features/sea/ship_channel_controls.h"
#include "ui/form_global.h"
#include "ui/wb_menu.h"

class TVorn_WorkerPop;
class Twb_AddButton;
class Twb_Button;
class Twb_Editor;

// The ferry bar's channel button steps like the other ship screens' buttons.
using TVorn_TempDlgButton = TVorn_DlgButton;

class TVorn_BoatMenuTemp final : public Twb_Form {
 public:
  static constexpr Rect kPositionMark{502, 477, 520, 495};
  static constexpr uint32_t kHoverMs = 400;

  // Builds the bar and its children; the channel button starts on the control bar's channel;
  // both pop-ups are registered.
  TVorn_BoatMenuTemp();
  // Unregisters and frees both pop-ups.
  ~TVorn_BoatMenuTemp() override;

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;

  void Focus();
  void Close();
  // From the channel pop-up: the channel on both buttons, the chat line focused; the whisper
  // channel also opens the partner's name field.
  void SelectChannel(int32_t channel);
  // The position mark under the mouse at `now`: after 400 ms of the first touch the crew-post
  // pop-up opens with the sea zone's name while it is closed.
  void HoverPositionMark(int32_t mouseX, int32_t mouseY, uint32_t now);

  std::array<Twb_AddButton*, 8> Buttons{};
  Twb_Editor* ChatLine = nullptr;
  TVorn_TempDlgButton* ChannelDropDown = nullptr;
  Twb_Button* ChannelButton = nullptr;
  std::unique_ptr<TVorn_ChannelPop> ChannelPop;
  std::unique_ptr<TVorn_WorkerPop> WorkerPop;
  bool Hovered = false;
  uint32_t HoverStart = 0;
  std::string ZoneText;

 private:
  void DrawTips(int32_t mouseX, int32_t mouseY) const;
  int32_t labels_ = -1, gauges_ = -1, icons_ = -1, background_ = -1, mark_ = -1;
};

inline FormGlobal<TVorn_BoatMenuTemp> BoatMenuTemp;

// Boarding a ferry: the control bar hides and the bar is made, registered and focused unless it
// exists.
void CreateBoatMenuTemp();
// Leaving it: the bar closes and the control bar shows again.
void CloseBoatMenuTemp();
