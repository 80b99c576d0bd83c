/*
 * Answers the trade port by passing each call on to the bank, stall, shop, lottery or trade module
 * that does the work. The class keeps no state; it works on shared global handles and windows,
 * which test as false while their object does not exist. Some calls make the missing object first
 * and then act on it, while others do nothing or return an empty value without it, so the order of
 * calls matters for the second kind. InstallTradeAnswers puts one instance in place for the
 * program, and MakeTradeAnswers hands a fresh one to a caller that wants to place it itself.
 */
#include "features/trade/trade_answers.h"

#include <algorithm>
#include <memory>

#include "base/port.h"
#include "features/trade/bank_handle.h"
#include "features/trade/bank_item_form.h"
#include "features/trade/bank_receive_form.h"
#include "features/trade/body_guard_handle.h"
#include "features/trade/card_market.h"
#include "features/trade/change_gift_form.h"
#include "features/trade/change_word_form.h"
#include "features/trade/choose_word_form.h"
#include "features/trade/lottery_anim.h"
#include "features/trade/lottery_data_form.h"
#include "features/trade/lotto_exchange_form.h"
#include "features/trade/mall_store.h"
#include "features/trade/npc_lottery.h"
#include "features/trade/num_gift_form.h"
#include "features/trade/player_trade_form.h"
#include "features/trade/player_trade_handle.h"
#include "features/trade/portable_bank_menu.h"
#include "features/trade/portable_menus.h"
#include "features/trade/post_office.h"
#include "features/trade/prize_games/vorn_laba.h"
#include "features/trade/prize_games/happy_poke_form.h"
#include "features/trade/prize_games/online_laba_form.h"
#include "features/trade/prize_games/ring_prize_choice_form.h"
#include "features/trade/prize_games/box_laba.h"
#include "features/trade/prize_hunter_handle.h"
#include "features/trade/reward_bag.h"
#include "features/trade/rusk_store.h"
#include "features/trade/rusk_store_form.h"
#include "features/trade/select_num_form.h"
#include "features/trade/stall_goods_form.h"
#include "features/trade/stall_hawk_form.h"
#include "features/trade/stall_input_price_form.h"
#include "features/trade/stall_money_form.h"
#include "features/trade/stall_pending_prices.h"
#include "features/trade/stall_price_forms.h"
#include "features/trade/stall_trade_form.h"
#include "features/trade/zone_store_res_form.h"
#include "ui/wb_menu.h"
#include "windows/items/compose/compose_chooser.h"
#include "windows/items/inlay_form.h"
#include "windows/skills/practice_window.h"
#include "windows/skills/study_window.h"
#include "world/ports/trade_port.h"

