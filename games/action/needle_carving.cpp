/*
 * Plays the groove game through two calls that share state. Tick turns the mouse into a target and
 * calls Run, which moves the needle, tests its point against groove, creatures and marks, and
 * rewrites state. Draw shows that state and also carries out its consequences: lost lives,
 * restarts and the end time. The creatures move in Draw too, so Run tests the hit boxes left by
 * the latest Draw. Movement and fault delays count draws, while the deadline and the end follow
 * wb_NowTime.
 */
#include "games/action/needle_carving.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "base/now_time.h"
#include "base/shared_random.h"
#include "games/action/game_end.h"
#include "games/host/game_pictures.h"
#include "games/host/game_text.h"
#include "gfx/sound_form.h"
#include "gfx/wb_file.h"
#include "gfx/wb_pic.h"
#include "ui/wb_cursor.h"
#include "ui/wb_menu.h"
#include "world/scene/scene_ctrl.h"

namespace {

constexpr uint32_t kCarveTime = 300000, kCarveEndDelay = 3000;
constexpr uint32_t kCarveFaultFrames = 50;
constexpr int32_t kCarveSoundFrames = 30;
constexpr int32_t kKeyInsert = 45;
constexpr int32_t kFlightEnd = 770, kFlightSum = 1010;
constexpr uint16_t kCarveYellow = 0xFFE0, kCarveWhite = 0xFFFF;

const std::vector<Rect> kCarveGroove = {
    {-30, 244, 24, 255},   {15, 249, 23, 315},    {19, 305, 73, 314},    {63, 310, 73, 375},
    {71, 365, 107, 374},   {98, 191, 107, 370},   {97, 192, 138, 201},   {129, 146, 138, 200},
    {128, 148, 173, 158},  {164, 152, 173, 248},  {124, 241, 172, 250},  {125, 240, 134, 298},
    {129, 289, 203, 297},  {195, 292, 203, 333},  {126, 324, 203, 333},  {127, 324, 136, 372},
    {132, 363, 263, 372},  {253, 322, 262, 368},  {251, 323, 321, 332},  {311, 326, 320, 359},
    {277, 353, 321, 362},  {279, 357, 288, 428},  {284, 418, 452, 427},  {443, 333, 452, 422},
    {399, 334, 449, 342},  {400, 332, 409, 387},  {347, 380, 410, 388},  {347, 274, 356, 388},
    {235, 275, 353, 284},  {236, 239, 245, 282},  {195, 240, 244, 248},  {195, 196, 204, 248},
    {192, 198, 277, 207},  {269, 152, 277, 204},  {227, 154, 277, 162},  {228, 112, 237, 161},
    {227, 114, 340, 123},  {331, 116, 339, 220},  {288, 214, 339, 223},  {289, 212, 298, 257},
    {292, 248, 395, 257},  {386, 251, 395, 311},  {390, 304, 455, 313},  {444, 213, 453, 308},
    {379, 212, 454, 221},  {380, 110, 389, 215},  {379, 112, 494, 121},  {485, 115, 494, 154},
    {415, 148, 493, 157},  {416, 147, 425, 186},  {419, 178, 516, 187},  {508, 182, 517, 228},
    {480, 223, 516, 232},  {480, 223, 489, 361},  {485, 353, 520, 362},  {511, 323, 520, 358},
    {510, 324, 574, 333},  {566, 295, 575, 328},  {509, 297, 574, 306},  {509, 263, 519, 303},
    {509, 264, 593, 273},  {587, 233, 596, 268},  {533, 232, 594, 241},  {533, 114, 542, 237},
    {534, 114, 675, 123},  {666, 117, 675, 167},  {575, 162, 673, 171},  {574, 162, 583, 209},
    {577, 201, 653, 210}};

struct CarveMark {
  Rect area;
  int32_t drawX, drawY;
  int32_t restartX, restartY;  // inside the mark and the groove
  const char* label;           // game 19
};

// Kept in path order: Restart returns to the highest reached index, and the index also picks the
// column of words_.
const CarveMark kCarveMarks[Tvwo_CarveBee::kMarks] = {
    {{110, 193, 122, 200}, 146, 136, 116, 196, "委中"},
    {{188, 363, 204, 371}, 258, 392, 197, 366, "列缺"},
    {{442, 393, 451, 405}, 559, 380, 447, 404, "合谷"},
    {{244, 114, 258, 121}, 314, 52, 254, 118, "箕门"},
    {{444, 111, 461, 118}, 516, 46, 453, 117, "冲门"},
    {{641, 200, 654, 210}, 750, 187, 647, 205, "血海"}};

const char* const kBeeStung = "刺到蜜蜂";
const char* const kInsectStung[3] = {"刺到毒蛇", "刺到蜈蚣", "刺到蜘蛛"};

// The creatures' directions, game 9 then game 19.
struct CarveTurns {
  uint8_t firstDown[3], firstUp[3];  // y below the low bound, above the high bound, between
  int32_t downLow, upHigh;
  uint8_t secondDown, secondUp;
  uint8_t third[9];  // by C: below 33, 98, 163, 228, 293, 358, 423, 488, else
};
const CarveTurns kCarveTurns[2] = {
    {{7, 1, 0}, {3, 5, 4}, 195, 225, 1, 5, {6, 7, 0, 1, 2, 3, 4, 5, 6}},
    {{5, 3, 4}, {1, 7, 0}, 185, 225, 3, 7, {6, 5, 4, 3, 2, 1, 0, 7, 6}}};
constexpr int32_t kThirdBounds[8] = {33, 98, 163, 228, 293, 358, 423, 488};

// The bounds themselves belong to the middle stretch. In game 9 on the way down, y = 194 gives 7,
// 195 to 215 gives 0 and 216 gives 1.
uint8_t FirstDirection(const CarveTurns& turns, bool down, int32_t y) {
  const uint8_t* d = down ? turns.firstDown : turns.firstUp;
  const int32_t low = down ? turns.downLow : 195, high = down ? 215 : turns.upHigh;
  if (y < low) return d[0];
  if (y > high) return d[1];
  return d[2];
}

// Each bound opens the next stretch: in game 9, c = 32 gives 6 and c = 33 gives 7. From 488 on,
// the loop stops at the ninth entry.
uint8_t ThirdDirection(const CarveTurns& turns, int32_t c) {
  int32_t i = 0;
  while (i < 8 && c >= kThirdBounds[i]) ++i;
  return turns.third[i];
}

void CarveText(int32_t x, int32_t y, const std::string& text) {
  DrawGameText(x, y, text, GameTextStyle{true, 1, kCarveYellow, 0, 640, 24});
}

const char* CarveStateSound(uint8_t state) {
  switch (state) {
    case Tvwo_CarveBee::kOutside:
      return "102216b";
    case Tvwo_CarveBee::kStung:
      return "100701b";
    case Tvwo_CarveBee::kOnMark:
      return "sg16";
    case Tvwo_CarveBee::kNoLives:
      return "230305b";
    case Tvwo_CarveBee::kCarved:
      return "sg17";
    case Tvwo_CarveBee::kTimeOver:
      return "110507b";
    default:
      return nullptr;
  }
}

}  // namespace

