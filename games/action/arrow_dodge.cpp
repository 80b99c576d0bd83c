/*
 * Plays the arrow-dodging game through two calls, Tick and Draw. Tick moves the figure, the
 * archers and the arrows by elapsed time and ends the game after its closing pause. Draw does more
 * than paint: it advances the animations and the countdown and decides the strike and the result,
 * so the game needs both calls in turn. One table of records is shared: TEnemyFight places and
 * walks the archers, TArrow launches from where they stand, and TPlayer reads the arrows' places
 * to test for a strike.
 */
#include "games/action/arrow_dodge.h"

#include <algorithm>
#include <cmath>

#include "base/now_time.h"
#include "base/shared_random.h"
#include "games/action/game_end.h"
#include "games/action/play_area_frame.h"
#include "games/host/game_pictures.h"
#include "games/host/game_text.h"
#include "games/host/play_area.h"
#include "games/host/vorn_number.h"
#include "gfx/sound_form.h"
#include "gfx/sprites/frame_pics.h"
#include "gfx/wb_file.h"
#include "gfx/wb_pic.h"

namespace {

struct ArcherSpot {
  int32_t x, y;
};

// The archers' places: archers 0-2 walk group A (0-19), 3-5 group B (20-40), 6 group C (41-54).
constexpr ArcherSpot kArcherSpots[] = {
    {316, 90},  {374, 66},  {429, 31},  {480, 1},   {503, -38}, {589, -68}, {481, -90},
    {293, 27},  {455, -46}, {187, 92},  {380, -53}, {350, -86}, {358, -2},  {291, -44},
    {205, 47},  {163, 65},  {229, -19}, {171, 38},  {217, 24},  {179, 143},  // A
    {285, 112}, {117, 68},  {61, 34},   {25, 65},   {99, 25},   {144, 24},  {120, 45},
    {100, 112}, {49, 1},    {133, 97},  {65, 64},   {26, 29},   {29, 156},  {72, 159},
    {25, 122},  {102, 137}, {191, 73},  {68, 95},   {148, 113}, {228, 105}, {-72, 360},  // B
    {49, 143},  {31, 171},  {77, 145},  {-30, 190}, {-39, 188}, {38, 184},  {-65, 240},
    {52, 170},  {29, 146},  {-72, 300}, {-54, 280}, {53, 117},  {78, 123},  {127, 137}};  // C

struct ArcherGroup {
  int32_t first, count;
};

ArcherGroup ArcherGroupOf(size_t archer) {
  if (archer < 3) return {0, 20};
  if (archer < 6) return {20, 21};
  return {41, 14};
}

const ArcherSpot& RandomArcherSpot(size_t archer) {
  const ArcherGroup group = ArcherGroupOf(archer);
  return kArcherSpots[group.first + SharedRandom(group.count)];
}

constexpr int32_t kArrowOffsetX = 20, kArrowOffsetY = 15;
constexpr uint32_t kFirstVolley = 2000, kArrowGameEndDelay = 3000;
constexpr double kDodgePixelsPerMs = 0.007;

// Distance covered along (dx, dy) after `travel` pixels, on each axis, truncated towards 0.
int32_t DodgeAxisStep(int32_t d, double travel, double length) {
  // The magnitude is truncated before the sign returns, so both directions move alike: for (-30,
  // 40), length 50 and travel 10 the steps are -6 and 8. length must not be 0; the callers test
  // that first.
  const int32_t step = int32_t(std::fabs(d * travel) / length);
  return d < 0 ? -step : step;
}

// The pixels covered since a given time: speed 40 over 500 ms gives 40 * 500 * 0.007 = 140.
double DodgeTravel(int32_t speed, uint32_t since) {
  return speed * double(wb_NowTime - since) * kDodgePixelsPerMs;
}

// Due once more than `step` ms passed since `time`; notes now.
bool DodgeStepDue(uint32_t& time, uint32_t step) {
  if (wb_NowTime - time <= step) return false;
  // Taking now instead of adding step means a late frame advances once and does not catch up: 180
  // ms at a step of 50 count as one.
  time = wb_NowTime;
  return true;
}

void DrawDodgeCell(const Twb_Mem8bit& sheet, const Rect& cell, int32_t x, int32_t y) {
  DrawInPlayArea(sheet, cell, x + kPlayAreaLeft, y + kPlayAreaTop);
}

std::unique_ptr<Twb_Mem8bit> LoadDodgeSheet(std::string_view name) {
  const std::unique_ptr<Twb_MrgFile> archive = OpenOptionalArchive("pic\\VornGame.mrg");
  return LoadGameSprite(archive.get(), name);
}

}  // namespace

