// The receiver's cases, one per message code that has one, and the table the receiver looks
// them up in. Each case reads its message through BattleMessage; a failure ends it there.
#pragma once

#include <cstdint>

class BattleMessage;
class TLUMEK_Fight;

using BattleCase = void (*)(TLUMEK_Fight&, const BattleMessage&);

// The case of a code 198..251; nullptr for the codes without one (199..209, 217, 218: the entry's
// flag is all they bring) and any other.
BattleCase BattleCaseFor(uint8_t code);

void Receive198(TLUMEK_Fight&, const BattleMessage&);  // the own fighter may act at once
void Receive210(TLUMEK_Fight&, const BattleMessage&);  // field marks
void Receive211(TLUMEK_Fight&, const BattleMessage&);  // a player fighter moves
void Receive212(TLUMEK_Fight&, const BattleMessage&);  // an NPC fighter moves
void Receive213(TLUMEK_Fight&, const BattleMessage&);  // gauge speeds and move ranges
void Receive214(TLUMEK_Fight&, const BattleMessage&);  // camp changes
void Receive215(TLUMEK_Fight&, const BattleMessage&);  // fighter actions
void Receive216(TLUMEK_Fight&, const BattleMessage&);  // life changes and deaths
void Receive219(TLUMEK_Fight&, const BattleMessage&);  // players listed off the field
void Receive220(TLUMEK_Fight&, const BattleMessage&);  // fighters placed on the field
void Receive221(TLUMEK_Fight&, const BattleMessage&);  // player list: camps, life, statuses
void Receive222(TLUMEK_Fight&, const BattleMessage&);  // one fighter's action stage
void Receive223(TLUMEK_Fight&, const BattleMessage&);  // the own fighter may act
void Receive224(TLUMEK_Fight&, const BattleMessage&);  // one value per fighter
void Receive225(TLUMEK_Fight&, const BattleMessage&);  // status values
void Receive226(TLUMEK_Fight&, const BattleMessage&);  // formation state of players
void Receive227(TLUMEK_Fight&, const BattleMessage&);  // one fighter's cell and facing
void Receive228(TLUMEK_Fight&, const BattleMessage&);  // items lying on cells
void Receive229(TLUMEK_Fight&, const BattleMessage&);  // joint-attack light over a player
void Receive230(TLUMEK_Fight&, const BattleMessage&);  // a fighter leaves the battle
void Receive231(TLUMEK_Fight&, const BattleMessage&);  // facing directions
void Receive232(TLUMEK_Fight&, const BattleMessage&);  // a player picks up an item
void Receive233(TLUMEK_Fight&, const BattleMessage&);  // an NPC enters the battle
void Receive234(TLUMEK_Fight&, const BattleMessage&);  // the owner's carriage NPC enters
void Receive235(TLUMEK_Fight&, const BattleMessage&);  // AI and target reset of all NPCs
void Receive236(TLUMEK_Fight&, const BattleMessage&);  // a formation the server sets
void Receive237(TLUMEK_Fight&, const BattleMessage&);  // the server asks for command 237
void Receive238(TLUMEK_Fight&, const BattleMessage&);  // formation member values
void Receive239(TLUMEK_Fight&, const BattleMessage&);  // fighter effects and labels
void Receive240(TLUMEK_Fight&, const BattleMessage&);  // headquarters objects loaded
void Receive241(TLUMEK_Fight&, const BattleMessage&);  // headquarters base of object ids
void Receive242(TLUMEK_Fight&, const BattleMessage&);  // headquarters objects' life
void Receive243(TLUMEK_Fight&, const BattleMessage&);  // a headquarters object's state bytes
void Receive244(TLUMEK_Fight&, const BattleMessage&);  // headquarters value, result timer
void Receive245(TLUMEK_Fight&, const BattleMessage&);  // a player's team flag
void Receive246(TLUMEK_Fight&, const BattleMessage&);  // a skill or item use refused
void Receive247(TLUMEK_Fight&, const BattleMessage&);  // NPC AI byte and profile refresh
void Receive248(TLUMEK_Fight&, const BattleMessage&);  // NPC levels
void Receive249(TLUMEK_Fight&, const BattleMessage&);  // flee result
void Receive250(TLUMEK_Fight&, const BattleMessage&);  // scene objects' states
void Receive251(TLUMEK_Fight&, const BattleMessage&);  // scene objects' life
