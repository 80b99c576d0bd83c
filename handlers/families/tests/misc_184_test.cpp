// Message 184: the role, item and notice sub-codes, the placed objects and the barbecue.
#include "handlers/families/misc_184.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/errors.h"
#include "base/globals.h"
#include "base/now_time.h"
#include "features/housing/housing_answers.h"
#include "handlers/core/receive_dispatch.h"
#include "handlers/tests/social_fixture.h"
#include "tests/support/bytes.h"
#include "tests/support/item_defs.h"
#include "tests/support/port_layers.h"
#include "tools/content_writer/text_table_writer.h"
#include "ui/ports/housing_port.h"
#include "ui/ports/items_port.h"
#include "ui/ports/skills_port.h"
#include "ui/ports/society_port.h"
#include "ui/wb_cursor.h"
#include "windows/chat/lists/panel_values.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/men/managers/org_manager.h"
#include "world/ports/events_port.h"
#include "world/role/own_role.h"
#include "world/scene/air_light.h"
#include "world/scene/battle_setup.h"
#include "world/scene/carts/cart.h"
#include "world/scene/carts/cart_manager.h"
#include "world/scene/events/event_pack.h"
#include "world/scene/map/cash_gift.h"
#include "world/scene/scene_ctrl.h"
#include "world/scene/service_records.h"
#include "world/scene/services/placed_objects.h"
#include "world/scene/weather.h"

namespace {

// Lives in the fixture while the recorder is handed over to the port layer, so tests can still
// read the calls and change the two window answers after the handover.
struct WindowRecord {
  Strings calls;
  bool barbecueOpen = false;
  uint8_t itemWindowMode = 0;
};

// One object answers all four ports, so calls made through different ports land in a single list
// in the order they happened.
class WindowRecorder : public ItemsPort, public HousingPort, public EventsPort, public SocietyPort {
 public:
  explicit WindowRecorder(WindowRecord& r) : r_(r) {}
  bool BarbecueOpen() const override { return r_.barbecueOpen; }
  void OpenBarbecue(const std::vector<uint16_t>& items) override {
    // Only the number of items is written down, so a list of 45010 and 45011 reads "OpenBarbecue
    // 2".
    r_.calls.push_back("OpenBarbecue " + std::to_string(items.size()));
    // From here on BarbecueOpen answers true, which is what lets a later sub-code 27 add its item
    // to the grill.
    r_.barbecueOpen = true;
  }
  void AddToGrill(uint16_t item) override {
    r_.calls.push_back("AddToGrill " + std::to_string(item));
  }
  void ShowTreasure(const std::string& body) override {
    r_.calls.push_back("ShowTreasure " + body);
  }
  uint8_t ItemWindowMode() const override { return r_.itemWindowMode; }
  void OpenExtraBag(uint8_t mode, const std::string& body) override {
    r_.calls.push_back("OpenExtraBag " + std::to_string(mode) + " " + body);
  }
  bool SetChildShape(int32_t childId, bool shaped, uint16_t shape) override {
    // The bool is printed as 0 or 1, so child 30000007 shaped to 128 reads "ChildShape 30000007 1
    // 128".
    r_.calls.push_back("ChildShape " + std::to_string(childId) + " " + std::to_string(shaped) +
                       " " + std::to_string(shape));
    return true;
  }

