// The voucher slot machine's messages: the play result (190/16, 169/151/58, 169/184) and the
// bonus draw (189/72) reach the machine while it is open; cut at every length they are dropped
// whole, never read past their end.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "handlers/core/receive_dispatch.h"
#include "handlers/tests/social_fixture.h"
#include "tests/support/bytes.h"
#include "tests/support/port_layers.h"
#include "world/ports/trade_port.h"

namespace {

// Writes each call down as the method name and the item number, so a test can compare whole
// strings. The list belongs to the fixture and is held by reference, so it must outlive the
// recorder.
class VoucherSlotRecorder : public TradePort {
 public:
  explicit VoucherSlotRecorder(Strings& calls) : calls_(calls) {}
  bool SlotMachineExists() const override { return open; }
  void ShowLabaResult(uint16_t item) override {
    calls_.push_back("ShowLabaResult " + std::to_string(item));
  }
  void SetBonusResult(uint16_t item) override {
    calls_.push_back("SetBonusResult " + std::to_string(item));
  }
  bool open = true;

 private:
  Strings& calls_;
};

class VoucherSlotMessagesTest : public SocialTest {
 protected:
  void SetUp() override {
    SocialTest::SetUp();
    // The recorder is layered over the base fixture's set-up, and the pointer is kept so a test
    // can change open afterwards.
    slot = &LayerAnswer<TradePort>(std::make_unique<VoucherSlotRecorder>(calls));
  }
  Strings calls;
  VoucherSlotRecorder* slot = nullptr;
};

struct VoucherSlotMessage {
  uint8_t code;
  std::string payload;
  const char* call;
  const char* notice;
};

// The first two numbers are above 32767, so a signed 16-bit read would show up as a negative item.
// The third row carries a second code byte before its item.
const VoucherSlotMessage kVoucherSlotMessages[] = {
    {190, Bytes{16}.U16(48015).str(), "ShowLabaResult 48015", nullptr},
    {169, Bytes{151}.U8(58).U16(37125).str(), "ShowLabaResult 37125", nullptr},
    {169, Bytes{184}.U16(28166).str(), "ShowLabaResult 28166", nullptr},
    {189, Bytes{72}.U16(28312).str(), "SetBonusResult 28312", "恭喜获得\"拉霸加码送\"一次机会"},
};

TEST_F(VoucherSlotMessagesTest, WholeMessagesReachTheOpenMachine) {
  for (const VoucherSlotMessage& m : kVoucherSlotMessages) {
    DispatchLogged(m.code, m.payload);
    EXPECT_EQ(calls, Strings{m.call}) << int(m.code);
    EXPECT_EQ(TakeNotices(), m.notice ? Strings{m.notice} : Strings{}) << int(m.code);
    // Each row expects a list of exactly one call, so the last row's call must go first.
    calls.clear();
  }
}

TEST_F(VoucherSlotMessagesTest, WithoutTheMachineTheResultAndBonusGoNowhere) {
  slot->open = false;
  // One play result and the bonus draw stand for both calls of the port.
  for (const VoucherSlotMessage& m : {kVoucherSlotMessages[0], kVoucherSlotMessages[3]}) {
    DispatchLogged(m.code, m.payload);
    EXPECT_TRUE(calls.empty()) << int(m.code);
  }
}

TEST_F(VoucherSlotMessagesTest, CutAtEveryLengthTheyChangeNothing) {
  for (const VoucherSlotMessage& m : kVoucherSlotMessages) {
    // Starts at the empty payload and stops one byte before the whole message. For the four-byte
    // 169/151/58 row, cut 3 holds both codes and half of the item.
    for (size_t length = 0; length < m.payload.size(); ++length) {
      DispatchLogged(m.code, m.payload.substr(0, length));
      EXPECT_TRUE(calls.empty()) << int(m.code) << " cut at " << length;
      EXPECT_EQ(TakeNotices(), Strings{}) << int(m.code) << " cut at " << length;
    }
  }
}

}  // namespace
