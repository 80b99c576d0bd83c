// The pet-shark menu and its points window over a filled record and bag: the actions' checks
// and requests, the item list and its in-use marks, the server's item results, and the limits
// of free points and the two pills.
#include "games/shark/shark_menu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/dirty_word.h"
#include "base/item_table.h"
#include "features/trade/mall_buttons.h"
#include "features/trade/mall_scroll.h"
#include "games/board/sheet_animation.h"
#include "games/shark/shark_points.h"
#include "net/commute.h"
#include "net/msg_sender.h"
#include "tests/support/port_layers.h"
#include "tests/support/queued_requests.h"
#include "ui/ports/chat_port.h"
#include "ui/tests/kit_fixture.h"
#include "ui/wb_dialogs.h"
#include "ui/wb_edit.h"
#include "world/role/own_role.h"
#include "world/role/pet_shark.h"
#include "world/role/rules/item_rules.h"
#include "world/scene/scene_ctrl.h"

namespace {

using Strings = std::vector<std::string>;

// Runs the pet-shark menu and its points window against recorded notices and queued requests, with
// the server's answers passed in by hand through OnServer. SetUp creates the globals the menu
// works on and fills one shark record, which a test changes before Opened when the menu must start
// from other values. Using an item marks its list entry and bag piece, then sends a request at
// once or opens SharkPoints, whose Confirm sends it. Message 38 later removes the piece or
// releases it. Notices and TakeQueuedRequests both empty what they return, so each check sees only
// what is new.
struct SharkMenuChat : ChatPort {
  void AddNotice(const std::string& text, int32_t) override { notices.push_back(text); }
  Strings notices;
};

class SharkMenuTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    chat_ = &LayerAnswer<ChatPort>(std::make_unique<SharkMenuChat>());
    ItemTable.Create();
    for (uint16_t id = 54101; id <= 54106; ++id) {
      ItemDef def;
      def.SetId(id).SetName("shark item").SetKind(20);
      ItemTable->Add(def);
    }
    wb_Role1.Create();
    Commute.Create();
    MsgSender.Create();
    SceneCtrl.Create();
    OKCancelForm.Create();
    Handler().AddForm(&TextInputForm.Create());
    MessageForm.Create();
    DirtyWords.Create().AddWord("坏");
    PetSharkRecord& shark = OwnPetShark();
    // Starting from a default record gives the counters not set here, such as pills taken and
    // today's trainings, their default values as well.
    shark = PetSharkRecord{};
    shark.id = 7;
    shark.name = "大白";
    shark.attributes = {40, 20, 30, 50};
    shark.fullness = 50;
    shark.colour = 2;
    shark.training = 120;
    shark.points = 3;
  }
  TWex_SharkMenu& Opened() {
    OpenSharkMenu();
    return *SharkMenu;
  }
  // The bag slot holding the first piece of the id.
  static ItemSlot& BagSlot(uint16_t id) {
    const int32_t bag = ItemBagOf(id);
    for (int32_t s = 0; s < wb_Role1->bagLen[size_t(bag)]; ++s)
      if (wb_Role1->bags[size_t(bag)][size_t(s)].id == id)
        return wb_Role1->bags[size_t(bag)][size_t(s)];
    // The function must return a reference even when the piece is missing, so the test is marked
    // as failed and the first slot serves as a filler.
    ADD_FAILURE() << "no piece " << id;
    return wb_Role1->bags[0][0];
  }
  Strings Notices() { return std::exchange(chat_->notices, {}); }
  SharkMenuChat* chat_ = nullptr;
};

TEST_F(SharkMenuTest, OpenShowsTheRecordsValuesAndThePictureByColour) {
  TWex_SharkMenu& menu = Opened();
  EXPECT_TRUE(SharkMenuOpen());
  EXPECT_EQ(Handler().Modal, &menu);
  // The texts hold the four attributes in record order, then training 120, fullness 50 and 3 free
  // points.
  EXPECT_EQ(menu.Texts, (std::array<std::string, 7>{"40", "20", "30", "50", "120", "50", "3"}));
  // Updates from the server change only their own texts.
  menu.ShowTraining(130, 4);
  menu.ShowFullness(9);
  EXPECT_EQ(menu.Texts, (std::array<std::string, 7>{"40", "20", "30", "50", "130", "9", "4"}));
  menu.Close();
  EXPECT_FALSE(SharkMenuOpen());
  EXPECT_EQ(Handler().Modal, nullptr);
}

