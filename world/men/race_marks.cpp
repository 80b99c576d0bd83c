/*
 * Builds the race courses at compile time and draws the current course mark and the starters in
 * view coordinates. Loading the pictures also resets the mark animation and puts the race at mark
 * 1. Drawing then reads course, mark index and frame counters from the role's race state and
 * advances them, so the drawing calls change state and set the pace. The starters show only until
 * the first mark is passed.
 */
#include "world/men/race_marks.h"

#include <exception>
#include <string>

#include "base/file_log.h"
#include "base/now_time.h"
#include "gfx/sprites/frame_pics.h"
#include "gfx/sprites/mainrole.h"
#include "gfx/wb_file.h"
#include "world/role/own_role.h"

namespace {

// A course from its first point to its finish: the points between lie on an arc that bows out
// by (bowX, bowY) at its middle, their pictures counting on from the first's.
struct RaceCourseShape {
  // Counts both ends. It must be at least 2, because the course is divided into used - 1 steps.
  int32_t used;
  CoursePoint first;
  int32_t finishX, finishY;
  int32_t bowX, bowY;
};
constexpr RaceCourseShape kRaceCourseShapes[kRaceCourses] = {
    {75, {7392, 2352, 3}, 7104, 2448, 640, 360},
    {28, {6816, 2352, 9}, 7248, 2928, -320, 200},
    {27, {7728, 2448, 7}, 7248, 2928, 300, -240},
    {25, {7728, 2448, 7}, 7104, 2448, 280, 320},
};

using RaceCourse = std::array<CoursePoint, kCoursePoints>;

// Entries beyond the used ones stay zeroed, since the array has the same length for each course.
constexpr RaceCourse MakeRaceCourse(const RaceCourseShape& s) {
  RaceCourse course{};
  const int32_t last = s.used - 1;
  for (int32_t i = 0; i < s.used; ++i) {
    CoursePoint& p = course[size_t(i)];
    // The bow is 0 at both ends and last * last at the middle, so the full bow applies there.
    // Course 1 has last 74: at i = 37 the bow is 5476, which gives x 7392 - 144 + 640 = 7888 and y
    // 2352 + 48 + 360 = 2760.
    const int32_t bow = 4 * i * (last - i);
    p.x = s.first.x + (s.finishX - s.first.x) * i / last + s.bowX * bow / (last * last);
    p.y = s.first.y + (s.finishY - s.first.y) * i / last + s.bowY * bow / (last * last);
    // Counts from 1 to kLastMarkPicture and wraps back to 1, never to 0; the last point is then
    // overwritten with the finish mark.
    p.picture = uint8_t((s.first.picture - 1 + i) % kLastMarkPicture + 1);
  }
  course[size_t(last)].picture = kFinishMark;
  return course;
}

constexpr std::array<RaceCourse, kRaceCourses> kRaceCourseTable = {
    MakeRaceCourse(kRaceCourseShapes[0]), MakeRaceCourse(kRaceCourseShapes[1]),
    MakeRaceCourse(kRaceCourseShapes[2]), MakeRaceCourse(kRaceCourseShapes[3])};

constexpr int32_t kRaceStarters = 7;
constexpr int32_t kStarterX = 7104, kFirstStarterY = 2208, kStarterGap = 48;
// Spread is stored in 8 bits: the largest value still allowed to grow, 230, becomes 250 and fits.
// A bigger step or limit could wrap past 255, and the run would start over.
constexpr int32_t kSpreadStep = 20, kLastSpread = 230;
constexpr uint32_t kMarkStepMs = 100;
constexpr int32_t kMarkViewWidth = 800, kMarkViewHeight = 540;

struct MarkStripSize {
  int32_t width, height;
};
constexpr MarkStripSize kFinishMarkStrip{162, 95}, kCourseMarkStrip{102, 68};

// Mark n of the archive, keyed on black; nothing when the archive or its entry is missing.
std::unique_ptr<Twb_Mem8bit> LoadMark(int32_t n) {
  // A throw while opening or reading ends in the log and a null picture, so one bad entry doesn't
  // stop the others from loading.
  try {
    Twb_MrgFile archive("pic\\Aspect.mrg");
    const int entry = archive.IndexOf("Aspect_" + std::to_string(n));
    if (entry < 0) return nullptr;
    auto picture = std::make_unique<Twb_Mem8bit>();
    archive.Seek(entry, 0);
    picture->LoadFromMrg(archive, entry);
    picture->SetKeyFlag(1);
    picture->SetColorKey(0);
    return picture->Pixels ? std::move(picture) : nullptr;
  } catch (const std::exception& error) {
    WriteClientLog(std::string("LoadAspectPictures: ") + error.what());
    return nullptr;
  }
}

}  // namespace

