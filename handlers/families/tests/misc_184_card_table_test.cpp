// Message 184's card-table sub-codes: 199 on reach the table only while it runs; 198 with kind 6
// reaches the table's player-left whether or not it runs.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "handlers/tests/social_fixture.h"
#include "tests/support/port_layers.h"
#include "world/ports/board_games_port.h"

namespace {

// Keeps both kinds of call in one list, in order of arrival: the first number is the sub-code for
// PokerOnServer but the kind for TablePlayerLeft.
class CardTableRecorder : public BoardGamesPort {
 public:
  bool PokerExists() const override { return running; }
  void PokerOnServer(uint8_t sub, const std::string& body) override {
    records.push_back({sub, body});
  }
  void TablePlayerLeft(uint8_t kind, const std::string& body) override {
    records.push_back({kind, body});
  }
  bool running = false;
  std::vector<std::pair<uint8_t, std::string>> records;
};

class Misc184CardTableTest : public SocialTest {
 protected:
  void SetUp() override {
    SocialTest::SetUp();
    // The layer takes ownership of the recorder; the raw pointer kept here lets the tests set
    // running and read the records.
    recorder = &LayerAnswer<BoardGamesPort>(std::make_unique<CardTableRecorder>());
  }
  void Send(uint8_t sub, const std::string& body) {
    Dispatch(184, std::string(1, char(sub)) + body);
  }
  CardTableRecorder* recorder = nullptr;
};

TEST_F(Misc184CardTableTest, CardRecordsGoToTheRunningTableOnly) {
  Send(205, std::string("\x01\x02\x03\x04\x07", 5));
  EXPECT_TRUE(recorder->records.empty());
  // Only this flag differs between the two sends of 205, so the first one was held back by the
  // missing table.
  recorder->running = true;
  Send(205, std::string("\x01\x02\x03\x04\x07", 5));
  Send(199, "");
  using Records = std::vector<std::pair<uint8_t, std::string>>;
  EXPECT_EQ(recorder->records,
            (Records{{205, std::string("\x01\x02\x03\x04\x07", 5)}, {199, ""}}));
}

TEST_F(Misc184CardTableTest, PlayerLeftOfKindSixGoesOnWithoutATable) {
  // The explicit length keeps the zero bytes, at which a plain literal would end. The leading 6 is
  // the kind, and it stays in the body handed on.
  const std::string body("\x06\x05\x00\x00\x00\x02", 6);
  Send(198, body);
  using Records = std::vector<std::pair<uint8_t, std::string>>;
  EXPECT_EQ(recorder->records, (Records{{6, body}}));
}

}  // namespace
