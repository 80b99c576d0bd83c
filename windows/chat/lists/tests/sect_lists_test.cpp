// The sect's member lists: pardons, expulsion votes, the punish list and trainees act on the
// member of the chosen line and update the list in place.
#include "windows/chat/lists/sect_lists.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "tests/support/bytes.h"
#include "tests/support/port_layers.h"
#include "ui/kit_records.h"
#include "ui/ports/battle_port.h"
#include "ui/ports/battle_stage_port.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/men_port.h"
#include "ui/ports/scene_port.h"
#include "ui/ports/shell_port.h"
#include "ui/vorn_scroll.h"
#include "windows/chat/lists/server_lists.h"
#include "windows/tests/list_procedure_fixture.h"

namespace {

using namespace std::string_literals;

// The width counts the length byte, so a 17-byte field has room for 16 bytes of text; the copy is
// unchecked, so longer text must not be passed.
std::string NameField(const std::string& text, size_t width) {
  std::string field(width, '\0');
  field[0] = char(text.size());
  std::memcpy(&field[1], text.data(), text.size());
  return field;
}

// Players 8 "kim" and 9 "lee" are known.
struct TraineeGame final : KitRelay, public MenPort {
  bool FindPlayerById(int32_t id, KitPlayer& player) const override {
    if (id != 8 && id != 9) return false;
    player = {id, id == 8 ? "kim" : "lee", ""};
    return true;
  }
};

class SectListsTest : public ListProcedureTest {
 protected:
  // The pardon list with members 11, 12, ... named "m1", "m2", ...
  void ShowPardons(int32_t count) {
    std::string data = Bytes().U16(uint16_t(count)).str();
    for (int32_t i = 1; i <= count; ++i) {
      data +=
          Bytes().U32(uint32_t(10 + i)).str() + NameField("m" + std::to_string(i), 17) + "\1\5"s;
    }
    ShowServerList(191, 24, data);
  }
  void ShowBlacklist(uint8_t mayVote) {
    // The 12 is the total the votes are shown against, 42 the member's id, the second 3 the votes
    // so far, and the last byte says whether the viewer may still vote.
    ShowServerList(191, 43,
                   Bytes().U16(12).U16(0).U32(42).str() + NameField("zed", 17) +
                       Bytes().U8(3).U16(3).U8(mayVote).str());
  }
  // The line chosen as a click would choose it.
  void Choose(int32_t line) {
    // The confirmed action still has to know its line after the question is answered, so
    // ChosenLine is set along with the call.
    list_->ChosenLine = line;
    list_->OnChoose(line);
  }
};

TEST_F(SectListsTest, APardonSendsTheMemberAndTakesTheLineOutOfTheScrolledList) {
  ShowPardons(30);
  list_->ScrollBar->Position = 5;
  Choose(30);
  EXPECT_EQ(Question(), "确定要特赦m30");
  OKCancelForm->Confirm();
  EXPECT_EQ(TakeSent(), std::vector<std::string>{"\xA1\x0F\x28\x00\x00\x00"s});
  EXPECT_EQ(list_->Lines.size(), 29u);
  // Id 40 has left Values together with its line, so the last id is now 39 and the two stores
  // still match.
  EXPECT_EQ(list_->Values.back(), 39);
  EXPECT_EQ(list_->ScrollBar->Position, 4) << "the scrolled list steps back";
  EXPECT_EQ(MenuHandler->Modal, list_) << "the list stays modal";

  Choose(1);
  OKCancelForm->Cancel();
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(list_->Lines.size(), 29u);
  EXPECT_EQ(MenuHandler->Modal, list_);
}

TEST_F(SectListsTest, AVoteRaisesTheCountAtOnceAndASecondIsRefused) {
  ShowBlacklist(1);
  Choose(1);
  EXPECT_EQ(Question(), "确定要投同意开除zed");
  OKCancelForm->Confirm();
  EXPECT_EQ(TakeSent(), std::vector<std::string>{"\xA1\x23\x2A\x00\x00\x00"s});
  // The vote column starts at byte 40 of the line; 3 votes have become 4 without a new list from
  // the server.
  EXPECT_EQ(list_->Lines[0].substr(40), "     4/12");
  // The vote also turns the stored permission to "0", which is why the next choice gets a notice
  // instead of a question.
  EXPECT_EQ(list_->Texts2[0], "0");
  Choose(1);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"此人已投过或无权投票"});
  EXPECT_EQ(Question(), "");
  list_->CloseList();
  // Here the server itself sends 0, so even the first choice is refused.
  ShowBlacklist(0);
  Choose(1);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"此人已投过或无权投票"});
}

TEST_F(SectListsTest, ThePunishListsOkClosesItAndSendsTheAcceptance) {
  ShowServerList(191, 49, Bytes().U16(1).U32(3).str() + NameField("bad", 17) + "\x03"s);
  list_->OnOk();
  EXPECT_FALSE(list_->Shown);
  EXPECT_EQ(TakeSent(), std::vector<std::string>{"\xA1\x05"s});
}

TEST_F(SectListsTest, ExpellingATraineeSendsItsIdAndRemovesTheLine) {
  LayerAnswer<BattlePort, ShellPort, ChatPort, ScenePort, BattleStagePort, MenPort>(
      std::make_unique<TraineeGame>());
  RelayNotices(*notices_);
  ShowServerList(185, 47, Bytes().U32(8).str() + "\4sifu\0"s + Bytes().U32(9).str() + "\4sifu\0"s);
  ASSERT_EQ(list_->Lines.size(), 2u);
  Choose(2);
  EXPECT_EQ(Question(), "确定要开除lee");
  OKCancelForm->Confirm();
  EXPECT_EQ(TakeSent(), std::vector<std::string>{"\x99\x2A\x09\x00\x00\x00"s});
  EXPECT_EQ(list_->Values, std::vector<int32_t>{8});
}

}  // namespace
