/*
 * Builds a small game stage from globals for each test and drives its windows through clicks and
 * dialog answers. The results are read back from the connection's normal queue and the message
 * window's notice queue. Reading the requests empties their queue, while reading the notices
 * leaves them in place, so notices add up over a test.
 */
#include "windows/tests/look_windows_fixture.h"

#include <deque>

#include "base/globals.h"
#include "net/commute.h"
#include "net/msg_sender.h"
#include "ui/kit_clock.h"
#include "ui/wb_dialogs.h"
#include "ui/wb_edit.h"
#include "ui/wb_menu.h"
#include "windows/chat/note_form.h"
#include "world/men/man_manager.h"
#include "world/men/managers/player_manager.h"
#include "world/role/own_role.h"

void LookWindowsTest::SetUp() {
  MainLoopClock = 100000;
  MenuHandler.Create();
  Commute.Create();
  MsgSender.Create();
  PlayerManager.Create();
  ManManager.Create(7).AddOwnMan();
  wb_Role1.Create();
  MenuHandler->AddForm(&NoteForm.Create());
  MenuHandler->AddForm(&TextInputForm.Create());
  MenuHandler->AddForm(&OKCancelForm.Create());
}

void LookWindowsTest::TearDown() {
  FreeAllGlobals();
  MainLoopClock = 0;
  MouseX = MouseY = 0;
  MouseOver = nullptr;
}

std::vector<std::string> LookWindowsTest::Sent() {
  std::vector<std::string> sent(Commute->normalQueue.begin(), Commute->normalQueue.end());
  Commute->normalQueue.clear();
  return sent;
}

std::vector<std::string> LookWindowsTest::Notices() const {
  std::vector<std::string> texts;
  for (const auto& entry : NoteForm->NoticeQueue) texts.push_back(entry.text);
  return texts;
}

// MouseDown gets window coordinates: a click at screen x 130 on a window whose Left is 100 arrives
// as 30.
void LookWindowsTest::ClickAt(Twb_GrBasic& window, int32_t x, int32_t y) {
  MenuHandler->SetMousePos(x, y);
  window.MouseDown(0, x - window.Left, y - window.Top);
}

void LookWindowsTest::AnswerText(bool ok, const std::string& text) {
  // A failed ASSERT leaves only this helper; the calling test still runs on.
  ASSERT_TRUE(TextInputForm->Visible);
  TextInputForm->TextEditor->SetText(text);
  ok ? TextInputForm->Confirm() : TextInputForm->Cancel();
}

void LookWindowsTest::AnswerQuestion(bool ok) {
  ASSERT_TRUE(OKCancelForm->Visible);
  ok ? OKCancelForm->Confirm() : OKCancelForm->Cancel();
}

void LookWindowsTest::GivePiece(int32_t bag, uint16_t id, uint16_t value, uint8_t kind) {
  Twb_Role& role = *wb_Role1;
  // bagLen is the index just past the bag's last piece: at 2, the piece goes to index 2 and the
  // length becomes 3.
  ItemSlot& slot = role.bags[size_t(bag)][size_t(role.bagLen[size_t(bag)])];
  slot = {};
  slot.id = id;
  slot.value = value;
  slot.variant = kind;
  slot.slotFlag = 1;
  ++role.bagLen[size_t(bag)];
  ++role.bagCount[size_t(bag)];
}
