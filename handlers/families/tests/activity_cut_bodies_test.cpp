#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

#include "base/errors.h"
#include "handlers/families/activity_messages.h"
#include "handlers/tests/activity_fixture.h"
#include "tests/support/bytes.h"
#include "world/ports/prize_games_port.h"
#include "world/role/own_role.h"
#include "world/scene/stage_tables.h"

namespace {

// Every case with a whole body, and that body cut at every length: a cut body either does what
// its whole records allow or is dropped by the guard, never reads past its end, and nothing the
// whole message would show is shown for a fixed-size body cut short.
class ActivityCutTest : public ActivityCaseTest {};

TEST_F(ActivityCutTest, EveryCaseTakesItsBodyCutAtEveryLength) {
  for (uint8_t game = 0; game <= uint8_t(PrizeGame::kKeyKing); ++game) OpenGame(game);
  const std::string weapon24 = Bytes().U16(5).I32(SocialTest::kOwnId).Zeros(18).str();
  const std::string weapon25 = weapon24 + std::string(1, '\0');
  const std::string whole[] = {
      Bytes{22, 9},
      Bytes{24}.Zeros(450),
      Bytes{25}.U16(1),
      Bytes{38}.I32(601).U16(1).I32(602).U16(2),
      Bytes{39}.U16(1),
      Bytes{70}.U16(1),
      Bytes{72, 2},
      Bytes{74}.Raw(weapon24),
      Bytes{75}.U16(2).Raw(weapon24).Raw(weapon24),
      Bytes{77}.U16(1).U16(2).U8(3),
      Bytes{78, 4},
      Bytes{82, 2},
      Bytes{83}.U16(5),
      Bytes{90}.U16(1).U16(2000).U16(3).U16(4),
      Bytes{91, 3},
      Bytes{93}.Zeros(80),
      Bytes{95, 1},
      Bytes{96, 3},
      Bytes{97}.U16(0),
      Bytes{98}.U16(0).U8(1),
      Bytes{99, 2},
      Bytes{101}.U16(1).I32(2).Zeros(100),
      Bytes{102}.U16(0).I32(0).U8(1).U8(1).U8(1).U8(2).U8(3),
      Bytes{103}.U16(0).I32(0).U8(1).U8(1).U8(2).U16(0).U8(1),
      Bytes{105}.Raw(weapon25),
      Bytes{106}.U16(1).Raw(weapon25),
      Bytes{107}.U16(1).U16(2).U8(3),
      Bytes{108}.U16(5),
      Bytes{109}.I32(601).U8(4).I32(602).U8(5),
      Bytes{110}.I32(601).U8(4),
      Bytes{112}.U8(1).U16(2).U8(3).U8(1).U16(3).U8(3),
      Bytes{113}.U8(1).U16(2).U8(3),
      Bytes{115}.U8(1).U16(2).U8(3).U8(1).U16(3).U8(3),
      Bytes{116}.U8(1).U16(2).U8(3),
      Bytes{117}.U16(1),
      Bytes{118}.U16(1).I32(2),
      Bytes{120}.U16(1).I32(1).I32(2).I32(3).ShortText("a", 17).ShortText("b", 13),
      Bytes{121, 1},
      Bytes{123}.U64(0),
      Bytes{125, 0},
      Bytes{130, 1}.I32(SocialTest::kOwnId).U16(1).I32(1).U16(2).I32(2).U16(3).I32(3),
  };
  for (const std::string& payload : whole) {
    for (size_t length = 1; length < payload.size(); ++length) {
      Activity(payload.substr(0, length));
    }
    Activity(payload);
  }
  // Negative ids and counts are dropped.
  for (const std::string& payload :
       {Bytes{38}.I32(-5).U16(1).str(), Bytes{109}.I32(-1).U8(4).str(),
        Bytes{101}.U16(1).I32(-2).Zeros(100).str(), Bytes{130, 2}.I32(-3).U16(1).I32(1).str()}) {
    EXPECT_TRUE(Dropped(payload)) << Hex(payload);
  }
}

// Garbage bodies for every sub-code: random bytes of random lengths, some drawn from small values
// so that counts and kinds come out in range and the records behind them are read. A case either
// takes the body or drops it as out of range; any other failure is a reader fault.
TEST_F(ActivityCutTest, EverySubCodeSurvivesGarbageBodies) {
  for (uint8_t game = 0; game <= uint8_t(PrizeGame::kKeyKing); ++game) OpenGame(game);
  std::mt19937 random(50);
  std::uniform_int_distribution<int> anyByte(0, 255), smallByte(0, 3), shortLength(0, 40),
      longLength(0, 700);
  for (int sub = 0; sub <= 255; ++sub) {
    for (int round = 0; round < 60; ++round) {
      const bool small = round % 2 == 0;
      const int length = round % 6 == 5 ? longLength(random) : shortLength(random);
      std::string payload(1, char(sub));
      for (int i = 0; i < length; ++i) payload += char(small ? smallByte(random) : anyByte(random));
      try {
        HandleActivityMessage(payload);
      } catch (const RangeError&) {
      }
    }
  }
  TakeActivityNotices();
  TakeActivityCalls();
}

}  // namespace
