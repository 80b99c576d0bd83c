// End to end, the advanced-skill work: a worn-out mining pick with a spare in the bag starts the
// work again with the spare, and the working cursor's repeat sends the next round by itself; the
// server's removal of the role's work area ends the work, so no round follows; a press on the own
// zone's tree asks for its workers.
#include <algorithm>
#include <cstdint>
#include <string>

#include "tests/support/bmp_image.h"
#include "tools/make_content/item_content.h"
#include "tools/make_content/placed_object_pictures.h"
#include "tools/test_server/tests/client_fixture.h"

namespace {

// A worn-out pick with a spare in bag 3 starts the work with the spare: mode 1, no zone kind yet,
// the spare's value 0 and kind 1.
const std::string kSpareStart =
    kLoginSteps +
    "enter-world 51 9001 300 400 item:45204/0/1 item:45204/0/1 attr:22:100\n"
    "arrive\n"
    "send 105 w:45204 w:0 b:1 b:0\n"
    "expect 160 = 04 .. .. .. .. 01 00 00 00 00 00 00 00 01 ..\n";

class ClientAdvancedWorkTest : public ClientTest {};

TEST_F(ClientAdvancedWorkTest, ASparePickRestartsTheWorkAndTheRepeatGoesOn) {
  static_assert(kSampleMiningPick.id == 0xB094);
  const int exitCode =
      Play(kSpareStart +
               // the repeat 8 s later: mode 2 with the same tool
               "expect 160 = 04 .. .. .. .. 02 00 00 00 00 00 00 00 01 ..\n",
           {{320, "leap 8100"}, {360, "quit"}});
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  EXPECT_EQ(Received(160).size(), 2u);
}

TEST_F(ClientAdvancedWorkTest, TheRemovalOfTheWorkAreaEndsTheWork) {
  const int exitCode =
      Play(kSpareStart +
               // the role (10001) may work area 77; the area is placed, then taken back
               "send 189 b:3 l:10001 b:1 w:77\n"
               "send 189 b:2 w:59001 l:900 w:77 w:330 w:420 b:1\n"
               "send 189 b:2 w:59001 l:900 w:77 w:0 w:0 b:2\n",
           {{320, "leap 8100"}, {360, "quit"}});
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  EXPECT_EQ(Received(160).size(), 1u) << "no round after the area is gone";
}

// The server places a logging zone of the own role beside it, drawn as its red tree; the mouse on
// the tree shows the timber's name and a press on it asks for the zone's workers.
TEST_F(ClientAdvancedWorkTest, APressOnTheOwnTreesAsksForTheirWorkers) {
  const int exitCode = Play(kLoginSteps +
                                "enter-world 51 9001 300 400 attr:22:100\n"
                                "arrive\n"
                                "send 189 b:2 w:59301 l:10001 w:77 w:450 w:400 b:1\n"
                                "expect 160 = 07 4D 00\n",
                            {{300, "shot zone.bmp"},
                             {302, "move 450 270"},
                             {306, "shot label.bmp"},
                             {308, "click 450 270"},
                             {340, "quit"}});
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  const Image shot = Shot("zone.bmp");
  const auto crown = std::count_if(shot.rgb.begin(), shot.rgb.end(), [](uint32_t rgb) {
    const unsigned colour = Rgb565Of(rgb);
    return colour == kRedTreeCrowns565[0] || colour == kRedTreeCrowns565[1];
  });
  EXPECT_GT(crown, 15000) << "the zone's red tree stands on the map";
  // The mouse on the tree shows the zone's resource in yellow.
  const ClientDrawing drawing = Drawing();
  EXPECT_LT(drawing.FindText(shot, kSampleTimber.name, 0xFFE0, {0, 0, 760, 430}).first, 0);
  EXPECT_GE(drawing.FindText(Shot("label.bmp"), kSampleTimber.name, 0xFFE0, {0, 0, 760, 430}).first,
            0);
}

}  // namespace
