/*
 * Keeps one creature's animation and hit boxes. SetPosition derives the boxes from the picture's
 * cell size, HitTest reads them, and Draw steps through the sheet. The boxes change only in
 * SetPosition and Reset, so a new direction needs another SetPosition call before it counts.
 */
#include "games/action/needle_insect.h"

#include <string>

#include "base/now_time.h"
#include "games/host/game_pictures.h"
#include "gfx/wb_file.h"
#include "gfx/wb_pic.h"

Tvwo_Insect::Tvwo_Insect(uint8_t k) : kind(k), bodyShape(k == 3 ? 1 : 0) {
  const std::unique_ptr<Twb_MrgFile> archive = OpenOptionalArchive("Pic\\VornGame3.mrg");
  picture_ = LoadGameSprite(archive.get(), "CB00" + std::to_string(kind));
  Reset();
}

Tvwo_Insect::~Tvwo_Insect() = default;

void Tvwo_Insect::Reset() {
  frameTime = wb_NowTime;
  frameInterval = 300;
  frame = 1;
  visible = false;
  x = y = 0;
  direction = 0;
  spiderBox = Rect{};
  bodyBoxes.fill(Rect{});
}

void Tvwo_Insect::SetPosition(int32_t px, int32_t py) {
  x = px;
  y = py;
  const int32_t w4 = picture_->Width / 4, h8 = picture_->Height / 8;
  if (bodyShape == 1) {
    spiderBox = Rect{x + 60, y + 60, x + 60 + w4 / 4, y + 60 + h8 / 4};
    return;
  }
  // The boxes lie on a 16 by 16 grid over the cell, and opposite directions share a layout through
  // % 4. With a cell of 160 by 160, direction 2 lines the seven boxes up from x + 40 to x + 110,
  // between y + 30 and y + 50.
  const int32_t sx = w4 / 16, sy = h8 / 16;
  for (int32_t j = 4; j <= 10; ++j) {
    Rect& box = bodyBoxes[size_t(j - 4)];
    switch (direction % 4) {
      case 0:
        box = Rect{x + 4 * sx + 35, y + j * sy - 10, x + 5 * sx + 35, y + (j + 1) * sy + 20};
        break;
      case 1:
        box = Rect{x + j * sx + 5, y + j * sy + 10, x + (j + 1) * sx + 5, y + (j + 1) * sy + 10};
        break;
      case 2:
        box = Rect{x + j * sx, y + 3 * sy, x + (j + 1) * sx, y + 5 * sy};
        break;
      default:
        box = Rect{x + j * sx + 5, y + (10 - j) * sy + 50, x + (j + 1) * sx + 5,
                   y + (11 - j) * sy + 50};
        break;
    }
  }
}

bool Tvwo_Insect::HitTest(int32_t px, int32_t py) const {
  const int32_t tx = px + 87, ty = py;
  if (bodyShape == 1) return spiderBox.Contains(tx, ty);
  for (const Rect& box : bodyBoxes) {
    if (box.Contains(tx, ty)) return true;
  }
  return false;
}

void Tvwo_Insect::Draw() {
  if (!visible) return;
  if (wb_NowTime - frameTime > frameInterval) {
    frameTime = wb_NowTime;
    frame = frame >= 4 ? 1 : uint8_t(frame + 1);
  }
  // frame counts from 1, so frame 1 takes the sheet's first column.
  const int32_t w4 = picture_->Width / 4, h8 = picture_->Height / 8;
  DrawPicture(*picture_, Rect{(frame - 1) * w4, direction * h8, frame * w4, (direction + 1) * h8},
              x, y);
}