namespace {

// Has no fields, so several instances may exist side by side and give the same answers. Where a
// member shares its name with a free function, the leading :: reaches the free one; without it the
// member would call itself.
class TradeAnswers final : public TradePort {
 public:
  // ---- Escort agency, post office and the portable menus ----
  bool FreeEscortHandle() override {
    // Read before Free, because afterwards the handle could no longer tell the caller whether
    // there was anything to free.
    const bool existed = bool(BodyGaurdHandle);
    BodyGaurdHandle.Free();
    return existed;
  }
  bool FreePostHandle() override {
    const bool existed = bool(PostOfficeHandle);
    PostOfficeHandle.Free();
    return existed;
  }
  bool JobOpen(DeliveryJob job) const override {
    // Any job other than kEscort counts as the post office's, here and in the two methods below.
    return job == DeliveryJob::kEscort ? bool(BodyGaurdHandle) : bool(PostOfficeHandle);
  }
  // The work item the handler found last: handed in, it leaves the bags when paid.
  ItemKey ConsignedItem(DeliveryJob job) const override {
    // A query must not make a handler, so without one the answer is an empty key.
    if (job == DeliveryJob::kEscort) return BodyGaurdHandle ? BodyGaurdHandle->WorkItem : ItemKey{};
    return PostOfficeHandle ? PostOfficeHandle->WorkItem : ItemKey{};
  }
  void FreeJob(DeliveryJob job) override {
    if (job == DeliveryJob::kEscort) {
      BodyGaurdHandle.Free();
    } else {
      PostOfficeHandle.Free();
    }
  }
  void OpenPostOffice() override { GetPostOfficeHandle(); }
  void HandInPostGoods() override { GetPostOfficeHandle().HandInWorkItem(); }
  void ShowEscortGoods() override {
    SetCommandPanelReady(false);
    // The escort calls differ in the mode they ask the handler for: kConsign here, then kCollect,
    // kWork and kHandIn.
    GetBodyGaurdHandle(NQV_BodyGaurdHandle::kConsign).OpenConsignWindow();
  }
  void SendEscortQuery() override {
    GetBodyGaurdHandle(NQV_BodyGaurdHandle::kCollect).AskConsignedItems();
  }
  void OfferParcelJob() override { GetBodyGaurdHandle(NQV_BodyGaurdHandle::kWork).OfferJobs(); }
  void HandInEscortGoods() override {
    GetBodyGaurdHandle(NQV_BodyGaurdHandle::kHandIn).HandInWorkItem();
  }
  void OfferEscortJob() override {
    // Uses Create where the other escort calls go through GetBodyGaurdHandle. If the role cannot
    // carry valuables, no jobs are offered, but the new handler stays.
    NQV_BodyGaurdHandle& handle = BodyGaurdHandle.Create(NQV_BodyGaurdHandle::kWork);
    if (handle.CanCarryValuables()) handle.OfferValuableJobs();
  }
  void OpenPortableMenu(uint16_t id) override { OpenPortableServiceMenu(id); }
  // ---- The bank and the reward bag ----
  bool HandleExists() const override { return bool(BankHandle); }
  void GetBankHandle() override { ::GetBankHandle(); }
  void FreeBankHandle() override { ::FreeBankHandle(); }
  // Asking for the mode does not make a handler; -1 stands for none. SetViewMode below goes
  // through GetBankHandle and so has one to write to.
  int32_t ViewMode() const override { return BankHandle ? BankHandle->Mode : -1; }
  void SetViewMode(int32_t mode) override { ::GetBankHandle().Mode = mode; }
  // The balance lives in the bank module, not in the handler, so it can be set while no handler
  // exists. The storage fee further down works the same way.
  void SetDeposit(int32_t deposit) override { BankModule().balance = deposit; }
  // The organisation cabinet's list arrives without a conversation: it makes the handler.
  void SetStoredItems(const std::vector<StoredItem>& items) override {
    ::GetBankHandle().SetRecords(items);
  }
  void ClearReceiveList() override {
    ::GetBankHandle();
    // The handler is there by now, but the receive window may not be, and then there is no list to
    // clear.
    if (BankReceiveWindow) BankReceiveWindow->List->Clear();
  }
  // Takes the window off the menu and hides it but keeps the object. The list is cleared even
  // without a MenuHandler, so old entries do not wait for the next showing.
  void CloseReceiveWindow() override {
    if (!BankReceiveWindow) return;
    if (MenuHandler) {
      MenuHandler->RemoveForm(BankReceiveWindow.get());
      MenuHandler->ShowForm(BankReceiveWindow.get(), false);
    }
    BankReceiveWindow->List->Clear();
  }
  void AskWithdraw() override { ::GetBankHandle().AskWithdraw(); }
  void ShowStoredItems() override { ::GetBankHandle().ShowStoredItems(); }
  void SetStoreRequest(uint16_t item, uint16_t value, uint8_t variant) override {
    NQV_BankHandle& bank = ::GetBankHandle();
    bank.FeeItem = item;
    // Kept as a signed 16-bit number and turned back by StoreRequest: 40000 is held as -25536 and
    // read out as 40000 again.
    bank.FeeValue = int16_t(value);
    bank.FeeKind = variant;
  }
  StoredItem StoreRequest() const override {
    // Without a handler there is no request, so the caller gets an item with all fields at their
    // defaults. Otherwise the second field is filled with 0, as SetStoreRequest stores nothing for
    // it.
    if (!BankHandle) return {};
    return {BankHandle->FeeItem, 0, uint16_t(BankHandle->FeeValue), BankHandle->FeeKind};
  }
  void SetStorageFee(int32_t fee) override { BankModule().feePerPiece = fee; }
  // Only the value 1 counts as dragging; any other value of leftClick gives false.
  bool StorageDragging() const override { return BankModule().leftClick == 1; }
  int32_t StorableCount() const override { return BankModule().available; }
  void ConfirmStore(bool confirmed, int32_t count) override {
    NQV_BankItemForm::StoreConfirmed(confirmed, count);
  }
  void MakeItemWindowModal() override {
    // Needs both the window and the menu handler; with either missing the call does nothing.
    if (BankItemWindow && MenuHandler) MenuHandler->SetModal(1, BankItemWindow.get());
  }
  void ClearWorkLists() override {
    if (BankHandle) BankHandle->ClearPending();
  }
  void AskDeposit() override { ::GetBankHandle().AskDeposit(); }
  void ShowItemForm() override { ::GetBankHandle().ShowItemForm(); }
  void AskTransferName() override { ::GetBankHandle().AskRemit(); }
  void OpenPortableBank() override { OpenPortableBankMenu(); }

