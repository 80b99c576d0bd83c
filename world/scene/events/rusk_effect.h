// One effect of a scripted event: its type (1 to 36, 0 empty) and the payload its type carries.
// The event pack's effect table holds 3200 of them; the scene's effect queue and the pack's
// working copies are effects of the same class. The battle or game set-up of an effect is its
// TRusk_War.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "base/short_string.h"
#include "world/scene/events/event_fields.h"

// A 15-byte term of a battle set-up list: [type:1][number:2][value:4][value2:4][value3:4].
struct TRusk_WarTerm {
  uint8_t type = 0;
  int16_t number = 0;
  int32_t value = 0, value2 = 0, value3 = 0;
  bool operator==(const TRusk_WarTerm&) const = default;
};

// A 26-byte fighter of a battle set-up: [id:2][name: length byte and up to 20 bytes][3 bytes].
struct TRusk_WarFighter {
  int16_t id = 0;
  ShortString<20> name;
  std::array<uint8_t, 3> bytes{};
};

// A numbered answer of a question: the text shown and the event it runs.
struct TRusk_Answer {
  int32_t textId = 0;
  int32_t eventId = 0;
  bool operator==(const TRusk_Answer&) const = default;
};

class TRusk_War {
 public:
  // A new set-up holds one empty term in each list.
  TRusk_War() : ListA(1), ListB(1) {}
  // Empties the three lists, zeroes the flags and Value, and names no follow-up event.
  void Reset();

  uint8_t Flag1 = 0;
  int32_t BattleId = 0;
  uint8_t Flag2 = 0, Flag3 = 0;
  std::vector<TRusk_WarTerm> ListA, ListB;
  int32_t Value = 0;
  std::vector<TRusk_WarFighter> Fighters;
  // The events run after a won battle or a successful game and after a lost or failed one;
  // -1 none.
  int32_t OnSuccess = -1, OnFailure = -1;
};

class TRusk_Effect {
 public:
  // The reset values; Byte2, Id and EventId keep theirs.
  void Reset();
  // The type byte and the payload of that type, from an unpacked event pack. RangeError when the
  // pack is cut inside it or a list count exceeds what is left.
  void Read(MsgFieldReader& reader);
  // A queued copy: every field of the table effect, its lists and its battle set-up copied, and
  // the event that queues it.
  void CopyFrom(const TRusk_Effect& table, int32_t eventId);
  // One more numbered answer of a composed question.
  void AddAnswer(int32_t textId, int32_t eventId);

  std::vector<CodeValue> ItemList;  // tag 0 of types 4 and 5
  uint8_t Type = 0;
  std::vector<CodeValue> PairList;  // tag 2 of types 4 and 5; the dialogue lines of type 28
  uint8_t Byte1 = 0, Byte2 = 0;
  TRusk_War War;
  int32_t Param2 = 0, Param = 0;
  std::vector<CodeValue2> TripleList;  // tag 1 of types 4 and 5
  int32_t Map = -1, X = 0, Y = 0;      // the scene change of type 3
  uint8_t Dir = 0;
  int32_t Value1 = -1, Value2 = -1;  // type 13
  bool Flag = true;
  std::vector<int32_t> TextIds;  // types 1 and 21
  std::vector<int32_t> Values;   // types 16 and 32
  int32_t Id = 0;                // the effect's place in the effect table
  std::vector<TRusk_Answer> Answers;
  int32_t EventId = 0;  // on a queued copy, the event that queued it
};
