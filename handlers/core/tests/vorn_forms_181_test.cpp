/*
 * Feeds hand-built server payloads to the handlers and checks what they leave in the role, the
 * windows, the notices and the outgoing requests. For HandleMiscVornForms the first byte picks the
 * case and the rest are its fields; a field that is missing or out of range must end in a
 * RangeError. The Take calls empty the fixture's records, so a check covers what came since the
 * last one. Windows and lanterns are globals that outlast a single message, so the order of
 * messages within a test matters, and an open window has to be closed before the next can open.
 */
#include "handlers/core/vorn_forms_181.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/errors.h"
#include "base/globals.h"
#include "features/events/guess_light_handler.h"
#include "features/events/question_file_format.h"
#include "features/events/stitch_quiz.h"
#include "features/society/ten_board.h"
#include "gfx/wb_file.h"
#include "handlers/tests/social_fixture.h"
#include "tests/support/bytes.h"
#include "tests/support/port_layers.h"
#include "tests/support/temp_dir.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/items_port.h"
#include "ui/ports/skills_port.h"
#include "ui/ports/society_port.h"
#include "ui/wb_button.h"
#include "ui/wb_dialogs.h"
#include "ui/wb_menu.h"
#include "world/men/managers/player_manager.h"
#include "world/ports/events_port.h"
#include "world/role/own_role.h"
#include "world/scene/map/map_ctrl.h"

namespace {

// Records just the schedule call; the lantern test uses it to show that none of its messages
// strays there.
class FormsRecorder : public EventsPort, public SocietyPort {
 public:
  explicit FormsRecorder(Strings& calls) : calls_(calls) {}
  void ShowSchedule(const std::string& data) override { calls_.push_back("ShowSchedule " + data); }