  void CreateRewardBag() override {
    // The two Creates differ: the one with the dot makes the object when it is missing, the one
    // with the arrow runs the object's own set-up. A second call keeps the object but runs that
    // set-up again.
    if (!BackHandle) BackHandle.Create();
    BackHandle->Create();
  }
  // Opens only a bag that CreateRewardBag has made. The two list calls below follow the same rule,
  // so entries that arrive earlier are dropped.
  void OpenRewardBag() override {
    if (BackHandle) BackHandle->Open();
  }
  void ReadBagList(bool changed, const std::vector<BagEntry>& entries) override {
    if (BackHandle) BackHandle->ReadList(changed, entries);
  }
  void ReadBagTaken(int32_t key) override {
    if (BackHandle) BackHandle->EntryTaken(key);
  }
  // Destroys the bag handler, so CreateRewardBag is needed before the bag can be used again.
  // CloseTradeWindowsForBattle only closes it and keeps the object.
  void FreeStageTradeWindows() override {
    BackHandle.Free();
    // The plain name is the member above, which passes the call on to the free function.
    if (BankHandle) FreeBankHandle();
  }
  void CloseTradeWindowsForBattle() override {
    if (BankHandle) CloseBank();
    if (BackHandle) BackHandle->Close();
    FreeNpcShop();
  }
  // ---- end of the bank and the reward bag ----
  // ---- Player-to-player trade ----
  bool BlockingWindowOpen(bool inlay) const override {
    // The shop is asked for through the port, not by a direct call, so an answer layered over this
    // one is heard too. The inlay window blocks only when the caller passes inlay as true.
    return StudyWindow || DrillWindow || Reach<TradePort>().StoreWindowOpen() || ComposeChooser ||
           (inlay && InlayWindow);
  }
  bool TradeRunning() const override { return bool(PlayerTradeHandle); }
  void CreatePlayerTrade() override { NQV_PlayerTradeHandle::Create(); }
  // From here on the trade calls that fill in parties, text, items or money need CreatePlayerTrade
  // first; without a handler they are silently dropped.
  void SetParties(int32_t fromId, int32_t toId) override {
    if (PlayerTradeHandle) PlayerTradeHandle->SetParties(fromId, toId);
  }
  void FreePlayerTrade() override { NQV_PlayerTradeHandle::Free(); }
  void CancelTrade() override { NQV_PlayerTradeHandle::CancelTrade(); }
  void AskFinalConfirm() override { NQV_PlayerTradeHandle::AskFinalConfirm(); }
  void FinalConfirmAnswer(bool yes) override { NQV_PlayerTradeHandle::FinalConfirmAnswer(yes); }
  void SetStatusText(const std::string& text) override {
    if (PlayerTradeHandle) PlayerTradeHandle->StatusText = text;
  }
  void AddOwnItem(uint16_t item, uint16_t value, uint8_t kind) override {
    if (PlayerTradeHandle) PlayerTradeHandle->AddOwnItem(item, value, kind);
  }
  void RemoveOwnItem(uint16_t item, uint16_t value, uint8_t kind) override {
    if (PlayerTradeHandle) PlayerTradeHandle->RemoveOwnItem(item, value, kind);
  }
  void AddPartnerItem(uint16_t item, uint16_t value, uint8_t kind) override {
    if (PlayerTradeHandle) PlayerTradeHandle->AddPartnerItem(item, value, kind);
  }
  void RemovePartnerItem(uint16_t item, uint16_t value, uint8_t kind) override {
    if (PlayerTradeHandle) PlayerTradeHandle->RemovePartnerItem(item, value, kind);
  }
  void SetPartnerMoney(uint32_t money) override {
    if (PlayerTradeHandle) PlayerTradeHandle->PartnerMoneyOffer = money;
  }
  void ReceivePartnerOffer() override {
    if (PlayerTradeHandle) PlayerTradeHandle->ReceivePartnerOffer();
  }
  void ShowTradeValue(bool ownSide, int32_t value) override {
    // This call and SetTradePoints depend on the window, not on the handler. The condition in
    // brackets picks which side's field receives the value.
    if (PlayerTradeWindow)
      (ownSide ? PlayerTradeWindow->OwnCoins : PlayerTradeWindow->PartnerCoins) = value;
  }
  void SetTradePoints(bool ownSide, uint16_t points) override {
    if (PlayerTradeWindow)
      (ownSide ? PlayerTradeWindow->OwnTrainPoints : PlayerTradeWindow->PartnerTrainPoints) =
          points;
  }
  // ---- end of player-to-player trade ----

