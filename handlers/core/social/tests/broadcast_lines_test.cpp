// The broadcasts and short results the receive dispatcher hands on: sale and lottery lines in
// the message log, the address count and the short-message result on the notice line.
#include "handlers/core/social/broadcast_lines.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/errors.h"
#include "base/globals.h"
#include "handlers/core/receive_dispatch.h"
#include "tests/support/bytes.h"
#include "tests/support/kit_relay.h"
#include "tests/support/port_layers.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/shell_port.h"

namespace {

// Sends server messages through Dispatch and compares everything that reaches the player with the
// expected strings, in order. One fake stands behind the chat and shell ports and keeps a single
// list, tagging log lines with channel, flag and speaker and notices with their colour, so a wrong
// target or a wrong number fails the comparison. The fixture installs a new fake before each test.
// Refused payloads go straight to the handlers, where the RangeError can be seen.
class Screen : public ChatPort, public ShellPort {
 public:
  void AddLogLine(const std::string& text, int32_t channel, int32_t flag,
                  int32_t speaker) override {
    shown.push_back(text + "|log " + std::to_string(channel) + " " + std::to_string(flag) + " " +
                    std::to_string(speaker));
  }
  void AddNotice(const std::string& text, int32_t colour) {
    shown.push_back(text + "|notice " + std::to_string(colour));
  }
  bool ChannelSwitch(int32_t channel) const override { return channel != 10 || lotteryOn; }
  bool lotteryOn = true;
  std::vector<std::string> shown;
};

class BroadcastLinesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    screen = &LayerAnswer<ChatPort, ShellPort>(std::make_unique<Screen>());
    RelayNotices(*screen);
  }
  void TearDown() override { FreeAllGlobals(); }
  Screen* screen = nullptr;
};

TEST_F(BroadcastLinesTest, TheDispatcherHandsEachMessageToItsLine) {
  // For 151 the first byte is the outcome: 1 reports success, 2 failure, while 3 and 10 show
  // nothing. An empty address in 141 still gives its notice.
  const struct {
    uint8_t code;
    std::string payload;
    std::vector<std::string> shown;
  } cases[] = {
      {120, "sword 50", {"<卖>: sword 50|log 15 1 -1"}},
      {166, "7 wins", {"<字花>: 7 wins|log 8 1 -1"}},
      {141, Bytes().I32(3).Raw("1.2.3.4").str(), {"3 IP: 1.2.3.4|notice 0"}},
      {141, Bytes().I32(0).str(), {"0 IP: |notice 0"}},
      {151, Bytes().U8(1).I32(120).str(), {"简讯发送成功  剩余点数:120点|notice 0"}},
      {151, Bytes().U8(2).I32(0).str(), {"简讯发送失败  剩余点数:0点|notice 0"}},
      {151, Bytes().U8(3).I32(5).str(), {}},
      {151, Bytes().U8(10).I32(5).str(), {}},
  };
  for (const auto& c : cases) {
    screen->shown.clear();
    Dispatch(c.code, c.payload);
    EXPECT_EQ(screen->shown, c.shown) << int(c.code) << " " << c.payload;
  }
}

// The switch asked is channel 10, although the line itself is logged on channel 8. The sale line
// sent afterwards proves that the log still works.
TEST_F(BroadcastLinesTest, TheLotteryLineWaitsForItsChannelSwitch) {
  screen->lotteryOn = false;
  Dispatch(166, "7 wins");
  Dispatch(120, "still sold");
  EXPECT_EQ(screen->shown, std::vector<std::string>{"<卖>: still sold|log 15 1 -1"});
}

// A count or point number that is negative or cut short drops the message; the points are read
// even for a sub-code that shows nothing.
TEST_F(BroadcastLinesTest, ShortOrNegativeNumbersAreRefused) {
  // In turn: negative points, negative points under a silent sub-code, and two of the four point
  // bytes.
  for (const std::string& payload :
       {Bytes().U8(1).I32(-1).str(), Bytes().U8(3).I32(-1).str(), Bytes().U8(1).U16(5).str()}) {
    EXPECT_THROW(HandleSmsResult(payload), RangeError);
  }
  EXPECT_THROW(HandleIpNotice(Bytes().I32(-2).Raw("x").str()), RangeError);
  EXPECT_THROW(HandleIpNotice("ab"), RangeError);
  EXPECT_TRUE(screen->shown.empty());
}

}  // namespace
