// End to end, the server's one-line broadcasts: sale lines in the message window, newest below,
// in the sale channel's colour; the address count on the notice strip.
#include <string>
#include <vector>

#include "tools/test_server/tests/client_fixture.h"

namespace {

class ClientBroadcastTest : public ClientTest {};

constexpr uint16_t kSaleColour = 0xF816;

// Two sale broadcasts with Chinese texts (sent as GBK) take the top two rows of the log in
// their order; the address count (message 141) runs on the notice strip as count, " IP: " and
// the text.
TEST_F(ClientBroadcastTest, SaleLinesShowInTheLogAndTheAddressCountOnTheStrip) {
  boxClicksUntil_ = 0;
  std::vector<std::string> shots;
  EventSteps events = ShotsAt("sale", {120, 150, 180, 210, 240}, shots);
  events.push_back({245, "quit"});
  EXPECT_EQ(Play(kLoginSteps +
                     "enter-world 51 9001 300 400\n"
                     "send 49\n"
                     "send 120 t:\xE5\x87\xBA\xE5\x94\xAE\xE5\xAE\x9D\xE5\x89\x91\n"  // 出售宝剑
                     "send 120 t:\xE6\xB1\x82\xE8\xB4\xAD\xE9\x93\x81\xE7\x9F\xBF\n"  // 求购铁矿
                     "send 141 l:3 t:10.0.0.7\n",
                 events),
            0);
  const Image shot = Shot(shots.back());
  const ClientDrawing drawing = Drawing();
  EXPECT_EQ(drawing.LogRowShowing(shot, "<卖>: 出售宝剑", kSaleColour), 0);
  EXPECT_EQ(drawing.LogRowShowing(shot, "<卖>: 求购铁矿", kSaleColour), 1);
  EXPECT_TRUE(StripShows(shots, "3 IP: 10.0.0.7")) << "the address count on the strip";
}

}  // namespace
