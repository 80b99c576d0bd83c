/*
 * Checks the activity messages behind the prize games: the slot machine, the lucky poke board, the
 * online slot board, the box game and its ranking. Each test sends raw message bytes through
 * Activity, then compares the recorded window calls and notices with the expected texts, and looks
 * into the role's boards or the stage tables where data is kept. Taking the calls or notices also
 * empties the record, so each check sees only what came since the last one. Many messages act only
 * while their window is open, which the tests control with OpenGame and by setting openGames to 0.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "base/item_table.h"
#include "base/shared_random.h"
#include "handlers/tests/activity_fixture.h"
#include "tests/support/bytes.h"
#include "tests/support/port_layers.h"
#include "ui/ports/shell_port.h"
#include "world/ports/prize_games_port.h"
#include "world/role/own_role.h"
#include "world/role/rules/item_rules.h"
#include "world/scene/stage_tables.h"

namespace {

constexpr uint8_t kLaba = uint8_t(PrizeGame::kLaba), kPoke = uint8_t(PrizeGame::kHappyPoke),
                  kOnline = uint8_t(PrizeGame::kOnlineLaba), kBox = uint8_t(PrizeGame::kBoxLaba),
                  kKing = uint8_t(PrizeGame::kKeyKing);

// Builds the recorded form of a call that names a game, the call's name and the game's number.
// std::to_string widens the byte to int, so it prints as a number and not as a character.
std::string G(const char* call, uint8_t game) {
  return std::string(call) + " " + std::to_string(game);
}

// The program's draws for the boards' order.
class SeededDraws : public ShellPort {
 public:
  // Draws from the shared generator, so the seed set in SetUp fixes the order in which a board is
  // laid out.
  int32_t Random(int32_t n) override { return SharedRandom(n); }
};

class ActivityPrizeGamesTest : public ActivityCaseTest {
 protected:
  void SetUp() override {
    ActivityCaseTest::SetUp();
    LayerAnswer<ShellPort>(std::make_unique<SeededDraws>());
    // A fixed seed keeps the shuffle check repeatable; with free draws the entries could now and
    // then land in their sent order.
    SeedSharedRandom(7);
    ItemTable.Create();
    // The notices take their item names from this table, so the expected texts below depend on
    // these ids and names.
    for (const auto& [id, name] : {std::pair<uint16_t, const char*>{37276, "Jade"},
                                   {37505, "Box"}, {37510, "Gold"}, {37270, "Pearl"}, {900, "Cap"},
                                   {37199, "Key"}, {37198, "Key2"}, {37333, "Key3"}}) {
      ItemTable->Add(ItemDef().SetName(name).SetId(id).SetKind(20));
    }
  }
  Twb_Role& Role() const { return *wb_Role1; }
  // Appends one 4-byte prize entry. The bytes are taken by value, so the caller's own object is
  // unchanged and a loop has to assign the result back.
  static Bytes Entry(Bytes b, uint8_t kind, uint16_t item, uint8_t count) {
    return b.U8(kind).U16(item).U8(count);
  }
};

TEST_F(ActivityPrizeGamesTest, ResultTablesTellTheirTextAndOtherResultsNothing) {
  const struct {
    uint8_t sub, result;
    const char* text;  // nullptr: nothing
  } cases[] = {{95, 1, "购买成功"},     {95, 8, "物品信息有误"}, {95, 5, "商城购买人数太拥挤了，请等待"},
               {95, 0, nullptr},        {95, 9, nullptr},       {99, 2, "点数不足"},
               {99, 4, "物品种类不对"}, {99, 5, nullptr},       {125, 0, "兑换成功！"},
               {125, 2, "物品信息有误"}, {125, 3, nullptr},      {96, 2, "点数不足"},
               {96, 4, "物品种类不对"}, {96, 0, nullptr},       {96, 5, nullptr}};
  for (const auto& c : cases) {
    Activity(Bytes{c.sub, c.result});
    EXPECT_EQ(TakeActivityNotices(), c.text ? Strings{c.text} : Strings{})
        << int(c.sub) << " " << int(c.result);
  }
  EXPECT_TRUE(TakeActivityCalls().empty());
  // Result 1 of sub-code 96 has no text; it opens the slot machine's window instead.
  Activity(Bytes{96, 1});
  EXPECT_EQ(TakeActivityCalls(), (Strings{G("Create", kLaba), G("BringToFront", kLaba)}));
}

TEST_F(ActivityPrizeGamesTest, TheSlotMachineStopsAtTheFirstPositionOfTheSymbol) {
  Activity(Bytes{97}.U16(0));
  EXPECT_EQ(TakeActivityNotices(), Strings{"点数不足"}) << "even with the machine closed";
  // The symbol stands on positions 4 and 9, and the spin is expected to stop on 4.
  Role().activity.slotSymbols[4] = Role().activity.slotSymbols[9] = 33;
  Activity(Bytes{97}.U16(33));
  EXPECT_TRUE(TakeActivityCalls().empty()) << "closed";
  OpenGame(kLaba);
  Activity(Bytes{97}.U16(33));
  Activity(Bytes{97}.U16(34));  // on no position
  Activity(Bytes{98}.U16(0).U8(6));
  EXPECT_EQ(TakeActivityCalls(), (Strings{"StartSpin 0 4", "ShowDoubleUp 6"}));
}

TEST_F(ActivityPrizeGamesTest, TheLuckyPokeGameFollowsItsOwnGameOnly) {
  // The board is 100 bytes, 1 and 2 at its ends with 98 zeros between, so the recorded call can
  // show that both the first and the last byte arrived.
  Bytes board = Bytes{101}.U16(3).I32(77).U8(1).Zeros(98).U8(2);
  Activity(board);
  EXPECT_EQ(TakeActivityCalls(), (Strings{G("Create", kPoke), "LoadPokeBoard 3 77 1 2",
                                          G("BringToFront", kPoke)}));
  // The last two bytes are the counters. They are set whenever the game's id matches, even if no
  // cell can be opened.
  const auto cell = [](int32_t id, uint8_t x, uint8_t y) {
    return Bytes{102}.U16(0).I32(id).U8(x).U8(y).U8(1).U8(2).U8(3);
  };
  Activity(cell(77, 2, 10));
  Activity(cell(77, 0, 5));   // x 0: the counters alone
  Activity(cell(77, 11, 1));  // outside the grid: the counters alone
  Activity(cell(78, 2, 2));   // another game: nothing
  // Four messages give four calls: the first opens a cell and sets the counters, the next two set
  // only the counters, and id 78 adds nothing.
  EXPECT_EQ(TakeActivityCalls(), (Strings{"OpenPokeCell 2 10", "SetPokeCounters 2 3",
                                          "SetPokeCounters 2 3", "SetPokeCounters 2 3"}));

  const auto result = [](int32_t id, uint8_t r, uint16_t item) {
    return Bytes{103}.U16(0).I32(id).U8(4).U8(5).U8(r).U16(item).U8(2);
  };
  // Results 2 to 4 open the cell and 5 and 6 do not, but the player may poke again after each of
  // them. Result 4 also names the prize, item 900 with count 2, as "Cap*2".
  const struct {
    uint8_t r;
    uint16_t item;
    Strings calls, notices;
  } results[] = {
      {2, 0, {"OpenPokeCell 4 5", "AllowPoke"}, {"铭谢惠顾.."}},
      {3, 0, {"OpenPokeCell 4 5", "AllowPoke"}, {"安慰奖.."}},
      {4, 900, {"OpenPokeCell 4 5", "AllowPoke"}, {"头奖..", "获得 Cap*2"}},
      {5, 0, {"AllowPoke"}, {"点数不足"}},  // no cell for lacking points
      {6, 0, {"AllowPoke"}, {}},
  };
  for (const auto& c : results) {
    Activity(result(77, c.r, c.item));
    EXPECT_EQ(TakeActivityCalls(), c.calls) << int(c.r);
    EXPECT_EQ(TakeActivityNotices(), c.notices) << int(c.r);
  }
  Activity(Bytes{103}.U16(0).I32(77).U8(11).U8(5).U8(3).U16(0).U8(0));
  EXPECT_EQ(TakeActivityCalls(), Strings{"AllowPoke"}) << "a cell outside the board is ignored";
  EXPECT_EQ(TakeActivityNotices(), Strings{"安慰奖.."});
  // A result for another game's id closes the window without a notice, unlike a cell message with
  // a wrong id, which is ignored.
  Activity(result(76, 2, 900));
  EXPECT_EQ(TakeActivityCalls(), Strings{"CloseGame"});
  EXPECT_TRUE(TakeActivityNotices().empty());
  Activity(Bytes{104});
  EXPECT_EQ(TakeActivityCalls(), Strings{"CloseGame"});

  // With no window open, neither a result for the right game nor the closing message may do
  // anything.
  activity.openGames = 0;
  Activity(result(77, 2, 900));
  Activity(Bytes{104});
  EXPECT_TRUE(TakeActivityCalls().empty());
  EXPECT_TRUE(TakeActivityNotices().empty());
}

TEST_F(ActivityPrizeGamesTest, TheOnlineSlotBoardLaysTheEntriesAtRandomPositions) {
  Bytes body{112};
  for (uint8_t n = 1; n <= 5; ++n) body = Entry(body, 1, uint16_t(100 + n), 1);
  Activity(body);
  const auto& board = Role().activity.onlineSlotBoard;
  // Position 0 is not used. Positions 1 to 22 hold the five entries, which leaves 17 empty.
  EXPECT_EQ(std::count(board.begin() + 1, board.end(), PrizeEntry{}), 17);
  // Each entry has to be there exactly once, so the shuffle neither loses nor doubles one.
  for (uint16_t n = 1; n <= 5; ++n) {
    EXPECT_EQ(std::count(board.begin() + 1, board.end(), PrizeEntry{1, uint16_t(100 + n), 1}), 1);
  }
  const std::array<PrizeEntry, 5> inOrder = {PrizeEntry{1, 101, 1}, PrizeEntry{1, 102, 1},
                                             PrizeEntry{1, 103, 1}, PrizeEntry{1, 104, 1},
                                             PrizeEntry{1, 105, 1}};
  EXPECT_FALSE(std::equal(inOrder.begin(), inOrder.end(), board.begin() + 1)) << "shuffled";
  EXPECT_EQ(TakeActivityCalls(), (Strings{G("Create", kOnline), G("HoverShowsPrizeInfo", kOnline),
                                          G("BringToFront", kOnline)}));

  // The result stops on the entry equal in all three fields; the count alone differing misses.
  const size_t at = size_t(std::find(board.begin(), board.end(), PrizeEntry{1, 103, 1}) -
                           board.begin());
  Activity(Entry(Bytes{113}, 1, 103, 2));
  EXPECT_TRUE(TakeActivityCalls().empty());
  Activity(Entry(Bytes{113}, 1, 103, 1));
  EXPECT_EQ(TakeActivityCalls(),
            (Strings{G("RaiseSpinCount", kOnline), "StartSpin 2 " + std::to_string(at)}));
}

TEST_F(ActivityPrizeGamesTest, BoardsTakeAtMostTheirPositionsAndEveryOneFull) {
  // Twenty entries are sent to a board of 18 positions; items 219 and 220 find no room.
  Bytes body{115};
  for (uint8_t n = 1; n <= 20; ++n) body = Entry(body, 1, uint16_t(200 + n), 1);
  const uint16_t key = 37199;
  ASSERT_NE(ItemBagOf(key), 0);
  // Two keys of the first sort, none of the second and one of the third give the key counts 2, 0
  // and 1 expected below.
  ASSERT_TRUE(Role().AddItem(key, 0, 0, 0));
  ASSERT_TRUE(Role().AddItem(key, 0, 0, 0));
  ASSERT_TRUE(Role().AddItem(37333, 0, 0, 0));
  Activity(body);
  const auto& board = Role().activity.boxPrizes;
  EXPECT_EQ(std::count(board.begin() + 1, board.end(), PrizeEntry{}), 0);
  EXPECT_EQ(std::count(board.begin(), board.end(), PrizeEntry{1, 219, 1}), 0) << "19th ignored";
  EXPECT_EQ(TakeActivityCalls(),
            (Strings{G("Create", kBox), G("ResetSpin", kBox), G("HoverShowsPrizeInfo", kBox),
                     "SetKeyCount 1 2", "SetKeyCount 2 0", "SetKeyCount 3 1", G("BringToFront", kBox)}));
  // This message refreshes the first two key counts only; the third is not set again.
  Activity(Bytes{119});
  EXPECT_EQ(TakeActivityCalls(), (Strings{"SetKeyCount 1 2", "SetKeyCount 2 0"}));
  EXPECT_EQ(TakeActivityNotices(), Strings{"加码成功.."});
  // Past the board's positions nothing is read: a cut entry there drops nothing.
  Bytes full{115};
  // Eighteen whole entries fill the board, so the two stray bytes after them are never read as an
  // entry and the message is accepted.
  for (uint8_t n = 1; n <= 18; ++n) full = Entry(full, 1, uint16_t(300 + n), 1);
  EXPECT_FALSE(Dropped(full.U8(1).U8(2)));
}

TEST_F(ActivityPrizeGamesTest, TheSpecialBoxNamesItsPrizeByTheCount) {
  Role().activity.boxModeItem = 37509;
  // The item sent is 1, which has no name in the table. The prize is named by the count instead:
  // 10 gives Jade, 26 Gold and 66 Pearl.
  Activity(Entry(Bytes{116}, 2, 1, 10));  // no window: the notice alone
  EXPECT_EQ(TakeActivityNotices(), Strings{"恭喜获得JadeBox10个"});
  EXPECT_TRUE(TakeActivityCalls().empty());

  // The spin looks for the named prize with count 1, not for the entry as sent, so {2, 1, 10}
  // stops on position 6.
  Role().activity.boxPrizes[6] = {2, 37276, 1};
  OpenGame(kBox);
  Activity(Entry(Bytes{116}, 2, 1, 10));
  EXPECT_EQ(TakeActivityCalls(), (Strings{"SetBoxResult 恭喜获得JadeBox10个 10",
                                          G("RaiseSpinCount", kBox), "StartSpin 3 6"}));
  // No Gold entry is on the board, so the result text is set but no spin starts.
  Activity(Entry(Bytes{116}, 2, 1, 26));
  EXPECT_EQ(TakeActivityCalls(), Strings{"SetBoxResult 恭喜获得GoldBox26个 26"});
  Activity(Entry(Bytes{116}, 2, 1, 66));
  EXPECT_EQ(TakeActivityCalls(), Strings{"SetBoxResult 恭喜获得PearlBox66个 66"});

  // Another box: the prize as sent, and without the window nothing at all.
  Role().activity.boxModeItem = 37000;
  // For an ordinary box the entry must match as it was sent, here {2, 1, 10} on position 2, and no
  // result text is set.
  Role().activity.boxPrizes[2] = {2, 1, 10};
  Activity(Entry(Bytes{116}, 2, 1, 10));
  EXPECT_EQ(TakeActivityCalls(), (Strings{G("RaiseSpinCount", kBox), "StartSpin 3 2"}));
  activity.openGames = 0;
  Activity(Entry(Bytes{116}, 2, 1, 10));
  EXPECT_TRUE(TakeActivityCalls().empty());
  // This also covers the special results above: with the window open their text went to the window
  // and not to a notice.
  EXPECT_TRUE(TakeActivityNotices().empty());
}

TEST_F(ActivityPrizeGamesTest, TheRankingIsReplacedUpToTwentyEntries) {
  // A leftover entry shows that even a ranking of no entries clears the old table.
  StageTables->boxRanking[3].name = "old";
  Activity(Bytes{120}.U16(0));
  EXPECT_EQ(StageTables->boxRanking[3].name, "");
  EXPECT_EQ(TakeActivityCalls(), (Strings{G("Create", kKing), "SetOwnBoxCount 0", "Show"}));

  // Of the 22 entries sent, the first 20 are kept, at indexes 1 to 20. Entry 20 therefore holds
  // 20, 40 and 60.
  Bytes body = Bytes{120}.U16(22);
  for (int32_t n = 1; n <= 22; ++n) {
    body.I32(n).I32(2 * n).I32(3 * n).ShortText("P" + std::to_string(n), 17).ShortText("t", 13);
  }
  Activity(body);
  EXPECT_EQ(StageTables->boxRanking[20].values, (std::array<int32_t, 3>{20, 40, 60}));
  EXPECT_EQ(StageTables->boxRanking[20].name, "P20");
  EXPECT_EQ(StageTables->boxRanking[1].text, "t");
  EXPECT_EQ(TakeActivityCalls(), Strings{"Show"}) << "the open window keeps its count";

  Activity(Bytes{121, 5});
  EXPECT_EQ(StageTables->boxRankingState, 5);
}

TEST_F(ActivityPrizeGamesTest, CutBodiesAreDroppedAndNothingIsShown) {
  // The windows are opened so that the silence checked at the end comes from the dropped messages
  // and not from closed windows.
  OpenGame(kLaba);
  OpenGame(kPoke);
  OpenGame(kOnline);
  // Most of these end inside a field or before the last one. The second board message has its full
  // 100 bytes and is dropped for its negative id alone.
  for (const std::string& payload :
       {Bytes{95}.str(), Bytes{96}.str(), Bytes{97, 1}.str(), Bytes{98, 0, 0}.str(),
        Bytes{101}.U16(1).I32(1).Zeros(99).str(), Bytes{101}.U16(1).I32(-1).Zeros(100).str(),
        Bytes{102}.U16(0).I32(0).U8(1).str(), Bytes{103}.U16(0).I32(0).U8(1).U8(1).U8(2).str(),
        Bytes{113, 1, 0}.str(), Bytes{116, 1}.str(), Bytes{120, 1}.str(), Bytes{121}.str()}) {
    EXPECT_TRUE(Dropped(payload)) << Hex(payload);
  }
  EXPECT_TRUE(TakeActivityCalls().empty());
  EXPECT_TRUE(TakeActivityNotices().empty());
}

}  // namespace
