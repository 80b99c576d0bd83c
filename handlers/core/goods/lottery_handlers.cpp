/*
 * Handles two groups of lottery sub-codes, the coloured-ball cards and the number lottery, each
 * through a table that RunFamily searches. A handler reads its fields from the body in wire order
 * and passes them to the lottery windows through TradePort, with notices and log lines going to
 * ChatPort. The card half depends on the shared lotteryExchangeMode: accepting a swap sets it
 * before the cards are requested, and CardWordCounts chooses by it where the counts are shown.
 */
#include "handlers/core/goods/lottery_handlers.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "base/globals.h"
#include "battle/stage/battle_screen.h"
#include "handlers/families/family_frame.h"
#include "handlers/families/family_state.h"
#include "net/msg_sender.h"
#include "net/requests_lottery.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/items_port.h"
#include "ui/ports/shell_port.h"
#include "ui/wb_dialogs.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/men/managers/player_manager.h"
#include "world/ports/trade_port.h"
#include "world/role/own_role.h"

namespace {

constexpr uint8_t kGiftExchange = 0, kWordSwap = 1;
constexpr size_t kWordEntrySize = 3;
// Words 1 to 17 go straight into the gift window, while 18 lets the player choose one.
constexpr uint8_t kLastGiftWord = 17, kChooseWord = 18;
constexpr int32_t kMoneyAttribute = 60;
constexpr int32_t kLottoLogChannel = 12;
// One kind byte and 32 bytes that are passed over.
constexpr size_t kClaimRecordSize = 33;

void LotteryNotice(const std::string& text) {
  Reach<ChatPort>().AddNotice(text, 0);
}

void LottoLog(const std::string& text) {
  Reach<ChatPort>().AddLogLine(text, kLottoLogChannel, 1, 0);
}

// The name of a man present on the map, or nothing.
const Twb_Man* PresentMan(int32_t id) {
  return ManManager ? ManManager->GetManById(id) : nullptr;
}
// A man without a player record gives an empty name, and the notice built from it then starts with
// its fixed text.
std::string ManName(const Twb_Man& man) {
  return man.player ? man.player->name : std::string();
}

std::vector<LottoWord> ReadWords(FamilyBody& body) {
  std::vector<LottoWord> words;
  // Only whole entries of one byte and one word are read. Eight bytes give two entries, and the
  // two left over are ignored without an error.
  while (body.Remaining() >= kWordEntrySize) {
    LottoWord entry;
    entry.word = body.Byte();
    entry.count = body.Word();
    words.push_back(entry);
  }
  return words;
}

void SetMoney(int32_t value) {
  if (wb_Role1) wb_Role1->SetAttribute(kMoneyAttribute, value);
}

// One byte per element, so the size of LottoNumbers fixes how much of the body is used.
LottoNumbers ReadNumbers(FamilyBody& body) {
  LottoNumbers numbers{};
  for (uint8_t& n : numbers) n = body.Byte();
  return numbers;
}

// ---- Coloured-ball cards ----

void CardWordCounts(uint8_t, FamilyBody& body) {
  const std::vector<LottoWord> words = ReadWords(body);
  // The message does not say which window it is for. The mode must therefore be set before the
  // counts arrive, and a mode other than kGiftExchange counts as a swap.
  if (FamilyStates().lotteryExchangeMode == kGiftExchange)
    Reach<TradePort>().ShowGiftCounts(words);
  else
    Reach<TradePort>().ShowOwnSwapWords(words);
}

void CardStored(uint8_t, FamilyBody& body) {
  const uint8_t result = body.Byte();
  if (result == 2) return LotteryNotice("彩球卡储值失败");
  if (result != 1) return;
  // The word is read only after a success, so a failure message may end after its result byte.
  const uint8_t word = body.Byte();
  // The window opens before the word is added. A word of 0 or above 18 opens it and adds nothing.
  Reach<TradePort>().OpenGiftWindow();
  if (word >= 1 && word <= kLastGiftWord) Reach<TradePort>().AddGiftWord(word);
  if (word == kChooseWord) Reach<TradePort>().ShowWordChooser();
}

void CardPrize(uint8_t, FamilyBody& body) {
  const uint8_t result = body.Byte();
  if (result == 1) LotteryNotice("兑奖成功");
  if (result == 2) LotteryNotice("兑奖失败");
}

void CardSwapAsked(uint8_t, FamilyBody& body) {
  const int32_t manId = body.Id();
  const Twb_Man* man = PresentMan(manId);
  // A question from a man who is not on the map, or with no dialog to show it, is dropped without
  // a reply.
  if (!man || !OKCancelForm) return;
  OKCancelForm->Ask(manId, ManName(*man) + "想与你换彩球卡，是否同意？", OnCardSwapAnswer);
}

void CardSwapAnswer(uint8_t, FamilyBody& body) {
  const int32_t manId = body.Id();
  const uint8_t answer = body.Byte();
  const Twb_Man* man = PresentMan(manId);
  if (!man) return;
  if (answer == 1) {
    // Set before the cards are requested below, so that the counts sent back are shown as swap
    // words and not as gift counts.
    FamilyStates().lotteryExchangeMode = kWordSwap;
    Reach<TradePort>().OpenSwapWindow(ManName(*man));
    if (auto* sender = LotterySender()) sender->SendLotteryCardCommand();
  } else if (answer == 2) {
    LotteryNotice("拒绝与你换彩球卡");
  }
}

void CardPartnerWords(uint8_t, FamilyBody& body) {
  Reach<TradePort>().ShowPartnerWords(ReadWords(body));
}

void CardPartnerConfirmedAgain(uint8_t, FamilyBody&) {
  // The message has no fields; with the swap window closed it has nothing to mark and is ignored.
  if (!Reach<TradePort>().SwapWindowOpen()) return;
  LotteryNotice("对方已经再度确认了");
  Reach<TradePort>().MarkPartnerConfirmedAgain();
}

void CardSwapEnded(uint8_t, FamilyBody& body) {
  const uint8_t result = body.Byte();
  // The window closes whatever the result is. Results 0 and 2 both report a cancelled swap, and
  // one above 2 closes it without a notice.
  if (Reach<TradePort>().SwapWindowOpen()) Reach<TradePort>().CloseSwapWindow();
  if (result == 1) LotteryNotice("交易成功");
  if (result == 0 || result == 2) LotteryNotice("交易取消");
}

void CardConfirmed(uint8_t, FamilyBody& body) {
  const int32_t manId = body.Id();
  if (!Reach<TradePort>().SwapWindowOpen() || !PresentMan(manId)) return;
  const Twb_Man* own = GetOwnMan();
  Reach<TradePort>().MarkConfirmed(own && own->Id() == manId);
  LotteryNotice("对方已经确认了");
}

void CardPartnerMoney(uint8_t, FamilyBody& body) {
  Reach<TradePort>().ShowPartnerMoney(body.Int());
}

// Each row is a first sub-code, a last sub-code and the handler for that span. Codes 13 and 21
// have no row.
constexpr SubCodeRow kCardRows[] = {
    {11, 11, CardWordCounts},
    {12, 12, CardStored},
    {14, 14, CardPrize},
    {15, 15, CardSwapAsked},
    {16, 16, CardSwapAnswer},
    {17, 17, CardPartnerWords},
    {18, 18, CardPartnerConfirmedAgain},
    {19, 19, CardSwapEnded},
    {20, 20, CardConfirmed},
    {22, 22, CardPartnerMoney},
};

// ---- The number lottery ----

void LottoPicksBought(uint8_t sub, FamilyBody& body) {
  // The table sends 31 and 32 here: 31 is a purchase of the player's own numbers, 32 one of
  // computer-picked numbers.
  const bool own = sub == 31;
  const uint16_t groups = body.Word();
  const int32_t value = body.Int();
  Reach<TradePort>().OpenNumberForm();
  if (own)
    Reach<TradePort>().SetOwnPickGroups(groups);
  else
    Reach<TradePort>().SetComputerPickGroups(groups);
  SetMoney(value);
  const std::string who = own ? "玩家" : "电脑";
  LotteryNotice("购买" + who + "选号成功");
  LotteryNotice("您的" + who + "选号已有" + std::to_string(groups) + "组");
  // An own purchase brings one group right after the head. A computer purchase has two more bytes
  // to pass over, then as many whole groups as the body holds.
  if (own) return Reach<TradePort>().AddBoughtGroup(ReadNumbers(body));
  body.Skip(2);
  while (body.Remaining() >= std::tuple_size_v<LottoNumbers>) {
    Reach<TradePort>().AddBoughtGroup(ReadNumbers(body));
  }
}

void LottoPackageBought(uint8_t sub, FamilyBody& body) {
  static constexpr const char* kPackages[] = {"连碰", "聪明", "组合"};
  const uint8_t result = body.Byte();
  const int32_t value = body.Int();
  Reach<TradePort>().OpenNumberForm();
  // The table lets only 33 to 35 in, which gives index 0 to 2. A wider row would need more names
  // in kPackages.
  const std::string package = kPackages[sub - 33];
  if (result == 1) LotteryNotice("购买" + package + "包牌成功");
  if (result == 2) LotteryNotice("购买" + package + "包牌失败");
  // The total is stored whatever the result, so it also holds after a failed purchase.
  SetMoney(value);
}

// [2 bytes][count:2][count draws of 7][count prize counts records of 32]
void LottoDrawResults(uint8_t, FamilyBody& body) {
  body.Skip(2);
  const uint16_t count = body.Word();
  // The records go on as raw bytes together with their count; nothing here checks that the two
  // agree.
  Reach<TradePort>().SetDrawResults(count, body.Rest());
}

// The draw is marked only if it belongs to the current period. It is then shown in one of two
// ways: as an animation, when that is switched on and no battle is running, or else as two log
// lines.
void LottoDrawResult(FamilyBody& body) {
  const uint16_t period = body.Word();
  const LottoNumbers numbers = ReadNumbers(body);
  const uint8_t special = body.Byte();
  if (period == Reach<TradePort>().CurrentPeriod()) Reach<TradePort>().MarkDrawn(numbers, special);
  if (Reach<ShellPort>().DrawAnimationOn() && !BattleState) {
    // The message asks for this period's purchases only on the animation path, and the return
    // keeps the result out of the log there.
    if (auto* sender = LotterySender()) sender->SendLotteryBuy(period);
    return Reach<TradePort>().StartDrawAnimation(period, numbers, special);
  }
  LottoLog("乐透讯息:第" + std::to_string(period) + "期乐透彩开奖结果");
  std::string line;
  // to_string turns the byte into digits, where appending it directly would add a character.
  // Numbers 3 and 7 with special 5 give "3,7,特别号:5".
  for (uint8_t n : numbers) line += std::to_string(n) + ",";
  LottoLog(line + "特别号:" + std::to_string(special));
}

void LottoDrawNews(uint8_t, FamilyBody& body) {
  const uint8_t kind = body.Byte();
  // The form opens for every kind, unknown ones included, so the cases below can rely on it.
  Reach<TradePort>().OpenNumberForm();
  switch (kind) {
    case 1:
      Reach<TradePort>().SetCurrentPeriod(body.Word());
      break;
    case 2:
      LottoLog("乐透讯息:第" + std::to_string(body.Word()) + "期乐透彩即将开奖");
      break;
    case 3: {
      const uint8_t place = body.Byte();
      const uint8_t number = body.Byte();
      LottoLog("第" + std::to_string(place) + "个号码为：" + std::to_string(number));
      break;
    }
    case 4:
      LottoDrawResult(body);
      break;
    case 5: {
      const uint8_t drawn = body.Byte();
      // A value above 1 leaves the flag as it is.
      if (drawn <= 1) Reach<TradePort>().SetDrawn(drawn == 1);
      break;
    }
    default:
      break;
  }
}

// [period:2][kind:1][count:2][records ...]
void LottoPurchases(uint8_t, FamilyBody& body) {
  const uint16_t period = body.Word();
  const uint8_t kind = body.Byte();
  const uint16_t count = body.Word();
  Reach<TradePort>().ShowPurchases(period, kind, count, body.Rest());
}

void LottoPrizesClaimed(uint8_t, FamilyBody& body) {
  static constexpr const char* kTickets[] = {"自选号码", "电脑号码", "连碰包牌", "聪明包牌",
                                             "组合包牌"};
  // A six-byte head is passed over before the records.
  body.Skip(2 + 4);
  // A record of another kind repeats the previous notice; before the first that is an empty line.
  std::string notice;
  // One notice per whole record: 70 bytes after the head give two notices and leave four bytes
  // unread.
  while (body.Remaining() >= kClaimRecordSize) {
    const uint8_t kind = body.Byte();
    body.Skip(kClaimRecordSize - 1);
    // Kinds 1 to 5 match kTickets[0] to kTickets[4]. The bound follows the array, so a new name at
    // its end is picked up here.
    if (kind >= 1 && kind <= std::size(kTickets))
      notice = std::string(kTickets[kind - 1]) + "兑奖成功";
    LotteryNotice(notice);
  }
}

void LottoAlreadyClaimed(uint8_t, FamilyBody& body) {
  LotteryNotice("第" + std::to_string(body.Word()) + "期的奖已经兑过了");
}

// [period:2][56 bytes of pools]; a shorter body is dropped.
void LottoPrizeSummary(uint8_t, FamilyBody& body) {
  constexpr size_t kPoolsSize = 56;
  const uint16_t period = body.Word();
  const std::string_view pools = body.Rest().substr(0, kPoolsSize);
  // substr would quietly return a shorter view, so it is this Skip that rejects a short body,
  // before anything is shown.
  body.Skip(kPoolsSize);
  Reach<TradePort>().ShowPrizeSummary(period, pools);
}

// [class count 1..4: 4 each]; read whole before the menu opens.
void LottoExchange(uint8_t, FamilyBody& body) {
  std::array<int32_t, 4> counts{};
  for (int32_t& count : counts) count = body.Int();
  Reach<TradePort>().FillLists(counts);
}

// Handlers that span several sub-codes get the code as their first argument and tell the cases
// apart by it.
constexpr SubCodeRow kLottoRows[] = {
    {31, 32, LottoPicksBought},    {33, 35, LottoPackageBought}, {36, 36, LottoDrawResults},
    {37, 37, LottoDrawNews},       {38, 38, LottoPurchases},     {39, 39, LottoPrizesClaimed},
    {40, 40, LottoAlreadyClaimed}, {41, 41, LottoPrizeSummary},  {42, 42, LottoExchange},
};

}  // namespace

void HandleLotteryCard(const std::string& payload) {
  RunFamily(payload, kCardRows);
}

void HandleLotto(const std::string& payload) {
  RunFamily(payload, kLottoRows);
}

// The refusal is sent to the server as well, as 0; only an acceptance goes on to the swap.
void OnCardSwapAnswer(bool accepted, int32_t requester) {
  if (auto* sender = LotterySender()) sender->SendCardTradeAnswer(requester, accepted ? 1 : 0);
  if (!accepted) return;
  // As in CardSwapAnswer, the mode has to change before the cards are requested.
  FamilyStates().lotteryExchangeMode = kWordSwap;
  if (auto* sender = LotterySender()) sender->SendLotteryCardCommand();
}
