/*
 * Draw drives the whole game: it updates the animations and fish, spawns on a timer, paints the
 * layers and runs the clock last. Fish first come down the waterfall in farFish, then move to one
 * of the two swimming pools, nearFish or nearFish2. Holding the mouse button fills the gauge, and
 * releasing it over water with the gauge in the green throws the net. The catch is decided at that
 * release; the animations that follow only show it.
 */
#include "games/action/catch_fish.h"

#include <cstdio>
#include <string>

#include "base/shared_random.h"
#include "games/action/game_end.h"
#include "games/host/game_pictures.h"
#include "games/host/game_text.h"
#include "gfx/mouse_over.h"
#include "gfx/wb_file.h"
#include "gfx/wb_pic.h"
#include "platform/clock.h"
#include "platform/cursor_table.h"
#include "ui/ports/chat_port.h"
#include "ui/wb_cursor.h"

namespace {

constexpr uint32_t kFishPlayMs = 60000, kFishClosingMs = 3000, kFishSpawnMs = 2500;
constexpr uint32_t kFishWaterfallMs = 200, kFishCursorMs = 200, kFishNetMs = 100,
                   kFishSnowMs = 150;
constexpr int32_t kFishSpawnLimit = 10;
constexpr int32_t kFishNearWidth = 119, kFishNearHeight = 65, kFishFarWidth = 44,
                  kFishFarHeight = 66;
constexpr Rect kFishThrowAreas[] = {{234, 277, 576, 320}, {40, 320, 782, 500}};
constexpr GameTextStyle kFishTextLook{true, 1, 0xFFE0, 0, 200, 30};

// Steps the frame once its stopwatch shows the interval; false otherwise.
bool FishTimed(FishAnimation& a, uint32_t interval) {
  a.watch.Start();
  return a.watch.Passed(interval);
}

// A shown net's frame steps every 100 ms and hides it after its sixth frame.
void StepNetFrame(FishAnimation& net) {
  if (!net.shown || !FishTimed(net, kFishNetMs)) return;
  // Frames 0 to 5 are shown; resetting the frame lets the next throw start from the first.
  if (++net.frame > 5) {
    net.frame = 0;
    net.shown = false;
  }
}

Rect FishCell(int32_t width, int32_t height, int32_t column, int32_t row) {
  return Rect{column * width, row * height, column * width + width, row * height + height};
}

}  // namespace

NQV_CatchFishHandle::NQV_CatchFishHandle() {
  {
    // The archives are needed only while the pictures load and close with this block.
    const std::unique_ptr<Twb_MrgFile> backs = OpenOptionalArchive("pic\\CatchBG.mrg");
    background_ = LoadGameJpeg(backs.get(), "FishBG");
    const std::unique_ptr<Twb_MrgFile> sprites = OpenOptionalArchive("pic\\CatchPic.mrg");
    Twb_MrgFile* a = sprites.get();
    waterfall_ = LoadGameSprite(a, "WaterFall");
    cursor_ = LoadGameSprite(a, "Cursor");
    cursor2_ = LoadGameSprite(a, "Cursor2");
    hand_ = LoadGameSprite(a, "FishHand");
    throwNet_ = LoadGameSprite(a, "FishKF");
    tableBack_ = LoadGameSprite(a, "TableBG");
    table_ = LoadGameSprite(a, "Table");
    fishLeft_ = LoadGameSprite(a, "FishLeft");
    fishLeft2_ = LoadGameSprite(a, "FishLeft2");
    red_ = LoadGameSprite(a, "FishRed");
    yellow_ = LoadGameSprite(a, "Yellow");
    green_ = LoadGameSprite(a, "green");
    fullNet_ = LoadGameSprite(a, "FishCol");
    emptyNet_ = LoadGameSprite(a, "EmptyCol");
    snow_ = LoadGameSprite(a, "snow");
    far_ = LoadGameSprite(a, "FishFar");
    near_ = LoadGameSprite(a, "FishNear");
    near2_ = LoadGameSprite(a, "NearFish2");
  }
  startTime = platform::GetTickCount();
  Reach<ChatPort>().HideSystemButtons();
  // The game draws its own pointer.
  platform::SetPointerHidden(true);
}

