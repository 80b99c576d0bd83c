/*
 * Moves rocks and a figure by one scheme: a position is a leg's start plus JumpDistance of the
 * time since that start, so whoever changes a direction must restart the leg. On each tick the
 * course moves its rocks first, then the figure moves, collides with them and takes damage.
 * Drawing is not passive: it counts down timeLeft, tips logs over and restarts the figure's leg
 * when it turns. The figure decides win or loss from timeLeft and its own state, then ends the
 * game after a delay.
 */
#include "games/action/fly_stone_jump.h"

#include <algorithm>
#include <string_view>

#include "base/now_time.h"
#include "base/shared_random.h"
#include "games/action/game_end.h"
#include "games/action/play_area_frame.h"
#include "games/host/back_surface_paint.h"
#include "games/host/game_pictures.h"
#include "games/host/game_text.h"
#include "games/host/ms_since.h"
#include "games/host/play_area.h"
#include "gfx/back_surface.h"
#include "gfx/sound_form.h"
#include "gfx/surface_copy.h"
#include "gfx/wb_file.h"
#include "gfx/wb_pic.h"

namespace {

// Each rock's kind is one digit of this layout; respawned rocks use only the first 24.
constexpr std::string_view kJumpLayout = "121131411311311141141211141121";
constexpr int32_t kJumpRespawnDigits = 24;
constexpr uint32_t kJumpDamageGap = 1500, kJumpEndDelay = 3000;
constexpr int32_t kJumpFrameWidth = 72, kJumpFrameHeight = 84;
constexpr int32_t kJumpThornCount = 17;
constexpr int32_t kJumpThornX[kJumpThornCount] = {12,  47,  87,  123, 159, 195, 235, 271, 308,
                                                  344, 383, 419, 456, 492, 531, 568, 605};

// The life bar's colours: red, and a pale pink for the part already lost.
constexpr uint16_t kJumpLifeColour = 0xF800, kJumpLifeLostColour = 0xEF7F;
constexpr GameTextStyle kJumpEndLook{true, 0, 0x001F, 0xF800, 300, 20};

}  // namespace

int32_t JumpDistance(uint32_t elapsed, int32_t speed) {
  // For example, 1000 ms at speed 7 gives 49 pixels, and 16 ms at speed 20 gives 2.24, cut to 2.
  return int32_t(float(double(elapsed) * speed * 0.007));
}

JumpRockShape JumpRockShapeOf(int32_t kind) {
  switch (kind) {
    case 2:
      return {188, 94, 15};
    case 3:
      return {186, 83, 24};
    case 4:
      return {172, 34, 7};
    default:
      return {168, 34, 7};
  }
}

// ---- TFlyStone ----

TFlyStone::TFlyStone() {
  {
    const std::unique_ptr<Twb_MrgFile> backs = OpenOptionalArchive("pic\\VornGB.mrg");
    background_ = LoadGameJpeg(backs.get(), "LightJump");
    const std::unique_ptr<Twb_MrgFile> sprites = OpenOptionalArchive("pic\\VornGame.mrg");
    trunk_ = LoadGameSprite(sprites.get(), "trunk");
    rock01_ = LoadGameSprite(sprites.get(), "rock_01");
    rock02_ = LoadGameSprite(sprites.get(), "rock_02");
    thorns_ = LoadGameSprite(sprites.get(), "rock_03");
  }
  board_.x = 86;
  board_.y = 14;
  for (JumpRock& rock : rocks) {
    rock.x = 1 + SharedRandom(515) - 150;
    // The starting x doubles as the left bound, so each rock drifts over a span of 250 pixels to
    // the right of where it was placed.
    rock.leftBound = rock.x;
    rock.rightBound = rock.x + 250;
    rock.target = (1 + SharedRandom(100)) % 2 == 1 ? rock.leftBound : rock.rightBound;
    rock.y = rock.startY = 500;
    rock.kind = LayoutKind(int32_t(kJumpLayout.size()));
    rock.legStartX = rock.x;
  }
  // The first rock is the log the figure starts on, already rising.
  JumpRock& first = rocks[0];
  first.kind = 1;
  // This gives 463, from which the figure's constructor takes its own height: 463 - 75 = 388.
  first.startY = 480 - 34 / 2;
  first.verticalStartTime = first.legStartTime = wb_NowTime;
  lastActivation = lastSecondTick = wb_NowTime;
}

