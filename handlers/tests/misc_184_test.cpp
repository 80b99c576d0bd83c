// Message 184: the role, item and notice sub-codes, the placed objects and the barbecue.
#include "handlers/misc_184.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/now_time.h"
#include "handlers/misc_184_seams.h"
#include "handlers/receive_dispatch.h"
#include "handlers/tests/social_fixture.h"
#include "tests/support/bytes.h"
#include "tests/support/item_defs.h"
#include "ui/wb_cursor.h"
#include "windows/panel_values.h"
#include "world/cash_gift.h"
#include "world/man.h"
#include "world/man_manager.h"
#include "world/own_role.h"
#include "world/placed_objects.h"
#include "world/scene_ctrl.h"
#include "world/weather.h"

namespace {

// The record lives in the fixture and not in the recorder, because the link takes ownership of the
// recorder. A test can still read the calls and set the answers afterwards.
struct WindowRecord {
  Strings calls;
  bool barbecueOpen = false;
};

class WindowRecorder : public Misc184WindowsSeam {
 public:
  // Only a reference is kept, so the record must outlive the recorder.
  explicit WindowRecorder(WindowRecord& r) : r_(r) {}
  bool BarbecueOpen() const override { return r_.barbecueOpen; }
  void OpenBarbecue(const std::vector<uint16_t>& items) override {
    r_.calls.push_back("OpenBarbecue " + std::to_string(items.size()));
    // Opening changes what BarbecueOpen answers from then on. Without this the handler would go on
    // treating the window as closed and drop the items that follow the list.
    r_.barbecueOpen = true;
  }
  void AddBarbecueItem(uint16_t item) override { r_.calls.push_back("AddBarbecueItem " + std::to_string(item)); }
  void ShowTreasure(const std::string& body) override { r_.calls.push_back("ShowTreasure " + body); }

 private:
  WindowRecord& r_;
};

class Misc184Test : public SocialTest {
 protected:
  // The base world has to stand before the recorder and the cursor are added. The clock is set to
  // a fixed 1000 so that timed behaviour does not depend on the real time.
  void SetUp() override {
    SocialTest::SetUp();
    Misc184WindowsLink.Adopt(std::make_unique<WindowRecorder>(windows));
    Cursor.Create();
    wb_NowTime = 1000;
  }
  void TearDown() override {
    // The clock is a global that outlives the fixture, so it is put back to 0 to keep the value
    // out of the next test.
    wb_NowTime = 0;
    SocialTest::TearDown();
  }
  void Send(uint8_t sub, const std::string& body = {}) {
    Dispatch(184, std::string(1, char(sub)) + body);
  }
  // Builds one item record of five bytes, [id:2][value:2][kind:1]. Whole lists are made by joining
  // several of them.
  static std::string Item(uint16_t id, uint16_t value, uint8_t kind) {
    return Bytes().U16(id).U16(value).U8(kind).str();
  }

