// The lines the contest windows make of the server's answers. Each reads its fields from the
// answer's data (a name is a length byte and its text, a date-time 8 bytes) and throws RangeError
// where the data is cut short, so that the window keeps its list.
#pragma once

#include <string>
#include <vector>

class MsgFieldReader;

using ContestLines = std::vector<std::string>;

// How a schedule shows a date-time: the martial and team windows show every one but 0, the school
// window only those above 0, each with its own line for the others.
enum class ContestSchedule { kMartial, kSchool };

// "个人预定赛程", the opponent, then each date-time of the rest.
void AddOwnScheduleLines(MsgFieldReader& data, ContestSchedule kind, ContestLines& lines);
// "玩家赛程", the player, then one date-time with the rest of the data as the opponent.
void AddPlayerScheduleLines(MsgFieldReader& data, ContestSchedule kind, ContestLines& lines);
// "比赛成绩", then `head` followed by the name, then the preliminary wins and losses and, when
// exactly four count bytes follow the name, the final's.
void AddResultLines(MsgFieldReader& data, const char* head, ContestLines& lines);
// The school window's results: two count bytes, or four summed (preliminary and final).
void AddSchoolResultLines(MsgFieldReader& data, ContestLines& lines);
// `head`, then each name of the rest after `prefix`.
void AddNameLines(MsgFieldReader& data, const char* head, const char* prefix, ContestLines& lines);
// The team schedules: `head`, the team, one date-time when data remains (with a blank line after
// the time when `blankAfterTime`), then the members.
void AddTeamScheduleLines(MsgFieldReader& data, const char* head, bool blankAfterTime,
                          ContestLines& lines);

// Team members are listed after this.
inline constexpr const char* kContestMemberPrefix = "队员: ";
