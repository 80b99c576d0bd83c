// What Trade answers for the code below it. Each operation waits with a default body
// (log once, or answer "none") until the subsystem installs its answer.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/port.h"
#include "world/role/role_stall.h"
#include "world/scene/service_records.h"

struct BoxStoredItem;
class Twb_Man;

// A coloured-ball word: its number (1-based) and count.
struct LottoWord {
  uint8_t word = 0;
  uint16_t count = 0;
};

// A record of the money house's stored-item table.
struct StoredItem {
  uint16_t item = 0;
  int32_t count = 0;
  uint16_t value = 0;
  uint8_t variant = 0;
};

using LottoNumbers = std::array<uint8_t, 6>;

// NQV_BodyGaurdHandle and NQV_PostOfficeHandle, the delivery jobs: each, while it exists, holds
// the key of the item it consigned; freeing the post office's also removes its work window.
enum class DeliveryJob : uint8_t { kEscort, kPost };

// NQV_BackHandle, the reward bag: what family 93 category 1 read.
struct BagEntry {
  int32_t key = 0;
  int32_t second = 0;
  int32_t item = 0;
  int32_t count = 0;
};

class TradePort {
 public:
  virtual ~TradePort() = default;
  // The reward bag's handler (NQV_BackHandle), made first on entering the game stage.
  virtual void CreateRewardBag() { NotBuilt("CreateRewardBag"); }
  // The NPC shop's window is open.
  virtual bool StoreWindowOpen() const { return false; }
  // TRusk_Store.Create: a new shop record in the shop global (the opener then sends the open
  // request).
  virtual void CreateStore() { NotBuilt("TRusk_Store.Create"); }
  // The shop's Ready := 1: no trade request waits for its answer.
  virtual void SetStoreReady() {}
  // Each frees its handle; false when there was none.
  virtual bool FreeEscortHandle() { return false; }
  virtual bool FreePostHandle() { return false; }

  virtual bool JobOpen(DeliveryJob /*job*/) const { return false; }
  virtual ItemKey ConsignedItem(DeliveryJob /*job*/) const { return {}; }
  virtual void FreeJob(DeliveryJob /*job*/) {}

  virtual void CloseStallWindows() {}

  // The handler is freed and its reference cleared.
  virtual void FreeBountyHunterHandle() {}


  // ---- Player-to-player trade (NQV_PlayerTradeHandle) ----
  // The study, drill, store and composition windows; with `inlay` the inlay window too.
  virtual bool BlockingWindowOpen(bool /*inlay*/) const { return false; }
  virtual bool TradeRunning() const { return false; }
  // Create then SetParties: the handle with its window (registered, shown, modal), then the
  // names of the two parties.
  virtual void CreatePlayerTrade() { NotBuilt("CreatePlayerTrade"); }
  virtual void SetParties(int32_t /*fromId*/, int32_t /*toId*/) { NotBuilt("SetParties"); }
  // The handle freed with its window (unregistered and queued to be hidden).
  virtual void FreePlayerTrade() { NotBuilt("FreePlayerTrade"); }
  // The own money offer and the own offer back to the role, then the handle's free.
  virtual void CancelTrade() { NotBuilt("CancelTrade"); }
  // The OK/cancel box (kind 929) asks "你确认要完成此交易吗？"; its answer goes to
  // FinalConfirmAnswer: yes sends answer 3, no sends answer 4 and cancels the trade.
  virtual void AskFinalConfirm() { NotBuilt("AskFinalConfirm"); }
  virtual void FinalConfirmAnswer(bool /*yes*/) { NotBuilt("FinalConfirmAnswer"); }
  virtual void SetStatusText(const std::string& /*text*/) { NotBuilt("SetStatusText"); }
  // The server's echoes: an own item leaves the bags into the offer (and comes back out), a
  // partner's item only fills or empties its entry; twelve entries a side.
  virtual void AddOwnItem(uint16_t /*item*/, uint16_t /*value*/, uint8_t /*kind*/) {
    NotBuilt("AddOwnItem");
  }
  virtual void RemoveOwnItem(uint16_t /*item*/, uint16_t /*value*/, uint8_t /*kind*/) {
    NotBuilt("RemoveOwnItem");
  }
  virtual void AddPartnerItem(uint16_t /*item*/, uint16_t /*value*/, uint8_t /*kind*/) {
    NotBuilt("AddPartnerItem");
  }
  virtual void RemovePartnerItem(uint16_t /*item*/, uint16_t /*value*/, uint8_t /*kind*/) {
    NotBuilt("RemovePartnerItem");
  }
  virtual void SetPartnerMoney(uint32_t /*money*/) { NotBuilt("SetPartnerMoney"); }
  // The partner's money offer and items into the own role (the trade completed).
  virtual void ReceivePartnerOffer() { NotBuilt("ReceivePartnerOffer"); }
  // The trade window's own-side or partner-side entertainment coins and training points.
  virtual void ShowTradeValue(bool /*ownSide*/, int32_t /*value*/) { NotBuilt("ShowTradeValue"); }
  virtual void SetTradePoints(bool /*ownSide*/, uint16_t /*points*/) { NotBuilt("SetTradePoints"); }
  // ---- end of player-to-player trade ----