TEST_F(SharkMenuTest, TrainingAndPlayAreCheckedApartAndStartTheirGames) {
  struct Case {
    const char* what;
    // Fullness 9 refuses and 10 is enough. Trainings and games each have their own limit of ten a
    // day, so ten games do not block a training, nor ten trainings a game.
    uint8_t fullness, trainings, games;
    bool play;
    Strings notices;
    Strings sent;
    uint32_t game;
  } cases[] = {
      {"hungry", 9, 0, 0, false, {"鲨鱼肚子饿了，无法进行！"}, {}, 0},
      {"tired of training", 10, 10, 0, false, {"鲨鱼今天已经很累了，不适宜再训练！"}, {}, 0},
      {"tired of playing", 10, 0, 10, true, {"鲨鱼今天已经很累了，不适宜再玩游戏！"}, {}, 0},
      {"training at fullness 10", 10, 0, 10, false, {}, {"9F 09", "8A 0F"}, 57},
      {"play after ten trainings", 10, 10, 0, true, {}, {"9F 0D", "8A 0F"}, 58},
  };
  for (const Case& c : cases) {
    // A started game leaves its number behind, so it is cleared for the next case to be judged on
    // its own.
    SceneCtrl->miniGameNumber = 0;
    OwnPetShark().fullness = c.fullness;
    OwnPetShark().trainingsToday = c.trainings;
    OwnPetShark().gamesToday = c.games;
    TWex_SharkMenu& menu = Opened();
    c.play ? menu.Play() : menu.Train();
    EXPECT_EQ(Notices(), c.notices) << c.what;
    EXPECT_EQ(TakeQueuedRequests(), c.sent) << c.what;
    EXPECT_EQ(SceneCtrl->miniGameNumber, c.game) << c.what;
    EXPECT_EQ(SharkMenuOpen(), c.game == 0) << c.what << ": a started game closes the menu";
  }
}

TEST_F(SharkMenuTest, FeedingAsksFirstAndPlaysItsAnimation) {
  TWex_SharkMenu& menu = Opened();
  menu.Feed();
  EXPECT_EQ(OKCancelForm->Prompt, "喂食一次需花费10000两。");
  OKCancelForm->Cancel();
  EXPECT_EQ(TakeQueuedRequests(), Strings{});
  menu.Feed();
  OKCancelForm->Confirm();
  EXPECT_EQ(TakeQueuedRequests(), Strings{"9F 0C"});
  ASSERT_TRUE(menu.Feeding);
  EXPECT_TRUE(menu.Feeding->Running);
  EXPECT_EQ(menu.Feeding->X, 133 + 97);
  // The form keeps its last prompt, so it is emptied first; if it is still empty after Feed, no
  // question was asked.
  OKCancelForm->Prompt.clear();
  menu.Feed();
  EXPECT_EQ(OKCancelForm->Prompt, "") << "no second question while the animation plays";
  menu.Close();
  EXPECT_FALSE(menu.Feeding->Running);
}

TEST_F(SharkMenuTest, RenameRefusesForbiddenAndEmptyNames) {
  // A forbidden word is answered in the message form and an empty name by a chat notice, and
  // neither sends anything. An accepted name follows 9F 10 as its plain bytes: 41 62 for Ab.
  struct Case {
    const char* name;
    std::string message;
    Strings notices, sent;
  } cases[] = {
      {"坏鲨", "请输入正确名称", {}, {}},
      {"", "", {"输入错误"}, {}},
      {"Ab", "", {}, {"9F 10 41 62"}},
  };
  for (const Case& c : cases) {
    // The form is shared by all cases and would still show the text of the forbidden name in the
    // next one.
    MessageForm->Prompt.clear();
    Opened().Rename();
    EXPECT_EQ(TextInputForm->Prompt, "请输入新的名字");
    TextInputForm->TextEditor->RawText = c.name;
    TextInputForm->Confirm();
    EXPECT_EQ(MessageForm->Prompt, c.message) << c.name;
    EXPECT_EQ(Notices(), c.notices) << c.name;
    EXPECT_EQ(TakeQueuedRequests(), c.sent) << c.name;
  }
}

TEST_F(SharkMenuTest, DiscardAsksThenSendsAndCloses) {
  Opened().Discard();
  EXPECT_EQ(OKCancelForm->Prompt, "确定要抛弃鲨鱼");
  OKCancelForm->Confirm();
  EXPECT_EQ(TakeQueuedRequests(), Strings{"9F 11"});
  EXPECT_FALSE(SharkMenuOpen());
}

