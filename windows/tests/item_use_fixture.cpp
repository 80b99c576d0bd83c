/*
 * Sets up the part of the game that item use touches and drives it as the inventory would: a test
 * defines and gives an item, presses it, then reads the requests, notices and hidden windows that
 * followed. SetUp lays the fakes over the ports first and then creates the role, the managers and
 * the inventory window. The battle fake has to exist before the kit fake, which keeps a reference
 * to it. Records pile up between steps until ClearRecords drops them.
 */
#include "windows/tests/item_use_fixture.h"

#include <algorithm>
#include <memory>

#include "base/now_time.h"
#include "net/commute.h"
#include "net/msg_sender.h"
#include "tests/support/port_layers.h"
#include "tests/support/queued_requests.h"
#include "ui/ports/battle_port.h"
#include "ui/ports/battle_stage_port.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/items_port.h"
#include "ui/ports/men_port.h"
#include "ui/ports/net_port.h"
#include "ui/ports/role_port.h"
#include "ui/ports/scene_port.h"
#include "ui/ports/sea_port.h"
#include "ui/ports/shell_port.h"
#include "ui/ports/skills_port.h"
#include "ui/wb_dialogs.h"
#include "windows/chat/lists/vorn_form.h"
#include "windows/items/item_form.h"
#include "windows/tests/item_side_fakes.h"
#include "world/men/man_manager.h"
#include "world/men/managers/player_manager.h"
#include "world/ports/events_port.h"
#include "world/ports/trade_port.h"
#include "world/role/own_role.h"
#include "world/role/rules/item_rules.h"
#include "world/scene/effects/effect_manager.h"
#include "world/scene/scene_ctrl.h"
#include "world/scene/stage_tables.h"

namespace {

// The kit's battle state is the fixture's battle.
struct UseKit final : RecordingKitLink, public BattleStagePort {
  explicit UseKit(const UseBattle& battle) : battle_(battle) {}
  bool BattleRunning() const override { return battle_.running; }
  int32_t BattleKind() const override { return battle_.kind; }
  int32_t BattleNumber() const override { return battle_.number; }
  // Held by reference, so a test that changes battle_ halfway changes the kit's answers at once.
  // The battle fake must outlive the kit.
  const UseBattle& battle_;
};

}  // namespace

void ItemUseTest::SetUp() {
  KitTest::SetUp();
  // The clock is a global, so it is pinned here and set back to 0 in TearDown.
  wb_NowTime = 100000;
  battle_ = &LayerAnswer<BattlePort, BattleStagePort>(std::make_unique<UseBattle>());
  kit_ = &LayerAnswer<BattlePort, ChatPort, NetPort, ItemsPort, ShellPort, BattleStagePort>(
      std::make_unique<UseKit>(*battle_));
  side_ = &LayerAnswer<RolePort, ShellPort, ChatPort, ItemsPort, ScenePort, MenPort>(
      std::make_unique<RecordingItemSide>());
  skills_ = &LayerAnswer<SkillsPort>(std::make_unique<UseSkills>());
  hooks_ = &LayerAnswer<ItemsPort, ChatPort, SeaPort, TradePort, EventsPort, RolePort, SkillsPort>(
      std::make_unique<UseHooks>());
  // A table that already exists is kept with the definitions it holds.
  if (!ItemTable) ItemTable.Create();
  role_ = &wb_Role1.Create();
  PlayerManager.Create();
  ManManager.Create(kOwnId).AddOwnMan();
  Commute.Create();
  MsgSender.Create();
  SceneCtrl.Create();
  StageTables.Create();
  EffectManager.Create();
  SelectionList.Create();
  Handler().AddForm(&OKCancelForm.Create());
  form_ = &ItemForm.Create();
  Handler().AddForm(form_);
  Handler().ShowForm(form_, true);
}

void ItemUseTest::TearDown() {
  wb_NowTime = 0;
  KitTest::TearDown();
}

// The reference points at the table's own entry, so setters chained on the result, such as
// SetMaxCount, change what the game looks up.
ItemDef& ItemUseTest::Define(uint16_t id, uint8_t kind, uint8_t useClass, int32_t useParam) {
  ItemDef def;
  def.SetName("u" + std::to_string(id)).SetId(id).SetKind(kind).SetUse(useClass, useParam);
  ItemTable->Add(def);
  return const_cast<ItemDef&>(ItemTable->Slot(ItemTable->IndexOf(id)));
}

int32_t ItemUseTest::Give(uint16_t id, uint16_t value, uint8_t count, uint8_t state) {
  // Index 0 stands for an unknown id. A test that needs another kind than 18 must call Define
  // before Give.
  if (ItemIndexOf(id) == 0) Define(id, 18);
  const int32_t bag = ItemBagOf(id);
  EXPECT_TRUE(role_->AddItem(id, value, count, state)) << id;
  // Searches from the end, so among equal pieces the one in the highest slot is returned; -1 means
  // none matched.
  for (int32_t slot = role_->bagLen[size_t(bag)] - 1; slot >= 0; --slot) {
    const ItemSlot& piece = role_->bags[size_t(bag)][size_t(slot)];
    if (piece.id == id && piece.value == value && piece.variant == count) return slot;
  }
  return -1;
}

void ItemUseTest::Use(int32_t bag, int32_t slot) {
  const ItemSlot& piece = role_->bags[size_t(bag)][size_t(slot)];
  // The top bit of the state is masked off: a stored 0x83 is passed on as 0x03.
  UseInventoryPiece({bag, slot, piece.id, piece.value, piece.variant, uint8_t(piece.state & 0x7F)});
}

void ItemUseTest::GiveAndUse(uint16_t id, uint16_t value, uint8_t count) {
  const int32_t slot = Give(id, value, count);
  Use(ItemBagOf(id), slot);
}

std::vector<std::string> ItemUseTest::Sent() {
  return TakeQueuedRequests();
}

std::vector<std::string> ItemUseTest::SentHeads(size_t bytes) {
  std::vector<std::string> heads;
  // A byte prints as two digits and a space, so n bytes take 3n - 1 characters: 2 for one byte, 5
  // for two. The argument must be at least 1.
  for (const std::string& hex : Sent()) heads.push_back(hex.substr(0, 3 * bytes - 1));
  return heads;
}

std::vector<std::string> ItemUseTest::Notices() const {
  std::vector<std::string> texts;
  for (const auto& [text, colour] : kit_->notices) texts.push_back(text);
  return texts;
}

// Hiding is queued by the menu handler, so the queue is searched and not the form's own state.
bool ItemUseTest::Hidden() const {
  const auto& queue = MenuHandler->HideQueue;
  return std::find(queue.begin(), queue.end(), form_) != queue.end();
}

void ItemUseTest::ClearRecords() {
  kit_->notices.clear();
  MenuHandler->HideQueue.clear();
  hooks_->families.clear();
  battle_->calls.clear();
  // Called for its side effect of emptying the request queues. Other records, such as kit_->sent
  // and hooks_->opened, are kept.
  Sent();
}
