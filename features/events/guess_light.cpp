#include "features/events/guess_light.h"

#include "base/now_time.h"
#include "gfx/cache_pic_db.h"
#include "gfx/mouse_over.h"
#include "gfx/pixel_routines.h"
#include "gfx/sprites/frame_pics.h"
#include "world/men/man_manager.h"
#include "world/scene/map/map_text.h"
#include "world/scene/scene_ctrl.h"

namespace {

constexpr int32_t kRiddleBytesPerLine = 16;
constexpr int32_t kGuessTextWidth = 128, kGuessWideWidth = 240, kGuessLineHeight = 18;
constexpr int32_t kGuessTextTop = 40, kGuessLineStep = 20;
constexpr uint16_t kGuessWhite = 0xFFFF, kGuessBlue = 0x001F, kGuessRed = 0xF800,
                   kGuessGreen = 0x0540;

void DrawGuessText(int32_t x, int32_t y, int32_t width, uint16_t box, const std::string& text) {
  if (!TextRenderer || !BackSurface || text.empty()) return;
  TextRenderer->DrawText(x, y, 0, kGuessWhite, box, width, kGuessLineHeight, text, *BackSurface,
                         0);
}

}  // namespace

void TVorn_GuessLight::Draw(int32_t viewX, int32_t viewY) {
  lastViewX_ = viewX;
  lastViewY_ = viewY;
  DrawPicture(viewX, viewY);
  const int32_t left = x - viewX, top = y - viewY;
  if (active) DrawMarker(1, left + 45, top + 90);
  if (MouseX >= left && MouseX < left + kWidth && MouseY >= top && MouseY < top + kHeight &&
      CachePicDB && CachePicDB->HitTest(picture, MouseX - left, MouseY - top + kHeight * frame))
    MouseOver = static_cast<MapDrawable*>(this);
}

void TVorn_GuessLight::DrawPicture(int32_t viewX, int32_t viewY) {
  if (wb_NowTime - lastStep > kStepMs) {
    lastStep = wb_NowTime;
    frame = (frame + 1) % kFrames;
    blink = 1 - blink;
  }
  if (picture < 0 || !CachePicDB || !FramePic) return;
  CachePicDB->DrawPictureRectToPic(picture, *FramePic, x - viewX, y - viewY,
                                   Rect{0, kHeight * frame, kWidth, kHeight * frame + kHeight},
                                   true);
}

void TVorn_GuessLight::DrawMarker(int32_t kind, int32_t centreX, int32_t centreY) const {
  const Twb_Man* own = GetOwnMan();
  if (!SceneCtrl || !own || SceneCtrl->mapNumber != own->map) return;
  if (kind < 1 || kind > kMaskKinds || !MaskPics || !MaskLayerPic) return;
  const Twb_PlainPic& glow = MaskPic(kind, blink == 1 ? 1 : 0);
  LightLayer& layer = *MaskLayerPic;
  const auto clipped =
      ClipBlit(layer.Width, layer.Height, glow.Width, glow.Height, centreX - glow.Width / 2,
               centreY - glow.Height / 2, Rect{0, 0, glow.Width, glow.Height});
  if (!clipped || !glow.Pixels || !layer.Pixels) return;
  MmxBlitMaxDoubled(glow.Pixels, layer.Pixels, clipped->source, clipped->x, clipped->y,
                    glow.Pitch, layer.Pitch);
  layer.MarkLit(clipped->y, clipped->y + clipped->source.Height());
}

int32_t TVorn_GuessLight::AnswerOffset() const {
  const int32_t bytes = int32_t(riddle.size());
  const int32_t lines = bytes / kRiddleBytesPerLine + (bytes % kRiddleBytesPerLine ? 1 : 0);
  return kGuessTextTop + kGuessLineStep * lines;
}

void TVorn_GuessLight::DrawTexts(int32_t viewX, int32_t viewY) {
  const int32_t left = x - viewX, top = y - viewY;
  DrawGuessText(left, top + kGuessTextTop, kGuessTextWidth, kGuessBlue, riddle);
  const int32_t answerTop = top + AnswerOffset();
  DrawGuessText(left, answerTop, kGuessTextWidth, kGuessRed, answer);
  if (answer.empty()) return;
  DrawGuessText(left, answerTop + kGuessLineStep, kGuessWideWidth, kGuessBlue, "答对者：" + solver);
  DrawGuessText(left, answerTop + 2 * kGuessLineStep, kGuessWideWidth, kGuessGreen,
                "奖品：" + prize);
}
