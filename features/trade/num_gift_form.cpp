/*
 * Shows a player the draws, purchases and prizes of a chosen lottery period and starts a prize
 * claim. Open fills the period box and asks for the draws, which SetDrawResults stores in the
 * order of PeriodItems. QueryClicked empties the earlier results and sends the requests;
 * ShowPurchases then appends lines and adds up PrizeTotals, and its winners message prints the
 * draw through ShowDrawResult. ShowPrizeSummary reads those totals, so it depends on the purchase
 * listings having been handled first. ClaimClicked asks for a claim kind, which ClaimChosen
 * stores.
 */
#include "features/trade/num_gift_form.h"

#include <algorithm>
#include <optional>

#include "base/file_log.h"
#include "features/trade/b_choose_form.h"
#include "features/trade/b_combo_box.h"
#include "features/trade/b_list_box.h"
#include "features/trade/lotto_prize_summary.h"
#include "features/trade/unregister_window.h"
#include "gfx/simplified_chinese.h"
#include "net/requests_lottery.h"
#include "ui/kit_draw.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/shell_port.h"
#include "ui/wb_button.h"
#include "ui/wb_dialog_buttons.h"
#include "ui/wb_label.h"
#include "world/ports/trade_port.h"
#include "world/scene/scene_ctrl.h"

namespace {

// Six drawn numbers and the special number, one byte each.
constexpr size_t kPrizeDrawSize = 7;
constexpr size_t kPrizeWinnerNameBytes = 16;
constexpr uint8_t kPrizeWinnersKind = 6;
// The last four periods are offered.
constexpr int32_t kPrizeOfferedPeriods = 4;
// The order is part of the meaning: ClaimChosen stores the index plus 1, so the last entry becomes
// claim kind 6.
constexpr const char* kPrizeClaimChoices[] = {"仅兑换自选号码", "仅兑换电脑选号", "仅兑换连碰包牌",
                                              "仅兑换聪明包牌", "仅兑换组合包牌", "全部兑换"};

void PrizeListingSkipped(const std::string& what, size_t bytes) {
  WriteErrorLog("lottery prize window: " + what + " in " + std::to_string(bytes) +
                " bytes, skipped");
}

void PrizeNotice(const std::string& text) {
  Reach<ChatPort>().AddNotice(text, 0);
}

// Button pictures with lettering have a second version for simplified Chinese, named with an added
// "s".
std::string PrizeButtonPicture(const char* name) {
  return IsSimplifiedChinese(0) ? std::string(name) + "s" : std::string(name);
}

Twb_Button* PlacePrizeButton(Twb_Button* button, const std::string& picture, int32_t left,
                             int32_t top, int32_t width, int32_t height, TNotifyEvent onClick) {
  button->Picture = FindKitPicture(picture);
  button->SetBounds(left, top, width, height);
  button->OnClick = std::move(onClick);
  return button;
}

}  // namespace

TB_Num_Gift_Form::TB_Num_Gift_Form() {
  SetBounds(300, 50, 317, 449);
  Enabled = true;
  Background = FindKitPicture("lote04");
  auto* label = new Twb_Label(this);
  label->SetBounds(55, 25, 40, 20);
  label->SetCaption("期数");
  PeriodBox = new TB_ComboBox(*this);
  PeriodBox->Offset(100, 20);
  TextList = new TB_ListBox(*this);
  TextList->MoveTo(29, 103);
  PlacePrizeButton(new Twb_Button(this), PrizeButtonPicture("lote12"), 40, 63, 86, 30,
                   [this] { QueryClicked(); });
  PlacePrizeButton(new Twb_Button(this), PrizeButtonPicture("lote11"), 190, 63, 86, 30,
                   [this] { ClaimClicked(); });
  Twb_Button* close =
      PlacePrizeButton(new Twb_CloseButton(this), "cls002", 292, 9, 16, 16, [] { CloseForm(); });
  close->State = 9;
}

void TB_Num_Gift_Form::Paint() {
  DrawKitPicture(Background, Left, Top, true);
}

// An existing window is left as it is, with its lists and results. Showing is a separate step done
// by Show.
void TB_Num_Gift_Form::Open() {
  if (NumGiftForm) return;
  TB_Num_Gift_Form& window = NumGiftForm.Create();
  if (MenuHandler) MenuHandler->AddForm(&window);
  Reach<TradePort>().OpenNumberForm();
  const int32_t current = Reach<TradePort>().CurrentPeriod();
  // With no current period the box offers just "1", and no draws are asked for, so Draws stays
  // empty.
  if (current == 0) {
    window.PeriodItems = {"1"};
    window.PeriodBox->AddItem("1");
    return;
  }
  // Current period 10 offers 7 to 10; current period 3 offers 1 to 3.
  const int32_t first = current < kPrizeOfferedPeriods ? 1 : current - kPrizeOfferedPeriods + 1;
  for (int32_t p = first; p <= current; ++p) {
    window.PeriodItems.push_back(std::to_string(p));
    window.PeriodBox->AddItem(window.PeriodItems.back());
  }
  // The current period has a draw only once its sale is closed. With period 10 still on sale, the
  // box holds 7 to 10 but Draws covers 7 to 9, so Draws can be one shorter than PeriodItems.
  const int32_t last = Reach<TradePort>().SaleClosed() ? current : current - 1;
  window.Draws.resize(size_t(last - first + 1));
  window.WinnerCounts.resize(window.Draws.size());
  if (auto* sender = LotterySender()) sender->SendLottoPrizePage(uint16_t(first), uint16_t(last));
}

