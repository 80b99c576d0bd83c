// The command panel's own lists: the sect merge invitation and its answer, throwing items away
// by a typed number, and deleting a light-shadow picture while it still shows.
#include "windows/chat/lists/panel_lists.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "ui/wb_edit.h"
#include "windows/tests/list_procedure_fixture.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/men/managers/flash_pic.h"
#include "world/role/own_role.h"

namespace {

using namespace std::string_literals;

// These tests fill a list by hand or from the own man's pictures, choose lines and follow the
// typed number or the answered question to the bytes sent. The parallel vectors Values, Values2
// and Texts2 describe one line at the same place in each, so they have to be set together.
// ChooseLine leaves the list as it is, which lets several lines be tried in a row. The constant is
// the own role's number, and a merge invitation to it has to be refused.
constexpr int32_t kShadowOwnRole = 7;

class PanelListsTest : public ListProcedureTest {
 protected:
  void SetUp() override {
    ListProcedureTest::SetUp();
    wb_Role1.Create().roleId = kShadowOwnRole;
    ManManager.Create(kShadowOwnRole).AddOwnMan();
  }
  void ChooseLine(int32_t line) {
    list_->ChosenLine = line;
    list_->OnChoose(line);
  }
  // Pictures 1 "Glow" and 2 "Halo", sets without a strip of their own, which show once started.
  void MakeShadows() {
    TFlashPicManager& manager = FlashPicManager.Create();
    for (int32_t id : {1, 2}) {
      TFlashPicRecord record;
      record.id = id;
      record.enabled = 1;
      record.mode = 2;
      record.displayName = id == 1 ? "Glow" : "Halo";
      manager.records.push_back(record);
    }
    // The sets keep pointers into the records vector, so they are made in a second loop: adding a
    // record can move the earlier ones and would leave such pointers dangling.
    for (const TFlashPicRecord& record : manager.records) {
      manager.sets.push_back(std::make_unique<TSingleFlashPicMem>());
      manager.sets.back()->record = &record;
    }
  }
  TSingleFlashPicDraw& Drawer(size_t n) { return GetOwnMan()->flashDrawers[n]; }
};

TEST_F(PanelListsTest, AMergeInvitationGoesToAnotherLeaderAndTheAnswerSaysYesOrNo) {
  list_->Values = {kShadowOwnRole, 0x0203};
  list_->OnChoose = [this](int32_t line) { ChooseSectToMerge(*list_, line); };
  ChooseLine(1);
  ChooseLine(2);
  ChooseLine(3);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"别闹了！"});
  // Yes goes out as 1 and no as 2, so a refusal is an answer of its own and not a zero.
  SectMergeAnswered(true);
  SectMergeAnswered(false);
  EXPECT_EQ(TakeSent(),
            (std::vector<std::string>{"\x9E\x3A\x03\x02\0\0"s, "\x9E\x3B\x01"s, "\x9E\x3B\x02"s}));
}

TEST_F(PanelListsTest, ItemsAreThrownAwayDownToTheLastPiece) {
  // Packed as a helper because a sent request empties all three vectors, so the list must be
  // filled again before the next choice.
  auto fill = [this] {
    list_->Values = {5, 1};
    list_->Values2 = {1234, 99};
    list_->Texts2 = {"Herb", "One"};
    list_->OnChoose = [this](int32_t line) { ChooseItemToRemove(*list_, line); };
  };
  fill();
  ChooseLine(2);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"身上物品数量不可小于1"});
  EXPECT_EQ(Prompt(), "");

  // With 5 pieces held the range is 1 to 4, so 5 is the first number too many. Each round also
  // checks that the editor's length limit of 3 goes back to 16, because the input form is shared.
  for (int32_t typed : {5, 0, -1}) {
    ChooseLine(1);
    EXPECT_EQ(Prompt(), "确定选择「Herb」？    请输入数量 1..4");
    EXPECT_EQ(TextInputForm->TextEditor->MaxLength, 3);
    TextInputForm->OnNumber(true, typed);
    EXPECT_EQ(TextInputForm->TextEditor->MaxLength, 16);
    EXPECT_EQ(TakeNotices(), std::vector<std::string>{"请输入正确数量"}) << typed;
  }
  ChooseLine(1);
  // Cancelling must restore the length limit as well, but it brings neither a notice nor a
  // request.
  TextInputForm->Cancel();
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(TextInputForm->TextEditor->MaxLength, 16);

  ChooseLine(1);
  TextInputForm->OnNumber(true, 3);
  // D2 04 is item 1234 and 03 00 the quantity.
  EXPECT_EQ(TakeSent(), std::vector<std::string>{"\x31\x5D\xD2\x04\x03\x00"s});
  EXPECT_TRUE(list_->Values.empty() && list_->Values2.empty() && list_->Texts2.empty());
  fill();
  ChooseLine(1);
  TextInputForm->OnNumber(true, 4);
  EXPECT_EQ(TakeSent(), std::vector<std::string>{"\x31\x5D\xD2\x04\x04\x00"s}) << "all but one";

  // Two pieces: one may go.
  list_->Values = {2};
  list_->Values2 = {7};
  list_->Texts2 = {"Pair"};
  ChooseLine(1);
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_EQ(Prompt(), "确定选择「Pair」？    请输入数量 1..1");
  TextInputForm->OnNumber(true, 1);
  EXPECT_EQ(TakeSent(), std::vector<std::string>{"\x31\x5D\x07\x00\x01\x00"s});
}

TEST_F(PanelListsTest, TheLightShadowListOffersTheShowingPicturesForDeletion) {
  MakeShadows();
  // Picture 1 runs for a limited time and picture 2 is started with 0, which the list shows as
  // permanent.
  ASSERT_TRUE(Drawer(0).Start(1, 330));
  ASSERT_TRUE(Drawer(1).Start(2, 0));
  ShowLightShadowList(*list_);
  EXPECT_EQ(list_->Title, "显示光影信息");
  EXPECT_EQ(list_->Lines,
            (std::vector<std::string>{"Glow  " + Drawer(0).RemainingTimeText(), "Halo  (永久)"}));
  EXPECT_EQ(list_->LineIds, (std::array<uint32_t, 3>{1, 2, 0}));

  ChooseLine(3);
  EXPECT_EQ(Question(), "");
  ChooseLine(1);
  EXPECT_EQ(Question(), "是否要删除光影[Glow]");
  OKCancelForm->Cancel();
  EXPECT_TRUE(Sent().empty());
  ChooseLine(1);
  OKCancelForm->Confirm();
  // The picture's number closes the request as 01 00.
  EXPECT_EQ(TakeSent(), std::vector<std::string>{"\x9F\x3A\x03\x01\x00"s});
  EXPECT_FALSE(list_->Shown);

  // LineIds still names picture 2 after the reset, so the choice has to look at the drawers again
  // and not trust the filled list.
  Drawer(1).Reset();
  ChooseLine(2);
  EXPECT_EQ(Question(), "") << "a picture that no longer shows is not asked about";
  // Filling again drops the line and also clears its place in LineIds, so no old number stays
  // behind.
  FillLightShadowList(*list_);
  EXPECT_EQ(list_->Lines.size(), 1u);
  EXPECT_EQ(list_->LineIds, (std::array<uint32_t, 3>{1, 0, 0}));
}

}  // namespace
