// End to end, the chat log and the server's families in the world: lines typed and told, item
// links, questions asked and answered, and what the families put on the notice strip.
#include <algorithm>
#include <string>
#include <vector>

#include "base/verification_codes.h"
#include "tests/support/bytes.h"
#include "tools/make_content/item_content.h"
#include "tools/test_server/tests/client_fixture.h"

namespace {

class ClientChatTest : public ClientTest {};

// In the world: the mouse moved onto the input line and pressed there, a line typed and sent
// more than two seconds after the entry goes out as near chat to nobody around and shows
// as the own echo in the near chat's colour; a game master's line on the all channel shows
// below it in the first chat colour; the bar's left panel lies at its place.
TEST_F(ClientChatTest, ATypedLineGoesOutAndTheServersChatShowsInTheLog) {
  const int exitCode =
      Play(kLoginSteps +
               "enter-world 51 9001 300 400\n"
               "send 49\n"
               "expect 4\n"
               "send 4 b:1 l:250 b:0 t:\xE5\xA4\xA7\xE5\xAE\xB6\xE5\xA5\xBD\n",  // 大家好
           // Between two presses of the message box's place, which would take the focus away.
           {{302, "move 300 590"},
            {304, "click 300 590"},
            {306, "type \xE4\xBD\xA0\xE5\xA5\xBD"},  // 你好
            {308, "key 13"},
            {345, "shot chat.bmp"},
            {346, "quit"}});
  EXPECT_EQ(exitCode, 0);
  EXPECT_EQ(Received(4), (std::vector<std::string>{Bytes{4, 0, 0}.Raw("你好").str()}));
  const Image shot = Shot("chat.bmp");
  const ClientDrawing drawing = Drawing();
  const int echo = drawing.LogRowShowing(shot, "<轻>Tester: 你好", 0x07E0);
  EXPECT_GE(echo, 0) << "the own echo in the near chat's colour";
  EXPECT_EQ(drawing.LogRowShowing(shot, "<全>GM250: 大家好", 0x07FE), echo + 1);
  EXPECT_EQ(drawing.LogRowShowing(shot, "<全>GM250: 大家好", 0x07E0), -1) << "another colour";
  EXPECT_TRUE(drawing.Shows(shot, "yu009", 0, 492, Rect{0, 0, 160, 8}));
}

// The server's sale broadcast shows in the log in its channel's colour; the lottery broadcast
// waits for its channel switch, off at first; a short-message result runs on the notice strip.
TEST_F(ClientChatTest, BroadcastsShowInTheLogAndTheShortMessageResultOnTheStrip) {
  boxClicksUntil_ = 0;
  EXPECT_EQ(Play(kLoginSteps + "enter-world 51 9001 300 400\n"
                               "send 49\n"
                               "send 120 t:sword50\n"
                               "send 166 t:seven\n",
                 {{150, "shot broadcast.bmp"}, {155, "quit"}}),
            0);
  const Image shot = Shot("broadcast.bmp");
  const ClientDrawing drawing = Drawing();
  const int sale = drawing.LogRowShowing(shot, "<卖>: sword50", 0xF816);
  EXPECT_EQ(sale, 0) << "the sale in its channel's colour";
  EXPECT_EQ(drawing.LogRowShowing(shot, "<字花>: seven", 0xF816), -1) << "the lottery's switch";

  std::vector<std::string> shots;
  EventSteps events = ShotsAt("sms", {120, 150, 180, 210, 240}, shots);
  events.push_back({245, "quit"});
  EXPECT_EQ(Play(kLoginSteps + "enter-world 51 9001 300 400\n"
                               "send 49\n"
                               "send 151 b:1 l:120\n",
                 events),
            0);
  EXPECT_TRUE(StripShows(shots, "简讯发送成功")) << "the result on the strip";
}

// A chat line announcing a link to a generated item shows the item's name in brackets in the
// log; the pointer held on the link opens the item pop-up beside it, and taken off closes it.
TEST_F(ClientChatTest, AnItemLinkInTheLogOpensTheItemPopUp) {
  // The sample sword, value 0, count 200: announced, then its marker in the text.
  static_assert(kSampleWeapon.id == 0x2AF9);
  constexpr const char* kRef = "F92A0000C8";
  constexpr int kRow = 0, kLinkLeft = 20 + 11 * 8, kRowTop = 96 + 16 * kRow;
  const std::string on =
      "move " + std::to_string(kLinkLeft + 20) + " " + std::to_string(kRowTop + 7);
  const int exitCode = Play(std::string(kLoginSteps + "enter-world 51 9001 300 400\n"
                                                      "send 49\n"
                                                      "send 4 b:1 l:250 x:01") +
                                kRef + " x:00" + kRef + "\n",
                            {{352, on},
                             {360, "shot link_on.bmp"},
                             {362, "move 600 200"},
                             {370, "shot link_off.bmp"},
                             {372, "quit"}});
  EXPECT_EQ(exitCode, 0);
  const Image off = Shot("link_off.bmp"), shown = Shot("link_on.bmp");
  const ClientDrawing drawing = Drawing();
  const int row = drawing.LogRowShowing(off, "<全>GM250: ", 0x07FE);
  const std::string link = std::string("【") + kSampleWeapon.name + "】";
  EXPECT_EQ(drawing.LogRowShowing(off, link, 0xFFE0, kLinkLeft), row);
  EXPECT_EQ(row, kRow);
  // Centred on the link's left end and the pointer, kept 20 pixels inside the screen.
  const int left = std::max(20, kLinkLeft - 316 / 2), top = std::max(20, kRowTop + 7 - 288 / 2);
  const Rect band{0, 0, 316, 20};  // the pop-up's top band, which no line covers
  EXPECT_TRUE(drawing.Shows(shown, "add014", left, top, band));
  EXPECT_FALSE(drawing.Shows(off, "add014", left, top, band));
}

// Family messages in the world: numbered notice 27 runs on the notice strip in the first notice
// colour; a customer-service line (message 199) shows in the log in its channel's colour; the
// daily login state brings up the free-PK warning, whose cancel ends the client normally.
TEST_F(ClientChatTest, FamilyMessagesReachTheNoticeStripTheLogAndTheFreePkBox) {
  boxClicksUntil_ = 0;
  int exitCode =
      Play(kLoginSteps +
               "enter-world 51 9001 300 400\n"
               "send 49\n"
               "send 93 b:5 w:27 b:0\n"
               "send 199 b:0 l:0 t:\xE5\xAE\xA2\xE6\x9C\x8D\xE6\xB5\x8B\xE8\xAF\x95\n",  // 客服测试
           StripShotSteps("family"));
  EXPECT_EQ(exitCode, 0);
  EXPECT_GT(MostOnStrip("family", kNoticeBacking), 100) << "the notice on the strip";
  const Image shot = Shot("family" + std::to_string(std::end(kStripShotTicks)[-1]) + ".bmp");
  const ClientDrawing drawing = Drawing();
  EXPECT_GE(drawing.LogRowShowing(shot, "<客>系统: 客服测试", 0x07E0), 0);

  // The warning's cancel button (the big box at (242, 188), the button at (150, 175) in it):
  // the client ends by itself, as the player ended it.
  exitCode = Play(kLoginSteps +
                      "enter-world 51 9001 300 400\n"
                      "send 49\n"
                      "send 93 b:4 b:1 w:256 w:0\n",
                  {{298, "shot pk.bmp"}, {300, "click 410 372"}, {302, "click 410 372"}});
  EXPECT_EQ(exitCode, 0);
  const Image box = Shot("pk.bmp");
  EXPECT_TRUE(drawing.Shows(box, "add002", 242, 188, Rect{0, 0, 150, 12})) << "the warning box";
  EXPECT_FALSE(drawing.Shows(shot, "add002", 242, 188, Rect{0, 0, 150, 12}));
}

// The competitions-and-events family in the world: sub-code 56 is answered at once with the
// zero drop request, and the reward of sub-code 44 runs on the notice strip.
TEST_F(ClientChatTest, EventFamilyAnswersAtOnceAndShowsItsRewardOnTheStrip) {
  boxClicksUntil_ = 0;
  EXPECT_EQ(Play(kLoginSteps + "enter-world 51 9001 300 400\n"
                               "send 49\n"
                               "send 169 b:56\n"
                               "expect 13 = 00 00 00 00 00 00 00 00 00\n"
                               "send 169 b:44 l:500 l:0\n",
                 {{120, "shot event1.bmp"}, {160, "shot event2.bmp"}, {165, "quit"}}),
            0)
      << ClientLogs();
  EXPECT_TRUE(StripShows({"event1.bmp", "event2.bmp"}, "获得奖励金: 500"))
      << "the reward on the strip";
}

// The overnight rest: the price question (139) answered OK sends the rest request (87); the
// start (95 [1][1]) runs "过夜休息..." on the notice strip, the scene tick asks for the end after
// 15 s (87 again) and the end (95 [2][1] with the money) finishes it.
TEST_F(ClientChatTest, TheOvernightRestIsAskedForRunsAndEnds) {
  boxClicksUntil_ = 0;
  std::vector<std::string> shots;
  EventSteps steps = ShotsAt("rest", {320, 345, 370, 395, 420}, shots);
  steps.insert(steps.end(), {{298, "move 360 306"}, {300, "click 360 306"}, {1400, "quit"}});
  const int exitCode = Play(kLoginSteps +
                                "enter-world 51 1001 800 600\n"
                                "arrive\n"
                                "send 139 l:500\n"
                                "expect 87\n"
                                "send 95 b:1 b:1\n"
                                "expect 87\n"
                                "send 95 b:2 b:1 l:800\n",
                            steps);
  EXPECT_EQ(exitCode, 0);
  EXPECT_EQ(Received(87).size(), 2u) << "the rest request and, 15 s later, its end";
  EXPECT_TRUE(StripShows(shots, "过夜休息...")) << "the rest's notice on the strip";
}

// The resource family in the world: a new verification code is asked for at once ([49][171][1]),
// and the bank lock runs on the notice strip in its colour, a quiz answer in the usual one.
TEST_F(ClientChatTest, TheResourceFamilyAsksForANewCodeAndShowsTheBankLockOnTheStrip) {
  int exitCode = Play(kLoginSteps +
                      "enter-world 51 9001 300 400\n"
                      "send 49\n"
                      "send 189 b:64 b:3\n"
                      "expect 49 171\n"
                      "send 5 l:10001 b:10\n");
  EXPECT_EQ(exitCode, 1);  // the server ended it
  std::vector<std::string> answers = Received(49);
  EXPECT_NE(std::find(answers.begin(), answers.end(), Bytes({49, 171, 1}).str()), answers.end());

  // The code the server asks for, typed into the verification window and confirmed, goes back
  // with [171][2]; the scripted server checks it against the same table.
  const std::string code = *VerificationCode(0x0101);
  boxClicksUntil_ = 0;
  exitCode = Play(kLoginSteps +
                      "enter-world 51 9001 300 400\n"
                      "send 49\n"
                      "send 189 b:64 b:1 w:257\n"
                      "expect 49 171\n"
                      "send 5 l:10001 b:10\n",
                  {{300, "type " + code},
                   {302, "key 13"},
                   {360, std::string("click ") + kMessageBoxOk},
                   {410, std::string("click ") + kMessageBoxOk},
                   {460, std::string("click ") + kMessageBoxOk}});
  EXPECT_EQ(exitCode, 1);
  answers = Received(49);
  EXPECT_NE(std::find(answers.begin(), answers.end(), Bytes({49, 171, 2}).str() + code),
            answers.end());

  const struct {
    const char* message;
    uint16_t backing;
    const char* prefix;
  } notices[] = {{"send 189 b:71 b:1\n", 0x07FF, "banklock"},
                 {"send 184 b:97 b:2\n", kNoticeBacking, "quiz"}};
  for (const auto& notice : notices) {
    boxClicksUntil_ = 0;
    exitCode = Play(std::string(kLoginSteps + "enter-world 51 9001 300 400\n"
                                              "send 49\n") +
                        notice.message,
                    StripShotSteps(notice.prefix));
    EXPECT_EQ(exitCode, 0);
    EXPECT_GT(MostOnStrip(notice.prefix, notice.backing), 100) << notice.prefix;
  }
}

}  // namespace
