// Object files and event packs cut at every byte or with bytes changed at random: every load
// ends cleanly, is logged, and leaves tables and lists that index nothing outside themselves.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <vector>

#include "tests/support/bytes.h"
#include "world/scene/events/event_objects.h"
#include "world/scene/events/event_pack.h"
#include "world/tests/event_fixture.h"

namespace {

// A small valid object file with five objects of differing kinds, so that cuts and changed bytes
// land in trigger, npc, monster and encounter records. The events they name, 0 to 3, are the four
// that FuzzPack writes.
std::string FuzzObjects() {
  EventObjectRecord trigger = EventNpcObject(0, 1, "门", 2, 3, {2});
  trigger.kind = 0;
  trigger.width = 48;
  trigger.height = 96;
  EventObjectRecord monster = EventNpcObject(5, 500, "狼", 7, 8, {1});
  monster.kind = 3;
  monster.requirements = {43, 0, 100, 0, 0, 0, 44, 1, 5, 0, 0, 0};
  EventObjectRecord encounter = EventNpcObject(9, 2, "林", 1, 1, {3, 1});
  encounter.kind = 1;
  encounter.rate = 40;
  return EventObjectFile("Map9001Map",
                         {trigger, EventNpcObject(3, 40001, "张三", 12, 9, {0}), monster, encounter,
                          EventNpcObject(7, 40002, "王五", 4, 4, {1})});
}

std::string FuzzPack() {
  const std::vector<std::string> conditions = {
      Bytes{1, 0, 0}.I32(1).U16(500).I32(3).U8(1).I32(1).U16(11).I32(2).I32(3).U8(255),
      Bytes{5, 1}.Zeros(18), Bytes{6, 3, 255, 1, 0, 0, 3, 255, 30, 2, 7},
      Bytes{32}.I32(4).I32(1).I32(22010).I32(3).I32(50), Bytes{29}};
  // A battle with one fighter, no first terms and one second term.
  const std::string fighter = Bytes{}.U16(9).ShortText("兵", 21).U8(1).U8(2).U8(3);
  // Follows the field order of ReadBattle: type 2, the battle and its two follow-up events, two
  // flags, a count of 1 and the fighter. Then come the third flag (4), the value (5), a count of 0
  // for the first term list, and a count of 1 with a single 15-byte term for the second.
  const std::string battle = Bytes{2}.I32(1).I32(2).I32(3).U8(0).U8(1).I32(1).Raw(fighter).str() +
                             Bytes{4}.I32(5).I32(0).I32(1).U8(1).U16(2).I32(3).I32(4).I32(5).str();
  const std::vector<std::string> effects = {SpeechEffect({100, -1, 102}),
                                            battle,
                                            SceneChangeEffect(1001, 5, 6, 4),
                                            Bytes{4, 1, 2, 0}.I32(1).U16(7).I32(8).U8(255),
                                            Bytes{9}.I32(54186).I32(1).I32(10).I32(3),
                                            Bytes{13}.I32(1).I32(2).U8(0),
                                            Bytes{28}.I32(1).U16(0).I32(5)};
  // Between them the four events name each of the five conditions and seven effects, so a damaged
  // record is also reached through an event.
  return EventPackFile(
      {{0, {}, {0}}, {1, {0, 1}, {1, 2}}, {1, {2, 3, 4}, {3, 4, 5, 6}}, {2, {}, {}}}, conditions,
      effects);
}

class EventFuzzTest : public EventTest {
 protected:
  // Loads each map; every load must be logged, and leave everything within its tables.
  void LoadAll(const std::vector<uint16_t>& maps, bool logged) {
    // The archives have to be written before this call, which is why both file tests call
    // WriteArchive first.
    Open();
    for (uint16_t map : maps) {
      SCOPED_TRACE(map);
      Rusk_Objects->LoadMap(map);
      // Only the cut files have to log an error for each map. The changed-bytes test passes false
      // and reads the collected errors itself after the last map.
      if (logged) {
        EXPECT_FALSE(NewErrors().empty());
      }
      ExpectConsistent(5);
    }
  }

