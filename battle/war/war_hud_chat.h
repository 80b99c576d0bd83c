// The war HUD's own chat line: the line with its history, the channel button and the button of
// the channel pop-up; the talk target of the line's whisper channel.
#pragma once

#include <cstdint>
#include <string>

#include "ui/wb_edit.h"

class Twb_Button;
class Twb_Form;

// The chat line, the channel pop-up button and the channel button, made on the HUD.
void CreateWarChatControls(Twb_Form& hud);

// The chat line (at most 84 bytes): Enter sends, Up and Down walk the history. Its state (the
// channel, the talk target, the history and the last send) lives in WarHud; without it the line
// does nothing.
class Twb_WarChatEdit : public Twb_Editor {
 public:
  static constexpr int32_t kMaxLine = 84;
  static constexpr int32_t kChannels = 9;

  explicit Twb_WarChatEdit(Twb_GrBasic* parent);
  ~Twb_WarChatEdit() override;

  void KeyDown(uint16_t& key, TShiftState shift) override;

  void SendLine();
  void HistoryPrevious();
  void HistoryNext();
  // From the channel pop-up: channel 0..8 shown and the line focused; channel 1 brings up the
  // whisper-partner form unless it is open. Another index does nothing.
  void SelectChannel(int32_t channel);
  // As SelectChannel without the whisper-partner form.
  void SetChannel(int32_t channel);
  // The channel taken and shown on the channel button, without the focus; false for an index
  // outside 0..8 or without the HUD's state.
  bool ShowChannel(int32_t channel);
  // From the whisper-partner form: a known player of the name becomes the talk target.
  void SetTalkTargetByName(bool confirmed, const std::string& name);
  // From a name clicked in the log or a character: a known player becomes the talk target.
  void SetTalkTarget(int32_t playerId);
  // The channel button stepped its channel: the line takes it and the focus.
  void TakeButtonChannel();

  Twb_Button* ChannelPopupButton = nullptr;
  Twb_Button* ChannelButton = nullptr;  // none while the chat windows are not built
};

// The HUD's chat line while the HUD shows; none otherwise.
Twb_WarChatEdit* ShownWarChatEdit();
