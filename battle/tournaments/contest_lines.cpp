/*
 * Turns the fields of contest answers into display lines, one function for each answer layout.
 * Each reads its fields strictly in the order they arrive, because the reader moves forward with
 * every read, and appends to the caller's list as it goes. A read past the end throws midway, so
 * the caller must build into a list it can throw away.
 */
#include "battle/tournaments/contest_lines.h"

#include <cstdio>
#include <string>

#include "base/display_text.h"
#include "base/errors.h"
#include "net/msg_fields.h"

namespace {

constexpr const char* kContestNoSchedule = "已无赛程";
constexpr const char* kContestSchoolNoSchedule = "比赛正在进行或已无赛程";
constexpr const char* kContestTimeHead = "预计比赛时间";

// They differ for negative values: -1 is shown as a time in a martial schedule but counts as no
// schedule in the school's.
bool ContestTimeShown(double t, ContestSchedule kind) {
  return kind == ContestSchedule::kSchool ? t > 0 : t != 0;
}

const char* ContestNoneText(ContestSchedule kind) {
  return kind == ContestSchedule::kSchool ? kContestSchoolNoSchedule : kContestNoSchedule;
}

void AddContestTime(double t, ContestLines& lines) {
  lines.push_back(kContestTimeHead);
  lines.push_back("  " + ContestDateTimeText(t));
}

std::string ContestWinsLosses(unsigned wins, unsigned losses) {
  char text[48];
  std::snprintf(text, sizeof text, "  %u 胜 %u 负", wins, losses);
  return text;
}

}  // namespace

void AddOwnScheduleLines(MsgFieldReader& data, ContestSchedule kind, ContestLines& lines) {
  lines.push_back("个人预定赛程");
  lines.push_back("对手 " + data.TextL1());
  // There may be no date-time at all, which leaves the heading and the opponent alone.
  while (!data.AtEnd()) {
    const double t = data.Real();
    if (ContestTimeShown(t, kind)) {
      AddContestTime(t, lines);
    } else {
      lines.push_back(ContestNoneText(kind));
    }
  }
}

void AddPlayerScheduleLines(MsgFieldReader& data, ContestSchedule kind, ContestLines& lines) {
  lines.push_back("玩家赛程");
  lines.push_back("选手 " + data.TextL1());
  // The time precedes the opponent in the data but follows it on screen, so it is read first.
  // Without a time to show, the opponent is not listed either.
  const double t = data.Real();
  if (!ContestTimeShown(t, kind)) {
    lines.push_back(ContestNoneText(kind));
    return;
  }
  lines.push_back("对手 " + std::string(data.Rest()));
  AddContestTime(t, lines);
}

void AddResultLines(MsgFieldReader& data, const char* head, ContestLines& lines) {
  lines.push_back("比赛成绩");
  lines.push_back(head + data.TextL1());
  // This has to be measured before the counts are read. Any length other than 4 is taken as
  // preliminary only, and bytes after the first two are ignored.
  const bool final = data.Remaining() == 4;
  lines.push_back("初赛");
  // Separate declarations fix the reading order; two reads as arguments of one call could run in
  // either order.
  const uint8_t wins = data.Byte(), losses = data.Byte();
  lines.push_back(ContestWinsLosses(wins, losses));
  if (!final) return;
  lines.push_back("决赛");
  const uint8_t finalWins = data.Byte(), finalLosses = data.Byte();
  lines.push_back(ContestWinsLosses(finalWins, finalLosses));
}

void AddSchoolResultLines(MsgFieldReader& data, ContestLines& lines) {
  lines.push_back("比赛成绩");
  lines.push_back("选手 " + data.TextL1());
  const size_t counts = data.Remaining();
  // Unlike AddResultLines, this rejects every other length, such as 3, as a broken answer.
  if (counts != 2 && counts != 4)
    throw RangeError(std::to_string(counts) + " count bytes, not two or four");
  // The sums are kept as unsigned, so 200 and 100 wins give 300 instead of wrapping at 256.
  unsigned wins = data.Byte(), losses = data.Byte();
  if (counts == 4) {
    wins += data.Byte();
    losses += data.Byte();
  }
  lines.push_back(ContestWinsLosses(wins, losses));
}

void AddNameLines(MsgFieldReader& data, const char* head, const char* prefix, ContestLines& lines) {
  lines.push_back(head);
  while (!data.AtEnd()) lines.push_back(prefix + data.TextL1());
}

void AddTeamScheduleLines(MsgFieldReader& data, const char* head, bool blankAfterTime,
                          ContestLines& lines) {
  lines.push_back(head);
  lines.push_back("比赛队伍" + data.TextL1());
  // An answer may end after the team name; then neither a time nor the no-schedule line appears.
  if (!data.AtEnd()) {
    const double t = data.Real();
    if (t != 0) {
      AddContestTime(t, lines);
      if (blankAfterTime) lines.push_back(" ");
    } else {
      lines.push_back(kContestNoSchedule);
    }
  }
  while (!data.AtEnd()) lines.push_back(kContestMemberPrefix + data.TextL1());
}
