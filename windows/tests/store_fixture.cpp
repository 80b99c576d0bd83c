/*
 * Puts the own role, the item table and the shared dialogs in place for each test, and stands in
 * for the player by answering those dialogs. One recording link answers five ports and keeps the
 * notices, while requests wait in the connection's queues until taken. The item table gets no
 * entries here, so a test defines the items it needs.
 */
#include "windows/tests/store_fixture.h"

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
#include "ui/wb_edit.h"
#include "ui/wb_menu.h"
#include "windows/chat/lists/vorn_form.h"

void StoreWindowTest::SetUp() {
  wb_NowTime = 100000;
  MenuHandler.Create();
  kit = &LayerAnswer<BattlePort, ChatPort, NetPort, ItemsPort, ShellPort>(
      std::make_unique<RecordingKitLink>());
  Commute.Create();
  MsgSender.Create();
  ItemTable.Create();
  wb_Role1.Create();
  role().SetRoleId(7);
  MenuHandler->AddForm(&OKCancelForm.Create());
  MenuHandler->AddForm(&TextInputForm.Create());
  MenuHandler->AddForm(&SelectionList.Create());
}

void StoreWindowTest::TearDown() {
  // The link goes into the globals' layers during SetUp, so a test must not use kit after this
  // point.
  FreeAllGlobals();
  wb_NowTime = 0;
}

std::vector<std::string> StoreWindowTest::TakeRequests() {
  return TakeRawQueuedRequests();
}

std::vector<std::string> StoreWindowTest::NoticeTexts() const {
  return kit->NoticeTexts();
}

void StoreWindowTest::DefineItem(uint16_t id, uint8_t kind, uint8_t itemClass, uint8_t weight,
                                 uint8_t maxCount) {
  ItemDef record;
  record.SetName("item" + std::to_string(id))
      .SetId(id)
      .SetKind(kind)
      .SetItemClass(itemClass)
      .SetWeight(weight)
      .SetMaxCount(maxCount);
  ItemTable->Add(record);
}

std::string StoreWindowTest::Raw(std::initializer_list<int> bytes) {
  std::string text;
  for (int b : bytes) text += char(b);
  return text;
}

void StoreWindowTest::AnswerNumber(int32_t n) {
  // Both editors get the digits, so the answer holds whichever of the two the prompt reads.
  TextInputForm->PasswordEditor->SetText(std::to_string(n));
  TextInputForm->TextEditor->SetText(std::to_string(n));
  TextInputForm->Confirm();
}

void StoreWindowTest::CancelNumber() {
  TextInputForm->Cancel();
}

// Confirm and Cancel run straight on the shared box, so the test must first have made a window ask
// its question.
void StoreWindowTest::AnswerQuestion(bool ok) {
  if (ok) {
    OKCancelForm->Confirm();
  } else {
    OKCancelForm->Cancel();
  }
}