  virtual bool HandleExists() const { return false; }
  // GetBankHandle: made when there is none.
  virtual void GetBankHandle() {}
  virtual void FreeBankHandle() {}
  // 0 money, 1 items; -1 without a handle.
  virtual int32_t ViewMode() const { return -1; }
  virtual void SetDeposit(int32_t /*deposit*/) {}
  virtual void SetStoredItems(const std::vector<StoredItem>& /*items*/) {}
  // The receive window's list box emptied; the window removed, hidden and its list refreshed.
  virtual void ClearReceiveList() {}
  virtual void CloseReceiveWindow() {}
  // "请输入金额 1.." + the deposit, with the withdrawal continuation; the talk window hides.
  virtual void AskWithdraw() {}
  // The receive window with one line per stored item.
  virtual void ShowStoredItems() {}
  // The storage question: the piece, the fee per piece, the drag flag of the storage box, the
  // count the storage window offered, its store continuation, its modality and work lists.
  virtual void SetStoreRequest(uint16_t /*item*/, uint16_t /*value*/, uint8_t /*variant*/) {}
  // The piece being put in (the pending item): its id, value and variant; count unused.
  virtual StoredItem StoreRequest() const { return {}; }
  virtual void SetStorageFee(int32_t /*fee*/) {}
  virtual bool StorageDragging() const { return false; }
  virtual int32_t StorableCount() const { return 0; }
  virtual void ConfirmStore(bool /*confirmed*/, int32_t /*count*/) {}
  virtual void MakeItemWindowModal() {}
  virtual void ClearWorkLists() {}

  virtual void OpenStore() {}