TFlyStone::~TFlyStone() = default;

int32_t TFlyStone::LayoutKind(int32_t positions) const {
  // The layout holds the digits 1 to 4, so repeating a digit makes its kind likelier; positions
  // must not exceed the layout's length.
  return kJumpLayout[size_t(SharedRandom(positions))] - '0';
}

void TFlyStone::Run() {
  if (timeLeft <= 0) return;
  // The pause is drawn anew on every tick, and a rock is added once the wait exceeds 1500 plus
  // that pause, somewhere past 2.5 to 3 seconds. The signed 64-bit difference matters: early on it
  // is negative, and an unsigned one would wrap to a huge wait.
  const int64_t pause = 1001 + SharedRandom(499);
  if (int64_t(MsSince(lastActivation)) - pause > 1500) {
    if (activeRocks < kRocks) ++activeRocks;
    lastActivation = wb_NowTime;
    rocks[size_t(activeRocks - 1)].legStartTime = wb_NowTime;
  }
  for (int32_t i = 0; i < activeRocks; ++i) {
    JumpRock& rock = rocks[size_t(i)];
    const int32_t d = JumpDistance(MsSince(rock.legStartTime), 20);
    // The comparison with target also holds the heading. A rock goes left until x drops below
    // leftBound, then right until x reaches rightBound. With ticks less than 8 ms apart d is 0 and
    // the rock does not drift.
    if (rock.x >= rock.target) {
      rock.target = rock.leftBound;
      rock.x = rock.legStartX - d;
    } else {
      rock.target = rock.rightBound;
      rock.x = rock.legStartX + d;
    }
    // Moving towards its target a rock never falls behind its leg's start, so the leg restarts
    // on every tick: the fraction of a pixel is dropped each time.
    rock.legStartX = rock.x;
    rock.legStartTime = wb_NowTime;
    // The rise is measured from one fixed start, so unlike the drift it loses no fractions: 49
    // pixels a second. Rocks after the first still have verticalStartTime 0 when activated; once
    // the clock reads more than about 13.3 seconds this puts them above -150, and RespawnRock
    // gives them their real start below.
    rock.y = rock.startY - JumpDistance(MsSince(rock.verticalStartTime), 7);
    if (rock.y < -150) RespawnRock(i);
  }
  if (timeLeft >= 59 && figure) {
    // The first two seconds the figure stands still, centred on the first log.
    figure->x = figure->legStartX = rocks[0].x + currentWidth / 2 - TPlayerJump::centreOffset;
    figure->legStartTime = wb_NowTime;
  }
}

void TFlyStone::RespawnRock(int32_t index) {
  JumpRock& rock = rocks[size_t(index)];
  // currentWidth is the width of the rock that Collide looked at last, not of this one, whose kind
  // is chosen further down. With 168 the range is the constructor's 515.
  rock.x = 1 + SharedRandom(600 - currentWidth / 2 - 1) - 150;
  rock.leftBound = rock.x;
  rock.rightBound = rock.x + 250;
  rock.target = (1 + SharedRandom(10)) % 2 == 1 ? rock.leftBound : rock.rightBound;
  // Starting at 531 or lower puts the rock below the height of 480 at which the figure is lost,
  // with a random lag that keeps rocks apart.
  rock.y = rock.startY = 531 + SharedRandom(69);
  rock.kind = LayoutKind(kJumpRespawnDigits);
  rock.legStartX = rock.x;
  rock.legStartTime = rock.verticalStartTime = wb_NowTime;
}

