/*
 * Gives access to the family messages' shared state and shows two sorts of notice: server texts,
 * routed by kind to one of two logs, and the free-PK question, whose refusal ends the game through
 * the stage hooks. The state is created at first use, so callers need no setup.
 */
#include "handlers/family_state.h"

#include "handlers/stage_hooks.h"
#include "net/game_link.h"
#include "ui/wb_dialogs.h"
#include "ui/wb_menu.h"

namespace {

constexpr char kFreePkNotice[] =
    "本游戏为自由PK游戏，在游戏各区域均有被PK危险，若继续游戏，则表示您接受机制；如您不同意，"
    "请关闭游戏。";

struct ServerNoticeKind {
  uint8_t kind;
  const char* prefix;
  int32_t channel;
  bool secondLog;
};
constexpr ServerNoticeKind kServerNoticeKinds[] = {
    {1, "每日公告: ", 10, false},
    {2, "", 21, true},
    {3, "系统讯息: ", 12, false},
    {13, "", 14, false},
};
constexpr uint8_t kFirstSecondLogKind = 5, kLastSecondLogKind = 12, kSecondLogChannelOffset = 16;

}  // namespace

FamilyState& FamilyStates() {
  if (!FamilyStateHolder) FamilyStateHolder.Create();
  return *FamilyStateHolder;
}

void ShowServerNotice(uint8_t kind, const std::string& text) {
  if (kind >= kFirstSecondLogKind && kind <= kLastSecondLogKind) {
    // Kinds 5 to 12 map to channels 21 to 28: kind 5 gives 5 + 16 = 21, the same channel the table
    // gives kind 2.
    Link().AddSecondLogLine(text, uint8_t(kind + kSecondLogChannelOffset));
    return;
  }
  // A kind in neither the range above nor the table, such as 4, shows nothing.
  for (const ServerNoticeKind& row : kServerNoticeKinds) {
    if (row.kind != kind) continue;
    if (row.secondLog)
      Link().AddSecondLogLine(text, uint8_t(row.channel));
    else
      Link().AddLogLine(row.prefix + text, row.channel, 1, 0);
    return;
  }
}

void ShowFreePkNotice() {
  if (FamilyStates().freePkNoticeShown) return;
  if (!BigOKCancelForm) {
    BigOKCancelForm.Create();
    // Registered only on creation, so asking again does not add the form to the menu twice.
    if (MenuHandler) MenuHandler->AddForm(BigOKCancelForm.get());
  }
  BigOKCancelForm->Ask(0, kFreePkNotice, [](bool confirmed, int32_t) {
    AnswerFreePkNotice(confirmed);
  });
}

void AnswerFreePkNotice(bool confirmed) {
  if (!confirmed) Hooks().EndByPlayer();
}
