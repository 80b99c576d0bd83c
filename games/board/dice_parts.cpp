/*
 * Draws the shared pieces of the dice tables into FramePic and keeps their timing and money access
 * in one place. The drawing functions do nothing when the frame or the picture is missing, so
 * callers pass pictures that failed to load without checking. The two timing classes advance only
 * when asked, normally from a table's drawing.
 */
#include "games/board/dice_parts.h"

#include <cstdio>

#include "base/byte_order.h"
#include "base/port.h"
#include "games/host/game_pictures.h"
#include "gfx/simplified_chinese.h"
#include "gfx/sprites/frame_pics.h"
#include "gfx/wb_pic.h"
#include "gfx/wb_tpu_chin.h"
#include "ui/ports/chat_port.h"
#include "world/role/own_role.h"
#include "world/scene/scene_ctrl.h"

std::string WordToBinStr(uint16_t value) {
  std::string out;
  AppendLe16(out, value);
  return out;
}

std::string_view DicePictureName(std::string_view plain, std::string_view simplified) {
  return IsSimplifiedChinese(0) ? simplified : plain;
}

DiceButton::DiceButton(Twb_MrgFile* archive, const Rect& area, std::string_view up,
                       std::string_view down)
    : rect(area),
      upPicture(LoadGameSprite(archive, up)),
      downPicture(LoadGameSprite(archive, down)) {}

DiceButton::~DiceButton() = default;

bool DiceButton::Contains(int32_t x, int32_t y) const {
  return rect.Contains(x, y);
}

void DiceButton::Draw() const {
  DrawDicePicture(pressed ? downPicture.get() : upPicture.get(), rect.left, rect.top);
}

std::string DiceNumberText(const char* head, int64_t value, const char* tail) {
  // snprintf cuts a longer text at 63 bytes, so head and tail have to stay short.
  char text[64];
  std::snprintf(text, sizeof text, "%s%lld%s", head, static_cast<long long>(value), tail);
  return text;
}

void DrawDicePicture(const Twb_MemSur* picture, int32_t x, int32_t y) {
  if (!picture || !picture->Pixels || !FramePic || !FramePic->Pixels) return;
  FramePic->DrawTo(x, y, *picture, 1);
}

void DrawDiceText(int32_t x, int32_t y, uint16_t colour, int32_t width, const std::string& text,
                  bool large) {
  if (!TextRenderer || !FramePic || !FramePic->Pixels || text.empty()) return;
  if (large) {
    TextRenderer->DrawTextLargeToPic(x, y, 0, colour, 0, width, 24, text, *FramePic, 1);
  } else {
    TextRenderer->DrawTextToPic(x, y, 0, colour, 0, width, 16, text, *FramePic, 1);
  }
}

bool DiceBlink::Shown() {
  if (shown_) {
    shownWatch_.Start();
    if (shownWatch_.Passed(1500)) shown_ = false;
  } else {
    hiddenWatch_.Start();
    if (hiddenWatch_.Passed(500)) shown_ = true;
  }
  return shown_;
}

void DicePeriods::Start() {
  watch_.Start();
  taken_ = 0;
}

// With a period of 50 ms, 170 ms gone and 1 period taken, it returns 2; the odd 20 ms stay in the
// watch for a later call. The period must not be 0 and must stay the same until the next Start,
// because taken_ counts periods, not milliseconds.
int64_t DicePeriods::Take(uint32_t periodMs) {
  const int64_t due = watch_.Elapsed() / int64_t(periodMs) - taken_;
  if (due <= 0) return 0;
  taken_ += due;
  return due;
}

void LeaveDiceScene(uint8_t savedSceneMode) {
  if (SceneCtrl) SceneCtrl->sceneMode = savedSceneMode;
  Reach<ChatPort>().ShowSystemButtons();
}

// Widened to 64 bits so that sums such as money plus stake cannot overflow.
int64_t DiceOwnMoney() {
  return wb_Role1 ? int64_t(wb_Role1->money) : 0;
}

void SetDiceOwnMoney(int64_t money) {
  if (wb_Role1) wb_Role1->money = uint32_t(money);
}