void TFlyStone::DrawRock(JumpRock& rock) {
  const int32_t sx = rock.x + kPlayAreaLeft, sy = rock.y + kPlayAreaTop;
  switch (rock.kind) {
    case 2:
      if (MsSince(rock.animationTime) > 30) {
        // Frames count from 1 to 3, so the cell's top is 94 * (frame - 1).
        rock.frame = uint16_t(rock.frame % 3 + 1);
        rock.animationTime = wb_NowTime;
      }
      DrawInPlayArea(*rock01_, {0, 94 * (rock.frame - 1), 188, 94 * rock.frame}, sx, sy);
      return;
    case 3:
      DrawInPlayArea(*rock02_, {0, 0, 186, 83}, sx, sy);
      return;
    case 4:
      // givingWay and landingTime belong to the course, not to a rock: Collide sets them on first
      // contact with a kind 4 log. The log holds for 1500 ms, then is drawn upright while the
      // figure drops, and the state clears after 2000 ms.
      if (givingWay && MsSince(landingTime) > 1500) {
        // The log tips over and the figure on it falls.
        if (figure) {
          figure->y = figure->legStartY + JumpDistance(MsSince(figure->legStartTime), 65);
          figure->airborne = true;
        }
        if (MsSince(landingTime) > 2000) givingWay = false;
        DrawInPlayArea(*rock01_, {187, 0, 221, 172}, sx, sy);
      } else {
        DrawInPlayArea(*trunk_, {0, 34, 172, 68}, sx, sy);
      }
      return;
    default:
      DrawInPlayArea(*trunk_, {0, 0, 168, 34}, sx, sy);
      return;
  }
}

void TFlyStone::Draw() {
  DrawInPlayArea(*background_, {11, 40, 629, 469}, 85, 44);
  for (int32_t i = 0; i < activeRocks; ++i) DrawRock(rocks[size_t(i)]);
  const bool lost = figure && figure->lost;
  // The countdown runs here, so time passes only while frames are drawn. A loss freezes it, which
  // keeps a lost game from turning into a win.
  if (MsSince(lastSecondTick) > 1000 && timeLeft >= 0 && !lost) {
    --timeLeft;
    lastSecondTick = wb_NowTime;
  }
  if (timeLeft <= 0 || lost) {
    if (lost) {
      DrawGameText(364, 244, "Loser!", kJumpEndLook);
    } else {
      DrawGameText(359, 244, "Winner!", kJumpEndLook);
    }
  }
}

// ---- TPlayerJump ----

TPlayerJump::TPlayerJump(TFlyStone& stones) : course(stones) {
  const std::unique_ptr<Twb_MrgFile> sprites = OpenOptionalArchive("pic\\VornGame.mrg");
  sheet_ = LoadGameSprite(sprites.get(), "Jump01");
  // Reads the first rock, so the course must be fully built before the figure.
  x = course.rocks[0].legStartX + 84;
  y = course.rocks[0].startY - 75;
  RestartLeg();
  // The course keeps a plain pointer back to the figure, so neither may be used after the other is
  // gone; copying is deleted for both.
  course.figure = this;
}

TPlayerJump::~TPlayerJump() = default;

void TPlayerJump::RestartLeg() {
  // Walking and falling are both computed from these three values. Without a restart, a change of
  // direction would apply the old leg's elapsed time to the new one.
  legStartX = x;
  legStartY = y;
  legStartTime = wb_NowTime;
}

void TPlayerJump::Run(int32_t pointerX) {
  pointerX = std::clamp(pointerX, 40, 620);
  pointerOffset = pointerX - x - centreOffset;
  // endPending lets the result be set and the sound played once, although Run keeps being called.
  // endTime is stamped here to start the closing delay.
  if (!lost && course.timeLeft < 1 && endPending) {
    endPending = false;
    PlaySound("sg17", true);
    SetMiniGameResult(1);
    endTime = wb_NowTime;
  } else if (lost && endPending) {
    endPending = false;
    PlaySound("sg01", true);
    SetMiniGameResult(0);
    endTime = wb_NowTime;
  }
  if (lost || course.timeLeft < 1) {
    if (MsSince(endTime) > kJumpEndDelay) EndHostedGame();
    return;
  }
  Move(pointerX);
  const Contacts contacts = Collide();
  // With no rock underfoot the leg restarts on every tick, so each tick's fall starts where the
  // last one ended and the growing fallIncrement supplies the acceleration.
  if (contacts.support == 0) {
    RestartLeg();
    airborne = true;
  }
  if (airborne && y >= 400 && y <= 450) PlaySound("sg09", true);
  if (contacts.leftPush > 0) x += 5;
  if (contacts.rightPush > 0) x -= 5;
  // A hop asked for in the air stays pending until the figure lands. If both flags are set, right
  // wins and both are cleared.
  if (!airborne && (hopLeft || hopRight)) {
    y -= 50;
    x += hopRight ? 65 : -65;
    hopLeft = hopRight = false;
    course.givingWay = false;
  }
  TakeThorns();
  // Life starts at 37 and 0 still survives: seven rock hits of 5 leave 2, and the eighth gives -3
  // and loses.
  if (life < 0 || y < -5 || y > 480) {
    lost = true;
    endTime = wb_NowTime;
  }
}

