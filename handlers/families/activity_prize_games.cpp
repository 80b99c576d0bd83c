/*
 * Drives the slot machines, the lucky-poke board, the treasure box and the box-opening ranking
 * from server messages. An opening message creates the game window through the prize-games port; a
 * result message then finds the prize's position on the board and starts the spin that ends there.
 * The boards of the online slot and the treasure box lie in the own role's activity data, so they
 * must be laid before a result can be matched. Randomness here decides the layout of those boards
 * and, for some counts, the special box's prize.
 */
#include "handlers/families/activity_prize_games.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include "base/globals.h"
#include "base/item_table.h"
#include "base/now_time.h"
#include "base/port.h"
#include "base/shared_random.h"
#include "gfx/sound_form.h"
#include "handlers/families/activity_texts.h"
#include "world/ports/prize_games_port.h"
#include "world/role/own_role.h"
#include "world/role/role_routines.h"
#include "world/scene/stage_tables.h"

namespace {

constexpr uint8_t kMallPurchase = 95, kPurchase = 99, kExchange = 125;
constexpr uint8_t kPokeSide = 10;
constexpr uint8_t kPokeThanks = 2, kPokeTop = 4;
constexpr uint16_t kSpecialBox = 37509, kBoxUnitItem = 37505;
constexpr std::array<uint16_t, 3> kKeyItems = {37199, 37198, 37333};
constexpr size_t kRankingEntries = 20;
constexpr size_t kRankingNameField = 17, kRankingTextField = 13;  // a length byte first

PrizeGamesPort& Games() {
  return Reach<PrizeGamesPort>();
}

void PlaySpinSound() {
  PlaySound("labarun", true);
}

// Boards and results share this field order, four bytes an entry, which lets a result be compared
// with the board directly.
PrizeEntry ReadEntry(FamilyBody& body) {
  PrizeEntry e;
  e.kind = body.Byte();
  e.itemId = body.Word();
  e.count = body.Byte();
  return e;
}

std::string PrizeItemName(uint16_t id) {
  uint16_t index = 0;
  return GetItemDef(id, index).Name();
}

// The entries to the end of the body, at most `limit` (the rest is ignored), laid on the board's
// positions 1..limit in a random order; positions drawing a number past the entries stay empty.
void LayBoard(FamilyBody& body, std::span<PrizeEntry> board) {
  // Position 0 is unused, so a board holds one entry fewer than its size.
  const size_t limit = board.size() - 1;
  std::vector<PrizeEntry> entries;
  while (!body.AtEnd() && entries.size() < limit) entries.push_back(ReadEntry(body));
  std::fill(board.begin(), board.end(), PrizeEntry{});
  const std::string order = ShuffleNumberText(int32_t(limit), 1);  // two characters a number
  // The length test keeps substr inside a text shorter than expected; those positions stay empty.
  for (size_t n = 1; n <= limit && 2 * n <= order.size(); ++n) {
    // With two entries and the order "030102", position 1 draws 3 and stays empty, position 2 gets
    // entry 1 and position 3 gets entry 2.
    const size_t drawn = size_t(std::atoi(order.substr(2 * (n - 1), 2).c_str()));
    if (drawn >= 1 && drawn <= entries.size()) board[n] = entries[drawn - 1];
  }
}

// The first board position (1-based) holding the entry; 0 for none.
uint8_t FindPosition(std::span<const PrizeEntry> board, const PrizeEntry& entry) {
  for (size_t n = 1; n < board.size(); ++n) {
    // All fields must match, and of equal prizes the lowest position wins.
    if (board[n] == entry) return uint8_t(n);
  }
  return 0;
}

void StartCountedSpin(PrizeGame game, std::span<const PrizeEntry> board, const PrizeEntry& e) {
  const uint8_t position = FindPosition(board, e);
  // A prize that is not on the board neither raises the count nor starts a spin.
  if (position == 0) return;
  Games().RaiseSpinCount(game);
  Games().StartSpin(game, position, wb_NowTime);
  PlaySpinSound();
}

// Cells outside the board are ignored.
bool InGrid(uint8_t x, uint8_t y) {
  return x >= 1 && x <= kPokeSide && y >= 1 && y <= kPokeSide;
}

int32_t FreeCount(uint16_t item) {
  return wb_Role1 ? wb_Role1->CountFreeItemById(item) : 0;
}

void CountKeys(size_t keys) {
  // Keys are numbered from 1 for the port: kKeyItems[0] is key 1. Without a role the counts are 0.
  for (size_t k = 0; k < keys; ++k) Games().SetKeyCount(int32_t(k + 1), FreeCount(kKeyItems[k]));
}

// The prize of the special box by the count the server sent.
uint16_t SpecialBoxPrize(uint8_t count, uint16_t item) {
  switch (count) {
    case 1: {
      static constexpr std::array<uint16_t, 3> kOne = {37269, 37271, 37511};
      // The clamp keeps the index inside the three prizes whatever the draw returns.
      return kOne[size_t(std::clamp(SharedRandom(3), 0, 2))];
    }
    case 2:
      return SharedRandom(2) == 0 ? 37272 : 37273;
    case 5:
      return SharedRandom(2) == 0 ? 37274 : 37275;
    case 10:
      return 37276;
    case 26:
      return 37510;
    case 66:
      return 37270;
    default:
      // A count without a case keeps the item the server sent.
      return item;
  }
}

std::string SpecialBoxText(uint16_t item, uint8_t count) {
  char number[8];
  std::snprintf(number, sizeof number, "%u", unsigned(count));
  // The text joins the prize's name, the unit item's name and the count.
  return "恭喜获得" + PrizeItemName(item) + PrizeItemName(kBoxUnitItem) + number + "个";
}

}  // namespace

