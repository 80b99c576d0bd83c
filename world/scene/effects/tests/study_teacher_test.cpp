// What an NPC teacher teaches: his martial-art slots from the fourth on, each up to its level;
// the literacy teacher teaches literacy alone.
#include "world/scene/effects/study_teacher.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <tuple>
#include <vector>

#include "base/globals.h"
#include "world/men/managers/npc.h"
#include "world/skills/kf_manager.h"

namespace {

class StudyTeacherTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (auto [id, name] : {std::pair{1001, "Blade"}, {1027, "Sword"}, {2202, "Palm"}})
      SkillData().Names.push_back({id, name});
  }
  void TearDown() override { FreeAllGlobals(); }
  // Slot n of the record (bytes 123 + 4n): the art, then its level.
  static void PutSlot(Twb_NPC& npc, size_t n, uint16_t art, uint16_t level) {
    uint8_t* at = &npc.TableFields[123 - 23 + 4 * n];
    at[0] = uint8_t(art), at[1] = uint8_t(art >> 8), at[2] = uint8_t(level),
    at[3] = uint8_t(level >> 8);
  }
  static std::vector<std::tuple<uint16_t, uint16_t, std::string>> Rows(const Twb_NPC& npc) {
    std::vector<std::tuple<uint16_t, uint16_t, std::string>> rows;
    for (const TeachOffer& o : NpcTeachList(npc)) rows.emplace_back(o.art, o.level, o.name);
    return rows;
  }
};

TEST_F(StudyTeacherTest, SlotsFromTheFourthOnThatHoldAnArtAreTaughtToTheirLevel) {
  Twb_NPC npc;
  npc.NpcNo = 500;
  PutSlot(npc, 0, 1001, 10);  // the first three slots are his own, not taught
  PutSlot(npc, 2, 1001, 20);
  PutSlot(npc, 3, 1027, 50);
  PutSlot(npc, 7, 0, 90);       // an empty slot, skipped
  PutSlot(npc, 15, 2202, 300);  // the last slot
  using Row = std::tuple<uint16_t, uint16_t, std::string>;
  EXPECT_EQ(Rows(npc), (std::vector<Row>{{1027, 50, "Sword"}, {2202, 300, "Palm"}}));
  EXPECT_EQ(npc.ArtSlotAt(16).art, 0) << "beyond the sixteen slots";
}

TEST_F(StudyTeacherTest, TheLiteracyTeacherTeachesLiteracyAloneToLevelOneHundred) {
  Twb_NPC npc;
  npc.NpcNo = 39032;
  PutSlot(npc, 3, 1027, 50);
  using Row = std::tuple<uint16_t, uint16_t, std::string>;
  EXPECT_EQ(Rows(npc), (std::vector<Row>{{55555, 100, "读书识字"}}));
}

}  // namespace
