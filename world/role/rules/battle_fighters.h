// The fighter records of the battle state as the own role's rules and the handlers read and
// change them. The battle state (battle/) holds them while a battle runs; world/ reaches them
// through Reach<BattlePort>().Fighters().
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "ui/ports/battle_port.h"

// A stopwatch of the battle: started at a millisecond time for a duration in seconds.
struct BattleStopwatch {
  uint32_t StartTime = 0;
  int32_t Duration = 0;
  bool Running = false;
};

// One of a fighter's four status groups: an active flag, the status kind, the marker drawn for
// it, and two values.
struct FighterStatusGroup {
  uint8_t Active = 0;
  uint8_t Kind = 0;
  uint8_t Marker = 0;
  int32_t Value1 = 0, Value2 = 0;
};

// A fighter record.
struct Human {
  static constexpr size_t kStatuses = 28;

  uint8_t InUse = 0;  // 0: free slot
  // The man id of a player; 100,000,000 and more for an NPC.
  int32_t ManId = 0;
  std::string Name;  // at most 20 bytes
  uint8_t Camp = 0;  // 1 and 2 the two sides, 0 none
  // The fighter's mark in a marking battle: 1 marked, 2 promoted.
  uint8_t FighterMark = 0;
  std::array<int16_t, kStatuses> Statuses{};
  std::array<FighterStatusGroup, 4> StatusGroups{};
  int32_t InnerPower = 0;
  BattleStopwatch SchoolSkillTimer;

  // What the events family keeps on a fighter.
  int32_t NpcNumber = 0;  // an NPC record's number
  int32_t Life = 0, MaxLife = 0, LastChange = 0;
  uint8_t Hurt = 0, Healed = 0, Changed = 0;
  int32_t EventCounter = 0;
  int32_t PoisonValue = 0;
  uint16_t PoisonTurns = 0;
  uint8_t SpecialA = 0, SpecialB = 0;
  uint16_t StateA = 0, StateB = 0, StateC = 0;
  uint8_t Mark = 0;
  int32_t MarkOn = 0;
  uint16_t MarkWord = 0;
  std::string Caption;  // at most 30 bytes
  uint8_t CaptionOn = 0;
  int32_t CaptionX = 0, CaptionY = 0;
  int32_t PixelX = 0, PixelY = 0;
  uint8_t AiSet = 0;
  uint8_t WarGodFlag = 0;
  int32_t BuildingId = 0, BuildingIndex = 0;
  // A show the fighter plays: two action bytes, the flag, the show's number and turns, and three
  // pairs of position bytes.
  uint8_t Action = 0, Action2 = 0, ShowFlag = 0;
  int32_t ShowNumber = 0, ShowTurns = 0;
  std::array<uint8_t, 6> ShowPlaces{};
  // Set when the fighter stepped on a poison mine; the fighter drawing clears it.
  uint8_t MineFlag = 0;
  // A player's special arts that came into play, named over him by the show caption: the
  // special-art code (17, 19, 21-33, 59-62), the second special-art code (18) and the inner-art
  // code (34-46, 73). The caption clears them when it has run.
  uint8_t ShowKindA = 0, EffectSecond = 0, ShowKindB = 0;
};

// The two fighter arrays: players (the own fighter first) and NPCs, 250 places each.
struct BattleFighters {
  static constexpr int32_t kSlots = 250;
  // NPC ids encode their place: (id mod 100,000,000) div 100,000.
  static constexpr int32_t kNpcIdBase = 100000000;

  std::array<Human, kSlots> Players{};
  // The number of player records in use.
  uint8_t PlayerCount = 0;
  std::array<Human, kSlots> Npcs{};
};
