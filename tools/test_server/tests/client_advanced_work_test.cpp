// End to end, the advanced-skill work: a worn-out mining pick with a spare in the bag starts the
// work again with the spare, and the working cursor's repeat sends the next round by itself.
#include <string>

#include "tools/make_content/item_content.h"
#include "tools/test_server/tests/client_fixture.h"

namespace {

class ClientAdvancedWorkTest : public ClientTest {};

TEST_F(ClientAdvancedWorkTest, ASparePickRestartsTheWorkAndTheRepeatGoesOn) {
  static_assert(kSampleMiningPick.id == 0xB094);
  const int exitCode =
      Play(kLoginSteps +
               "enter-world 51 9001 300 400 item:45204/0/1 item:45204/0/1 attr:22:100\n"
               "arrive\n"
               "send 105 w:45204 w:0 b:1 b:0\n"
               // start: mode 1, no zone kind yet, the spare's value 0 and kind 1
               "expect 160 = 04 .. .. .. .. 01 00 00 00 00 00 00 00 01 ..\n"
               // the repeat 8 s later: mode 2 with the same tool
               "expect 160 = 04 .. .. .. .. 02 00 00 00 00 00 00 00 01 ..\n",
           {{320, "leap 8100"}, {360, "quit"}});
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  EXPECT_EQ(Received(160).size(), 2u);
}

}  // namespace
