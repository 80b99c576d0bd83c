/*
 * Plays a memory game in stages: Draw lights the chosen points one by one and opens the input
 * phase, then Tick judges the click stored by MouseDown against the same order. Draw does more
 * than paint: it steps frames, counts lit points, sets success and starts the next stage, so the
 * game advances only while both run. They share chosen and hits, which hold indices into points,
 * and the stage's size and times. A wrong point or a completed last stage sets the result, and
 * Tick asks for the end over 4000 ms later.
 */
#include "games/action/hit_light.h"

#include <algorithm>

#include "base/now_time.h"
#include "base/shared_random.h"
#include "games/action/game_end.h"
#include "games/host/game_pictures.h"
#include "games/host/game_text.h"
#include "games/host/play_area.h"
#include "games/host/role_item.h"
#include "gfx/sound_form.h"
#include "gfx/wb_file.h"
#include "gfx/wb_pic.h"

namespace {

struct HitLightSpot {
  int32_t x, y;
};

constexpr HitLightSpot kHitLightSpots[THitLight::kAcupoints] = {
    {307, 43},  {307, 79},  {307, 142}, {307, 178}, {271, 214}, {271, 250}, {347, 214},
    {347, 250}, {259, 316}, {244, 370}, {231, 421}, {357, 316}, {372, 370}, {385, 421},
    {163, 193}, {196, 167}, {230, 142}, {388, 142}, {422, 167}, {455, 193}};

constexpr int32_t kRingSide = 22, kRingFrames = 6;
constexpr uint32_t kHitLightEndDelay = 4000, kLightStep = 1000, kLightFrameStep = 40;
constexpr uint32_t kHitFrameStep = 35, kStageShow = 2500, kStagePause = 1000;

// Text colours: the texts in blue, the closing ones with a red second colour.
constexpr uint16_t kHitTextColour = 0x001F, kHitClosingColour = 0xF800;

void DrawHitLightText(int32_t x, int32_t y, const char* text, uint16_t second) {
  DrawGameText(x, y, text, GameTextStyle{false, 0, kHitTextColour, second, 300, 200});
}

// Level 0 names the last stage completed, two points smaller than the one failed; failing at 3
// gives null, and DrawStageTexts then draws no closing text.
const char* HitLightFailText(uint8_t level, uint16_t stageSize) {
  if (level != 0) return "闯关失败";
  switch (stageSize) {
    case 5:
      return "只过第一关";
    case 7:
      return "只过第二关";
    case 9:
      return "只过第三关";
    case 11:
      return "只过第四关";
    default:
      return nullptr;
  }
}

// Steps a frame once more than `step` ms passed: up to `last`, or round to 0 after `last` when
// wrapping.
void HitLightStepFrame(uint16_t& frame, uint32_t& time, uint32_t step, uint16_t last, bool wrap) {
  if (wb_NowTime - time <= step) return;
  // Restarting from the present time means a long frame advances one step, not several.
  time = wb_NowTime;
  if (frame < last) {
    ++frame;
  } else if (wrap) {
    frame = 0;
  }
}

// The level of game 18 by the best of its three items the role holds.
uint8_t HitLightItemLevel() {
  if (FindRoleItem(50659) >= 0) return 9;
  if (FindRoleItem(50658) >= 0) return 7;
  if (FindRoleItem(50657) >= 0) return 5;
  return 3;
}

}  // namespace

THitLight::THitLight(uint8_t level, uint8_t variant) : level(level) {
  // The sizes must stand before ChoosePoints, which draws stageSize points. Level 0 runs from 3 to
  // 11 in steps of 2; variant 1 overrides both ends.
  stageSize = level == 0 ? 3 : level;
  finalSize = level == 0 ? 11 : level;
  if (variant == 1) {
    stageSize = 3;
    finalSize = 7;
  }
  for (const HitLightSpot& spot : kHitLightSpots) points.push_back(Acupoint{spot.x, spot.y});
  ChoosePoints();
  lightTime = wb_NowTime;
  const std::unique_ptr<Twb_MrgFile> backgrounds = OpenOptionalArchive("pic\\VornGB.mrg");
  background_ = LoadGameJpeg(backgrounds.get(), "HitBG");
  background_->SetKeyFlag(1);
  background_->SetColorKey(0);
  const std::unique_ptr<Twb_MrgFile> sheets = OpenOptionalArchive("pic\\VornGame.mrg");
  rings_ = LoadGameSprite(sheets.get(), "Hit01");
  digits_ = LoadGameSprite(sheets.get(), "Hit02");
}