NQV_CatchFishHandle::~NQV_CatchFishHandle() {
  // Undoes what the constructor hid, on every way out of the game.
  Reach<ChatPort>().ShowSystemButtons();
  // The arrow again.
  platform::SetPointerHidden(false);
  if (Cursor) Cursor->ApplyCursor(0);
}

HostedGameFacts NQV_CatchFishHandle::Facts() const {
  HostedGameFacts facts;
  // The two facts carry the catches of the first and second kind; neither is a total.
  facts.fishScore = firstCatches;
  facts.fishCatches = secondCatches;
  return facts;
}

void NQV_CatchFishHandle::MouseDown(int32_t, int32_t, int32_t, int32_t) {
  held = true;
}

void NQV_CatchFishHandle::MouseUp(int32_t, int32_t, int32_t x, int32_t y) {
  // Once time is up a release changes nothing, so the catch counts stay fixed while the closing
  // seconds run.
  if (over) return;
  held = false;
  const bool inWater = kFishThrowAreas[0].Contains(x, y) || kFishThrowAreas[1].Contains(x, y);
  if (gauge >= kGreenFrom && inWater) {
    // Has to come before CatchIn, because it clears netCaught, which a catch then sets.
    StartThrow(x, y);
    // First-kind fish are tried first; one throw takes one fish.
    if (!CatchIn(nearFish, x, y, 91)) CatchIn(nearFish2, x, y, 90);
  }
  // Any release empties the gauge, even one that was too early or outside the water.
  gauge = 0;
}

void NQV_CatchFishHandle::StartThrow(int32_t x, int32_t y) {
  hand.shown = true;
  hand.frame = 0;
  throwNet.shown = true;
  throwNet.frame = 0;
  throwNet.x = x;
  throwNet.y = y - 20;
  netCaught = false;
  // Kept for Update, which places the resulting net here once the throw has played out.
  releaseX = x;
  releaseY = y;
}

bool NQV_CatchFishHandle::CatchIn(std::vector<FishRecord>& fish, int32_t x, int32_t y,
                                  int32_t reach) {
  for (auto it = fish.begin(); it != fish.end(); ++it) {
    const int32_t fx = it->x, fy = it->y;
    const bool across = it->direction == FishRecord::kRight || it->direction == FishRecord::kLeft;
    // The box is narrower than the picture and turns with the swimming direction. A first-kind
    // fish at 300, 350 swimming right is caught between x 330 and 391 and y 370 and 390.
    const Rect box = across ? Rect{fx + 30, fy + 20, fx + reach, fy + 40}
                            : Rect{fx + 40, fy + 12, fx + 70, fy + 45};
    if (!box.Contains(x, y)) continue;
    // Erasing invalidates the iterator, so the loop must be left right after it.
    fish.erase(it);
    // The counter is chosen by the list's address, so fish has to be one of the two pools
    // themselves and not a copy.
    ++(&fish == &nearFish ? firstCatches : secondCatches);
    netCaught = true;
    return true;
  }
  return false;
}

void NQV_CatchFishHandle::SpawnTick() {
  if (over) return;
  // Only falling and first-kind fish count towards the limit; the second kind does not.
  if (int32_t(farFish.size() + nearFish.size()) < kFishSpawnLimit) SpawnFarFish(SharedRandom(4));
}

void NQV_CatchFishHandle::SpawnFarFish(int32_t column) {
  FishRecord fish;
  fish.column = column;
  // Columns 0 to 3 start at x 234, 334, 434 and 534.
  fish.x = column * 100 + 234;
  fish.y = 280;
  // A wait of 5 to 104 ms per step, which the fish keeps as a swimmer, so each has its own pace.
  fish.interval = uint32_t(5 + SharedRandom(100));
  farFish.push_back(std::move(fish));
}

