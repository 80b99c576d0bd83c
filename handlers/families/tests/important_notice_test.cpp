// Message 188/66: the whole body, whatever its length, becomes the strip's last notice and
// scrolls in behind the notices still queued.
#include <gtest/gtest.h>

#include <string>

#include "features/society/important_notices.h"
#include "handlers/core/receive_dispatch.h"
#include "handlers/tests/handler_fixture.h"

namespace {

class ImportantNoticeMessageTest : public HandlerTest {};

TEST_F(ImportantNoticeMessageTest, TheBodyIsKeptAndQueuedAtAnyLength) {
  Dispatch(188, std::string(1, char(66)) + "first");  // no strip yet: nothing to keep it
  Tmev_ImportantMes& strip = ImportantMes.Create();
  const std::string whole = "攻城战 starts";
  for (size_t length = 0; length <= whole.size(); ++length) {
    SCOPED_TRACE(length);
    strip.Queue.clear();
    Dispatch(188, std::string(1, char(66)) + whole.substr(0, length));
    EXPECT_EQ(strip.LastNotice, whole.substr(0, length));
    ASSERT_EQ(strip.Queue.size(), 1u);
    EXPECT_EQ(strip.Queue[0].text, whole.substr(0, length));
    EXPECT_EQ(strip.Queue[0].Colour(), 0);
  }
}

}  // namespace