  WindowRecord windows;
};

TEST_F(Misc184Test, TheFrameIgnoresGapsAndHandsBareSubCodesAnEmptyBody) {
  Send(12, "\x01");
  Send(107);
  Send(17);  // a list with no records
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_EQ(wb_Role1->pocket[0].id, 0);
  // Without even a sub-code there is nothing to dispatch, and the message passes without effect.
  // Sub-code 16 then shows that an empty body is enough for a handler that reads no fields.
  Dispatch(184, "");
  Send(16);
  EXPECT_EQ(TakeNotices(), Strings{"自宫成功"});
  EXPECT_EQ(wb_Role1->castrated, 1);
}

TEST_F(Misc184Test, AFlungGiftStartsOnlyWhenNoneRuns) {
  // One byte is followed by gift records of six bytes. The second message brings two records, so a
  // count still at 1 proves that the running show was neither replaced nor extended.
  Send(4, Bytes().U8(1).U16(9).U16(100).U16(700).str());
  ASSERT_TRUE(CashGiftShow);
  EXPECT_EQ(CashGiftShow->Count, 1);
  Send(4, Bytes().U8(1).U16(9).U16(100).U16(700).U16(9).U16(100).U16(700).str());
  EXPECT_EQ(CashGiftShow->Count, 1) << "the running show is kept";
}

TEST_F(Misc184Test, TheServerSwitchesWeatherOnForThePlayer) {
  SceneCtrl->mapNumber = 1000;
  Send(164);
  EXPECT_EQ(SceneCtrl->weatherOn, 1);
  ASSERT_TRUE(SceneWeather);
  EXPECT_EQ(SceneWeather->sceneHasWeather, 1);
  // The message switches the weather on for the player, but whether the scene has any depends on
  // the map: 1000 has weather and 1 has none. Sending again works this out for the new map.
  SceneCtrl->mapNumber = 1;
  Send(164);
  EXPECT_EQ(SceneWeather->sceneHasWeather, 0);
}

TEST_F(Misc184Test, NinePouchRecordsFillSevenEntries) {
  std::string body;
  // The ids run from 101 to 109 and the pouch takes the first seven, 101 to 107. Each record
  // carries 3 in its last byte, yet the stored state is expected to be 0.
  for (uint16_t k = 1; k <= 9; ++k) body += Item(uint16_t(100 + k), k, 3);
  Send(17, body);
  for (size_t j = 0; j < 7; ++j) {
    EXPECT_EQ(wb_Role1->pocket[j].id, 101 + j);
    EXPECT_EQ(wb_Role1->pocket[j].state, 0);
  }
}

TEST_F(Misc184Test, HeadquartersStockAddsTakesAndEmpties) {
  DefineTestItem({.id = 500, .kind = 20});
  // Item 500 comes twice in the list. Its counts are added in one entry, 4 + 1 = 5, and 501 keeps
  // the second entry.
  Send(151, Bytes().U16(500).U16(4).U16(501).U16(2).U16(500).U16(1).str());
  const auto& stock = wb_Role1->family.hqStock;
  EXPECT_EQ(stock[0].id, 500);
  EXPECT_EQ(stock[0].count, 5);
  EXPECT_EQ(stock[1].count, 2);
  EXPECT_TRUE(wb_Role1->family.hqStockReceived);
  // Taking 1 of 2 leaves 1 and the entry stays in place.
  Send(154, Bytes().U16(501).U16(1).str());
  EXPECT_EQ(stock[1].count, 1);
  // Nine are taken from a stock of five. The entry must be cleared and not go below zero, while
  // the bag receives the number in the message and not the number in stock.
  Send(153, Bytes().U16(500).U16(9).str());
  EXPECT_EQ(stock[0].id, 0) << "a taking above the stock empties the entry";
  EXPECT_EQ(wb_Role1->CountItemById(500), 9) << "and the whole count enters the bag";
}

TEST_F(Misc184Test, PracticeResultNamesTheArtLevelAndProficiency) {
  // Gives every art the same name, so the notice can be checked without the real art tables. The
  // override may be private because it is called through the seam's base class.
  class Arts : public MartialArtsSeam {
    std::string GetKFName(int32_t) const override { return "太极拳"; }
  };
  MartialArtsLink.Adopt(std::make_unique<Arts>());
  // The art sits in slot 3, away from the start, so the handler has to find it by its id. The body
  // is [art:2][level:2][proficiency:4].
  wb_Role1->skills[3].id = 77;
  Send(9, Bytes().U16(77).U16(12).I32(3456).str());
  EXPECT_EQ(TakeNotices(), Strings{"修练「太极拳」，等级：12，熟练度：3456"});
  EXPECT_EQ(wb_Role1->skills[3].level, 12);
  EXPECT_EQ(wb_Role1->skills[3].exp, 3456);
}

TEST_F(Misc184Test, APillOfAnotherItemOpensAnEmptyBoxAndTheKnownPillsNameThePoints) {
  // The text depends on the item last used in the panel and not on the message, which carries only
  // the points. An unknown item still opens the box, with an empty text.
  Panel().lastItem = 28201;
  Send(172, Bytes().I32(30).str());
  EXPECT_EQ(CloseBox(), "你的神佑丹消了30学点");
  Panel().lastItem = 1;
  Send(172, Bytes().I32(30).str());
  EXPECT_TRUE(BoxShown());
  EXPECT_EQ(CloseBox(), "");
}

TEST_F(Misc184Test, ShapeCodesTranslate) {
  Twb_Man& man = AddMan(600, "Other");
  // Listed codes are looked up and others pass through unchanged. The table follows no fixed
  // offset: 8 becomes 128 but 13 becomes 134, and two different codes both lead to 41087.
  const struct {
    uint16_t code, shape;
  } cases[] = {{8, 128}, {41011, 41087}, {40022, 41087}, {1, 1}, {13, 134}, {500, 500}};
  for (const auto& c : cases) {
    Send(150, Bytes().I32(600).U16(c.code).str());
    EXPECT_EQ(man.shape, c.shape) << c.code;
    EXPECT_EQ(man.shapeFlag, 1);
  }
}

TEST_F(Misc184Test, ShapeZeroOnTheGuessingMapShowsItsPicture) {
  Twb_Man& man = AddMan(600, "Other");
  Send(150, Bytes().I32(600).U16(0).str());
  EXPECT_EQ(man.shapeFlag, 0);
  // On other maps shape 0 clears the flag. On map 3345 the same message sets the flag and gives
  // shape 10102.
  SceneCtrl->mapNumber = 3345;
  Send(150, Bytes().I32(600).U16(0).str());
  EXPECT_EQ(man.shapeFlag, 1);
  EXPECT_EQ(man.shape, 10102);
}

TEST_F(Misc184Test, TheOwnRecordWithFlagOneStartsATimedPickWhoseEndGuessesWrong) {
  Twb_Man& own = *ManManager->GetManById(kOwnId);
  // The extra byte 1 after the shape code defers the change for the own man: the cursor starts a
  // timed action, and the shape is applied only by its callback.
  Send(150, Bytes().I32(kOwnId).U16(8).U8(1).str());
  EXPECT_EQ(own.shapeFlag, 0) << "no man changes";
  EXPECT_TRUE(Cursor->TimedActive);
  EXPECT_EQ(Cursor->Counter, 5000);
  EXPECT_EQ(Cursor->Kind, 103);
  ASSERT_TRUE(Cursor->TimedCallback);
  // The test calls the callback itself, so it needs no waiting. Code 8 still goes through the
  // translation and becomes 128.
  Cursor->TimedCallback(5000);
  EXPECT_EQ(own.shape, 128);
  EXPECT_EQ(TakeNotices(), Strings{"猜错了"});
}

TEST_F(Misc184Test, PlacedObjectsAreAddedOnceWithStateZeroAsNoState) {
  // The layout is [id:4][x:2][y:2][state:1][variant:1]. State 0 on the wire is stored as 255, the
  // mark for no state.
  const std::string record = Bytes().I32(70).U16(300).U16(400).U8(0).U8(2).str();
  Send(20, record);
  ASSERT_TRUE(ItemNpcManager);
  EXPECT_TRUE(ItemNpcManager->GroupLoaded(1));
  const int32_t slot = ItemNpcManager->FindItemNpc(70, 1);
  ASSERT_GE(slot, 0);
  EXPECT_EQ(ItemNpcManager->Slot(slot).state, 255);
  EXPECT_EQ(ItemNpcManager->Slot(slot).variant, 2);
  EXPECT_EQ(ItemNpcManager->Slot(slot).x, 300);
  // The state is changed to 9 before the same record is sent again. Had the object been added anew
  // or overwritten, its state would be back at 255.
  Send(24, Bytes().I32(70).U8(9).str());
  Send(20, record);
  EXPECT_EQ(ItemNpcManager->Slot(slot).state, 9) << "a registered object stays as it is";
  Send(23, Bytes().I32(70).U8(1).str());
  EXPECT_EQ(ItemNpcManager->Slot(slot).drawMode, 3);
  Send(25, Bytes().I32(70).str());
  EXPECT_EQ(ItemNpcManager->FindItemNpc(70, 1), -1);
}

TEST_F(Misc184Test, SnowmanLooksPickVariantOrState) {
  // The last field picks the look: 300 gives variant 45 with no state, 0 gives variant 46, and 12
  // is stored as the state. The position is shifted from the sent point: 400 - 110 = 290 and 600 -
  // 290 = 310.
  Send(162, Bytes().U16(5).U16(400).U16(600).U16(300).str());
  Send(162, Bytes().U16(6).U16(400).U16(600).U16(0).str());
  Send(162, Bytes().U16(7).U16(400).U16(600).U16(12).str());
  const PlacedObject& a = ItemNpcManager->Slot(ItemNpcManager->FindItemNpc(5, 3));
  EXPECT_EQ(a.variant, 45);
  EXPECT_EQ(a.state, 255);
  EXPECT_EQ(a.x, 290);
  EXPECT_EQ(a.y, 310);
  EXPECT_EQ(ItemNpcManager->Slot(ItemNpcManager->FindItemNpc(6, 3)).variant, 46);
  EXPECT_EQ(ItemNpcManager->Slot(ItemNpcManager->FindItemNpc(7, 3)).state, 12);
}

TEST_F(Misc184Test, RoastedItemsAreAnnouncedOnceAndAllEnterTheBag) {
  DefineTestItem({.id = 45010, .kind = 20});
  // The same item is sent twice. The notice is held back the second time, but the bag must grow
  // with both messages.
  Send(30, Item(45010, 0, 1));
  Send(30, Item(45010, 0, 1));
  EXPECT_EQ(TakeNotices().size(), 1u);
  EXPECT_EQ(wb_Role1->CountItemById(45010), 2);
}

TEST_F(Misc184Test, AFullCampfireKeepsItsItem) {
  DefineTestItem({.id = 45028, .kind = 20});
  // The third argument is the item's kind byte and not a count, so this adds one item.
  wb_Role1->AddItem(45028, 0, 200, 0);
  // The second byte tells the result: 0 means no room, and the item stays in the bag; 1 means the
  // fire was made, and the item is used up. The explicit length keeps the zero byte in the body.
  Send(31, std::string("\x01\x00", 2));
  EXPECT_EQ(TakeNotices(), Strings{"造营火数量客满，请稍待..."});
  EXPECT_EQ(wb_Role1->CountItemById(45028), 1);
  Send(31, std::string("\x01\x01", 2));
  EXPECT_EQ(wb_Role1->CountItemById(45028), 0);
}

TEST_F(Misc184Test, TheBarbecueOpensOnItsListAndIgnoresItemsBeforeIt) {
  // The window is still closed, so this item must not reach it. The list in sub-code 26 opens the
  // window, and after that single items are passed on.
  Send(27, Bytes().U16(45010).str());
  EXPECT_TRUE(windows.calls.empty());
  Send(26, Bytes().U16(45010).U16(45011).str());
  Send(27, Bytes().U16(45012).str());
  EXPECT_EQ(windows.calls, (Strings{"OpenBarbecue 2", "AddBarbecueItem 45012"}));
}

TEST_F(Misc184Test, ACompleteSandCastleSurvivesRemovalAndTheBuilderIsLogged) {
  AddPlayer(600, "Builder");
  // A castle is registered in group 6 under its builder's player id, so the later messages need
  // only that id to find it.
  Send(92, Bytes().I32(600).U16(10).U16(20).U8(1).str());
  const int32_t slot = ItemNpcManager->FindItemNpc(600, 6);
  ASSERT_GE(slot, 0);
  EXPECT_EQ(ItemNpcManager->Slot(slot).variant, 15);
  // The stage goes from 15 to 12, which is recorded as a fall with the change 12 - 15 = -3.
  Send(91, Bytes().I32(600).U8(12).str());
  EXPECT_TRUE(ItemNpcManager->stageWentDown);
  EXPECT_EQ(ItemNpcManager->stageChange, -3);
  // The total of 1250 appears as 12 castles: it is divided by 100 and the rest is dropped. After
  // this message the castle counts as complete, so the removal below leaves it in its slot.
  Send(95, Bytes().I32(600).I32(1250).str());
  EXPECT_EQ(record.lines, Strings{"<沙堡讯息>Builder堆好沙堡，目前组织累计沙堡数为12个@10"});
  Send(93, Bytes().I32(600).str());
  EXPECT_EQ(ItemNpcManager->FindItemNpc(600, 6), slot);
  Send(94, "\x02");
  EXPECT_EQ(TakeNotices(), Strings{"堆沙堡失败"});
}

// The extra bag's stored and taken orders are whole item records; another body changes nothing.
TEST_F(Misc184Test, ExtraBagOrdersTakeWholeRecordsOnly) {
  DefineTestItem({.id = 58276, .kind = 20});
  DefineTestItem({.id = 30001, .kind = 20});
  wb_Role1->AddItem(58276, 0, 1, 0);
  wb_Role1->AddItem(30001, 5, 2, 0);
  // The two bodies are six and four bytes long, one more and one less than a record. Both orders
  // must stop before the bag, the flag or the notices are touched.
  Send(178, Item(30001, 5, 2) + "x");
  Send(179, Item(30001, 5, 2).substr(0, 4));
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_FALSE(wb_Role1->family.extraBagFlag);
  EXPECT_EQ(wb_Role1->CountItemById(30001), 1);
  // The same record at its exact length goes through: the item leaves the bag, the flag is set and
  // the player is told.
  Send(178, Item(30001, 5, 2));
  EXPECT_EQ(TakeNotices(), Strings{"放置物品成功"});
  EXPECT_TRUE(wb_Role1->family.extraBagFlag);
  EXPECT_EQ(wb_Role1->CountItemById(30001), 0);
}

}  // namespace
