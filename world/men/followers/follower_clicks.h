// The shell's side of the men's followers: clicks on carriages, pets and horses reach them, and
// the walk request reads and moves on the own role's race course.
#pragma once

#include <cstdint>

#include "ui/ports/men_port.h"
#include "ui/ports/role_port.h"

// A click on a carriage (it talks) or a pet (it answers); other objects: nothing.
void ClickFollower(void* object);
// A double click on a carriage: the own bodyguard's mercenary window.
void DoubleClickFollower(void* object);
// The horse under the mouse is clicked: the own horse mounts or dismounts.
void ToggleHoveredHorse();

// The own role's race: its course, the next mark and whether it runs; the course's points.
RaceProgress OwnRaceProgress();
void SetOwnRaceProgress(const RaceProgress& race);
RaceCheckpoint CourseCheckpoint(int32_t course, int32_t number);
