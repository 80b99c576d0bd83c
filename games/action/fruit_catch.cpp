/*
 * Runs a fruit-catching game from four independent timers: items fall, new ones are released, the
 * figure walks and catches, and its flash fades. The marks of these timers live in the shared
 * FruitSteps, while items sit in a fixed set of slots whose state is 1 when falling and -1 when
 * free. A mouse press just sets the figure's target, and the figure walks there step by step. The
 * game ends inside Spawn, when the last counted fruit is released, with the score as its result.
 */
#include "games/action/fruit_catch.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "base/shared_random.h"
#include "games/action/game_end.h"
#include "games/host/game_pictures.h"
#include "games/host/game_text.h"
#include "gfx/sprites/frame_pics.h"
#include "gfx/wb_file.h"
#include "gfx/wb_pic.h"
#include "platform/clock.h"

namespace {

constexpr uint32_t kFruitFallMs = 90, kFruitReleaseMs = 1400, kFruitFigureMs = 120,
                   kFruitFlashMs = 100;
constexpr int32_t kFruitGround = 460, kFruitLeft = 140, kFruitRight = 660, kFruitReach = 20;
constexpr int32_t kFruitBadCost = 5;
// Brightness of the figure by flash kind, in 64ths: dimmed after a bad item, lit after a fruit.
constexpr uint16_t kFruitDimmed = 40, kFruitLit = 128;
constexpr GameTextStyle kFruitScoreLook{true, 1, 0xFFE0, 0, 640, 24};

// A step runs when more than its interval has passed since its mark, which it then takes.
bool FruitStepDue(uint32_t& mark, uint32_t interval, uint32_t now) {
  // Unsigned subtraction survives the tick count's wrap: from 0xFFFFFFF0 to 0x50 is 96 ms. Taking
  // now as the mark means a late tick runs one step, not all those missed.
  if (now - mark <= interval) return false;
  mark = now;
  return true;
}

Rect FruitKindCell(int32_t kind) {
  return Rect{40 * kind, 0, 40 * kind + 40, 40};
}

}  // namespace

void FruitRole::SetMode(int32_t next) {
  if (next == mode) return;
  walkFrame = 0;
  if (next == kStanding) direction = 0;
  mode = next;
}

void FruitRole::Step() {
  direction = x < targetX ? 1 : -1;
  // The stop range of 10 must suit the stride of 15: from 12 away the figure steps 3 past the
  // target and then stands, instead of swinging to and fro.
  SetMode(std::abs(targetX - x) < 10 ? kStanding : kWalking);
  if (mode == kStanding) {
    walkFrame = 0;
  } else {
    x += direction * 15;
    walkFrame = walkFrame >= 3 ? 0 : walkFrame + 1;
  }
  x = std::clamp(x, kFruitLeft, kFruitRight);
}

FruitRole::Cell FruitRole::FrameRect() const {
  // The last two numbers are width and height, not a corner; Draw converts them to a Rect.
  if (mode == kStanding) return {0, 300, 120, 110};
  return {120 * walkFrame, direction == 1 ? 80 : 190, 120, 110};
}

CFruit::CFruit() {
  // Created only if absent, so a later game goes on with the marks already there.
  if (!FruitSteps) FruitSteps.Create();
  const std::unique_ptr<Twb_MrgFile> backs = OpenOptionalArchive("pic\\qje_jpg.mrg");
  background_ = LoadGameJpeg(backs.get(), "fruit");
  const std::unique_ptr<Twb_MrgFile> sprites = OpenOptionalArchive("pic\\qje_bmp.mrg");
  sheet_ = LoadGameSprite(sprites.get(), "fruit");
}

CFruit::~CFruit() = default;

HostedGameFacts CFruit::Facts() const {
  HostedGameFacts facts;
  facts.fruitScore = score;
  return facts;
}

void CFruit::Tick(int32_t, int32_t) {
  Run(platform::GetTickCount());
}

