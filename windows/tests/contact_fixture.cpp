/*
 * Builds the chat game with per-role contact state on top and gives tests a view of what it leaves
 * behind, namely queued requests and files in "prlfile". SetUp lays a fake that answers six ports
 * over those of the chat fixture and points the global DataRoot at a temporary folder. TearDown
 * puts the saved root back, since other code in the process reads the same global.
 */
#include "windows/tests/contact_fixture.h"

#include <memory>

#include "gfx/wb_file.h"
#include "net/commute.h"
#include "platform/files.h"
#include "tests/support/port_layers.h"
#include "ui/ports/battle_port.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/men_port.h"
#include "ui/ports/role_port.h"
#include "ui/ports/scene_port.h"
#include "ui/ports/shell_port.h"
#include "ui/wb_dialogs.h"
#include "windows/tests/chat_fakes.h"

void ContactTest::SetUp() {
  ChatTest::SetUp();
  contacts = &LayerAnswer<RolePort, ScenePort, MenPort, ShellPort, ChatPort, BattlePort>(
      std::make_unique<ContactChat>());
  // The inherited pointer now names the same object, so what base helpers set through chat is what
  // the contact tests see.
  chat = contacts;
  contacts->role.name = "Me";
  net->own.id = kOwnId;
  savedDataRoot_ = DataRoot;
  DataRoot = data.Path();
  data.MakeDir("prlfile");
  TextInputForm.Create();
  OKCancelForm.Create();
  TimedOKCancelForm.Create();
  for (Twb_Form* box : std::initializer_list<Twb_Form*>{TextInputForm.get(), OKCancelForm.get(),
                                                        TimedOKCancelForm.get()}) {
    MenuHandler->AddForm(box);
  }
}

void ContactTest::TearDown() {
  ChatTest::TearDown();
  DataRoot = savedDataRoot_;
}

std::vector<std::string> ContactTest::Queued() const {
  // The queues are copied and not emptied, so a second call returns the earlier requests again.
  std::vector<std::string> all(Commute->priorityQueue.begin(), Commute->priorityQueue.end());
  all.insert(all.end(), Commute->normalQueue.begin(), Commute->normalQueue.end());
  return all;
}

std::string ContactTest::PrlFile(const std::string& name) const {
  std::string bytes;
  platform::ReadWholeFile(data / ("prlfile/" + name), bytes);
  return bytes;
}

void ContactTest::WritePrlFile(const std::string& name, const std::string& bytes) const {
  data.Write("prlfile/" + name, bytes);
}

bool ContactTest::PrlFileExists(const std::string& name) const {
  return platform::FileExists(data / ("prlfile/" + name));
}

void ContactTest::AddPlayer(int32_t id, const std::string& name) {
  kit->players.push_back({id, name, ""});
}
