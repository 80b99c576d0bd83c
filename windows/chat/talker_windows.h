// The three small windows that serve the chat input: the channel pop-up, the form where the
// player types the name of a whisper partner, and the pop-up of the last ten people who
// whispered to the player.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "base/globals.h"
#include "ui/wb_menu.h"

class Twb_Editor;
class Twb_ModalButton;
class Twb_Button;

class Twb_ChannelPop : public Twb_PopForm {
 public:
  Twb_ChannelPop();
  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // Eight rows of the normal channels, or on the match server away from its common maps three.
  int32_t RowCount() const;
  // The row under the mouse, -1 for none.
  int32_t RowAtMouse() const;
  int32_t RowTop(int32_t row) const;

  int32_t Background = -1;
};

class Twb_SelectTalkerForm : public Twb_Form {
 public:
  Twb_SelectTalkerForm();
  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;

  // Empties the name field and gives it the focus, which brings the form up.
  void FocusEditor();
  // Hands the typed name to the first window that takes a whisper partner.
  void Confirm();
  void EnterPressed();
  void OpenTalkerPop();

  Twb_Editor* NameField = nullptr;
  Twb_ModalButton* OkButton = nullptr;
  Twb_ModalButton* CancelButton = nullptr;
  Twb_Button* ListButton = nullptr;
};

class Twb_TalkerPop : public Twb_PopForm {
 public:
  static constexpr int32_t kCapacity = 10;

  Twb_TalkerPop();
  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // A new id goes last, the oldest dropping out of a full list; a known id keeps its place.
  void AddRecentTalker(int32_t id, const std::string& name);
  int32_t EntryAtMouse() const;

  int32_t Count = 0;
  std::array<int32_t, kCapacity> Ids{};
  std::array<std::string, kCapacity> Names;
};

// A name as the recent-talker list shows it: 12 bytes or more cut to 11, or to 10 when the
// 11th would start a double-byte character.
std::string ListedTalkerName(const std::string& name);

inline Global<Twb_ChannelPop> ChannelPop;
inline Global<Twb_SelectTalkerForm> SelectTalkerForm;
inline Global<Twb_TalkerPop> TalkerPop;