  // ---- Personal stalls ----
  // Item 58257 opens the trade-skill stall's window, item 37148 the rented stall's.
  void OpenStallWindow(bool tradeStall) override { OpenStallGoodsWindow(!tradeStall); }
  // Leaving the stall's place closes the trade-skill stall's windows; the rented stall's stay.
  void CloseStallWindows() override {
    if (StallInputPriceFormB) StallInputPriceFormB->CloseForm();
    if (StallPriceFormB) StallPriceFormB->CloseForm();
    if (StallHawkFormB) StallHawkFormB->CloseForm();
    // False selects the trade-skill stall, matching OpenStallWindow, which passes !tradeStall.
    // True would close the rented stall's window instead.
    CloseStallTradeForm(false);
    CloseStallGoodsWindow(false);
  }
  // The role's stall changes reach the rented stall's goods window line by line.
  bool StallWindowExists() const override { return bool(TKStallGoodsWindow); }
  // False both when the window does not exist and when it exists but is hidden; StallWindowExists
  // tells the two apart.
  bool Shown() const override { return TKStallGoodsWindow && TKStallGoodsWindow->Visible; }
  void RefreshLine(const StallEntry& entry, int32_t giveBack) override {
    // Any giveBack other than 0, negative values included, counts as true.
    if (TKStallGoodsWindow) TKStallGoodsWindow->UpdateEntry(entry, giveBack != 0);
  }
  // An accepted price: the open goods and price windows of the variant show it.
  void UpdateStallEntry(bool variantK, uint16_t id, uint16_t value) override {
    // The goods window may be missing for this variant. The price form is updated either way,
    // because that call stands outside the condition.
    if (StallInOutItemForm* window = StallGoodsWindow(variantK))
      window->ApplyPendingPrice(id, value);
    ApplyPendingPriceToPriceForm(variantK, id, value);
  }
  // Returns the list by value, so changing the result does not touch the pending prices;
  // DropPendingPrice is the call that removes one.
  std::vector<StallPriceRecord> PendingPrices(bool variantK) const override {
    return PendingPriceList(variantK);
  }
  void DropPendingPrice(bool variantK, uint16_t id, uint16_t value) override {
    RemovePendingPrice(variantK, id, value);
  }

