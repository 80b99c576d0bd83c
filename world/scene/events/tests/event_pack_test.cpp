/*
 * Writes event packs byte by byte into merge archives, loads them through the global Rusk_Event
 * and checks what arrives in its event, condition and effect tables. A pack has three counted
 * sections in that order, so a record that reads too much or too little shifts what follows it;
 * the record tests set a known record behind the one under test to show this. Other tests cover a
 * second load over the first, the choice between two archives, counts and ids past the table
 * limits, cut data and the reset values of the records. WriteArchive must come before Open, and
 * Open before LoadPack.
 */
#include "world/scene/events/event_pack.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "tests/support/bytes.h"
#include "tools/content_writer/lzss_encoder.h"
#include "world/scene/events/event_objects.h"
#include "world/tests/event_fixture.h"

namespace {

// A condition of type 9 with the mode 0x5A, and an effect of type 14 with the parameter
// 0x12345678: put behind a record, they show that its reading ended on its last byte.
const std::string kConditionMark = Bytes{9, 0x5A};
const std::string kEffectMark = Bytes{14}.I32(0x12345678);

// Load writes a fresh archive, opens it and hands back the global pack itself, not a copy. The
// loops below that call it repeatedly free Rusk_Objects at the end of each pass, before the next
// one opens the archive again.
class EventPackTest : public EventTest {
 protected:
  // Loads the pack of those sections from the entry "0001".
  TRusk_EventPack& Load(const std::vector<EventRecord>& events,
                        const std::vector<std::string>& conditions,
                        const std::vector<std::string>& effects) {
    // The archive holds this single entry, so whatever a test finds in the tables afterwards comes
    // from the records it passed in.
    WriteArchive("EvtMrg3.mrg", {{"0001", EventPackFile(events, conditions, effects)}});
    Open();
    Rusk_Event->LoadPack("0001");
    return *Rusk_Event;
  }
};

// Tagged blocks of one entry each: (500, 3) under tag 0, (11, 2, 3) under 1, (40, 9) under 2.
const std::string kItemBlock = Bytes{0}.I32(1).U16(500).I32(3);
const std::string kSkillBlock = Bytes{1}.I32(1).U16(11).I32(2).I32(3);
const std::string kAttributeBlock = Bytes{2}.I32(1).U16(40).I32(9);

// The first byte of a record is its type and picks the layout of the rest. As the records carry no
// length, a wrong layout shows in the next one: the mark would then no longer read as type 9 with
// mode 0x5A.
TEST_F(EventPackTest, ConditionsReadThePayloadOfTheirType) {
  struct Case {
    const char* what;
    std::string record;
    std::function<void(const TRusk_Condition&)> check;
  };
  const Case cases[] = {
      {"lists by tag", Bytes{1, 7}.Raw(kItemBlock).Raw(kSkillBlock).Raw(kAttributeBlock).U8(255),
       [](const TRusk_Condition& c) {
         // After type 1 and mode 7 come blocks that each start with a tag: 0 fills ItemList, 1
         // SkillList and 2 AttrList. The byte 255 ends the record.
         EXPECT_EQ(c.Mode, 7);
         EXPECT_EQ(c.ItemList, (std::vector<CodeValue>{{500, 3}}));
         EXPECT_EQ(c.SkillList, (std::vector<CodeValue2>{{11, 2, 3}}));
         EXPECT_EQ(c.AttrList, (std::vector<CodeValue>{{40, 9}}));
       }},
      {"the end tag first", Bytes{1, 7, 255},
       [](const TRusk_Condition& c) {
         // With 255 directly behind the mode there is no block to read, and the three lists stay
         // empty.
         EXPECT_TRUE(c.ItemList.empty() && c.SkillList.empty() && c.AttrList.empty());
       }},
      {"an unknown tag carries nothing", Bytes{12, 0, 3}.Raw(kItemBlock).U8(255),
       [](const TRusk_Condition& c) {
         // The byte 3 is not one of the three block tags. It is passed over without a count or
         // entries, so the next byte is taken as tag 0 and the item block behind it is still read
         // in full.
         EXPECT_EQ(c.ItemList, (std::vector<CodeValue>{{500, 3}}));
       }},
      {"equipment",
       Bytes{5, 2}.U16(1).U16(0).U16(3001).U16(0).U16(0).U16(0).U16(0).U16(0).U16(0xFFFF),
       [](const TRusk_Condition& c) {
         EXPECT_EQ(c.Mode, 2);
         // Nine 16-bit numbers follow the mode. They are signed: 0xFFFF arrives as -1, while 3001
         // is unchanged.
         EXPECT_EQ(c.Equip, (std::array<int16_t, 9>{1, 0, 3001, 0, 0, 0, 0, 0, -1}));
       }},
      {"calendar", Bytes{6, 3, 255, 1, 0, 0, 3, 255, 30, 2, 7},
       [](const TRusk_Condition& c) {
         // The ten bytes are the five lower bounds and then the five upper ones, not alternating
         // pairs: 3 255 1 0 0 comes first, 3 255 30 2 7 second.
         EXPECT_EQ(c.Lower, (std::array<uint8_t, 5>{3, 255, 1, 0, 0}));
         EXPECT_EQ(c.Upper, (std::array<uint8_t, 5>{3, 255, 30, 2, 7}));
       }},
      {"six numbers", Bytes{7}.I32(1).I32(2).I32(3).I32(4).I32(5).I32(6),
       [](const TRusk_Condition& c) {
         // The values 1 to 6 are all different, so two fields read in swapped order would fail
         // here. The order is an operator, the kind, then two pairs of operator and value.
         EXPECT_EQ(std::vector<int32_t>({c.Op, c.Kind, c.Op1, c.Value, c.Op2, c.Value2}),
                   std::vector<int32_t>({1, 2, 3, 4, 5, 6}));
       }},
      {"attributes after a mode", Bytes{8, 4}.I32(2).U16(21).I32(-5).U16(22).I32(6),
       [](const TRusk_Condition& c) {
         EXPECT_EQ(c.Mode, 4);
         // A 32-bit count of 2 stands before the entries, and an entry is a 16-bit code with a
         // signed 32-bit value, so -5 keeps its sign.
         EXPECT_EQ(c.AttrList, (std::vector<CodeValue>{{21, -5}, {22, 6}}));
       }},
      {"mode alone", Bytes{9, 8}, [](const TRusk_Condition& c) { EXPECT_EQ(c.Mode, 8); }},
      {"kind alone", Bytes{20}.I32(52016),
       [](const TRusk_Condition& c) { EXPECT_EQ(c.Kind, 52016); }},
      {"kind and two values", Bytes{15}.I32(1).I32(2).I32(3),
       [](const TRusk_Condition& c) {
         EXPECT_EQ(std::vector<int32_t>({c.Kind, c.Value, c.Value2}),
                   std::vector<int32_t>({1, 2, 3}));
       }},
      {"two values", Bytes{27}.I32(4).I32(5),
       [](const TRusk_Condition& c) {
         EXPECT_EQ(std::vector<int32_t>({c.Value, c.Value2}), std::vector<int32_t>({4, 5}));
       }},
      {"pet count", Bytes{22}.I32(1).I32(3).I32(2),
       [](const TRusk_Condition& c) {
         // Here the operator stands between the kind and the value and goes to Op, whereas type 31
         // below stores its operator in Op1.
         EXPECT_EQ(std::vector<int32_t>({c.Kind, c.Op, c.Value}), std::vector<int32_t>({1, 3, 2}));
       }},
      {"pet values", Bytes{25}.I32(1).U16(3).I32(100),
       [](const TRusk_Condition& c) {
         // Type 25 has no mode byte: the count follows the type at once, unlike type 8, which has
         // the same kind of list behind a mode.
         EXPECT_EQ(c.AttrList, (std::vector<CodeValue>{{3, 100}}));
       }},
      {"kind, operator, value", Bytes{31}.I32(13).I32(2).I32(9),
       [](const TRusk_Condition& c) {
         EXPECT_EQ(std::vector<int32_t>({c.Kind, c.Op1, c.Value}),
                   std::vector<int32_t>({13, 2, 9}));
       }},
      {"school", Bytes{32}.I32(4).I32(1).I32(22010).I32(3).I32(50),
       [](const TRusk_Condition& c) {
         // Two pairs of operator and value follow the kind as in type 7, but there is no leading
         // operator, so the record is five numbers long instead of six.
         EXPECT_EQ(std::vector<int32_t>({c.Kind, c.Op1, c.Value, c.Op2, c.Value2}),
                   std::vector<int32_t>({4, 1, 22010, 3, 50}));
       }},
      {"ship flag", Bytes{29}, [](const TRusk_Condition& c) { EXPECT_EQ(c.Type, 29); }},
      {"no ship", Bytes{30}, [](const TRusk_Condition& c) { EXPECT_EQ(c.Type, 30); }},
      {"beyond the types", Bytes{200}, [](const TRusk_Condition& c) { EXPECT_EQ(c.Type, 200); }},
  };
  // The types 29, 30 and 200 are single bytes without a payload. The last is outside the known
  // types and still keeps its number, and the mark behind it is read correctly.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const TRusk_EventPack& pack = Load({}, {c.record, kConditionMark}, {});
    // The count is asserted before the records are looked at, since a load that stopped early
    // would leave reset records there and the later failures would mislead.
    ASSERT_EQ(pack.ConditionTable.Count, 2);
    c.check(pack.ConditionTable.Items[0]);
    EXPECT_EQ(pack.ConditionTable.Items[1].Type, 9);
    EXPECT_EQ(pack.ConditionTable.Items[1].Mode, 0x5A);
    Rusk_Objects.Free();
  }
}