 private:
  WindowRecord& r_;
};

class Misc184Test : public SocialTest {
 protected:
  void SetUp() override {
    SocialTest::SetUp();
    LayerAnswer<ItemsPort, HousingPort, EventsPort, SocietyPort>(
        std::make_unique<WindowRecorder>(windows));
    Cursor.Create();
    // A fixed clock makes start times exact: a test that leaves it alone expects 1000 wherever a
    // handler stamps the time.
    wb_NowTime = 1000;
  }
  void TearDown() override {
    // The clock is a global, so it is put back to zero here and does not carry over into the next
    // test.
    wb_NowTime = 0;
    SocialTest::TearDown();
  }
  // Puts the sub-code byte in front of the body; with the default body the message is that one
  // byte alone.
  void Send(uint8_t sub, const std::string& body = {}) {
    Dispatch(184, std::string(1, char(sub)) + body);
  }
  // Builds the five-byte item record that the pouch, roasting and extra bag sub-codes read;
  // several of them joined make a list.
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
  // Here even the sub-code byte is absent. The single notice expected below comes from the bare
  // 16, so the empty message must have added none.
  Dispatch(184, "");
  Send(16);
  EXPECT_EQ(TakeNotices(), Strings{"自宫成功"});
  EXPECT_EQ(wb_Role1->castrated, 1);
}

TEST_F(Misc184Test, AFlungGiftStartsOnlyWhenNoneRuns) {
  Send(4, Bytes().U8(1).U16(9).U16(100).U16(700).str());
  ASSERT_TRUE(CashGiftShow);
  EXPECT_EQ(CashGiftShow->Count, 1);
  // This body carries two records, so replacing the show or adding to it would change Count;
  // staying at 1 means the second message was ignored.
  Send(4, Bytes().U8(1).U16(9).U16(100).U16(700).U16(9).U16(100).U16(700).str());
  EXPECT_EQ(CashGiftShow->Count, 1) << "the running show is kept";
}

TEST_F(Misc184Test, TheServerSwitchesWeatherOnForThePlayer) {
  SceneCtrl->mapNumber = 1000;
  Send(164);
  EXPECT_EQ(SceneCtrl->weatherOn, 1);
  ASSERT_TRUE(SceneWeather);
  EXPECT_EQ(SceneWeather->sceneHasWeather, 1);
  // The same sub-code is sent again with only the map number changed, so it is the map that
  // decides whether the scene has weather: 1000 does, 1 does not.
  SceneCtrl->mapNumber = 1;
  Send(164);
  EXPECT_EQ(SceneWeather->sceneHasWeather, 0);
}

// The one-line answers: the byte or number of the body, and for a refused planting the item last
// used, choose the notice; values outside the known ones say nothing.
TEST_F(Misc184Test, OneLineAnswersNoticeByTheirValue) {
  // Zero bodies are written as std::string(1, '\0') because a "\0" literal converts to an empty
  // string, which would test a bare sub-code instead. For 99, the values 0 and 2 give the same
  // notice whatever is planted; only 1 looks at the last item, and an item outside the known
  // three, such as 63013, stays silent.
  const struct {
    uint8_t sub;
    std::string body;
    uint16_t lastItem;
    Strings notices;
  } cases[] = {
      {2, "\x01", 0, {"抹施毒成功"}},
      {2, "\x02", 0, {"抹施毒失败"}},
      {6, "\x01", 0, {"武功记录成功"}},
      {6, std::string(1, '\0'), 0, {"武功记录失败"}},
      {97, "\x01", 0, {"答对了"}},
      {97, "\x02", 0, {"答错了"}},
      {98, Bytes().I32(-3).str(), 0, {"目前组织沙堡总数量：-3个"}},
      {99, std::string(1, '\0'), 44232, {"比赛未开始"}},
      {99, "\x02", 44232, {"比赛未开始"}},
      {99, "\x01", 44232, {"只能同时种一株南瓜"}},
      {99, "\x01", 58106, {"只能同时堆一雪人"}},
      {99, "\x01", 63012, {"只能同时堆一沙堡"}},
      {99, "\x01", 63013, {}},
      {175, std::string(1, '\0'), 0, {}},
      {175, "\x01", 0, {"答对了"}},
      {175, "\x02", 0, {"答错了"}},
      {175, "\x03", 0, {"有默契喔"}},
      {175, "\x04", 0, {"默契有待加强"}},
      {175, "\x05", 0, {}},
      {183, std::string(1, '\0'), 0, {}},
      {183, "\x01", 0, {"答对了"}},
      {183, "\x02", 0, {"答错了"}},
      {183, "\x03", 0, {}},
      {185, "\x02", 0, {"答错了"}},
      {185, "\x03", 0, {}},
  };
  for (const auto& c : cases) {
    // Set for each row, so the item of one planting case cannot decide the notice of the next.
    Panel().lastItem = c.lastItem;
    Send(c.sub, c.body);
    EXPECT_EQ(TakeNotices(), c.notices) << int(c.sub) << " " << testing::PrintToString(c.body);
  }
}

// Sub-code 43 stores the sent number less 60000: 60025 becomes 25, and 0 becomes -60000, so
// negative results are legal.
TEST_F(Misc184Test, RoleValuesTakeTheirSubCodes) {
  Send(43, Bytes().I32(60025).str());
  EXPECT_EQ(wb_Role1->family.counter43, 25);
  Send(43, Bytes().I32(0).str());
  EXPECT_EQ(wb_Role1->family.counter43, -60000);
  // The flag is raised again before the 0 is sent; without that, a 0 that left the flag untouched
  // would pass as well.
  for (const auto& [byte, flag] : {std::pair{1, true}, {2, false}, {1, true}, {0, false}}) {
    Send(180, std::string(1, char(byte)));
    EXPECT_EQ(wb_Role1->family.extraBagFlag, flag) << byte;
  }
  Panel().quickPointSpending = true;
  Send(170);
  EXPECT_FALSE(Panel().quickPointSpending);
  EXPECT_EQ(TakeNotices(), Strings{"你的快速消点状态 已经结束了"});
}

// [item:2][map:2][sender:4][x:4][y:4][caption:8][name]: the lantern rises where it was sent, or
// over the cart the sender rides; a held sender's own name replaces the sent one.
TEST_F(Misc184Test, ASkyLanternRisesAtItsPlaceOrOverTheSendersCart) {
  // The caption is a fixed eight bytes, which "wish you" fills exactly, and the name is whatever
  // follows it. A shorter caption here would swallow the start of the name.
  const auto lantern = [](uint16_t map, int32_t sender, const std::string& name) {
    return Bytes()
        .U16(40497)
        .U16(map)
        .I32(sender)
        .I32(120)
        .I32(340)
        .Raw("wish you")
        .Raw(name)
        .str();
  };
  Twb_Man& rider = AddMan(600, "Rider");
  TVorn_CartManager& carts = CartManager.Create();
  const struct {
    uint16_t id;
    int32_t x, y;
  } placed[] = {{7, 900, 800}, {5, 500, 600}, {0, 1, 1}};
  // The carts' ids differ from their slots: id 7 sits in slot 0 and id 5 in slot 1, so a lookup by
  // slot number would give the wrong place. The cart with id 0 is there to show that a rider value
  // of 0 means no cart, not that cart.
  for (const auto& p : placed) {
    TVorn_Cart& cart = *carts.AddCart(p.id);
    cart.SetId(p.id);
    cart.X = p.x;
    cart.Y = p.y;
  }
  // No man with id 601 exists, so the sent name is used, with its surrounding spaces trimmed.
  Send(1, lantern(9, 601, "  Far  "));
  // Carts 7 and 5 are found and give their own position on the current map. Cart 8 does not exist
  // and 0 is no ride, so both fall back to the sent map 9 and 120, 340. The name is "Rider" in all
  // four cases, because it comes from the man and not from the cart.
  for (const int32_t ridden : {7, 5, 8, 0}) {
    rider.cart = ridden;
    Send(1, lantern(9, 600, "Sent"));
  }
  ASSERT_TRUE(AirLightManager);
  const struct {
    uint16_t map;
    int32_t x, y;
    std::string name;
  } expected[] = {{9, 120, 340, "Far"},
                  {kMap, 900, 800, "Rider"},
                  {kMap, 500, 600, "Rider"},
                  {9, 120, 340, "Rider"},
                  {9, 120, 340, "Rider"}};
  // Lanterns fill the slots in the order sent, so entry 0 is the unknown sender's and entries 1 to
  // 4 follow the ridden carts 7, 5, 8 and 0.
  for (size_t k = 0; k < std::size(expected); ++k) {
    ASSERT_TRUE(AirLightManager->Items[k]) << k;
    const Tvwo_AirLight& light = *AirLightManager->Items[k];
    EXPECT_EQ(light.MapId, expected[k].map) << k;
    EXPECT_EQ(light.X, expected[k].x) << k;
    EXPECT_EQ(light.Y, expected[k].y) << k;
    EXPECT_EQ(light.PlayerName, expected[k].name) << k;
    EXPECT_EQ(light.Caption, "wish you") << k;
  }
}

// Values whose offset or view arithmetic would overflow drop the message and store nothing: a
// lantern off any map, a counter below its offset, a child id past the child id range.
TEST_F(Misc184Test, OutOfRangeValuesDropTheMessageAndStoreNothing) {
  const auto lantern = [](int32_t x, int32_t y) {
    return Bytes().U16(40497).U16(9).I32(601).I32(x).I32(y).Raw("wish you").Raw("Far").str();
  };
  // Each row sits on or past a limit. A lantern's x must stay below 0xFFFF * 48 = 3145680, and
  // neither coordinate may be negative. INT32_MIN + 59999 less the 60000 offset falls one below
  // the int32 range, and INT32_MAX - 29999999 plus the child offset of 30000000 lands one above
  // it.
  const struct {
    uint8_t sub;
    std::string body;
  } hostile[] = {
      {1, lantern(INT32_MIN, 340)},
      {1, lantern(120, INT32_MIN)},
      {1, lantern(INT32_MAX, 340)},
      {1, lantern(120, -1)},
      {1, lantern(0xFFFF * 48, 340)},
      {43, Bytes().I32(INT32_MIN).str()},
      {43, Bytes().I32(INT32_MIN + 59999).str()},
      {181, Bytes().I32(INT32_MAX).U16(8).str()},
      {181, Bytes().I32(INT32_MAX - 29999999).U16(8).str()},
      {181, Bytes().I32(-1).U16(8).str()},
  };
  // A value that no row could produce, so a partial store before the throw would show up.
  wb_Role1->family.counter43 = 7;
  for (const auto& c : hostile) {
    EXPECT_THROW(Send(c.sub, c.body), RangeError) << int(c.sub) << " " << c.body.size();
    // The manager may or may not have been created by the refused message; what counts is that no
    // lantern was placed in it.
    EXPECT_TRUE(!AirLightManager || !AirLightManager->Items[0]) << int(c.sub);
    EXPECT_EQ(wb_Role1->family.counter43, 7) << int(c.sub);
    EXPECT_TRUE(windows.calls.empty()) << int(c.sub);
  }
  // The nearest accepted neighbours of the refused values: the counter reaches exactly INT32_MIN,
  // the child id exactly INT32_MAX, and x the last allowed 3145679. They keep the limits from
  // being drawn one too tight.
  Send(43, Bytes().I32(INT32_MIN + 60000).str());
  EXPECT_EQ(wb_Role1->family.counter43, INT32_MIN);
  Send(181, Bytes().I32(INT32_MAX - 30000000).U16(0).str());
  EXPECT_EQ(windows.calls, Strings{"ChildShape 2147483647 0 0"});
  Send(1, lantern(0xFFFF * 48 - 1, 0));
  ASSERT_TRUE(AirLightManager && AirLightManager->Items[0]);
  EXPECT_EQ(AirLightManager->Items[0]->X, 0xFFFF * 48 - 1);
}

// The practice of a manual (cursor commands 47, 65 and 67) switches to the practice cursor and
// starts the scene's action; any accepted use restarts the cursor's timing.
TEST_F(Misc184Test, AnAcceptedPracticeLoadsThePracticeCursorOnlyForManualCommands) {
  // 66 and 10 are the controls: their use is accepted too, but they must not start a practice.
  for (const int32_t command : {47, 65, 67, 66, 10}) {
    const bool practice = command == 47 || command == 65 || command == 67;
    Cursor->Kind = command;
    // Cursor and scene outlive each pass, so everything the handler may set is cleared first;
    // otherwise the result of 47 would still be standing when 66 is checked.
    Cursor->CommandMode = false;
    Cursor->SkillWorkMode = 0;
    Cursor->TimedStart = 0;
    SceneCtrl->actionRunning = false;
    SceneCtrl->actionStart = 0;
    Send(7);
    EXPECT_EQ(Cursor->CommandMode, practice) << command;
    EXPECT_EQ(SceneCtrl->actionRunning, practice) << command;
    EXPECT_EQ(SceneCtrl->actionStart, practice ? 1000u : 0u) << command;
    // Among the three manual commands, 65 alone also selects work mode 2.
    EXPECT_EQ(Cursor->SkillWorkMode, command == 65 ? 2 : 0) << command;
    EXPECT_EQ(Cursor->TimedStart, 1000u) << command;
  }
}

TEST_F(Misc184Test, ABrokenPracticeAndARefusedUseDropWhatTheCursorCarries) {
  // Both are switched on beforehand so that the break can be seen to clear them.
  Cursor->Carrying = true;
  SceneCtrl->actionRunning = true;
  Send(8);
  EXPECT_EQ(TakeNotices(), Strings{"修练武学秘笈时，被PK走火入魔"});
  EXPECT_FALSE(Cursor->Carrying);
  EXPECT_FALSE(SceneCtrl->actionRunning);

  // Reason 1 gives a notice and drops the carried item, but only for the manual commands 47, 65
  // and 67; with 66 it does neither. Reason 2 gives a notice and keeps the item, and 3 is silent.
  const struct {
    uint8_t reason;
    int32_t command;
    Strings notices;
    bool dropped;
  } refusals[] = {
      {1, 47, {"黄金PK时间不能使用"}, true},  {1, 65, {"黄金PK时间不能使用"}, true},
      {1, 67, {"黄金PK时间不能使用"}, true},  {1, 66, {}, false},
      {2, 47, {"条件不符，使用失败"}, false}, {3, 47, {}, false},
  };
  for (const auto& r : refusals) {
    Cursor->Kind = r.command;
    Cursor->Carrying = true;
    Cursor->CommandMode = true;
    Send(210, std::string(1, char(r.reason)));
    EXPECT_EQ(TakeNotices(), r.notices) << int(r.reason) << " " << r.command;
    EXPECT_EQ(Cursor->Carrying, !r.dropped) << int(r.reason) << " " << r.command;
    // Command mode ends on every refusal, even one that says nothing and leaves the item on the
    // cursor.
    EXPECT_FALSE(Cursor->CommandMode);
  }
}

// The extra bag (item 58276) opens by the item window's mode, and its stores and takings move
// [item:2][value:2][kind:1] records out of and into the bag; without the bag nothing happens.
TEST_F(Misc184Test, TheExtraBagOpensAndMovesItemsOnlyForItsOwner) {
  DefineTestItem({.id = 58276, .kind = 20});
  DefineTestItem({.id = 40001, .kind = 20});
  // Opening and storing are both tried before item 58276 is in the bag, and both have to be
  // ignored.
  Send(177, "list");
  wb_Role1->AddItem(40001, 0, 1, 0);
  Send(178, Item(40001, 0, 1));
  EXPECT_TRUE(windows.calls.empty());
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_EQ(wb_Role1->CountItemById(40001), 1) << "nothing is stored without the bag";

  wb_Role1->AddItem(58276, 0, 1, 0);
  // Modes 0 to 2 are passed through as they are; 3 is outside that range and opens the bag as mode
  // 0.
  for (const uint8_t mode : {0, 1, 2, 3}) {
    windows.itemWindowMode = mode;
    Send(177, "list");
  }
  EXPECT_EQ(windows.calls, (Strings{"OpenExtraBag 0 list", "OpenExtraBag 1 list",
                                    "OpenExtraBag 2 list", "OpenExtraBag 0 list"}));

  Send(178);
  EXPECT_TRUE(TakeNotices().empty()) << "an empty store says nothing";
  EXPECT_FALSE(wb_Role1->family.extraBagFlag);
  // The bag now holds two pieces of 40001: the plain one added before the extra bag, and this one
  // in state 20.
  wb_Role1->AddItem(40001, 0, 1, 20);  // one waiting for its use
  // Two equal records take one piece each, yet the whole message gives a single notice.
  Send(178, Item(40001, 0, 1) + Item(40001, 0, 1));
  EXPECT_EQ(TakeNotices(), Strings{"放置物品成功"});
  EXPECT_TRUE(wb_Role1->family.extraBagFlag);
  EXPECT_EQ(wb_Role1->CountItemById(40001), 0) << "the plain piece first, then the waiting one";

  Send(179);
  EXPECT_TRUE(TakeNotices().empty());
  // The count was 0 after the storing, so three records bring it to exactly 3, again with one
  // notice for the list.
  Send(179, Item(40001, 0, 1) + Item(40001, 0, 1) + Item(40001, 0, 1));
  EXPECT_EQ(TakeNotices(), Strings{"取出物品成功"});
  EXPECT_EQ(wb_Role1->CountItemById(40001), 3);
}

// [item:2][value:2][kind:1][2 bytes][new value:2]: the worn weapon of that item takes the value.
TEST_F(Misc184Test, AnItemValueChangeReachesTheWornWeapon) {
  // The entry's first three values, 40001, 5 and 1, are what the record has to name before the new
  // value is taken.
  wb_Role1->equip[6] = {40001, 5, 1, 0};
  // The two bytes after the kind are 0xFFFF here and 0 in the next message; the change goes
  // through with 0xFFFF, so they take no part in the match.
  Send(3, Bytes().U16(40001).U16(5).U8(1).U16(0xFFFF).U16(9).str());
  EXPECT_EQ(wb_Role1->equip[6].value, 9);
  Send(3, Bytes().U16(40001).U16(5).U8(1).U16(0).U16(7).str());
  EXPECT_EQ(wb_Role1->equip[6].value, 9) << "the old value no longer matches";
}

TEST_F(Misc184Test, OnlyAnAnswerOfOneClearsTheRandomWait) {
  Rusk_Event.Create();
  for (const char answer : {'\0', '\2', '\1'}) {
    // Armed again in each pass, so each answer is judged alone; 0 and 2 have to leave the wait
    // standing.
    Rusk_Event->FWaitRandom = true;
    Send(176, std::string(1, answer));
    EXPECT_EQ(Rusk_Event->FWaitRandom, answer != '\1') << int(answer);
  }
}

TEST_F(Misc184Test, TheWaitCursorStartsTheWaitAndTheCommandMode) {
  // Differs from the fixture's 1000, which shows that the wait's start is read from the clock when
  // the message arrives.
  wb_NowTime = 4321;
  Send(171);
  EXPECT_TRUE(Panel().waitRunning);
  EXPECT_EQ(Panel().waitStart, 4321u);
  EXPECT_EQ(Cursor->Kind, Twb_Cursor::kWaitingKind);
  EXPECT_TRUE(Cursor->CommandMode);
}

// The list is longer than the pouch. Ids 101 to 107 fill entries 0 to 6 in order, and the records
// for 108 and 109 have to be left out.
TEST_F(Misc184Test, NinePouchRecordsFillSevenEntries) {
  std::string body;
  for (uint16_t k = 1; k <= 9; ++k) body += Item(uint16_t(100 + k), k, 3);
  Send(17, body);
  for (size_t j = 0; j < 7; ++j) {
    EXPECT_EQ(wb_Role1->pocket[j].id, 101 + j);
    EXPECT_EQ(wb_Role1->pocket[j].state, 0);
  }
}

TEST_F(Misc184Test, HeadquartersStockAddsTakesAndEmpties) {
  // Item 500 is the one that reaches the bag later, so it gets a definition; 501 only ever sits in
  // the stock.
  DefineTestItem({.id = 500, .kind = 20});
  // The third record names 500 again and is added to the existing entry, 4 + 1 = 5, so 501 stays
  // in the second entry.
  Send(151, Bytes().U16(500).U16(4).U16(501).U16(2).U16(500).U16(1).str());
  // A reference, so the checks after each later message read the current stock and not a copy.
  const auto& stock = wb_Role1->family.hqStock;
  EXPECT_EQ(stock[0].id, 500);
  EXPECT_EQ(stock[0].count, 5);
  EXPECT_EQ(stock[1].count, 2);
  EXPECT_TRUE(wb_Role1->family.medicineChestListed);
  Send(154, Bytes().U16(501).U16(1).str());
  EXPECT_EQ(stock[1].count, 1);
  // Only 5 pieces of 500 are left in the stock but 9 are taken. The count must not go below zero
  // or wrap.
  Send(153, Bytes().U16(500).U16(9).str());
  EXPECT_EQ(stock[0].id, 0) << "a taking above the stock empties the entry";
  EXPECT_EQ(wb_Role1->CountItemById(500), 9) << "and the whole count enters the bag";
}

TEST_F(Misc184Test, PracticeResultNamesTheArtLevelAndProficiency) {
  // Answers the same name for any art number, so the notice can be checked without loading a skill
  // table.
  class Arts : public SkillsPort {
    std::string GetKFName(int32_t) override { return "太极拳"; }
  };
  LayerAnswer<SkillsPort>(std::make_unique<Arts>());
  // The record carries the art's id and no slot, so the handler has to find slot 3 by the id 77
  // before it can write the level and proficiency.
  wb_Role1->skills[3].id = 77;
  Send(9, Bytes().U16(77).U16(12).I32(3456).str());
  EXPECT_EQ(TakeNotices(), Strings{"修练「太极拳」，等级：12，熟练度：3456"});
  EXPECT_EQ(wb_Role1->skills[3].level, 12);
  EXPECT_EQ(wb_Role1->skills[3].exp, 3456);
}

TEST_F(Misc184Test, APillOfAnotherItemOpensAnEmptyBoxAndTheKnownPillsNameThePoints) {
  Panel().lastItem = 28201;
  Send(172, Bytes().I32(30).str());
  EXPECT_EQ(CloseBox(), "你的神佑丹消了30学点");
  Panel().lastItem = 1;
  Send(172, Bytes().I32(30).str());
  // The expected text is empty, so the box is checked to be up before it is closed; the text alone
  // would not tell an empty box from none.
  EXPECT_TRUE(BoxShown());
  EXPECT_EQ(CloseBox(), "");
}

// Some codes are mapped and the rest pass through: 8 becomes 128 and 13 becomes 134, two different
// codes share 41087, while 1 and 500 stay as sent. All rows go to the same man, so each one also
// shows that a new shape replaces the previous one.
TEST_F(Misc184Test, ShapeCodesTranslate) {
  Twb_Man& man = AddMan(600, "Other");
  const struct {
    uint16_t code, shape;
  } cases[] = {{8, 128}, {41011, 41087}, {40022, 41087}, {1, 1}, {13, 134}, {500, 500}};
  for (const auto& c : cases) {
    Send(150, Bytes().I32(600).U16(c.code).str());
    EXPECT_EQ(man.shape, c.shape) << c.code;
    EXPECT_EQ(man.shapeFlag, 1);
  }
}

// [id:4][shape:2] records: a child's man takes the translated shape; the own record's shape is
// also noted for the guessing panel.
TEST_F(Misc184Test, ChildShapesReachTheChildrenAndTheOwnShapeIsNoted) {
  // Child ids are offset by 30000000, so 7 becomes 30000007 and the own id, 500, becomes 30000500.
  // Code 8 is translated to 128, while code 0 means no shape and is passed on with the flag off.
  Send(181, Bytes().I32(7).U16(8).I32(kOwnId).U16(0).str());
  EXPECT_EQ(windows.calls, (Strings{"ChildShape 30000007 1 128", "ChildShape 30000500 0 0"}));
  EXPECT_TRUE(Panel().guessShapeReceived);
  EXPECT_EQ(Panel().guessShape, 0);
  // Cleared by hand so that the next message, which holds no own record, can be seen to leave it
  // alone.
  Panel().guessShapeReceived = false;
  Send(181, Bytes().I32(7).U16(0).str());
  EXPECT_FALSE(Panel().guessShapeReceived) << "another's record notes nothing";
}

// The same record is sent on two maps. Elsewhere shape 0 leaves the man without a special shape;
// on map 3345 it is replaced by picture 10102 and the flag is set.
TEST_F(Misc184Test, ShapeZeroOnTheGuessingMapShowsItsPicture) {
  Twb_Man& man = AddMan(600, "Other");
  Send(150, Bytes().I32(600).U16(0).str());
  EXPECT_EQ(man.shapeFlag, 0);
  SceneCtrl->mapNumber = 3345;
  Send(150, Bytes().I32(600).U16(0).str());
  EXPECT_EQ(man.shapeFlag, 1);
  EXPECT_EQ(man.shape, 10102);
}

TEST_F(Misc184Test, TheOwnRecordWithFlagOneStartsATimedPickWhoseEndGuessesWrong) {
  Twb_Man& own = *ManManager->GetManById(kOwnId);
  // The trailing flag byte of 1 defers the change: shape 8 is held back, and the cursor runs a
  // 5000 pick first.
  Send(150, Bytes().I32(kOwnId).U16(8).U8(1).str());
  EXPECT_EQ(own.shapeFlag, 0) << "no man changes";
  EXPECT_TRUE(Cursor->TimedActive);
  EXPECT_EQ(Cursor->Counter, 5000);
  EXPECT_EQ(Cursor->Kind, 103);
  ASSERT_TRUE(Cursor->TimedCallback);
  // Plays the end of the pick by hand, with the full count. Only now is the deferred shape
  // applied, translated from 8 to 128, and the wrong guess announced.
  Cursor->TimedCallback(5000);
  EXPECT_EQ(own.shape, 128);
  EXPECT_EQ(own.shapeFlag, 1);
  EXPECT_EQ(TakeNotices(), Strings{"猜错了"});
}

TEST_F(Misc184Test, CampfiresAreAddedOnceAndTheirGrillAndFireFollowTheServer) {
  // The layout is id, x, y, grill and fire. The position is shifted for drawing, 300 to 248 and
  // 400 to 324, while anchorY keeps the sent 400.
  const std::string record = Bytes().I32(70).U16(300).U16(400).U8(0).U8(2).str();
  Send(22, Bytes().I32(70).str());
  EXPECT_FALSE(ItemNpcManager) << "an update creates no registry";
  Send(20, record);
  ASSERT_TRUE(ItemNpcManager);
  EXPECT_TRUE(ItemNpcManager->PicturesLoaded(PlacedKind::kCampfire));
  // The second argument of FindItemNpc picks the kind of object, 1 for campfires here; the castle
  // tests pass 6 and the wish tree test 3. The pointer is kept and read again after the later
  // messages, which must change this same object.
  PlacedObject* fire = ItemNpcManager->GetItemNpc(ItemNpcManager->FindItemNpc(70, 1));
  ASSERT_TRUE(fire);
  EXPECT_EQ(fire->subKind, 255) << "grill 0 is no grill";
  EXPECT_EQ(fire->value, 2);
  EXPECT_EQ(fire->stage, 1);
  EXPECT_EQ(fire->x, 248);
  EXPECT_EQ(fire->y, 324);
  EXPECT_EQ(fire->anchorY, 400);
  // The grill is set to 3 first, so a repeated add that rebuilt the fire would put it back to 255
  // and be noticed.
  Send(24, Bytes().I32(70).U8(3).str());
  Send(20, record);
  Send(21, Bytes().I32(70).U16(1).U16(1).str());
  EXPECT_EQ(fire->subKind, 3) << "a campfire already there stays as it is";
  EXPECT_EQ(ItemNpcManager->TopCount(), 1);
  // The stage follows the fire value: 2 gave stage 1, and 1 gives stage 3.
  Send(23, Bytes().I32(70).U8(1).str());
  EXPECT_EQ(fire->value, 1);
  EXPECT_EQ(fire->stage, 3);
  Send(24, Bytes().I32(70).U8(0).str());
  EXPECT_EQ(fire->subKind, 255);
  Send(22, Bytes().I32(70).str());
  EXPECT_EQ(fire->subKind, 1) << "an empty grill";
  // Sub-code 21 carries only id and position, so its campfire starts with no grill and a fire
  // value of 0.
  Send(21, Bytes().I32(71).U16(500).U16(500).str());
  const PlacedObject* bare = ItemNpcManager->GetItemNpc(ItemNpcManager->FindItemNpc(71, 1));
  ASSERT_TRUE(bare);
  EXPECT_EQ(bare->subKind, 255);
  EXPECT_EQ(bare->value, 0);
  Send(25, Bytes().I32(70).str());
  EXPECT_EQ(ItemNpcManager->FindItemNpc(70, 1), -1);
}

// A castle's completion moves its stage and pops the change; at 100 another organisation's
// castle closes, the own organisation's waits for the server.
TEST_F(Misc184Test, SandCastleCompletionPopsItsChangeAndClosesOthersCastlesAtOneHundred) {
  InstallHousingAnswers();  // the castle list goes to the registry through the housing port
  OrgManager->GetOrganisation(OrgManager->AddOrganisation(5))->name = "Own";
  // The own role and the friend share organisation 5 while the rival is in 9; this difference
  // decides below which castle closes at 100.
  wb_Role1->SetOrgId(5);
  Twb_Player& rival = AddPlayer(600, "Rival");
  rival.orgId = 9;
  rival.orgName = "Other";
  Twb_Player& friendly = AddPlayer(601, "Friend");
  friendly.orgId = 5;
  friendly.orgName = "Own";
  // Two castles in one list, both at completion 35, which is stage 2. Their names come from the
  // organisations of the players with those ids, so the players have to exist before the list
  // arrives.
  Send(90, Bytes()
               .I32(600)
               .U16(100)
               .U16(200)
               .U8(2)
               .U8(35)
               .I32(601)
               .U16(500)
               .U16(600)
               .U8(1)
               .U8(35)
               .str());
  PlacedObject* castle = ItemNpcManager->GetItemNpc(ItemNpcManager->FindItemNpc(600, 6));
  PlacedObject* own = ItemNpcManager->GetItemNpc(ItemNpcManager->FindItemNpc(601, 6));
  ASSERT_TRUE(castle && own);
  EXPECT_EQ(castle->name, "Other");
  EXPECT_EQ(castle->x, 60);
  EXPECT_EQ(castle->y, 54);
  EXPECT_EQ(castle->stage, 2);
  // The popped number is the change from the previous completion: 60 - 35 = 25, then 10 - 60 =
  // -50, then 130 - 10 = 120. A value above 100 is taken as sent and also closes the castle.
  const struct {
    uint8_t completion;
    int16_t pop;
    uint8_t stage;
  } steps[] = {{60, 25, 3}, {10, -50, 1}, {130, 120, 1}};
  for (const auto& step : steps) {
    Send(91, Bytes().I32(600).U8(step.completion).str());
    EXPECT_EQ(castle->popValue, step.pop) << int(step.completion);
    EXPECT_EQ(castle->stage, step.stage) << int(step.completion);
  }
  EXPECT_TRUE(castle->closing);
  // The first castle is already closing, so a second one of the same organisation is needed to
  // check the limit itself: 99 leaves it open and 100 closes it.
  Twb_Player& rival2 = AddPlayer(602, "Rival2");
  rival2.orgId = 9;
  rival2.orgName = "Other";
  Send(92, Bytes().I32(602).U16(900).U16(900).U8(3).str());
  PlacedObject* exact = ItemNpcManager->GetItemNpc(ItemNpcManager->FindItemNpc(602, 6));
  ASSERT_TRUE(exact);
  Send(91, Bytes().I32(602).U8(99).str());
  EXPECT_FALSE(exact->closing);
  Send(91, Bytes().I32(602).U8(100).str());
  EXPECT_TRUE(exact->closing) << "100 closes another organisation's castle";
  Send(91, Bytes().I32(601).U8(100).str());
  EXPECT_FALSE(own->closing) << "the own organisation's castle waits for 95";
  Send(93, Bytes().I32(600).str());
  EXPECT_EQ(ItemNpcManager->GetItemNpc(ItemNpcManager->FindItemNpc(600, 6)), castle)
      << "a closing castle is not removed by the server";
  // The sent total of 1250 is shown in whole hundreds, 1250 / 100 = 12, with the remainder cut
  // off. The same message is what closes the own castle.
  Send(95, Bytes().I32(601).I32(1250).str());
  EXPECT_TRUE(own->closing);
  EXPECT_EQ(record.lines, Strings{"<沙堡讯息>Friend堆好沙堡，目前组织累计沙堡数为12个@14"});
  Send(94, "\x02");
  EXPECT_EQ(TakeNotices(), Strings{"堆沙堡失败"});
  // The built castle's piece waits in the bag with kind byte 200, state 0.
  DefineTestItem({.id = 63012, .kind = 20});
  ASSERT_TRUE(wb_Role1->AddItem(63012, 0, 200, 0));
  Send(94, "\x01");
  EXPECT_EQ(wb_Role1->CountItemById(63012), 0);
}

// The counterpart of the castles above: completion 100 does not close this one, so sub-code 93 can
// still remove it, which it refuses to do for a castle that is closing.
TEST_F(Misc184Test, WithoutAnOrganisationNoCastleClosesByItsCompletion) {
  Send(92, Bytes().I32(600).U16(100).U16(200).U8(1).str());
  PlacedObject* castle = ItemNpcManager->GetItemNpc(ItemNpcManager->FindItemNpc(600, 6));
  ASSERT_TRUE(castle);
  // The record of 92 has no completion byte; the new castle begins at 15.
  EXPECT_EQ(castle->value, 15);
  Send(91, Bytes().I32(600).U8(100).str());
  EXPECT_FALSE(castle->closing);
  Send(93, Bytes().I32(600).str());
  EXPECT_EQ(ItemNpcManager->FindItemNpc(600, 6), -1);
}

TEST_F(Misc184Test, TheWishTreeTakesItsTimerThroughTwoBytesAndAWishLightsIt) {
  SceneCtrl->mapNumber = 9001;
  // A timer of 0 gives 301, and so does 511, the first value past the highest one kept, 510. The
  // values between, such as 255 and 280, are kept as sent.
  const struct {
    uint16_t timer;
    int16_t lightTimer;
  } trees[] = {{0, 301}, {280, 280}, {255, 255}, {510, 510}, {511, 301}};
  for (const auto& t : trees) {
    // A new registry for each row, so every timer is read from a freshly placed tree and not from
    // the previous row's.
    if (ItemNpcManager) ItemNpcManager.Free();
    Send(162, Bytes().U16(9001).U16(400).U16(600).U16(t.timer).str());
    PlacedObject* tree = ItemNpcManager->GetItemNpc(ItemNpcManager->FindItemNpc(9001, 3));
    ASSERT_TRUE(tree) << t.timer;
    EXPECT_EQ(tree->popValue, t.lightTimer) << t.timer;
    EXPECT_EQ(tree->x, 290);
    EXPECT_EQ(tree->anchorY, 630);
  }
  // The bags hold the wish piece as the item use left it: kind byte 200, state 0.
  DefineTestItem({.id = 58108, .kind = 20});
  ASSERT_TRUE(wb_Role1->AddItem(58108, 0, 200, 0));
  AddPlayer(77, "Writer");
  // The writer's id comes first and the rest of the body is the wish. Player 77 is not the own
  // role, so the wish is shown and the tree lit, but the bag is left alone.
  Send(163, Bytes().I32(77).str() + "peace");
  EXPECT_EQ(record.lines, Strings{"<圣诞心愿>Writer:peace@14"});
  EXPECT_EQ(wb_Role1->CountItemById(58108), 1) << "another's wish leaves the own piece";
  EXPECT_EQ(ItemNpcManager->Slot(ItemNpcManager->FindItemNpc(9001, 3)).popValue, 1);
  // Makes the next wish the own one. Its id matches the role, and this is the condition for
  // dropping the waiting piece.
  wb_Role1->roleId = 78;
  Send(163, Bytes().I32(78).str() + "mine");
  EXPECT_EQ(wb_Role1->CountItemById(58108), 0) << "the own wish drops the waiting piece";
  EXPECT_EQ(record.lines.size(), 2u);
  // The tree is registered under map 9001, so after the change of map none is found and the wish
  // is not even written to the chat.
  SceneCtrl->mapNumber = 9002;
  Send(163, Bytes().I32(77).str() + "again");
  EXPECT_EQ(record.lines.size(), 2u) << "no tree on this map";
}

// Every placed-object body of 184 cut at every length, with and without a registry: nothing is
// read past the end (the sanitizer watches) and a cut list keeps its whole records.
TEST_F(Misc184Test, CutObjectBodiesAreDroppedWithoutReadingPastTheirEnd) {
  const std::string bodies[] = {
      Bytes().I32(1).U16(2).U16(3).U8(4).U8(0).I32(2).U16(2).U16(3).U8(4).U8(0).str(),
      Bytes().I32(1).U16(2).U16(3).str(),
      Bytes().I32(1).str(),
      Bytes().I32(1).U8(1).str(),
      Bytes().I32(1).U16(2).U16(3).U8(1).U8(20).I32(2).U16(2).U16(3).U8(1).U8(20).str(),
      Bytes().I32(1).U8(50).str(),
      Bytes().I32(1).U16(2).U16(3).U8(1).str(),
      Bytes().I32(1).I32(300).str(),
      Bytes().U16(9001).U16(400).U16(600).U16(20).str(),
      Bytes().I32(1).str() + "wish"};
  // Every body goes to every sub-code, not only to the one it was built for, so the handlers also
  // meet whole records of the wrong shape.
  const uint8_t subs[] = {20, 21, 22, 23, 24, 25, 90, 91, 92, 93, 94, 95, 162, 163};
  for (bool withRegistry : {false, true}) {
    for (uint8_t sub : subs) {
      for (const std::string& body : bodies) {
        // Starts at 0, which sends the bare sub-code, and ends with the uncut body.
        for (size_t n = 0; n <= body.size(); ++n) {
          // In the first round the registry is freed before each message, since an earlier one may
          // have created it; in the second it is kept, so objects pile up between messages.
          if (!withRegistry && ItemNpcManager) ItemNpcManager.Free();
          if (withRegistry && !ItemNpcManager) ItemNpcManager.Create();
          // Both outcomes are accepted, a normal return and a RangeError; an exception of another
          // type would still fail the test.
          try {
            Send(sub, body.substr(0, n));
          } catch (const RangeError&) {
            // a cut body: the frame logs it and drops it
          }
        }
      }
    }
  }
  // Objects left over from the loops would spoil the count below.
  ItemNpcManager.Free();
  // One campfire record is 4 + 2 + 2 + 1 + 1 = 10 bytes, so 15 bytes hold one whole record and
  // half of the next. The first is stored before the second one throws.
  EXPECT_THROW(Send(20, bodies[0].substr(0, 15)), RangeError);
  EXPECT_EQ(ItemNpcManager->TopCount(), 1) << "the whole record before the cut one stays";
}

// The notices of both messages are taken together: the second, equal item adds none, but it still
// goes into the bag.
TEST_F(Misc184Test, RoastedItemsAreAnnouncedOnceAndAllEnterTheBag) {
  DefineTestItem({.id = 45010, .kind = 20});
  Send(30, Item(45010, 0, 1));
  Send(30, Item(45010, 0, 1));
  EXPECT_EQ(TakeNotices().size(), 1u);
  EXPECT_EQ(wb_Role1->CountItemById(45010), 2);
}

TEST_F(Misc184Test, AFullCampfireKeepsItsItem) {
  DefineTestItem({.id = 45028, .kind = 20});
  wb_Role1->AddItem(45028, 0, 200, 0);
  // The length is given because the second byte is zero. That byte decides the outcome: 0 reports
  // that there are too many campfires and keeps the item, while 1 uses it up.
  Send(31, std::string("\x01\x00", 2));
  EXPECT_EQ(TakeNotices(), Strings{"造营火数量客满，请稍待..."});
  EXPECT_EQ(wb_Role1->CountItemById(45028), 1);
  Send(31, std::string("\x01\x01", 2));
  EXPECT_EQ(wb_Role1->CountItemById(45028), 0);
}

TEST_F(Misc184Test, TheBarbecueOpensOnItsListAndIgnoresItemsBeforeIt) {
  // The recorder's barbecue is still closed, so this item is ignored; the list of 26 opens it, and
  // the same sub-code then reaches the grill.
  Send(27, Bytes().U16(45010).str());
  EXPECT_TRUE(windows.calls.empty());
  Send(26, Bytes().U16(45010).U16(45011).str());
  Send(27, Bytes().U16(45012).str());
  EXPECT_EQ(windows.calls, (Strings{"OpenBarbecue 2", "AddToGrill 45012"}));
}

// The extra bag's stored and taken orders are whole item records; another body changes nothing.
TEST_F(Misc184Test, ExtraBagOrdersTakeWholeRecordsOnly) {
  DefineTestItem({.id = 58276, .kind = 20});
  DefineTestItem({.id = 30001, .kind = 20});
  wb_Role1->AddItem(58276, 0, 1, 0);
  wb_Role1->AddItem(30001, 5, 2, 0);
  // A record is five bytes, so six and four are both refused. The six-byte body does start with a
  // whole record, but unlike a cut list of placed objects it is rejected entirely.
  Send(178, Item(30001, 5, 2) + "x");
  Send(179, Item(30001, 5, 2).substr(0, 4));
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_FALSE(wb_Role1->family.extraBagFlag);
  EXPECT_EQ(wb_Role1->CountItemById(30001), 1);
  Send(178, Item(30001, 5, 2));
  EXPECT_EQ(TakeNotices(), Strings{"放置物品成功"});
  EXPECT_TRUE(wb_Role1->family.extraBagFlag);
  EXPECT_EQ(wb_Role1->CountItemById(30001), 0);
}

}  // namespace

