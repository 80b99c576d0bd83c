// Competition sign-ups, schedules, histories, prizes and the hero roles of team contests.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/errors.h"
#include "base/file_log.h"
#include "base/globals.h"
#include "handlers/families/race/race_cases.h"
#include "handlers/families/race/race_family_state.h"
#include "ui/ports/items_port.h"
#include "ui/ports/war_port.h"
#include "world/role/own_role.h"
#include "world/scene/scene_ctrl.h"

namespace {

constexpr const char* kNoContest = "目前未办比赛或报名结束";

// A result byte's text from a table starting at `first`; other values show nothing.
template <size_t N>
void ResultText(uint8_t result, uint8_t first, const char* const (&texts)[N], int32_t colour = 0) {
  // With first at 1, result 2 picks texts[1]. Testing result against first before subtracting
  // keeps the index from going negative.
  if (result >= first && size_t(result - first) < N) RaceLine(texts[result - first], colour);
}

// Held 0: no contest; held at least asked: the history; else the asked one was not held yet.
bool HistoryHeld(uint16_t held, uint16_t asked) {
  if (held == 0) {
    RaceLine(kNoContest);
    return false;
  }
  if (held < asked) {
    RaceLine("欲查询届数尚未举办");
    return false;
  }
  return true;
}

// The team contest's roster the scene controller keeps; none (logged) without a scene.
std::array<ContestRosterEntry, 10>* ContestRoster() {
  if (!SceneCtrl) WriteClientLog("message 169: a contest roster without a scene, not kept");
  return SceneCtrl ? &SceneCtrl->contestRoster : nullptr;
}

// Sub-codes 21 and 24: the roster from entry 1, an eleventh record a RangeError; the count of
// non-zero ids.
int32_t FillHeroRoles(std::array<ContestRosterEntry, 10>& roles, FamilyBody& body) {
  // Records overwrite the roster from the front and the entries behind them keep their content, so
  // sub-code 24 clears it before calling. The ten already stored stay when an eleventh record
  // throws.
  int32_t entry = 0, named = 0;
  while (!body.AtEnd()) {
    if (entry == int32_t(roles.size())) throw RangeError("an eleventh hero role");
    const int32_t id = body.Id();
    roles[size_t(entry++)] = {id, body.Byte()};
    if (id != 0) ++named;
  }
  return named;
}

}  // namespace

void RaceContestResult(uint8_t sub, FamilyBody& body) {
  body.Byte();
  const uint8_t result = body.Byte();
  if (sub == 3) {
    // Sub-code 3 counts its results from 0 and the cancel answers count from 1, so result 1 means
    // no contest in both tables.
    static constexpr const char* kSignUp[] = {"您的实战不满足要求, 报名失败", kNoContest,
                                              "报名成功", "参赛名额已满", "已经报名过"};
    return ResultText(result, 0, kSignUp);
  }
  static constexpr const char* kCancel[] = {kNoContest, "取消报名成功", "你未参加比赛"};
  ResultText(result, 1, kCancel);
}

void RaceWugonRace(uint8_t, FamilyBody& body) {
  body.Byte();
  const uint8_t kind = body.Byte();
  if (kind == 0) return RaceLine(kNoContest);
  // Kinds 1 to 4 hand the unread remainder to the port as it stands; a higher kind is dropped
  // without a line.
  if (kind <= 4) Reach<WarPort>().ShowWugonRace(kind, std::string(body.Rest()));
}

void RaceHistory(uint8_t sub, FamilyBody& body) {
  // Only sub-code 9 carries a contest number ahead of the two counts; reading one for sub-code 6
  // would shift the fields after it.
  const uint16_t contest = sub == 9 ? body.Word() : 0;
  const uint16_t held = body.Word(), asked = body.Word();
  if (!HistoryHeld(held, asked)) return;
  const std::string rest(body.Rest());
  // The two calls take held, asked and rest in different orders.
  if (sub == 6)
    Reach<WarPort>().ShowWugonHistory(held, asked, rest);
  else
    Reach<WarPort>().ShowFactionHistory(contest, held, rest, asked);
}

