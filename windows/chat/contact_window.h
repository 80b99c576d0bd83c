// The contact window: in mode 1 the refused talkers, in mode 2 the friends (both the role's
// contact files, written when the window closes) and in mode 3 the refused-mail list the server
// keeps, changed through requests and answers.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/form_global.h"
#include "ui/scroll_form.h"

class TVorn_StopListen : public TVorn_ScrollForm {
 public:
  static constexpr int32_t kRows = 12;
  static constexpr size_t kMaxRefusedMail = 30;

  TVorn_StopListen();

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void CloseClicked() override { Close(); }

  // Mode 1 and 2 read the role's files; mode 3 takes the server's names, each prefixed by its
  // length. The view starts at the top; the window is focused and modal.
  void LoadLists(uint8_t mode, const std::string& data);
  // Message 190 sub-code 5: [kind:1][result:1] for the pending add (1) or removal (2).
  void RefusedMailResult(const std::string& payload);
  void AddTyped(const std::string& typed);
  void PickedTarget(int32_t button, TShiftState shift);
  void RemoveConfirmed();
  void RemoveRefusedMail();
  void AddRefusedMail(const std::string& typed);
  void Close();
  void ResetView();
  void ScrollToEnd();

  // The entry count of the mode's lists.
  int32_t EntryCount() const;
  // The entry of the row under the mouse, -1 for none.
  int32_t EntryAtMouse() const;
  // The friend whose mark zone (the row's first 30 pixels) holds the point; -1 for none or
  // outside the friend list.
  int32_t MarkAt(int32_t x, int32_t y) const;

  uint8_t Mode = 1;
  std::vector<std::string> Names, Ids;                           // modes 1 and 3
  std::vector<std::string> FriendNames, FriendMarks, FriendIds;  // mode 2
  int32_t Selected = -1;
  std::string PendingName;
  int32_t PendingIndex = -1;
  int32_t Track = -1;

 private:
  // The entry of the row whose span fromX .. toX holds the point, -1 for none.
  int32_t EntryAt(int32_t fromX, int32_t toX, int32_t x, int32_t y) const;
  bool Listed(const std::string& name) const;
  void AskName();
  void BeginPick();
  void Append(const std::string& name, const std::string& id);
  void RemoveAt(size_t index);
};

inline FormGlobal<TVorn_StopListen> StopListen;

// Creates, registers and loads the window in that mode (the command panel's 1007, 1008 and the
// organisation windows' friend input); mode 3 with the server's names.
void OpenContactWindow(uint8_t mode, const std::string& data);
