#include "handlers/state_notice.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/globals.h"
#include "net/game_link.h"

namespace {

class SecondLogLink : public NetGameLink {
 public:
  void AddSecondLogLine(const std::string& text, uint8_t channel) override {
    lines.emplace_back(text, channel);
  }
  std::vector<std::pair<std::string, uint8_t>> lines;
};

TEST(StateNoticeTest, AnnouncementKindsGoToTheSecondLogOnTheirChannels) {
  SecondLogLink& link = GameLink.Adopt(std::make_unique<SecondLogLink>());
  for (const int kind : {0, 1, 2, 3, 5, 12, 13, 255}) {
    HandleStateNotice(std::string(1, char(kind)) + "t" + std::to_string(kind));
  }
  HandleStateNotice("");  // logged and dropped
  HandleStateNotice("\x07");
  using Line = std::pair<std::string, uint8_t>;
  EXPECT_EQ(link.lines, (std::vector<Line>{{"t2", 21}, {"t5", 21}, {"t12", 28}, {"", 23}}));
  FreeAllGlobals();
}

}  // namespace
