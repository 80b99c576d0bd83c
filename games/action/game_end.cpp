#include "games/action/game_end.h"

#include "world/scene/scene_ctrl.h"

void WriteMiniGameResult(int32_t result) {
  if (SceneCtrl) SceneCtrl->miniGameResult = result;
}

void EndHostedGame() {
  if (SceneCtrl) SceneCtrl->EndMiniGame();
}
