// Message 184's five-in-a-row cases: each body read whole in the ruling's order before the
// table hears of it; a cut body or a point off the board reaches the table not at all.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "handlers/tests/social_fixture.h"
#include "tests/support/bytes.h"
#include "tests/support/port_layers.h"
#include "world/ports/board_games_port.h"

namespace {

using Strings = std::vector<std::string>;

// Turns each command into one line of text in call order, so a single comparison checks the
// arguments, the order and the absence of extra calls. GoBangExists records nothing and returns
// the flag a test sets.
struct GoBangRecorder : BoardGamesPort {
  bool GoBangExists() const override { return exists; }
  void GoBangNewGame(uint8_t starter, int32_t first, int32_t second) override {
    calls.push_back("new " + std::to_string(starter) + " " + std::to_string(first) + " " +
                    std::to_string(second));
  }
  void GoBangPlaceStone(uint8_t seat, uint8_t column, uint8_t row, uint8_t colour) override {
    calls.push_back("stone " + std::to_string(seat) + " c" + std::to_string(column) + " r" +
                    std::to_string(row) + " k" + std::to_string(colour));
  }
  void GoBangSetClock(uint8_t seat, uint16_t secondsUsed) override {
    calls.push_back("clock " + std::to_string(seat) + " " + std::to_string(secondsUsed));
  }
  void GoBangGameWon(uint8_t seat) override { calls.push_back("won " + std::to_string(seat)); }
  void GoBangHandleRequest(const std::string& body) override {
    calls.push_back("request " + std::to_string(body.size()));
  }
  void GoBangShowResult() override { calls.push_back("result"); }
  void TablePlayerLeft(uint8_t kind, const std::string& body) override {
    calls.push_back("left " + std::to_string(kind) + " " + std::to_string(body.size()));
  }
  bool exists = true;
  Strings calls;
};

class GoBangCasesTest : public SocialTest {
 protected:
  void SetUp() override {
    SocialTest::SetUp();
    // The unique_ptr hands ownership to LayerAnswer; tables_ is a borrowed pointer for reading
    // calls and setting exists.
    tables_ = &LayerAnswer<BoardGamesPort>(std::make_unique<GoBangRecorder>());
  }
  void Send(uint8_t sub, const std::string& body) {
    Dispatch(184, std::string(1, char(sub)) + body);
  }
  GoBangRecorder* tables_ = nullptr;
};

TEST_F(GoBangCasesTest, BodiesReachTheTableInTheRulingsOrder) {
  Send(110, Bytes().U8(2).I32(-5).I32(9).str());
  // Seat 2 in the body is seat 1 at the table, and row 3 comes before column 5 although the call
  // takes the column first. One body makes two calls, the stone and then the clock.
  Send(111, Bytes().U8(2).U8(1).U8(3).U8(5).U16(30).str());
  Send(112, Bytes().U8(1).str());
  Send(113, Bytes().U8(2).U8(5).str());
  Send(114, "");
  // The kind byte 4 is passed separately yet still counted in the body handed on: 1 + 4 + 1 = 6
  // bytes.
  Send(198, Bytes().U8(4).I32(77).U8(2).str());
  EXPECT_EQ(tables_->calls, (Strings{"new 2 -5 9", "stone 1 c5 r3 k1", "clock 1 30", "won 0",
                                     "request 2", "result", "left 4 6"}));
  tables_->exists = false;
  tables_->calls.clear();
  Send(111, Bytes().U8(2).U8(1).U8(3).U8(5).U16(30).str());
  Send(198, Bytes().U8(4).I32(77).U8(2).str());
  EXPECT_EQ(tables_->calls, (Strings{"left 4 6"})) << "only the player-left line without a game";
}

TEST_F(GoBangCasesTest, CutBodiesAndPointsOffTheBoardAreDropped) {
  const struct {
    uint8_t sub;
    std::string whole;
  } bodies[] = {
      {110, Bytes().U8(1).I32(100).I32(200).str()},
      {111, Bytes().U8(1).U8(1).U8(9).U8(10).U16(3).str()},
      {112, Bytes().U8(2).str()},
  };
  // Cut at 4 or 5 bytes, 111 already holds its whole stone and lacks just the clock. It must still
  // throw before GoBangPlaceStone is called, or a stone would stand without its time.
  for (const auto& b : bodies) {
    for (size_t length = 0; length < b.whole.size(); ++length) {
      EXPECT_ANY_THROW(Send(b.sub, b.whole.substr(0, length))) << int(b.sub) << " " << length;
    }
  }
  // Row 19, then column 19, then seat byte 0: seats count from 1 in the body, so 0 has no seat at
  // the table to map to.
  for (const std::string& off : {Bytes().U8(1).U8(1).U8(19).U8(0).U16(3).str(),
                                 Bytes().U8(1).U8(1).U8(0).U8(19).U16(3).str(),
                                 Bytes().U8(0).U8(1).U8(0).U8(0).U16(3).str()}) {
    EXPECT_ANY_THROW(Send(111, off));
  }
  EXPECT_ANY_THROW(Send(112, Bytes().U8(0).str()));
  // One check covers every send above, since nothing clears calls in between.
  EXPECT_TRUE(tables_->calls.empty());
}

}  // namespace
