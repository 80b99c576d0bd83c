// The activity messages that set a piece of state of the own role, a character or a window:
// the martial-art records, battle values, kill board, war spoils, the control bar's art limit
// and data block, the item-in-use flag, the battle stage's flag, player marks and the role's
// deletion date.
#pragma once

#include <cstdint>

#include "handlers/families/family_frame.h"

void MartialArtRecords(uint8_t sub, FamilyBody& body);  // 24
void BattleStartValue(uint8_t sub, FamilyBody& body);   // 25
void KillBoard(uint8_t sub, FamilyBody& body);          // 38
void WarSpoils(uint8_t sub, FamilyBody& body);          // 39
void BattleSkillFlag(uint8_t sub, FamilyBody& body);    // 42
void ArtLimit(uint8_t sub, FamilyBody& body);           // 70
void ItemInUse(uint8_t sub, FamilyBody& body);          // 82
void BattleStageFlag(uint8_t sub, FamilyBody& body);    // 91
void ControlBarBlock(uint8_t sub, FamilyBody& body);    // 93
void PlayerMarks(uint8_t sub, FamilyBody& body);        // 109 and 110
void RoleDeletionDate(uint8_t sub, FamilyBody& body);   // 123
