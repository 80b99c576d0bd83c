// Learning martial arts from manuals: whether another art fits, and at which level a manual of
// the ultimate arts would teach its art. (The special-art manuals' check, CheckManualLearn, is
// with the other item checks in world/role/rules/item_use_checks.h.)
#pragma once

#include <cstdint>
#include <string>

// "身上武功已满,不能习得" when all 50 skill entries hold an art, else empty.
std::string CheckSkillRoom();

// The level the manual teaches: 200, 180, 150 or 1; 0 when it cannot be read (and for every id
// that is no manual).
uint16_t ManualUsableLevel(uint16_t manual);
