// End to end, the NPC store's price list: the client answers it on the wire.
#include <string>
#include <vector>

#include "tests/support/bytes.h"
#include "tools/test_server/tests/client_fixture.h"

namespace {

class ClientStoreTest : public ClientTest {};

// The price list of message 27 (a whole 9-byte record, then three stray bytes) is taken whole:
// the client asks for the store's goods with [36][5][2] all the same.
TEST_F(ClientStoreTest, APriceListWithStrayBytesStillAsksForTheGoods) {
  boxClicksUntil_ = 0;
  const int exitCode = Play(kLoginSteps +
                                "enter-world 51 9001 300 400 item:40001/1/2\n"
                                "send 49\n"
                                "send 27 w:40001 w:1 b:2 l:350 b:7 b:7 b:7\n"
                                "expect 36\n",
                            {{150, "shot store.bmp"}, {155, "quit"}});
  EXPECT_EQ(exitCode, 0);
  // Other [36] requests go out on entering the world; the store's is the last.
  const std::vector<std::string> flags = Received(36);
  ASSERT_FALSE(flags.empty());
  EXPECT_EQ(flags.back(), Bytes({36, 5, 2}).str());
  Shot("store.bmp");  // the client still runs: the shot is there (a missing one fails)
}

}  // namespace
