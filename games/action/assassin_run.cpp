/*
 * Runs the assassin runner from its drawing call: once a click has started it, Draw shows the
 * road, advances the current assassin, the thrown weapon and the runner by the clock, then checks
 * for a loss, a win and the time limit. MouseDown only sets flags, times and the kill count, which
 * the next Draw acts on. StepAssassin raises hit during a strike, and Draw turns it into a loss
 * unless DrawRunner has the runner in the air, so these steps must keep their order.
 */
#include "games/action/assassin_run.h"

#include <string>

#include "base/now_time.h"
#include "base/shared_random.h"
#include "games/action/game_end.h"
#include "games/host/activity_result.h"
#include "games/host/banner_text.h"
#include "games/host/game_pictures.h"
#include "games/host/table_game_end.h"

namespace {

struct AssassinPoint {
  int32_t x, y;
};

// Per kind: the five frames' positions, frame 5's cell size, the slash rectangle, the blood
// offset from frame 5's position after a cut.
struct AssassinKind {
  const char* prefix;
  AssassinPoint frames[Tmev_KillAssassin::kFrames];
  // Frame 5's picture holds two such cells side by side, ready pose left and strike right: kind 0
  // strikes with x from 421 to 842.
  int32_t width, height;
  Rect slash;
  AssassinPoint blood;
};

constexpr AssassinKind kAssassinKinds[3] = {
    {"Assa",
     {{280, 80}, {380, 110}, {280, 140}, {340, 160}, {170, 160}},
     421,
     215,
     Rect{415, 200, 546, 315},
     {300, 0}},
    {"Assb",
     {{380, 80}, {300, 110}, {380, 140}, {360, 170}, {290, 225}},
     404,
     266,
     Rect{535, 305, 649, 431},
     {250, 25}},
    {"Assc", {{340, 80}, {420, 110}, {340, 140}, {410, 170}, {425, 175}}, 323, 264, Rect{}, {0, 0}},
};

// The runner's slash picture, cell and offset by the assassin's kind.
struct AssassinSlashLook {
  int32_t picture;  // index into the runner pictures ("Killer" + picture + 1)
  Rect cell;
  int32_t dy;
};
constexpr AssassinSlashLook kAssassinSlashes[3] = {
    {2, Rect{488, 0, 976, 478}, -250},
    {4, Rect{618, 0, 1236, 228}, 45},
    {3, Rect{588, 0, 1176, 350}, -80},
};

constexpr int32_t kAssassinWeaponX = 292, kAssassinWeaponY = 255;
// Fifteen rises of 200 from 217 reach exactly -2783, and three falls of 1000 lead back to 217.
constexpr int32_t kAssassinJumpTop = -2783;
// The first two count from attackStart, the third from doneTime: an assassin in place at 2000 ms
// can be cut until about 2500, strikes until about 3500 and is replaced a little after 4500.
constexpr uint32_t kAssassinReady = 500, kAssassinStrikeEnd = 1500, kAssassinNext = 1000;
constexpr uint32_t kAssassinLimit = 60000, kAssassinEndDelay = 3000, kAssassinSlash = 500;
constexpr uint16_t kAssassinKillsToWin = 10;
constexpr Rect kAssassinBloodCell{0, 0, 144, 94}, kAssassinBloodCell2{144, 0, 288, 94};

}  // namespace

Tmev_KillAssassin::Tmev_KillAssassin(int32_t gameNumber) : game(gameNumber) {
  const std::unique_ptr<Twb_MrgFile> scenes = OpenOptionalArchive("pic\\VornGB3.mrg");
  road_ = LoadGameJpeg(scenes.get(), "KABG");
  for (size_t i = 0; i < roadFrames_.size(); ++i)
    roadFrames_[i] = LoadGameJpeg(scenes.get(), "BGMove" + std::to_string(i + 1));
  const std::unique_ptr<Twb_MrgFile> sheets = OpenOptionalArchive("pic\\VornGame4.mrg");
  for (size_t i = 0; i < runner_.size(); ++i)
    runner_[i] = LoadGameSprite(sheets.get(), "Killer" + std::to_string(i + 1));
  for (size_t k = 0; k < assassins_.size(); ++k) {
    for (size_t f = 0; f < assassins_[k].size(); ++f)
      assassins_[k][f] =
          LoadGameSprite(sheets.get(), kAssassinKinds[k].prefix + std::to_string(f + 1));
  }
  weapon_ = LoadGameSprite(sheets.get(), "HideW");
  blood_ = LoadGameSprite(sheets.get(), "Blooding");
  weaponX = kAssassinWeaponX;
  weaponY = kAssassinWeaponY;
  kind = uint8_t(SharedRandom(3));
  gameStart = wb_NowTime;
}

