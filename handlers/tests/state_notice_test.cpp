/*
 * Checks how HandleStateNotice sorts announcements by their first byte. That byte picks the log,
 * the channel and any prefix, and the rest is the text. Kind 3 also updates LoginState and can
 * cancel a walk step. Both tests adopt a link that stores lines and end with FreeAllGlobals, so no
 * global state passes to the next test.
 */
#include "handlers/state_notice.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/globals.h"
#include "handlers/login_state.h"
#include "net/game_link.h"
#include "world/man_manager.h"

namespace {

class SecondLogLink : public NetGameLink {
 public:
  void AddLogLine(const std::string& text, int32_t channel, int32_t, int32_t) override {
    mainLines.emplace_back(text, channel);
  }
  void AddSecondLogLine(const std::string& text, uint8_t channel) override {
    lines.emplace_back(text, channel);
  }
  std::vector<std::pair<std::string, uint8_t>> lines;
  std::vector<std::pair<std::string, int32_t>> mainLines;
};

TEST(StateNoticeTest, AnnouncementKindsGoToTheSecondLogOnTheirChannels) {
  SecondLogLink& link = GameLink.Adopt(std::make_unique<SecondLogLink>());
  // Each message is one mark byte plus a text naming the kind, so "t5" in a log proves which call
  // wrote it. Kinds 0 and 255 are expected in neither log.
  for (const int kind : {0, 1, 2, 3, 5, 12, 13, 255}) {
    HandleStateNotice(std::string(1, char(kind)) + "t" + std::to_string(kind));
  }
  HandleStateNotice("");  // logged and dropped
  // A mark with no text behind it still makes a line: the empty text on channel 23.
  HandleStateNotice("\x07");
  using Line = std::pair<std::string, uint8_t>;
  EXPECT_EQ(link.lines, (std::vector<Line>{{"t2", 21}, {"t5", 21}, {"t12", 28}, {"", 23}}));
  using MainLine = std::pair<std::string, int32_t>;
  EXPECT_EQ(link.mainLines,
            (std::vector<MainLine>{{"每日公告: t1", 10}, {"系统讯息: t3", 12}, {"t13", 14}}));
  FreeAllGlobals();
}

// A system notice keeps the server's time when a four-digit year follows the mark, and the
// saving announcement drops the own man's pending walk step until the saving ends.
TEST(StateNoticeTest, SystemNoticesKeepTheServerTimeAndItsSaving) {
  GameLink.Adopt(std::make_unique<SecondLogLink>());
  LoginState.Create();
  ManManager.Create(1).AddOwnMan();
  // A step other than -1 is needed here, or the reset by the saving notice could not be seen.
  ManManager->pathStep = 3;
  const std::string system(1, '\x03');
  HandleStateNotice(system + "目前伺服器的时间为24/05/01 10:00");
  EXPECT_EQ(LoginState->serverTimeText, "");
  HandleStateNotice(system + "目前伺服器的时间为2024/05/01 10:00");
  EXPECT_EQ(LoginState->serverTimeText, "2024/05/01 10:00");
  HandleStateNotice(system + "系统存档中");
  EXPECT_TRUE(LoginState->serverSaving);
  EXPECT_EQ(ManManager->pathStep, -1);
  HandleStateNotice(std::string(1, '\x01') + "系统存档结束");  // not a system notice
  EXPECT_TRUE(LoginState->serverSaving);
  HandleStateNotice(system + "系统存档结束");
  EXPECT_FALSE(LoginState->serverSaving);
  FreeAllGlobals();
}

}  // namespace
