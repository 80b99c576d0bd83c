/*
 * Builds the client state a login handler runs in and takes it down again. SetUp points DataRoot
 * at the temporary directory, creates the globals and puts the recording port over ShellPort, and
 * TearDown frees the globals before the old path returns. In between, a test reads the queues and
 * the message box.
 */
#include "handlers/tests/handler_fixture.h"

#include <memory>

#include "base/globals.h"
#include "gfx/wb_file.h"
#include "handlers/core/keep_alive.h"
#include "handlers/core/login_state.h"
#include "net/commute.h"
#include "net/msg_sender.h"
#include "tests/support/kit_relay.h"
#include "tests/support/port_layers.h"
#include "ui/ports/shell_port.h"
#include "ui/wb_dialogs.h"
#include "ui/wb_menu.h"

void RecordingHooks::SelectRole(uint8_t slot, const std::string& data) {
  // Only the length of the data is kept: slot 2 with ten bytes gives "SelectRole 2 10".
  calls.push_back("SelectRole " + std::to_string(slot) + " " + std::to_string(data.size()));
}

void RecordingHooks::KeepTransfer(int32_t keptTicket, const std::string& keptAddress) {
  ticket = keptTicket;
  address = keptAddress;
}

void HandlerTest::SetUp() {
  savedDataRoot_ = DataRoot;
  DataRoot = data.Path();
  Commute.Create();
  MsgSender.Create();
  LoginState.Create();
  MenuHandler.Create();
  MessageForm.Create();
  MenuHandler->AddForm(MessageForm.get());
  Ping.Create();
  hooks = &LayerAnswer<ShellPort>(std::make_unique<RecordingHooks>());
  // The stage is left through the kit; the hooks keep it in their calls.
  InstallKitRelay().stageLeft = [this] { hooks->calls.push_back("LeaveStage"); };
}

void HandlerTest::TearDown() {
  FreeAllGlobals();
  DataRoot = savedDataRoot_;
}

std::vector<std::string> HandlerTest::Queued() const {
  std::vector<std::string> all(Commute->priorityQueue.begin(), Commute->priorityQueue.end());
  all.insert(all.end(), Commute->normalQueue.begin(), Commute->normalQueue.end());
  return all;
}

bool HandlerTest::BoxShown() const {
  return MenuHandler->Modal == MessageForm.get();
}

std::string HandlerTest::CloseBox() {
  // Copied before Close, whose continuation may set another prompt.
  const std::string text = MessageForm->Prompt;
  MessageForm->Close();
  return text;
}