  // stall prices, slogans and the buyer window
  void ShowStallOffer(bool variantK, const StallEntry& entry) override {
    ShowStallTradeOffer(variantK, entry);
  }
  // ---- end of personal stalls ----

  // ---- The item mall and the card market ----
  // The catalogue arrived (or the panel found it): a mall made before it builds its pages anew.
  void OpenStore() override { ::OpenMallStore(true); }
  // Passes false where OpenStore passes true, so a mall that already exists is not told to build
  // its pages anew.
  void OpenMallStore() override { ::OpenMallStore(false); }
  bool MallShown() const override { return MallStore && MallStore->Visible; }
  void ShowCardMarket(const std::vector<std::string>& records) override {
    ::ShowCardMarket(records);
  }

  // ---- end of the item mall and the card market ----

  // ---- The number lottery's ticket form and NPC lottery ----
  void OpenNumberForm() override { TB_SelectNumForm::Open(); }
  // A second showing by an effect while one still waits: that effect ends now.
  bool ShowSelectNumForm() override {
    TB_SelectNumForm::Open();
    TB_SelectNumForm& form = *SelectNumForm;
    // Has to be read before Show and before the flag is set, since both would make it true. A form
    // the player opened without an effect does not count as waiting, so the result is then true.
    const bool waiting = form.EffectShowing && form.Visible;
    form.Show();
    form.EffectShowing = true;
    return !waiting;
  }
  // This and the setters below go through NumberForm, which makes the form when it is missing, so
  // a value that arrives before the player opens the window is kept.
  void SetOwnPickGroups(uint16_t groups) override { NumberForm().OwnPicksBought = groups; }
  void SetComputerPickGroups(uint16_t groups) override {
    NumberForm().ComputerPicksBought = groups;
  }
  void AddBoughtGroup(const LottoNumbers& numbers) override { NumberForm().AddLine(numbers); }
  // Reads without making the form; 0 is the answer when there is none.
  uint16_t CurrentPeriod() const override { return SelectNumForm ? SelectNumForm->CurrentPeriod : 0; }
  void SetCurrentPeriod(uint16_t period) override { NumberForm().CurrentPeriod = period; }
  void SetDrawn(bool drawn) override { NumberForm().SaleClosed = drawn ? 1 : 0; }
  bool SaleClosed() const override { return SelectNumForm && SelectNumForm->SaleClosed; }
  // Ignores both arguments: here the draw only ends the sale and closes the two windows. The first
  // line makes the form if needed, which is why SelectNumForm can be used unchecked in the last
  // one.
  void MarkDrawn(const LottoNumbers&, uint8_t) override {
    NumberForm().SaleClosed = 1;
    Reach<TradePort>().CloseNumGiftForm();
    SelectNumForm->CloseForm();
  }
  void TickNumberLottery() override {
    // Runs only while the form exists, so a tick never makes one.
    if (SelectNumForm) SelectNumForm->DrainComposed();
  }
  void OpenLottery() override { NQV_LotteryHandle::Open(); }
  // The number form, made when missing.
  static TB_SelectNumForm& NumberForm() {
    TB_SelectNumForm::Open();
    return *SelectNumForm;
  }

  // ---- end of the number lottery's ticket form and NPC lottery ----