THitLight::~THitLight() = default;

// Draws distinct indices by drawing again on a repeat; their order is the order to click. The loop
// ends only if stageSize is at most kAcupoints.
void THitLight::ChoosePoints() {
  chosen.clear();
  while (chosen.size() < stageSize) {
    const int32_t index = SharedRandom(kAcupoints);
    if (std::find(chosen.begin(), chosen.end(), index) == chosen.end()) chosen.push_back(index);
  }
}

// The hit square is 24 pixels wide and starts 3 above and left of the point: for x 307 it takes
// 304 to 327.
bool THitLight::InHitRect(const Acupoint& point, int32_t x, int32_t y) {
  return x >= point.x - 3 && x < point.x + 21 && y >= point.y - 3 && y < point.y + 21;
}

Rect THitLight::DigitRect(int32_t row, int32_t digit) {
  const int32_t top = row == 2 ? 18 : 0;
  return Rect{18 * (digit - 1), top, 18 * digit, top + 18};
}

void THitLight::MouseDown(int32_t /*button*/, int32_t /*shift*/, int32_t x, int32_t y) {
  clickX = x - kPlayAreaLeft;
  clickY = y - kPlayAreaTop;
  clickPending = true;
}

void THitLight::Tick(int32_t /*mouseX*/, int32_t /*mouseY*/) {
  if ((failed || succeeded) && wb_NowTime - endTime > kHitLightEndDelay) {
    EndHostedGame();
    return;
  }
  if (!inputPhase || stageClosed || failed) return;
  // A press on a point already hit is dropped before judging, or JudgeClick would count it as a
  // wrong point.
  for (const int32_t hit : hits) {
    if (clickPending && InHitRect(points[size_t(hit)], clickX, clickY)) DropClick();
  }
  if (clickPending && !chosen.empty() && hits.size() < stageSize) JudgeClick();
  if (closedSize == stageSize) {
    stageTime = wb_NowTime;
    stageClosed = 1;
  }
}

// Needs hits shorter than the stage, as Tick checks: nextIndex runs in step with hits.size(), so
// chosen[nextIndex] is the point due. A press outside every acupoint is neither a hit nor a
// failure.
void THitLight::JudgeClick() {
  const int32_t due = chosen[nextIndex];
  if (InHitRect(points[size_t(due)], clickX, clickY)) {
    hits.push_back(due);
    ++nextIndex;
    points[size_t(due)].frame = 0;
    points[size_t(due)].frameTime = wb_NowTime;
    DropClick();
    StopSound("sg18");
    PlaySound("sg18", false);
    if (hits.size() == stageSize) PlaySound("sg16", false);
    return;
  }
  const auto wrong = std::find_if(points.begin(), points.end(), [this](const Acupoint& p) {
    return InHitRect(p, clickX, clickY);
  });
  if (wrong == points.end()) return;
  PlaySound("sg01", false);
  failed = 1;
  // Level 0 scores the size of the stage before: failing at 7 gives 5, failing at 3 gives 1.
  // Another level gives 0.
  SetMiniGameResult(level != 0 ? 0 : stageSize - 2);
  stageClosed = 1;
  wrongX = int16_t(wrong->x);
  wrongY = int16_t(wrong->y);
  endTime = wrongFrameTime = wb_NowTime;
}

void THitLight::DrawRing(int32_t row, int32_t frame, int32_t x, int32_t y) const {
  if (frame < 1 || frame > kRingFrames) return;
  const Rect cell{kRingSide * (frame - 1), kRingSide * row, kRingSide * frame,
                  kRingSide * (row + 1)};
  DrawInPlayArea(*rings_, cell, x + kPlayAreaLeft, y + kPlayAreaTop);
}

void THitLight::DrawStageTexts() const {
  if (failed) {
    if (const char* text = HitLightFailText(level, stageSize)) {
      DrawHitLightText(349, 204, text, kHitClosingColour);
    }
  }
  if (litCount == 0) {
    if (stageSize == 3) {
      DrawHitLightText(329, 204, "即将开穴，预备...!", 0);
    } else {
      DrawHitLightText(374, 214, "开始!", 0);
    }
  }
}

