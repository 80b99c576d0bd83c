// The number lottery's ticket form: the player picks numbers in five modes (own pick, computer
// pick, full wheel, smart package, combination package) on rows of ball slots, previews the
// six-number groups they stand for with their count and price, and buys; and its number picker.
// One form for the whole run, made on first use; closing only hides it. The purchase carries
// the player's numbers: the server forms the groups and decides.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "base/globals.h"
#include "features/trade/compose_worker.h"
#include "features/trade/lotto_groups.h"
#include "ui/wb_menu.h"

class TB_ComboBox;
class TB_Image;
class TB_Label;
class TB_ListBox;
class Twb_Button;
class Twb_Label;

// Cell n of the ball strip "lote_k1": the ball numbered n, cell 0 the blank ball.
Rect BallCell(int32_t n);

// The number picker: balls 1 to 49 and a blank one that clears the slot.
class TB_SelectNumPop : public Twb_Form {
 public:
  static constexpr int32_t kBalls = 50;
  TB_SelectNumPop();

  void Paint() override;
  // Created and registered once.
  static void Open();
  // At (left, top), modal, with the focus.
  void Popup(int32_t left, int32_t top);
  // Modality cleared, hidden at the next widget tick.
  void ClosePop();

  std::array<TB_Image*, kBalls> Balls{};
  TIdEvent OnPick;  // the ball's index
};

class TB_SelectNumForm : public Twb_Form {
 public:
  enum : uint8_t { kOwnPick, kComputerPick, kFullWheel, kSmartPackage, kComboPackage };
  static constexpr int32_t kRowSlots = 49, kPrioritySlots = 5;
  static constexpr int32_t kRowBTag = 50, kPriorityTag = 100;
  // Microseconds the compose worker's lines may take of one 20 ms tick.
  static constexpr uint64_t kDrainBudgetUs = 5000;

  TB_SelectNumForm();

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;

  // Makes and registers the form and the picker when missing; does not show it.
  static void Open();
  // Modal, shown, focused, own pick.
  void Show();
  // Finishes the running event effect when an effect showed the form, and hides it.
  void CloseForm();

  void AddLine(const LottoGroup& group);
  void SetMode(uint8_t mode);
  void SetNumber(int32_t tag, uint8_t number);

  // Listing the package modes' groups: at once below the threshold, else on the worker.
  void ComposeFullWheel(const std::vector<uint8_t>& numbers);
  void ComposeSmartWheel(const std::vector<uint8_t>& priority, const std::vector<uint8_t>& notToUse);
  void ComposeComboWheel(const std::vector<uint8_t>& groupOne, uint8_t k,
                         const std::vector<uint8_t>& groupTwo);
  void StopCompose();
  // The main loop's tick: the worker's groups into the list within the budget.
  void DrainComposed(uint64_t budgetUs = kDrainBudgetUs);

  // Clicks.
  void ModeClicked(uint8_t mode);
  void SlotClicked(int32_t tag);
  void BallPicked(int32_t index);
  void AllClicked();
  void ComputeClicked();
  void StopClicked();
  void ResetClicked();
  void BuyClicked();
  void CloseClicked();

  uint8_t Mode = kOwnPick;
  std::vector<uint8_t> ListA, ListB;
  int32_t SelectedSlot = -1;
  uint16_t CurrentPeriod = 0;
  uint8_t SaleClosed = 0;
  uint16_t OwnPicksBought = 0, ComputerPicksBought = 0;
  // Shown by an event effect that waits for the form to close.
  bool EffectShowing = false;

  std::array<TB_Image*, 5> ModeSelectors{};  // by mode
  std::array<TB_Image*, kRowSlots> RowA{};
  std::array<TB_Image*, kRowSlots> RowB{};
  std::array<TB_Image*, kPrioritySlots> PriorityRow{};
  Twb_Button* ComputeButton = nullptr;
  Twb_Button* StopButton = nullptr;
  Twb_Button* ResetButton = nullptr;
  Twb_Button* BuyButton = nullptr;
  TB_Label* AllLabel = nullptr;
  Twb_Label* CountLabel = nullptr;
  Twb_Label* AmountLabel = nullptr;
  Twb_Label* PriorityLabel = nullptr;
  Twb_Label* NotToUseLabel = nullptr;
  Twb_Label* GroupOneLabel = nullptr;
  Twb_Label* GroupTwoLabel = nullptr;
  Twb_Label* UseCountLabel = nullptr;
  TB_ComboBox* UseCountBox = nullptr;
  TB_ListBox* GroupList = nullptr;

 private:
  // The row a slot tag belongs to, with the list it shows in the current mode.
  struct SlotRow {
    std::array<TB_Image*, kRowSlots>::pointer slots;
    int32_t firstTag;
    std::vector<uint8_t>* list;
    size_t limitIndex;          // the next slot shows while the index is below it
    std::vector<uint8_t>* other;  // loses a number set here; nullptr for none
  };
  bool RowOf(int32_t tag, SlotRow& row);
  void ShowCompactRow(const SlotRow& row, size_t shownBefore);
  void PlaceGroupTwo();
  // Lists the groups at once below the count given, else on a worker (or, without one, not).
  void ListPackage(LottoPackage package, uint32_t atOnceBelow, bool worker);
  void RefreshTotals();
  void ShowTotals(int64_t count);
  void ShowWorkerButtons(bool running);
  void ClearGroupList();
  // The combination package's checks of compute and buy; 0 when refused.
  uint8_t ComboUseCount();
  void AskComputerPicks();

  int32_t background_ = -1, valueBack_ = -1;
  ComposeFeed feed_;
};

inline Global<TB_SelectNumPop> SelectNumPop;
inline Global<TB_SelectNumForm> SelectNumForm;
