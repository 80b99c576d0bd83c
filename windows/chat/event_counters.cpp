/*
 * Turns the state of the running battle into positioned texts; nothing is drawn here.
 * EventCounterTexts switches on the battle kind, Kind14 switches again on the scene, and the
 * helpers append to one shared vector. Figures come from the own role, the battle screen and the
 * control bar's event record. TimedEvent also writes to that record to end what has run out, so a
 * call is not a pure read.
 */
#include "windows/chat/event_counters.h"

#include <cstdio>

#include "base/school_table.h"
#include "battle/stage/battle_screen.h"
#include "world/role/own_role.h"
#include "world/scene/events/event_display.h"

namespace {

constexpr uint16_t kCounterYellow = 0xFFE0, kCounterOrange = 0xFC00, kCounterRed = 0xF800,
                   kCounterCyan = 0x07FF;

// The eight characters of each verse the score event spells out, one per flag row.
constexpr const char* kVerses[20][8] = {
    {"春", "风", "得", "意", "马", "蹄", "疾", "行"},
    {"一", "日", "看", "尽", "长", "安", "花", "开"},
    {"山", "高", "月", "小", "水", "落", "石", "出"},
    {"海", "阔", "凭", "鱼", "跃", "天", "高", "远"},
    {"剑", "气", "纵", "横", "三", "万", "里", "长"},
    {"一", "剑", "光", "寒", "十", "九", "州", "平"},
    {"刀", "光", "如", "雪", "映", "寒", "江", "夜"},
    {"侠", "骨", "柔", "情", "天", "下", "知", "名"},
    {"明", "月", "松", "间", "照", "清", "泉", "流"},
    {"大", "漠", "孤", "烟", "直", "长", "河", "圆"},
    {"千", "山", "鸟", "飞", "绝", "万", "径", "空"},
    {"白", "日", "依", "山", "尽", "黄", "河", "流"},
    {"会", "当", "凌", "绝", "顶", "一", "览", "众"},
    {"长", "风", "破", "浪", "会", "有", "时", "来"},
    {"青", "山", "遮", "不", "住", "毕", "竟", "东"},
    {"落", "霞", "与", "孤", "鹜", "齐", "飞", "去"},
    {"秋", "水", "共", "长", "天", "一", "色", "新"},
    {"天", "生", "我", "材", "必", "有", "用", "处"},
    {"人", "生", "得", "意", "须", "尽", "欢", "笑"},
    {"江", "湖", "夜", "雨", "十", "年", "灯", "明"},
};
constexpr const char* kThresholds[4] = {"0", "1260", "900", "540"};
constexpr const char* kSideNames[3] = {"Greyvale", "日月神教", "五毒教"};
constexpr const char* kPlacePrefixes[3] = {"第1名:", "第2名:", "第3名:"};

std::string Num(int64_t n) {
  return std::to_string(n);
}

std::string RankRow(int32_t row, const std::string& name, int32_t count) {
  char text[64];
  std::snprintf(text, sizeof text, "%d. %s: %d", row, name.c_str(), count);
  return text;
}

// Entry 0 is the figure at the top and shows even at zero; entries 1 to 5 are the ranking, at y
// 214 to 270, and are left out at zero.
void KillTable(std::vector<CounterText>& out, int32_t rowX) {
  if (!wb_Role1) return;
  const auto& table = wb_Role1->killRanking;
  out.push_back({700, 14, false, kCounterYellow, "人斩值:" + Num(table[0].value)});
  for (int32_t row = 1; row <= 5; ++row)
    if (table[size_t(row)].value != 0)
      out.push_back({rowX, 200 + 14 * row, false, kCounterYellow,
                     RankRow(row, table[size_t(row)].name, table[size_t(row)].value)});
}

// The schools' kill ranking beside the players' one, rows without a school name left out.
void SchoolRows(std::vector<CounterText>& out, int32_t rowX) {
  if (!wb_Role1) return;
  const auto& table = wb_Role1->schoolRanking;
  // Number and height both come from `row`, so a skipped school leaves a gap: the third stays "3."
  // at y 392 even if the second is missing. The rows start at y 364, below the players' last one
  // at 270.
  for (int32_t row = 1; row <= 5; ++row) {
    const SchoolRankEntry& entry = table[size_t(row)];
    const std::string school(SchoolNameOf(entry.school));
    if (entry.value != 0 && !school.empty())
      out.push_back(
          {rowX, 350 + 14 * row, false, kCounterYellow, RankRow(row, school, entry.value)});
  }
}

void ScoreEvent(std::vector<CounterText>& out, ControlBarEvents& bar, uint32_t now) {
  // The mask keeps the index inside the four thresholds: a rankIndex of 5 reads entry 1, 1260.
  out.push_back({460, 14, true, kCounterOrange,
                 "累积分数:" + Num(bar.score) + " ≥" + kThresholds[bar.rankIndex & 3]});
  if (!bar.scoreShown) return;
  // A verse number outside 1 to 20 falls back to the first verse.
  const int32_t verse = bar.verse >= 1 && bar.verse <= 20 ? bar.verse : 1;
  for (int32_t j = 1; j <= 8; ++j) {
    // Character j needs flag row j - 1 to have both coordinates set and `on` equal to 1. Verse 3
    // with j 2 puts 高 at x 240; a character without its flag leaves a blank there.
    const EventFlagEntry& e = bar.flagTables[0][size_t(j - 1)];
    if (e.x != 0 && e.y != 0 && e.on == 1)
      out.push_back({40 * j + 160, 160, true, kCounterOrange, kVerses[verse - 1][j - 1]});
  }
  if (bar.stopped) return;
  // Unsigned subtraction stays right when the millisecond clock wraps. The number counts up from
  // 0, and the whole-second division keeps 12 on screen until 12,999 ms.
  const uint32_t seconds = (now - bar.countdownStart) / 1000;
  if (seconds <= 12) out.push_back({430, 240, true, kCounterRed, Num(seconds)});
}

// The timed text and the countdown of mode 2 are independent. Each clears its own state on the
// first call after its time, so later calls skip it.
void TimedEvent(std::vector<CounterText>& out, ControlBarEvents& bar, uint32_t now) {
  if (!bar.timedText.empty()) {
    // With timedSeconds 5 the text shows up to 4,999 ms and is cleared at 5,000.
    if (now - bar.timedStart < uint32_t(bar.timedSeconds) * 1000u) {
      out.push_back({255, 14, true, kCounterOrange, bar.timedText});
    } else {
      bar.timedText.clear();
      bar.timedSeconds = 0;
      bar.timedStart = 0;
    }
  }
  if (bar.countdownMode != 2) return;
  const uint32_t seconds = (now - bar.countdownStamp) / 1000;
  if (seconds <= 10) {
    out.push_back({430, 240, true, kCounterRed, Num(seconds)});
    return;
  }
  // Mode 0 makes the next call return earlier, so flag table 2 is emptied once per countdown.
  bar.countdownStamp = 0;
  bar.countdownMode = 0;
  bar.flagTables[2] = {};
}

// A scene not listed adds nothing. ItemCounter is also read for battle kind 29, so its label
// depends on the battle.
void Kind14(std::vector<CounterText>& out, ControlBarEvents& bar, const TLUMEK& screen,
            int32_t scene, uint32_t now) {
  switch (scene) {
    case 211200:
      out.push_back({460, 14, true, kCounterOrange, "累积击杀的NPC数量:" + Num(bar.npcKills)});
      return;
    case 211400:
      return ScoreEvent(out, bar, now);
    case 251200:
    case 251301:
      out.push_back({580, 14, false, kCounterRed, "击杀数量:" + Num(screen.KillCount)});
      return;
    case 1713300:
      return TimedEvent(out, bar, now);
    case 1713400:
      out.push_back(
          {260, 14, true, kCounterOrange, "成功护送:" + Num(screen.EscortCount) + "位村民逃离"});
      out.push_back(
          {580, 14, false, kCounterRed, "「被杀死村民数量」:" + Num(screen.VillagersKilled)});
      return;
    case 1736404:
      out.push_back({700, 14, false, kCounterYellow, "蔫寄计:" + Num(screen.ItemCounter)});
      return;
    case 1736603:
      out.push_back(
          {634, 14, false, kCounterYellow, "目前捡取火把:" + Num(screen.ItemCounter) + "/30"});
      return;
    default:
      return;
  }
}

void SkillRows(std::vector<CounterText>& out, const ControlBarEvents& bar) {
  static constexpr int32_t kRowX[3] = {10, 420, 10}, kRowY[3] = {6, 6, 22};
  // The slot index picks the place: 0 and 1 share the top line, 2 goes under 0, and an unused slot
  // stays blank. The place arrays hold three entries, so `skills` must not outgrow them.
  for (size_t i = 0; i < bar.skills.size(); ++i) {
    const EventSkillRow& row = bar.skills[i];
    if (row.number <= 0) continue;
    const int32_t x = kRowX[i], y = kRowY[i];
    out.push_back({x, y, false, kCounterYellow, row.name});
    out.push_back({x + 146, y, false, kCounterYellow, "等级:" + Num(row.level)});
    out.push_back({x + 236, y, false, kCounterYellow, "熟练度:" + Num(row.proficiency)});
  }
}

void WarGodRanking(std::vector<CounterText>& out, const ControlBarEvents& bar) {
  for (int32_t j = 1; j <= 3; ++j) {
    // An id of 0 marks a vacant place, whose line still shows. The lines fall at y 5, 21 and 37,
    // and the own value follows at 53.
    const WarGodEntry& e = bar.warGod[size_t(j - 1)];
    const std::string who = e.id != 0 ? e.name + "(" + Num(e.value) + ")" : "从缺";
    out.push_back(
        {10, 16 * j - 11, false, kCounterYellow, std::string(kPlacePrefixes[j - 1]) + who});
  }
  out.push_back({10, 53, false, kCounterYellow, "自 己:" + Num(bar.ownWarGod.value)});
}

}  // namespace