namespace {

// The talk window as the collected question reaches it.
struct QuestionWindow final : public EventsPort {
  // The speaker is left out of the record, because the test checks only the title, text, answers
  // and the way the window is shown.
  void SetNpc(const Twb_NPC*, bool) override {}
  void SetTitle(const std::string& title) override { asked.push_back("title " + title); }
  void SetText(const std::string& text) override { asked.push_back("text " + text); }
  // Answers are stored without a prefix, which sets them apart from the title and text lines in
  // the same list.
  void SetAnswers(const std::vector<std::string>& answers) override {
    for (const std::string& a : answers) asked.push_back(a);
  }
  // The callback is dropped, so no answer can be chosen here; what the record keeps is whether the
  // window was opened on behalf of an effect.
  void ShowWithCallback(std::function<void(int32_t)>, bool effectShow) override {
    asked.push_back(effectShow ? "shown for the effect" : "shown");
  }
  std::vector<std::string> asked;
};

// Sub-code 10 shows the running effect's collected question with the answers its kind-34
// effects added; without a running effect nothing opens.
TEST_F(Misc184Test, SubCode10ShowsTheCollectedQuestion) {
  // Layered over the fixture's recorder, which answers EventsPort as well, so the question calls
  // arrive here and not in windows.calls.
  QuestionWindow& window = LayerAnswer<EventsPort>(std::make_unique<QuestionWindow>());
  Rusk_Event.Create();
  // The question and its answers are held as text numbers, so the table has to be loaded before
  // sub-code 10 can turn 700, 701 and 702 into words.
  Rusk_Event->TextTable.Load(TextTableEntry({{700, "text700"}, {701, "text701"}, {702, "text702"}}),
                             "Text");
  Send(10);
  EXPECT_TRUE(window.asked.empty());
  // With an effect on the scene the same message now opens the window; the send before it had
  // nothing to ask for.
  SceneCtrl->PushEffect(nullptr).Type = 32;
  Rusk_Event->Question.Param = 700;
  // The first number of each pair is the answer's text; the window receives them in this order.
  Rusk_Event->Question.Answers = {{701, 1}, {702, 2}};
  Send(10);
  EXPECT_EQ(window.asked, (std::vector<std::string>{"title ", "text text700", "text701", "text702",
                                                    "shown for the effect"}));
  EXPECT_TRUE(Rusk_Event->Talking);
  // Emptied so that the second showing is compared alone; this time no text line is expected at
  // all, not even an empty one.
  window.asked.clear();
  Rusk_Event->Question.Param = 54186;
  Send(10);
  EXPECT_EQ(window.asked,
            (std::vector<std::string>{"title ", "text701", "text702", "shown for the effect"}))
      << "54186 keeps the question text the window holds";
}

}  // namespace