// ---- TArrow ----

TArrow::TArrow(ArcherTable& archers) : created(wb_NowTime), archers_(archers) {
  // Until the first launch the arrows rest at these points, and Draw and CheckHit already use them
  // there.
  for (ArcherRecord& archer : archers_) {
    archer.arrowX = archer.x + kArrowOffsetX;
    archer.arrowY = archer.y + kArrowOffsetY;
    archer.arrowFinished = 0;
  }
  sheet_ = LoadDodgeSheet("Dodge01");
}

TArrow::~TArrow() = default;

// Sets off the arrow and, through shooting and stepTime, the animation that DrawArcher advances.
// The launch point is kept because Run derives each later position from it.
void TArrow::Launch(ArcherRecord& archer) {
  archer.launchX = archer.arrowX = archer.x + kArrowOffsetX;
  archer.launchY = archer.arrowY = archer.y + kArrowOffsetY;
  archer.arrowFinished = 0;
  archer.shooting = 1;
  archer.launchTime = archer.stepTime = wb_NowTime;
}

void TArrow::Run(int32_t countdown) {
  if (countdown <= 0) return;
  if (!launched) {
    // The first volley waits for 2 seconds since creation or for a countdown of 60, whichever
    // comes first.
    if (wb_NowTime - created < kFirstVolley && countdown > 60) return;
    launched = 1;
    for (ArcherRecord& archer : archers_) Launch(archer);
  }
  for (ArcherRecord& archer : archers_) {
    if (archer.arrowFinished) Launch(archer);
    const int32_t d = int32_t(DodgeTravel(speed, archer.launchTime));
    archer.arrowX = archer.launchX + d;
    archer.arrowY = archer.launchY + d;
    if (archer.arrowX > 710 || archer.arrowY > 480) archer.arrowFinished = 1;
  }
}

void TArrow::Draw() const {
  for (const ArcherRecord& archer : archers_) {
    if (!archer.arrowFinished) {
      DrawDodgeCell(*sheet_, Rect{295, 140, 383, 185}, archer.arrowX, archer.arrowY);
    }
  }
}

// ---- TEnemyFight ----

TEnemyFight::TEnemyFight(ArcherTable& archers)
    : countdownTime(wb_NowTime), walkFrameTime(wb_NowTime), archers_(archers) {
  for (size_t i = 0; i < kArchers; ++i) {
    ArcherRecord& archer = archers_[i];
    const ArcherSpot& start = RandomArcherSpot(i);
    archer = ArcherRecord{};
    archer.x = start.x;
    archer.y = start.y;
    PickTarget(archer, i, start.x, start.y);
  }
  // Made after the loop, because TArrow's constructor reads the archers' places.
  arrows = std::make_unique<TArrow>(archers_);
  const std::unique_ptr<Twb_MrgFile> backgrounds = OpenOptionalArchive("pic\\VornGB.mrg");
  field_ = LoadGameJpeg(backgrounds.get(), "Dodge");
  sheet_ = LoadDodgeSheet("Dodge01");
  board_ = std::make_unique<TVorn_Number>();
  board_->x = 86;
  board_->y = 16;
}

TEnemyFight::~TEnemyFight() = default;

// A new walk from where the archer stands to another spot of its group whose x and y both differ
// from (avoidX, avoidY): the old target, or the start spot at creation.
void TEnemyFight::PickTarget(ArcherRecord& archer, size_t index, int32_t avoidX, int32_t avoidY) {
  const ArcherSpot* next = &RandomArcherSpot(index);
  while (next->x == avoidX || next->y == avoidY) next = &RandomArcherSpot(index);
  archer.targetX = next->x;
  archer.targetY = next->y;
  // 54 is half the 108-pixel walking cell. Walk takes only a direction from these differences: a
  // walk ends when one axis reaches the target, not after this distance.
  archer.dx = archer.targetX - archer.x - 54;
  archer.dy = archer.targetY - archer.y - 54;
  archer.startX = archer.x;
  archer.startY = archer.y;
  archer.startTime = wb_NowTime;
}

