/*
 * Turns the packed bytes of a scripted effect into fields and lists. TRusk_Effect::Read takes the
 * type byte, and that alone decides which payload follows, so the reads have to keep the order of
 * the bytes. Fields the type does not carry stay as they were, which is why a reused effect needs
 * Reset first. Battle payloads go through ReadBattle into the effect's TRusk_War.
 */
#include "world/scene/events/rusk_effect.h"

namespace {

// Each size has to equal what its reader function takes from the pack; a fighter is 2 + 21 + 3 =
// 26 bytes.
constexpr size_t kTermSize = 15, kFighterSize = 26, kFighterNameWidth = 21, kAnswerSize = 8;

TRusk_WarTerm ReadTerm(MsgFieldReader& reader) {
  TRusk_WarTerm term;
  term.type = reader.Byte();
  term.number = ReadInt16(reader);
  term.value = reader.Int();
  term.value2 = reader.Int();
  term.value3 = reader.Int();
  return term;
}

TRusk_WarFighter ReadFighter(MsgFieldReader& reader) {
  TRusk_WarFighter fighter;
  fighter.id = ReadInt16(reader);
  ReadName(reader, kFighterNameWidth, fighter.name);
  for (uint8_t& b : fighter.bytes) b = reader.Byte();
  return fighter;
}

TRusk_Answer ReadAnswer(MsgFieldReader& reader) {
  TRusk_Answer answer;
  answer.textId = reader.Int();
  answer.eventId = reader.Int();
  return answer;
}

// Type 2: the battle with its follow-up events, fighters and the two term lists.
void ReadBattle(MsgFieldReader& reader, TRusk_War& war) {
  ReadInts(reader, {&war.BattleId, &war.OnSuccess, &war.OnFailure});
  war.Flag1 = reader.Byte();
  war.Flag2 = reader.Byte();
  ReadList(reader, kFighterSize, war.Fighters, ReadFighter);
  war.Flag3 = reader.Byte();
  war.Value = reader.Int();
  ReadList(reader, kTermSize, war.ListA, ReadTerm);
  ReadList(reader, kTermSize, war.ListB, ReadTerm);
}

}  // namespace

// BattleId keeps its value, and the term lists end up empty, unlike the single empty term of a new
// set-up.
void TRusk_War::Reset() {
  Flag1 = Flag2 = Flag3 = 0;
  Value = 0;
  ListA.clear();
  ListB.clear();
  Fighters.clear();
  OnSuccess = OnFailure = -1;
}

void TRusk_Effect::Reset() {
  Type = Byte1 = 0;
  Param = Param2 = 0;
  Map = -1;
  X = Y = 0;
  Dir = 0;
  Value1 = Value2 = -1;
  Flag = true;
  ItemList.clear();
  PairList.clear();
  TripleList.clear();
  TextIds.clear();
  Values.clear();
  Answers.clear();
  War.Reset();
}

void TRusk_Effect::Read(MsgFieldReader& reader) {
  Type = reader.Byte();
  switch (Type) {
    case 1:
    case 21:
      ReadIntList(reader, TextIds);
      break;
    case 2:
      ReadBattle(reader, War);
      break;
    case 3:
      ReadInts(reader, {&Map, &X, &Y});
      Dir = reader.Byte();
      break;
    case 4:
    case 5:
      Byte1 = reader.Byte();
      Byte2 = reader.Byte();
      ReadTaggedLists(reader, ItemList, TripleList, PairList);
      break;
    case 9:
      Param = reader.Int();
      ReadList(reader, kAnswerSize, Answers, ReadAnswer);
      break;
    case 10:
    case 14:
    case 18:
    case 19:
    case 20:
    case 22:
    case 23:
      Param = reader.Int();
      break;
    case 11:
    case 36:
      Param2 = reader.Int();
      break;
    case 13:
      ReadInts(reader, {&Value1, &Value2});
      // The byte is inverted: 0 in the pack sets Flag.
      Flag = reader.Byte() == 0;
      break;
    case 16:
      ReadIntList(reader, Values);
      break;
    case 25:
    case 26:
      // These types carry no battle but borrow its two follow-up events.
      ReadInts(reader, {&Param, &War.OnSuccess, &War.OnFailure});
      break;
    case 27:
    case 34:
      ReadInts(reader, {&Param, &Param2});
      break;
    case 28:
      ReadCodeValues(reader, PairList);
      break;
    case 29:
    case 30:
    case 31:
    case 35:
      // Param2 comes first here, the reverse of types 27 and 34.
      ReadInts(reader, {&Param2, &Param});
      break;
    case 32:
      Param = reader.Int();
      ReadIntList(reader, Values);
      break;
    default:  // 6 to 8, 12, 15, 17, 24, 33 and 37 on carry nothing
      break;
  }
}

void TRusk_Effect::CopyFrom(const TRusk_Effect& table, int32_t eventId) {
  *this = table;
  // Has to follow the assignment, which also copies the table effect's own EventId.
  EventId = eventId;
}

void TRusk_Effect::AddAnswer(int32_t textId, int32_t eventId) {
  Answers.push_back({textId, eventId});
}
