/*
 * Turns a chosen menu line into its action: a request, the race form, a way into the headquarters
 * or the answer to a task. ChooseChampionshipLine picks the action by the menu's kind, and kinds
 * without a case of their own count only if ChampionshipTaskOf knows them. Requests go out through
 * Commute or a request sender, and nothing is sent while that object does not exist.
 */
#include "battle/tournaments/championship_menu_choices.h"

#include <optional>
#include <string>

#include "base/port.h"
#include "base/shared_random.h"
#include "battle/stage/dialogue_battles.h"
#include "battle/tournaments/championship_menu.h"
#include "battle/tournaments/championship_menu_lines.h"
#include "battle/tournaments/wugon_race_form.h"
#include "net/commute.h"
#include "net/request_bytes.h"
#include "net/requests_family_misc.h"
#include "net/requests_role.h"
#include "ui/ports/chat_port.h"
#include "world/role/own_role.h"

namespace {

constexpr uint8_t kPop5Family = 0x31, kPop5RaceFamily = 0x9B;
constexpr uint8_t kPop5HeroListRequest = 0x04, kPop5PrizeExchange = 5, kPop5TaskAnswer = 0x1C;
constexpr uint8_t kPop5TokenExchange = 0x43;
// The own role's state words 1..27: any of them set keeps the carts out of the headquarters.
constexpr size_t kPop5FirstState = 1, kPop5LastState = 27;
// The task's field: the random number's range and the action's bytes.
constexpr int32_t kPop5TaskRandomRange = 113465536;
constexpr uint8_t kPop5TaskBattleKind = 14;

void Pop5Send(RequestBytes& request) {
  if (Commute) Commute->Send(request.str());
}

// The ranking page's requests, by line.
void Pop5AskRanking(int32_t line) {
  struct Pop5Ranking {
    uint8_t sub, value;
  };
  static constexpr Pop5Ranking kRankings[] = {
      {0x2B, 0x64}, {0x2B, 0x00}, {0x5A, 0x01}, {0x5A, 0x02}, {0x5A, 0x03}};
  // Guards the table index below; the caller closes the menu even when nothing was asked.
  if (line < 1 || line > 5) return;
  const Pop5Ranking& r = kRankings[line - 1];
  RequestBytes request(kPop5Family);
  request.Byte(r.sub).Byte(r.value);
  // The past results ask for edition 0.
  if (line == 5) request.Word(0);
  Pop5Send(request);
}

bool Pop5StateBlocksCarts() {
  if (!wb_Role1) return false;
  for (size_t s = kPop5FirstState; s <= kPop5LastState; ++s)
    if (wb_Role1->conditions[s] != 0) return true;
  return false;
}

// Line 1 walks in; kind 11's lines 2 and 3 and kind 12's and 13's line 2 bring a cart.
void Pop5EnterHeadquarters(uint8_t kind, int32_t line, int32_t lineCount) {
  if (line >= 2 && Pop5StateBlocksCarts()) {
    Reach<ChatPort>().AddNotice("状态中无法使用", 0);
    return;
  }
  if (line < 1 || line > lineCount) return;
  const int32_t choice = kind == 13 && line == 2 ? 3 : line;
  EnterHeadquarters(uint16_t(choice - 1));
}

}  // namespace

void AnswerChampionshipTask(uint8_t kind, bool carryOn) {
  const std::optional<ChampionshipTask> task = ChampionshipTaskOf(kind);
  if (!task) return;
  RequestBytes answer(kPop5RaceFamily);
  // The second byte is 1 to carry the task on and 2 to give it up.
  answer.Byte(kPop5TaskAnswer).Byte(carryOn ? 1 : 2).Byte(task->number);
  Pop5Send(answer);
  // Giving up ends with the answer; carrying on also sends a field action aimed at the task's
  // target.
  if (!carryOn) return;
  if (RoleRequests* sender = RoleSender()) {
    RoleRequests::FieldAction action;
    action.s1 = 1;
    action.random = SharedRandom(kPop5TaskRandomRange);
    action.ground = task->target;
    action.battleKind = kPop5TaskBattleKind;
    action.s2 = 1;
    sender->SendFieldAction(action);
  }
}

void ChooseChampionshipLine(Ttal_Pop_5& menu, int32_t line) {
  // Copied first, because the menu is closed in most branches.
  const uint8_t kind = menu.Kind;
  switch (kind) {
    case 0: {
      if (wb_Role1) wb_Role1->championshipChoice = uint8_t(line);
      RequestBytes request(kPop5RaceFamily);
      request.Byte(kPop5HeroListRequest).Byte(0).Byte(0).Byte(line);
      Pop5Send(request);
      return CloseChampionshipMenu();
    }
    case 1:
      OpenWugonRaceForm(uint8_t(line));
      return CloseChampionshipMenu();
    case 2:
      if (MiscFamilyRequests* sender = MiscFamilySender())
        sender->SendRaceCommand(kPop5PrizeExchange, std::string(1, char(line)));
      return CloseChampionshipMenu();
    case 11:
    case 12:
    case 13:
      // A cart refused because of a state leaves the menu open for another choice.
      return Pop5EnterHeadquarters(kind, line, menu.LineCount);
    case 251: {
      // The exchange leaves the menu open for another one; only the second line closes it.
      if (line != 1) return CloseChampionshipMenu();
      RequestBytes request(kPop5Family);
      request.Byte(kPop5TokenExchange);
      return Pop5Send(request);
    }
    case 255:
      Pop5AskRanking(line);
      return CloseChampionshipMenu();
    default:
      break;
  }
  // A kind that is no task either does nothing and leaves the menu open.
  if (!ChampionshipTaskOf(kind)) return;
  AnswerChampionshipTask(kind, line == 1);
  CloseChampionshipMenu();
}