TEST_F(SharkMenuTest, TheItemListGathersTheSharkItemsInIdOrderAndScrollsByRows) {
  for (uint16_t id : {54106, 54101, 54103}) wb_Role1->AddItem(id, 5, 1, 0);
  for (int i = 0; i < 3; ++i) wb_Role1->AddItem(54104, 5, 1, 0);
  TWex_SharkMenu& menu = Opened();
  // Equal pieces are not merged: the three of 54104 take three entries, which puts 54106 last at
  // index 5.
  ASSERT_EQ(menu.Items.size(), 6u);
  EXPECT_EQ(menu.Items[0].id, 54101);
  EXPECT_EQ(menu.Items[1].id, 54103);
  EXPECT_EQ(menu.Items[5].id, 54106);
  EXPECT_EQ(menu.Scroll->MaxPosition, 1);
  EXPECT_EQ(menu.Pictures[5]->Picture, 54106);
  EXPECT_EQ(menu.Pictures[5]->Left, 75 + 40) << "second row, second column";
  EXPECT_EQ(menu.Pictures[5]->Top, 226 + 40);
  EXPECT_FALSE(menu.Pictures[6]->Enabled) << "a picture without an entry is disabled";
  menu.Scroll->StepForward();
  // One scroll step moves the list by a row of four, so the first picture now shows entry 4, the
  // last 54104, the second shows 54106 and the third has none.
  EXPECT_EQ(menu.Pictures[0]->Picture, 54104);
  EXPECT_EQ(menu.Pictures[2]->Picture, 0);
  // UseItem counts pictures from 1, so 3 means Pictures[2], which after the scroll stands for
  // entry 6 of a list of six.
  menu.UseItem(3);
  EXPECT_EQ(menu.Selected, -1) << "no entry behind the picture";
  EXPECT_EQ(TakeQueuedRequests(), Strings{});
}

TEST_F(SharkMenuTest, AnItemInUseIsMarkedUntilTheServersResult) {
  wb_Role1->AddItem(54101, 0x0102, 3, 0);
  TWex_SharkMenu& menu = Opened();
  menu.UseItem(1);
  // The id and the value after it go low byte first: 54101 is 0xD355 and becomes 55 D3, 0x0102
  // becomes 02 01, and the 3 follows as one byte.
  EXPECT_EQ(TakeQueuedRequests(), Strings{"9F 1C 55 D3 02 01 03"});
  EXPECT_EQ(menu.Items[0].state, TWex_SharkMenu::kInUse);
  EXPECT_EQ(BagSlot(54101).state, TWex_SharkMenu::kInUse);
  EXPECT_EQ(menu.Pictures[0]->ItemKind, TWex_SharkMenu::kInUse);
  // A refusal shows its text and releases the piece.
  menu.OnServer(38, "\x01");
  EXPECT_EQ(Notices(), Strings{"目前鲨鱼还不饿"});
  EXPECT_EQ(menu.Items[0].state, 0);
  EXPECT_EQ(BagSlot(54101).state, 0);
  // Success removes the piece used.
  menu.UseItem(1);
  // The zero byte needs the counted constructor: a literal "\0" would turn into an empty string,
  // which is treated as a cut result and not as success.
  menu.OnServer(38, std::string(1, '\0'));
  EXPECT_EQ(wb_Role1->CountItemById(54101), 0);
  EXPECT_TRUE(menu.Items.empty());
  // A result without a selected entry changes nothing but its text.
  menu.OnServer(38, "\x06");
  EXPECT_EQ(Notices(), Strings{"不可与大补丸同时使用"});
  menu.OnServer(38, "\x07");
  menu.OnServer(38, "");
  EXPECT_EQ(Notices(), Strings{}) << "an unknown or cut result is logged and dropped";
}

