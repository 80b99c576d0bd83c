// End to end, the school specialities window: the server's points and values open it, two raises
// of the first speciality and OK send the values back.
#include <string>
#include <tuple>
#include <vector>

#include "tools/test_server/tests/client_fixture.h"

namespace {

class ClientSchoolTest : public ClientTest {};

// The window at (275, 150); the first raise button at (128, 30), OK at (206, 170).
constexpr int kFeatureX = 275, kFeatureY = 150;
constexpr uint16_t kSchoolNameBlue = 0x001F, kSchoolValueInk = 0x0841, kSchoolRaisedRed = 0xF800;

// Ten points over values all 0: two presses on 毒's raise button turn it to a red 2 and leave
// 8 points; OK sends [161][20][8][2, 0, ...] and closes the window.
TEST_F(ClientSchoolTest, TwoRaisesAndOkSendTheSpecialities) {
  boxClicksUntil_ = 0;
  const int exitCode = Play(kLoginSteps +
                                "enter-world 51 9001 300 400\narrive\n"
                                "send 191 b:20 b:10 z:20\n"
                                "expect 161 20\n",
                            {{300, "move 700 560"},
                             {304, "shot school_feature.bmp"},
                             {306, "move 410 187"},
                             {308, "click 410 187"},  // 毒's raise button
                             {312, "click 410 187"},
                             {316, "move 700 560"},
                             {320, "shot school_feature_raised.bmp"},
                             {322, "move 505 330"},
                             {324, "click 505 330"},  // OK
                             {330, "move 700 560"},
                             {334, "shot school_feature_sent.bmp"},
                             {340, "quit"}});
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  const ClientDrawing drawing = Drawing();
  const Image opened = Shot("school_feature.bmp"), raised = Shot("school_feature_raised.bmp"),
              sent = Shot("school_feature_sent.bmp");
  EXPECT_TRUE(drawing.Shows(opened, "amuse21", kFeatureX, kFeatureY, Rect{0, 0, 120, 20}));
  for (const auto& [name, x, y] : {std::tuple{"毒", 28, 30}, {"拳掌", 28, 138}, {"枪", 173, 138}})
    EXPECT_TRUE(drawing.ShowsText(opened, name, kSchoolNameBlue, kFeatureX + x, kFeatureY + y, 40))
        << name;
  EXPECT_TRUE(
      drawing.ShowsText(opened, "点数", kSchoolNameBlue, kFeatureX + 28, kFeatureY + 172, 40));
  // Values and points end at x 110 (255 in the right column).
  EXPECT_TRUE(
      drawing.ShowsText(opened, "10", kSchoolValueInk, kFeatureX + 94, kFeatureY + 172, 16));
  EXPECT_TRUE(drawing.ShowsText(opened, "0", kSchoolValueInk, kFeatureX + 102, kFeatureY + 30, 8));
  EXPECT_TRUE(drawing.ShowsText(opened, "0", kSchoolValueInk, kFeatureX + 247, kFeatureY + 138, 8));
  EXPECT_TRUE(
      drawing.Shows(opened, "yes001", kFeatureX + 206, kFeatureY + 170, Rect{0, 0, 48, 20}));
  EXPECT_TRUE(drawing.ShowsText(raised, "2", kSchoolRaisedRed, kFeatureX + 102, kFeatureY + 30, 8));
  EXPECT_TRUE(drawing.ShowsText(raised, "8", kSchoolValueInk, kFeatureX + 102, kFeatureY + 172, 8));
  const std::vector<std::string> requests = Received(161);
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0], std::string("\xA1\x14\x08\x02", 4) + std::string(19, '\0'));
  EXPECT_FALSE(drawing.Shows(sent, "amuse21", kFeatureX, kFeatureY, Rect{0, 0, 120, 20}))
      << "OK closed the window";
}

// The status answer for a member who is not the master opens the members window in view mode:
// the status values, the specialities with their signs and the list of duties and members.
TEST_F(ClientSchoolTest, TheStatusAnswerShowsTheMembersWindow) {
  boxClicksUntil_ = 0;
  // The script's texts stay ASCII: this file's literals are already in the client's code page,
  // which the server would convert to once more.
  const std::string status =
      "z:4 s1:Ann z:13 s1:Old z:13 z:2 s1:Sky z:5 l:900 l:1000 l:0 l:0 w:2 b:7 b:8 l:70000 "
      "w:0 w:65506 z:16 z:1 w:3 w:4 z:2 b:0 z:3";
  const std::string holders = "s1:Ann z:13 z:119", roster = "w:1 s1:Bob z:13 s1:Elder z:3 b:1";
  const int exitCode =
      Play(kLoginSteps + "enter-world 51 9001 300 400\narrive\nsend 191 b:7 " + status + " " +
               holders + " " + roster + "\n",
           {{300, "move 700 560"}, {304, "shot school_members.bmp"}, {310, "quit"}});
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  const ClientDrawing drawing = Drawing();
  const Image shot = Shot("school_members.bmp");
  constexpr int kX = 25, kY = 80;
  EXPECT_TRUE(drawing.Shows(shot, "teach01", kX, kY, Rect{0, 0, 40, 40}));
  EXPECT_TRUE(drawing.ShowsText(shot, "门派名称_", 0x07FF, kX + 55, kY + 68, 80));
  EXPECT_TRUE(drawing.ShowsText(shot, "Sky", 0xFFFF, kX + 135, kY + 68, 80));
  EXPECT_TRUE(drawing.ShowsText(shot, "900", 0xFFFF, kX + 135, kY + 125, 80));
  EXPECT_TRUE(drawing.ShowsText(shot, "毒+0", 0xF81F, kX + 220, kY + 263, 64));
  EXPECT_TRUE(drawing.ShowsText(shot, "医-30", 0xF81F, kX + 220, kY + 283, 64));
  EXPECT_TRUE(drawing.ShowsText(shot, "位阶封号    Ann", 0xFFE0, kX + 390, kY + 107, 224));
  EXPECT_TRUE(drawing.ShowsText(shot, "Bob             Elder", 0xFFFF, kX + 390, kY + 287, 224));
}

}  // namespace