void TPlayerJump::Move(int32_t pointerX) {
  const auto step = [this](int32_t dx) {
    if (pointerOffset > 0) x = legStartX + dx;
    if (pointerOffset < 0) x = legStartX - dx;
  };
  if (airborne) {
    step(JumpDistance(MsSince(legStartTime), walkSpeed + 3));
    // Falling speeds up per tick, not per millisecond: from 4 on the ground, ten ticks in the air
    // give 24, so the fall runs at speed 45 + 24 = 69.
    fallIncrement = uint16_t(fallIncrement + 2);
    y = legStartY + JumpDistance(MsSince(legStartTime), walkSpeed + fallIncrement);
    return;
  }
  if (course.timeLeft <= 59) step(JumpDistance(MsSince(legStartTime), walkSpeed));
  // A walking figure stops under the pointer rather than pass it.
  if ((pointerOffset > 0 && pointerX < x + centreOffset) ||
      (pointerOffset < 0 && pointerX > x + centreOffset))
    x = pointerX - centreOffset;
  y += 1;
  fallIncrement = 4;
}

// The pass over the active rocks: landing, rock damage, the flick at a front end and the pushes
// from a rock's side, counted.
TPlayerJump::Contacts TPlayerJump::Collide() {
  Contacts contacts;
  for (int32_t i = 0; i < course.activeRocks; ++i) {
    const JumpRock& rock = course.rocks[size_t(i)];
    const JumpRockShape shape = JumpRockShapeOf(rock.kind);
    // These outlive the pass: the course uses currentWidth to centre the figure and to place
    // respawned rocks.
    course.currentWidth = shape.width;
    course.currentHeight = shape.height;
    // The box starts 5 pixels above the rock, so a foot just over the surface already counts as
    // landed.
    const int32_t left = rock.x, top = rock.y - 5, right = rock.x + shape.width,
                  bottom = rock.y + shape.height;
    const Rect body{left, top, right, bottom};
    const auto inBox = [&](int32_t px, int32_t py) { return body.Contains(px, py); };
    const auto footIn = [&] { return inBox(x + 23, y + 72) || inBox(x + 56, y + 72); };
    if (rock.kind == 4 && footIn()) {
      // Snaps the foot points, at y + 72, to 3 pixels above the sinking depth. On kind 1 that is
      // rock.y + 4, well inside the box, so the next tick finds support again.
      y = rock.y + shape.standOffset - 75;
      airborne = false;
      // Stamped on first contact only; a new stamp on each tick would keep the log from ever
      // giving way.
      if (!course.givingWay) course.landingTime = wb_NowTime;
      course.givingWay = true;
      ++contacts.support;
    }
    if (rock.kind != 4 && footIn()) {
      ++contacts.support;
      y = rock.y + shape.standOffset - 75;
      airborne = false;
      course.givingWay = false;
      if ((rock.kind == 2 || rock.kind == 3) && MsSince(damageTime) > kJumpDamageGap) {
        // Puts the figure past the rock's right end, so it does not stay standing there.
        if (rock.kind == 2) x = rock.x + shape.width;
        life -= 5;
        damageTime = wb_NowTime;
      }
      // A foot on the last 5 pixels of a moving rock's front end is flicked forwards.
      if (rock.target == rock.rightBound &&
          Rect{right - 5, top, right, bottom}.Contains(x + 23, y + 72)) {
        y -= 15;
        x += 30;
      } else if (rock.target == rock.leftBound &&
                 Rect{left, top, left + 5, bottom}.Contains(x + 56, y + 72)) {
        y -= 15;
        x -= 30;
      }
    }
    // airborne may have been cleared by a rock earlier in this same pass. The rock underfoot
    // causes no push itself: even on kind 3, y + 42 is rock.y - 9, above its box.
    if (airborne) continue;
    if (inBox(x + 20, y + 42) || inBox(x + 30, y + 24)) {
      ++contacts.leftPush;
    } else if (inBox(x + 58, y + 42) || inBox(x + 50, y + 24)) {
      ++contacts.rightPush;
    }
  }
  return contacts;
}

