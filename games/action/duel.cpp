/*
 * A bout goes from spinning target arrows to typing them in order, then to an exchange of blows
 * and a pause before the next one. Tick drives the spin and the timers, and KeyDown checks the
 * typed arrows. Draw is part of the logic as well: DrawInput reopens the keyboard after each key,
 * and DrawSplash starts the pause after which Settle begins a new bout or decides the duel. The
 * flags `spinning`, `waiting`, `inputPhase` and `keyAccepted` carry the bout from step to step, so
 * a change to one of them has to be followed through Tick, KeyDown and Draw.
 */
#include "games/action/duel.h"

#include <cstdio>

#include "base/now_time.h"
#include "base/shared_random.h"
#include "games/action/game_end.h"
#include "games/host/game_pictures.h"
#include "games/host/game_text.h"
#include "games/host/ms_since.h"
#include "games/host/play_area.h"
#include "gfx/wb_file.h"
#include "gfx/wb_pic.h"

namespace {

constexpr uint32_t kDuelSpinStep = 60, kDuelSpinTime = 4000, kDuelInputTime = 3000;
constexpr uint32_t kDuelClockStep = 80, kDuelFrameTime = 250, kDuelSettleDelay = 1000;
constexpr uint32_t kDuelEndDelay = 3000;
// About 32 of these falls take the shown clock from 3.00 to zero.
constexpr float kDuelClockFall = 0.0938f;
constexpr int32_t kDuelCell = 50, kDuelSlotStep = 71, kDuelSlotLeft = 128;
constexpr int32_t kDuelBarStep = 54, kDuelSplashWidth = 188, kDuelSplashHeight = 204;
constexpr GameTextStyle kDuelClockLook{true, 0, 0xFFE0, 0xF800, 300, 20};
constexpr GameTextStyle kDuelOutcomeLook{true, 0, 0x001F, 0xF800, 300, 20};

// The arrow a key stands for: Up 0, Down 1, Left 2, Right 3; -1 for any other key.
int32_t DuelArrowOfKey(int32_t key) {
  switch (key) {
    case 38:
      return 0;
    case 40:
      return 1;
    case 37:
      return 2;
    case 39:
      return 3;
    default:
      return -1;
  }
}

// Cells lie side by side: index 2 covers columns 100 to 150.
Rect DuelCell(int32_t index) {
  return Rect{index * kDuelCell, 0, (index + 1) * kDuelCell, kDuelCell};
}

}  // namespace

TBrak_FastBlade::TBrak_FastBlade() {
  {
    const std::unique_ptr<Twb_MrgFile> backs = OpenOptionalArchive("pic\\VornGB3.mrg");
    background_ = LoadGameJpeg(backs.get(), "QKBG");
  }
  const std::unique_ptr<Twb_MrgFile> sheets = OpenOptionalArchive("pic\\VornGame4.mrg");
  Twb_MrgFile* archive = sheets.get();
  leftBar_ = LoadGameSprite(archive, "QKLeft");
  rightBar_ = LoadGameSprite(archive, "QKRight");
  pStop_ = LoadGameSprite(archive, "QKPStop");
  pAttack1_ = LoadGameSprite(archive, "QKPAtck1");
  pAttack2_ = LoadGameSprite(archive, "QKPAtck2");
  pDefend_ = LoadGameSprite(archive, "QKPDefe");
  nStop_ = LoadGameSprite(archive, "QKNStop");
  nAttack1_ = LoadGameSprite(archive, "QKNAtck1");
  nAttack2_ = LoadGameSprite(archive, "QKNAtck2");
  nDefend_ = LoadGameSprite(archive, "QKNDefe");
  targetArrows_ = LoadGameSprite(archive, "QKBarr");
  typedArrows_ = LoadGameSprite(archive, "QKOarr");
  inputBar_ = LoadGameSprite(archive, "QKInBG");
  slotMarks_ = LoadGameSprite(archive, "QKIN");
  splash_ = LoadGameSprite(archive, "QKBlood");
  // All timers start together, so the first spin gets its full time. NewBout then sets the first
  // targets, as Settle does for later bouts.
  spinTime = boutStart = clockStep = inputStart = splashTime = decisionTime = wb_NowTime;
  left.time = wb_NowTime;
  // The right exchange keeps the time of its last switch: none yet.
  NewBout();
}

TBrak_FastBlade::~TBrak_FastBlade() = default;

// Starts the spin only while the duel is open; with enough wins or no lives left the arrows stay
// still.
void TBrak_FastBlade::NewBout() {
  if (won < kBoutsToWin && lives > 0) {
    for (int32_t& arrow : targets) arrow = SharedRandom(4);
    spinning = true;
  } else {
    spinning = false;
  }
}