// The chosen points light one a second; a second after the last they all go dark.
void THitLight::LightPoints() {
  // litCount runs one past the stage: with 3 points it goes 1, 2, 3 as they light, and 4 ends the
  // show, which lets Draw open the input phase.
  if (litCount >= stageSize + 1) return;
  for (size_t i = 0; i < litCount && i < chosen.size(); ++i) {
    Acupoint& point = points[size_t(chosen[i])];
    HitLightStepFrame(point.frame, point.frameTime, kLightFrameStep, kRingFrames, false);
    DrawRing(0, point.frame, point.x, point.y);
  }
  if (wb_NowTime - lightTime > kLightStep && !succeeded) {
    lightTime = wb_NowTime;
    ++litCount;
    if (litCount < stageSize + 1) PlaySound("sg19", false);
  }
}

void THitLight::DrawHits() {
  for (const int32_t hit : hits) {
    Acupoint& point = points[size_t(hit)];
    HitLightStepFrame(point.frame, point.frameTime, kHitFrameStep, kRingFrames, true);
    DrawRing(1, point.frame, point.x, point.y);
  }
  // While points are still due, stageTime follows the clock, so the 2500 ms are measured from the
  // last frame before the stage was complete.
  if (hits.size() < stageSize) {
    stageTime = wb_NowTime;
    return;
  }
  if (wb_NowTime - stageTime > kStageShow) {
    closedSize = stageSize;
    return;
  }
  if (stageSize != finalSize) {
    DrawHitLightText(324, 204, "下一穴关，接招...", 0);
  } else if (!succeeded) {
    // Noted once, though later frames come through here again: a moving endTime would put off the
    // end delay.
    succeeded = 1;
    SetMiniGameResult(level != 0 ? 1 : stageSize);
    PlaySound("sg17", false);
    endTime = wb_NowTime;
  }
}

// The size must grow before ChoosePoints. closedSize keeps the old size, for example 3 against the
// new 5, so the new stage does not count as closed.
void THitLight::StartNextStage() {
  inputPhase = 0;
  litCount = nextIndex = 0;
  stageSize = uint16_t(stageSize + 2);
  hits.clear();
  ChoosePoints();
  DropClick();
  stageClosed = 0;
  lightTime = wb_NowTime;
}

void THitLight::Draw() {
  DrawInPlayArea(*background_, Rect{0, 0, background_->Width, background_->Height}, kPlayAreaLeft,
                 kPlayAreaTop);
  DrawStageTexts();
  LightPoints();
  if (litCount == stageSize + 1 && !inputPhase) {
    inputPhase = 1;
    // Presses made while the points were lighting must not be judged.
    DropClick();
  }
  if (!stageClosed) {
    DrawHits();
  } else if (failed) {
    for (size_t i = 0; i < chosen.size(); ++i) {
      const Acupoint& point = points[size_t(chosen[i])];
      // Shows the solution: each chosen point gets its place in the order, the one that was due
      // taken from row 2.
      const Rect digit = DigitRect(i == nextIndex ? 2 : 1, int32_t(i) + 1);
      DrawInPlayArea(*digits_, digit, point.x + kPlayAreaLeft, point.y + kPlayAreaTop);
    }
  }
  if (succeeded) {
    if (level == 0) DrawHitLightText(345, 204, "恭喜完全过关", kHitClosingColour);
    return;
  }
  if (failed) {
    HitLightStepFrame(wrongFrame, wrongFrameTime, kHitFrameStep, kRingFrames, true);
    DrawRing(2, wrongFrame, wrongX, wrongY);
  }
  if (closedSize == stageSize && stageSize != finalSize && wb_NowTime - stageTime > kStagePause) {
    StartNextStage();
  }
}

void RegisterHitLightGames(HostedGameTable& table) {
  table.makers[2] = [](int32_t) { return std::make_unique<THitLight>(0, 0); };
  table.makers[18] = [](int32_t) { return std::make_unique<THitLight>(HitLightItemLevel(), 0); };
  table.makers[46] = [](int32_t) { return std::make_unique<THitLight>(0, 1); };
}