// A mark stands on both sides here, which puts the record under test at place 1. Its Id can then
// be told from a default of 0, and the mark at place 2 shows where its reading ended.
TEST_F(EventPackTest, EffectsReadThePayloadOfTheirType) {
  // One battle term is a byte, a 16-bit number and three 32-bit numbers. 0xFFFE is chosen because
  // it reads as -2 when the second field is signed.
  const std::string term = Bytes{1}.U16(0xFFFE).I32(2).I32(3).I32(4);
  const std::string fighter = Bytes{}.U16(40001).ShortText("李四", 21).U8(5).U8(6).U8(7);
  struct Case {
    const char* what;
    std::string record;
    std::function<void(const TRusk_Effect&)> check;
  };
  const Case cases[] = {
      {"speech", Bytes{1}.I32(3).I32(100).I32(-1).I32(102),
       [](const TRusk_Effect& e) {
         // The first number, 3, is the count of text ids. The -1 among them is kept as an entry
         // and does not end the list.
         EXPECT_EQ(e.TextIds, (std::vector<int32_t>{100, -1, 102}));
       }},
      {"battle without fighters",
       Bytes{2}.I32(55012).I32(7).I32(8).U8(1).U8(2).I32(0).str() +
           Bytes{3}.I32(99).I32(1).Raw(term).I32(2).Raw(term).Raw(term).str(),
       [](const TRusk_Effect& e) {
         // The record runs through the battle id, the two follow-up events, two flag bytes, the
         // counted fighters, the third flag byte, a value and two counted lists of terms. With 0
         // fighters the third flag comes straight after the fighter count.
         EXPECT_EQ(e.War.BattleId, 55012);
         EXPECT_EQ(e.War.OnSuccess, 7);
         EXPECT_EQ(e.War.OnFailure, 8);
         EXPECT_EQ(e.War.Flag1, 1);
         EXPECT_EQ(e.War.Flag2, 2);
         EXPECT_TRUE(e.War.Fighters.empty());
         EXPECT_EQ(e.War.Flag3, 3);
         EXPECT_EQ(e.War.Value, 99);
         ASSERT_EQ(e.War.ListA.size(), 1u);
         EXPECT_EQ(e.War.ListA[0], (TRusk_WarTerm{1, -2, 2, 3, 4}));
         EXPECT_EQ(e.War.ListB.size(), 2u);
       }},
      {"battle with a fighter",
       Bytes{2}.I32(1).I32(-1).I32(-1).U8(0).U8(0).I32(1).Raw(fighter).U8(0).I32(0).I32(0).I32(0),
       [](const TRusk_Effect& e) {
         ASSERT_EQ(e.War.Fighters.size(), 1u);
         // 40001 is above 32767 and would show as -25535 in a signed 16-bit field, so the id is
         // compared as an unsigned number.
         EXPECT_EQ(uint16_t(e.War.Fighters[0].id), 40001);
         EXPECT_EQ(e.War.Fighters[0].name, "李四");
         EXPECT_EQ(e.War.Fighters[0].bytes, (std::array<uint8_t, 3>{5, 6, 7}));
         EXPECT_TRUE(e.War.ListA.empty() && e.War.ListB.empty());
       }},
      {"scene change", Bytes{3}.I32(1001).I32(12).I32(9).U8(4),
       [](const TRusk_Effect& e) {
         // The map and the cell are 32-bit numbers but the direction is a single byte, which makes
         // the payload 13 bytes long.
         EXPECT_EQ(std::vector<int32_t>({e.Map, e.X, e.Y, e.Dir}),
                   std::vector<int32_t>({1001, 12, 9, 4}));
       }},
      {"given items", Bytes{5, 1, 2}.Raw(kSkillBlock).Raw(kAttributeBlock).Raw(kItemBlock).U8(255),
       [](const TRusk_Effect& e) {
         EXPECT_EQ(e.Byte1, 1);
         EXPECT_EQ(e.Byte2, 2);
         // The blocks come in the order of tags 1, 2, 0, so the target list must follow from the
         // tag and not from the position. The tags are those of the conditions, but tag 1 fills
         // TripleList and tag 2 PairList.
         EXPECT_EQ(e.TripleList, (std::vector<CodeValue2>{{11, 2, 3}}));
         EXPECT_EQ(e.PairList, (std::vector<CodeValue>{{40, 9}}));
         EXPECT_EQ(e.ItemList, (std::vector<CodeValue>{{500, 3}}));
       }},
      {"question", Bytes{9}.I32(54186).I32(2).I32(10).I32(11).I32(12).I32(13),
       [](const TRusk_Effect& e) {
         EXPECT_EQ(e.Param, 54186);
         // The 2 behind the question's own number counts answers, not numbers: each answer takes
         // two, so 10 11 12 13 become {10, 11} and {12, 13}.
         EXPECT_EQ(e.Answers, (std::vector<TRusk_Answer>{{10, 11}, {12, 13}}));
       }},
      {"next event", Bytes{11}.I32(6), [](const TRusk_Effect& e) { EXPECT_EQ(e.Param2, 6); }},
      {"flag from a zero byte", Bytes{13}.I32(1).I32(2).U8(0),
       [](const TRusk_Effect& e) {
         EXPECT_EQ(std::vector<int32_t>({e.Value1, e.Value2}), std::vector<int32_t>({1, 2}));
         // The byte is inverted on loading: 0 sets Flag and the 1 of the next case clears it.
         // Writing the byte straight into Flag would swap the two meanings.
         EXPECT_TRUE(e.Flag);
       }},
      {"flag from another byte", Bytes{13}.I32(1).I32(2).U8(1),
       [](const TRusk_Effect& e) { EXPECT_FALSE(e.Flag); }},
      {"random event", Bytes{16}.I32(2).I32(4).I32(5),
       [](const TRusk_Effect& e) {
         EXPECT_EQ(e.Values, (std::vector<int32_t>{4, 5}));
       }},
      {"service", Bytes{19}.I32(27), [](const TRusk_Effect& e) { EXPECT_EQ(e.Param, 27); }},
      {"game with follow-ups", Bytes{26}.I32(18).I32(3).I32(4),
       [](const TRusk_Effect& e) {
         // Type 26 has no battle, yet its two follow-up events are kept in the War part of the
         // effect, in the same fields a battle uses.
         EXPECT_EQ(std::vector<int32_t>({e.Param, e.War.OnSuccess, e.War.OnFailure}),
                   std::vector<int32_t>({18, 3, 4}));
       }},
      {"service of the second group", Bytes{27}.I32(35).I32(2),
       [](const TRusk_Effect& e) {
         EXPECT_EQ(std::vector<int32_t>({e.Param, e.Param2}), std::vector<int32_t>({35, 2}));
       }},
      {"dialogue", Bytes{28}.I32(2).U16(0).I32(5).U16(40001).I32(-1),
       [](const TRusk_Effect& e) {
         // The 16-bit code is unsigned here, so 40001 stays 40001, while the 32-bit value behind
         // it is signed and keeps its -1.
         EXPECT_EQ(e.PairList, (std::vector<CodeValue>{{0, 5}, {40001, -1}}));
       }},
      {"the second number first", Bytes{35}.I32(680).I32(1),
       [](const TRusk_Effect& e) {
         // The order is the reverse of type 27: the first number, 680, goes to Param2 and the
         // second, 1, to Param.
         EXPECT_EQ(std::vector<int32_t>({e.Param2, e.Param}), std::vector<int32_t>({680, 1}));
       }},
      {"composed question", Bytes{32}.I32(9).I32(1).I32(3),
       [](const TRusk_Effect& e) {
         EXPECT_EQ(e.Param, 9);
         EXPECT_EQ(e.Values, (std::vector<int32_t>{3}));
       }},
      {"ends at once", Bytes{36}.I32(4), [](const TRusk_Effect& e) { EXPECT_EQ(e.Param2, 4); }},
      {"nothing carried", Bytes{17}, [](const TRusk_Effect& e) { EXPECT_EQ(e.Type, 17); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const TRusk_EventPack& pack = Load({}, {}, {kEffectMark, c.record, kEffectMark});
    ASSERT_EQ(pack.EffectTable.Count, 3);
    c.check(pack.EffectTable.Items[1]);
    // No id is stored in the file; an effect's Id is its place in the table, which is how events
    // refer to it.
    for (int32_t id = 0; id < 3; ++id) EXPECT_EQ(pack.EffectTable.Items[size_t(id)].Id, id);
    EXPECT_EQ(pack.EffectTable.Items[2].Param, 0x12345678);
    Rusk_Objects.Free();
  }
}

// The second pack is smaller in all three sections, so the places past its counts show whether a
// load clears what the previous one left.
TEST_F(EventPackTest, EventsKeepTheirStatusAndIdsAndAShorterPackLeavesTheRestReset) {
  WriteArchive(
      "EvtMrg3.mrg",
      {{"0001",
        EventPackFile({{1, {0}, {0, 1}}, {2, {}, {1}}, {0, {}, {}}, {1, {}, {2}}, {1, {1}, {}}},
                      {kConditionMark, kConditionMark}, {kEffectMark, kEffectMark, kEffectMark})},
       {"0002", EventPackFile({{0, {}, {0}}, {1, {}, {}}}, {}, {kEffectMark})}});
  Open();
  TRusk_EventPack& pack = *Rusk_Event;
  pack.LoadPack("0001");
  ASSERT_EQ(pack.EventTable.Count, 5);
  // This refers to the table's own vector, so the same name shows the contents of the second pack
  // after the next LoadPack.
  const std::vector<TRusk_Event>& events = pack.EventTable.Items;
  EXPECT_TRUE(events[0].Status);
  EXPECT_EQ(events[0].ConditionIds, std::vector<int32_t>{0});
  EXPECT_EQ(events[0].EffectIds, (std::vector<int32_t>{0, 1}));
  EXPECT_FALSE(events[1].Status) << "only the byte 1 opens an event";
  EXPECT_FALSE(events[2].Status);
  pack.LoadPack("0002");
  EXPECT_EQ(pack.EventTable.Count, 2);
  EXPECT_EQ(pack.ConditionTable.Count, 0);
  EXPECT_EQ(pack.EffectTable.Count, 1);
  // A reset event is open and without ids. Event 2 was closed by the first pack, so its true
  // Status must come from the reset; events 3 and 4 had an effect or a condition id, which must be
  // gone.
  for (size_t i = 2; i < 5; ++i) {
    EXPECT_TRUE(events[i].Status) << i;
    EXPECT_TRUE(events[i].ConditionIds.empty() && events[i].EffectIds.empty()) << i;
  }
  EXPECT_EQ(pack.ConditionTable.Items[1].Type, 0) << "conditions of the last pack are reset";
  EXPECT_TRUE(boxes.empty());
  EXPECT_EQ(NewErrors(), "");
}

// Pack 0012 is in both archives with different numbers of events: the count of 1 shows that
// EvtMrg3 was read and not EvtMrg2, which has 2. Pack 0013 is in EvtMrg2 alone and is found there.
TEST_F(EventPackTest, TheNewerArchiveWinsAndAMissingPackIsAnEmptyOne) {
  WriteArchive("EvtMrg3.mrg", {{"0012", EventPackFile({{}}, {}, {})}});
  WriteArchive("EvtMrg2.mrg", {{"0012", EventPackFile({{}, {}}, {}, {})},
                               {"0013", EventPackFile({{}, {}, {}}, {}, {SpeechEffect({1})})}});
  Open();
  TRusk_EventPack& pack = *Rusk_Event;
  pack.LoadPack("0012");
  EXPECT_EQ(pack.EventTable.Count, 1);
  pack.LoadPack("0013");
  EXPECT_EQ(pack.EventTable.Count, 3);
  EXPECT_EQ(pack.EffectTable.Count, 1);
  pack.LoadPack("0014");
  EXPECT_EQ(pack.EventTable.Count, 0);
  EXPECT_EQ(pack.EffectTable.Count, 0);
  // Pack 0013 left a speech, type 1, in this place. A missing pack must clear it as an empty pack
  // would, or effects of the previous scene could still be run.
  EXPECT_EQ(pack.EffectTable.Items[0].Type, 0);
  EXPECT_NE(NewErrors().find("event pack 0014 is in neither archive"), std::string::npos);
}

// A load that meets a bad count or runs out of bytes keeps the complete records read so far and
// stops. Later sections are not tried, because their start can no longer be known.
TEST_F(EventPackTest, CountsBeyondTheTablesOrTheBytesEndTheLoadThere) {
  const std::string events = EventPackFile({{1, {}, {}}, {1, {}, {}}}, {}, {});
  // The events' section alone: its count, two 29-byte records.
  const std::string eventSection = events.substr(0, 4 + 2 * 29);
  struct Case {
    const char* what;
    std::string pack;
    int32_t events, conditions, effects;
  };
  // The 2049 events and the 3201 effects have all their bytes, the latter as one-byte records of
  // type 17, so it is the table size alone that refuses them. A refused count loads none of its
  // section. In the last case the scene change has 4 of its 13 payload bytes, so only the effect
  // before it counts.
  const Case cases[] = {
      {"2049 events", Bytes{}.I32(2049).Raw(std::string(2049 * 29, '\0')).I32(0).I32(0), 0, 0, 0},
      {"conditions counted 0x7FFFFFFF", Bytes{}.Raw(eventSection).I32(0x7FFFFFFF).U8(9).U8(0), 2, 0,
       0},
      {"a negative effect count", Bytes{}.Raw(eventSection).I32(1).Raw(kConditionMark).I32(-1), 2,
       1, 0},
      {"3201 effects", Bytes{}.Raw(eventSection).I32(0).I32(3201).Raw(std::string(3201, char(17))),
       2, 0, 0},
      {"an effect cut inside",
       Bytes{}.Raw(eventSection).I32(0).I32(2).Raw(kEffectMark).U8(3).I32(1001), 2, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteArchive("EvtMrg3.mrg", {{"0001", c.pack}});
    Open();
    const TRusk_EventPack& pack = *Rusk_Event;
    Rusk_Event->LoadPack("0001");
    EXPECT_EQ(pack.EventTable.Count, c.events);
    EXPECT_EQ(pack.ConditionTable.Count, c.conditions);
    EXPECT_EQ(pack.EffectTable.Count, c.effects);
    // The place just behind the last counted effect is checked. In the last case that is place 1,
    // where the type 3 had already been read before the bytes ran out.
    EXPECT_EQ(pack.EffectTable.Items[size_t(c.effects)].Type, 0) << "the cut record is reset";
    EXPECT_NE(NewErrors().find("event pack 0001: "), std::string::npos);
    Rusk_Objects.Free();
  }
}

// A scene change's cells become pixels (times the cell size, plus half of it) and its map a
// 16-bit number when it runs: one to a cell off the largest map (65535 cells a side) or to a
// map past 16 bits is logged and loads as a reset effect, which does nothing; the records
// around it load as they are.
TEST_F(EventPackTest, SceneChangesOffAnyMapLoadReset) {
  struct Case {
    int32_t map, x, y;
    bool kept;
  };
  // Cells are numbered from 0, so on a side of 65535 the last is 0xFFFE: that one is kept and
  // 0xFFFF is refused. For the map number 0xFFFF itself still fits 16 bits and is kept, and
  // 0x10000 is the first to fail. The INT32 limits would overflow when multiplied by the cell
  // size.
  const Case cases[] = {
      {9001, INT32_MIN, 5, false}, {9001, 5, INT32_MIN, false},    {9001, INT32_MAX, 5, false},
      {9001, 5, INT32_MAX, false}, {9001, 0xFFFF, 5, false},       {9001, 5, 0xFFFF, false},
      {9001, -1, 5, false},        {9001, 5, -1, false},           {0x10000, 5, 5, false},
      {-1, 5, 5, false},           {INT32_MIN, 5, 5, false},       {9001, 0xFFFE, 0xFFFE, true},
      {9001, 0, 0, true},          {0xFFFF, 0x8000, 0x8000, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.map << " " << c.x << "," << c.y);
    const TRusk_EventPack& pack =
        Load({{1, {}, {1}}}, {}, {kEffectMark, SceneChangeEffect(c.map, c.x, c.y, 2), kEffectMark});
    ASSERT_EQ(pack.EffectTable.Count, 3);
    const TRusk_Effect& change = pack.EffectTable.Items[1];
    EXPECT_EQ(change.Type, c.kept ? 3 : 0);
    EXPECT_EQ(change.X, c.kept ? c.x : 0);
    EXPECT_EQ(change.Y, c.kept ? c.y : 0);
    // The refused effect keeps its Id, so the places of the effects after it do not move and the
    // events that name them still find the right ones.
    EXPECT_EQ(change.Id, 1);
    // Event 0 names effect 1 alone. For a refused change the answer is 0, the result for an event
    // without a scene change, although the Map of a reset effect is -1.
    EXPECT_EQ(pack.EventTable.FirstSceneMap(0, pack.EffectTable), c.kept ? c.map : 0);
    EXPECT_EQ(pack.EffectTable.Items[2].Param, 0x12345678) << "the next record is read";
    const bool logged =
        NewErrors().find("event pack 0001: effect 1 changes the scene to map") != std::string::npos;
    EXPECT_EQ(logged, !c.kept);
    Rusk_Objects.Free();
  }
}

// Condition ids run from 0 to 2047 and effect ids from 0 to 3199. One id outside is enough to
// close the event and empty both of its lists, including the valid id in the other list.
TEST_F(EventPackTest, AnEventNamingRecordsOutsideTheTablesLoadsClosedWithoutIds) {
  const TRusk_EventPack& pack =
      Load({{1, {2048}, {0}}, {1, {0}, {3200}}, {1, {}, {-1}}, {1, {2047}, {3199}}}, {}, {});
  ASSERT_EQ(pack.EventTable.Count, 4);
  for (size_t i = 0; i < 3; ++i) {
    const TRusk_Event& event = pack.EventTable.Items[i];
    EXPECT_FALSE(event.Status) << i;
    EXPECT_TRUE(event.ConditionIds.empty() && event.EffectIds.empty()) << i;
  }
  // This pack has no conditions or effects at all, yet event 3 stays open: ids are checked against
  // the size of the tables and not against the loaded counts.
  EXPECT_TRUE(pack.EventTable.Items[3].Status) << "the last places of the tables are in them";
  const std::string log = NewErrors();
  EXPECT_NE(log.find("event 0 names"), std::string::npos);
  EXPECT_NE(log.find("event 2 names"), std::string::npos);
}

TEST_F(EventPackTest, AnEntryShorterThanItsHeaderSaysShowsOneBoxAndLoadsWhatItHolds) {
  // Two events and nothing after them, under a header 40 bytes too long.
  const std::string pack = EventPackFile({{1, {}, {}}, {1, {}, {}}}, {}, {});
  // Cutting 8 bytes removes the two zero counts of the conditions and effects, which leaves the 4
  // + 2 * 29 = 62 bytes of the events' section. The next line raises the size in the header and
  // leaves the packed data as it is.
  std::string packed = LzssEncode(pack.substr(0, pack.size() - 8), true);
  packed[4] = char(uint8_t(packed[4]) + 48);
  WriteArchive("EvtMrg3.mrg", {{"0001", packed}}, true);
  Open();
  Rusk_Event->LoadPack("0001");
  EXPECT_EQ(boxes, std::vector<std::string>{"Evt express error"});
  EXPECT_EQ(Rusk_Event->EventTable.Count, 2) << "the events are read from what unpacked";
  const std::string log = NewErrors();
  EXPECT_NE(log.find("its header gives"), std::string::npos);
  // The condition count itself is missing. The load reports this as an end at record 0 and does
  // not take the absent bytes for a count of 0.
  EXPECT_NE(log.find("conditions end at record 0"), std::string::npos) << "nothing is made up";
}

// The largest counts that load without an error, one below the 2049 and 3201 refused above. The
// events name the last condition and the last effect.
TEST_F(EventPackTest, FullTablesLoad) {
  const TRusk_EventPack& pack = Load(std::vector<EventRecord>(2048, {1, {2047}, {3199}}),
                                     std::vector<std::string>(2048, kConditionMark),
                                     std::vector<std::string>(3200, kEffectMark));
  EXPECT_EQ(pack.EventTable.Count, 2048);
  EXPECT_EQ(pack.ConditionTable.Count, 2048);
  EXPECT_EQ(pack.EffectTable.Count, 3200);
  EXPECT_EQ(pack.EffectTable.Items[3199].Id, 3199);
  EXPECT_EQ(NewErrors(), "");
}

// The fields are first set to values that differ from their reset values, so that a field Reset
// leaves alone can be told from one it clears.
TEST(EventRecordResetTest, RecordsGetTheirResetValuesAndKeepTheRest) {
  TRusk_Effect effect;
  effect.ItemList = {{1, 2}};
  effect.Type = effect.Byte1 = effect.Byte2 = effect.Dir = 5;
  effect.PairList = {{3, 4}};
  effect.War.Flag1 = effect.War.Flag2 = effect.War.Flag3 = 1;
  effect.War.BattleId = effect.War.Value = 6;
  effect.War.Fighters.resize(1);
  effect.War.OnSuccess = effect.War.OnFailure = 7;
  effect.Param = effect.Param2 = effect.Map = effect.X = effect.Y = effect.Value1 = 8;
  effect.Value2 = effect.Id = effect.EventId = 8;
  effect.TripleList = {{1, 2, 3}};
  effect.Flag = false;
  effect.TextIds = effect.Values = {9};
  effect.Answers = {{1, 2}};
  effect.Reset();
  EXPECT_TRUE(effect.ItemList.empty() && effect.PairList.empty() && effect.TripleList.empty() &&
              effect.TextIds.empty() && effect.Values.empty() && effect.Answers.empty());
  // The map and the two values go to -1 instead of 0, and Flag goes to true, which is also what a
  // stored byte of 0 gives.
  EXPECT_EQ(std::vector<int32_t>({effect.Type, effect.Byte1, effect.Param, effect.Param2,
                                  effect.Map, effect.X, effect.Y, effect.Dir, effect.Value1,
                                  effect.Value2, effect.Flag}),
            std::vector<int32_t>({0, 0, 0, 0, -1, 0, 0, 0, -1, -1, 1}));
  // Byte2, Id and EventId survive a reset, so code that reuses a record must set them itself if it
  // depends on them.
  EXPECT_EQ(std::vector<int32_t>({effect.Byte2, effect.Id, effect.EventId}),
            std::vector<int32_t>({5, 8, 8}));
  const TRusk_War& war = effect.War;
  EXPECT_TRUE(war.ListA.empty() && war.ListB.empty() && war.Fighters.empty());
  // The follow-up events go to -1 because 0 is a valid event number. BattleId keeps its 6.
  EXPECT_EQ(std::vector<int32_t>({war.Flag1, war.Flag2, war.Flag3, war.Value, war.OnSuccess,
                                  war.OnFailure, war.BattleId}),
            std::vector<int32_t>({0, 0, 0, 0, -1, -1, 6}));
  EXPECT_EQ(TRusk_War().ListA.size(), 1u) << "a new set-up holds one empty term in each list";
  EXPECT_EQ(TRusk_War().ListB.size(), 1u);

  TRusk_Condition condition;
  condition.Mode = condition.Type = 3;
  condition.Lower = condition.Upper = {1, 2, 3, 4, 5};
  condition.Equip = {1, 2, 3, 4, 5, 6, 7, 8, 9};
  condition.Op = condition.Kind = condition.Op1 = condition.Value = condition.Op2 = 4;
  condition.Value2 = 4;
  condition.ItemList = condition.AttrList = {{1, 2}};
  condition.SkillList = {{1, 2, 3}};
  condition.Reset();
  // The three operators become -1, but the kind and the two values keep their 4. After a reset
  // these still hold the numbers of the previous record.
  EXPECT_EQ(
      std::vector<int32_t>({condition.Mode, condition.Type, condition.Op, condition.Op1,
                            condition.Op2, condition.Kind, condition.Value, condition.Value2}),
      std::vector<int32_t>({0, 0, -1, -1, -1, 4, 4, 4}));
  EXPECT_EQ(condition.Lower, (std::array<uint8_t, 5>{255, 255, 255, 255, 255}));
  EXPECT_EQ(condition.Upper, condition.Lower);
  EXPECT_EQ(condition.Equip, (std::array<int16_t, 9>{}));
  EXPECT_TRUE(condition.ItemList.empty() && condition.AttrList.empty() &&
              condition.SkillList.empty());
}

}  // namespace
