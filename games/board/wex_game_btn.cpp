/*
 * Separates a button's press from its click. MouseDown records the time and Paint, reached through
 * Draw, fires OnClick once the wait is over, so a hidden button keeps its click pending. Draw
 * settles Hover first because Paint picks the frame and the hint from it.
 */
#include "games/board/wex_game_btn.h"

#include "games/board/wex_game_parts.h"
#include "games/host/game_pictures.h"
#include "gfx/cache_pic_db.h"
#include "gfx/sprites/frame_pics.h"
#include "gfx/wb_pic.h"
#include "ui/kit_clock.h"
#include "ui/kit_draw.h"
#include "ui/wb_menu.h"

namespace {

constexpr uint32_t kWexPressShowMs = 250;

}  // namespace

TWex_GameBtn::TWex_GameBtn(Twb_MrgFile* archive, bool twoFrames, const Rect& firstFrame,
                           std::string_view pictureName) {
  if (archive) {
    Picture = LoadGameSprite(archive, pictureName);
  } else {
    PictureIndex = FindKitPicture(pictureName);
  }
  Frames.push_back(firstFrame);
  if (twoFrames) {
    Frames.push_back(Rect{firstFrame.right, firstFrame.top, 2 * firstFrame.right - firstFrame.left,
                          firstFrame.bottom});
  }
}

TWex_GameBtn::~TWex_GameBtn() = default;

void TWex_GameBtn::SetBounds(int16_t x, int16_t y, int16_t width, int16_t height) {
  X = x;
  Y = y;
  Width = width;
  Height = height;
}

void TWex_GameBtn::MouseDown(int32_t) {
  if (!Enabled) return;
  if (Kind == 0) {
    if (OnClick) OnClick(Tag);
    return;
  }
  // Pressing again during the wait restarts it, so both presses end in one click.
  Frame = 1;
  PressTime = MainLoopClock;
  Pressed = true;
}

void TWex_GameBtn::Paint() {
  if (Pressed) {
    if (MainLoopClock - PressTime > kWexPressShowMs) {
      // State is settled before the callback, which may free the button. With a handler set, this
      // paint returns without drawing the picture.
      Pressed = false;
      Frame = Kind == 2 && !Hover ? 1 : 0;
      // The click may end the game and free this button: nothing after it.
      if (OnClick) return OnClick(Tag);
    }
  } else {
    Frame = Kind == 2 && Enabled && !Hover ? 1 : 0;
  }
  if (Frame < Frames.size()) {
    if (Picture) {
      DrawWexPicture(Picture.get(), Frames[Frame], X, Y);
    } else if (PictureIndex >= 0 && CachePicDB && FramePic && FramePic->Pixels) {
      CachePicDB->DrawPictureRectToPic(PictureIndex, *FramePic, X, Y, Frames[Frame], true);
    }
  }
  // Paint can also run without Draw, with Hover left from an earlier frame; the MouseOver test
  // then holds the hint back if something else has claimed the mouse.
  if (Hover && HintEnabled && OnHover && MouseOver == this) OnHover(Tag);
}

void TWex_GameBtn::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Hover = handler.MouseX >= X && handler.MouseX < X + Width && handler.MouseY >= Y &&
          handler.MouseY < Y + Height;
  if (Hover) MouseOver = this;
  Paint();
}
