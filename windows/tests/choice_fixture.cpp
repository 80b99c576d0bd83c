/*
 * Sets up the item table, own role, men and shared boxes that the choice lists work on, over two
 * recording links. A test defines items, opens a list, and drives it with Choose and Answer. Sent
 * and Notices then return what was recorded and empty the record, so each call reports only what
 * came since the last one.
 */
#include "windows/tests/choice_fixture.h"

#include <memory>

#include "base/item_table.h"
#include "net/commute.h"
#include "net/msg_sender.h"
#include "tests/support/port_layers.h"
#include "ui/ports/battle_port.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/items_port.h"
#include "ui/ports/men_port.h"
#include "ui/ports/net_port.h"
#include "ui/ports/role_port.h"
#include "ui/ports/shell_port.h"
#include "ui/ports/skills_port.h"
#include "ui/wb_dialogs.h"
#include "windows/chat/lists/vorn_form.h"
#include "world/men/man_manager.h"
#include "world/men/managers/player_manager.h"
#include "world/ports/events_port.h"
#include "world/role/own_role.h"
#include "world/scene/scene_ctrl.h"
#include "world/scene/stage_tables.h"

void ChoiceTest::SetUp() {
  KitTest::SetUp();
  kit_ = &LayerAnswer<BattlePort, ChatPort, NetPort, ItemsPort, ShellPort>(
      std::make_unique<ChoiceKit>());
  hooks_ = &LayerAnswer<ShellPort, SkillsPort, RolePort, MenPort, EventsPort, ItemsPort>(
      std::make_unique<FakeChoiceHooks>());
  ItemTable.Create();
  role_ = &wb_Role1.Create();
  role_->strength = 100;
  // The player manager, and the man manager with the own man in it, stand before the connection
  // and the scene are made.
  PlayerManager.Create();
  ManManager.Create(1).AddOwnMan();
  Commute.Create();
  MsgSender.Create();
  SceneCtrl.Create();
  tables_ = &StageTables.Create();
  Handler().AddForm(&SelectionList.Create());
  Handler().AddForm(&OKCancelForm.Create());
  Handler().AddForm(&TextInputForm.Create());
}

void ChoiceTest::TearDown() {
  KitTest::TearDown();
}

void ChoiceTest::Define(uint16_t id, const std::string& name, uint8_t kind, uint8_t weight) {
  ItemTable->Add(ItemDef{}.SetId(id).SetName(name).SetKind(kind).SetWeight(weight));
}

TVorn_Form& ChoiceTest::List() {
  return *SelectionList;
}

void ChoiceTest::Choose(int32_t line) {
  TVorn_Form& list = List();
  // The list closes before its procedure runs. The procedure may open the same shared list again
  // for a next question, and closing afterwards would shut that one.
  if (list.CloseOnChoose) list.CloseList();
  if (list.OnChoose) list.OnChoose(line);
}

void ChoiceTest::Answer(bool ok) {
  if (ok) {
    OKCancelForm->Confirm();
  } else {
    OKCancelForm->Cancel();
  }
}

std::string ChoiceTest::Hex(const std::string& bytes) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string text;
  for (char c : bytes) {
    if (!text.empty()) text += ' ';
    // The cast matters where char is signed: a byte such as 9B would otherwise be negative and
    // index before the digits. As written, it gives 9 and then B.
    text += kDigits[uint8_t(c) >> 4];
    text += kDigits[uint8_t(c) & 15];
  }
  return text;
}

std::vector<std::string> ChoiceTest::Sent() {
  std::vector<std::string> sent;
  for (const std::string& message : kit_->sent) sent.push_back(Hex(message));
  kit_->sent.clear();
  return sent;
}

std::vector<std::string> ChoiceTest::Notices() {
  std::vector<std::string> notices;
  // Only the texts are returned; the colour recorded with each notice is dropped.
  for (const auto& [text, colour] : kit_->notices) notices.push_back(text);
  kit_->notices.clear();
  return notices;
}