  // ---- Lottery prizes, the draw and lotto words ----
  bool ShowNumGiftForm() override {
    // Open comes first here and in the calls below because NumGiftForm is used right after it
    // without a check.
    TB_Num_Gift_Form::Open();
    NumGiftForm->Show(true);
    return true;
  }
  void SetDrawResults(uint16_t count, std::string_view bytes) override {
    TB_Num_Gift_Form::Open();
    NumGiftForm->SetDrawResults(count, bytes);
  }
  void ShowPurchases(uint16_t, uint8_t kind, uint16_t count, std::string_view bytes) override {
    // While the draw animation shows, the purchases go to DataForm and the gift window is left
    // alone. If DataForm is missing at that moment, they are dropped.
    if (LotteryAnimShowing()) {
      if (DataForm) DataForm->ShowPurchases(kind, count, bytes);
      return;
    }
    TB_Num_Gift_Form::Open();
    NumGiftForm->ShowPurchases(kind, count, bytes);
  }
  void ShowPrizeSummary(uint16_t period, std::string_view bytes) override {
    TB_Num_Gift_Form::Open();
    NumGiftForm->ShowPrizeSummary(period, bytes);
  }
  void CloseNumGiftForm() override { TB_Num_Gift_Form::CloseForm(); }
  void StartDrawAnimation(uint16_t period, const LottoNumbers& numbers, uint8_t special) override {
    TB_LotteryAnim::Open();
    LotteryAnim->Start();
    // The numbers fill the array from the front and the special number goes into its last place,
    // written after the copy so that the copy cannot overwrite it.
    TB_LotteryAnim::Numbers drawn{};
    std::copy(numbers.begin(), numbers.end(), drawn.begin());
    drawn.back() = special;
    LotteryAnim->SetResult(period, drawn);
  }

  void ShowGiftCounts(const std::vector<LottoWord>& words) override {
    TB_ChangeGiftForm::Open();
    // The counts are set before the form is shown, so it does not appear with old ones.
    // ShowOwnSwapWords keeps the same order.
    ChangeGiftForm->SetCounts(words);
    ChangeGiftForm->ShowForm();
  }
  void OpenGiftWindow() override { TB_ChangeGiftForm::Open(); }
  void AddGiftWord(uint8_t word) override {
    // A word gained while the window is closed is not kept here; ShowGiftCounts brings the full
    // counts later.
    if (ChangeGiftForm) ChangeGiftForm->WordGained(word);
  }
  void ShowWordChooser() override { TB_ChooseWordForm::Open(); }
  void ShowOwnSwapWords(const std::vector<LottoWord>& words) override {
    TB_ChangeWordForm::Open();
    ChangeWordForm->SetOwnCounts(words);
    ChangeWordForm->ShowForm();
  }
  void OpenSwapWindow(const std::string& partnerName) override {
    TB_ChangeWordForm::Open();
    ChangeWordForm->SetPartner(partnerName);
  }
  void ShowPartnerWords(const std::vector<LottoWord>& words) override {
    // Open tells whether it had to make the window. Only a new one is shown here; a window already
    // open just takes the words and is not shown a second time.
    const bool created = TB_ChangeWordForm::Open();
    ChangeWordForm->ShowPartnerWords(words);
    if (created) ChangeWordForm->ShowForm();
  }
  bool SwapWindowOpen() const override { return bool(ChangeWordForm); }
  void MarkPartnerConfirmedAgain() override {
    if (ChangeWordForm) ChangeWordForm->ShowTraded(1);
  }
  void MarkConfirmed(bool ownSide) override {
    // Sides are numbered 0 for the own one and 1 for the partner, which is also what the 1 in
    // ShowTraded and SetMoney means.
    if (ChangeWordForm) ChangeWordForm->ShowConfirmed(ownSide ? 0 : 1);
  }
  void CloseSwapWindow() override { TB_ChangeWordForm::CloseForm(); }
  void ShowPartnerMoney(int32_t money) override {
    // Same rule as in ShowPartnerWords: whichever of the partner's messages comes first makes the
    // window and shows it.
    const bool created = TB_ChangeWordForm::Open();
    ChangeWordForm->SetMoney(1, money);
    if (created) ChangeWordForm->ShowForm();
  }
  // ---- end of lottery prizes, the draw and lotto words ----

