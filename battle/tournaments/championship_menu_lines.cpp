/*
 * Maps a menu kind to its fixed line texts and, for task kinds, to the number and target of the
 * task, all from constant tables. The text lookup handles the special kinds itself and asks the
 * task lookup about the rest, so a new row in the task table also gives its kind the two answer
 * lines.
 */
#include "battle/tournaments/championship_menu_lines.h"

#include <array>

namespace {

constexpr std::array<const char*, 3> kPop5LinesHeroLists{"查询英雄榜《盟主》", "查询英雄榜《霸主》",
                                                         "查询英雄榜《少主》"};
constexpr std::array<const char*, 3> kPop5LinesPrizes{
    "兑换《武林盟主》奖项", "兑换《武林霸主》奖项", "兑换《武林少主》奖项"};
constexpr std::array<const char*, 3> kPop5LinesBothCarts{"A.直接进入总坛", "B.使用攻城车",
                                                         "C.使用强弩车"};
constexpr std::array<const char*, 2> kPop5LinesSiegeCart{"A.直接进入总坛", "B.使用攻城车"};
constexpr std::array<const char*, 2> kPop5LinesCrossbowCart{"A.直接进入总坛", "B.使用强弩车"};
constexpr std::array<const char*, 2> kPop5LinesToken{"1. 确定兑换？", "2. 取消"};
constexpr std::array<const char*, 5> kPop5LinesRankings{
    "查询《武林风云榜》", "查询《个人战绩》", "查询《比武大会》下一场对手",
    "查询《比武大会》前八强", "查询《比武大会》历届排行"};
constexpr std::array<const char*, 2> kPop5LinesTask{"1. 继续任务", "2. 结束任务"};

struct Pop5TaskRow {
  uint8_t kind;
  ChampionshipTask task;
};

// The table is searched from the top and the first matching row wins, so each kind should stand
// once. Several kinds may share a number, as 3 and 4 both carry 1, and 22 and 23 share the target
// as well.
constexpr Pop5TaskRow kPop5Tasks[] = {
    {3, {1, 430200}},   {4, {1, 460000}},    {5, {2, 645500}},    {6, {2, 645600}},
    {7, {3, 380300}},   {8, {3, 380900}},    {9, {4, 127501}},    {10, {4, 127502}},
    {14, {5, 491500}},  {15, {5, 491600}},   {17, {6, 211400}},   {18, {6, 211600}},
    {19, {7, 1713400}}, {20, {7, 1713200}},  {21, {7, 1713700}},  {22, {7, 1713300}},
    {23, {7, 1713300}}, {24, {8, 251301}},   {25, {8, 251601}},   {26, {9, 1736603}},
    {27, {9, 1736808}}, {28, {10, 1739900}}, {29, {10, 1740100}},
};

}  // namespace

// The spans view constant arrays that last for the whole run, so callers may keep them.
std::span<const char* const> ChampionshipLines(uint8_t kind) {
  switch (kind) {
    case 0:
    case 1:
      return kPop5LinesHeroLists;
    case 2:
      return kPop5LinesPrizes;
    case 11:
      return kPop5LinesBothCarts;
    case 12:
      return kPop5LinesSiegeCart;
    case 13:
      return kPop5LinesCrossbowCart;
    case 251:
      return kPop5LinesToken;
    case 255:
      return kPop5LinesRankings;
    default:
      // Kind 14 has a task row and gets the two answers; kind 16 has none and gets an empty span.
      return ChampionshipTaskOf(kind) ? std::span<const char* const>(kPop5LinesTask)
                                      : std::span<const char* const>();
  }
}

std::optional<ChampionshipTask> ChampionshipTaskOf(uint8_t kind) {
  for (const Pop5TaskRow& row : kPop5Tasks)
    if (row.kind == kind) return row.task;
  return std::nullopt;
}