bool CFruit::Run(uint32_t now) {
  FruitStepTimes& marks = *FruitSteps;
  if (FruitStepDue(marks.fall, kFruitFallMs, now)) Fall();
  // The mark is taken even if Spawn finds no free slot, so the next attempt waits a full interval.
  // True means the game has ended, and the figure's step is skipped.
  if (FruitStepDue(marks.release, kFruitReleaseMs, now) && Spawn()) return true;
  if (FruitStepDue(marks.figure, kFruitFigureMs, now)) {
    role.Step();
    Catch();
  }
  // Catch starts the counter at 0; the third step after that makes it 3 and returns both fields to
  // -1, meaning no flash.
  if (FruitStepDue(marks.flash, kFruitFlashMs, now) && role.flashCounter != -1 &&
      ++role.flashCounter > 2)
    role.flashCounter = role.flashKind = -1;
  return false;
}

void CFruit::Fall() {
  for (FruitSlot& s : slots) {
    if (s.state != 1) continue;
    s.y += 10;
    if (s.y <= kFruitGround) continue;
    s.y = kFruitGround;
    s.state = -1;
    // A bad item leaves no splat, and the previous one stays where it was.
    if (s.kind != kBadItem) {
      splatX = s.x;
      splatY = kFruitGround;
    }
  }
}

bool CFruit::Spawn() {
  const auto free = std::find_if(slots.begin(), slots.end(),
                                 [](const FruitSlot& s) { return s.state == -1; });
  if (free == slots.end()) return false;
  // Items start from 130 to 669, slightly beyond the figure's 140 to 660, but still within its
  // reach of 20.
  free->x = 130 + SharedRandom(540);
  free->y = 0;
  free->state = 1;
  free->kind = SharedRandom(6);
  if (free->kind != kBadItem) ++released;
  // Bad items are not counted. The game ends as the last fruit appears, so that one can no longer
  // be caught.
  if (released != kLastFruit) return false;
  SetMiniGameResult(score);
  EndHostedGame();
  return true;
}

void CFruit::Catch() {
  for (FruitSlot& s : slots) {
    if (s.state != 1 || std::abs(s.x - role.x) >= kFruitReach ||
        std::abs(s.y - role.y) >= kFruitReach)
      continue;
    s.state = -1;
    role.flashCounter = 0;
    if (s.kind == kBadItem) {
      role.flashKind = 1;
      // The score never goes below zero: 3 less 5 gives 0.
      score = std::max(score - kFruitBadCost, 0);
    } else {
      role.flashKind = 2;
      ++score;
    }
  }
}

void CFruit::MouseDown(int32_t, int32_t, int32_t x, int32_t y) {
  // Clamped like the figure's own x, or it would walk on the spot at the edge, unable to reach the
  // target.
  role.targetX = std::clamp(x, kFruitLeft, kFruitRight);
  role.targetY = y;
}

void CFruit::Draw() {
  DrawPicture(*background_, Rect{0, 0, 640, 480}, 80, 0, false);
  const FruitRole::Cell c = role.FrameRect();
  const Rect cell{c.x, c.y, c.x + c.w, c.y + c.h};
  if (role.flashKind == 1 || role.flashKind == 2) {
    // The offsets 60 and 55 are half of the 120 by 110 cell, so the figure is centred on its
    // position, as are the 40-pixel items with 20.
    if (sheet_->Pixels && FramePic && FramePic->Pixels)
      FramePic->DrawScaledRectTo(role.x - 60, role.y - 55, *sheet_,
                                 role.flashKind == 1 ? kFruitDimmed : kFruitLit, cell, 1);
  } else {
    DrawPicture(*sheet_, cell, role.x - 60, role.y - 55);
  }
  for (const FruitSlot& s : slots)
    if (s.state == 1) DrawPicture(*sheet_, FruitKindCell(s.kind), s.x - 20, s.y - 20);
  if (splatX != 0 && splatY != 0)
    DrawPicture(*sheet_, Rect{0, 40, 40, 80}, splatX - 20, splatY - 20);
  char text[48];
  std::snprintf(text, sizeof text, "分数=%d/%d", score, released);
  DrawGameText(80, 0, text, kFruitScoreLook);
}

void RegisterFruitGame(HostedGameTable& table) {
  // Both numbers start the same game.
  for (const int32_t n : {12, 54})
    table.makers[n] = [](int32_t) { return std::make_unique<CFruit>(); };
}