  // ---- NPC shops and building materials ----
  // The NPC shop (TRusk_Store and its window).
  bool StoreWindowOpen() const override { return bool(RuskStoreForm); }
  void CreateStore() override { CreateRuskStore(); }
  void SetStoreReady() override {
    // Has an effect only after CreateStore; the flag is not remembered for a store made later.
    if (RuskStore) RuskStore->Ready = 1;
  }

  // the building-material shop
  bool ShowZoneStoreResForm() override {
    // Opening and showing are one step for this window, so the result is true whether or not it
    // was open before.
    TRusk_ZoneStoreResForm::Open();
    return true;
  }
  // ---- end of NPC shops and building materials ----

  // ---- The auction house and the bounty hunter ----

  // the bounty hunter
  void AskTarget() override { NQV_PrizeHunterHandle::Get().AskTarget(); }
  void BuyLicence() override { NQV_PrizeHunterHandle::Get().BuyLicence(); }
  // Frees the handler without asking whether it exists, while the two calls above obtain it
  // through Get.
  void FreeBountyHunterHandle() override { PrizeHunterHandle.Free(); }
  // ---- end of the auction house and the bounty hunter ----

  // ---- Voucher slot machine ----
  void OpenSlotMachine(int32_t event) override { TVorn_Laba::OpenEvent(uint16_t(event)); }
  // The item id itself serves as the event number. OpenSlotMachine reaches the same function after
  // cutting its 32-bit event down to 16 bits.
  void OpenItemSlotMachine(uint16_t id) override { TVorn_Laba::OpenEvent(id); }
  bool SlotMachineExists() const override { return bool(LabaWindow); }
  void ShowLabaResult(uint16_t item) override {
    // A result that arrives after the window has closed is ignored; it does not open the window
    // again.
    if (LabaWindow) LabaWindow->ShowResult(item);
  }
  void SetBonusResult(uint16_t item) override {
    if (LabaWindow) LabaWindow->SetBonusResult(item);
  }
  // ---- end of voucher slot machine ----

  // ---- Ring slot machine and prize groups ----
  void FillPrizeLists() override { TTal_Laba_Select2::Open(); }
  // ---- end of ring slot machine and prize groups ----

  // ---- Online ring, lucky poke and lotto exchange ----
  bool OnlineSlotMachineOpen() const override { return bool(OnlineLabaForm); }
  void CloseLuckyPoke() override { TTal_HappyPoke::CloseGame(); }
  void FillLists(const std::optional<std::array<int32_t, 4>>& counts) override {
    // Missing counts mean "use what is already there": LottoCounts stays as it is and the lists
    // are still filled. Given counts are stored before FillLists runs, and the holder is made the
    // first time it is needed.
    if (counts) {
      if (!LottoCounts) LottoCounts.Create();
      *LottoCounts = *counts;
    }
    TTal_Lotto2::Open().FillLists();
  }
  // ---- end of online ring, lucky poke and lotto exchange ----

  // ---- Treasure boxes, box ranking and stall money ----
  void SetLabaSlot(int32_t bag, int32_t slot) override {
    // Without the box window neither value is stored, so bag and slot are always set together.
    if (!BoxLaba) return;
    BoxLaba->ReservedBag = bag;
    BoxLaba->ReservedSlot = slot;
  }
  void OpenStallMoneyWindow() override { OpenStallMoneyForm(); }
  // ---- end of treasure boxes, box ranking and stall money ----
};

}  // namespace

void InstallTradeAnswers() {
  // Hands the instance over for good; the caller keeps no pointer to it. Call this before code
  // that reaches for TradePort.
  AdoptAnswer<TradePort>(MakeTradeAnswers());
}

// Returns the interface type because TradeAnswers is visible only in this source file. The caller
// owns the result, and each call builds a new instance over the same global windows and handlers.
std::unique_ptr<TradePort> MakeTradeAnswers() {
  return std::make_unique<TradeAnswers>();
}
