/*
 * Builds the characters' globals for a test and frees them after it. The recording links go in
 * before the managers, so that they are there when the own man is added.
 */
#include "world/tests/man_fixture.h"

#include <memory>

#include "tests/support/port_layers.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/items_port.h"
#include "ui/ports/shell_port.h"
#include "world/ports/events_port.h"
#include "world/tests/recording_log.h"

void ManTest::SetUp() {
  wb_NowTime = 0;
  world_ = &LayerAnswer<ShellPort, ChatPort>(std::make_unique<RecordingWorld>());
  log_ = &LayerAnswer<ChatPort>(std::make_unique<RecordingLog>());
  PlayerManager.Create();
  ManManager.Create(kOwnId);
  ManManager->AddOwnMan();
}

void ManTest::TearDown() {
  FreeAllGlobals();
  wb_NowTime = 0;
}
