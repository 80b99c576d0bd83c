// The tagged questions: the coin exchange and the rename item.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/item_table.h"
#include "tests/support/port_layers.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/net_port.h"
#include "ui/ports/shell_port.h"
#include "ui/tests/kit_fixture.h"
#include "ui/wb_dialogs.h"
#include "ui/wb_edit.h"
#include "windows/chat/commands/coin_exchange.h"
#include "windows/chat/lists/vorn_form.h"
#include "windows/items/rename_item.h"
#include "world/role/own_role.h"
#include "world/role/role_sync_info.h"

namespace {

using namespace std::string_literals;

class RecordingGame : public ChatPort, public NetPort {
 public:
  void AddNotice(const std::string& text, int32_t colour) override {
    notices.push_back(text);
    EXPECT_EQ(colour, 0);
  }
  void SendRaw(const std::string& message) override { sent.push_back(message); }

  std::vector<std::string> notices, sent;
};

class DirtyWords : public ShellPort {
 public:
  bool HasDirtyWord(std::string_view text) const override {
    return text.find("坏") != std::string_view::npos;
  }
};

class PromptTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    game_ = &LayerAnswer<ChatPort, NetPort>(std::make_unique<RecordingGame>());
    LayerAnswer<ShellPort>(std::make_unique<DirtyWords>());
    box_ = &TextInputForm.Create();
    Handler().AddForm(box_);
    Handler().AddForm(&SelectionList.Create());
    ItemTable.Create();
    ItemTable->Add(ItemDef{}.SetId(9001).SetName("宝石戒指").SetWeight(0));
    ItemTable->Add(ItemDef{}.SetId(9002).SetName("heavy").SetWeight(50));
    Role(0, 0, 0);
    ExchangeList = {{9001, 100}, {9002, 100}, {9999, 10}, {9001, 0}};
  }
  void TearDown() override {
    ExchangeList.clear();
    KitTest::TearDown();
  }
  // A new own role with its coins, a carrying capacity of 500 and pieces held: `light` of no
  // weight and `heavy` of 50 each.
  static void Role(uint32_t coins, int light, int heavy) {
    Twb_Role& role = wb_Role1.Create();
    role.funCoins = coins;
    role.strength = 100;
    for (int i = 0; i < light; ++i) ASSERT_TRUE(role.AddItem(9001, 0, 0, 0));
    for (int i = 0; i < heavy; ++i) ASSERT_TRUE(role.AddItem(9002, 0, 0, 0));
  }
  // Types into the box's editor (digits key by key, other text at once) and presses OK.
  void Answer(const std::string& typed) {
    if (box_->TextEditor->NumbersOnly == 1) {
      for (char c : typed) box_->TextEditor->CharInput(uint8_t(c));
    } else {
      box_->TextEditor->SetText(typed);
    }
    box_->Confirm();
  }

  RecordingGame* game_ = nullptr;
  Twb_TextInputForm* box_ = nullptr;
};

TEST_F(PromptTest, TheCoinListLinesUpThePointsUnderTheirHeader) {
  ShowCoinExchangeList();
  const TVorn_Form& list = *SelectionList;
  EXPECT_TRUE(list.Shown);
  EXPECT_EQ(list.Mode, 2);
  EXPECT_EQ(list.LineHeight, 21);
  EXPECT_EQ(list.Title, "娱乐币兑换");
  EXPECT_TRUE(list.LargeTitle);
  EXPECT_EQ(list.TitleColor, 1397);
  EXPECT_EQ(list.TitleTop, 18);
  EXPECT_EQ(list.SubtitleLeft, 32);
  EXPECT_EQ(list.LineLeft, 32);
  EXPECT_TRUE(list.CloseOnChoose);
  EXPECT_EQ(list.BackPictureName, "lote02");
  EXPECT_EQ(list.Width, 263);
  EXPECT_EQ(list.Subtitle.size(), 24u);
  ASSERT_EQ(list.Lines.size(), 4u);
  EXPECT_EQ(list.Lines[0], "宝石戒指" + std::string(13, ' ') + "100");
  EXPECT_EQ(list.Lines[2], std::string(22, ' ') + "10");  // no such item: no name
}