// The list rebuilt under a pending use (the menu opened again after the piece left the bag):
// the result finds no entry at the old place and touches nothing past the list.
TEST_F(SharkMenuTest, AResultAfterTheListShrankTouchesNoEntry) {
  wb_Role1->AddItem(54101, 1, 0, 0);
  wb_Role1->AddItem(54103, 1, 0, 0);
  TWex_SharkMenu& menu = Opened();
  menu.UseItem(2);
  ASSERT_EQ(menu.Selected, 1);
  TakeQueuedRequests();
  // The piece is named with the in-use state because UseItem has just changed its state from 0.
  ASSERT_TRUE(wb_Role1->RemoveItem(54103, 1, 0, TWex_SharkMenu::kInUse));
  Opened();
  ASSERT_EQ(menu.Items.size(), 1u);
  menu.OnServer(38, "\x01");
  EXPECT_EQ(Notices(), Strings{"目前鲨鱼还不饿"});
  EXPECT_EQ(menu.Items[0].state, 0);
  // Success would normally remove the piece used, but the selected index 1 is past the list of
  // one, and the entry left is a different piece.
  menu.OnServer(38, std::string(1, '\0'));
  EXPECT_EQ(wb_Role1->CountItemById(54101), 1) << "the other piece stays";
}

TEST_F(SharkMenuTest, PillsAreRefusedPastTheirLimitsAndCountedOnSuccess) {
  wb_Role1->AddItem(54102, 1, 0, 0);
  wb_Role1->AddItem(54106, 1, 0, 0);
  // Both counters stand at their limits, one reset pill and ten of the other, so each use is
  // refused before anything is marked or sent.
  OwnPetShark().resetPillsTaken = 1;
  OwnPetShark().qiankunPillsTaken = 10;
  TWex_SharkMenu& menu = Opened();
  menu.UseItem(1);
  menu.UseItem(2);
  EXPECT_EQ(Notices(), (Strings{"你的鲨鱼已经服用过属性重整丹", "你的鲨鱼已经吃过10颗鲨鱼乾坤丹..."}));
  EXPECT_FALSE(SharkPoints) << "no points window after a refusal";
  EXPECT_EQ(menu.Selected, -1);
  OwnPetShark().qiankunPillsTaken = 9;
  menu.UseItem(2);
  ASSERT_TRUE(SharkPoints && SharkPoints->Visible);
  EXPECT_EQ(SharkPoints->Mode, TWex_SharkPoint::kQiankunPill);
  EXPECT_EQ(SharkPoints->Title, "鲨鱼乾坤丹");
  SharkPoints->Minus(0);
  SharkPoints->Plus(1);
  SharkPoints->Confirm();
  // After the id 5A D3 and the piece's own values come the four new attributes: 39, 21, 30 and 50,
  // with one point moved from the first to the second.
  EXPECT_EQ(TakeQueuedRequests(), Strings{"9F 1D 5A D3 01 00 00 27 15 1E 32"});
  EXPECT_EQ(BagSlot(54106).state, TWex_SharkMenu::kInUse) << "kept until the server answers";
  menu.OnServer(38, std::string(1, '\0'));
  // The counter goes from 9 to 10 with the server's success, which also removes the piece.
  EXPECT_EQ(OwnPetShark().qiankunPillsTaken, 10);
  EXPECT_EQ(wb_Role1->CountItemById(54106), 0);
}

TEST_F(SharkMenuTest, FreePointsAreSpentAndTakenBackOnlyAboveTheStart) {
  Opened().OpenPoints();
  TWex_SharkPoint& points = *SharkPoints;
  EXPECT_EQ(points.Title, "调整属性");
  EXPECT_EQ(points.PointsLeft, 3);
  points.Minus(0);
  EXPECT_EQ(points.Current[0], 40) << "only spent points come back";
  points.Plus(0);
  points.Plus(0);
  points.Plus(2);
  // The three free points have gone to the first attribute twice and to the third once, so this
  // fourth press finds none.
  points.Plus(3);
  EXPECT_EQ(points.PointsLeft, 0);
  EXPECT_EQ(points.Current[3], 50) << "no points left";
  points.Minus(0);
  points.Confirm();
  // Taking one point back leaves 41, 20, 31 and 50 with 1 point unspent, sent as 29 14 1F 32 01.
  EXPECT_EQ(TakeQueuedRequests(), Strings{"9F 12 29 14 1F 32 01"});
  EXPECT_FALSE(points.Visible);
  EXPECT_EQ(Handler().Modal, SharkMenu.get()) << "modality back to the menu";
  // Unchanged points send nothing.
  SharkMenu->OpenPoints();
  points.Confirm();
  EXPECT_EQ(TakeQueuedRequests(), Strings{});
}

