// The resource work areas: where the server's list places them, what their removal ends, and
// what a press on one does before the advanced work starts.
#include "features/housing/work_areas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/queued_requests.h"
#include "ui/wb_cursor.h"
#include "windows/chat/lists/panel_values.h"
#include "windows/tests/choice_fixture.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/role/own_role.h"
#include "world/scene/map/map_ctrl.h"
#include "world/scene/scene_ctrl.h"
#include "world/scene/services/high_level_skill.h"
#include "world/scene/services/placed_objects.h"

namespace {

using Strings = std::vector<std::string>;
constexpr int32_t kAreaOwnId = 1, kOtherOwner = 900;
// 45251 is 0xB0C3, which the requests below show low byte first as C3 B0.
constexpr uint16_t kAreaAxe = 45251;

// One record of the list: [item:2][owner:4][area:2][x:2][y:2][action:1].
std::string AreaRecord(uint16_t item, int32_t owner, uint16_t area, uint16_t x, uint16_t y,
                       uint8_t action) {
  std::string r;
  // Appends the low byte first: 59001 = 0xE679 becomes 79 E6. A whole record comes to 13 bytes.
  const auto word = [&r](uint32_t v, int bytes) {
    for (int k = 0; k < bytes; ++k) r.push_back(char((v >> (8 * k)) & 0xFF));
  };
  word(item, 2);
  word(uint32_t(owner), 4);
  word(area, 2);
  word(x, 2);
  word(y, 2);
  word(action, 1);
  return r;
}

class WorkAreasTest : public ChoiceTest {
 protected:
  void SetUp() override {
    ChoiceTest::SetUp();
    role_->roleId = kAreaOwnId;
    // Enough to work with; at 0 a press with the work cursor is refused.
    role_->jing = 100;
    Cursor.Create();
    skill_ = &HighLevelSkillController.Create();
    Twb_MapCtrl& map = MapCtrl.Create();
    map.ViewX = 1000;
    map.ViewY = 2000;
    GetOwnMan()->SetX(1300);
    GetOwnMan()->SetY(2200);  // on the screen at (300, 200)
  }

  const PlacedObject* Area(uint16_t id) const {
    // The registry does not exist until a whole record has been applied, so its absence counts as
    // not found. SlotOf has no such guard and needs an applied list first.
    const int32_t slot = ItemNpcManager ? ItemNpcManager->FindItemNpc(id, 21) : -1;
    return slot < 0 ? nullptr : &ItemNpcManager->Slot(slot);
  }
  int32_t SlotOf(uint16_t id) const { return ItemNpcManager->FindItemNpc(id, 21); }
  // The requests sent, the advanced-work ones without their sequence value and check byte.
  Strings Requests() {
    Strings out;
    for (const std::string& hex : TakeQueuedRequests()) {
      // Each byte takes three characters of the text. The first six, "A0 04 ", are kept, the next
      // twelve (four bytes of sequence value) are skipped, and the length of size - 21 drops the
      // last three, the check byte.
      out.push_back(hex.rfind("A0 04", 0) == 0 ? hex.substr(0, 6) + hex.substr(18, hex.size() - 21)
                                               : hex);
    }
    return out;
  }