void TBrak_FastBlade::Tick(int32_t /*mouseX*/, int32_t /*mouseY*/) {
  if (spinning) {
    // Pushed forward on every spinning tick, so the 3000 ms for typing count from the end of the
    // spin.
    inputStart = clockStep = wb_NowTime;
    waiting = true;
    if (MsSince(spinTime) > kDuelSpinStep) {
      spinTime = wb_NowTime;
      // All arrows turn by one together, which keeps the differences between them; what they show
      // when the spin stops is what has to be typed.
      for (int32_t& arrow : targets) arrow = (arrow + 1) % 4;
    }
    if (MsSince(boutStart) > kDuelSpinTime) {
      spinning = false;
      boutStart = wb_NowTime;
    }
  }
  // Runs in the same tick in which the spin stops, so typing opens without a tick's delay.
  if (waiting && !spinning) inputPhase = true;
  for (int32_t which = 1; which <= 5; ++which) {
    // A false return means that the hosted game has just been ended, and nothing more is done in
    // this tick.
    if (!StepTimers(which)) return;
  }
}

bool TBrak_FastBlade::StepTimers(int32_t which) {
  switch (which) {
    case 1:
      RunExchange(left);
      break;
    case 2:
      RunExchange(right);
      break;
    case 3:
      // LoseBout also clears `waiting`, so a bout can time out only once.
      if (waiting && MsSince(inputStart) > kDuelInputTime) {
        keyAccepted = waiting = false;
        timeOut = true;
        LoseBout();
      }
      break;
    case 4:
      // DrawSplash renews splashTime at each drawing, so this passes only 1000 ms after the last
      // splash. The gaps between blows, about 250 ms, are too short to set it off.
      if (splashShown && MsSince(splashTime) > kDuelSettleDelay) {
        splashShown = false;
        settled = true;
      }
      if (settled) Settle();
      break;
    default:
      if (decided && MsSince(decisionTime) > kDuelEndDelay) {
        EndHostedGame();
        return false;
      }
      break;
  }
  return true;
}

// Three pairs of frames: each switch counts a step, and after the second and the fourth the
// exchange runs again from its first frame.
void TBrak_FastBlade::RunExchange(Exchange& exchange) {
  if (!exchange.running || MsSince(exchange.time) <= kDuelFrameTime) return;
  exchange.time = wb_NowTime;
  // Both exchanges share this count, so it must be zero when one starts; Settle clears it between
  // bouts.
  ++steps;
  if (!exchange.second) {
    exchange.second = true;
    return;
  }
  exchange.second = false;
  // Steps 2 and 4 start another pair and step 6 stops the exchange, after six waits of more than
  // 250 ms at most.
  exchange.running = steps == 2 || steps == 4;
}

// Reached by a wrong arrow or by running out of time. Clearing inputPhase matters as much as
// clearing keyAccepted, since DrawInput would otherwise accept keys again.
void TBrak_FastBlade::LoseBout() {
  waiting = keyAccepted = inputPhase = typedShown = false;
  left.running = true;
  left.second = false;
  left.time = wb_NowTime;
  --lives;
}

void TBrak_FastBlade::Settle() {
  if (won >= kBoutsToWin || lives <= 0) {
    const bool duelWon = won >= kBoutsToWin;
    outcome = duelWon ? 1 : 2;
    decided = true;
    SetMiniGameResult(duelWon ? 1 : 0);
    // `settled` stays set after the decision, so this part runs on every later tick and must bear
    // repeating.
    left = Exchange{false, false, left.time};
    if (duelWon) right.second = false;
    spinning = false;
    // Lets only the first pass stamp the time; otherwise the closing delay would start over on
    // each tick and never run out.
    if (endTimePending) {
      endTimePending = false;
      decisionTime = wb_NowTime;
    }
    return;
  }
  // NewBout sets `spinning`, and the resets below must leave it alone.
  NewBout();
  inputPhase = typedShown = keyAccepted = waiting = false;
  left.running = left.second = right.running = right.second = false;
  timeOut = splashShown = settled = false;
  boutStart = inputStart = left.time = wb_NowTime;
  typedCount = 0;
  steps = 0;
  // The typing time shown by DrawInput, in seconds.
  clock = 3.0f;
}

void TBrak_FastBlade::KeyDown(int32_t& key, int32_t /*shift*/) {
  // After a right key keyAccepted stays false until the next DrawInput, so at most one arrow
  // counts per drawing. The second test keeps the index inside `targets`.
  if (!keyAccepted || typedCount >= kArrows) return;
  const int32_t arrow = DuelArrowOfKey(key);
  // Other keys cost nothing; only a wrong arrow loses the bout.
  if (arrow < 0) return;
  if (arrow != targets[size_t(typedCount)]) {
    LoseBout();
    return;
  }
  typed[size_t(typedCount++)] = arrow;
  typedShown = true;
  keyAccepted = false;
  if (typedCount == kArrows) {
    // Stops the time limit and keeps DrawInput from opening the keyboard again. The win counts at
    // once, before the blows are shown.
    waiting = inputPhase = false;
    right.running = true;
    right.second = false;
    ++won;
  }
}

