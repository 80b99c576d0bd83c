// End to end, the notice strip: what the role record, rewards, reminders and pets run through it.
#include <string>
#include <vector>

#include "tools/test_server/tests/client_fixture.h"

namespace {

class ClientNoticeTest : public ClientTest {};

// Two warning letters in the role record: the message window's notice strip runs the warning in
// the first notice colour (white on its backing); a record without letters leaves the strip
// empty.
TEST_F(ClientNoticeTest, WarningLettersInTheRecordShowOnTheNoticeStrip) {
  const auto backingOnStrip = [&](const std::string& items) {
    const int exitCode = Play(kLoginSteps + "enter-world 51 9001 300 400 item:1001/2" + items +
                                  "\n"
                                  "send 49\n",
                              {{300, "shot letters.bmp"}, {305, "quit"}});
    EXPECT_EQ(exitCode, 0);
    return NoticeStripCount(Shot("letters.bmp"), kNoticeBacking);
  };
  EXPECT_GT(backingOnStrip(" item:58137 item:58137"), 100);
  EXPECT_EQ(backingOnStrip(""), 0);
}

// Delivery rewards (message 72) on a role that entered with 100 taels: the gains run on the
// notice strip, the money's first (one of two shots a little apart finds it whole, with nothing
// on the strip before it); without the message the strip stays empty.
TEST_F(ClientNoticeTest, DeliveryRewardsRunOnTheNoticeStrip) {
  boxClicksUntil_ = 0;
  const auto play = [&](const std::string& reward) {
    EXPECT_EQ(Play(kLoginSteps +
                       "enter-world 51 9001 300 400 attr:60:100\n"
                       "send 49\n" +
                       reward,
                   {{120, "shot reward1.bmp"}, {160, "shot reward2.bmp"}, {165, "quit"}}),
              0);
    return std::vector<Image>{Shot("reward1.bmp"), Shot("reward2.bmp")};
  };
  const ClientDrawing drawing = Drawing();
  bool moneyFirst = false;
  for (const Image& shot : play("send 72 l:600 l:0 l:0\n")) {
    const auto money = drawing.FindText(shot, "获得金钱500", kNoticeText, Rect{0, 70, 400, 80});
    // The backing starts one glyph gap before the text.
    moneyFirst = moneyFirst ||
                 (money.first >= 0 && NoticeStripCount(shot, kNoticeBacking, money.first - 8) == 0);
  }
  EXPECT_TRUE(moneyFirst) << "the money's notice, first on the strip";
  for (const Image& shot : play("")) EXPECT_EQ(NoticeStripCount(shot, kNoticeBacking), 0);
}

// A land-tax reminder from the house family (187) runs on the notice strip with the village's
// name and the plot first (one of two shots a little apart finds the start whole).
TEST_F(ClientNoticeTest, ALandTaxReminderRunsOnTheNoticeStrip) {
  boxClicksUntil_ = 0;
  EXPECT_EQ(Play(kLoginSteps + "enter-world 51 9001 300 400\n"
                               "send 187 b:14 w:21006 b:12 b:3\n",
                 {{120, "shot tax1.bmp"}, {160, "shot tax2.bmp"}, {165, "quit"}}),
            0);
  EXPECT_TRUE(StripShows({"tax1.bmp", "tax2.bmp"}, "梅村12 号")) << "the reminder on the strip";
}

// A paid rest in a house (188.42) starts the rest: the client confirms it (87) and says so on the
// notice strip; a land-tax reminder (187.14) follows it there.
TEST_F(ClientNoticeTest, APaidRestAndATaxReminderRunOnTheNoticeStrip) {
  boxClicksUntil_ = 0;
  std::vector<std::string> shots;
  EventSteps events = ShotsAt("rest", {100, 130, 160, 190, 220, 250, 280, 310}, shots);
  events.push_back({315, "quit"});
  EXPECT_EQ(Play(kLoginSteps + "enter-world 51 9001 300 400\n"
                               "send 188 b:42 b:1 l:5000\n"
                               "expect 87\n"
                               "send 187 b:14 w:21006 b:12 b:3\n",
                 events),
            0);
  EXPECT_TRUE(StripShows(shots, "过夜休息")) << "the rest on the strip";
  EXPECT_TRUE(StripShows(shots, "梅村12 号")) << "the reminder after it";
}

// A pet listed, chosen and fed: its reaction runs on the notice strip in the pet results' colour.
TEST_F(ClientNoticeTest, APetsReactionRunsOnTheNoticeStripInItsColour) {
  constexpr uint16_t kPetNoticeBacking = 0xF800;
  boxClicksUntil_ = 0;
  const int exitCode = Play(kLoginSteps +
                                "enter-world 51 9001 300 400\n"
                                "send 49\n"
                                "send 183 b:12 b:1 b:0 w:52001 s1:Bao b:7 l:500 b:60 b:5 b:11 b:12 "
                                "b:13 b:14 b:50 b:0 b:3 "
                                "l:0 l:0 l:0 l:0 l:0 l:0 l:0 l:0\n"
                                "send 183 b:14 b:1\n"
                                "send 183 b:17 b:1\n",
                            StripShotSteps("pet"));
  EXPECT_EQ(exitCode, 0);
  EXPECT_GT(MostOnStrip("pet", kPetNoticeBacking), 100) << "the reaction on the strip";
}

}  // namespace