void TB_Num_Gift_Form::Show(bool forEffect) {
  // The flag sticks: a later showing without an effect does not cancel one that is still to be
  // finished.
  EffectPending = EffectPending || forEffect;
  if (!MenuHandler) return;
  MenuHandler->ShowForm(this, true);
  MenuHandler->SetFocus(this);
  MenuHandler->SetModal(1, this);
}

void TB_Num_Gift_Form::CloseForm() {
  if (!NumGiftForm) return;
  if (NumGiftForm->EffectPending) FinishSceneEffect();
  // Unregistered first, then freed later, since the close button's own click handler leads here.
  UnregisterWindow(NumGiftForm.get());
  NumGiftForm.FreeLater();
}

void TB_Num_Gift_Form::AddLine(const std::string& text) {
  TextList->AddItem(text);
}

void TB_Num_Gift_Form::SetDrawResults(uint16_t count, std::string_view bytes) {
  // The answer must cover exactly the periods Open asked for, because entry i is matched to
  // PeriodItems[i]; another count is dropped without a log line.
  if (count != Draws.size()) return;
  // All draws come first and all prize counts after them, not in pairs, so the total is checked
  // once before either block is read.
  if (bytes.size() < count * (kPrizeDrawSize + kPrizeCountsSize)) {
    return PrizeListingSkipped(std::to_string(count) + " draws", bytes.size());
  }
  for (size_t i = 0; i < count; ++i)
    std::copy_n(bytes.begin() + ptrdiff_t(kPrizeDrawSize * i), kPrizeDrawSize, Draws[i].begin());
  bytes.remove_prefix(kPrizeDrawSize * count);
  for (size_t i = 0; i < count; ++i)
    WinnerCounts[i] = ReadPrizeCounts(bytes.substr(kPrizeCountsSize * i));
}

void TB_Num_Gift_Form::ShowPurchases(uint8_t kind, uint16_t count, std::string_view bytes) {
  if (kind == kPrizeWinnersKind) {
    // Ten records of 19 bytes, 190 in all, are needed before the first is read.
    if (bytes.size() < kWinners * kWinnerSize) {
      return PrizeListingSkipped("ten winners", bytes.size());
    }
    for (Winner& winner : Winners) {
      // Each record is a length byte, 16 bytes for the name and a two-byte group count at offset
      // 17, low byte first: 2C 01 means 300. The length is capped at 16 so that a name cannot run
      // into the count.
      const size_t length = std::min<size_t>(uint8_t(bytes[0]), kPrizeWinnerNameBytes);
      winner.name = std::string(bytes.substr(1, length));
      winner.groups = uint16_t(uint8_t(bytes[17]) | uint8_t(bytes[18]) << 8);
      bytes.remove_prefix(kWinnerSize);
    }
    // The winners message sets off the printing of the draw, as the first prize lines need the
    // names just stored.
    return ShowDrawResult();
  }
  const PurchaseListing listing = ListPurchases(kind, count, bytes);
  if (listing.lines.empty())
    return PrizeListingSkipped("purchases of kind " + std::to_string(kind), bytes.size());
  for (const std::string& line : listing.lines) AddLine(line);
  // Kinds count from 1 and the array from 0, so kind 1 is kept at index 0.
  std::vector<std::string>& kept = Purchases[kind - 1];
  kept.insert(kept.end(), listing.records.begin(), listing.records.end());
  const std::string what = std::to_string(count) + " purchases of kind " + std::to_string(kind);
  // A cut listing keeps the lines and records it gave, but no prize counts are read from it and
  // PrizeTotals stays unchanged.
  if (!listing.complete) return PrizeListingSkipped(what + " (the last cut)", bytes.size());
  // An empty listing has no prize counts behind it and adds only the blank line.
  if (count > 0) {
    if (listing.rest.size() < kPrizeCountsSize) {
      return PrizeListingSkipped(what + " with their prize counts", bytes.size());
    }
    const PrizeCounts counts = ReadPrizeCounts(listing.rest);
    for (const std::string& line : PrizeCountLines(kind, counts)) AddLine(line);
    // Summed over the kinds; ShowPrizeSummary passes the sum on to PrizeSummaryLines.
    for (size_t i = 0; i < counts.size(); ++i) PrizeTotals[i] += counts[i];
  }
  AddLine("");
}

