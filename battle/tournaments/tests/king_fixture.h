// The champion-king windows' world for the tests: the own man named "Own" (id kKingOwnId), the
// team and prize tables, the shared prompts, the connection's queue, and fakes that record the
// notices and the selection lists and mask the word "xx".
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/globals.h"
#include "battle/tournaments/king_tables.h"
#include "net/commute.h"
#include "tests/support/port_layers.h"
#include "tests/support/queued_requests.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/shell_port.h"
#include "ui/wb_dialogs.h"
#include "ui/wb_edit.h"
#include "ui/wb_menu.h"
#include "world/men/man_manager.h"
#include "world/men/managers/group_manager.h"
#include "world/men/managers/player_manager.h"

inline constexpr int32_t kKingOwnId = 5000;

struct KingFakes final : ChatPort, ShellPort {
  void AddNotice(const std::string& text, int32_t colour) override {
    notices.push_back(text + "/" + std::to_string(colour));
  }
  void ShowChoiceList(int32_t kind, const std::string& text) override {
    lists.push_back(std::to_string(kind) + ":" + text);
  }
  std::string MaskDirtyWords(const std::string& text, const std::string&) const override {
    std::string masked = text;
    for (size_t at = masked.find("xx"); at != std::string::npos; at = masked.find("xx", at + 4))
      masked.replace(at, 2, "****");
    return masked;
  }
  std::vector<std::string> notices, lists;
};

// Sets the world up and takes it down with the test.
class KingWorld {
 public:
  void SetUpKingWorld() {
    fakes = &LayerAnswer<ChatPort, ShellPort>(std::make_unique<KingFakes>());
    PlayerManager.Create();
    ManManager.Create(kKingOwnId);
    ManManager->AddOwnMan();
    GetOwnMan()->SetPlayerName("Own");
    GroupManager.Create();
    Commute.Create();
    // The shared prompts as the kit's set-up registers them, the text field shown.
    MenuHandler->AddForm(&TextInputForm.Create());
    MenuHandler->AddForm(&OKCancelForm.Create());
    TextInputForm->TextEditor->Visible = true;
  }

  // A team at place t: its password and members.
  static void SetTeam(int32_t t, const std::string& password,
                      const std::vector<std::string>& members) {
    KingTeam& team = KingData().teams[size_t(t - 1)];
    team = {};
    team.password = password;
    for (size_t m = 0; m < members.size(); ++m) team.members[m] = members[m];
  }
  // A team of n members led by `leader`, named leader1, leader2...
  static std::vector<std::string> Members(const std::string& leader, int32_t n) {
    std::vector<std::string> names{leader};
    for (int32_t m = 2; m <= n; ++m) names.push_back(leader + std::to_string(m));
    return names;
  }
  // The own man's group: led by him or by another man, with `others` members besides the
  // leader.
  static void JoinGroup(bool ownLeads, int32_t others) {
    const int32_t leader = ownLeads ? kKingOwnId : 7000;
    if (!ownLeads) ManManager->AddMan(leader);
    Twb_Group* group = GroupManager->GetGroup(GroupManager->AddGroup(leader, "group"));
    if (!ownLeads) group->AddMember(GetOwnMan());
    for (int32_t m = int32_t(group->count); m < others; ++m)
      group->AddMember(ManManager->GetMan(ManManager->AddMan(7100 + m)));
  }
  // Groups gone; the own man's links to them too.
  static void LeaveGroup() {
    GroupManager->Clear();
    GetOwnMan()->groupId = 0;
    GetOwnMan()->groupLeader = 0;
    GetOwnMan()->group = nullptr;
  }
  static void Type(const std::string& text) {
    TextInputForm->TextEditor->SetText(text);
    TextInputForm->Confirm();
  }
  static std::vector<std::string> Sent() { return TakeRawQueuedRequests(); }
  static std::string Request(std::initializer_list<uint8_t> bytes, const std::string& text = {}) {
    std::string r;
    for (uint8_t b : bytes) r += char(b);
    return r + text;
  }
  std::vector<std::string> TakeNotices() { return std::exchange(fakes->notices, {}); }

  KingFakes* fakes = nullptr;
};