  // At most maxCount objects; the lists name used objects of their kind, the events records of
  // the tables, and the tests of every object read within them.
  static void ExpectConsistent(int32_t maxCount) {
    const TRusk_objArray& objects = *Rusk_Objects;
    const TRusk_EventPack& pack = *Rusk_Event;
    EXPECT_GE(objects.Count, 0);
    EXPECT_LE(objects.Count, maxCount);
    // An assertion rather than an expectation, because the loop below indexes NpcList up to this
    // count.
    ASSERT_LE(pack.NpcCount, TRusk_EventPack::kNpcListCapacity);
    for (int32_t i = 0; i < pack.NpcCount; ++i) {
      const int16_t slot = pack.NpcList[size_t(i)].Slot;
      // Checks both ends before the slot is used as an index; a failure leaves this function at
      // once.
      ASSERT_TRUE(slot >= 0 && slot < TRusk_objArray::kSlots);
      EXPECT_EQ(objects.Items[size_t(slot)].Kind, TRusk_Object::kNpc);
    }
    for (const auto* count : {&pack.EventTable.Count, &pack.ConditionTable.Count}) {
      EXPECT_TRUE(*count >= 0 && *count <= 2048);
    }
    EXPECT_TRUE(pack.EffectTable.Count >= 0 && pack.EffectTable.Count <= 3200);
    for (int32_t i = 0; i < pack.EventTable.Count; ++i) {
      const TRusk_Event& event = pack.EventTable.Items[size_t(i)];
      for (int32_t id : event.ConditionIds) EXPECT_TRUE(pack.ConditionTable.Find(id));
      for (int32_t id : event.EffectIds) EXPECT_TRUE(pack.EffectTable.Find(id));
    }
    for (const TRusk_Object& object : objects.Items) {
      if (!object.Used()) continue;
      // The results are dropped: these calls are made so that a loaded object with a bad index or
      // length shows up while its data is being read.
      object.Contains(100, 100);
      object.CanFight();
      for (int32_t event : object.Events) pack.EventTable.FirstSceneMap(event, pack.EffectTable);
    }
  }
};

TEST_F(EventFuzzTest, FilesCutAnywhereLoadWhatTheyHold) {
  const std::string objects = FuzzObjects(), pack = FuzzPack();
  std::map<std::string, std::string> objectEntries, packEntries;
  std::vector<uint16_t> maps;
  // Stops one byte short of the whole file, so each entry really is cut; length 0 gives an empty
  // one. These maps get no pack entry at all.
  for (size_t length = 0; length < objects.size(); ++length) {
    const uint16_t map = uint16_t(10000 + length);
    objectEntries[EventEntryName(map)] = objects.substr(0, length);
    maps.push_back(map);
  }
  for (size_t length = 0; length < pack.size(); ++length) {
    const uint16_t map = uint16_t(20000 + length);
    // The object file is whole here, so what goes wrong comes from the cut pack. Numbers from
    // 20000 on keep these maps apart from the first group.
    objectEntries[EventEntryName(map)] = objects;
    packEntries[EventEntryName(map)] = pack.substr(0, length);
    maps.push_back(map);
  }
  WriteArchive("NpcMrg3.mrg", objectEntries);
  WriteArchive("EvtMrg3.mrg", packEntries);
  LoadAll(maps, true);
}

TEST_F(EventFuzzTest, ChangedBytesLoadWithoutHarm) {
  // A fixed seed makes the same files in each run, so a failing map number can be reproduced.
  std::mt19937 random(33);
  const std::string objects = FuzzObjects(), pack = FuzzPack();
  std::map<std::string, std::string> objectEntries, packEntries;
  std::vector<uint16_t> maps;
  for (uint16_t i = 0; i < 400; ++i) {
    std::string changedObjects = objects, changedPack = pack;
    for (std::string* file : {&changedObjects, &changedPack}) {
      // One to four changes a file. A change may write the byte that was already there or hit
      // harmless data, so an error is not expected for every map.
      const int changes = 1 + int(random() % 4);
      // The right side of the assignment is evaluated first since C++17, so the new byte is drawn
      // before its position and the sequence does not depend on the compiler.
      for (int k = 0; k < changes; ++k) (*file)[random() % file->size()] = char(random());
    }
    const uint16_t map = uint16_t(30000 + i);
    objectEntries[EventEntryName(map)] = changedObjects;
    packEntries[EventEntryName(map)] = changedPack;
    maps.push_back(map);
  }
  // Counts of 0x7FFFFFFF and slot 65535 in the object file.
  std::string bigCount = objects;
  // The count takes bytes 30 to 33, low byte first, and the first record's slot follows at 34.
  // Both replacements keep the length, so the rest of the file stays in place.
  bigCount.replace(30, 4, "\xFF\xFF\xFF\x7F");
  std::string farSlot = objects;
  farSlot.replace(34, 2, "\xFF\xFF");
  objectEntries["0001"] = bigCount;
  objectEntries["0002"] = farSlot;
  // Maps 1 and 2 are the entries "0001" and "0002"; they have no pack.
  maps.insert(maps.end(), {1, 2});
  WriteArchive("NpcMrg3.mrg", objectEntries);
  WriteArchive("EvtMrg3.mrg", packEntries);
  LoadAll(maps, false);
  const std::string log = NewErrors();
  // The huge count ends the reading at the first record, while a slot out of range costs only its
  // own record.
  EXPECT_NE(log.find("event objects 0001: end at record 0"), std::string::npos);
  EXPECT_NE(log.find("event objects 0002: a record for slot 65535 is skipped"), std::string::npos);
}

TEST_F(EventFuzzTest, ServerObjectsOfAnyBytesStayInTheirSlots) {
  Open();
  std::mt19937 random(41);
  for (int i = 0; i < 2000; ++i) {
    // Lengths run from 0 to 39, so empty and cut-off payloads are tried as well.
    std::string payload(random() % 40, '\0');
    for (char& b : payload) b = char(random());
    Rusk_Event->AddServerObject(41, payload);
  }
  // The bound allows one object for each of the 2000 calls.
  ExpectConsistent(2000);
}

}  // namespace
