// The top-organisation event: its ranking board, the recommendation results, the refusals of
// joining the fight and its countdown.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "base/globals.h"
#include "battle/stage/battle_screen.h"
#include "handlers/core/social/held_players.h"
#include "handlers/families/race/race_cases.h"
#include "net/net_common.h"
#include "ui/ports/items_port.h"
#include "ui/ports/society_port.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/men/managers/org_manager.h"
#include "world/men/managers/player_manager.h"

namespace {

constexpr const char* kNoName = "-";

// Id 0, an absent manager, an unknown organisation and an empty name all end in the same dash, so
// callers need no checks of their own.
std::string OrgName(int32_t id) {
  if (id == 0 || !OrgManager) return kNoName;
  const Twb_Organization* org = OrgManager->GetOrganisation(OrgManager->GetIndexById(uint16_t(id)));
  return org && !org->name.empty() ? org->name : kNoName;
}

std::string OwnOrgName() {
  const Twb_Man* own = GetOwnMan();
  // Without an own man or a held player for him the id becomes 0, which OrgName turns into the
  // dash.
  const Twb_Player* player = own ? HeldPlayer(own->Id()) : nullptr;
  return OrgName(player ? player->orgId : 0);
}

std::string BoardLine(const std::string& place, int32_t points, const std::string& name) {
  char text[64];
  // Both columns are left-aligned and padded: place 1 with 250 points gives "1" and nine spaces,
  // then "250" and five. The name is appended outside the buffer, so its length is not limited by
  // it.
  std::snprintf(text, sizeof text, "%-10s%-8s", place.c_str(), std::to_string(points).c_str());
  return text + name;
}

void FightValues(int32_t a, int32_t b, int32_t c) {
  // The values are dropped unless a battle is running and its screen exists; they are not kept for
  // a later one.
  if (RunningBattle() && BattleScreen) BattleScreen->TopOrgValues = {a, b, c};
}

void ShowBoard(std::vector<std::string> rows, int32_t ownPoints) {
  // A blank row goes in front and the player's own organisation at the end, so the three ranked
  // rows of either caller become five.
  rows.insert(rows.begin(), std::string());
  rows.push_back(BoardLine("所属组织", ownPoints, OwnOrgName()));
  Reach<SocietyPort>().ShowOrgRanking(rows);
}

void OldBoard(FamilyBody& body) {
  // The own points lead the body in this form, while the new form sends them after the rows.
  const int32_t own = body.Int();
  std::vector<std::string> rows;
  for (int i = 0; i < 3; ++i) {
    const uint8_t place = body.Byte();
    const int32_t points = body.Int();
    const std::string name = body.TextL1();
    // The place and the name come from the message here; the new form numbers its rows itself and
    // sends ids to look up.
    rows.push_back(BoardLine(std::to_string(place), points, name.empty() ? kNoName : name));
  }
  ShowBoard(std::move(rows), own);
}

void NewForm(TNetCommon_Read& reader) {
  switch (reader.ReadByte()) {
    case 0: {
      // The first two values are read in declaration order and only the third inside the call, so
      // the order of argument evaluation cannot mix them up.
      const int32_t a = reader.ReadSignedInt(), b = reader.ReadSignedInt();
      return FightValues(a, b, reader.ReadSignedInt());
    }
    case 1: {
      std::vector<std::string> rows;
      for (int row = 1; row <= 3; ++row) {
        const int32_t org = reader.ReadSignedInt(), points = reader.ReadSignedInt();
        rows.push_back(BoardLine(std::to_string(row), points, OrgName(org)));
      }
      // The own points are read here, after the loop has consumed all three rows.
      return ShowBoard(std::move(rows), reader.ReadSignedInt());
    }
    case 2: {
      const uint8_t result = reader.ReadByte();
      if (result == 0) RaceLine("没有组织不能使用");
      // Only result 1 is followed by a further byte, the value shown in the line.
      if (result == 1) RaceLine("使用成功，当前组织举荐值为：" + std::to_string(reader.ReadByte()));
      if (result == 2) RaceLine("不是投票时间");
      return;
    }
    case 3: {
      static constexpr const char* kRefusals[] = {"不是排名前三的组织",
                                                  "天下第一帮活动尚未开启",
                                                  "天下第一帮开始时间未到",
                                                  "实战经验不足",
                                                  "金钱不足",
                                                  "不能组队",
                                                  "没有组织",
                                                  "不能参加战斗",
                                                  "没有帮派参与，活动结束",
                                                  "参战时间已过",
                                                  "参战失败！"};
      const uint8_t result = reader.ReadByte();
      // Results count from 0, so 10 picks the last of the eleven texts; a larger one shows
      // nothing.
      if (result <= 10) RaceLine(kRefusals[result]);
      return;
    }
    case 4: {
      static constexpr const char* kCountdown[] = {"战斗还有10分钟结束", "战斗还有5分钟结束",
                                                   "战斗结束，接下来发送获胜组织的奖励"};
      const uint8_t result = reader.ReadByte();
      if (result <= 2) RaceLine(kCountdown[result]);
      return;
    }
    default:
      return;
  }
}

}  // namespace

// Sub-code 215 carries the new form and is read through its own reader; an empty one is ignored.
// Otherwise a leading byte selects: 1 is the old board, 0 the three fight values, and another kind
// is dropped.
void RaceTopOrg(uint8_t sub, FamilyBody& body) {
  if (sub == 215) {
    if (body.AtEnd()) return;
    TNetCommon_Read reader;
    reader.SetData(std::string(body.Rest()));
    return NewForm(reader);
  }
  const uint8_t kind = body.AtEnd() ? 0 : body.Byte();
  if (kind == 1) return OldBoard(body);
  if (kind != 0) return;
  const int32_t a = body.Int(), b = body.Int();
  FightValues(a, b, body.Int());
}
