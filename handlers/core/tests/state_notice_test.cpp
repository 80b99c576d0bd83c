#include "handlers/core/state_notice.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/errors.h"
#include "base/globals.h"
#include "features/events/day_login.h"
#include "handlers/families/race/race_family_state.h"
#include "net/msg_sender.h"
#include "tests/support/bytes.h"
#include "tests/support/item_defs.h"
#include "tests/support/port_layers.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/shell_port.h"
#include "world/ports/events_port.h"
#include "world/role/own_role.h"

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
  for (const int kind : {0, 1, 2, 3, 5, 12, 13, 14, 255}) {  // kind 4 carries values, below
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

// The second log's kill lines are kept, with their moment, in the per-role death or kill list.
TEST(StateNoticeTest, KillLinesOfTheSecondLogAreKeptAsRecords) {
  struct Records : ShellPort {
    void AddDeathNotice(bool killer, const std::string& entry) override {
      kept.emplace_back(killer, entry);
    }
    std::vector<std::pair<bool, std::string>> kept;
  };
  LayerAnswer<ChatPort>(std::make_unique<NoticeLogLink>());
  Records& records = LayerAnswer<ShellPort>(std::make_unique<Records>());
  const struct {
    uint8_t kind;
    std::string text;
    std::vector<bool> keptAs;  // killer flags of the entries kept
  } cases[] = {
      {2, "张三将你杀死", {false}},
      {2, "你杀死了李四", {true}},
      {2, "你杀死自己将你杀死", {false, true}},
      {2, "张三将你杀死了", {}},
      {2, "杀", {}},
      {5, "张三将你杀死", {}},  // another channel: no record
      {3, "你杀死了李四", {}},
  };
  for (const auto& c : cases) {
    records.kept.clear();
    ShowServerNotice(c.kind, c.text);
    std::vector<bool> keptAs;
    for (const auto& [killer, entry] : records.kept) {
      keptAs.push_back(killer);
      EXPECT_GT(entry.size(), c.text.size() + 1) << c.text;
      EXPECT_EQ(entry.substr(entry.size() - c.text.size() - 1), ":" + c.text);
    }
    EXPECT_EQ(keptAs, c.keptAs) << c.text;
  }
  FreeAllGlobals();
}

// Kind 4: [value1:4][days:4] and, with 12 bytes after the kind, [stamp:4]. The request builder
// keeps the stamp, the own items age by the days, and the daily gift shows when server value 5
// (its first entry) is above 0 and server flag 10 is clear.
TEST(StateNoticeTest, TheDailyStampKeepsTheStampAgesTheItemsAndOffersTheGift) {
  constexpr uint16_t kAgeing = 30001;  // a bag-4 piece
  DefineTestItem({.id = kAgeing, .kind = 34});
  const std::string daily = Bytes{4}.I32(-7).I32(2).I32(77).str();
  const struct {
    const char* what;
    std::string payload;
    RaceFamilyState::DailyRecord first, second;
    bool flag10;
    int32_t stamp, variant, gifts;
  } cases[] = {
      {"all three values", daily, {5, 1}, {0, 0}, false, 77, 3, 1},
      {"no stamp", Bytes{4}.I32(0).I32(1).str(), {5, 1}, {0, 0}, false, 0, 4, 1},
      {"gift held back", daily, {5, 1}, {0, 0}, true, 77, 3, 0},
      {"first key 5 holds 0", daily, {5, 0}, {5, 9}, false, 77, 3, 0},
      {"another key", daily, {6, 3}, {5, 2}, false, 77, 3, 1},
      {"no key 5", daily, {6, 3}, {0, 0}, false, 77, 3, 0},
  };
  for (const auto& c : cases) {
    MsgSender.Create();
    MsgSender->SetServerStamp(5);
    wb_Role1.Create();
    ASSERT_TRUE(wb_Role1->AddItem(kAgeing, 0, 5, 0));
    RaceFamily().dailyRecords = {c.first, c.second};
    SetEventFlag(10, c.flag10);
    DayLogin.Free();
    HandleStateNotice(c.payload);
    EXPECT_EQ(MsgSender->ServerStamp(), c.stamp) << c.what;
    EXPECT_EQ(wb_Role1->bags[4][0].variant, c.variant) << c.what;
    EXPECT_EQ(bool(DayLogin), c.gifts == 1) << c.what;
  }
  // Negative days or a stamp, or a message without its two values, changes nothing.
  for (const std::string& payload :
       {Bytes{4}.I32(0).I32(-1).I32(1).str(), Bytes{4}.I32(0).I32(1).I32(-1).str(),
        Bytes{4}.I32(0).U16(1).str()}) {
    MsgSender->SetServerStamp(5);
    EXPECT_THROW(HandleStateNotice(payload), RangeError);
    EXPECT_EQ(MsgSender->ServerStamp(), 5);
    EXPECT_EQ(wb_Role1->bags[4][0].variant, 3);
  }
  FreeAllGlobals();
}

}  // namespace
