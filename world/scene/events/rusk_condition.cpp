/*
 * Reads event conditions from an unpacked pack and copies the tested part of one into another. The
 * type steers both: Read chooses the fields that follow the type byte, CopyTested those the test
 * looks at, so a change to a type must keep the two switches and TRusk_Check::Test in agreement.
 * Fields outside a type's set may hold values of an earlier condition and must not be used for it.
 */
#include "world/scene/events/rusk_condition.h"

// The values are neutral ones: 255 is no calendar bound, 0 asks nothing of an equipment slot, and
// -1 is no operator.
void TRusk_Condition::Reset() {
  Type = Mode = 0;
  Lower.fill(255);
  Upper.fill(255);
  Op = Op1 = Op2 = -1;
  Equip.fill(0);
  ItemList.clear();
  AttrList.clear();
  SkillList.clear();
}

void TRusk_Condition::Read(MsgFieldReader& reader) {
  Type = reader.Byte();
  // Nothing here skips to the next condition, so a case that reads too much or too little shifts
  // whatever is read after it.
  switch (Type) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 11:
    case 12:
    case 13:
    case 14:
      Mode = reader.Byte();
      ReadTaggedLists(reader, ItemList, SkillList, AttrList);
      break;
    case 5:
      Mode = reader.Byte();
      for (int16_t& id : Equip) id = ReadInt16(reader);
      break;
    case 6:
      for (uint8_t& bound : Lower) bound = reader.Byte();
      for (uint8_t& bound : Upper) bound = reader.Byte();
      break;
    case 7:
      // The order of the list is the order in the pack, and it differs by type: here Op precedes
      // Kind, in type 22 it follows.
      ReadInts(reader, {&Op, &Kind, &Op1, &Value, &Op2, &Value2});
      break;
    case 8:
      Mode = reader.Byte();
      ReadCodeValues(reader, AttrList);
      break;
    case 9:
      Mode = reader.Byte();
      break;
    case 10:
    case 20:
      Kind = reader.Int();
      break;
    case 15:
      ReadInts(reader, {&Kind, &Value, &Value2});
      break;
    case 16:
    case 17:
    case 18:
    case 19:
    case 21:
    case 27:
    case 28:
      ReadInts(reader, {&Value, &Value2});
      break;
    case 22:
      ReadInts(reader, {&Kind, &Op, &Value});
      break;
    case 23:
    case 24:
    case 25:
    case 26:
      ReadCodeValues(reader, AttrList);
      break;
    case 31:
      ReadInts(reader, {&Kind, &Op1, &Value});
      break;
    case 32:
      ReadInts(reader, {&Kind, &Op1, &Value, &Op2, &Value2});
      break;
    default:  // 0, 29, 30 and 33 on carry nothing
      break;
  }
}

void TRusk_Condition::CopyTested(const TRusk_Condition& from) {
  Type = from.Type;
  switch (Type) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 11:
    case 12:
    case 13:
    case 14:
      ItemList = from.ItemList;
      SkillList = from.SkillList;
      AttrList = from.AttrList;
      break;
    case 5:
      Equip = from.Equip;
      break;
    case 6:
      Lower = from.Lower;
      Upper = from.Upper;
      break;
    case 7:
    case 15:
    case 16:
    case 17:
    case 18:
    case 19:
    case 20:
    case 21:
    case 22:
    case 27:
    case 28:
    case 31:
    case 32:
      // Copied as one group although not each type reads the six; type 31 fills only Kind, Op1 and
      // Value.
      Op = from.Op;
      Kind = from.Kind;
      Op1 = from.Op1;
      Value = from.Value;
      Op2 = from.Op2;
      Value2 = from.Value2;
      break;
    case 23:
    case 24:
    case 25:
    case 26:
      AttrList = from.AttrList;
      break;
    default:  // the other types are tested by their type alone
      break;
  }
}
