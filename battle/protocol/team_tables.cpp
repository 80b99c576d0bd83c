/*
 * Answers questions about a team of battle kind 11 or 13 from tables fixed at compile time. Team
 * numbers start at 1, so the array lookups check the number against the table's team count and
 * then subtract one, while a kind-11 life is searched in a list of team ranges. A number outside
 * the table gives 0, a null pointer or an empty view instead of an error.
 */
#include "battle/protocol/team_tables.h"

#include <array>

namespace {

constexpr int32_t kKind11Teams = 36, kKind13Teams = 23;

// Team 24 lands in index 23 and gets 6, team 25 starts the 8s, and teams 34 to 36 fall through to
// 2.
constexpr std::array<uint8_t, kKind11Teams> kKind11MoveRanges = [] {
  std::array<uint8_t, kKind11Teams> ranges{};
  for (int32_t team = 1; team <= kKind11Teams; ++team)
    ranges[size_t(team - 1)] = team <= 12 ? 4 : team <= 24 ? 6 : team <= 33 ? 8 : 2;
  return ranges;
}();

constexpr HeroTeam kFoot{4, 30000, 2000}, kSwift{5, 30000, 2000}, kRider{6, 15000, 2000},
    kSlow{3, 30000, 2000}, kGiant{6, 90000, 1500};
// The position is the team number minus one: team 10 is kRider. A dropped entry would still
// compile and leave a zeroed team at the end.
constexpr std::array<HeroTeam, kKind13Teams> kKind13Heroes = {
    kFoot, kFoot, kFoot, kFoot, kFoot, kFoot,  kFoot, kSwift, kSwift, kRider, kSlow, kSlow,
    kFoot, kFoot, kFoot, kFoot, kFoot, kSwift, kFoot, kRider, kRider, kGiant, kGiant};

struct TeamLife {
  int32_t first, last, life;
};
// The ranges are inclusive and cover 1 to 36 without gap or overlap; a team in a gap would get
// life 0.
constexpr TeamLife kKind11Lives[] = {
    {1, 12, 40000},  {13, 24, 30000}, {25, 27, 20000}, {28, 28, 12000}, {29, 29, 15000},
    {30, 30, 20000}, {31, 31, 18000}, {32, 32, 21000}, {33, 33, 20000}, {34, 36, 50000}};

constexpr std::array<std::string_view, kKind11Teams> kKind11Titles = {
    "天魁星", "天罡星", "天机星", "天闲星", "天勇星", "天雄星", "天猛星", "天威星", "天英星",
    "天贵星", "天富星", "天满星", "天孤星", "天伤星", "天立星", "天捷星", "天暗星", "天佑星",
    "天空星", "天速星", "天异星", "天杀星", "天微星", "天究星", "天退星", "天寿星", "天剑星",
    "天竟星", "天罪星", "天损星", "天败星", "天牢星", "天慧星", "天暴星", "天哭星", "天巧星"};
constexpr std::array<std::string_view, kKind13Teams> kKind13Titles = {
    "地魁星", "地煞星", "地勇星", "地杰星", "地雄星", "地威星", "地英星", "地奇星",
    "地猛星", "地文星", "地正星", "地阔星", "地阖星", "地强星", "地暗星", "地轴星",
    "地会星", "地佐星", "地佑星", "地灵星", "地兽星", "地微星", "地慧星"};

}  // namespace

int32_t Kind11TeamLife(int32_t team) {
  for (const TeamLife& t : kKind11Lives)
    if (team >= t.first && team <= t.last) return t.life;
  return 0;
}

uint8_t Kind11TeamMoveRange(int32_t team) {
  return team >= 1 && team <= kKind11Teams ? kKind11MoveRanges[size_t(team - 1)] : 0;
}

// The result points into the constant table, so it stays valid for the whole run and is not the
// caller's to free.
const HeroTeam* Kind13HeroTeam(int32_t team) {
  return team >= 1 && team <= kKind13Teams ? &kKind13Heroes[size_t(team - 1)] : nullptr;
}

std::string_view Kind11TeamTitle(int32_t team) {
  return team >= 1 && team <= kKind11Teams ? kKind11Titles[size_t(team - 1)] : std::string_view();
}

std::string_view Kind13TeamTitle(int32_t team) {
  return team >= 1 && team <= kKind13Teams ? kKind13Titles[size_t(team - 1)] : std::string_view();
}