void PrizeResultNotice(uint8_t sub, FamilyBody& body) {
  const uint8_t result = body.Byte();
  switch (sub) {
    case kMallPurchase:
      return NoticeOfResult({"购买成功", "剩余点数不足,或商品已售完", "该物品已超过单日购买上限",
                             "尚未开放", "商城购买人数太拥挤了，请等待", "点数不足", "购买失败",
                             "物品信息有误"},
                            1, result);
    case kPurchase:
      return NoticeOfResult({"购买成功", "点数不足", "资格不符", "物品种类不对"}, 1, result);
    case kExchange:
      return NoticeOfResult({"兑换成功！", "兑换点数不足", "物品信息有误"}, 0, result);
    default:
      return;
  }
}

void SlotMachineOpened(uint8_t, FamilyBody& body) {
  const uint8_t result = body.Byte();
  if (result == 1) {
    Games().Create(PrizeGame::kLaba);
    Games().BringToFront(PrizeGame::kLaba);
    return;
  }
  NoticeOfResult({"点数不足", "资格不符", "物品种类不对"}, 2, result);
}

void SlotMachineSpin(uint8_t, FamilyBody& body) {
  const uint16_t symbol = body.Word();
  // Symbol 0 gives its notice even when the machine is not open.
  if (symbol == 0) return ActivityNotice("点数不足");
  if (!wb_Role1 || !Games().Exists(PrizeGame::kLaba)) return;
  const auto& symbols = wb_Role1->activity.slotSymbols;
  // The search starts after element 0, so the distance from begin() is the position counted from
  // 1. A symbol that is not found starts no spin, and this machine raises no spin count.
  const auto found = std::find(symbols.begin() + 1, symbols.end(), symbol);
  if (found == symbols.end()) return;
  Games().StartSpin(PrizeGame::kLaba, uint8_t(found - symbols.begin()), wb_NowTime);
  PlaySpinSound();
}

void SlotMachineDoubleUp(uint8_t, FamilyBody& body) {
  body.Skip(2);
  const uint8_t result = body.Byte();
  if (Games().Exists(PrizeGame::kLaba)) Games().ShowDoubleUp(result, wb_NowTime);
}

void LuckyPokeBoard(uint8_t, FamilyBody& body) {
  const uint16_t game = body.Word();
  const int32_t board = body.Id();
  std::array<uint8_t, 100> cells{};
  // All 100 cells, ten by ten, are read before the window is created.
  for (uint8_t& cell : cells) cell = body.Byte();
  Games().Create(PrizeGame::kHappyPoke);
  Games().LoadPokeBoard(game, board, cells);
  Games().BringToFront(PrizeGame::kHappyPoke);
}

void LuckyPokeCell(uint8_t, FamilyBody& body) {
  body.Skip(2);
  const int32_t board = body.Id();
  const uint8_t x = body.Byte(), y = body.Byte();
  body.Skip(1);
  const uint8_t b = body.Byte(), c = body.Byte();
  // A message for a board other than the open one changes nothing.
  if (!Games().Exists(PrizeGame::kHappyPoke) || Games().PokeBoardNumber() != board) return;
  // With x = 0 no cell opens, but the counters below are still updated.
  if (x != 0 && InGrid(x, y)) Games().OpenPokeCell(x, y);
  Games().SetPokeCounters(b, c);
}

