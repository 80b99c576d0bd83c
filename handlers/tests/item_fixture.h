// The own role's item messages and the trade messages run against seams that record what they
// are told (in one list of calls, in order), a link that keeps the notices and log lines, the
// shared boxes, the own man and role, a known player and a few item definitions.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "base/globals.h"
#include "handlers/tests/handler_fixture.h"
#include "tests/support/kit_relay.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/items_port.h"
#include "ui/ports/role_port.h"
#include "ui/ports/shell_port.h"
#include "ui/ports/skills_port.h"
#include "world/ports/events_port.h"
#include "world/ports/trade_port.h"
#include "world/role/quick_slot.h"

using Strings = std::vector<std::string>;

class ItemNoticeLink : public ChatPort {
 public:
  void AddNotice(const std::string& text, int32_t colour);
  void AddLogLine(const std::string& text, int32_t channel, int32_t flag, int32_t speaker) override;
  Strings notices;  // a notice of another colour than 0 carries "@colour"
  Strings lines;    // "text@channel"
};

// Every seam's calls go to one list.
struct CallLog {
  Strings calls;
  void Add(const std::string& call) { calls.push_back(call); }
};

// The safe-trade switch and the blocking windows, over the trade subsystem's own answers.
class RecordingTrade : public ShellPort, public TradePort {
 public:
  bool SafeTradeOn() const override { return switchOn; }
  bool BlockingWindowOpen(bool inlay) const override { return blocking || (inlay && inlayOpen); }
  bool switchOn = true, blocking = false, inlayOpen = false;
};

class RecordingBank : public TradePort {
 public:
  explicit RecordingBank(CallLog& log) : log_(log) {}
  bool HandleExists() const override { return exists; }
  void GetBankHandle() override;
  void FreeBankHandle() override;
  int32_t ViewMode() const override { return mode; }
  void SetDeposit(int32_t deposit) override { log_.Add("Deposit " + std::to_string(deposit)); }
  void SetStoredItems(const std::vector<StoredItem>& items) override { stored = items; }
  void ClearReceiveList() override { log_.Add("ClearReceiveList"); }
  void CloseReceiveWindow() override { log_.Add("CloseReceiveWindow"); }
  void AskWithdraw() override { log_.Add("AskWithdraw"); }
  void ShowStoredItems() override { log_.Add("ShowStoredItems"); }
  void SetStoreRequest(uint16_t item, uint16_t value, uint8_t variant) override;
  void SetStorageFee(int32_t fee) override { log_.Add("Fee " + std::to_string(fee)); }
  bool StorageDragging() const override { return dragging; }
  int32_t StorableCount() const override { return storable; }
  void ConfirmStore(bool confirmed, int32_t count) override;
  void MakeItemWindowModal() override { log_.Add("ItemWindowModal"); }
  void ClearWorkLists() override { log_.Add("ClearWorkLists"); }

  bool exists = true;
  int32_t mode = 0;
  bool dragging = false;
  int32_t storable = 5;
  std::vector<StoredItem> stored;

 private:
  CallLog& log_;
};

class RecordingJobs : public TradePort {
 public:
  explicit RecordingJobs(CallLog& log) : log_(log) {}
  bool JobOpen(DeliveryJob job) const override { return open.count(job) != 0; }
  ItemKey ConsignedItem(DeliveryJob job) const override { return open.at(job); }
  void FreeJob(DeliveryJob job) override;

  std::map<DeliveryJob, ItemKey> open;

 private:
  CallLog& log_;
};

class RecordingOthers : public EventsPort, public SkillsPort, public ItemsPort, public ShellPort {
 public:
  explicit RecordingOthers(CallLog& log) : log_(log) {}
  void HideTalkForm() override { log_.Add("HideTalk"); }
  void OpenPillWindow() override { log_.Add("PillForm"); }
  void SetPillValue(int32_t index, uint8_t value) override;
  void SetPillMode(uint8_t mode) override { log_.Add("Mode " + std::to_string(mode)); }
  void SetPillOption(uint8_t option) override { log_.Add("Option " + std::to_string(option)); }
  void ClosePillWindow() override { log_.Add("ClosePillForm"); }
  void ShowPouchLayout() override { log_.Add("PouchLayout"); }
  void FillQuickSlots(uint16_t id, int32_t count) override;

 private:
  CallLog& log_;
};

// A handler with a whole payload and the shorter lengths that are whole messages too.
struct CutCase {
  void (*handle)(const std::string&);
  std::string payload;
  std::vector<size_t> whole;
};
// Each payload cut at every shorter length is dropped with a RangeError, except at its whole
// lengths; the payload itself is taken. `before` runs before every call.
void ExpectCutsDropped(const std::vector<CutCase>& cases, const std::function<void()>& before = {});

class ItemHandlerTest : public HandlerTest {
 protected:
  static constexpr int32_t kOwnId = 5000, kOtherId = 4321;

  void SetUp() override;

  // The requests queued so far, in hexadecimal, and the queues emptied.
  Strings Sent();
  Strings Calls() { return std::exchange(log.calls, {}); }
  Strings Notices() { return std::exchange(link->notices, {}); }
  // Defines the item with a kind of the bag and adds a piece.
  void Give(uint16_t id, int32_t bag, uint8_t state = 0, uint16_t value = 0, uint8_t variant = 0);

  CallLog log;
  ItemNoticeLink* link = nullptr;
  RecordingTrade* trade = nullptr;
  RecordingBank* bank = nullptr;
  RecordingJobs* jobs = nullptr;
};
