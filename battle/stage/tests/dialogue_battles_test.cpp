/*
 * Runs the functions that take the player into a dialogue or war battle and checks the scene move,
 * the packet and the pending flag they leave behind. A fake answers for three ports and records
 * moves, championship pages and notices, while Sent hands over the packets written since it was
 * last asked. Random positions are held to bands instead of exact values, and the last test checks
 * those bands directly on the spot function.
 */
#include "battle/stage/dialogue_battles.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/shared_random.h"
#include "battle/stage/battle_screen.h"
#include "platform/sysinfo.h"
#include "tests/support/port_layers.h"
#include "ui/wb_menu.h"
#include "world/tests/services_fixture.h"

namespace {

// What the entries ask of the shell, the war windows and the notice line.
struct EntryCalls final : ShellPort, WarPort, ChatPort {
  void SdChangeScene(uint16_t map, int32_t x, int32_t y, uint8_t facing) override {
    moves.push_back({map, x, y, facing});
  }
  void ShowChampionship(int32_t lineCount, int32_t kind) override {
    pages.push_back({lineCount, kind});
  }
  void AddNotice(const std::string& text, int32_t colour) override {
    notices.push_back(text);
    EXPECT_EQ(colour, 0);
  }
  struct Move {
    int32_t map, x, y, facing;
  };
  std::vector<Move> moves;
  std::vector<std::pair<int32_t, int32_t>> pages;
  std::vector<std::string> notices;
};

class DialogueBattlesTest : public ServicesTest {
 protected:
  void SetUp() override {
    ServicesTest::SetUp();
    calls = &LayerAnswer<ShellPort, WarPort, ChatPort>(std::make_unique<EntryCalls>());
    MenuHandler.Create().TargetMap = 9605;
    SeedSharedRandom(86);
  }
  void TearDown() override {
    // The override lives outside the fixture, so one left at 3999999 would stop the entries of
    // later tests in the same process with the notice.
    platform::SetAvailableMemoryOverride(std::nullopt);
    ServicesTest::TearDown();
  }
  EntryCalls* calls = nullptr;
};

TEST_F(DialogueBattlesTest, TheDialogueBattleMovesTheOwnManAndAsksForMap6111) {
  StartDialogueBattle();
  ASSERT_EQ(calls->moves.size(), 1u);
  const EntryCalls::Move& move = calls->moves[0];
  EXPECT_EQ(move.map, 6111);
  EXPECT_GE(move.x, 820);
  EXPECT_LE(move.x, 1019);
  EXPECT_GE(move.y, 2600);
  EXPECT_LE(move.y, 2799);
  EXPECT_EQ(move.facing, 7);
  const std::vector<std::string> sent = Sent();
  // Sent writes a byte as two hex digits and a space, so 44 characters cover bytes 0 to 14. The
  // later check starts at character 51, byte 17: it passes over the varying low half of the
  // sequence number and expects zeros in the upper half and the two fields after it.
  ASSERT_EQ(sent.size(), 1u);
  // [48][0:4][1][L 1][1][C 7][0][K 8][611100:4]
  EXPECT_EQ(sent[0].substr(0, 44), "30 00 00 00 00 01 01 01 07 00 08 1C 53 09 00");
  // ...[sequence below 65,535:4][0:2][0:2]
  EXPECT_EQ(sent[0].substr(51, 17), "00 00 00 00 00 00");
  EXPECT_TRUE(scene->sceneChangePending);

  // The first request left the scene change pending and nothing here resets it, yet this one must
  // still send. Its packet has 6 where the first had 8.
  StartDialogueBattleB();
  const std::vector<std::string> second = Sent();
  ASSERT_EQ(second.size(), 1u);
  EXPECT_EQ(second[0].substr(0, 44), "30 00 00 00 00 01 01 01 07 00 06 1C 53 09 00");
}

TEST_F(DialogueBattlesTest, LowMemoryStopsTheEntriesWithItsNoticeOutsideABattle) {
  // One below the limit: 3999999 is refused, while 4000000 at the end of the test is enough.
  platform::SetAvailableMemoryOverride(3999999);
  StartDialogueBattle();
  RequestWarEntryB();
  EXPECT_TRUE(calls->moves.empty());
  EXPECT_TRUE(Sent().empty());
  EXPECT_FALSE(scene->sceneChangePending);
  EXPECT_EQ(calls->notices, (std::vector<std::string>{" 所剩记忆体不足", " 所剩记忆体不足"}));

  // While a battle state exists the check is not made.
  BattleState.Create();
  StartDialogueBattle();
  EXPECT_EQ(Sent().size(), 1u);
  EXPECT_EQ(calls->notices.size(), 2u);

  platform::SetAvailableMemoryOverride(4000000);
  BattleState.Free();
  StartDialogueBattle();
  EXPECT_EQ(Sent().size(), 1u);
}

// The menu gets its line count first, then its kind.
TEST_F(DialogueBattlesTest, TheWarItemsOpenAChampionshipPageAndSendNothing) {
  struct Case {
    std::vector<uint16_t> items;
    std::pair<int32_t, int32_t> page;
  } cases[] = {
      {{48038, 48039}, {3, 11}},
      {{48038}, {2, 12}},
      {{48039}, {2, 13}},
  };
  for (const Case& c : cases) {
    // A fresh role for each case keeps items from piling up: with 48038 left over, the third case
    // would open {3, 11} instead of {2, 13}.
    role = &wb_Role1.Create();
    for (uint16_t item : c.items) Give(item, 1);
    calls->pages.clear();
    RequestWarEntry();
    EXPECT_EQ(calls->pages, (std::vector<std::pair<int32_t, int32_t>>{c.page}));
    EXPECT_TRUE(calls->moves.empty());
    EXPECT_TRUE(Sent().empty());
  }
}

TEST_F(DialogueBattlesTest, TheWarEntriesGoToTheTargetMapWithTheirRequests) {
  struct Case {
    void (*entry)();
    int32_t xMin, xMax;
    std::string bytes;  // [1][L][1][C][0][K][target 9605]
  } cases[] = {
      {&RequestWarEntry, 336, 1632, "01 02 01 05 00 05 85 25 00 00"},
      {&RequestWarEntryB, 2880, 4176, "01 01 01 05 00 05 85 25 00 00"},
      {&RequestWarEntryC, 1680, 2832, "01 01 01 05 00 06 85 25 00 00"},
  };
  for (const Case& c : cases) {
    calls->moves.clear();
    // Cleared each round, or the flag set by one entry would satisfy the check for the next.
    scene->sceneChangePending = false;
    c.entry();
    ASSERT_EQ(calls->moves.size(), 1u);
    EXPECT_EQ(calls->moves[0].map, 9605);
    EXPECT_EQ(calls->moves[0].x % 48, 0);
    EXPECT_GE(calls->moves[0].x, c.xMin);
    EXPECT_LE(calls->moves[0].x, c.xMax);
    EXPECT_EQ(calls->moves[0].facing, 7);
    const std::vector<std::string> sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    // Skips the first five bytes, 15 characters, and compares the ten that follow; 85 25 00 00 is
    // 9605, low byte first.
    EXPECT_EQ(sent[0].substr(15, 29), c.bytes);
    EXPECT_TRUE(scene->sceneChangePending);
  }
}

TEST_F(DialogueBattlesTest, TheWarEntriesIgnoreOtherMaps) {
  // 9600 and 9614 lie just outside 9601 to 9613, the lowest and highest maps in the spot test
  // below.
  for (int32_t map : {0, 9600, 9614, 6111}) {
    MenuHandler->TargetMap = map;
    RequestWarEntry();
    RequestWarEntryB();
    RequestWarEntryC();
  }
  EXPECT_TRUE(calls->moves.empty());
  EXPECT_TRUE(Sent().empty());
}

TEST(WarMapSpotTest, SpotsFallInTheirBandsScaledToMapPixels) {
  struct Case {
    uint8_t kind;
    int32_t map;
    int32_t xMin, xMax, yMin, yMax;
  } cases[] = {
      {0, 9601, 1680, 2832, 3264, 3840}, {1, 9606, 2880, 4176, 3648, 4272},
      {2, 9603, 336, 1632, 2832, 3456},  {1, 9610, 9120, 9936, 2976, 3168},
      {2, 9613, 192, 1008, 6432, 6864},
      // Kind 0 on the later maps takes the first maps' y band.
      {0, 9607, 1680, 2832, 3264, 3840},
  };
  SeedSharedRandom(7);
  for (const Case& c : cases) {
    for (int i = 0; i < 300; ++i) {
      const WarMapSpot spot = RandomWarMapSpot(c.kind, c.map);
      // Spots lie on whole steps of 48 with both band ends allowed: x from 1680 to 2832 is step 35
      // to 59.
      ASSERT_EQ(spot.x % 48, 0);
      ASSERT_EQ(spot.y % 48, 0);
      ASSERT_GE(spot.x, c.xMin) << int(c.kind) << " " << c.map;
      ASSERT_LE(spot.x, c.xMax) << int(c.kind) << " " << c.map;
      ASSERT_GE(spot.y, c.yMin) << int(c.kind) << " " << c.map;
      ASSERT_LE(spot.y, c.yMax) << int(c.kind) << " " << c.map;
    }
  }
}

}  // namespace