 private:
  Strings& calls_;
};

class VornFormsTest : public SocialTest {
 protected:
  void SetUp() override {
    SocialTest::SetUp();
    forms = &LayerAnswer<EventsPort, SocietyPort>(std::make_unique<FormsRecorder>(calls));
  }
  // Separate from the base fixture's record, which is the one TakeCalls empties.
  Strings calls;
  FormsRecorder* forms = nullptr;
};

// The message holds jing in 2 bytes, qi in 4, shen in 2, then poison and cold in 2 each. Poison
// arrives with 20000 added, so 20005 stores 5 in condition 5 and 20000 means none; cold is stored
// as it comes. The rest notice goes first, then poison, then cold.
TEST_F(VornFormsTest, RestEndingSetsValuesAndTellsPoisonAndColdInOrder) {
  struct Case {
    uint16_t poison, cold;
    int16_t condition5, condition9;
    Strings notices;
  };
  const std::string rest = "休息结束，目前的精：10  气：200  神：30";
  const Case cases[] = {
      {20000, 0, 0, 0, {rest}},
      {20005, 0, 5, 0, {rest, "因为被小毒虫咬到以致中毒"}},
      {20000, 7, 0, 7, {rest, "刚刚睡觉时受到风寒现在昏迷中"}},
      {20002, 9, 2, 9, {rest, "因为被小毒虫咬到以致中毒", "刚刚睡觉时受到风寒现在昏迷中"}},
  };
  for (const Case& c : cases) {
    // Cleared for each case, so an expected 0 cannot hide behind a value left by the case before.
    wb_Role1->conditions[5] = wb_Role1->conditions[9] = 0;
    HandleMiscVornForms(Bytes{6}.U16(10).I32(200).U16(30).U16(c.poison).U16(c.cold).str());
    EXPECT_EQ(wb_Role1->jing, 10);
    EXPECT_EQ(wb_Role1->qi, 200);
    EXPECT_EQ(wb_Role1->conditions[5], c.condition5);
    EXPECT_EQ(wb_Role1->conditions[9], c.condition9);
    EXPECT_EQ(TakeNotices(), c.notices);
  }
  // A cold beyond 16 bits is dropped after the values before it were stored.
  wb_Role1->conditions[9] = 0;
  // 40000 fits the unsigned field of the message but not the signed 16-bit condition, which ends
  // at 32767. Fields are stored as they are read, so jing is already 11 when the cold is refused.
  EXPECT_THROW(HandleMiscVornForms(Bytes{6}.U16(11).I32(5).U16(3).U16(20000).U16(40000).str()),
               RangeError);
  EXPECT_EQ(wb_Role1->jing, 11);
  EXPECT_EQ(wb_Role1->conditions[9], 0);
  EXPECT_THROW(HandleMiscVornForms(Bytes{6}.U16(11).I32(-5).str()), RangeError);
}

TEST_F(VornFormsTest, BookingSlotsAndAuctionChannelsComeFromTheirTables) {
  // The times come from a table and not from a formula: slot 1 starts at 00:00, and even steps of
  // 90 minutes would put slot 7 at 09:00, not at 16:00. The last byte tells booked (1) from
  // refused (0), and slot 11 lies outside the table.
  HandleMiscVornForms(Bytes{12, 7, 1}.str());
  HandleMiscVornForms(Bytes{12, 1, 0}.str());
  EXPECT_EQ(TakeNotices(), (Strings{"16:00°17:30  预定成功", "00:00°01:30  不能预定"}));
  EXPECT_THROW(HandleMiscVornForms(Bytes{12, 11, 1}.str()), RangeError);
  // Byte 3 picks the channel's name and the remaining bytes are the item's name; the line goes to
  // log channel 14. Channel 11 throws before anything is logged, so the count stays at 1.
  HandleMiscVornForms(Bytes{26, 3}.Raw("铁剑").str());
  EXPECT_EQ(record.lines, Strings{"拍卖讯息：你所查询的「铁剑」物品，目前在第三频道拍卖@14"});
  EXPECT_THROW(HandleMiscVornForms(Bytes{26, 11}.Raw("铁剑").str()), RangeError);
  EXPECT_EQ(record.lines.size(), 1u);
}

TEST_F(VornFormsTest, AForcedRenameAsksUntilTheNameIsGood) {
  // The player cannot back out of this question, so the cancel button is hidden while it is asked.
  HandleMiscVornForms(Bytes{29}.str());
  EXPECT_EQ(TakeNotices(), Strings{"此名字已有人使用"});
  ASSERT_EQ(MenuHandler->Modal, TextInputForm.get());
  EXPECT_FALSE(TextInputForm->CancelButton->Visible);
  // A refused name gives a notice and keeps the window modal, with nothing sent to the server.
  AskForcedRename(true, "系统");
  EXPECT_EQ(TakeNotices(), Strings{"请输入正确玩家姓名"});
  EXPECT_EQ(MenuHandler->Modal, TextInputForm.get());
  EXPECT_TRUE(TakeRequests().empty());
  AskForcedRename(true, "Hero");
  // After the two leading bytes comes the name in plain bytes: 48 65 72 6F is "Hero". The cancel
  // button is shown again because the form is a global that stays after this question.
  EXPECT_EQ(TakeRequests(), Strings{"94 12 48 65 72 6F"});
  EXPECT_TRUE(TextInputForm->CancelButton->Visible);
}

// The message carries just the inviter's id. While 11 is unknown no box opens; once the player is
// added, the id gives the name used in the question and in the refusal.
TEST_F(VornFormsTest, ThePracticeInvitationAsksOnlyForAPresentInviter) {
  HandleMiscVornForms(Bytes{1}.U32(11).str());
  EXPECT_FALSE(OKCancelForm->Visible);
  AddPlayer(11, "张三");
  HandleMiscVornForms(Bytes{1}.U32(11).str());
  EXPECT_TRUE(BoxAsks("张三问你现在要一起修练玉女心经吗？"));
  HandleMiscVornForms(Bytes{3}.U32(11).str());
  EXPECT_EQ(TakeNotices(), Strings{"张三拒绝与你修练玉女心经"});
}

// The lantern cases reach the lanterns only while 17 has made them; 18 frees them. The riddle
// of the lantern last asked for is the only quiz that opens.
TEST_F(VornFormsTest, LanternCasesActOnlyWhileTheLanternsExist) {
  // Sent before 17, both cases must pass without throwing and without making the lanterns.
  HandleMiscVornForms(Bytes{20, 1, 2}.str());
  HandleMiscVornForms(Bytes{22, 3}.Raw("q").str());
  EXPECT_TRUE(calls.empty());
  EXPECT_FALSE(GuessLightHandler);
  TempDir dir;
  // DataRoot is a global, so the old value is kept and put back once the riddle has been read from
  // the temporary folder.
  const std::string savedRoot = DataRoot;
  DataRoot = dir.Path();
  // This local string hides the fixture's record inside the test. It is one question record filled
  // with zeros, into which each text goes as a length byte followed by its scrambled bytes.
  std::string record(kQuestionRecordSize, '\0');
  const std::string texts[] = {"R1", "A"};
  for (size_t i = 0; i < 2; ++i) {
    record[kQuestionTextOffsets[i]] = char(texts[i].size());
    record.replace(kQuestionTextOffsets[i] + 1, texts[i].size(),
                   ScrambleQuizText(texts[i], kQuizFileKinds[1].key));
  }
  // The file is a 4-byte count, here 1, followed by the records. It is in place before the
  // lanterns are made.
  dir.Write("dat/lightQAs.dat", Bytes{}.U32(1).str() + record);
  HandleMiscVornForms(Bytes{17}.str());
  ASSERT_TRUE(GuessLightHandler);
  HandleMiscVornForms(Bytes{19}.U16(0).U16(0).U16(1).str());
  // Stands in for the player having asked for lantern 3, the number the riddle message is compared
  // with.
  GuessLightHandler->currentLight = 3;
  // Lanterns 1 and 2 go out, 3 is not named and stays lit, and the 21 must not make the message
  // throw.
  HandleMiscVornForms(Bytes{20, 1, 2, 21}.str());
  EXPECT_EQ(GuessLightHandler->Light(1)->active, 0);
  EXPECT_EQ(GuessLightHandler->Light(2)->active, 0);
  EXPECT_EQ(GuessLightHandler->Light(3)->active, 1);
  // Lantern 4 is not the one asked for, so no quiz opens; the same message for 3 opens it.
  HandleMiscVornForms(Bytes{22, 4, 1}.str());
  EXPECT_FALSE(StitchQA);
  HandleMiscVornForms(Bytes{22, 3, 1}.str());
  DataRoot = savedRoot;
  EXPECT_TRUE(calls.empty());
  // Only lantern 3's riddle opens, holding the lanterns busy; 18 closes it and frees them.
  ASSERT_TRUE(StitchQA);
  // Reading "R1" back shows that the text was unscrambled with the key it was written with.
  EXPECT_EQ(StitchQA->Questions.at(0).question, "R1");
  EXPECT_EQ(GuessLightHandler->busy, 1);
  HandleMiscVornForms(Bytes{18}.str());
  EXPECT_FALSE(StitchQA);
  EXPECT_FALSE(GuessLightHandler);
  // A 1 starts the map's show and gives no notice; a 0 gives the wrong-guess notice.
  HandleMiscVornForms(Bytes{24, 1}.str());
  EXPECT_EQ(MapCtrl->ShowStep, 70);
  EXPECT_EQ(MapCtrl->ShowOn, 1);
  HandleMiscVornForms(Bytes{24, 0}.str());
  EXPECT_EQ(TakeNotices(), Strings{"你猜错了！"});
}

// The names and values the open top-ten list holds, "name=value" a row.
std::string TenBoardRows() {
  // A row that was not filled reads "=0", so the ten rows can be compared as one string.
  std::string rows;
  for (size_t i = 0; i < TenBoard->Names.size(); ++i)
    rows += (i ? " " : "") + TenBoard->Names[i] + "=" + std::to_string(TenBoard->Values[i]);
  return rows;
}

TEST_F(VornFormsTest, TheTopTenListOpensModalFilledInOrderOrIsIgnoredWhileOpen) {
  // "AB" has its 8-byte value, while "C" ends the message without one and keeps 0; the other eight
  // rows stay empty.
  HandleTenBoard(Bytes{1, 2}.Raw("AB").U64(77).U8(1).Raw("C").str());
  ASSERT_TRUE(TenBoard);
  EXPECT_EQ(TenBoard->Title, "十大恶人");
  EXPECT_EQ(TenBoardRows(), "AB=77 C=0 =0 =0 =0 =0 =0 =0 =0 =0");
  EXPECT_EQ(MenuHandler->Modal, TenBoard.get());
  HandleTenBoard(Bytes{2, 1}.Raw("X").U64(5).str());
  EXPECT_EQ(TenBoard->Title, "十大恶人") << "an open list takes no other";
  TenBoard->Close();
  MenuHandler->Tick();
  EXPECT_FALSE(TenBoard);
  EXPECT_EQ(MenuHandler->Modal, nullptr);
}

// Only the lists with a title open: 1 to 37, 39 and 40.
TEST_F(VornFormsTest, TopTenListCodesWithoutATitleAreDropped) {
  // A null title marks a code that must open nothing. The codes sit on both sides of the gaps: 0
  // and 1, 37 to 39, 40 and 41.
  const struct {
    uint8_t code;
    const char* title;
  } cases[] = {{0, nullptr},     {1, "十大恶人"}, {36, "逍遥派"},
               {37, "无 门 派"}, {38, nullptr},   {39, "十大金头脑"},
               {40, "十大名官"}, {41, nullptr},   {255, nullptr}};
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.code));
    HandleTenBoard(Bytes{c.code}.str());
    ASSERT_EQ(bool(TenBoard), c.title != nullptr);
    if (!TenBoard) continue;
    EXPECT_EQ(TenBoard->Title, c.title);
    // An open list ignores the next message, so it has to be gone before the following code is
    // tried.
    TenBoard->Close();
    MenuHandler->Tick();
  }
}

