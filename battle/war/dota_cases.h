// The handlers of message 252's sub-codes, listed by the file that holds them. A handler reads
// its body (the payload after the sub-code) and throws RangeError on a cut record or an index
// out of range: the rest of the message is dropped and logged, earlier records stay applied.
#pragma once

#include <cstdint>
#include <span>

class MsgFieldReader;

struct DotaCase {
  uint8_t sub;
  void (*run)(MsgFieldReader& body, uint8_t sub);
};

// The sub-code's handler; nullptr for 0, 1 and those above 54.
const DotaCase* FindDotaCase(uint8_t sub);

// The war start (4) and the ignored sub-code 25.
std::span<const DotaCase> DotaStartCases();
// The hero choices, places and state (2, 3, 5-7, 10-21, 23, 50-54).
std::span<const DotaCase> HeroMessageCases();
// The hero table's and the HUD's updates (41, 43, 44, 46, 47, 49).
std::span<const DotaCase> HudUpdateCases();
// The battlefield (8, 9, 24, 27-29).
std::span<const DotaCase> FieldMessageCases();
// Fighters joining and leaving (30, 35-37, 40, 42, 48).
std::span<const DotaCase> JoiningCases();
// Positions, markers, tower lives and effects over fighters (31-34, 38, 39, 45).
std::span<const DotaCase> PositionCases();
// Walks with the minimap marks and the shop areas (22), one item place of a hero (26).
std::span<const DotaCase> WalkCases();
