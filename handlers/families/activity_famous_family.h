// The activity messages of the famous-family battle and the championship pages: the battlefield
// chooser, the battle window opened by its opener or a joiner, fighters joining and leaving the
// camps, the battlefield changed, the battle closed, refusals, and the championship news.
#pragma once

#include "handlers/families/family_frame.h"

void FamousBattlefields(uint8_t sub, FamilyBody& body);   // 31
void FamousBattleOpened(uint8_t sub, FamilyBody& body);   // 32
void FamousBattleJoining(uint8_t sub, FamilyBody& body);  // 33
void FamousFighterJoined(uint8_t sub, FamilyBody& body);  // 34
void FamousFighterLeft(uint8_t sub, FamilyBody& body);    // 35
void FamousFieldChanged(uint8_t sub, FamilyBody& body);   // 36
void FamousBattleClosed(uint8_t sub, FamilyBody& body);   // 37
void FamousLeftBattle(uint8_t sub, FamilyBody& body);     // 40
void FamousTooFew(uint8_t sub, FamilyBody& body);         // 41
void FamousBattleFull(uint8_t sub, FamilyBody& body);     // 46
void ChampionshipPages(uint8_t sub, FamilyBody& body);    // 86