  // TB_ChangeGiftForm: every count reset to "0", then the listed ones; shown focused and modal.
  virtual void ShowGiftCounts(const std::vector<LottoWord>& /*words*/) {}
  virtual void OpenGiftWindow() {}               // TB_ChangeGiftForm, made when missing
  virtual void AddGiftWord(uint8_t /*word*/) {}  // one more of word 1..17
  virtual void ShowWordChooser() {}              // TB_ChooseWordForm, focused and modal
  // TB_ChangeWordForm, the word swap.
  virtual void ShowOwnSwapWords(const std::vector<LottoWord>& /*words*/) {}
  virtual void OpenSwapWindow(const std::string& /*partnerName*/) {}
  virtual void ShowPartnerWords(const std::vector<LottoWord>& /*words*/) {}
  virtual bool SwapWindowOpen() const { return false; }
  virtual void MarkPartnerConfirmedAgain() {}
  virtual void MarkConfirmed(bool /*ownSide*/) {}
  virtual void CloseSwapWindow() {}
  virtual void ShowPartnerMoney(int32_t /*money*/) {}
  // TB_SelectNumForm, the number form.
  virtual void SetOwnPickGroups(uint16_t /*groups*/) {}
  virtual void SetComputerPickGroups(uint16_t /*groups*/) {}
  virtual void AddBoughtGroup(const LottoNumbers& /*numbers*/) {}
  virtual void OpenNumberForm() {}
  virtual uint16_t CurrentPeriod() const { return 0; }
  virtual void SetCurrentPeriod(uint16_t /*period*/) {}
  virtual void SetDrawn(bool /*drawn*/) {}
  // The current period was drawn: the sale closes, and the prize window and the number form
  // close.
  virtual void MarkDrawn(const LottoNumbers& /*numbers*/, uint8_t /*special*/) {}
  // The number form's sale-closed flag: the current period is drawn or its sale stopped.
  virtual bool SaleClosed() const { return false; }
  // The main loop's tick: the compose worker's groups into the number form's list.
  virtual void TickNumberLottery() {}
  // TB_LotteryAnim opened afresh with its purchase summary, started and given the result.
  virtual void StartDrawAnimation(uint16_t /*period*/, const LottoNumbers& /*numbers*/,
                                  uint8_t /*special*/) {
    NotBuilt("StartDrawAnimation");
  }
  // TB_Num_Gift_Form (made when missing): the drawn periods' numbers and all players' prize
  // counts; a purchase listing (to the purchase summary while the draw animation shows); the
  // prize summary.
  virtual void SetDrawResults(uint16_t /*count*/, std::string_view /*bytes*/) {
    NotBuilt("SetDrawResults");
  }
  virtual void ShowPurchases(uint16_t /*period*/, uint8_t /*kind*/, uint16_t /*count*/,
                             std::string_view /*bytes*/) {
    NotBuilt("ShowPurchases");
  }
  virtual void ShowPrizeSummary(uint16_t /*period*/, std::string_view /*bytes*/) {
    NotBuilt("ShowPrizeSummary");
  }
  // TB_Num_Gift_Form.CloseForm: the effect that showed it finished; the window freed.
  virtual void CloseNumGiftForm() { NotBuilt("CloseNumGiftForm"); }
  // TTal_Lotto2, the lotto exchange menu: made and registered when missing, its four prize
  // classes filled and shown focused and modal. New class counts (message 151/42) are kept
  // first; without them the last ones stay.
  virtual void FillLists(const std::optional<std::array<int32_t, 4>>& /*counts*/) {
    NotBuilt("TTal_Lotto2.FillLists");
  }

  // ---- Event windows ----
  // Ttal_MonthCard_info_type: created and registered once, emptied, filled and shown.
  virtual void ShowCardMarket(const std::vector<std::string>& /*records*/) {}
  // TVorn_Laba, the voucher slot machine: its play result (the prize item) while it is open.
  virtual void ShowLabaResult(uint16_t /*item*/) {}

  // The stall windows of variant B (false) or K (true): the in/out and price windows update an
  // entry; the trade window shows an offer after clearing; the pending price changes of the
  // price window, and one dropped.
  virtual void UpdateStallEntry(bool /*variantK*/, uint16_t /*id*/, uint16_t /*value*/) {
    NotBuilt("UpdateStallEntry");
  }
  virtual void ShowStallOffer(bool /*variantK*/, const StallEntry& /*entry*/) {
    NotBuilt("ShowStallOffer");
  }
  virtual std::vector<StallPriceRecord> PendingPrices(bool /*variantK*/) const { return {}; }
  virtual void DropPendingPrice(bool /*variantK*/, uint16_t /*id*/, uint16_t /*value*/) {
    NotBuilt("DropPendingPrice");
  }
  // TVorn_Laba, the voucher slot machine: open; the prize of a bonus draw kept for the next pull.
  virtual bool SlotMachineExists() const { return false; }
  virtual void SetBonusResult(uint16_t /*item*/) { NotBuilt("SetBonusResult"); }

  // The online slot machine window exists; the item mall window is shown.
  virtual bool OnlineSlotMachineOpen() const { return false; }
  virtual bool MallShown() const { return false; }

  // The voucher slot machine opened, when none is, for the voucher item that defines it.
  virtual void OpenItemSlotMachine(uint16_t /*id*/) {}
  // The slot machine's hold flag: held while no gamble question is open.
  virtual void SetSlotMachineHold(bool /*held*/) {}

  // ---- Trade ----
  virtual void OpenStallWindow(bool /*tradeStall*/) {}  // TK_ / TB_StallInOutItemForm
  // The rented stall's money window (Ttal_InputEditForm_Money), made, registered and shown when
  // none is open: it takes money out of the stall's money box.
  virtual void OpenStallMoneyWindow() { NotBuilt("Ttal_InputEditForm_Money"); }
  virtual void OpenPortableBank() {}                    // Tmev_VIBank
  virtual void OpenPortableMenu(uint16_t /*id*/) {}     // Tmev_VIBodyGuard, Tmev_VIExpress
  // ---- Prize draws ----
  // The special box's bag slot, reserved by its use, which the open treasure-box window releases.
  virtual void SetLabaSlot(int32_t /*bag*/, int32_t /*slot*/) {}

