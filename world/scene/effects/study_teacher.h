// What an NPC teacher teaches in the study window, and the name of the own role's master that
// the study window shows beside it.
#pragma once

#include <string>
#include <vector>

#include "ui/ports/skills_port.h"

class Twb_NPC;

// The NPC's martial-art slots 3 to 15 that hold an art, each up to its slot's level; the
// literacy teacher (NPC 39032) teaches literacy alone, up to level 100.
std::vector<TeachOffer> NpcTeachList(const Twb_NPC& npc);
// The NPC table's name of the own role's master; empty without one.
std::string OwnMasterNpcName();