Tvwo_Needle::Tvwo_Needle() {
  const std::unique_ptr<Twb_MrgFile> archive = OpenOptionalArchive("Pic\\VornGame2.mrg");
  picture_ = LoadGameSprite(archive.get(), "Bee4");
}

Tvwo_Needle::~Tvwo_Needle() = default;

void Tvwo_Needle::MoveTo(int32_t px, int32_t py) {
  x = px;
  y = py;
}

void Tvwo_Needle::Draw() const {
  DrawWholePicture(*picture_, x, y);
}

Tvwo_CarveBee::Tvwo_CarveBee() {
  const std::unique_ptr<Twb_MrgFile> backgrounds = OpenOptionalArchive("Pic\\VornGB2.mrg");
  background_ = LoadGameJpeg(backgrounds.get(), "BeeBg");
  const std::unique_ptr<Twb_MrgFile> sheets = OpenOptionalArchive("Pic\\VornGame2.mrg");
  figure_ = LoadGameSprite(sheets.get(), "Bee1");
  bees_ = LoadGameSprite(sheets.get(), "Bee2");
  failure_ = LoadGameSprite(sheets.get(), "Bee3");
  words_ = LoadGameSprite(sheets.get(), "BeeWord");
  const std::unique_ptr<Twb_MrgFile> marks = OpenOptionalArchive("Pic\\CatchPic.mrg");
  stungMark_ = LoadGameSprite(marks.get(), "Bee5");
  offMark_ = LoadGameSprite(marks.get(), "Bee6");
  deadline = wb_NowTime + kCarveTime;
  figureFrameTime = creatureFrameTime = wb_NowTime;
  shift1 = SharedRandom(200);
  shift2 = SharedRandom(200);
  shift3 = SharedRandom(150);
  // Built for game 9 too, because creatureMode is still 0 here and turns 1 only later, in the
  // maker of game 19 or in ReusedFor. The insect constructor leaves them invisible.
  for (uint8_t kind = 1; kind <= 3; ++kind) {
    auto& insect = insects[kind - 1u];
    insect = std::make_unique<Tvwo_Insect>(kind);
    insect->y = creatureY[kind - 1u];
    insect->visible = true;
  }
  needle_ = &CarveNeedle.Create();
  StopMusic();
}