  virtual bool StallWindowExists() const { return false; }
  virtual bool Shown() const { return false; }
  // Refreshes the window's line of the entry.
  virtual void RefreshLine(const StallEntry& /*entry*/, int32_t /*argument*/) {}

  // A member of the own character's party is on an escort job.
  virtual bool PartyHasEscort() const { return false; }

  // ---- Service windows ----
  // Post office, escort jobs, bank and prize hunters.
  virtual void OpenPostOffice() { NotBuilt("OpenPostOffice"); }
  virtual void HandInPostGoods() { NotBuilt("HandInPostGoods"); }
  virtual void ShowEscortGoods() { NotBuilt("ShowEscortGoods"); }
  virtual void SendEscortQuery() { NotBuilt("SendEscortQuery"); }
  virtual void OfferParcelJob() { NotBuilt("OfferParcelJob"); }
  virtual void HandInEscortGoods() { NotBuilt("HandInEscortGoods"); }
  virtual void OfferEscortJob() { NotBuilt("OfferEscortJob"); }
  virtual void AskDeposit() { NotBuilt("AskDeposit"); }
  // The bank handler (made when missing) with its mode: 0 money, 1 stored items.
  virtual void SetViewMode(int32_t /*mode*/) { NotBuilt("SetViewMode"); }
  virtual void ShowItemForm() { NotBuilt("ShowItemForm"); }
  virtual void AskTransferName() { NotBuilt("AskTransferName"); }
  // The bounty hunter (made when missing): the name and amount of a bounty asked and posted;
  // the licence asked for after the checks.
  virtual void AskTarget() { NotBuilt("AskTarget"); }
  virtual void BuyLicence() { NotBuilt("BuyLicence"); }
  // The building-material shop, shown modal; it finishes the effect when it closes. False when
  // no window was shown, and so nothing will finish it.
  virtual bool ShowZoneStoreResForm() {
    NotBuilt("ShowZoneStoreResForm");
    return false;
  }
  virtual void OpenLottery() { NotBuilt("OpenLottery"); }
  // The lucky-poke hall game (TTal_HappyPoke), when open, is left: its leave request, then the
  // window goes. Called when the own role's game ends and when the connection is lost.
  virtual void CloseLuckyPoke() { NotBuilt("CloseLuckyPoke"); }
  // Slot machines, prize draws and number windows; the last two finish the effect on closing
  // and answer whether they were shown (false: nothing will finish it).
  virtual void OpenSlotMachine(int32_t /*event*/) { NotBuilt("OpenSlotMachine"); }
  // The slot machine's prize-group choice (TTal_Laba_Select2), made when none is open, filled,
  // focused and modal.
  virtual void FillPrizeLists() { NotBuilt("FillPrizeLists"); }
  virtual bool ShowSelectNumForm() {
    NotBuilt("ShowSelectNumForm");
    return false;
  }
  virtual bool ShowNumGiftForm() {
    NotBuilt("ShowNumGiftForm");
    return false;
  }
  virtual void OpenMallStore() { NotBuilt("OpenMallStore"); }
  // The merchant's stall level: from 10 on it raises the purse limit a withdrawal from the pet
  // may reach.
  virtual int32_t MoneyLimitValue() const { return 0; }
  // The reward bag (NQV_BackHandle). ReadBagList: `changed` false shows the bag again unchanged;
  // true replaces its entries.
  virtual void ReadBagList(bool /*changed*/, const std::vector<BagEntry>& /*entries*/) {}
  // ReadBagTaken: the held entries with this key were taken.
  virtual void ReadBagTaken(int32_t /*key*/) {}
  // The command panel's reward bag: shown and modal.
  virtual void OpenRewardBag() { NotBuilt("OpenRewardBag"); }
  // Leaving the game stage: the reward bag and a running bank conversation go with their
  // windows.
  virtual void FreeStageTradeWindows() {}
  // Entering a battle: the bank and the reward bag close their windows, and the NPC shop's
  // stock record and window are freed.
  virtual void CloseTradeWindowsForBattle() { NotBuilt("CloseTradeWindowsForBattle"); }
};