const CoursePoint* FindCoursePoint(int32_t course, int32_t index) {
  // Course and index both count from 1. Anything outside gives null, but an index past a shorter
  // course's finish still gives a zeroed point.
  if (course < 1 || course > kRaceCourses || index < 1 || index > kCoursePoints) return nullptr;
  return &kRaceCourseTable[size_t(course - 1)][size_t(index - 1)];
}

StarterPlace StarterPlaceOf(int32_t starter) {
  // Starters count from 1: the first stands at y 2208, the seventh at 2208 + 48 * 6 = 2496.
  return {kStarterX, kFirstStarterY + kStarterGap * (starter - 1)};
}

void LoadAspectPictures() {
  if (!wb_Role1) return;
  AspectPictureSet& set = AspectPictures ? *AspectPictures : AspectPictures.Create();
  for (int32_t n = 0; n <= kLastMarkPicture; ++n) {
    auto& picture = set.pictures[size_t(n)];
    // Pictures already held are kept, so a later call loads only those that are missing.
    if (!picture) picture = LoadMark(n);
  }
  RaceState& race = wb_Role1->race;
  race.fourStep = race.twoStep = 0;
  race.markIndex = 1;
  race.frameTime = wb_NowTime;
}

void DrawAspectMark(int32_t viewX, int32_t viewY) {
  if (!wb_Role1) return;
  RaceState& race = wb_Role1->race;
  const uint32_t now = wb_NowTime;
  // The unsigned difference stays right when the clock wraps. At most one step is made per call,
  // however long the pause was.
  if (now - race.frameTime > kMarkStepMs) {
    ++race.fourStep;
    ++race.twoStep;
    race.frameTime = now;
  }
  if (race.fourStep > 3) race.fourStep = 0;
  if (race.twoStep > 1) race.twoStep = 0;
  const CoursePoint* point = FindCoursePoint(race.course, race.markIndex);
  if (!point || point->picture > kLastMarkPicture) return;
  // The test is on the mark's point alone, without a margin for the picture's size.
  if (point->x < viewX || point->x > viewX + kMarkViewWidth || point->y < viewY ||
      point->y > viewY + kMarkViewHeight)
    return;
  const Twb_Mem8bit* picture =
      AspectPictures ? AspectPictures->pictures[point->picture].get() : nullptr;
  if (!picture || !FramePic) return;
  const bool finish = point->picture == kFinishMark;
  const MarkStripSize strip = finish ? kFinishMarkStrip : kCourseMarkStrip;
  // The finish strip has two frames and the course strips four, hence the two counters. Frame 2 of
  // a course strip is cut from x 204 to 306.
  const int32_t f = finish ? race.twoStep : race.fourStep;
  FramePic->DrawRectTo(point->x - viewX, point->y - viewY, *picture,
                       Rect{strip.width * f, 0, strip.width * (f + 1), strip.height}, 1);
}

std::vector<StarterPose> RaceStarterPoses(const RaceState& race) {
  std::vector<StarterPose> poses;
  const bool waiting = race.racing == 1 && race.started == 0;
  const bool running = race.started == 1 && race.spread <= kLastSpread;
  if (race.markIndex > 1 || (!waiting && !running)) return poses;
  for (int32_t i = 1; i <= kRaceStarters; ++i) {
    // Codes are indexed from 1 like the starters. One at or below the base means no figure in that
    // place.
    const int32_t code = race.starterCodes[size_t(i)];
    if (code <= kStarterFigureBase) continue;
    const StarterPlace at = StarterPlaceOf(i);
    // Odd starters run off to the right, even ones to the left.
    const bool odd = i % 2 == 1;
    if (waiting) {
      poses.push_back({code - kStarterFigureBase, at.x, at.y, 2, 5});
    } else {
      // With a spread of 40, starter 1 stands at x 7144 and starter 2 at 7064.
      poses.push_back({code - kStarterFigureBase, odd ? at.x + race.spread : at.x - race.spread,
                       at.y, 1, uint8_t(odd ? 6 : 2)});
    }
  }
  return poses;
}

void DrawRaceStarters(int32_t viewX, int32_t viewY) {
  if (!wb_Role1) return;
  RaceState& race = wb_Role1->race;
  if (race.markIndex > 1) return;
  // The poses are taken before the spread grows. From 0 the runners are drawn at 0, 20 and so on
  // to 220; at 240 they are gone.
  for (const StarterPose& pose : RaceStarterPoses(race)) {
    if (MainRole && FramePic)
      MainRole->DrawSpritePart2(pose.x - viewX, pose.y - viewY, nullptr, pose.figure, pose.action,
                                pose.facing, 2, *FramePic, 0, 0, 1, 1, 0, 0);
  }
  // Each man drawn moves the runners on.
  if (race.started == 1 && race.spread <= kLastSpread)
    race.spread = uint8_t(race.spread + kSpreadStep);
}
