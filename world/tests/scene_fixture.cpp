/*
 * Runs the scene controller against a data folder of its own, recorded windows and notices, and a
 * clock that stands still until a test moves it. SetUp creates the controller and its
 * surroundings, TickAt() drives it, and Queued() shows the messages it left in the connection.
 * TearDown frees the globals before it puts the old data folder back.
 */
#include "world/tests/scene_fixture.h"

#include <memory>

#include "base/globals.h"
#include "base/now_time.h"
#include "gfx/wb_file.h"
#include "net/commute.h"
#include "net/msg_sender.h"
#include "tests/support/kit_relay.h"
#include "tests/support/port_layers.h"
#include "ui/ports/battle_port.h"
#include "ui/ports/battle_stage_port.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/scene_port.h"
#include "ui/ports/shell_port.h"
#include "world/men/man_manager.h"
#include "world/men/managers/player_manager.h"
#include "world/scene/scene_ctrl.h"

void RecordingShell::SdChangeScene(uint16_t map, int32_t x, int32_t y, uint8_t facing) {
  sceneChanges.push_back(std::to_string(map) + " " + std::to_string(x) + " " + std::to_string(y) +
                         " " + std::to_string(facing));
}

void WorkPickKit::SetWorkPick(bool on, uint32_t startTime) {
  // Writes straight into the scene controller, which must exist by then.
  SceneCtrl->actionRunning = on;
  SceneCtrl->actionStart = startTime;
}

void SceneTest::SetUp() {
  savedDataRoot = DataRoot;
  DataRoot = data.Path();
  data.MakeDir("pic");  // the ground drawer opens (and makes, when missing) its archives here
  data.MakeDir("dat");
  wb_NowTime = kStart;
  Commute.Create();
  MsgSender.Create();
  SceneCtrl.Create();
  PlayerManager.Create();
  ManManager.Create(7).AddOwnMan();
  shell = &LayerAnswer<ShellPort, ChatPort>(std::make_unique<RecordingShell>());
  net = &LayerAnswer<ShellPort>(std::make_unique<RecordingNet>());
  LayerAnswer<BattlePort, ShellPort, ChatPort, ScenePort, BattleStagePort>(
      std::make_unique<WorkPickKit>());
  RelayNotices(*net);
}

void SceneTest::TearDown() {
  FreeAllGlobals();
  DataRoot = savedDataRoot;
  wb_NowTime = 0;
}

std::vector<std::string> SceneTest::Queued() const {
  // Messages of the priority queue come first, so the result need not follow the order of sending
  // across the two queues.
  std::vector<std::string> all(Commute->priorityQueue.begin(), Commute->priorityQueue.end());
  all.insert(all.end(), Commute->normalQueue.begin(), Commute->normalQueue.end());
  return all;
}

void SceneTest::ClearQueued() const {
  Commute->priorityQueue.clear();
  Commute->normalQueue.clear();
}

void SceneTest::TickAt(uint32_t ms) {
  // The time counts from kStart and not from the last tick: TickAt(500) and then TickAt(700) are
  // 200 ms apart.
  wb_NowTime = kStart + ms;
  SceneCtrl->Tick();
}
