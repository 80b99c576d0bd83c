// The chat channel controls of the screens that take the control bar's place at sea (the hold
// strip of the shipyard, the sailing panel, the ferry bar): a button that steps the channel and
// the channel pop-up. Both mirror their choice into the control bar's channel button, so a line
// goes out on the same channel wherever it is typed.
#pragma once

#include <cstdint>
#include <string>

#include "ui/wb_edit.h"
#include "windows/chat/control_buttons.h"
#include "windows/chat/talker_windows.h"

struct KitPlayer;

// Who holds a channel pop-up; it places the pop-up and takes the picked channel.
enum class ChannelPopOwner : uint8_t { kHold = 1, kSailingPanel = 2, kFerryBar = 3 };

// The channel after `channel` on the ship screens: 0..6, or 0..7 while the control bar's button
// has its extra channel (a privileged role), one fewer than the bar's own button.
int32_t NextShipChannel(int32_t channel, bool extraChannel);

// One press of a ship screen's channel button: the next channel and its caption on the button
// and on the control bar's button, the keyboard focus on `chatLine`, and on a type-1 ship in the
// shipyard the hold strip's lower-row arrows hidden again. The ferry bar's button shares it.
void StepShipChannel(Twb_DlgButton& button, Twb_Editor* chatLine);

// The control bar's channel button takes the channel and its caption, when the bar exists.
void MirrorControlBarChannel(int32_t channel);

// The channel (0..8) on a ship screen's drop-down button and on the control bar's button, the
// screen's chat line focused.
void ShowShipChannel(Twb_DlgButton& button, Twb_Editor* chatLine, int32_t channel);

// A channel (0..8) picked from a ship screen's pop-up: shown as above; the whisper channel also
// clears and focuses the partner's name field.
void PickShipChannel(Twb_DlgButton& button, Twb_Editor* chatLine, int32_t channel);

// The player becomes the control bar's whisper partner, told in the message log.
void TalkToShipPlayer(const KitPlayer& player);
// The same for a player named (any case); a name not in the game is told, and false.
bool TalkToShipPlayerNamed(const std::string& name);

// On a type-1 ship the shipyard's hold strip keeps its two lower-row arrows hidden.
void KeepHoldLowerArrowsHidden();

// The chat line of a ship screen: Enter sends the line through the control bar's line (emptied
// when the bar took it), Page Up and Page Down walk the control bar's history.
class TVorn_ShipChatLine : public Twb_Editor {
 public:
  using Twb_Editor::Twb_Editor;

  void KeyDown(uint16_t& key, TShiftState shift) override;
  void Send();
  // One line back (true) or on in the control bar's history, which the line then shows.
  void StepHistory(bool back);
};

class TVorn_DlgButton : public Twb_DlgButton {
 public:
  // `chatLine`: the line of the window that holds the button, focused after each press.
  TVorn_DlgButton(Twb_GrBasic* parent, Twb_Editor* chatLine);

  // Replaces the base's press; there is no click event.
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  Twb_Editor* ChatLine = nullptr;
};

class TVorn_ChannelPop : public Twb_ChannelPop {
 public:
  // At the owner's place: the hold strip's above its channel button, the others' lower left.
  explicit TVorn_ChannelPop(ChannelPopOwner owner);

  // The row under the pointer goes to the owner's channel choice.
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  ChannelPopOwner Owner;
};
