/*
 * Hands results and the end request to SceneCtrl; with none, a result reads 0.
 */
#include "games/action/game_end.h"

#include "world/scene/scene_ctrl.h"

void SetMiniGameResult(int32_t result) {
  if (SceneCtrl) SceneCtrl->miniGameResult = result;
}

int32_t MiniGameResult() {
  return SceneCtrl ? SceneCtrl->miniGameResult : 0;
}

void EndHostedGame() {
  if (SceneCtrl) SceneCtrl->EndMiniGame();
}