void NQV_CatchFishHandle::StepFarFish() {
  for (auto it = farFish.begin(); it != farFish.end();) {
    FishRecord& fish = *it;
    fish.watch.Start();
    if (!fish.watch.Passed(fish.interval)) {
      ++it;
      continue;
    }
    // DrawFish lowers the picture by 4 pixels a step: the ninth step shows it at 316, just above
    // the 320 where the swimmer starts.
    ++fish.step;
    if (++fish.frame < 10) {
      ++it;
      continue;
    }
    // At the foot of the waterfall: four times in five a first-kind fish.
    FishRecord swimmer;
    swimmer.x = fish.column * 100 + 234;
    swimmer.y = 320;
    swimmer.interval = fish.interval;
    swimmer.column = fish.column;
    std::vector<FishRecord>& pool = SharedRandom(5) != 0 ? nearFish : nearFish2;
    swimmer.direction = SharedRandom(4);
    pool.push_back(std::move(swimmer));
    // Comes last because fish refers into this element. The returned iterator is the next fish, so
    // the loop does not advance it again.
    it = farFish.erase(it);
  }
}

void NQV_CatchFishHandle::StepNearFish(std::vector<FishRecord>& fish, int32_t across,
                                       int32_t upDown) {
  const auto turn = [](FishRecord& f) {
    // Adds 1 to 3, so the direction always changes: from 1 it becomes 2, 3 or 0.
    f.direction = (f.direction + 1 + SharedRandom(3)) % 4;
  };
  for (FishRecord& f : fish) {
    f.watch.Start();
    if (!f.watch.Passed(f.interval)) continue;
    ++f.step;
    // After eleven frames the fish turns even in open water.
    if (++f.frame > 10) {
      f.frame = f.step = 0;
      turn(f);
    }
    // Directions 0 to 3 mean right, down, left and up, and also pick the row of the fish sheet.
    const int32_t dx[] = {across, 0, -across, 0}, dy[] = {0, upDown, 0, -upDown};
    f.x += dx[f.direction];
    f.y += dy[f.direction];
    // The pool's banks send it back and turn it.
    if (f.x > 699) {
      f.x -= 20;
      turn(f);
    }
    if (f.x <= 40) {
      f.x += 20;
      turn(f);
    }
    if (f.y > 449) {
      f.y -= 20;
      turn(f);
    }
    // A swimmer enters at y 320, on this bank. If its first step is sideways, it is pushed to 340
    // and turned.
    if (f.y <= 320) {
      f.y += 20;
      turn(f);
    }
  }
}

void NQV_CatchFishHandle::Update() {
  // Fills by one segment per drawn frame, so the time to reach the green depends on the frame
  // rate.
  if (held && gauge <= kGaugeSegments - 1) ++gauge;
  if (hand.shown && ++hand.frame > 5) {
    hand.frame = 0;
    hand.shown = false;
  }
  // The throw shows frames 0 to 6, one per Update, and only then gives way to the full or empty
  // net.
  if (throwNet.shown && ++throwNet.frame > 6) {
    throwNet.frame = 0;
    throwNet.shown = false;
    FishAnimation& result = netCaught ? fullNet : emptyNet;
    result.shown = true;
    result.frame = 0;
    // Shifts the 200 by 302 net picture so that the release point lies in its lower middle: a
    // release at 400, 400 puts its corner at 310, 140.
    result.x = releaseX - 90;
    result.y = releaseY - 260;
  }
  if (FishTimed(cursor, kFishCursorMs)) cursor.frame = (cursor.frame + 1) % 5;
  StepNetFrame(emptyNet);
  StepNetFrame(fullNet);
  if (FishTimed(waterfall, kFishWaterfallMs)) waterfall.frame = (waterfall.frame + 1) % 4;
  StepFarFish();
  StepNearFish(nearFish, 25, 8);
  // The second kind takes longer steps, 35 by 12 against 25 by 8, and is harder to hit.
  StepNearFish(nearFish2, 35, 12);
  if (FishTimed(snow, kFishSnowMs)) snow.frame = (snow.frame + 1) % 3;
}

