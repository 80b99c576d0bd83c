// The money house: deposit, withdrawal, remittance, storing items and taking them back. One
// conversation at a time keeps its state in the bank handler, made on demand by GetBankHandle
// with its two windows (the stored-item list and the bag grid) and freed with them when the
// conversation ends.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/globals.h"
#include "features/trade/countdown_watch.h"
#include "world/ports/trade_port.h"

class NQV_BankReciveObjForm;
class NQV_BankItemForm;

class NQV_BankHandle {
 public:
  static constexpr int32_t kRecords = 1001;
  static constexpr int32_t kMaxAvailable = 255;

  NQV_BankHandle();
  ~NQV_BankHandle();
  NQV_BankHandle(const NQV_BankHandle&) = delete;
  NQV_BankHandle& operator=(const NQV_BankHandle&) = delete;

  // The two windows made, the scroll set up, mode -1, no records, the click stopwatch started.
  void Create();
  void AskDeposit();
  void AskWithdraw();
  void AskRemit();
  void ShowItemForm();
  void ShowStoredItems();
  // Refuses items that may not be stored, else asks the server for the storage fee.
  void RequestStore(uint16_t item, uint16_t value, uint8_t variant);
  void ClearPending();
  void AddPending(uint16_t item, uint16_t value, uint8_t variant);
  // The take-back of one piece of a stored-list line; nothing for a line without a record.
  void TakeOne(int32_t line);
  // The stored list's right click: the record of the line (-1 none) and the quantity prompt.
  void AskTakeQuantity(int32_t line);
  // Records past 1001 are logged and left out.
  void SetRecords(const std::vector<StoredItem>& records);

  // The pending store, in list order.
  std::vector<uint16_t> PendingItems, PendingValues;
  std::vector<uint8_t> PendingKinds;
  // The fee question asked last (echoed by message 136).
  uint16_t FeeItem = 0;
  int16_t FeeValue = 0;
  uint8_t FeeKind = 0;
  int32_t Mode = -1;
  std::vector<StoredItem> Records;  // at most kRecords
  std::string RemitName;
  int32_t Selected = -1;
};

// What the bank's operations and the server's handlers share.
struct BankModuleState {
  int32_t balance = 0;
  int32_t storedCount = 0;
  int32_t feePerPiece = 0;
  uint8_t leftClick = 0;
  int32_t available = 0;
  CountdownWatch clickWatch;
};

inline Global<NQV_BankHandle> BankHandle;
inline Global<BankModuleState> BankState;
// The module state, made when missing.
BankModuleState& BankModule();

// The handler, made (with its windows) when there is none.
NQV_BankHandle& GetBankHandle();
// The handler and its windows go; the windows are handed to the window manager to be freed
// after the event that ended the conversation.
void FreeBankHandle();
// Both windows closed, the handler freed, the NPC dialogue hidden.
void CloseBank();
bool HasPortableBankItem();
// The bank windows' paint check: opened with the portable bank item that is no longer in bag
// 3, the bank closes with a notice; true when it did.
bool PortableBankLost();
// While the bank was opened with the portable bank item, that item's bag-3 slot is released.
void ClearPortableSlot();
// A prompt's text as an amount: a whole number in 0 .. 2^31 - 1, else false.
bool ParseBankAmount(const std::string& text, int32_t& amount);
