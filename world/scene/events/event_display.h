// The event values the server's competitions-and-events family keeps in the control bar and in
// the command panel: indicator and event flags, the remaining-count display, counters, the
// kill count and score of the scripted events, their flag tables, countdowns, a timed text and
// skill rows. The family's handlers write them; the control bar draws them while a battle runs.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "base/globals.h"

struct EventFlagEntry {
  uint8_t x = 0, y = 0, on = 0;
};
using EventFlagTable = std::array<EventFlagEntry, 15>;

struct EventSkillRow {
  int32_t number = 0;
  uint16_t level = 0;
  int32_t proficiency = 0;
  std::string name;
};

// An entry of the war god's ranking: the player, his name (16 bytes at most) and score.
struct WarGodEntry {
  int32_t id = 0;
  std::string name;
  uint16_t value = 0;
};

struct ControlBarEvents {
  std::array<uint8_t, 19> indicators{};  // 1..18
  std::array<uint8_t, 23> eventFlags{};  // 1..22
  // The remaining-count display and the event bytes beside it.
  uint8_t remainingShown = 0, remainingKind = 0;
  uint16_t remainingCount = 0;
  uint8_t eventOn = 0, eventKind = 0, secondEventKind = 0;
  std::array<int32_t, 3> counters{};
  uint8_t countByte = 0;
  std::array<uint8_t, 2> switches{};
  uint8_t byteU = 0;
  uint8_t npcKills = 0;
  uint8_t rankIndex = 0;  // 0..3
  int32_t score = 0;
  std::array<int32_t, 3> longs{};
  uint8_t scoreShown = 0, verse = 0, stopped = 0;
  int32_t spareLong = 0;
  uint32_t countdownStart = 0;
  // Flag tables A, B, C and D; beside D its countdown (mode 2 running), a byte and a stamp.
  std::array<EventFlagTable, 4> flagTables{};
  uint8_t countdownMode = 0, countdownByte = 0;
  uint32_t countdownStamp = 0;
  std::string timedText;
  int32_t timedSeconds = 0;
  uint32_t timedStart = 0;
  std::array<EventSkillRow, 3> skills{};
  // The command panel's three words and its six event-NPC flags P1..P6 (at 1..6).
  std::array<uint16_t, 3> panelWords{};
  std::array<uint8_t, 7> panelFlags{};
  // The stage controller's war-god ranking (places 1..3 at 0..2) and the own entry, which the
  // bar shows in the war-god battle.
  std::array<WarGodEntry, 3> warGod{};
  WarGodEntry ownWarGod;
};

// The ghost countdown runs while the remaining-count kind is 4 on the maps 3301 to 3305 and 3307.
bool IsCountdownKind4Map(uint8_t remainingKind, int32_t map);

// Entering an event battle starts its counters afresh: kills, score and rank, the verse and
// its countdown, the flag tables, the timed text and the skill rows.
void ResetEventCounters(ControlBarEvents& bar);
// Entering event battle 17133 ends the timed run's countdown and its flag table; entering
// 211200 ends the kill and score event: its values, its first two flag tables and the fourth.
void ClearEventBattle(ControlBarEvents& bar, int32_t battleCode);

inline Global<ControlBarEvents> ControlBarEventsHolder;
// Created on first use.
ControlBarEvents& BarEvents();