void TPlayerJump::TakeThorns() {
  for (int32_t i = 0; i < kJumpThornCount; ++i) {
    const int32_t thornY = i % 2 == 0 ? 49 : 74;
    // A hit stamps damageTime, so touching several thorns costs one life per pass; rock damage
    // shares the same 1500 ms of grace.
    if (Rect{x, y + 5, x + 44, y + 85}.Contains(kJumpThornX[i], thornY) &&
        MsSince(damageTime) > kJumpDamageGap) {
      --life;
      damageTime = wb_NowTime;
    }
  }
}

void TPlayerJump::DrawFigure() {
  if (MsSince(animationTime) > 48) {
    walkFrame = uint16_t(walkFrame % 6 + 1);
    idleFrame = uint16_t(idleFrame % 4 + 1);
    animationTime = wb_NowTime;
  }
  const int32_t sx = x + kPlayAreaLeft, sy = y + kPlayAreaTop;
  const auto cell = [&](int32_t column, int32_t row) {
    DrawInPlayArea(*sheet_,
                   {column * kJumpFrameWidth, row * kJumpFrameHeight,
                    (column + 1) * kJumpFrameWidth, (row + 1) * kJumpFrameHeight},
                   sx, sy);
  };
  const bool walking = course.timeLeft >= 1 && !hopLeft && !hopRight;
  const auto turn = [this](bool right) {
    // A restart happens on a real change of direction only, since repeating it on every frame
    // would cut the walked distance to single frames.
    if (right ? walkingRight : walkingLeft) return;
    walkingRight = right;
    walkingLeft = !right;
    RestartLeg();
  };
  if (walking && pointerOffset >= 6) {
    cell(walkFrame - 1, 0);
    turn(true);
  } else if (walking && pointerOffset <= -6) {
    cell(walkFrame - 1, 1);
    turn(false);
  } else if (hopLeft || hopRight) {
    if (hopRight) cell(4, 2);
    if (hopLeft) cell(5, 2);
  } else {
    cell(idleFrame - 1, 2);
  }
  // Near the pointer both flags clear, so the next walk counts as a turn and begins a fresh leg.
  if (pointerOffset >= -5 && pointerOffset <= 5) {
    walkingRight = walkingLeft = false;
    RestartLeg();
  }
}

void TPlayerJump::Draw() {
  if (!lost) DrawFigure();
  // Comes after the rocks and the figure, so that the border covers whatever reaches over the
  // edge.
  DrawPlayAreaBorder(*course.background_);
  DrawInPlayArea(*course.thorns_, {0, 0, 617, 74}, 11 + kPlayAreaLeft, 10 + kPlayAreaTop);
  if (course.timeLeft < 61) course.board_.Draw(course.timeLeft);
}

void TPlayerJump::DrawLifeBar() const {
  if (lost || !BackSurface) return;
  const SurfaceLock lock(*BackSurface);
  if (!lock) return;
  const int32_t sx = x + kPlayAreaLeft, sy = y + kPlayAreaTop;
  FillBackSurface(lock, {sx + 21, sy - 8, sx + 58, sy - 5}, kJumpLifeColour);
  // The bar is 58 - 21 = 37 pixels wide, one per point of full life. With life 27, the last 10
  // pixels are painted over in the pale colour.
  FillBackSurface(lock, {sx + 21 + life, sy - 8, sx + 58, sy - 5}, kJumpLifeLostColour);
}

// ---- JumpGame ----

JumpGame::JumpGame() = default;

void JumpGame::Tick(int32_t mouseX, int32_t /*mouseY*/) {
  // The rocks move first, so the figure collides with their positions of this tick.
  course.Run();
  figure.Run(mouseX - kPlayAreaLeft);
}

void JumpGame::Draw() {
  course.Draw();
  figure.Draw();
}

void JumpGame::LateDraw() {
  figure.DrawLifeBar();
}

void JumpGame::MouseDown(int32_t button, int32_t /*shift*/, int32_t /*x*/, int32_t /*y*/) {
  constexpr int32_t kLeftButton = 0;
  if (button == kLeftButton) {
    // Only a request; the figure's Run carries it out on a later tick, when it stands on
    // something.
    figure.hopLeft = true;
  } else {
    figure.hopRight = true;
  }
}

void RegisterJumpGame(HostedGameTable& table) {
  table.makers[4] = [](int32_t) { return std::make_unique<JumpGame>(); };
}