// Defined here because the header only forward-declares the picture classes, and the unique_ptr
// members need the complete types to destroy them.
Tmev_KillAssassin::~Tmev_KillAssassin() = default;

Rect Tmev_KillAssassin::SlashRect(uint8_t assassinKind) {
  return assassinKind < 3 ? kAssassinKinds[assassinKind].slash : Rect{};
}

void Tmev_KillAssassin::MouseDown(int32_t /*button*/, int32_t /*shift*/, int32_t x, int32_t y) {
  // The starting click is not counted. Of the counted ones the first acts and the second already
  // returns below, until StepAssassin resets presses for the next assassin, so a mistimed click
  // spends the chance.
  if (started) ++presses;
  if (presses >= 2) return;
  started = true;
  if (over) return;
  // Once a strike has raised hit, neither a slash nor a jump can begin: a dodge must start before
  // the strike.
  if (!hit) {
    slashing = true;
    slashTime = wb_NowTime;
    if (kRunnerRect.Contains(x, y)) {
      jumpWatch_.Start();
      jumping = true;
    }
  }
  // A cut needs the ready pose, with frame 5 reached and struck still false. Setting done stops
  // the coming strike, and doneTime starts the wait for the next assassin.
  if (frame == kFrames && !struck && kind != 2 && SlashRect(kind).Contains(x, y)) {
    ++kills;
    done = true;
    doneTime = wb_NowTime;
    bloodShown = true;
    bloodWatch_.Start();
  }
}

void Tmev_KillAssassin::DrawInstructions() {
  DrawClickToStart(
      "奔跑的路上会有数量众多的刺客过来袭击，要看准时机挥剑攻击才可以打倒刺客，遇到射暗"
      "器的刺客，点选自己则可以跳跃闪开");
  // Repeated on each Draw before the start, so the 60 seconds count from the first click.
  gameStart = wb_NowTime;
  presses = 0;
}

void Tmev_KillAssassin::StepRoad() {
  roadWatch_.Start();
  if (roadWatch_.Passed(60)) roadFrame = uint8_t((roadFrame + 1) % roadFrames_.size());
  const Twb_PlainPic& road = *roadFrames_[roadFrame];
  DrawWholePicture(road, 80, 259, false);
}

void Tmev_KillAssassin::DrawBlood() {
  if (bloodWatch_.Passed(200)) bloodShown = false;
  if (!bloodShown) return;
  const AssassinKind& look = kAssassinKinds[kind];
  DrawPicture(*blood_, kAssassinBloodCell, look.frames[kFrames - 1].x + look.blood.x,
              look.frames[kFrames - 1].y + look.blood.y);
}

void Tmev_KillAssassin::StepAssassin(uint32_t now) {
  if (!over && !done) {
    if (!attacking) {
      // Follows the clock during the approach and freezes once attacking is set, so t is 0 on the
      // Draw that reaches frame 5.
      attackStart = now;
      approachWatch_.Start();
      if (approachWatch_.Passed(300)) ++frame;
    }
    const AssassinKind& look = kAssassinKinds[kind];
    if (frame >= kFrames) {
      frame = kFrames;
      attacking = true;
      const uint32_t t = now - attackStart;
      if (t > kAssassinStrikeEnd) {
        done = true;
        doneTime = now;
      }
      const Twb_Mem8bit& strip = *assassins_[kind][kFrames - 1];
      const AssassinPoint at = look.frames[kFrames - 1];
      if (t <= kAssassinReady) {
        DrawPicture(strip, Rect{0, 0, look.width, look.height}, at.x, at.y);
      } else {
        // Set again on each Draw of the strike, so a runner who lands before it ends becomes hit
        // after all.
        struck = hit = true;
        hitWatch_.Start();
        DrawPicture(strip, Rect{look.width, 0, 2 * look.width, look.height}, at.x, at.y);
        if (kind == 2) {
          weaponWatch_.Start();
          weaponFlying = true;
        }
      }
    } else {
      // Frame 0 means no assassin is shown yet; pictures are indexed by frame - 1, so it must
      // become 1 first.
      if (frame == 0) frame = 1;
      const Twb_Mem8bit& picture = *assassins_[kind][frame - 1];
      DrawWholePicture(picture, look.frames[frame - 1].x, look.frames[frame - 1].y);
    }
  }
  // A doneTime of 0 means nobody is due for replacement. The new kind is chosen only after the
  // wait, when presses is cleared too.
  if (doneTime != 0 && now - doneTime > kAssassinNext) {
    presses = 0;
    done = attacking = struck = false;
    frame = 0;
    kind = uint8_t(SharedRandom(3));
    doneTime = 0;
  }
}