Tvwo_CarveBee::~Tvwo_CarveBee() {
  // Frees the global needle only while it is still the one this game created.
  if (CarveNeedle && &*CarveNeedle == needle_) CarveNeedle.Free();
  StopMusic();
  if (!SceneCtrl) return;
  const bool mapKind = SceneCtrl->GetMusicKind() == 1;
  PlayMusic(mapKind ? "BAK001" : "SCENE1");
  SceneCtrl->musicKind = mapKind ? 1 : 2;
}

const std::vector<Rect>& Tvwo_CarveBee::Groove() {
  return kCarveGroove;
}

bool Tvwo_CarveBee::InGroove(int32_t px, int32_t py) {
  for (const Rect& part : kCarveGroove) {
    if (part.Contains(px, py)) return true;
  }
  return false;
}

std::string Tvwo_CarveBee::PanelNumber(uint32_t n) {
  return (n < 10 ? " " : "") + std::to_string(n);
}

void Tvwo_CarveBee::MouseDown(int32_t button, int32_t /*shift*/, int32_t x, int32_t y) {
  if (button != 0) return;
  const Rect box = needle_->GrabBox();
  if (!box.Contains(x, y)) return;
  dragging = true;
  // The box centre lies (55, 41) from the needle's corner, so the offset is corner minus press and
  // the needle does not jump when grabbed. With the needle at (0, 250), a press at (57, 290) gives
  // (-57, -40); moving the mouse to (60, 292) then targets (3, 252).
  grabX = (box.left + box.right) / 2 - x - 55;
  grabY = (box.top + box.bottom) / 2 - y - 41;
}

void Tvwo_CarveBee::MouseUp(int32_t /*button*/, int32_t /*shift*/, int32_t /*x*/, int32_t /*y*/) {
  dragging = false;
}

void Tvwo_CarveBee::KeyDown(int32_t& key, int32_t shift) {
  constexpr int32_t held = kCtrlKey | kAltKey | kShiftKey;
  if (key == kKeyInsert && (shift & held) == held && lives < kMaxLives) ++lives;
}

bool Tvwo_CarveBee::ReusedFor(int32_t game) {
  if (game != 19) return false;
  creatureMode = 1;
  return true;
}

void Tvwo_CarveBee::Tick(int32_t mouseX, int32_t mouseY) {
  targetX = mouseX + grabX;
  targetY = mouseY + grabY;
  if (Run()) return;
  if (Cursor && needle_->GrabBox().Contains(mouseX, mouseY)) Cursor->SetCursorKind(5);
}