TEST_F(PromptTest, TheQuantityIsBoundByCoinsRoomAndWeight) {
  Role(250, 398, 0);
  ExchangeCoinChosen(1);
  EXPECT_EQ(box_->Prompt, "请输入要兑换的数量1..2");
  EXPECT_EQ(box_->Tag, 1u);
  EXPECT_EQ(box_->TextEditor->NumberMax, 2);
  EXPECT_EQ(Handler().Modal, box_);

  Role(250, 399, 0);  // room for one
  ExchangeCoinChosen(1);
  EXPECT_EQ(box_->Prompt, "请输入要兑换的数量1..1");
  Role(100, 0, 0);  // exactly one prize's points
  ExchangeCoinChosen(1);
  EXPECT_EQ(box_->Prompt, "请输入要兑换的数量1..1");
  Role(100000, 0, 2);
  ExchangeCoinChosen(2);  // (500 - 100) / 50 by weight
  EXPECT_EQ(box_->Prompt, "请输入要兑换的数量1..8");
  box_->Cancel();
  Role(100000, 0, 10);
  ExchangeCoinChosen(2);
  Role(100000, 400, 0);
  ExchangeCoinChosen(1);
  Role(99, 0, 0);
  ExchangeCoinChosen(1);
  ExchangeCoinChosen(4);  // a prize of no points
  ExchangeCoinChosen(9);  // past the table: nothing
  EXPECT_EQ(game_->notices, (std::vector<std::string>{"空间或负重不足", "空间或负重不足",
                                                      "兑换点数不足", "物品信息有误"}));
  EXPECT_TRUE(game_->sent.empty());
}

TEST_F(PromptTest, OkSendsTheLineAndTheCountAndZeroIsRefused) {
  Role(250, 0, 0);
  ExchangeCoinChosen(1);
  Answer("7");  // beyond the limit: becomes 2
  ExchangeCoinChosen(1);
  Answer("0");
  ExchangeCoinChosen(1);
  box_->Cancel();  // a cancelled question sends nothing
  EXPECT_EQ(game_->sent, std::vector<std::string>{"\x31\xC5\x01\x00\x02\x00"s});
  EXPECT_EQ(game_->notices, std::vector<std::string>{"物品信息有误"});

  ExchangeQuantityEntered(1, 3);  // an item the table does not know
  ExchangeQuantityEntered(3, 1);  // more than the coins pay for
  ExchangeList.assign(300, {9001, 1});
  wb_Role1->funCoins = 1000;
  ExchangeQuantityEntered(258, 300);  // both numbers in two bytes, low first
  EXPECT_EQ(game_->sent.back(), "\x31\xC5\x2C\x01\x02\x01"s);
  ExchangeList.clear();
  ExchangeQuantityEntered(1, 1);
  EXPECT_EQ(game_->notices,
            (std::vector<std::string>{"物品信息有误", "物品信息有误", "兑换点数不足"}));
}

TEST_F(PromptTest, ARenameNeedsANameWithoutBlanksOrForbiddenWords) {
  for (const char* name : {"", "张 三", "张三 ", "坏人"}) {
    AskRename(37750);
    Answer(name);
  }
  EXPECT_EQ(game_->notices, std::vector<std::string>(4, "不正确的新名称"));
  AskRename(37750);
  EXPECT_EQ(box_->Prompt, "确定选择「更改名称」");
  Answer("张三");
  EXPECT_EQ(game_->sent, std::vector<std::string>{"\x31\x3B\x76\x93"s + "张三"});
  EXPECT_TRUE(IsValidNewName("\x81\x20"));  // the second byte of a character is not tested
  EXPECT_FALSE(IsValidNewName("a\x81\x20 "));
}

}  // namespace