void LuckyPokeResult(uint8_t, FamilyBody& body) {
  body.Skip(2);
  const int32_t board = body.Id();
  const uint8_t x = body.Byte(), y = body.Byte(), result = body.Byte();
  const uint16_t item = body.Word();
  const uint8_t count = body.Byte();
  if (!Games().Exists(PrizeGame::kHappyPoke)) return;
  // Unlike the cell message, a result for another board closes the game, with no notice shown.
  if (Games().PokeBoardNumber() != board) return Games().CloseGame();
  // Results 2 to 4 open the cell; any other result leaves it closed, though AllowPoke below is
  // called all the same.
  if (result >= kPokeThanks && result <= kPokeTop && InGrid(x, y)) Games().OpenPokeCell(x, y);
  NoticeOfResult({"铭谢惠顾..", "安慰奖..", "头奖..", "点数不足"}, kPokeThanks, result);
  Games().AllowPoke();
  // Item 0 means there is no prize to name. The tail is at most "*255", which fits the buffer.
  if (item >= 1) {
    char tail[8];
    std::snprintf(tail, sizeof tail, "*%u", unsigned(count));
    ActivityNotice("获得 " + PrizeItemName(item) + tail);
  }
}

void LuckyPokeClosed(uint8_t, FamilyBody&) {
  if (Games().Exists(PrizeGame::kHappyPoke)) Games().CloseGame();
}

void OnlineSlotBoard(uint8_t, FamilyBody& body) {
  if (!wb_Role1) return;
  // The board is stored before the window is created, so the new window has its prizes from the
  // start.
  LayBoard(body, wb_Role1->activity.onlineSlotBoard);
  Games().Create(PrizeGame::kOnlineLaba);
  Games().HoverShowsPrizeInfo(PrizeGame::kOnlineLaba);
  Games().BringToFront(PrizeGame::kOnlineLaba);
}

void OnlineSlotResult(uint8_t, FamilyBody& body) {
  const PrizeEntry entry = ReadEntry(body);
  if (!wb_Role1 || !Games().Exists(PrizeGame::kOnlineLaba)) return;
  StartCountedSpin(PrizeGame::kOnlineLaba, wb_Role1->activity.onlineSlotBoard, entry);
}

void TreasureBoxBoard(uint8_t, FamilyBody& body) {
  if (!wb_Role1) return;
  LayBoard(body, wb_Role1->activity.boxPrizes);
  Games().Create(PrizeGame::kBoxLaba);
  // The spin is reset and the key counts are set before the window comes to the front.
  Games().ResetSpin(PrizeGame::kBoxLaba);
  Games().HoverShowsPrizeInfo(PrizeGame::kBoxLaba);
  CountKeys(kKeyItems.size());
  Games().BringToFront(PrizeGame::kBoxLaba);
}

void TreasureBoxResult(uint8_t, FamilyBody& body) {
  PrizeEntry entry = ReadEntry(body);
  if (!wb_Role1) return;
  const bool special = wb_Role1->activity.boxModeItem == kSpecialBox;
  // The server's count picks the special box's prize, so this must run while entry.count is still
  // the one sent: count 10 gives item 37276.
  if (special) entry.itemId = SpecialBoxPrize(entry.count, entry.itemId);
  if (!Games().Exists(PrizeGame::kBoxLaba)) {
    // With the window closed, the special box's prize is still announced; an ordinary prize gets
    // no notice.
    if (special) ActivityNotice(SpecialBoxText(entry.itemId, entry.count));
    return;
  }
  if (special) {
    // Takes the real count before the next line replaces it. For count 10 the text says 10, while
    // the board is searched for item 37276 with count 1.
    Games().SetBoxResult(SpecialBoxText(entry.itemId, entry.count), entry.count);
    entry.count = 1;  // the board shows the special box's prizes one at a time
  }
  StartCountedSpin(PrizeGame::kBoxLaba, wb_Role1->activity.boxPrizes, entry);
}

void TreasureKeysAdded(uint8_t, FamilyBody&) {
  // Counts the first two keys again; the third keeps its number.
  if (Games().Exists(PrizeGame::kBoxLaba)) CountKeys(2);
  ActivityNotice("加码成功..");
}

void BoxOpeningRanking(uint8_t, FamilyBody& body) {
  // This is the player's own box count, not the number of records that follow.
  const uint16_t count = body.Word();
  if (!StageTables) return;
  auto& ranking = StageTables->boxRanking;
  // The old list is wiped first, so a shorter one leaves no earlier names behind.
  std::fill(ranking.begin(), ranking.end(), BoxRankingRecord{});
  // Ranks fill elements 1 to 20, and element 0 stays blank. The list may end early; data past rank
  // 20 is not read.
  for (size_t n = 1; n <= kRankingEntries && !body.AtEnd(); ++n) {
    BoxRankingRecord& r = ranking[n];
    for (int32_t& v : r.values) v = body.Int();
    r.name = body.Field(kRankingNameField);
    r.text = body.Field(kRankingTextField);
  }
  // An open ranking window is reused, and its own box count then stays as first set.
  if (!Games().Exists(PrizeGame::kKeyKing)) {
    Games().Create(PrizeGame::kKeyKing);
    Games().SetOwnBoxCount(count);
  }
  Games().Show();
}

void BoxRankingState(uint8_t, FamilyBody& body) {
  const uint8_t state = body.Byte();
  if (StageTables) StageTables->boxRankingState = state;
}
