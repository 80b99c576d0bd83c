// End to end, the banker dice table: message 154 opens it over the whole screen; after the cup's
// shake a bet typed for an area and the throw send the bets; the server's dice and money lift the
// cup and show the loss with the question; cancelling leaves the table.
#include <cstring>
#include <string>
#include <vector>

#include "gfx/wb_file.h"
#include "gfx/wb_pic.h"
#include "platform/rect.h"
#include "tests/support/bmp_image.h"
#include "tools/test_server/tests/client_fixture.h"

namespace {

class ClientDiceTableTest : public ClientTest {};

// Area 3 of the table, the throw button and the OK/cancel box's cancel button.
constexpr int kDiceArea3X = 492, kDiceArea3Y = 180;
constexpr int kDiceThrowX = 189, kDiceThrowY = 421;
constexpr int kDiceCancelX = 444, kDiceCancelY = 307;
constexpr uint16_t kDiceTextYellow = 0xFFE0;

// Whether the shot shows the whole keyed picture of the archive at (x, y); read while a
// drawing checker holds the installation's data folder.
bool ShowsArchivePicture(const char* archiveName, const Image& shot, const char* name, int x,
                         int y) {
  const auto archive = OpenOptionalArchive(archiveName);
  const int entry = archive ? archive->IndexOf(name) : -1;
  if (entry < 0) return false;
  Twb_Mem8bit picture;
  archive->Seek(entry, 0);
  picture.LoadFromMrg(*archive, entry);
  picture.SetKeyFlag(1);
  picture.SetColorKey(0);
  Twb_PlainPic drawn;
  drawn.SetSize(kShotWidth, kShotHeight);
  std::memset(drawn.Pixels, 0, size_t(kShotWidth) * kShotHeight * 2);
  drawn.DrawTo(x, y, picture, 1);
  int seen = 0, differing = 0;
  for (int row = 0; row < kShotHeight; ++row) {
    for (int column = 0; column < kShotWidth; ++column) {
      const uint16_t pixel = drawn.Pixels[size_t(row) * kShotWidth + size_t(column)];
      if (pixel == 0) continue;
      ++seen;
      differing += Rgb565Of(shot.At(column, row)) != pixel;
    }
  }
  return seen > 0 && differing == 0;
}

// The banker table's pictures, and the group table's own.
bool ShowsTablePicture(const Image& shot, const char* name, int x, int y) {
  return ShowsArchivePicture("pic\\Gamble1.mrg", shot, name, x, y);
}
bool ShowsGroupPicture(const Image& shot, const char* name, int x, int y) {
  return ShowsArchivePicture("pic\\Gamble2.mrg", shot, name, x, y);
}

TEST_F(ClientDiceTableTest, ABetIsThrownTheResultShownAndTheTableLeft) {
  boxClicksUntil_ = 0;
  const EventSteps events = {{300, "move 760 580"},
                             {302, "shot table.bmp"},
                             {420, "move " + At(kDiceArea3X, kDiceArea3Y)},
                             {422, "click " + At(kDiceArea3X, kDiceArea3Y)},
                             {426, "type 500"},
                             {430, "key 13"},
                             {434, "move " + At(kDiceThrowX, kDiceThrowY)},
                             {436, "click " + At(kDiceThrowX, kDiceThrowY)},
                             {440, "move 760 580"},
                             {536, "shot lifted.bmp"},
                             {600, "shot result.bmp"},
                             {604, "move " + At(kDiceCancelX, kDiceCancelY)},
                             {606, "click " + At(kDiceCancelX, kDiceCancelY)},
                             {700, "quit"}};
  const int exitCode = Play(kLoginSteps +
                                "enter-world 51 9001 300 400 attr:60:10000\narrive\n"
                                "send 154 b:1\n"
                                "expect 126 = 03 F4 01\n"
                                "send 155 b:1 b:2 b:3 l:9500\n"
                                "expect 125 = 00\n",
                            events);
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  const ClientDrawing drawing = Drawing();
  const Image table = Shot("table.bmp"), lifted = Shot("lifted.bmp"), result = Shot("result.bmp");
  EXPECT_TRUE(ShowsTablePicture(table, "Cup1", 486, 5) || ShowsTablePicture(table, "Cup", 485, 5))
      << "the cup";
  EXPECT_TRUE(ShowsTablePicture(table, "BtnDice2bs", 310, 400) ||
              ShowsTablePicture(table, "BtnDice2a", 310, 400))
      << "the repeat button, up";
  EXPECT_TRUE(drawing.ShowsText(table, "10000", kDiceTextYellow, 660, 255, 100)) << "the own money";
  EXPECT_TRUE(ShowsTablePicture(lifted, "Dice1", 588, 95)) << "the first die";
  EXPECT_TRUE(ShowsTablePicture(lifted, "Dice2", 565, 115)) << "the second die";
  EXPECT_TRUE(ShowsTablePicture(lifted, "Dice3", 615, 120)) << "the third die";
  EXPECT_TRUE(ShowsTablePicture(lifted, "5o", 466, 160)) << "the chip on area 3";
  EXPECT_TRUE(drawing.ShowsText(lifted, "9500", kDiceTextYellow, 660, 255, 100)) << "the new money";
  EXPECT_TRUE(drawing.ShowsLargeText(result, "你输了500元", kDiceTextYellow, 330, 90, 300));
  EXPECT_EQ(Received(126).size(), 1u);
}

// The group table outside a group: only its pictures show; the own role is no leader, so its
// leave button also leaves the group.
TEST_F(ClientDiceTableTest, TheGroupTableShowsAndAMemberLeavesItAndTheGroup) {
  boxClicksUntil_ = 0;
  const EventSteps events = {{300, "move 760 580"},  {320, "shot group.bmp"}, {324, "move 600 410"},
                             {326, "click 600 410"}, {330, "move 760 580"},   {400, "quit"}};
  const int exitCode = Play(kLoginSteps +
                                "enter-world 51 9001 300 400 attr:60:10000\narrive\n"
                                "send 154 b:3\n"
                                "expect 125 = 00\n"
                                "expect 41\n",
                            events);
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  const ClientDrawing drawing = Drawing();
  const Image group = Shot("group.bmp");
  EXPECT_TRUE(ShowsGroupPicture(group, "Throw1s", 340, 400) ||
              ShowsGroupPicture(group, "Throw1", 340, 400))
      << "the throw button, up";
  EXPECT_TRUE(ShowsGroupPicture(group, "Totals", 640, 150) ||
              ShowsGroupPicture(group, "Total", 640, 150))
      << "the pot's label";
  EXPECT_FALSE(drawing.ShowsText(group, "10000", kDiceTextYellow, 655, 290, 100))
      << "no texts without a group";
}

}  // namespace
