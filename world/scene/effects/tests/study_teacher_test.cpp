// What an NPC teacher teaches: his martial-art slots from the fourth on, each up to its level;
// the literacy teacher teaches literacy alone.
#include "world/scene/effects/study_teacher.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <tuple>
#include <vector>

#include "base/globals.h"
#include "tests/support/port_layers.h"
#include "world/men/managers/npc.h"
#include "world/men/managers/npc_manager.h"
#include "world/scene/events/event_objects.h"
#include "world/skills/kf_manager.h"
#include "world/tests/services_fixture.h"

namespace {

class StudyTeacherTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (auto [id, name] : {std::pair{1001, "Blade"}, {1027, "Sword"}, {2202, "Palm"}})
      SkillData().Names.push_back({id, name});
  }
  void TearDown() override { FreeAllGlobals(); }

 public:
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

// The study effect (kind 15) of a teaching NPC opens the study window with his number and what
// he teaches; nothing while a study window is open or the source is no NPC.
struct StudyWindowRecorder : SkillsPort {
  bool StudyWindowExists() const override { return open; }
  void ShowStudyWindow(int32_t npc, const std::string& name,
                       const std::vector<TeachOffer>& taught) override {
    shown.push_back(std::to_string(npc) + " " + name + " " + std::to_string(taught.size()));
  }
  bool open = false;
  std::vector<std::string> shown;
};

class StudyEffectTest : public ServicesTest {
 protected:
  void SetUp() override {
    ServicesTest::SetUp();
    study = &LayerAnswer<SkillsPort>(std::make_unique<StudyWindowRecorder>());
    NpcManager.Create();
    auto& npc = NpcManager->Items[2];
    npc = std::make_unique<Twb_NPC>();
    npc->NpcNo = 600;
    teacher = npc.get();
    NpcManager->Used = 3;
    StudyTeacherTest::PutSlot(*teacher, 3, 1027, 50);
  }
  StudyWindowRecorder* study = nullptr;
  Twb_NPC* teacher = nullptr;
};

TEST_F(StudyEffectTest, ATeachingNpcOpensTheStudyWindowOnce) {
  Push(15, 0, 0, EventSource::OfNpc(*teacher));
  Run();
  study->open = true;
  Push(15, 0, 0, EventSource::OfNpc(*teacher));
  Run();
  study->open = false;
  TRusk_Object area;  // a source that is no NPC
  area.Number = 9;
  Push(15, 0, 0, EventSource::OfObject(area));
  Run();
  EXPECT_EQ(study->shown, std::vector<std::string>{"600  1"});
  EXPECT_EQ(scene->EffectCount(), 0);
}

}  // namespace
