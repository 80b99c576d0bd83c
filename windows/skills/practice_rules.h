// The client-side checks that decide whether the own role may practise a martial art, built on
// the shared rule tables (world/role/rules/practice_tables.h). A check that refuses shows its
// reason on the message line and answers false (the route search 0).
#pragma once

#include <cstdint>

#include "world/role/rules/practice_tables.h"

// The sect's row lists the art and the role holds the row's item; else "缺少石壁抄本".
bool CheckSectTranscript(const Twb_Role& role, int32_t sect, int32_t art);

// The role's maxima, experience, sect skill and basic skills a kind-1 art needs, or what a
// kind-2 art needs (online hours from the stage's online counter among them).
bool CheckSpecialRequirements(const Twb_Role& role, int32_t kind, int32_t art,
                              int32_t onlineCounter);

// A level above the art's cap: "武功等级过高，无法再练".
bool CheckLevelCap(int32_t art, int32_t level);

// The class of a weapon for the route search: by its item kind, the guns by their id.
int32_t PracticeWeaponClass(uint16_t weapon);

// The route of an ordinary art: the basic skill (1..15) it is practised through, 0 when refused.
int32_t PracticeRoute(const Twb_Role& role, int32_t art, int32_t level);
