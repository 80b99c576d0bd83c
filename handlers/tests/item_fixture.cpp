/*
 * Holds the setup and the recording bodies for the item and trade handler tests. SetUp extends the
 * login fixture with players, men, the own role and the recording ports. The bank, job and
 * remaining ports write to one shared CallLog, so a test can check the order of calls across them,
 * while notices and log lines stay in ItemNoticeLink. A test fills bags with Give, runs a handler
 * and reads the results back.
 */
#include "handlers/tests/item_fixture.h"

#include <algorithm>
#include <initializer_list>
#include <memory>

#include "base/errors.h"
#include "base/item_table.h"
#include "features/trade/trade_answers.h"
#include "net/msg_sender.h"
#include "tests/support/item_defs.h"
#include "tests/support/kit_relay.h"
#include "tests/support/port_layers.h"
#include "tests/support/queued_requests.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/items_port.h"
#include "ui/ports/role_port.h"
#include "ui/ports/shell_port.h"
#include "ui/ports/skills_port.h"
#include "ui/wb_dialogs.h"
#include "ui/wb_menu.h"
#include "world/men/man_manager.h"
#include "world/men/managers/player_manager.h"
#include "world/ports/events_port.h"
#include "world/ports/trade_port.h"
#include "world/role/own_role.h"
#include "world/role/rules/item_rules.h"
#include "world/scene/stage_tables.h"

namespace {

std::string KeyText(uint16_t item, uint16_t value, uint8_t variant) {
  return std::to_string(item) + "/" + std::to_string(value) + "/" + std::to_string(variant);
}

}  // namespace

void ExpectCutsDropped(const std::vector<CutCase>& cases, const std::function<void()>& before) {
  for (const CutCase& c : cases) {
    // Starts at 0, so the empty message is tried too: a four-byte payload is cut to 0, 1, 2 and 3
    // bytes, then passed whole below.
    for (size_t n = 0; n < c.payload.size(); ++n) {
      // Runs for each cut, so state changed by one call can be reset before the next.
      if (before) before();
      const std::string cut = c.payload.substr(0, n);
      if (std::find(c.whole.begin(), c.whole.end(), n) != c.whole.end()) {
        EXPECT_NO_THROW(c.handle(cut)) << c.payload.size() << " cut at " << n;
      } else {
        EXPECT_THROW(c.handle(cut), RangeError) << c.payload.size() << " cut at " << n;
      }
    }
    if (before) before();
    EXPECT_NO_THROW(c.handle(c.payload)) << c.payload.size();
  }
}

void ItemNoticeLink::AddNotice(const std::string& text, int32_t colour) {
  // "Sold" in colour 0 stays "Sold"; in colour 5 it becomes "Sold@5".
  notices.push_back(colour == 0 ? text : text + "@" + std::to_string(colour));
}

void ItemNoticeLink::AddLogLine(const std::string& text, int32_t channel, int32_t flag,
                                int32_t speaker) {
  // The flag and speaker are checked here because the recorded line leaves them out.
  EXPECT_EQ(flag, 1);
  EXPECT_EQ(speaker, -1);
  lines.push_back(text + "@" + std::to_string(channel));
}

void RecordingBank::GetBankHandle() {
  // HandleExists answers from this flag, so a handler sees the bank it has just opened.
  exists = true;
  log_.Add("GetBankHandle");
}

void RecordingBank::FreeBankHandle() {
  exists = false;
  log_.Add("FreeBank");
}

void RecordingBank::SetStoreRequest(uint16_t item, uint16_t value, uint8_t variant) {
  log_.Add("StoreRequest " + KeyText(item, value, variant));
}

void RecordingBank::ConfirmStore(bool confirmed, int32_t count) {
  log_.Add(std::string(confirmed ? "Store " : "NoStore ") + std::to_string(count));
}

void RecordingJobs::FreeJob(DeliveryJob job) {
  // From here JobOpen answers false for this job, and ConsignedItem would throw from at().
  open.erase(job);
  log_.Add(job == DeliveryJob::kEscort ? "FreeEscort" : "FreePost");
}

void RecordingOthers::SetPillValue(int32_t index, uint8_t value) {
  log_.Add("Value " + std::to_string(index) + "=" + std::to_string(value));
}

void RecordingOthers::FillQuickSlots(uint16_t id, int32_t count) {
  log_.Add("FillQuickSlots " + std::to_string(id) + " " + std::to_string(count));
}

void ItemHandlerTest::SetUp() {
  // Must come first: it creates the MenuHandler that takes the two forms below.
  HandlerTest::SetUp();
  link = &LayerAnswer<ChatPort>(std::make_unique<ItemNoticeLink>());
  RelayNotices(*link);
  LayerAnswer<TradePort>(MakeTradeAnswers());
  trade = &LayerAnswer<ShellPort, TradePort>(std::make_unique<RecordingTrade>());
  bank = &LayerAnswer<TradePort>(std::make_unique<RecordingBank>(log));
  jobs = &LayerAnswer<TradePort>(std::make_unique<RecordingJobs>(log));
  LayerAnswer<EventsPort, SkillsPort, ItemsPort, ShellPort>(std::make_unique<RecordingOthers>(log));
  LayerAnswer<EventsPort, SkillsPort, ItemsPort, ShellPort>(std::make_unique<RecordingOthers>(log));
  LayerAnswer<EventsPort, SkillsPort, ItemsPort, ShellPort>(std::make_unique<RecordingOthers>(log));
  LayerAnswer<EventsPort, SkillsPort, ItemsPort, ShellPort>(std::make_unique<RecordingOthers>(log));
  PlayerManager.Create();
  ManManager.Create(kOwnId).AddOwnMan();
  wb_Role1.Create().SetRoleId(kOwnId);
  StageTables.Create();
  OKCancelForm.Create();
  TextInputForm.Create();
  for (Twb_Form* form : std::initializer_list<Twb_Form*>{OKCancelForm.get(), TextInputForm.get()}) {
    MenuHandler->AddForm(form);
  }
  // GetPlayer is given what AddPlayer returns, not the player id.
  Twb_Player& other = *PlayerManager->GetPlayer(PlayerManager->AddPlayer(kOtherId));
  SetPlayerName(other, "Li");
  ManManager->AddMan(kOtherId);
}

Strings ItemHandlerTest::Sent() {
  return TakeQueuedRequests();
}

void ItemHandlerTest::Give(uint16_t id, int32_t bag, uint8_t state, uint16_t value,
                           uint8_t variant) {
  // Indexed by bag, so bag must be 0 to 5; bag 2 defines an item of kind 10. An id that is already
  // defined keeps its kind, whatever bag says.
  constexpr uint8_t kKindOfBag[] = {49, 1, 10, 20, 34, 40};
  if (ItemIndexOf(id) == 0) DefineTestItem({.id = id, .kind = kKindOfBag[bag]});
  // A failure leaves Give only; the calling test runs on.
  ASSERT_TRUE(wb_Role1->AddItem(id, value, variant, state)) << id;
}
