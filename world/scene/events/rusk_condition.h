// One condition of a scripted event: its type (1 to 32, 0 empty) and the values its type
// carries. The event pack's condition table holds 2048 of them, and each is copied into the
// pack's working condition before it is tested.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "world/scene/events/event_fields.h"

class TRusk_Condition {
 public:
  // The reset values; Kind, Value and Value2 keep theirs.
  void Reset();
  // The type byte and the payload of that type, from an unpacked event pack. RangeError when the
  // pack is cut inside it or a list count exceeds what is left.
  void Read(MsgFieldReader& reader);
  // The type and the fields the type is tested by, from a table condition; the other fields keep
  // what the condition tested before left.
  void CopyTested(const TRusk_Condition& from);

  uint8_t Mode = 0;  // stored for the server; the client does not test it
  uint8_t Type = 0;
  // Calendar bounds of type 6: year, month, day, double-hour, quarter; 255 no bound.
  std::array<uint8_t, 5> Lower{255, 255, 255, 255, 255}, Upper{255, 255, 255, 255, 255};
  std::array<int16_t, 9> Equip{};  // equipment item ids of type 5
  int32_t Op = -1, Kind = 0, Op1 = -1, Value = 0, Op2 = -1, Value2 = 0;
  std::vector<CodeValue> ItemList;    // (item id, count)
  std::vector<CodeValue> AttrList;    // (attribute code, value)
  std::vector<CodeValue2> SkillList;  // (skill id, level, extra)
};
