#include "world/tests/man_fixture.h"

#include <memory>

#include "world/tests/recording_log.h"

void ManTest::SetUp() {
  wb_NowTime = 0;
  world_ = &SceneLink.Adopt(std::make_unique<RecordingWorld>());
  log_ = &GameLink.Adopt(std::make_unique<RecordingLog>());
  PlayerManager.Create();
  ManManager.Create(kOwnId);
  ManManager->AddOwnMan();
}

void ManTest::TearDown() {
  FreeAllGlobals();
  wb_NowTime = 0;
}
