// The invitation to join an organisation: who invites, the organisation's name, fifteen of its
// members, three figures and its fifteen rules one at a time, with accept and decline. The
// answer goes to the continuation as (1 or 0, inviter's name); the window then closes.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "ui/form_global.h"

class Twb_Button;
class Twb_ModalButton;
class Twb_FixedLabel;

// The inviting organisation as message 84 carries it (1,807 bytes of fixed fields).
struct OrgInvitationRecord {
  static constexpr size_t kSize = 1807, kMembers = 15, kRules = 15;
  std::string name;
  std::array<std::string, kMembers> members;
  int32_t firstFigure = 0, thirdFigure = 0;
  int64_t secondFigure = 0;
  std::array<std::string, kRules> rules;
};

// The fields that came whole; a cut record leaves the later ones empty (and is logged).
OrgInvitationRecord ReadOrgInvitation(std::string_view bytes);

using TInviteAnswer = std::function<void(uint8_t flag, const std::string& inviter)>;

class Twb_AskJoinOrgForm : public Twb_Form {
 public:
  Twb_AskJoinOrgForm();
  ~Twb_AskJoinOrgForm() override;

  void Paint() override;

  // The inviter's name, "@#@", then the record bytes.
  void ShowInvitation(const std::string& text, TInviteAnswer continuation);
  void RuleUp();
  void RuleDown();
  // Accept (1) or decline (0): the continuation hears it and the window closes.
  void Answer(uint8_t flag);
  // Where the question line starts.
  int32_t QuestionLeft() const;

  Twb_ModalButton* AcceptButton = nullptr;
  Twb_ModalButton* DeclineButton = nullptr;
  Twb_Button* RuleUpButton = nullptr;
  Twb_Button* RuleDownButton = nullptr;
  Twb_FixedLabel* NameLabel = nullptr;
  OrgInvitationRecord Record;
  uint8_t ShownRule = 1;
  bool Received = false;
  std::string RecordText;
  std::string InviterName;
  TInviteAnswer Continuation;
};

inline FormGlobal<Twb_AskJoinOrgForm> AskJoinOrgForm;

// Message 84's window: made, registered and shown unless one is already open; the answer goes
// to the organisation's join procedure.
void ShowOrgInvitationWindow(const std::string& text);
