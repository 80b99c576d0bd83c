// The small questions the effect interpreter and the numbered services ask of the own man, the
// own role and the effect's source, and the notice line they answer refusals with.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

#include "world/scene/scene_ctrl.h"

class Twb_NPC;

// Roles whose own man id is 71 .. 400 work for the game and may use few services.
bool IsStaffRole();
// Roles whose own man's appearance byte is 11 .. 18 or 138 .. 145.
bool IsMerchant();
// The own man walks with a group (party), and leads it.
bool InParty();
bool LeadsParty();
uint16_t OwnSchool();
// The own role holds the item: mode 0 at least n, 1 fewer than n, 2 exactly n, 3 other than n.
bool RoleHolds(uint16_t item, int32_t mode = 0, int32_t n = 1);
uint32_t OwnMoney();
// A notice line of the message window; colour 0 unless said.
void EffectNotice(const std::string& text, int32_t colour = 0);
// A refusal's notice (colour 0); answers true, the effect finishes.
bool RefuseWith(const char* text);
// n is one of the listed numbers.
bool NumberIn(int32_t n, std::initializer_list<int32_t> list);
// The effect's source as an NPC of the NPC manager; nothing for another object or none.
Twb_NPC* SourceNpc(EffectSource source);
uint16_t SourceNpcId(EffectSource source);
std::string SourceName(EffectSource source);