// A list cut at any length past its code shows the entries before the cut; a name without its
// whole value keeps 0, a cut name shows nothing.
TEST_F(VornFormsTest, ATopTenListCutAnywhereKeepsTheEntriesBeforeTheCut) {
  // The cuts that matter follow from the layout: code and length take 2 bytes, so "ABC" is whole
  // at 5, its value at 13, "DE" after its length byte at 16, and its value at 24. 70000000000
  // needs more than 32 bits, so losing the upper half of the value would show.
  const std::string whole = Bytes{5, 3}.Raw("ABC").U64(70000000000ULL).U8(2).Raw("DE").U64(9).str();
  for (size_t length = 0; length <= whole.size(); ++length) {
    SCOPED_TRACE(length);
    if (length == 0) {
      EXPECT_THROW(HandleTenBoard(""), RangeError) << "no list code: the dispatch drops it";
      EXPECT_FALSE(TenBoard);
      continue;
    }
    HandleTenBoard(whole.substr(0, length));
    ASSERT_TRUE(TenBoard);
    const std::string first = length >= 5 ? "ABC" : "";
    const std::string firstValue = length >= 13 ? "70000000000" : "0";
    const std::string second = length >= 16 ? "DE" : "";
    const std::string secondValue = length >= 24 ? "9" : "0";
    EXPECT_EQ(TenBoardRows(), first + "=" + firstValue + " " + second + "=" + secondValue +
                                  " =0 =0 =0 =0 =0 =0 =0 =0");
    TenBoard->Close();
    MenuHandler->Tick();
  }
}

