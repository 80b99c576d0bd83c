/*
 * Computes how many milliseconds a move plays, from its frame count, the measured frame rate and a
 * slowness the caller supplies. MoveDuration splits the art id off the move id, then takes the
 * frames of self-created arts from KFManager and those of other arts from the constant table, with
 * 300 ms as the fallback. LevelSlowness, HasArt3004 and IsListedSkillGroup are separate questions
 * that MoveDuration does not ask itself.
 */
#include "world/role/rules/move_timing.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <string>

#include "base/errors.h"
#include "base/frame_rate.h"
#include "world/role/own_role.h"
#include "world/role/rules/ultimate_arts.h"
#include "world/skills/kf_manager.h"

namespace {

struct MoveTimingRow {
  int32_t moveId;
  MoveTimingEntry entry;
};

// The moves whose timing is known, sorted by id; every other move id answers (0, 0, 0).
constexpr MoveTimingRow kMoveTimingRows[] = {
    {100601, {19, 25, 9}},  {100602, {26, 25, 21}}, {100605, {13, 66, 9}},  {100702, {39, 100, 33}},
    {100705, {36, 66, 18}}, {105001, {25, 15, 6}},  {110807, {0, 40, 0}},   {150501, {18, 50, 12}},
    {300401, {15, 15, 15}}, {330306, {19, 15, 9}},  {550001, {20, 15, 10}}, {550002, {20, 15, 10}},
    {550003, {20, 15, 10}}, {550004, {20, 15, 10}}, {550005, {20, 15, 10}}, {550006, {20, 15, 10}},
    {550007, {20, 15, 10}}, {550008, {20, 15, 10}}, {550009, {20, 15, 10}}, {550010, {20, 15, 10}},
    {550011, {20, 15, 10}}, {550012, {20, 15, 10}}, {550013, {20, 15, 10}}, {550014, {20, 15, 10}},
    {550015, {20, 15, 10}}, {800101, {7, 15, 0}},   {801401, {1, 33, 0}},   {900001, {14, 142, 0}},
    {900005, {13, 200, 0}},
};
static_assert(std::is_sorted(std::begin(kMoveTimingRows), std::end(kMoveTimingRows),
                             [](const MoveTimingRow& a, const MoveTimingRow& b) {
                               return a.moveId < b.moveId;
                             }),
              "the rows are searched by move id");

// Arts whose moves always take 300 ms.
constexpr uint16_t kFixedMoveArts[] = {1124, 2209, 2403, 2509, 2613, 3009, 3306, 3833, 3926,
                                       3930, 3941, 3957, 3969, 3974, 3975, 3976, 3977, 3978,
                                       3979, 3980, 3981, 4013, 4014, 4015, 8014};
// Arts whose moves play at full speed; the ultimate arts 5500-5532 too.
constexpr uint16_t kListedSkillGroups[] = {1050, 1054, 1125, 1129, 1214, 1217, 1218, 1335, 1422,
                                           1423, 1424, 1523, 1526, 1527, 1914, 1915, 2130, 2225,
                                           2311, 2314, 2315, 2514, 2517, 2518, 2623, 2626, 2627,
                                           2628, 2727, 3207, 3210, 3313, 3314, 3613, 3616};

constexpr int32_t kFixedMoveMs = 300;
constexpr int64_t kLongestMoveMs = 65500;
constexpr int32_t kFirstSelfCreatedArt = 10001;
constexpr int32_t kHeldExtraPerStep = 3;

// The binary search needs ascending arrays, and no static_assert checks the two art lists, so
// insert new ids in order.
template <size_t N>
bool Holds(const uint16_t (&sorted)[N], int32_t art) {
  return std::binary_search(std::begin(sorted), std::end(sorted), art);
}

}  // namespace

MoveTimingEntry MoveTiming(int32_t moveId) {
  const auto row =
      std::lower_bound(std::begin(kMoveTimingRows), std::end(kMoveTimingRows), moveId,
                       [](const MoveTimingRow& r, int32_t id) { return r.moveId < id; });
  return row != std::end(kMoveTimingRows) && row->moveId == moveId ? row->entry : MoveTimingEntry{};
}

// Example at a measured rate of 30, so 32 ms a frame, for move 100601 (19, 25, 9) at slowness 10:
// 10 ordinary frames of 32 + 5 and 9 held frames of 32 + 30 give 370 + 558 = 928 ms. At slowness 0
// it is 19 x 32 = 608 ms.
int32_t MoveDuration(int32_t moveId, int32_t slowness) {
  const int32_t art = moveId / 100;
  // Must come before the cast to uint16_t below, which would otherwise wrap a large id onto
  // another art.
  if (art < 0 || art > 0xFFFF) throw RangeError("move id " + std::to_string(moveId));
  // The + 1 keeps a measured rate of 0 from dividing by zero; such a rate gives 1000 ms a frame.
  const int64_t ms = 1000 / (int64_t(MeasuredFrameRate()) + 1);
  const int64_t s = slowness;
  int64_t result = 0;
  if (art >= kFirstSelfCreatedArt) {
    const int64_t frames = SelfArtFrameCount(uint16_t(art));
    // Slowness stretches only short arts. At 32 ms and slowness 4, 24 frames take 44 x 24 = 1056
    // ms, but 25 frames take 32 x 25 = 800 ms.
    const int64_t extra = frames < 25 ? kHeldExtraPerStep * s : 0;
    result = (ms + extra) * frames;
  } else {
    const MoveTimingEntry t = MoveTiming(moveId);
    // Both fields must be 0 to count as unlisted. Move 110807 has 0 frames but pace 40, so it goes
    // on to the formula and lasts 0 ms, not 300.
    if (t.frames == 0 && t.pace == 0) {
      result = kFixedMoveMs;
    } else {
      const int64_t d = std::abs(t.pace - 20);
      result = (t.frames - t.held) * (ms + d * s / 10) + t.held * (ms + s * 30 / 10);
    }
    // Overrides the table as well: move 801401 has a row, but its art 8014 is listed here and
    // takes 300 ms.
    if (Holds(kFixedMoveArts, art)) result = kFixedMoveMs;
  }
  // The minimum is taken in 64 bits, before the result is narrowed.
  return int32_t(std::min(result, kLongestMoveMs));
}

int32_t SelfArtFrameCount(uint16_t art) {
  return KFManager ? KFManager->SelfArtFrameCount(art) : 0;
}

int32_t LevelSlowness(int32_t level) {
  if (level >= 20 && level <= 39) return 9;
  if (level >= 40 && level <= 59) return 8;
  if (level >= 60 && level <= 79) return 6;
  if (level >= 80 && level <= 99) return 4;
  if (level >= 100 && level <= 299) return 2;
  if (level >= 300 && level <= 600) return 0;
  return 10;
}

bool HasArt3004() {
  if (!wb_Role1) return false;
  return std::any_of(wb_Role1->skills.begin(), wb_Role1->skills.end(),
                     [](const RoleSkill& skill) { return skill.id == 3004; });
}

// Expects a move id, not an art id: 550001 gives art 5500, whereas passing 5500 itself would test
// art 55.
bool IsListedSkillGroup(int32_t moveId) {
  const int32_t art = moveId / 100;
  return IsUltimateArt(art) || Holds(kListedSkillGroups, art);
}