void RacePrizeChoice(uint8_t, FamilyBody& body) {
  const uint8_t place = body.Byte(), status = body.Byte();
  if (status == 9) return RaceLine("选择奖品之时限已过");
  if (status == 10) return RaceLine("你不是前三名");
  std::vector<uint16_t> prizes;
  while (!body.AtEnd()) {
    // Eight prizes at most: a ninth throws before ShowPrizes, so no partial list is shown. An
    // empty list is still passed on.
    if (prizes.size() == 8) throw RangeError("a ninth prize");
    prizes.push_back(body.Word());
  }
  Reach<WarPort>().ShowPrizes(prizes, place);
}

void RaceFactionRace(uint8_t, FamilyBody& body) {
  const uint16_t contest = body.Word();
  const uint8_t status = body.Byte();
  if (status == 0) return RaceLine("未有比赛或查无此人");
  // An answer for a contest other than the one WarPort currently reports is dropped, as is a
  // status above 3. Status 0 shows its line before that test, whatever the contest.
  if (status > 3 || Reach<WarPort>().FactionRaceContest() != contest) return;
  Reach<WarPort>().ShowFactionRace(status, std::string(body.Rest()));
}

void RaceRestoreRole(uint8_t, FamilyBody&) {
  if (wb_Role1) wb_Role1->RestoreFull();
}

void RaceTeamResult(uint8_t sub, FamilyBody& body) {
  const uint8_t result = body.Byte();
  // Both tables count from 1, but the same byte differs in meaning: 3 is a full list for sub-code
  // 12 and not found otherwise.
  if (sub == 12) {
    static constexpr const char* kSignUp[] = {"非报名时间",         "报名成功",
                                              "报名额满",           "有队友已报过名",
                                              "资格不符小队非五人", "小队名字已有人使用"};
    return ResultText(result, 1, kSignUp);
  }
  static constexpr const char* kDelete[] = {"非报名时间", "删除成功", "找不到", "人数不对"};
  ResultText(result, 1, kDelete);
}

void RaceNpcRaceWindow(uint8_t sub, FamilyBody& body) {
  Reach<WarPort>().ShowNpcRace(sub, std::string(body.Rest()));
}

void RaceTeamOverview(uint8_t, FamilyBody& body) {
  const uint16_t held = body.Word(), count = body.Word();
  std::vector<std::string> lines = {"已经办 " + std::to_string(held) + "几届",
                                    "  材" + std::to_string(count) + "几届"};
  // The heading is added only when names follow.
  if (!body.AtEnd()) lines.push_back("前八强名单");
  while (!body.AtEnd()) lines.push_back("队员: " + body.TextL1());
  Reach<WarPort>().SetNpcRaceLines(lines);
}

void RaceHeroRoles(uint8_t sub, FamilyBody& body) {
  auto* roles = ContestRoster();
  if (!roles) return;
  if (sub == 24) {
    body.Byte();
    roles->fill({});
    FillHeroRoles(*roles, body);
    return;
  }
  if (sub == 21) {
    const int32_t named = FillHeroRoles(*roles, body);
    // A window that already exists is not opened again, though the roster has been refilled. A new
    // one gets 1 when exactly one record has a non-zero id, else 0.
    if (!Reach<WarPort>().HeroRoleWindowExists())
      Reach<WarPort>().OpenHeroRoleWindow(named == 1 ? 1 : 0);
    return;
  }
  // Other sub-codes change heroes only: each id updates the first roster entry that has it, and an
  // id not in the roster is passed over.
  while (!body.AtEnd()) {
    const int32_t id = body.Int();
    const uint8_t hero = body.Byte();
    for (auto& role : *roles) {
      if (role.manId != id) continue;
      role.hero = hero;
      break;
    }
  }
}

void RaceHeroRoleTaken(uint8_t, FamilyBody& body) {
  const uint8_t n = body.Byte();
  // The number is checked before HeroRoleName sees it, so only 1 to 36 is looked up here.
  if (n < 1 || n > 36) throw RangeError("hero role " + std::to_string(n));
  RaceLine("匡拒 " + Reach<WarPort>().HeroRoleName(n) + "失败,已有人使用", 2);
}
