// The prize games of the activity messages: the slot machine, the lucky-poke grid, the online
// slot machine, the treasure boxes and their ranking get opened, their boards and where a spin
// stops; the mall's purchase and exchange results are told. Sub-code 115 also carries the board
// the selection list builds itself.
#pragma once

#include <cstdint>

#include "handlers/families/family_frame.h"

void PrizeResultNotice(uint8_t sub, FamilyBody& body);  // 95, 99, 125
void SlotMachineOpened(uint8_t sub, FamilyBody& body);  // 96
void SlotMachineSpin(uint8_t sub, FamilyBody& body);    // 97
void SlotMachineDoubleUp(uint8_t sub, FamilyBody& body);  // 98
void LuckyPokeBoard(uint8_t sub, FamilyBody& body);     // 101
void LuckyPokeCell(uint8_t sub, FamilyBody& body);      // 102
void LuckyPokeResult(uint8_t sub, FamilyBody& body);    // 103
void LuckyPokeClosed(uint8_t sub, FamilyBody& body);    // 104
void OnlineSlotBoard(uint8_t sub, FamilyBody& body);    // 112
void OnlineSlotResult(uint8_t sub, FamilyBody& body);   // 113
void TreasureBoxBoard(uint8_t sub, FamilyBody& body);   // 115
void TreasureBoxResult(uint8_t sub, FamilyBody& body);  // 116
void TreasureKeysAdded(uint8_t sub, FamilyBody& body);  // 119
void BoxOpeningRanking(uint8_t sub, FamilyBody& body);  // 120
void BoxRankingState(uint8_t sub, FamilyBody& body);    // 121
