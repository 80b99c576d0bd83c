/*
 * Extends the social test world with what the work, headquarters, cabinet and trade handlers need.
 * More recorders are layered over the ports: they write into the same call list as the social
 * recorders and take their answers from a separate WorkRecord. SetUp runs the social setup first,
 * adds these layers and then creates the cursor and the event object. JoinLines flattens a list of
 * lines into one string for comparing.
 */
#include "handlers/tests/work_fixture.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/globals.h"
#include "tests/support/port_layers.h"
#include "ui/ports/assistant_port.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/housing_port.h"
#include "ui/ports/items_port.h"
#include "ui/ports/society_port.h"
#include "ui/ports/war_port.h"
#include "ui/wb_cursor.h"
#include "world/ports/events_port.h"
#include "world/ports/trade_port.h"
#include "world/role/quick_slot.h"
#include "world/scene/battle_setup.h"
#include "world/scene/events/event_pack.h"
#include "world/scene/service_records.h"

namespace work_fixture {

std::string Num(int64_t n) {
  return std::to_string(n);
}

// Holds two references: calls go to the SocialRecord, so they mix in order with those of the
// social recorders, and answers come from the WorkRecord. Both must outlive the recorder.
class WorkRecorder {
 public:
  WorkRecorder(SocialRecord& r, WorkRecord& w) : r_(r), w_(w) {}

 protected:
  void Call(const std::string& call) const { r_.calls.push_back(call); }
  SocialRecord& r_;
  WorkRecord& w_;
};

class WorkAreaRecorder : public HousingPort, WorkRecorder {
 public:
  using WorkRecorder::WorkRecorder;
  uint8_t CurrentWorkKind() const override { return w_.workKind; }
  // The numbers keep the parameter order: item 10, count 2, skill 3, level 4 and 50 experience
  // read "ApplyWorkResult 10 2 3 4 50".
  void ApplyWorkResult(uint16_t item, uint8_t count, uint8_t skill, uint8_t level,
                       int32_t exp) override {
    Call("ApplyWorkResult " + Num(item) + " " + Num(count) + " " + Num(skill) + " " + Num(level) +
         " " + Num(exp));
  }
  void SetSpotAvailable(uint8_t kind, uint8_t spot, bool available) override {
    Call("SetSpotAvailable " + Num(kind) + " " + Num(spot) + " " + Num(available));
  }
  void SetSpotWorker(int32_t worker, uint8_t plot, uint16_t seed) override {
    Call("SetSpotWorker " + Num(worker) + " " + Num(plot) + " " + Num(seed));
  }
  void MarkSpotFinished(uint8_t plot) override { Call("MarkSpotFinished " + Num(plot)); }
  void SetSpotBusy(uint8_t spot, uint8_t busy) override {
    Call("SetSpotBusy " + Num(spot) + " " + Num(busy));
  }
  // The seed is the last number here, after the seconds, and comes last in SetSpotWorker as well.
  void SetSpotState(uint8_t plot, uint8_t state, uint8_t seconds, uint16_t seed) override {
    Call("SetSpotState " + Num(plot) + " " + Num(state) + " " + Num(seconds) + " " + Num(seed));
  }
  void ResetWorkTimer() override { Call("ResetWorkTimer"); }
  void StopWork() override { Call("StopWork"); }
};

// The system buttons a dice game hides and shows again, and the zone scene the headquarters
// layout builds.
class SystemButtonsRecorder : public ChatPort, public HousingPort, WorkRecorder {
 public:
  using WorkRecorder::WorkRecorder;
  void HideSystemButtons() override { Call("HideSystemButtons"); }
  void ShowSystemButtons() override { Call("ShowSystemButtons"); }
  void SelectZoneModel(uint8_t model, uint8_t a, uint8_t b) override {
    Call("SelectZoneModel " + Num(model) + " " + Num(a) + " " + Num(b));
  }
  void SetupZoneScene() override { Call("SetupZoneScene"); }
  void BuildWalkMask() override { Call("BuildWalkMask"); }
};

class HeadquartersRecorder : public SocietyPort, public HousingPort, WorkRecorder {
 public:
  using WorkRecorder::WorkRecorder;
  bool BidWindowOpen() const override { return w_.bidWindow; }
  // Each bid is added as name=price: title "T" with A at 100 and B at 200 reads "ShowBids T A=100
  // B=200", and without bids just "ShowBids T".
  void ShowBids(const std::string& title, const std::vector<HeadquartersBid>& bids) override {
    std::string call = "ShowBids " + title;
    for (const HeadquartersBid& bid : bids) call += " " + bid.organisation + "=" + Num(bid.price);
    Call(call);
  }
  bool StockWindowOpen() const override { return w_.stockWindow; }
  // No space follows the name because Nums puts one before each value: {5, 6} gives "UpdateStock 5
  // 6" and an empty list "UpdateStock".
  void UpdateStock(const std::vector<uint32_t>& amounts) override {
    Call("UpdateStock" + Nums(amounts));
  }
  void OpenStockWindow(uint8_t kind, const std::vector<uint32_t>& amounts) override {
    Call("OpenStockWindow " + Num(kind) + Nums(amounts));
  }
  void OpenWorkWindow(bool hide) override { Call("OpenWorkWindow " + Num(hide)); }
  void SetAvailable(uint8_t code, uint16_t value) override {
    Call("SetAvailable " + Num(code) + " " + Num(value));
  }
  void BeginZoneArrangement() override { Call("BeginZoneArrangement"); }
  void LoadLayoutModel(int32_t model) override { Call("LoadLayoutModel " + Num(model)); }
  void StartZoneLayoutEdit() override { Call("StartZoneLayoutEdit"); }
  // Recorded under a shorter name than the method's, so tests must expect "ClearLayout".
  void ClearZoneLayout() override { Call("ClearLayout"); }
  bool ZoneStoreWindowOpen() const override { return w_.storeWindow; }
  // Each entry reads code:total/used, so code 3 with 10 in total and 4 used adds " 3:10/4".
  void OpenStoreWindow(const std::vector<HeadquartersStoreEntry>& entries) override {
    std::string call = "OpenStoreWindow";
    for (const auto& e : entries)
      call += " " + Num(e.code) + ":" + Num(e.total) + "/" + Num(e.used);
    Call(call);
  }
  void ShowStoreList() override { Call("ShowStoreList"); }
  void OpenCabinetMenu() override { Call("OpenCabinetMenu"); }