// Builds state afresh in rising priority: outside, groove, sting, mark, time over, carved. A sixth
// mark reached in the tick the time runs out therefore still wins.
bool Tvwo_CarveBee::Run() {
  Tvwo_Needle& needle = *needle_;
  // state is still the previous result here, so after a fault the needle stays put until Restart
  // has moved it back.
  if (dragging && (state == kInGroove || state == kOnMark)) needle.MoveTo(targetX, targetY);
  // The test keeps the unsigned difference from wrapping past the deadline. Seconds are cut down:
  // 1000 ms left gives 1, but 999 ms gives 0 and already means time over.
  remaining = wb_NowTime <= deadline ? (deadline - wb_NowTime) / 1000 : 0;
  const int32_t px = needle.x, py = needle.y;
  state = kOutside;
  if (!stung && InGroove(px, py)) state = kInGroove;
  // A sting is latched: kStung lasts for the tick of the hit, and until Restart clears stung,
  // later ticks fall back to kOutside unless a check below overrides it.
  for (size_t i = 0; i < 3 && !stung; ++i) {
    const bool hit = creatureMode == 0 ? beeHits[i].Contains(px, py) : insects[i]->HitTest(px, py);
    if (!hit) continue;
    state = kStung;
    stung = true;
    stungMessage = creatureMode == 0 ? kBeeStung : kInsectStung[i];
  }
  // A mark counts even with a sting pending; its state then holds the fault back while the needle
  // is on the mark.
  for (int32_t m = 0; m < kMarks; ++m) {
    if (!kCarveMarks[m].area.Contains(px, py)) continue;
    reached[size_t(m)] = true;
    state = kOnMark;
  }
  if (remaining == 0) state = kTimeOver;
  if (std::all_of(reached.begin(), reached.end(), [](bool r) { return r; })) state = kCarved;
  if (ending && wb_NowTime > endTime) {
    EndHostedGame();
    return true;
  }
  return false;
}

// Searches from the last mark down: with the first two reached, the needle returns to (197, 366).
// The point used when none is reached has to lie in the groove, or the next Run would fault again.
void Tvwo_CarveBee::Restart() {
  dragging = false;
  int32_t x = Tvwo_Needle::kStartX, y = Tvwo_Needle::kStartY;
  for (int32_t m = kMarks - 1; m >= 0; --m) {
    if (!reached[size_t(m)]) continue;
    x = kCarveMarks[m].restartX;
    y = kCarveMarks[m].restartY;
    break;
  }
  needle_->MoveTo(x, y);
  stung = false;
}

void Tvwo_CarveBee::DrawFigure(int32_t x, int32_t y) {
  const int32_t w = figure_->Width / 4;
  const int32_t f = figureFrame % 4;
  DrawPicture(*figure_, Rect{f * w, 0, (f + 1) * w, figure_->Height}, x, y);
  if (wb_NowTime - figureFrameTime > figureInterval) {
    ++figureFrame;
    figureFrameTime = wb_NowTime;
  }
}

void Tvwo_CarveBee::DrawPanel(bool statusLines) {
  if (remaining < 10) {
    figureInterval = 10;
  } else if (remaining < 30) {
    figureInterval = 50;
  } else if (remaining < 60) {
    figureInterval = 100;
  } else {
    figureInterval = 150;
  }
  DrawFigure(655, 355);
  if (statusLines && state == kOutside) {
    CarveText(684, 280, "刺到边线");
    if (stung) CarveText(684, 250, stungMessage);
  } else if (statusLines && stung) {
    CarveText(684, 280, stungMessage);
  }
  CarveText(684, 310, "剩余时间");
  CarveText(683, 340, PanelNumber(remaining / 60));
  CarveText(711, 340, "分");
  CarveText(736, 340, PanelNumber(remaining % 60));
  CarveText(763, 340, "秒");
}