void TBrak_FastBlade::DrawBars(bool leftBar, bool rightBar) const {
  if (leftBar) {
    // The left bar shrinks from its left end by 54 pixels per won bout: after two, columns 108 to
    // 269 are drawn at x 193. The right bar loses its right end as lives go.
    DrawInPlayArea(*leftBar_, Rect{kDuelBarStep * won, 0, 269, 18}, 85 + kDuelBarStep * won, 29);
  }
  if (rightBar) DrawInPlayArea(*rightBar_, Rect{0, 0, kDuelBarStep * lives, 18}, 430, 29);
}

// The splash's three cells in turn; each drawing starts the settle delay anew.
void TBrak_FastBlade::DrawSplash(int32_t x, int32_t y) {
  const Rect cell{splashCell * kDuelSplashWidth, 0, (splashCell + 1) * kDuelSplashWidth,
                  kDuelSplashHeight};
  DrawInPlayArea(*splash_, cell, x, y);
  splashCell = (splashCell + 1) % 3;
  splashShown = true;
  splashTime = wb_NowTime;
}

void TBrak_FastBlade::DrawInput() {
  if (inputPhase) {
    DrawInPlayArea(*inputBar_, Rect{0, 0, 545, 50}, kDuelSlotLeft, 141);
    DrawInPlayArea(*slotMarks_, DuelCell(1), kDuelSlotLeft, 141);
    // Typing depends on this line: KeyDown refuses every key until a drawing has passed here.
    keyAccepted = true;
    if (MsSince(clockStep) > kDuelClockStep) {
      // This clock is for show; StepTimers keeps the real limit. It falls at most once per
      // drawing, and ten falls bring 3.00 to 2.06.
      clock -= kDuelClockFall;
      clockStep = wb_NowTime;
    }
    char text[16];
    std::snprintf(text, sizeof text, "%.2f", double(clock));
    DrawGameText(364, 204, text, kDuelClockLook);
  }
  if (typedShown) {
    for (int32_t i = 0; i < typedCount; ++i) {
      const int32_t x = kDuelSlotLeft + kDuelSlotStep * i;
      DrawInPlayArea(*typedArrows_, DuelCell(typed[size_t(i)]), x, 141);
      DrawInPlayArea(*slotMarks_, DuelCell(0), x, 141);
    }
    // Marks the slot that comes next; after the last arrow there is none.
    if (typedCount < kArrows) {
      DrawInPlayArea(*slotMarks_, DuelCell(1), kDuelSlotLeft + kDuelSlotStep * typedCount, 141);
    }
  }
  // Drawn in every state, so the spin is visible too.
  for (int32_t i = 0; i < kArrows; ++i) {
    DrawInPlayArea(*targetArrows_, DuelCell(targets[size_t(i)]), kDuelSlotLeft + kDuelSlotStep * i,
                   73);
  }
}

void TBrak_FastBlade::DrawFighters() {
  if (left.running) {
    if (left.second) {
      DrawWholeInPlayArea(*pAttack2_, 114, 149);
      DrawWholeInPlayArea(*nDefend_, 264, 189);
      DrawBars(false, true);
      DrawSplash(404, 194);
    } else {
      DrawWholeInPlayArea(*pAttack1_, 124, 149);
    }
  }
  if (right.running) {
    if (right.second) {
      DrawWholeInPlayArea(*nAttack2_, 264, 189);
      DrawWholeInPlayArea(*pDefend_, 124, 149);
      DrawBars(true, false);
      DrawSplash(194, 204);
    } else {
      DrawWholeInPlayArea(*nAttack1_, 264, 189);
    }
  }
  // These two conditions give each fighter exactly one picture: the standing one appears only when
  // no attack or defence of the same fighter was drawn above.
  if (!(right.running && right.second) && !left.running) DrawWholeInPlayArea(*pStop_, 124, 149);
  if (!right.running && !(left.running && left.second)) DrawWholeInPlayArea(*nStop_, 264, 189);
}

void TBrak_FastBlade::Draw() {
  DrawInPlayArea(*background_, Rect{0, 0, 640, 480}, kPlayAreaLeft, kPlayAreaTop, false);
  DrawBars(true, true);
  DrawInput();
  DrawFighters();
  // `outcome` stays set after Settle, so the verdict is drawn over everything until the game ends.
  if (outcome == 1) DrawGameText(364, 204, "Winer!", kDuelOutcomeLook);
  if (outcome == 2) DrawGameText(364, 204, "Loser!", kDuelOutcomeLook);
}

void RegisterDuelGame(HostedGameTable& table) {
  table.makers[28] = [](int32_t) { return std::make_unique<TBrak_FastBlade>(); };
}
