/*
 * Passes clicks on to the follower they hit and gives access to the own role's race state. The
 * click functions look the object up in the map's draw list and cast it only after its kind there
 * matches, so one that was not drawn is ignored. The race functions copy between RaceState and the
 * port's structs; without a role, reading gives an empty struct and writing does nothing.
 */
#include "world/men/followers/follower_clicks.h"

#include "gfx/mouse_over.h"
#include "world/men/followers/car.h"
#include "world/men/followers/horse.h"
#include "world/men/followers/pet.h"
#include "world/men/race_marks.h"
#include "world/role/own_role.h"
#include "world/scene/map/map_ctrl.h"

namespace {

// The frame's draw-list entry of the object: only what the scene drew is clicked.
const TDrawItem* DrawnItem(const void* object) {
  return MapCtrl ? MapCtrl->FindDrawItem(object) : nullptr;
}

}  // namespace

void ClickFollower(void* object) {
  const TDrawItem* item = DrawnItem(object);
  if (!item) return;
  if (item->Kind == MapObjectKind::kCar) static_cast<Twb_Car*>(item->Obj)->Talk();
  if (item->Kind == MapObjectKind::kPet) static_cast<Tvwo_Pet*>(item->Obj)->Click();
}

void DoubleClickFollower(void* object) {
  const TDrawItem* item = DrawnItem(object);
  if (item && item->Kind == MapObjectKind::kCar)
    static_cast<Twb_Car*>(item->Obj)->OpenMercenaryWindow();
}

void ToggleHoveredHorse() {
  const TDrawItem* item = DrawnItem(MouseOver);
  if (item && item->Kind == MapObjectKind::kHorse)
    static_cast<Twb_Horse*>(item->Obj)->ToggleRiding();
}

RaceProgress OwnRaceProgress() {
  if (!wb_Role1) return {};
  const RaceState& race = wb_Role1->race;
  return {race.course, race.markIndex, race.started != 0};
}

void SetOwnRaceProgress(const RaceProgress& progress) {
  if (!wb_Role1) return;
  RaceState& race = wb_Role1->race;
  // Course and mark are cut to a byte here, so both must fit 0 to 255.
  race.course = uint8_t(progress.kind);
  race.markIndex = uint8_t(progress.checkpoint);
  race.started = progress.racing ? 1 : 0;
}

RaceCheckpoint CourseCheckpoint(int32_t course, int32_t number) {
  const CoursePoint* point = FindCoursePoint(course, number);
  // An unknown course or number gives an empty checkpoint.
  if (!point) return {};
  return {point->x, point->y, point->picture};
}
