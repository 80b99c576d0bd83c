/*
 * Sets up a role, its pet and the own man as globals for each test, with one recording link
 * answering five ports. Tests act on those globals, then read the queued requests and the link's
 * notices. The clock is set before the globals are made and returns to zero once they are freed.
 */
#include "windows/tests/pet_fixture.h"

#include "base/byte_order.h"
#include "base/globals.h"
#include "base/item_table.h"
#include "base/now_time.h"
#include "net/commute.h"
#include "net/msg_sender.h"
#include "tests/support/port_layers.h"
#include "tests/support/queued_requests.h"
#include "ui/ports/battle_port.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/items_port.h"
#include "ui/ports/net_port.h"
#include "ui/ports/shell_port.h"
#include "ui/wb_dialogs.h"
#include "ui/wb_menu.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/role/pet_load.h"

void PetWindowTest::SetUp() {
  wb_NowTime = 100000;
  MenuHandler.Create();
  kit = &LayerAnswer<BattlePort, ChatPort, NetPort, ItemsPort, ShellPort>(
      std::make_unique<RecordingKitLink>());
  Commute.Create();
  MsgSender.Create();
  ItemTable.Create();
  PetLoadStore.Create();
  wb_Role1.Create();
  role().SetRoleId(7);
  // pet() hands out pets[1], so the selected index must stay 1 for the role and the tests to mean
  // the same pet.
  role().selectedPet = 1;
  pet().name = "Pet";
  pet().itemId = 52009;
  pet().inUse = 1;
  pet().moodValue = 60;
  ManManager.Create(7).AddOwnMan();
  // Needs the own man added just above; petObject() dereferences this pointer, so it must be set
  // before a test calls it.
  GetOwnMan()->pet = std::make_unique<Tvwo_Pet>(*GetOwnMan());
  petObject().figure = 20507;
  MenuHandler->AddForm(&OKCancelForm.Create());
  MenuHandler->AddForm(&TextInputForm.Create());
  MenuHandler->AddForm(&MessageForm.Create());
}

void PetWindowTest::TearDown() {
  FreeAllGlobals();
  wb_NowTime = 0;
}

Tvwo_Pet& PetWindowTest::petObject() {
  return *GetOwnMan()->pet;
}

std::vector<std::string> PetWindowTest::TakeRequests() {
  return TakeRawQueuedRequests();
}

std::vector<std::string> PetWindowTest::NoticeTexts() const {
  return kit->NoticeTexts();
}

void PetWindowTest::DefineItem(uint16_t id, int32_t price, uint8_t weight, uint8_t itemClass,
                               uint8_t kind) {
  ItemDef record;
  const std::string name = "item" + std::to_string(id);
  record.SetName(name).SetId(id).SetKind(kind).SetPrice(price).SetWeight(weight).SetItemClass(
      itemClass);
  ItemTable->Add(record);
}

std::string PetWindowTest::Bytes(std::initializer_list<int> bytes) {
  std::string text;
  // Appending one char at a time keeps zero bytes: {5, 0, 1} gives a string of length 3.
  for (int b : bytes) text += char(b);
  return text;
}

void PetWindowTest::AddStacks(uint16_t item, int32_t stacks) {
  // Index 0 counts as not defined, so an item the test has already defined keeps its own price and
  // weight.
  if (ItemTable->IndexOf(item) == 0) DefineItem(item);
  for (int32_t i = 0; i < stacks; ++i) role().AddItem(item, uint16_t(i + 1), 1, 0);
}