 private:
  // " a b c": each value after a space.
  static std::string Nums(const std::vector<uint32_t>& values) {
    std::string text;
    for (uint32_t v : values) text += " " + std::to_string(v);
    return text;
  }
};

class CabinetRecorder : public TradePort, WorkRecorder {
 public:
  using WorkRecorder::WorkRecorder;
  // Replaces the remembered list without recording a call. The items become visible to a test only
  // when ShowStoredItems is called.
  void SetStoredItems(const std::vector<StoredItem>& items) override { stored_ = items; }
  void ClearReceiveList() override { Call("ClearReceiveList"); }
  void CloseReceiveWindow() override { Call("CloseReceiveWindow"); }
  // Writes the items last set, as item x count: item 10 with count 2 adds " 10x2". Other fields of
  // StoredItem are left out, so a wrong value there does not show in the list.
  void ShowStoredItems() override {
    std::string call = "ShowStoredItems";
    for (const StoredItem& s : stored_) call += " " + Num(s.item) + "x" + Num(s.count);
    Call(call);
  }
  // Built from the pending fields the test sets; the second member is always 0.
  StoredItem StoreRequest() const override {
    return {w_.pendingItem, 0, w_.pendingValue, w_.pendingVariant};
  }

 private:
  std::vector<StoredItem> stored_;
};

class MiscRecorder : public TradePort, public WarPort, public EventsPort, WorkRecorder {
 public:
  using WorkRecorder::WorkRecorder;
  // The recorded text is "FreeHunterHandle", not the method's name; SetText below is likewise
  // recorded as "SetTalkText".
  void FreeBountyHunterHandle() override { Call("FreeHunterHandle"); }
  void ShowAccount(const std::string& account, const std::string& password) override {
    Call("ShowAccount " + account + " " + password);
  }
  void SetText(const std::string& text) override { Call("SetTalkText " + text); }
};

// Adds the failure count beside the AssistantRecorder of the social fixture, which records
// successes and the stop; the two override different methods.
class ComposeRecorder : public AssistantPort, WorkRecorder {
 public:
  using WorkRecorder::WorkRecorder;
  void CountComposeFailure() override { Call("CountComposeFailure"); }
};

// The command panel's waiting action, beside the social fixture's recorded panel, and the gun
// command the merchant's rest sends.
class PanelWithPending : public ChatPort, WorkRecorder {
 public:
  using WorkRecorder::WorkRecorder;
  int32_t PendingCommand() const override { return w_.pendingCommand; }
  int32_t PendingCommandArg() const override { return w_.pendingCommandArg; }
  // Clears the command alone and leaves pendingCommandArg as it was. Nothing is recorded, so a
  // test checks the WorkRecord field.
  void ClearPendingCommand() override { w_.pendingCommand = 0; }
  void SendPendingGunCommand() override { Call("SendPendingGunCommand"); }
};

}  // namespace work_fixture

// Puts "|" between lines: {"a", "b"} gives "a|b" and an empty list gives "". The separator depends
// on the text so far, so empty lines at the front leave no trace: {"", "b"} gives "b".
std::string JoinLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += (text.empty() ? "" : "|") + line;
  return text;
}

// The social setup must come first: it creates the managers and puts down the layers that these
// recorders are then added to.
void WorkTest::SetUp() {
  SocialTest::SetUp();
  LayerAnswer<HousingPort>(std::make_unique<work_fixture::WorkAreaRecorder>(record, work));
  LayerAnswer<HousingPort, ChatPort>(
      std::make_unique<work_fixture::SystemButtonsRecorder>(record, work));
  LayerAnswer<SocietyPort, HousingPort>(
      std::make_unique<work_fixture::HeadquartersRecorder>(record, work));
  LayerAnswer<TradePort>(std::make_unique<work_fixture::CabinetRecorder>(record, work));
  LayerAnswer<TradePort, WarPort, EventsPort>(
      std::make_unique<work_fixture::MiscRecorder>(record, work));
  LayerAnswer<AssistantPort>(std::make_unique<work_fixture::ComposeRecorder>(record, work));
  LayerAnswer<ChatPort>(std::make_unique<work_fixture::PanelWithPending>(record, work));
  Cursor.Create();
  Rusk_Event.Create();
}
