// The stored-value card's package lists: their lines, the confirmation of a package and what
// becomes of the card texts.
#include "windows/chat/lists/card_packages.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/support/port_layers.h"
#include "ui/ports/battle_port.h"
#include "ui/ports/battle_stage_port.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/scene_port.h"
#include "ui/ports/shell_port.h"
#include "windows/chat/lists/server_lists.h"
#include "windows/tests/list_procedure_fixture.h"

namespace {

// These tests open the card package lists through ShowServerList and follow a choice from the
// shown line, through the confirmation question, to what is left in Texts2. The number stored in
// the confirmation form is the kind that CardPackageOf later turns back into a package number, so
// the table test checks the second half of the same path. CardGame stands in front of the
// fixture's answers and supplies the one flag that switches the play days lists to a points
// choice.
struct CardGame final : KitRelay {
  bool AnyEditionFlag() const override { return flag; }
  bool flag = false;
};

class CardPackagesTest : public ListProcedureTest {
 protected:
  void SetUp() override {
    ListProcedureTest::SetUp();
    game_ = &LayerAnswer<BattlePort, ShellPort, ChatPort, ScenePort, BattleStagePort>(
        std::make_unique<CardGame>());
    RelayNotices(*notices_);
  }
  CardGame* game_ = nullptr;
};

TEST_F(CardPackagesTest, EachCardListShowsItsNumberedPackages) {
  // The text is split at "@#@": the part before it becomes the first entry of Texts2 and the part
  // after it the second.
  ShowServerList(255, 118, "GF12@#@secret");
  ASSERT_EQ(list_->Lines.size(), 4u);
  EXPECT_EQ(list_->Lines[0], "1.记忆天书(空)3本,腊八粥1碗,全套七彩装备试用版1套,挪动时空仪 1 个");
  EXPECT_EQ(list_->Texts2, (std::vector<std::string>{"GF12", "secret"}));
  EXPECT_TRUE(list_->Shown);
  list_->CloseList();
  ShowServerList(255, 136, "x@#@y");
  EXPECT_EQ(list_->Lines.size(), 11u);
  EXPECT_EQ(list_->Lines[10], "11.乾坤丹");
  list_->CloseList();
  ShowServerList(255, 120, "");
  EXPECT_NE(list_->Title, "请选择要储值的方式") << "120 is not a card list";
}

TEST_F(CardPackagesTest, AConfirmedPackageForgetsTheCardUnlessItsListKeepsIt) {
  ShowServerList(255, 118, "GF12@#@secret");
  list_->OnChoose(3);
  EXPECT_EQ(Question(),
            "确定选择「记忆天书(空)3本,腊八粥1碗,全套七彩装备试用版1套,九转灵宝丸10颗」");
  EXPECT_EQ(OKCancelForm->NumberValue, 43);
  OKCancelForm->Cancel();
  EXPECT_EQ(list_->Texts2.size(), 2u) << "a cancelled question keeps the card";
  list_->OnChoose(3);
  OKCancelForm->Confirm();
  EXPECT_TRUE(list_->Texts2.empty());
  EXPECT_TRUE(Sent().empty()) << "the choice has no request";

  // List 104 is the counterexample: the same confirmation leaves both card texts in place.
  list_->CloseList();
  ShowServerList(255, 104, "GF12@#@secret");
  list_->OnChoose(1);
  OKCancelForm->Confirm();
  EXPECT_EQ(list_->Texts2, (std::vector<std::string>{"GF12", "secret"}));
}

TEST_F(CardPackagesTest, PackageNumbersFollowTheLineOrThePlayDaysRule) {
  struct Case {
    uint8_t subCode;
    int32_t kind;
    const char* card;
    uint8_t package;
  };
  // In lists 118, 136, 115 and 137 the package is the last digit of the kind, as in 33 giving 3.
  // Lists 134 and 135 go by kind and card text instead: 75 gives 1 for cards of 4 and 10
  // characters but 255 for the one of 11, while 76 gives 0.
  const Case cases[] = {
      {118, 43, "GF12", 3},        {136, 33, "GF12", 3},       {115, 31, "GF12", 1},
      {137, 12, "GF12", 2},        {134, 75, "GF12", 1},       {135, 75, "GF123456789", 255},
      {134, 76, "GF123456789", 0}, {134, 75, "GF12345678", 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CardPackageOf(c.subCode, c.kind, c.card), c.package)
        << int(c.subCode) << " kind " << c.kind;
  }
}

TEST_F(CardPackagesTest, ACardOptionFlagMakesEveryPlayDaysLineAPointsChoice) {
  game_->flag = true;
  ShowServerList(255, 134, "GF12@#@pw");
  EXPECT_EQ(list_->Lines, std::vector<std::string>{"1.『储值点数』"});
  list_->OnChoose(1);
  EXPECT_EQ(Question(), "确定选择「储值点数」");
  EXPECT_EQ(OKCancelForm->NumberValue, 76) << "package 0";
  OKCancelForm->Confirm();
  EXPECT_EQ(list_->Texts2.size(), 2u) << "lists 134 and 135 keep the card";
  game_->flag = false;
  // The list is not shown again after the flag is cleared, yet the question changes, so the choice
  // reads the flag when the line is chosen and does not rely on the line's text.
  list_->OnChoose(1);
  EXPECT_EQ(Question(), "确定选择「畅游30天」");
}

}  // namespace