void TEnemyFight::Walk() {
  for (size_t i = 0; i < kArchers; ++i) {
    ArcherRecord& a = archers_[i];
    const double length = std::sqrt(double(a.dx) * a.dx + double(a.dy) * a.dy);
    // A walk of no length would never arrive: it counts as arrived.
    if (length > 0) {
      // Measured from the walk's start each time, so the truncation of single frames does not add
      // up.
      const double travel = DodgeTravel(walkSpeed, a.startTime);
      a.x = a.startX + DodgeAxisStep(a.dx, travel, length);
      a.y = a.startY + DodgeAxisStep(a.dy, travel, length);
    }
    const bool arrived = length == 0 || (a.dx > 0 && a.x >= a.targetX) ||
                         (a.dx < 0 && a.x <= a.targetX) || (a.dy > 0 && a.y >= a.targetY) ||
                         (a.dy < 0 && a.y <= a.targetY);
    if (arrived) PickTarget(a, i, a.targetX, a.targetY);
  }
}

void TEnemyFight::Run(const TPlayer& player) {
  // TPlayer::Draw, or CheckHit inside it, sets endTime in the same Draw that brings the countdown
  // to 0 or finds the strike. It is therefore set before the next Tick gets here, and the 3
  // seconds count from that moment.
  if ((countdown <= 0 || player.Hit()) && wb_NowTime - player.endTime > kArrowGameEndDelay) {
    EndHostedGame();
    return;
  }
  if (!player.Hit() && countdown >= 0) Walk();
  arrows->Run(countdown);
}

void TEnemyFight::SortByDepth() {
  // One sort is enough: Walk stops on a strike, so the order stays right. Smaller y comes first,
  // and archers lower on the field are painted over those.
  if (!depthOrder.empty()) return;
  for (size_t i = 0; i < kArchers; ++i) depthOrder.push_back(int32_t(i));
  std::stable_sort(depthOrder.begin(), depthOrder.end(), [this](int32_t a, int32_t b) {
    return archers_[size_t(a)].y < archers_[size_t(b)].y;
  });
}

void TEnemyFight::DrawWalking(const ArcherRecord& archer) const {
  const int32_t f = walkFrame;
  DrawDodgeCell(*sheet_, Rect{108 * (f - 1), 0, 108 * f, 108}, archer.x, archer.y);
}

void TEnemyFight::DrawArcher(ArcherRecord& archer) {
  if (archer.shooting && DodgeStepDue(archer.stepTime, 60)) {
    ++archer.step;
    PlaySound("sg05", false);
    if (archer.step >= 3) {
      archer.step = 0;
      archer.shooting = 0;
    }
  }
  archer.shownFrame = uint8_t(std::min<uint16_t>(archer.step, 2));
  if (!archer.shooting) return DrawWalking(archer);
  const int32_t k = archer.shownFrame;
  if (k >= 1) DrawDodgeCell(*sheet_, Rect{144 * (k - 1), 108, 144 * k, 216}, archer.x, archer.y);
}

void TEnemyFight::Draw(const TPlayer& player) {
  DrawPicture(*field_, Rect{0, 0, 640, 480}, kPlayAreaLeft, kPlayAreaTop, false);
  if (countdown < 61) board_->Draw(countdown);
  if (DodgeStepDue(walkFrameTime, 50)) walkFrame = uint16_t(walkFrame % 6 + 1);
  if (player.Hit()) {
    SortByDepth();
    for (const int32_t i : depthOrder) DrawWalking(archers_[size_t(i)]);
  } else {
    for (ArcherRecord& archer : archers_) DrawArcher(archer);
  }
  if (countdown > 0 && !player.Hit() && DodgeStepDue(countdownTime, 1000)) --countdown;
  if (!player.Hit() && countdown > 0) arrows->Draw();
}

// ---- TPlayer ----

TPlayer::TPlayer() {
  // Repeats until the start lies below the line y = 560 - 3x/4: at x = 400, y must exceed 260,
  // while x = 200 would need more than 410, which the draw of y cannot give.
  do {
    x = SharedRandom(640);
    y = SharedRandom(400);
  } while (x <= 0 || y <= 0 || y <= 560 - (3 * x) / 4);
  prevX = x;
  prevY = y;
  runFrameTime = fallFrameTime = lastDraw = wb_NowTime;
  sheet_ = LoadDodgeSheet("Dodge02");
}

TPlayer::~TPlayer() = default;

