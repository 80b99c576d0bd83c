/*
 * Sets up a small game world for the account window tests and takes it down again. SetUp points
 * the global paths at a temporary folder, layers the fakes over the ports, and then creates the
 * connection, the request builder and the window manager with its shared boxes. Windows under test
 * act on those globals, and tests read the results from the fakes' records or the connection's
 * queues. TearDown frees the globals and restores the paths.
 */
#include "app/tests/account_fixture.h"

#include <initializer_list>
#include <memory>
#include <utility>

#include "base/globals.h"
#include "gfx/wb_file.h"
#include "net/commute.h"
#include "net/msg_sender.h"
#include "platform/files.h"
#include "tests/support/port_layers.h"
#include "ui/kit_clock.h"
#include "ui/ports/battle_port.h"
#include "ui/ports/battle_stage_port.h"
#include "ui/ports/items_port.h"
#include "ui/ports/men_port.h"
#include "ui/ports/role_port.h"
#include "ui/ports/scene_port.h"
#include "ui/ports/shell_port.h"
#include "ui/wb_dialogs.h"
#include "ui/wb_menu.h"
#include "world/role/role_sync_info.h"

void FakeAccount::ToggleGmDisplay(bool mapAndNpcs) {
  Call(mapAndNpcs ? "gm display all" : "gm display men");
}

void FakeAccount::WatchBattle(int32_t playerId) {
  Call("watch " + std::to_string(playerId));
}

// Empties the record as it returns it, so the next call reports just what happened since.
std::vector<std::string> FakeAccount::Take() {
  return std::exchange(calls, {});
}

void FakeKit::AddNotice(const std::string& text, int32_t /*colour*/) {
  notices.push_back(text);
}

// Leaves the player untouched when the name is unknown.
bool FakeKit::FindPlayerByName(const std::string& name, KitPlayer& player) const {
  const auto found = players.find(name);
  if (found == players.end()) return false;
  player.id = found->second;
  player.name = name;
  return true;
}

std::vector<KitPlayer> FakeKit::KnownPlayers() const {
  std::vector<KitPlayer> known;
  for (const auto& [name, id] : players) known.push_back({id, name, ""});
  return known;
}

void AccountTest::SetUp() {
  savedDataRoot_ = DataRoot;
  savedMainRoot_ = MainRoot;
  DataRoot = MainRoot = dir.Path();
  platform::SetProgramPathOverride(dir / "client");
  dir.MakeDir("prlfile");
  account = &LayerAnswer<RolePort, ShellPort, MenPort, BattleStagePort, SkillsPort, SocietyPort>(
      std::make_unique<FakeAccount>());
  // Needs the account fake made just before, since its cancel calls are recorded there in order
  // with the rest.
  LayerAnswer<BattleStagePort>(std::make_unique<CancellingItemSide>(*account));
  kit = &LayerAnswer<ShellPort, BattlePort, ChatPort, MenPort>(std::make_unique<FakeKit>());
  net = &LayerAnswer<MenPort>(std::make_unique<FakeNet>());
  Commute.Create();
  MsgSender.Create();
  MenuHandler.Create();
  // The boxes are registered with the window manager, which therefore has to be created first.
  for (Twb_Form* box : std::initializer_list<Twb_Form*>{
           &MessageForm.Create(), &TextInputForm.Create(), &OKCancelForm.Create()}) {
    MenuHandler->AddForm(box);
  }
  MainLoopClock = 100000;
}

void AccountTest::TearDown() {
  FreeAllGlobals();
  // These plain globals are reset by hand so that the next test does not inherit flags or a
  // running clock.
  TopUpFlags = 0;
  MainLoopClock = 0;
  DataRoot = savedDataRoot_;
  MainRoot = savedMainRoot_;
  platform::SetProgramPathOverride("");
}

// Priority requests come first in the result, even if they were queued after normal ones.
std::vector<std::string> AccountTest::TakeSent() {
  std::vector<std::string> sent;
  for (auto* queue : {&Commute->priorityQueue, &Commute->normalQueue}) {
    sent.insert(sent.end(), queue->begin(), queue->end());
    queue->clear();
  }
  return sent;
}

void AccountTest::Frame() {
  // The clock moves before the tick so that the window manager works with the new time; fifty
  // frames advance it by 1000.
  MainLoopClock += 20;
  MenuHandler->Tick();
  MenuHandler->FireMouseEnterLeave();
  MenuHandler->DrawAll();
}

std::string AccountTest::MessageShown() const {
  // Also empty while another window is the modal one, even if the message box still holds an old
  // prompt.
  return MessageForm && MenuHandler->Modal == MessageForm.get() ? MessageForm->Prompt : "";
}