TEST_F(VornFormsTest, ServerListsGoWholeToTheSharedListWindow) {
  ForwardToVornMenu115("abc");
  ForwardToVornMenu121("d");
  ForwardToVornMenu144("");
  // The window gets the message number, a 0 and the untouched data; an empty list is passed on
  // too, hence the trailing space.
  EXPECT_EQ(TakeCalls(), (Strings{"ShowServerList 115 0 abc", "ShowServerList 121 0 d",
                                  "ShowServerList 144 0 "}));
}

TEST_F(VornFormsTest, EveryCaseCutShortIsDropped) {
  const std::string whole[] = {
      Bytes{1}.U32(11).str(),  Bytes{6}.U16(1).I32(2).U16(3).U16(20000).U16(0).str(),
      Bytes{12, 1, 1}.str(),   Bytes{27, 1}.U32(5).str(),
      Bytes{30}.U32(11).str(),
  };
  for (const std::string& message : whole) {
    // Cuts run from the case byte alone to one byte short of the whole, so the 3 bytes of case 12
    // are tried at 1 and 2.
    for (size_t cut = 1; cut < message.size(); ++cut) {
      EXPECT_THROW(HandleMiscVornForms(message.substr(0, cut)), RangeError)
          << int(uint8_t(message[0])) << " cut at " << cut;
    }
  }
}

}  // namespace