void TPlayer::Run(int32_t mouseX, int32_t mouseY, int32_t countdown) {
  if (countdown <= 0 || hit) return;
  const int32_t tx = std::clamp(mouseX, 135, 600);
  // Holds the target below the diagonal: at tx 400 a mouse y of 100 becomes 270. The limit of 435
  // is applied last and wins at the left edge, where tx 135 gives 469 and so 435.
  const int32_t ty = std::min(std::max(mouseY, 570 - (3 * tx) / 4), 435);
  prevX = x;
  prevY = y;
  // lastDraw moves only in Draw, so a second Run before the next Draw would count the same time
  // again.
  const double travel = DodgeTravel(speed, lastDraw);
  dx = tx - prevX - kAnchorX;
  dy = ty - prevY - kAnchorY;
  const double length = std::sqrt(double(dx) * dx + double(dy) * dy);
  if (length == 0) return;  // the anchor is on the target
  x += DodgeAxisStep(dx, travel, length);
  y += DodgeAxisStep(dy, travel, length);
  const bool passedX = (dx > 0 && x + kAnchorX >= tx) || (dx < 0 && x + kAnchorX <= tx);
  const bool passedY = (dy > 0 && y + kAnchorY >= ty) || (dy < 0 && y + kAnchorY <= ty);
  if (dx != 0 && passedX) {
    // Takes back an overshoot: with dx 6, dy 0 and travel 20, x lands 14 too far and is set so
    // that the anchor sits on the target.
    x = tx - kAnchorX;
    if (passedY) y = ty - kAnchorY;
  } else if (dx == 0 && passedY) {
    y = ty - kAnchorY;
  }
}

void TPlayer::CheckHit(const ArcherTable& archers) {
  for (const ArcherRecord& archer : archers) {
    // The tip is a point near the lower right corner of the 88 by 45 arrow cell. With the figure
    // at (400, 300) it strikes from x 437 to 465 and y 336 to 384.
    const int32_t tipX = archer.arrowX + 86, tipY = archer.arrowY + 44;
    if (tipX < x + 37 || tipX >= x + 66 || tipY < y + 36 || tipY >= y + 85) continue;
    hit = 1;
    SetMiniGameResult(0);
    PlaySound("sg11", false);
    endTime = wb_NowTime;
    return;
  }
}

void TPlayer::Draw(int32_t countdown, const ArcherTable& archers, const Twb_PlainPic& field) {
  if (DodgeStepDue(runFrameTime, 40)) runFrame = uint16_t(runFrame % 6 + 1);
  if (hit) {
    if (fallFrame < 3 && DodgeStepDue(fallFrameTime, 100)) ++fallFrame;
    if (fallFrame == 3 && closingOnce) {
      closingOnce = 0;
      PlaySound("sg01", false);
    }
    const int32_t k = fallFrame;
    if (k >= 1) DrawDodgeCell(*sheet_, Rect{144 * (k - 1), 216, 144 * k, 360}, x, y);
  } else {
    const int32_t f = runFrame;
    DrawDodgeCell(*sheet_, Rect{108 * (f - 1), 0, 108 * f, 108}, x, y);
    // Runs before the win test below, so a strike found in the draw where the countdown reaches 0
    // is a loss. After that draw the figure and the arrows no longer move, so the result stands.
    CheckHit(archers);
  }
  const GameTextStyle closing{false, 0, 0xFFE0, 0xF800, 300, 20};
  if (countdown <= 0 && !hit) {
    DrawGameText(364, 404, "Winner!", closing);
  } else if (hit) {
    DrawGameText(364, 404, "Loser!", closing);
  }
  if (countdown <= 0 && !hit && closingOnce) {
    // Limits this block to one pass; setting endTime on each draw would keep pushing back the end
    // that TEnemyFight::Run waits for.
    closingOnce = 0;
    PlaySound("sg17", false);
    SetMiniGameResult(1);
    endTime = wb_NowTime;
  }
  // The arrow field's strips are opaque: its dark pixels cover the arrows that crossed them.
  DrawPlayAreaBorder(field, false);
  lastDraw = wb_NowTime;
}

// ---- TArrowDodge ----

TArrowDodge::TArrowDodge() : enemies(archers) {}

TArrowDodge::~TArrowDodge() = default;

void TArrowDodge::Tick(int32_t mouseX, int32_t mouseY) {
  player.Run(mouseX - kPlayAreaLeft, mouseY - kPlayAreaTop, enemies.countdown);
  enemies.Run(player);
}

void TArrowDodge::Draw() {
  // Comes first because the field picture covers the whole play area, and because it settles the
  // countdown that the player's Draw then receives.
  enemies.Draw(player);
  player.Draw(enemies.countdown, archers, enemies.Field());
}

void RegisterArrowDodgeGame(HostedGameTable& table) {
  table.makers[3] = [](int32_t) { return std::make_unique<TArrowDodge>(); };
}
