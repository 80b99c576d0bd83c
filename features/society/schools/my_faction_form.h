// The school command window, TVorn_MyFactionForm: the school's commands on three pages (the
// master's, the seniors', the members'). A click checks the command against the player's standing
// and turns it into a school request, a question that leads to one, or a shared list.
#pragma once

#include <cstdint>
#include <string>

#include "features/society/schools/school_records.h"
#include "ui/form_global.h"
#include "ui/wb_menu.h"

class TVorn_MyFactionForm : public Twb_Form {
 public:
  static constexpr int32_t kMasterPage = 1, kSeniorPage = 2, kMemberPage = 3;

  TVorn_MyFactionForm();

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // The command panel's opening: made and registered when none is open, then shown.
  static void Open();
  // The page the command panel remembers, focused and modal.
  void ShowWindow();
  // The page goes back to the command panel; the window is unregistered and freed.
  void CloseWindow();

  // The command whose label holds the screen point, with its button's place in the window.
  struct CommandPlace {
    int32_t command = 0;  // 0: none
    int32_t left = 0, top = 0;
  };
  CommandPlace CommandAt(int32_t x, int32_t y) const;
  // The checks in their order, then the command's action (my_faction_commands.cpp).
  void RunCommand(int32_t command);

  // The continuations of the questions some commands ask.
  void DonateConfirmed(bool ok, int32_t amount);
  void NominateConfirmed(bool ok, const std::string& name);
  void JoinConfirmed(bool ok);
  void MergeVoteAnswered(bool ok);

  // The server's status answer to command 113 (message 191/7): kept, and the check consumed.
  void KeepMergeRecord(const std::string& record);

  int32_t Page = kMasterPage;
  bool MergeCheck = false;
  MyFactionStatusRd Status;
  int32_t Background = -1, ButtonStrip = -1, TabStrip = -1;

 private:
  void Hide();
  // Closes first, then sends [161][sub].
  void CloseAndSend(uint8_t sub);
  void CloseAndAskNames(int32_t pendingKind);
  bool PassesChecks(int32_t command) const;
  bool PassesFoundingChecks() const;
  void Found();
};

inline FormGlobal<TVorn_MyFactionForm> MyFactionForm;

// The tab (1..3) at a point in window coordinates, 0 for none.
int32_t MyFactionTabAt(int32_t x, int32_t y);
