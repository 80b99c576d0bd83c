// Message 156: the locked accounts listed for the game master.
#include "handlers/core/lock_list.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/errors.h"
#include "base/globals.h"
#include "tests/support/bytes.h"
#include "tests/support/port_layers.h"
#include "ui/item_links.h"
#include "ui/ports/shell_port.h"

namespace {

// Each call adds one entry, so the number of entries is the number of times the list was opened,
// even when it had no lines.
class LockListHooks : public ShellPort {
 public:
  void ShowLockList(const std::vector<std::string>& shown) override { lists.push_back(shown); }
  std::vector<std::vector<std::string>> lists;
};

class LockListTest : public ::testing::Test {
 protected:
  void SetUp() override { hooks = &LayerAnswer<ShellPort>(std::make_unique<LockListHooks>()); }
  void TearDown() override { FreeAllGlobals(); }
  LockListHooks* hooks = nullptr;
};

TEST_F(LockListTest, EachRecordIsALineWithItsReasonText) {
  // A record is seven bytes: id, reason and a two-byte number. The line puts four spaces before
  // the reason text and three after it, so without a text seven spaces remain, as for reasons 13
  // and 0.
  HandleLockList(Bytes()
                     .I32(12345)
                     .U8(2)
                     .U16(7)
                     .I32(8)
                     .U8(12)
                     .U16(65535)
                     .I32(9)
                     .U8(13)
                     .U16(1)  // no such reason: no text
                     .I32(10)
                     .U8(0)
                     .U16(0));
  ASSERT_EQ(hooks->lists.size(), 1u);
  EXPECT_EQ(hooks->lists[0],
            (std::vector<std::string>{"12345    太多命令   7", "8    吃公家饭   65535", "9       1",
                                      "10       0"}));
  HandleLockList({});
  EXPECT_EQ(hooks->lists.back(), std::vector<std::string>{}) << "an empty list still opens";
}

// All records are read before the list is shown. A cut at 8 to 13 has one good record in front,
// yet nothing may open.
TEST_F(LockListTest, ACutRecordOrANegativeIdDropsTheMessage) {
  const std::string two = Bytes().I32(1).U8(1).U16(2).I32(2).U8(1).U16(2);
  for (size_t cut = 1; cut < two.size(); ++cut) {
    // Seven bytes are a complete message with one line and would rightly be shown.
    if (cut == 7) continue;  // one whole record
    SCOPED_TRACE(cut);
    EXPECT_THROW(HandleLockList(two.substr(0, cut)), RangeError);
  }
  EXPECT_THROW(HandleLockList(Bytes().I32(-1).U8(1).U16(2)), RangeError);
  EXPECT_TRUE(hooks->lists.empty());
}

}  // namespace
