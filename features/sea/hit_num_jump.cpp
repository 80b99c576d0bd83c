/*
 * Shows a number as separate digits that hop above a map point. Show splits the value and gives
 * each digit its place and its starting step in the bounce table; Draw then paints the digits and
 * moves each one a step on. The hop therefore advances with the draw calls, while the end of the
 * display goes by the clock.
 */
#include "features/sea/hit_num_jump.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "base/file_log.h"
#include "base/port.h"
#include "features/sea/frame_time.h"
#include "gfx/sprites/frame_pics.h"
#include "gfx/wb_file.h"
#include "gfx/wb_tpu_chin.h"
#include "ui/ports/shell_port.h"
#include "world/scene/archive_pictures.h"

namespace {

// Height above the digit's place at each step of its bounce.
constexpr int32_t kNumJumpBounce[22] = {0,  0,  0,  0,  0, 5,  15, 25, 35, 45, 50,
                                        45, 35, 25, 15, 5, 10, 20, 25, 20, 10, 0};
// Last index of the bounce table; its height is 0, so a digit that stays there rests at its place.
constexpr int32_t kNumJumpLastStep = 21;
constexpr int32_t kNumJumpCell = 15, kNumJumpFirstCellTop = 30;
constexpr int32_t kNumJumpSpacing = 15, kNumJumpUnitsOffset = 60;
constexpr uint16_t kNumJumpTextColour = 0xF800;
// The per-role option that shows numbers as digit pictures rather than text.
constexpr int32_t kDigitPictureOption = 31;

}  // namespace

TZUL_SingleNumJump::TZUL_SingleNumJump(Twb_MrgFile* archive) {
  LoadKeyedPicture(archive, "613", picture);
}

void TZUL_SingleNumJump::Place(int32_t mapX, int32_t mapY, uint8_t shownDigit, int32_t firstStep) {
  x = mapX;
  y = mapY;
  digit = shownDigit;
  // Digit 3 has its cell from row 75 to row 90.
  const int32_t top = kNumJumpCell * shownDigit + kNumJumpFirstCellTop;
  source = {0, top, kNumJumpCell, top + kNumJumpCell};
  step = firstStep;
}

void TZUL_SingleNumJump::Draw(int32_t viewX, int32_t viewY, bool pictures) {
  // The height is subtracted because screen y grows downwards.
  const int32_t screenX = x - viewX, screenY = y - viewY - kNumJumpBounce[step];
  if (FramePic && FramePic->Pixels) {
    if (pictures) {
      FramePic->DrawRectTo(screenX, screenY, picture, source, 1);
    } else if (TextRenderer) {
      const char text[2] = {char('0' + digit), 0};
      TextRenderer->DrawTextToPic(screenX, screenY, 0, kNumJumpTextColour, 0, kNumJumpCell * 2, 16,
                                  text, *FramePic, 1);
    }
  }
  // Counts on even when there was no picture to draw into, and stops at the last entry.
  step = std::min(step + 1, kNumJumpLastStep);
}

TZUL_HitNumJump::TZUL_HitNumJump() {
  // Opened once for all six sprites and closed when the constructor ends.
  const std::unique_ptr<Twb_MrgFile> archive = OpenOptionalArchive("pic\\FlashPic02.mrg");
  for (auto& sprite : digits) sprite = std::make_unique<TZUL_SingleNumJump>(archive.get());
}

TZUL_HitNumJump::~TZUL_HitNumJump() = default;

void TZUL_HitNumJump::Show(int32_t shown, int32_t mapX, int32_t mapY) {
  value = shown;
  done = false;
  // The two seconds start at the first Draw, not here.
  startTime = 0;
  if (shown < 0 || shown > kLargest) {
    // Only numbers of up to six digits have a cell for every digit.
    char line[80];
    std::snprintf(line, sizeof line, "jumping number %d outside 0..%d, not shown", shown, kLargest);
    WriteClientLog(line);
    done = true;
    digitCount = 0;
    return;
  }
  digitCount = uint8_t(std::to_string(shown).size());
  int32_t rest = shown;
  for (int32_t k = 0; k < int32_t(digits.size()); ++k, rest /= 10) {
    // For 407 the 7 stands at mapX + 60, the 0 at + 45 and the 4 at + 30. Starting at step k puts
    // each digit one step ahead of its right neighbour. All six are placed, leading zeros
    // included.
    digits[k]->Place(mapX + kNumJumpUnitsOffset - kNumJumpSpacing * k, mapY, uint8_t(rest % 10), k);
  }
}

void TZUL_HitNumJump::Draw(int32_t viewX, int32_t viewY) {
  if (done) return;
  const uint32_t now = FrameTimeMs();
  if (startTime == 0) startTime = now;
  // Unsigned subtraction keeps the elapsed time right when the clock wraps.
  if (now - startTime > kShownMs) {
    done = true;
    return;
  }
  const bool pictures = Reach<ShellPort>().RoleOption(kDigitPictureOption) != 0;
  // Starting at digitCount - 1 leaves out the leading zeros.
  for (int32_t k = digitCount - 1; k >= 0; --k) digits[k]->Draw(viewX, viewY, pictures);
}
