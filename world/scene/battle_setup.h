// The battle set-up records the scene controller fills and the battle screen and state take:
// the screen's set-up before a battle request, and the state's values when the server starts one.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// The battle screen's set-up record, filled before a battle request.
struct BattleSetup {
  uint8_t battleKind = 0;
  uint8_t groundSource = 0;  // 1 scene map, 3 event model, 4 normal ground, 5 zone, 8 fixed
  uint8_t targetIsMan = 0;
  uint8_t setupByte1 = 0, setupByte2 = 0, setupByte3 = 0;
  int32_t groundPicture = 0;
  int32_t seed = 0;
  bool operator==(const BattleSetup&) const = default;
};

// The result rules of one camp of a battle (record 0 camp 1, record 1 camp 2), from the event's
// battle entry or the limits file; the battle state keeps them.
struct CampRule {
  uint8_t EliminationRule = 0;  // record 1: the other side's fall gives its result
  uint8_t LoseOnOwnDeath = 0;   // record 0: the own fighter's death loses
  uint16_t KillNpcKind = 0;  // killing an NPC of this kind decides for the camp
  uint8_t RuleByte = 0;
  uint16_t TimeLimitSec = 0;  // the camp wins when the battle timer passes it
  uint8_t RuleGoalX = 0, RuleGoalY = 0;  // the goal cell (column, row); 0 and 0 none
  uint16_t WeakenNpcKind = 0;  // the camp wins when an NPC of this kind has at most WeakenLife
  int32_t WeakenLife = 0;
  uint8_t RuleMode = 0;  // record 0 only: 1 targets need more than 1 life
  bool operator==(const CampRule&) const = default;
};

// A race's NPC opponent joins the roster under his opponent number past this base, so an
// opponent number above INT32_MAX minus the base has no fighter id.
constexpr int32_t kNpcFighterIdBase = 100000000;

// The name a roster opponent shows: the event object's of the entry (1..3199) when it is not 0,
// else the NPC table's name of the kind; empty when neither holds one.
std::string RosterEntryName(int32_t objectIndex, uint16_t npcNumber);

// An opponent of the battle's roster; the battle state keeps the roster.
struct RosterEntry {
  int32_t FighterId = 0;
  uint16_t NpcKind = 0;
  uint16_t NameEntry = 0;  // the event object whose name it takes; 0 the NPC table's
  std::string Name;        // at most 20 bytes
  uint8_t Kind = 0, Count = 0;
  bool operator==(const RosterEntry&) const = default;
};

// A race participant's place on the battle grid.
struct GroundCell {
  uint8_t row = 0, column = 0;
  uint16_t id = 0;
  bool operator==(const GroundCell&) const = default;
};

// What the scene controller writes into the battle state when the server starts a battle.
struct BattleStateSetup {
  uint16_t EventBattle = 0;
  uint8_t OwnCamp = 0;
  uint8_t RosterMode = 0;  // the side byte: 0 and 2 fill the roster
  uint16_t EventObject = 0;
  uint8_t JoinMode = 0;  // the sub-kind
  int32_t OpponentNumber = 0;
  uint8_t BattleKind = 0;
  int32_t MapId = 0;
  int32_t OwnerId = 0;  // race battles: the own man
  std::array<CampRule, 2> CampRules{};
  uint8_t WinnerCamp = 0;
  uint8_t FighterCount = 0, FighterFlag = 0, FighterFlagByte = 0;
  std::vector<RosterEntry> Roster;
  uint8_t OpponentTotal = 0;
  bool SingleSide = false;
  int32_t KindValue = 0;
  int32_t RandomBase = 0;  // the final value
  std::vector<GroundCell> GroundItems;
  bool MultiRacer = false;
};
