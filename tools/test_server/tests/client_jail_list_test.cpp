// End to end, the jail list: a click on 牢头 asks for the list of his faction's jail
// ([139][1][1520]); the server's list of one prisoner, a player the client knows, shows the
// window with his name and release time; a press on his row asks whether to pay for his rescue
// and its OK sends [139][2].
#include <string>

#include "tools/make_content/event_content.h"
#include "tools/test_server/tests/client_fixture.h"

namespace {

class ClientJailListTest : public ClientTest {};

// The own man enters at (300, 400); the view's corner is (0, 100). 牢头's figure stands 40
// pixels above his feet.
const std::string kOnJailKeeper = At(kValleyJailKeeperCell[0] * 48,
                                     kValleyJailKeeperCell[1] * 48 - 100 - 40);
// The list stands at (290, 85); its first row's name at (10, 80) within it.
constexpr int kListLeft = 290, kListTop = 85;
const std::string kOnFirstRow = At(kListLeft + 40, kListTop + 80 + 8);
constexpr const char* kQuestionOk = "350 297";
constexpr uint16_t kListCyan = 0x07FF, kListWhite = 0xFFFF, kListYellow = 0xFFE0,
                   kQuestionText = 0x0841;
// The players the server lists to the client: 李四, player 7, whom the jail's list names.
constexpr const char8_t* kPrisonerKnown = u8"send 64 l:7 s1:李四 s1: b:0 b:1 w:0 w:0 w:0\n";

TEST_F(ClientJailListTest, TheKeepersListShowsTheReleaseTimeAndTheRescueIsAsked) {
  boxClicksUntil_ = 0;
  const int exitCode = Play(kLoginSteps +
                                "enter-world 51 9001 300 400 attr:60:200000\n"
                                "arrive\n" +
                                std::string(reinterpret_cast<const char*>(kPrisonerKnown)) +
                                "expect 139 1\n"
                                "send 175 b:1 w:0 l:7 l:0\n"
                                "expect 139 2\n",
                            {{296, "move " + kOnJailKeeper},
                             {300, "click " + kOnJailKeeper},
                             {340, "move 700 580"},
                             {346, "shot jail_list.bmp"},
                             {350, "move " + kOnFirstRow},
                             {354, "click " + kOnFirstRow},
                             {360, "move " + std::string(kQuestionOk)},
                             {362, "shot jail_question.bmp"},
                             {364, "click " + std::string(kQuestionOk)},
                             {400, "quit"}});
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  ASSERT_EQ(Received(139).size(), 2u) << ClientLogs();
  EXPECT_EQ(Received(139)[0], std::string("\x8B\x01\xF0\x05", 4)) << "the jail of faction 13";
  EXPECT_EQ(Received(139)[1], std::string("\x8B\x02\xF0\x05\x07\x00\x00\x00", 8))
      << "the rescue of prisoner 7 from that jail";
  const ClientDrawing drawing = Drawing();
  const Image list = Shot("jail_list.bmp");
  EXPECT_TRUE(drawing.Shows(list, "add011", kListLeft + 20, kListTop + 250,
                            Rect{20, 250, 120, 280}))
      << "the list's background below its rows";
  EXPECT_TRUE(drawing.ShowsLargeText(list, "狱中玩家名单", kListCyan, kListLeft + 70,
                                     kListTop + 15, 150))
      << "the title";
  EXPECT_TRUE(drawing.ShowsText(list, "出狱时间", kListYellow, kListLeft + 177, kListTop + 63, 64));
  EXPECT_TRUE(drawing.ShowsText(list, "李四", kListWhite, kListLeft + 10, kListTop + 80, 128))
      << "the prisoner's name";
  EXPECT_TRUE(drawing.ShowsText(list, " 1月 1日子时0刻", kListWhite, kListLeft + 146,
                                kListTop + 80, 128))
      << "the prisoner's release time";
  const Image question = Shot("jail_question.bmp");
  EXPECT_TRUE(drawing.ShowsText(question, "李四", kListYellow, kListLeft + 10, kListTop + 80, 128))
      << "the picked row stays marked";
  // The question's second line, within its box over the list.
  EXPECT_NE(drawing.FindText(question, "李四", kQuestionText, Rect{300, 200, 492, 300}).first, -1)
      << "the question names the prisoner";
}

}  // namespace