// The decided game: the figure flies off up and right, and the end comes 3000 ms later.
void Tvwo_CarveBee::Decide(uint8_t flightStep, uint16_t interval) {
  // The start (655, 355) adds up to kFlightSum, so the figure moves along a diagonal from its
  // panel place. With a step of 1 it is last drawn at x = 769 on the 114th draw, with 2 on the
  // 57th.
  dragging = false;
  figureInterval = interval;
  figureY -= flightStep;
  figureX = kFlightSum - figureY;
  if (figureX < kFlightEnd) DrawFigure(figureX, figureY);
  // A fresh endTime on each draw would keep pushing the end away.
  if (ending) return;
  ending = true;
  endTime = wb_NowTime + kCarveEndDelay;
}

// Handles kOutside and kStung. With lives to spare it shows the fault for a while, then takes one
// and restarts; the last life fails at once, so five lives allow four restarts.
void Tvwo_CarveBee::DrawFault() {
  const Tvwo_Needle& needle = *needle_;
  if (state == kOutside) DrawWholePicture(*offMark_, needle.x + 85, needle.y - 35);
  if (stung) DrawWholePicture(*stungMark_, needle.x + 85, needle.y - 35);
  if (lives > 1) {
    DrawPanel(true);
    // Tested before the counter is raised, so the first lost life takes 52 draws. The raise after
    // the reset leaves 1, so later ones take 51.
    if (faultFrames > kCarveFaultFrames) {
      --lives;
      Restart();
      faultFrames = 0;
    }
    ++faultFrames;
    return;
  }
  state = kNoLives;
  CarveText(684, 310, "刺字失败");
  DrawWholePicture(*failure_, 655, 355);
  // This branch repeats until the game ends, so the test keeps the byte from wrapping to 255.
  if (lives > 0) --lives;
  if (!ending) {
    ending = true;
    endTime = wb_NowTime + kCarveEndDelay;
  }
}

void Tvwo_CarveBee::DrawState() {
  switch (state) {
    case kInGroove:
    case kOnMark:
      DrawPanel(false);
      break;
    case kCarved:
      CarveText(684, 310, "刺字成功");
      Decide(1, 50);
      break;
    case kTimeOver:
      CarveText(684, 310, "时间结束");
      CarveText(684, 340, "刺字失败");
      Decide(2, 10);
      break;
    default:
      DrawFault();
      break;
  }
}

// Asks for a sound on at most 30 draws. Only the plain groove resets the counter, so after a full
// fault a restart on a mark stays silent until the needle is back in the groove.
void Tvwo_CarveBee::PlayStateSound() {
  const char* sound = CarveStateSound(state);
  if (!sound) {
    soundFrames = 0;
    return;
  }
  if (soundFrames < kCarveSoundFrames) PlaySound(sound, true);
  ++soundFrames;
}

// Each direction has two neighbouring cells, with 0 to 3 in the upper row and 4 to 7 in the lower.
// Direction 6 with frame 3 gives row 1, column 5.
Rect Tvwo_CarveBee::BeeCell(uint8_t direction, uint8_t frame) const {
  const int32_t w = bees_->Width / 8, h = bees_->Height / 2;
  const int32_t row = direction / 4, col = (direction % 4) * 2 + frame % 2;
  return Rect{col * w, row * h, (col + 1) * w, row == 0 ? h : bees_->Height - 2};
}

void Tvwo_CarveBee::DrawBee(int32_t index, uint8_t direction, uint8_t frame) {
  const int32_t x = creatureX[size_t(index)], y = creatureY[size_t(index)];
  DrawPicture(*bees_, BeeCell(direction, frame), x, y);
  const int32_t w = bees_->Width / 8, h = bees_->Height / 2;
  // Set in the coordinates of the needle's corner, so it is shifted from the drawn cell and
  // smaller than it: a bee at (200, 100) has its box start at (128, 118).
  beeHits[size_t(index)] = Rect{x - 72, y + 18, x - 72 + w - 30, y + 18 + h - 34};
}

