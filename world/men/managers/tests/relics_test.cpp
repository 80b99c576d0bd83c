// Relics of the dead: their labels, the slots, the refusal worded by whose relic it is, what is
// drawn near the view, and the drag onto the own man that asks for one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/bytes.h"
#include "ui/wb_cursor.h"
#include "world/men/managers/body_manager.h"
#include "world/tests/roaming_fixture.h"

namespace {

constexpr uint16_t kRelic = 40937;

class RelicTest : public RoamingTest {
 protected:
  void SetUp() override {
    RoamingTest::SetUp();
    BodyManager.Create();
  }
  Twb_BodyManager& Relics() { return *BodyManager; }
};

TEST_F(RelicTest, TheLabelNamesTheDeadManWhenThePlayerListKnowsHim) {
  // The record is read into the player just added under id 77, so of the three owners below only
  // 77 has a name to put on a label.
  std::string record = Bytes().U8(4).Raw("张三").U8(0).U8(1).U8(0).U16(0).U16(0).U16(0).str();
  PlayerManager->ReadPlayerRecord(PlayerManager->AddPlayer(77), record);
  // Three wordings: owner 0 gives the nameless label, 99 is not in the player list and gives
  // "someone's", and 77 gives the name from the record.
  EXPECT_EQ(Relics().Add(0, kRelic, 20, 10, 1)->Name, "无名遗物");
  EXPECT_EQ(Relics().Add(99, kRelic, 20, 10, 1)->Name, "某人的遗物");
  EXPECT_EQ(Relics().Add(77, kRelic, 20, 10, 1)->Name, "张三的遗物");
  // The position goes in y first, then x, so 20, 30 must come back as Y 20 and X 30.
  const Twb_Body& listed = *Relics().AddFromList(0, kRelic, 20, 30, 3);
  EXPECT_EQ(listed.X, 30);
  EXPECT_EQ(listed.Y, 20);
  EXPECT_EQ(listed.Value, 3);
}

TEST_F(RelicTest, ARefusalIsWordedByWhoseRelicItIsAndResetsTheFirstEqualOne) {
  Twb_Body& first = *Relics().Add(9, kRelic, 20, 10, 1);
  Twb_Body& second = *Relics().Add(9, kRelic, 40, 30, 1);
  Relics().MarkPickUp(second);
  // The refusal carries just the item id and the value. Both relics match it, and the one found
  // first is set back to lying although the second was asked for.
  Relics().PickUpRefused(kRelic, 1);
  EXPECT_EQ(first.State, Twb_Body::kLying);
  EXPECT_EQ(second.State, Twb_Body::kPickUpAsked) << "the first found was reset, not the asked";
  // The own man's relic gets the overweight wording, another man's the no-right wording, which is
  // why the two notices differ.
  Relics().Add(kOwnId, 5002, 20, 10, 5);
  Relics().PickUpRefused(5002, 5);
  Relics().PickUpRefused(5003, 5);  // none: no word
  EXPECT_EQ(notices->notices, (std::vector<std::string>{"你无权捡取此遗物", "负重不足无法捡取"}));
}

TEST_F(RelicTest, RemovalsTakeTheLyingRelicFirstAndFreeSlotsAreFilledAgain) {
  Twb_Body& asked = *Relics().Add(9, kRelic, 20, 10, 3);
  Relics().MarkPickUp(asked);
  // The same relic in every field but the state: the asked one keeps slot 0 and this lying one
  // must go first.
  Relics().Add(9, kRelic, 20, 10, 3);
  Relics().RemoveReported(kRelic, 3, 20, 10);
  EXPECT_EQ(Relics().Count, 1);
  EXPECT_EQ(Relics().IndexOf(&asked), 0);
  // The relic was added for owner 9, yet the call with 55 as its first argument still removes it,
  // even while asked for.
  Relics().RemoveGone(55, kRelic, 20, 10, 3);
  EXPECT_EQ(Relics().Count, 0);
  EXPECT_EQ(Relics().Used, 0);
  Relics().RemoveReported(kRelic, 3, 20, 10);  // none: nothing
  for (int32_t i = 0; i < 3; ++i) Relics().Add(9, kRelic, 20, uint16_t(i), 1);
  Relics().RemoveAt(1);
  // Slot 1 was emptied between two filled ones, so the new relic must land there and not behind
  // slot 2.
  EXPECT_EQ(Relics().IndexOf(Relics().Add(9, kRelic, 20, 50, 1)), 1);
  while (Relics().Count < Twb_BodyManager::kSlots) Relics().Add(9, kRelic, 20, 10, 1);
  EXPECT_EQ(Relics().Add(9, kRelic, 20, 10, 1), nullptr);
}

TEST_F(RelicTest, RelicsAskedForAreNeitherListedNorDrawn) {
  // The cases step over the limits by one: in mode 0, x 61 and 938 are listed but 60 and 939 are
  // not. Modes 1 and 6 reach further, from 47 to 952. Mode 3 lists nothing, even at a point well
  // inside the view.
  struct Case {
    uint8_t mode;
    uint16_t x, y;
    bool listed;
  };
  // The view at (100, 100).
  const Case cases[] = {{0, 61, 85, true},    {0, 60, 300, false},  {0, 938, 654, true},
                        {0, 939, 300, false}, {0, 300, 655, false}, {1, 47, 80, true},
                        {1, 46, 300, false},  {6, 952, 659, true},  {1, 953, 300, false},
                        {3, 300, 300, false}};
  for (const Case& c : cases) {
    SceneCtrl->sceneMode = c.mode;
    Relics().Add(0, kRelic, c.y, c.x, 1);
    MapCtrl->ClearDrawList();
    Relics().CollectDrawItems(100, 100);
    EXPECT_EQ(MapCtrl->DrawCount(), c.listed ? 1 : 0) << int(c.mode) << " " << c.x << "," << c.y;
    // Emptied for each case, or the draw count would include earlier relics.
    Relics().Clear();
  }
  // Mode 1 at (300, 300) would be listed, so only the asked state can make the count 0.
  SceneCtrl->sceneMode = 1;
  Twb_Body& asked = *Relics().Add(0, kRelic, 300, 300, 1);
  asked.State = Twb_Body::kPickUpAsked;
  MapCtrl->ClearDrawList();
  Relics().CollectDrawItems(100, 100);
  EXPECT_EQ(MapCtrl->DrawCount(), 0);
}

TEST_F(RelicTest, ARelicDraggedOntoTheOwnManIsAskedForOnce) {
  Cursor.Create();
  Twb_Body& relic = *Relics().Add(0, kRelic, 400, 300, 1);
  relic.MouseDown();
  EXPECT_EQ(relic.Carried, 1);
  EXPECT_EQ(Cursor->CarriedObject, &relic);
  relic.MouseUp(nullptr);  // let go on the ground: it stays
  EXPECT_EQ(relic.Carried, 0);
  EXPECT_FALSE(Cursor->Carrying);
  EXPECT_TRUE(Sent().empty());
  relic.MouseDown();
  relic.MouseUp(static_cast<const MapDrawable*>(&Own()));
  // The first ten bytes, low byte first: E9 9F is 40937, 2C 01 is x 300 and 90 01 is y 400.
  EXPECT_EQ(Sent()[0].substr(0, 29), "0F E9 9F 01 00 00 2C 01 90 01");
  EXPECT_EQ(relic.State, Twb_Body::kPickUpAsked);
  relic.MouseDown();
  EXPECT_FALSE(Cursor->Carrying) << "asked for: not picked up again";
}

TEST_F(RelicTest, ARelicFreedWhileCarriedEndsTheCarry) {
  Cursor.Create();
  Relics().Add(0, kRelic, 20, 10, 1)->MouseDown();
  Relics().RemoveReported(kRelic, 1, 20, 10);
  EXPECT_FALSE(Cursor->Carrying);
  Relics().Add(0, kRelic, 20, 10, 1)->MouseDown();
  Relics().Clear();
  EXPECT_EQ(Cursor->CarriedObject, nullptr);
  // One notice from the removal and one from the clearing: each ended a carry.
  EXPECT_EQ(notices->notices, std::vector<std::string>(2, "物品已被别人捡走"));
}

}  // namespace
