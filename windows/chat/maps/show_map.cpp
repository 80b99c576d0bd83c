/*
 * Keeps which maze pieces are found and draws those over the maze picture in three rows of six,
 * each array indexed by piece number less one.
 */
#include "windows/chat/maps/show_map.h"

#include <string>

#include "ui/kit_draw.h"
#include "world/scene/scene_ctrl.h"

Ttal_ShowMap::Ttal_ShowMap() {
  Left = 200;
  Top = 100;
  Picture = FindKitPicture("maze");
  for (int p = 1; p <= kPieces; ++p) {
    PiecePictures[size_t(p - 1)] = FindKitPicture("maze_" + std::to_string(p));
  }
}

void Ttal_ShowMap::SetFoundPieces(std::string_view pieces) {
  Found.fill(false);
  for (const char c : pieces) {
    const uint8_t p = uint8_t(c);
    if (p >= 1 && p <= kPieces) Found[p - 1] = true;
  }
}

void Ttal_ShowMap::Open() {
  if (!MenuHandler) return;
  MenuHandler->ShowMapOpen = true;
  MenuHandler->SetFocus(this);
}

void Ttal_ShowMap::Draw(Twb_MenuHandler& handler) {
  if (!Visible || (SceneCtrl && SceneCtrl->sceneMode == kBattleSceneMode)) return;
  DrawKitPicture(Picture, Left, Top, true);
  for (int p = 1; p <= kPieces; ++p) {
    if (!Found[size_t(p - 1)]) continue;
    // Piece 8 gives column 2 and row 1, so it is drawn at Left + 112, Top + 120.
    const int32_t column = (p - 1) % 6 + 1, row = (p - 1) / 6;
    DrawKitPicture(PiecePictures[size_t(p - 1)], Left + 60 * column - 8, Top + 30 + 90 * row, true);
  }
  if (KitHitTest(Picture, handler.MouseX - Left, handler.MouseY - Top))
    handler.ClaimMouseOver(this);
  // Drawn from last to first, so child 0 ends up on top of the others.
  for (int32_t i = Children.Count() - 1; i >= 0; --i) Children.Get(i)->Draw(handler);
}