// Moves each creature one pixel in y per draw and derives x from y. The first two share pathA, 410
// steps down and 410 up; the third has pathC, 260 each way. The steps cancel, so the paths repeat
// exactly.
void Tvwo_CarveBee::MoveCreatures() {
  const CarveTurns& turns = kCarveTurns[creatureMode == 0 ? 0 : 1];
  const bool down = pathA < 410;
  std::array<uint8_t, 3> directions{};
  int32_t& y1 = creatureY[0];
  y1 += down ? 1 : -1;
  // A parabola, rightmost at y = 200 and bending harder below it; 40804 is 202 squared. At y = 301
  // the term is 10201 * 302 / 40804 = 75, so x = 185 + shift1.
  const int32_t k = y1 < 200 ? 102 : 302;
  creatureX[0] = 260 - ((y1 - 200) * (y1 - 200) * k) / 40804 + shift1;
  directions[0] = FirstDirection(turns, down, y1);
  int32_t& y2 = creatureY[1];
  y2 += down ? 1 : -1;
  creatureX[1] = 438 - (y2 * 150) / 477 - shift2;
  directions[1] = down ? turns.secondDown : turns.secondUp;
  int32_t& y3 = creatureY[2];
  const bool third = pathC < 260;
  y3 += third ? 1 : -1;
  // y3 stays within 70 to 330, which makes a circle of radius 130: right half going down, left
  // half going up. At y3 = 250 the root of 14400 is 120, so x is 670 - shift3 going down.
  const int32_t root = int32_t(std::sqrt(double(std::abs(16900 - (y3 - 200) * (y3 - 200)))));
  creatureX[2] = 550 + (third ? root : -root) - shift3;
  directions[2] = ThirdDirection(turns, pathC);
  if (creatureMode == 0) {
    for (int32_t i = 0; i < 3; ++i) DrawBee(i, directions[size_t(i)], uint8_t(creatureFrame + i));
    if (wb_NowTime - creatureFrameTime > creatureInterval) {
      ++creatureFrame;
      creatureFrameTime = wb_NowTime;
    }
  } else {
    for (size_t i = 0; i < 3; ++i) {
      // Goes before SetPosition, which picks the box layout by direction.
      insects[i]->direction = directions[i];
      insects[i]->SetPosition(creatureX[i], creatureY[i]);
    }
  }
  pathA = (pathA + 1) % 820;
  pathC = (pathC + 1) % 520;
  if (creatureMode != 0) {
    for (auto& insect : insects) insect->Draw();
  }
}

void Tvwo_CarveBee::Draw() {
  PlayMusic("sg12");
  DrawWholePicture(*background_, 10, 0, false);
  DrawGameText(220, 5, "请使用滑鼠按住金针的中间处，拖曳进行游戏",
               GameTextStyle{false, 1, kCarveYellow, 0, 640, 16});
  for (int32_t m = 0; m < kMarks; ++m) {
    if (!reached[size_t(m)]) continue;
    const CarveMark& mark = kCarveMarks[m];
    if (creatureMode == 0) {
      const int32_t w = words_->Width / 6;
      DrawPicture(*words_, Rect{m * w, 0, (m + 1) * w, words_->Height - 2}, mark.drawX,
                  mark.drawY);
    } else {
      const std::string label = mark.label;
      DrawGameText(mark.drawX, mark.drawY + 11, label,
                   GameTextStyle{true, 1, kCarveWhite, 0, 14 * int32_t(label.size()), 14});
    }
  }
  DrawState();
  PlayStateSound();
  for (int32_t i = 0; i < lives; ++i) DrawPicture(*bees_, BeeCell(1, 1), 10 + 45 * i, 418);
  needle_->Draw();
  // Comes last, so the creatures lie over the needle.
  MoveCreatures();
}

void RegisterNeedleCarving(HostedGameTable& table) {
  table.makers[9] = [](int32_t) { return std::make_unique<Tvwo_CarveBee>(); };
  table.makers[19] = [](int32_t) {
    auto game = std::make_unique<Tvwo_CarveBee>();
    game->creatureMode = 1;
    return game;
  };
}
