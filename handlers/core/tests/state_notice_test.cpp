#include "handlers/core/state_notice.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/globals.h"
#include "tests/support/port_layers.h"
#include "ui/ports/chat_port.h"

namespace {

// Lines of the main log (channel below 20) and of the second log (channels 21 to 28).
class NoticeLogLink : public ChatPort {
 public:
  void AddLogLine(const std::string& text, int32_t channel, int32_t, int32_t) override {
    lines.emplace_back(text, channel);
  }
  void AddSecondLogLine(const std::string& text, uint8_t channel) override {
    lines.emplace_back(text, channel);
  }
  std::vector<std::pair<std::string, int>> lines;
};

TEST(StateNoticeTest, EachKindGoesToItsLogAndChannel) {
  NoticeLogLink& link = LayerAnswer<ChatPort>(std::make_unique<NoticeLogLink>());
  for (const int kind : {0, 1, 2, 3, 4, 5, 12, 13, 14, 255}) {
    HandleStateNotice(std::string(1, char(kind)) + "t" + std::to_string(kind));
  }
  HandleStateNotice("");  // logged and dropped
  HandleStateNotice("\x07");
  using Line = std::pair<std::string, int>;
  EXPECT_EQ(link.lines, (std::vector<Line>{{"每日公告: t1", 10},
                                           {"t2", 21},
                                           {"系统讯息: t3", 12},
                                           {"t5", 21},
                                           {"t12", 28},
                                           {"t13", 14},
                                           {"", 23}}));
  FreeAllGlobals();
}

TEST(StateNoticeTest, SystemMessagesNoteTheServerTimeAndItsSaving) {
  ShowServerNotice(3, "目前伺服器的时间为2026/12/12 13:00");
  ShowServerNotice(3, "系统存档中....请稍待...");
  ASSERT_TRUE(ServerNotices);
  EXPECT_EQ(ServerNotices->serverTimeText, "2026/12/12 13:00");
  EXPECT_TRUE(ServerNotices->saving);
  ShowServerNotice(3, "看看 目前伺服器的时间为2026/1/1");  // the year elsewhere: not the time
  ShowServerNotice(2, "系统存档结束");                     // another kind: no note
  EXPECT_EQ(ServerNotices->serverTimeText, "2026/12/12 13:00");
  EXPECT_TRUE(ServerNotices->saving);
  ShowServerNotice(3, "系统存档结束");
  EXPECT_FALSE(ServerNotices->saving);
  FreeAllGlobals();
}

}  // namespace
