// The horse race's marks on map 6457: the four courses of 75 points, the thirteen mark pictures
// of "pic\Aspect.mrg", the own role's next course mark (animated) and the line of seven starters
// that stand until the start and then run off to both sides. The character drawing calls the
// two drawing operations on normal maps while the own role races.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "base/globals.h"
#include "gfx/wb_pic.h"

inline constexpr int32_t kRaceCourses = 4, kCoursePoints = 75;
inline constexpr uint8_t kFinishMark = 0, kLastMarkPicture = 12, kNoMark = 255;

struct CoursePoint {
  int32_t x = 0, y = 0;
  uint8_t picture = kNoMark;  // 0 the finish, 1 .. 12 course marks, 255 no point
};

// Point 1 .. 75 of course 1 .. 4; nullptr outside.
const CoursePoint* FindCoursePoint(int32_t course, int32_t index);
// Where starter 1 .. 7 stands at the start.
struct StarterPlace {
  int32_t x = 0, y = 0;
};
StarterPlace StarterPlaceOf(int32_t starter);

struct RaceState;
// A starter as it is drawn now: its figure at a map point, standing (2) or walking (1).
struct StarterPose {
  int32_t figure = 0;
  int32_t x = 0, y = 0;
  uint8_t action = 2, facing = 5;
  bool operator==(const StarterPose&) const = default;
};
// The starters drawn by the race's state: before the start those of a figure code standing at
// their places; after it, until the spread passes 230, running off (odd ones right, even ones
// left); none once the next mark is past the first.
std::vector<StarterPose> RaceStarterPoses(const RaceState& race);

// The mark pictures 0 .. 12, each absent until loaded.
struct AspectPictureSet {
  std::array<std::unique_ptr<Twb_Mem8bit>, kLastMarkPicture + 1> pictures;
};
inline Global<AspectPictureSet> AspectPictures;

// Loads the mark pictures still absent from "pic\Aspect.mrg" ("Aspect_" + n, keyed on black)
// and restarts the mark animation at the course's first point.
void LoadAspectPictures();
// The own role's next course mark where it lies in the view (800 x 540 from the view origin,
// both edges included), its frame stepped at most once every 100 ms.
void DrawAspectMark(int32_t viewX, int32_t viewY);
// While the next mark is the first: the standing starters before the start, the running ones
// after it (each call moves them 20 pixels further apart) until they are 230 pixels out.
void DrawRaceStarters(int32_t viewX, int32_t viewY);