void Tmev_KillAssassin::StepWeapon(uint32_t now) {
  if (!weaponFlying) return;
  if (weaponWatch_.Passed(100)) {
    weaponX -= 52;
    weaponY += 20;
  }
  const Rect cell = now % 2 ? Rect{66, 0, 132, 32} : Rect{0, 0, 66, 32};
  DrawPicture(*weapon_, cell, weaponX, weaponY);
  if (weaponWatch_.Passed(500)) {
    weaponX = kAssassinWeaponX;
    weaponY = kAssassinWeaponY;
    weaponFlying = false;
  }
}

void Tmev_KillAssassin::DrawRunner(uint32_t now) {
  if (jumping) {
    DrawWholePicture(*runner_[1], kRunnerX, runnerY);
    if (!falling) {
      jumpWatch_.Start();
      if (jumpWatch_.Passed(20)) runnerY -= 200;
      if (runnerY <= kAssassinJumpTop) falling = true;
    } else {
      jumpWatch_.Start();
      if (jumpWatch_.Passed(260)) runnerY += 1000;
      // Landing also clears hit. This runs before Draw tests the flag, so a strike that ended
      // beneath the jump costs nothing.
      if (runnerY >= kRunnerY) {
        runnerY = kRunnerY;
        jumping = falling = hit = false;
      }
    }
  } else if (slashing) {
    const AssassinSlashLook& look = kAssassinSlashes[kind];
    DrawPicture(*runner_[size_t(look.picture)], look.cell, kRunnerX, runnerY + look.dy);
    if (now - slashTime > kAssassinSlash) slashing = false;
  } else {
    runnerWatch_.Start();
    const Rect cell = runnerWatch_.Passed(130) ? Rect{0, 0, 264, 265} : Rect{264, 0, 528, 265};
    DrawPicture(*runner_[0], cell, kRunnerX, runnerY);
  }
}

void Tmev_KillAssassin::Decide(bool won, uint32_t now) {
  over = true;
  lost = !won;
  overTime = now;
  SetMiniGameResult(won ? 1 : 0);
}

// Game 61 reports to the running activity; otherwise the game leaves like a table.
void Tmev_KillAssassin::Finish() {
  if (game == 61 && ActivityRunning()) {
    SendActivityResult(!lost);
    EndHostedGame();
    return;
  }
  LeaveHostedTable();
}

void Tmev_KillAssassin::Draw() {
  const uint32_t now = wb_NowTime;
  DrawWholePicture(*road_, 80, 0, false);
  if (!started) {
    DrawInstructions();
    return;
  }
  StepRoad();
  DrawBlood();
  StepAssassin(now);
  StepWeapon(now);
  DrawRunner(now);
  if (hit && !jumping) {
    DrawPicture(*blood_, hitWatch_.Passed(20) ? kAssassinBloodCell : kAssassinBloodCell2,
                kRunnerX + 200, runnerY + 25);
    if (hitWatch_.Passed(300)) {
      hit = false;
      Decide(false, now);
    }
  }
  // The tenth kill is judged before the clock, so it still wins on the Draw where the time runs
  // out.
  if (!over && kills >= kAssassinKillsToWin) Decide(true, now);
  DrawNoteText(100, 15, "砍杀人数: " + std::to_string(kills), kBannerYellow, 300);
  if (!over && now - gameStart > kAssassinLimit && kills < kAssassinKillsToWin) Decide(false, now);
  DrawSecondsLeft(gameStart, now, int32_t(kAssassinLimit / 1000));
  if (!over) return;
  DrawBannerText(325, 250, lost ? "闯关失败" : "闯关成功");
  if (now - overTime > kAssassinEndDelay) Finish();
}

void RegisterAssassinGames(HostedGameTable& table) {
  for (const int32_t number : {30, 61})
    table.makers[number] = [](int32_t n) { return std::make_unique<Tmev_KillAssassin>(n); };
}