void TB_Num_Gift_Form::ShowPrizeSummary(uint16_t period, std::string_view bytes) {
  const std::optional<PrizePools> pools = ReadPrizePools(bytes);
  if (!pools) return PrizeListingSkipped("the prize summary", bytes.size());
  const bool schemeOne = period == Reach<ShellPort>().PrizeSchemePeriod();
  for (const std::string& line : PrizeSummaryLines(*pools, PrizeTotals, schemeOne)) AddLine(line);
}

void TB_Num_Gift_Form::ShowDrawResult() {
  // The chosen period may have no draw yet, when the index lies just past the end of Draws.
  // Nothing is printed then.
  if (SelectedIndex < 0 || size_t(SelectedIndex) >= Draws.size()) return;
  const std::string& period = PeriodItems[size_t(SelectedIndex)];
  const std::array<uint8_t, 7>& draw = Draws[size_t(SelectedIndex)];
  const PrizeCounts& won = WinnerCounts[size_t(SelectedIndex)];
  AddLine("第" + period + "期的开奖号码：");
  std::string numbers;
  for (size_t i = 0; i < 6; ++i) numbers += TwoDigits(draw[i]) + ",";
  AddLine(numbers + "特别号:" + TwoDigits(draw[6]));
  AddLine("");
  AddLine("第" + period + "期所有玩家中奖总组数：");
  // The count slots do not follow the prize order: first prize is slot 6, second is 7, then third,
  // fourth and the general prize are 5, 4 and 3.
  AddLine("头奖：共" + std::to_string(won[6]) + "组_");
  for (const Winner& winner : Winners) {
    if (!winner.name.empty())
      AddLine("由" + winner.name + "获得" + std::to_string(winner.groups) + "组_");
  }
  AddLine("二奖：共" + std::to_string(won[7]) + "组_");
  AddLine("三奖：共" + std::to_string(won[5]) + "组_");
  AddLine("四奖：共" + std::to_string(won[4]) + "组_");
  AddLine("普奖：共" + std::to_string(won[3]) + "组_");
  AddLine("");
}

int32_t TB_Num_Gift_Form::ChosenPeriod() const {
  const std::string text = PeriodBox->GetText();
  const auto found = std::find(PeriodItems.begin(), PeriodItems.end(), text);
  // Only text equal to one of the box's items is converted, and those were all made from numbers,
  // so std::stoi always finds digits.
  return found == PeriodItems.end() ? -1 : std::stoi(*found);
}

void TB_Num_Gift_Form::QueryClicked() {
  const int32_t period = ChosenPeriod();
  if (period < 0) return PrizeNotice("请选择期数");
  // Emptied before the requests go out, because the answers append to Purchases and add to
  // PrizeTotals; without this a second query would count the first one's prizes again.
  for (auto& kind : Purchases) kind.clear();
  PrizeTotals = {};
  // ChosenPeriod has already found this text among the items, so the index is a valid one.
  SelectedIndex = int32_t(std::find(PeriodItems.begin(), PeriodItems.end(), PeriodBox->GetText()) -
                          PeriodItems.begin());
  TextList->Clear();
  auto* sender = LotterySender();
  if (!sender) return;
  sender->SendLotteryBuy(uint16_t(period));
  // When there is no current period, the single item 1 is greater than 0, and this second request
  // goes out only if the sale is closed.
  if (period <= Reach<TradePort>().CurrentPeriod() || Reach<TradePort>().SaleClosed())
    sender->SendLottoPeriod(uint16_t(period));
}

void TB_Num_Gift_Form::ClaimClicked() {
  const int32_t period = ChosenPeriod();
  if (period < 0) return PrizeNotice("请选择期数");
  if (period == Reach<TradePort>().CurrentPeriod() && !Reach<TradePort>().SaleClosed())
    return PrizeNotice("本期尚未开奖");
  TB_ChooseForm::Open();
  ChooseForm->Ask("请选择兑奖项目", [](bool confirmed, int32_t index) {
    // The prize window may have been closed while the question was open, so it is looked up again
    // here.
    if (NumGiftForm) NumGiftForm->ClaimChosen(confirmed, index);
  });
  for (const char* choice : kPrizeClaimChoices) ChooseForm->AddChoice(choice);
}

void TB_Num_Gift_Form::ClaimChosen(bool confirmed, int32_t index) {
  if (!confirmed) return;
  // A negative index means that the dialog was confirmed with nothing chosen.
  if (index < 0) return PrizeNotice("请选择选项");
  ClaimKind = uint8_t(index + 1);
  Reach<TradePort>().FillLists(std::nullopt);
}