std::vector<CounterText> EventCounterTexts(uint32_t now, int32_t birdTop) {
  std::vector<CounterText> out;
  if (!BattleState || !BattleScreen) return out;
  const TLUMEK_Fight& fight = *BattleState;
  const TLUMEK& screen = *BattleScreen;
  ControlBarEvents& bar = BarEvents();
  const int32_t scene = fight.MapId;
  switch (fight.BattleKind) {
    case 5:
      if (scene >= 9606 && scene <= 9613) KillTable(out, 600);
      break;
    case 14:
      Kind14(out, bar, screen, scene, now);
      break;
    case 23:
    case 31: {
      // Position, colour, side name and side counter share one index, so their orders must agree.
      static constexpr int32_t kX[3] = {120, 350, 580};
      static constexpr uint16_t kColours[3] = {kCounterYellow, kCounterOrange, kCounterCyan};
      for (size_t i = 0; i < 3; ++i)
        out.push_back({kX[i], 14, false, kColours[i],
                       std::string(kSideNames[i]) + ":" + Num(screen.SideCounters[i])});
      break;
    }
    case 25:
      KillTable(out, 650);
      SchoolRows(out, 650);
      break;
    case 26:
      SkillRows(out, bar);
      break;
    case 28:
      if (scene >= 1739000 && scene <= 1739600) WarGodRanking(out, bar);
      break;
    case 29:
      out.push_back(
          {596, birdTop + 550, true, kCounterOrange, "剩余圣诞树:" + Num(screen.ItemCounter)});
      break;
    default:
      break;
  }
  return out;
}