TEST_F(SharkMenuTest, TheResetPillKeepsEachAttributeWithinItsShare) {
  wb_Role1->AddItem(54102, 1, 0, 0);
  OwnPetShark().attributes = {40, 20, 100, 30};
  Opened().UseItem(1);
  TWex_SharkPoint& points = *SharkPoints;
  ASSERT_EQ(points.Mode, TWex_SharkPoint::kResetPill);
  // The record's 3 free points are not offered here: with the reset pill, points to spend come
  // only from lowering another attribute.
  EXPECT_EQ(points.PointsLeft, 0);
  points.Plus(0);
  EXPECT_EQ(points.Current[0], 40) << "nothing freed yet";
  const auto press = [&](bool plus, size_t i) {
    // Thirty presses are more than any limit here allows, so each value stops at its limit and
    // further presses only repeat the notice.
    for (int n = 0; n < 30; ++n) plus ? points.Plus(i) : points.Minus(i);
  };
  press(false, 2);
  EXPECT_EQ(points.Current[2], 80) << "above 30: no lower than 80 %";
  EXPECT_EQ(Notices().back(), "已达调整限制");
  press(true, 0);
  EXPECT_EQ(points.Current[0], 49) << "above 30: no higher than 120 % + 1";
  // The points never run short before a limit does: lowering the third attribute frees 20, the
  // first takes 9 of them to reach 49, and this one takes 9 of the remaining 11.
  press(true, 1);
  EXPECT_EQ(points.Current[1], 29) << "30 or less: no higher than 140 % + 1";
  press(false, 0);
  EXPECT_EQ(points.Current[0], 32);
  Notices();
  points.Minus(3);
  points.Minus(3);
  points.Plus(3);
  EXPECT_EQ(points.Current[3], 29);
  press(false, 1);
  EXPECT_EQ(points.Current[1], 20);
  EXPECT_EQ(Notices().back(), "已达属性下限") << "the floor of 20 holds for the pill too";
  // 29 points are unspent at this stage, and Confirm refuses while even one is left, keeping the
  // window open and the pill marked.
  EXPECT_GT(points.PointsLeft, 0);
  points.Confirm();
  EXPECT_EQ(Notices(), Strings{"尚有点数未分配！"});
  EXPECT_TRUE(points.Visible);
  EXPECT_EQ(BagSlot(54102).state, TWex_SharkMenu::kInUse);
  // Cancel releases the pill and sends nothing.
  points.Close();
  EXPECT_EQ(BagSlot(54102).state, 0);
  EXPECT_EQ(TakeQueuedRequests(), Strings{});
}

TEST_F(SharkMenuTest, TheQiankunPillMovesOnePointOnce) {
  wb_Role1->AddItem(54106, 1, 0, 0);
  Opened().UseItem(1);
  TWex_SharkPoint& points = *SharkPoints;
  // The first press frees the single point and the second is refused. Plus(2) spends it, which
  // makes 31, and Minus(3) is refused because the move is complete. Minus(2) then returns the
  // third attribute to 30 with the point free again.
  points.Minus(0);
  points.Minus(1);
  EXPECT_EQ(points.Current[1], 20) << "the one point is already taken";
  points.Plus(2);
  points.Minus(3);
  EXPECT_EQ(points.Current[3], 50) << "moved once";
  points.Minus(2);
  EXPECT_EQ(points.Current[2], 30) << "taking it back is allowed";
  EXPECT_EQ(points.PointsLeft, 1);
}

// The free-points window never held an item: cancelling it leaves an item whose use is still
// waiting for the server marked.
TEST_F(SharkMenuTest, CancellingFreePointsKeepsAPendingItemsMark) {
  wb_Role1->AddItem(54101, 1, 0, 0);
  TWex_SharkMenu& menu = Opened();
  menu.UseItem(1);
  menu.OpenPoints();
  // The same Close releases the piece when the window was opened by a pill; here the mode must
  // keep it from touching the selected entry.
  SharkPoints->Close();
  EXPECT_EQ(BagSlot(54101).state, TWex_SharkMenu::kInUse);
}

TEST_F(SharkMenuTest, ValuesAAndBAreKeptAndCutValuesDropped) {
  TWex_SharkMenu& menu = Opened();
  const double a = 2.5;
  // Message 39 fills valueA and 40 fills valueB, each from the eight raw bytes of a double. With
  // only seven bytes valueB keeps its 0.0.
  menu.OnServer(39, std::string(reinterpret_cast<const char*>(&a), 8));
  menu.OnServer(40, std::string(reinterpret_cast<const char*>(&a), 7));
  EXPECT_EQ(OwnPetShark().valueA, 2.5);
  EXPECT_EQ(OwnPetShark().valueB, 0.0);
}

}  // namespace