void NQV_CatchFishHandle::DrawFish() {
  for (const FishRecord& f : farFish)
    DrawPicture(*far_, FishCell(kFishFarWidth, kFishFarHeight, 0, f.frame), f.x, f.y + 4 * f.step);
  for (const auto* list : {&nearFish, &nearFish2}) {
    const Twb_Mem8bit& sheet = list == &nearFish ? *near_ : *near2_;
    for (const FishRecord& f : *list)
      DrawPicture(sheet, FishCell(kFishNearWidth, kFishNearHeight, f.frame, f.direction), f.x, f.y);
  }
}

void NQV_CatchFishHandle::DrawNets() {
  if (emptyNet.shown)
    DrawPicture(*emptyNet_, FishCell(200, 302, 0, emptyNet.frame), emptyNet.x, emptyNet.y);
  if (fullNet.shown)
    DrawPicture(*fullNet_, FishCell(200, 302, 0, fullNet.frame), fullNet.x, fullNet.y);
  if (hand.shown) DrawPicture(*hand_, FishCell(620, 200, 0, hand.frame), 100, 300);
  if (throwNet.shown) {
    // Frames lie 171 rows apart, of which 169 are drawn.
    const int32_t top = 171 * throwNet.frame;
    DrawPicture(*throwNet_, Rect{0, top, 306, top + 169}, throwNet.x, throwNet.y);
  }
}

// The play clock; true once the game has ended (nothing of it may be touched afterwards).
bool NQV_CatchFishHandle::RunClock() {
  const uint32_t elapsed = platform::GetTickCount() - startTime;
  if (elapsed >= kFishPlayMs) over = true;
  // closed keeps EndHostedGame from being called twice.
  if (over && !closed) {
    closingWatch.Start();
    if (closingWatch.Passed(kFishClosingMs)) {
      closed = true;
      EndHostedGame();
      // Returns at once, without drawing the time, because the game may be gone by now.
      return true;
    }
  }
  char text[32];
  // After 12,500 ms this shows 48; once over it stays at 0 and cannot go negative.
  std::snprintf(text, sizeof text, "剩余时间:%d", over ? 0 : int32_t(60 - elapsed / 1000));
  DrawGameText(591, 70, text, kFishTextLook);
  return false;
}

void NQV_CatchFishHandle::Draw() {
  Update();
  spawnWatch.Start();
  if (spawnWatch.Passed(kFishSpawnMs)) SpawnTick();
  DrawPicture(*background_, Rect{0, 0, 800, 600}, 0, 0, false);
  DrawPicture(*waterfall_, FishCell(238, 410, 0, waterfall.frame), 220, -70, false);
  DrawWholePicture(*tableBack_, 567, 10);
  DrawWholePicture(*table_, 564, 2);
  for (int32_t i = 0; i < gauge; ++i) {
    // The first ten segments are red, then yellow up to kGreenFrom. The second pointer picture
    // appears at the same gauge value that MouseUp requires for a throw.
    const Twb_Mem8bit& segment = i < 10 ? *red_ : i < kGreenFrom ? *yellow_ : *green_;
    DrawWholePicture(segment, 572 + 10 * i, 10);
  }
  DrawFish();
  DrawPicture(gauge < kGreenFrom ? *cursor_ : *cursor2_, FishCell(32, 32, 0, cursor.frame),
              ::MouseX - 16, ::MouseY - 16);
  DrawNets();
  DrawWholePicture(*fishLeft_, 605, 117);
  DrawWholePicture(*fishLeft2_, 605, 173);
  DrawPicture(*snow_, FishCell(800, 525, 0, snow.frame), 0, 0);
  DrawGameText(644, 130, "X " + std::to_string(firstCatches), kFishTextLook);
  DrawGameText(644, 185, "X " + std::to_string(secondCatches), kFishTextLook);
  // Must stay the last call, since it can end the game and no member may be used after that.
  RunClock();
}

void RegisterCatchFishGame(HostedGameTable& table) {
  for (const int32_t n : {11, 53})
    table.makers[n] = [](int32_t) { return std::make_unique<NQV_CatchFishHandle>(); };
}
