// End to end, the organisation's invitation and its members online: message 84 from a player in
// view opens the invitation, whose accept answers him by id; message 92 lists the members, and
// its close button takes the list away.
#include <string>
#include <vector>

#include "tests/support/bytes.h"
#include "tools/test_server/tests/client_fixture.h"

namespace {

// One client session plays both windows in turn. The tick-timed steps move the pointer, click and
// take shots, while the script feeds the server's messages and waits for the client's answers. The
// pictures and the recorded answers are checked only once the session has ended.
class ClientOrgMembersTest : public ClientTest {};

// The same id introduces the man in view, signs the invitation and must come back in the accept.
constexpr int kInviter = 5001;
// The invitation at (109, 49), its accept button at (229, 383), 59 x 28.
constexpr int kAcceptX = 109 + 229 + 29, kAcceptY = 49 + 383 + 14;
// The members at (230, 65), their close button at (425, 28), 16 x 16.
constexpr int kCloseX = 230 + 425 + 8, kCloseY = 65 + 28 + 8;

// The organisation "Wolves" with one member named and its first rule.
const std::string kRecord =
    "s1:Wolves z:14 s1:Ann z:13 z:238 l:100 l:300 l:200 l:0 s1:Obey z:96 z:1414";

TEST_F(ClientOrgMembersTest, TheInvitationIsAcceptedAndTheMembersListCloses) {
  boxClicksUntil_ = 0;
  std::vector<std::string> gone;
  // The pointer is parked at (700, 560) before each shot, so no button is drawn under it. Each
  // click comes four ticks after the move to its button.
  EventSteps steps = {{300, "move 700 560"},
                      {310, "shot org_invitation.bmp"},
                      {320, "move " + std::to_string(kAcceptX) + " " + std::to_string(kAcceptY)},
                      {324, "click " + std::to_string(kAcceptX) + " " + std::to_string(kAcceptY)},
                      {340, "move 700 560"},
                      {360, "shot org_members.bmp"},
                      {370, "move " + std::to_string(kCloseX) + " " + std::to_string(kCloseY)},
                      {374, "click " + std::to_string(kCloseX) + " " + std::to_string(kCloseY)},
                      {380, "move 700 560"}};
  // The shot at tick 420 leaves the window 46 ticks to close after the click at 374.
  for (const auto& step : ShotsAt("org_members_gone", {420}, gone)) steps.push_back(step);
  steps.push_back({430, "quit"});
  // Rival must appear before message 84, which carries his id but not his name. Waiting for 79
  // holds the members list back until the invitation is answered.
  const int exitCode =
      Play(kLoginSteps + "enter-world 51 9001 300 400\n"
                         "arrive\n"
                         "man-appear " + std::to_string(kInviter) + " 51 340 400 0 Rival 1 20\n"
                         "send 84 l:" + std::to_string(kInviter) + " " + kRecord + "\n"
                         "expect 79\n"
                         "send 92 s1:Rival b:2 s1:Boss s1:Ann b:3 s1:\n",
           steps);
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  // Comparing the whole list also fails on a second answer.
  EXPECT_EQ(Received(79), std::vector<std::string>{Bytes({79, 1}).I32(kInviter).str()})
      << ClientLogs();

  const ClientDrawing drawing = Drawing();
  const Image invitation = Shot("org_invitation.bmp");
  // The compared part starts 20 pixels inside the picture, so its screen position shifts by the
  // same 20.
  EXPECT_TRUE(drawing.Shows(invitation, "org017s", 109 + 20, 49 + 20, Rect{20, 20, 200, 60}))
      << "the invitation";
  EXPECT_TRUE(drawing.ShowsText(invitation, "Ann", 0xFFFF, 229, 145, 114)) << "the first member";
  EXPECT_TRUE(drawing.ShowsText(invitation, "1.Obey", 0xFFFF, 165, 335, 500)) << "the first rule";
  // Three digits of 8 pixels take 24, so the text starts at 628.
  EXPECT_TRUE(drawing.ShowsText(invitation, "100", 0xFFFF, 652 - 24, 143, 114))
      << "the first figure, ending at 652";
  EXPECT_TRUE(drawing.ShowsText(invitation, "Rival邀请是否愿意加入组织？", 0xFFFF,
                                (620 - 5) / 2, 395, 500))
      << "the question";

  const Image members = Shot("org_members.bmp");
  EXPECT_TRUE(drawing.Shows(members, "add025s", 230 + 20, 65 + 20, Rect{20, 20, 400, 80}))
      << "the members window";
  EXPECT_TRUE(drawing.ShowsText(members, "姓名", 0xFFE0, 230 + 125, 65 + 85, 114));
  EXPECT_TRUE(drawing.ShowsText(members, "Rival", 0xFFFF, 230 + 60, 65 + 105, 144));
  EXPECT_TRUE(drawing.ShowsText(members, "Boss", 0xFFFF, 230 + 270, 65 + 105, 80));
  // Rows are 20 pixels apart: Rival's is at 105, Ann's at 125.
  EXPECT_TRUE(drawing.ShowsText(members, "3", 0xFFFF, 230 + 236, 65 + 125, 16))
      << "the second member's rank";
  // The same part matched while the list was open, so a mismatch here means it closed.
  EXPECT_FALSE(drawing.Shows(Shot(gone.back()), "add025s", 230 + 20, 65 + 20, Rect{20, 20, 400, 80}))
      << "the list is gone";
}

}  // namespace