  Tmev_HighLevelSkill* skill_ = nullptr;
};

TEST_F(WorkAreasTest, TheListPlacesEachAreaByItsResource) {
  // The record's point is not the stored position; the shift depends on the resource. 59050 moves
  // (400, 320) by (-25, -32) to (375, 288), 59312 moves (800, 900) by (-96, -220). Item 12345 fits
  // none of the other kinds and is placed as type 3.
  ApplyWorkAreas(AreaRecord(59050, 5, 10, 400, 320, 1) + AreaRecord(59312, 5, 11, 800, 900, 1) +
                 AreaRecord(59515, 5, 12, 300, 300, 1) + AreaRecord(59640, 5, 13, 400, 320, 1) +
                 AreaRecord(12345, kOtherOwner, 14, 600, 600, 1));
  const struct {
    uint16_t id;
    uint8_t type;
    std::vector<uint8_t> pictures;
    int32_t x, y;
  } cases[] = {{10, 3, {2}, 375, 288},    {11, 1, {1, 2}, 704, 680}, {12, 2, {10}, 268, 275},
               {13, 4, {2}, 375, 288},    {14, 3, {1}, 575, 568}};
  for (const auto& c : cases) {
    const PlacedObject* area = Area(c.id);
    ASSERT_NE(area, nullptr) << c.id;
    EXPECT_EQ(area->value, c.type) << c.id;
    // The trees may get either of two pictures, so the check takes any picture in the case's list.
    EXPECT_NE(std::find(c.pictures.begin(), c.pictures.end(), area->subKind), c.pictures.end())
        << c.id << " picture " << int(area->subKind);
    EXPECT_EQ(area->x, c.x) << c.id;
    EXPECT_EQ(area->y, c.y) << c.id;
  }
  EXPECT_EQ(Area(10)->workerId, 5);
  EXPECT_EQ(Area(14)->workerId, kOtherOwner);
  // The tree's one blocker from its picture; the field's three by row 0.
  EXPECT_EQ(Area(11)->blockers[0].column, (704 + 80) / 16);
  // Division drops the remainder: 784 / 16 is column 49 and 888 / 16 is row 55.
  EXPECT_EQ(Area(11)->blockers[0].row, (680 + 208) / 16);
  // The field's blockers are reckoned here from the record's own point (400, 320), not the shifted
  // one: 450 / 16 gives column 28 and 290 / 16 row 18.
  EXPECT_EQ(Area(13)->blockers[2].column, (400 + 50) / 16);
  EXPECT_EQ(Area(13)->blockers[2].row, (320 - 30) / 16);
}

TEST_F(WorkAreasTest, AMineBlocksTheCellsOfItsRocks) {
  ApplyWorkAreas(AreaRecord(59001, 5, 10, 400, 320, 1));
  // The record's point (400, 320) is cell (25, 20), where the blocked cells begin; column 29 is
  // still blocked and column 30 is free.
  EXPECT_TRUE(ItemNpcManager->HitsBlocker(25, 20));
  EXPECT_TRUE(ItemNpcManager->HitsBlocker(29, 21));
  EXPECT_FALSE(ItemNpcManager->HitsBlocker(30, 20));
  // Nothing may be dropped within its box round (X + 30, Y + 40).
  EXPECT_TRUE(ItemNpcManager->IsNearObject(375 + 30 - 90, 288));
  // The left edge belongs to the box and the right one does not: x 315 is near, x 495 is not.
  EXPECT_FALSE(ItemNpcManager->IsNearObject(375 + 30 + 90, 288));
}

TEST_F(WorkAreasTest, RemovingTheWorkedAreaEndsTheWork) {
  ApplyWorkAreas(AreaRecord(59001, 1, 77, 400, 320, 1) + AreaRecord(59001, 5, 78, 500, 320, 1));
  // Area 77 is the one being worked, with mode 0 meaning that work is on. Area 78 is there to show
  // that removing it touches none of this state.
  skill_->workZone = 77;
  skill_->workMode = 0;
  skill_->working = true;
  role_->workState = 2;
  Cursor->SetCursorKind(63);
  Cursor->TargetPick = true;
  SceneCtrl->actionRunning = true;

  // Action 2 removes an area by its id alone, so the item, owner and position can be 0.
  ApplyWorkAreas(AreaRecord(0, 0, 78, 0, 0, 2));
  EXPECT_TRUE(Notices().empty()) << "another area goes quietly";
  EXPECT_EQ(Area(78), nullptr);
  EXPECT_EQ(skill_->workMode, 0);

  ApplyWorkAreas(AreaRecord(0, 0, 77, 0, 0, 2));
  EXPECT_EQ(Notices(), Strings{"你的工作区已被回收了"});
  EXPECT_EQ(Area(77), nullptr);
  EXPECT_EQ(skill_->workMode, 1);
  EXPECT_FALSE(skill_->working);
  EXPECT_EQ(role_->workState, 0);
  EXPECT_EQ(Cursor->Kind, 0);
  EXPECT_FALSE(Cursor->TargetPick);
  EXPECT_FALSE(SceneCtrl->actionRunning);
}

TEST_F(WorkAreasTest, RemovingThePermittedAreaTakesThePermitBack) {
  ApplyWorkAreas(AreaRecord(59001, 5, 40, 400, 320, 1));
  // No work is under way here; the permit alone is enough to bring the notice.
  role_->family.permittedZone = 40;
  ApplyWorkAreas(AreaRecord(0, 0, 40, 0, 0, 2));
  EXPECT_EQ(Notices(), Strings{"你的工作区已被回收了"});
  EXPECT_EQ(role_->family.permittedZone, 0);
}

TEST_F(WorkAreasTest, ACutRecordIsSkippedAfterTheWholeOnes) {
  const std::string whole = AreaRecord(59001, 5, 10, 400, 320, 1);
  // Tries each length from 0 to 12, one byte short of a record at most.
  for (size_t n = 0; n < whole.size(); ++n) ApplyWorkAreas(whole.substr(0, n));
  EXPECT_FALSE(ItemNpcManager) << "no record, no registry";
  ApplyWorkAreas(whole + whole.substr(0, 12));
  EXPECT_NE(Area(10), nullptr);
  EXPECT_EQ(ItemNpcManager->FindItemNpc(10, 21), 0) << "one area, no second";
  // The 12 bytes left over must not fill a second slot: the area sits in slot 0 and slot 1 stays
  // unused.
  EXPECT_LT(ItemNpcManager->Slot(1).kind, 1);
}

TEST_F(WorkAreasTest, APlainPressOnTheOwnTreesAsksForItsWorkersThenWorks) {
  ApplyWorkAreas(AreaRecord(59301, kAreaOwnId, 0x4D, 1350, 2400, 1));
  ClickWorkArea(SlotOf(0x4D), 350, 190);
  EXPECT_EQ(Requests(), Strings{"A0 07 4D 00"});
  EXPECT_EQ(Panel().rememberedObject, 0x4D);
  EXPECT_FALSE(SceneCtrl->actionRunning) << "idle work mode starts nothing";

  // With work mode 0 the same press queues two requests, the workers' list first and then the
  // start of the work.
  skill_->workMode = 0;
  role_->heldItemId = kAreaAxe;
  role_->heldItemValue = 0x0506;
  role_->heldItemVariant = 7;
  ClickWorkArea(SlotOf(0x4D), 350, 190);
  // In the second request 4D 00 is the area, C3 B0 the held axe, 06 05 its value 0x0506 and 07 its
  // variant. The 01 before the area is the work kind, which is 04 for the field in a later test.
  EXPECT_EQ(Requests(), (Strings{"A0 07 4D 00", "A0 04 01 01 4D 00 C3 B0 06 05 07"}));
  EXPECT_TRUE(SceneCtrl->actionRunning);
  EXPECT_EQ(skill_->workKind, 1);
  EXPECT_EQ(skill_->workZone, 0x4D);
  EXPECT_EQ(Notices(), Strings{"工作中... 自动做进阶技能启动"});
}

TEST_F(WorkAreasTest, TheWorkCursorWithAFittingToolStartsTheWork) {
  ApplyWorkAreas(AreaRecord(59301, kAreaOwnId, 0x4D, 1350, 2400, 1));
  Cursor->SetCursorKind(22);
  role_->heldItemId = 45204;  // a pick does not fit the trees
  ClickWorkArea(SlotOf(0x4D), 350, 190);
  EXPECT_TRUE(Requests().empty());
  // The cursor is not set again: the misfit tool sent nothing but left the work cursor in place.
  // Unlike a plain press, this one asks for no workers' list and turns work mode to 0 itself.
  role_->heldItemId = kAreaAxe;
  ClickWorkArea(SlotOf(0x4D), 350, 190);
  EXPECT_EQ(skill_->workMode, 0);
  EXPECT_EQ(Requests(), Strings{"A0 04 01 01 4D 00 C3 B0 00 00 00"});
}

TEST_F(WorkAreasTest, ThePressesThatStartNoWork) {
  ApplyWorkAreas(AreaRecord(59515, kAreaOwnId, 20, 1350, 2400, 1) +
                 AreaRecord(59640, kAreaOwnId, 21, 1350, 2400, 1) +
                 AreaRecord(59301, kOtherOwner, 22, 1350, 2400, 1));
  ClickWorkArea(SlotOf(20), 350, 190);
  EXPECT_TRUE(Requests().empty()) << "a plain press on the own water";
  EXPECT_TRUE(Notices().empty());

  // The own field starts from a plain press in idle mode with nothing held, so the tool bytes are
  // all 0. Area 21 shows as 15 00.
  ClickWorkArea(SlotOf(21), 350, 190);
  EXPECT_EQ(Requests(), Strings{"A0 04 01 04 15 00 00 00 00 00 00"}) << "the own field is sown";

  ClickWorkArea(SlotOf(22), 350, 190);
  EXPECT_EQ(Notices(), Strings{"你无法在此资源区工作"});
  EXPECT_TRUE(Requests().empty());
  skill_->workMode = 0;
  // With work mode 0 the refusal is still written, yet the work starts. Only the start is queued,
  // where the own trees would queue the workers' list as well.
  ClickWorkArea(SlotOf(22), 350, 190);
  EXPECT_EQ(Notices(), (Strings{"你无法在此资源区工作", "工作中... 自动做进阶技能启动"}))
      << "the server decides about another's area";
  EXPECT_EQ(Requests().size(), 1u);
}

TEST_F(WorkAreasTest, AFarOrTiredPressIsRefused) {
  ApplyWorkAreas(AreaRecord(59301, kAreaOwnId, 30, 1350, 2400, 1));
  Cursor->SetCursorKind(22);
  role_->heldItemId = kAreaAxe;
  // The press is 114 pixels to the right of the own character, who stands at (300, 200) on the
  // screen.
  ClickWorkArea(SlotOf(30), 300 + 114, 200);
  EXPECT_EQ(Notices(), Strings{"距离太远，无法工作或授权"});
  EXPECT_EQ(Cursor->Kind, 0);
  // The refusal put the cursor back to 0, so it must be set again for the next press to count as a
  // work press.
  Cursor->SetCursorKind(22);
  role_->jing = 0;
  // Pressing right on the own character rules out the distance, which leaves the missing jing as
  // the reason.
  ClickWorkArea(SlotOf(30), 300, 200);
  EXPECT_EQ(Notices(), Strings{"(精力不足)无法工作"});
  EXPECT_EQ(Cursor->Kind, 0);
  EXPECT_TRUE(Requests().empty());
  EXPECT_EQ(skill_->workMode, 1);
}

TEST_F(WorkAreasTest, AMineAnswersOnlyNearItsRocks) {
  // The mine's origin is (1325, 2368): its box runs from x 1265 to 1445, y 2368 to 2448.
  ApplyWorkAreas(AreaRecord(59001, kAreaOwnId, 50, 1350, 2400, 1));
  skill_->workMode = 0;
  // Presses are in screen pixels, so the view's (1000, 2000) is taken off. Map x 1450 lies just
  // past the box's right edge at 1445, and 1440 lies inside it.
  ClickWorkArea(SlotOf(50), 1450 - 1000, 2400 - 2000);
  EXPECT_TRUE(Requests().empty());
  ClickWorkArea(SlotOf(50), 1440 - 1000, 2400 - 2000);
  EXPECT_EQ(Requests().size(), 2u) << "the workers' list and the start";
}

}  // namespace
