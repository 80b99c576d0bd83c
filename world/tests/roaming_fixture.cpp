/*
 * Builds the world round the own man before each roaming test and takes it down afterwards, with
 * the clock back at 0.
 */
#include "world/tests/roaming_fixture.h"

#include <memory>

#include "net/msg_sender.h"
#include "world/role/own_role.h"

void RoamingTest::SetUp() {
  // The old folder is kept for TearDown, and the test's own is set before the objects that may
  // read from it are created.
  savedRoot_ = DataRoot;
  DataRoot = dir_.Path();
  dir_.MakeDir("pic");
  dir_.MakeDir("dat");
  wb_NowTime = 100000;
  SceneCtrl.Create();
  SceneCtrl->sceneMode = 1;
  SceneCtrl->mapNumber = kMap;
  SceneHandle.Create();
  SceneHandle->rows = SceneHandle->columns = 300;
  CreatePathFinders();
  MapCtrl.Create();
  PlayerManager.Create();
  ManManager.Create(kOwnId).AddOwnMan();
  Own().map = kMap;
  wb_Role1.Create().SetRoleId(kOwnId);
  Rusk_Objects.Create();
  Commute.Create();
  MsgSender.Create();
  notices = &GameLink.Adopt(std::make_unique<RoamingNotices>());
  seams = &MapSeamLinks.Adopt(std::make_unique<RoamingSeams>());
  options = &SceneLink.Adopt(std::make_unique<RoamingOptions>());
}

void RoamingTest::TearDown() {
  FreePathFinders();
  FreeAllGlobals();
  wb_NowTime = 0;
  DataRoot = savedRoot_;
}
