/*
 * Runs the picture comparison from the first click to the result. Tick builds a level whenever the
 * loaded one differs from levelsLeft, so clearing a level just lowers that counter and the next
 * Tick does the rest. Clicks change the shared counters for chances, tokens and differences, while
 * Draw also keeps the clock, turns the final state into the mini-game result and ends the game
 * after a delay. Unused chances and tokens carry over between levels, as does the clock.
 */
#include "games/action/spot_differences.h"

#include <cstdio>

#include "base/now_time.h"
#include "base/shared_random.h"
#include "games/action/find_error_spots.h"
#include "games/action/game_end.h"
#include "games/host/game_pictures.h"
#include "games/host/game_text.h"
#include "games/host/ms_since.h"
#include "games/host/play_area.h"
#include "gfx/wb_file.h"
#include "gfx/wb_pic.h"

namespace {

constexpr int32_t kFindLeftX = 128, kFindRightX = 414, kFindPictureY = 55;
constexpr int32_t kFindColumnX = 88, kFindTokenY = 319, kFindChanceY = 98, kFindRowStep = 38;
constexpr int32_t kFindSeconds = 99;
constexpr uint32_t kFindEndDelay = 3000;
constexpr GameTextStyle kFindHelpLook{false, 0, 0x001F, 0, 300, 40};
constexpr GameTextStyle kFindEndLook{true, 0, 0xF800, 0, 300, 20};

// A wrong mark blinks three times: shown for counters 0-5, 10-15 and 20-25.
bool FindMarkShown(uint16_t counter) {
  // The counter advances once per draw, not per millisecond, so the blink speed follows the frame
  // rate. Counter 13 gives 13 % 10 = 3 and shows; 17 gives 7 and hides.
  return counter <= 25 && counter % 10 <= 5;
}

// The hint blinks three times: shown 0-250, 500-750 and 1000-1250 ms after it was asked.
bool FindHintShown(uint32_t since) {
  return since <= 1250 && since % 500 <= 250;
}

}  // namespace

TZamet_FindError::TZamet_FindError() {
  board_.x = 86;
  board_.y = 16;
  {
    const std::unique_ptr<Twb_MrgFile> backs = OpenOptionalArchive("pic\\VornGB3.mrg");
    background_ = LoadGameJpeg(backs.get(), "GMIST");
  }
  const std::unique_ptr<Twb_MrgFile> sheets = OpenOptionalArchive("pic\\VornGame4.mrg");
  chance_ = LoadGameSprite(sheets.get(), "GCH");
  foundMark_ = LoadGameSprite(sheets.get(), "GOO");
  wrongMark_ = LoadGameSprite(sheets.get(), "GXX");
  question_ = LoadGameSprite(sheets.get(), "GQU");
}

TZamet_FindError::~TZamet_FindError() = default;

void TZamet_FindError::SpotCorner(int32_t pictureIndex, int32_t spot, int32_t& x, int32_t& y) {
  x = kFindErrorSpots[pictureIndex][spot][0];
  y = kFindErrorSpots[pictureIndex][spot][1];
}

std::string TZamet_FindError::PatchName(int32_t pictureIndex, int32_t spot) {
  char name[32];
  std::snprintf(name, sizeof name, "G%d%02d", pictureIndex + 1, spot + 1);
  return name;
}

void TZamet_FindError::Tick(int32_t /*mouseX*/, int32_t /*mouseY*/) {
  // The two start as 0 and 4, so the first Tick already sets up a level.
  if (loadedLevel != levelsLeft) SetUpLevel();
}

void TZamet_FindError::SetUpLevel() {
  do {
    // Redrawing until the picture is unused keeps the five levels different; 15 pictures leave
    // enough to choose from.
    picture = SharedRandom(kPictures);
  } while (usedPictures[size_t(picture)]);
  usedPictures[size_t(picture)] = true;
  usedSpots.fill(false);
  marks.fill(WrongMark{});
  lastMark = -1;
  // levelsLeft 4 gives 11 - 8 = 3 differences, and levelsLeft 0 gives 11.
  count = 11 - 2 * levelsLeft;
  remaining = count;
  found.clear();
  const std::unique_ptr<Twb_MrgFile> sheets = OpenOptionalArchive("pic\\VornGame4.mrg");
  char name[32];
  std::snprintf(name, sizeof name, "GB%d", picture + 1);
  pictureFace = LoadGameSprite(sheets.get(), name);
  token = LoadGameSprite(sheets.get(), "GDO");
  entries.clear();
  entries.resize(size_t(count));
  for (Entry& entry : entries) {
    int32_t spot = 0;
    do {
      // Each spot may appear once per level, since IndexInLevel returns the first match. At most
      // 11 of the 20 are taken, so a free one remains.
      spot = SharedRandom(kSpots);
    } while (usedSpots[size_t(spot)]);
    usedSpots[size_t(spot)] = true;
    entry.spot = spot;
    entry.patch = LoadGameSprite(sheets.get(), PatchName(picture, spot));
    entry.toFind = true;
  }
  loadedLevel = levelsLeft;
}

int32_t TZamet_FindError::IndexInLevel(int32_t spot) const {
  for (size_t i = 0; i < entries.size(); ++i) {
    if (entries[i].spot == spot) return int32_t(i);
  }
  return -1;
}

void TZamet_FindError::UseHint() {
  // Without this check the loop below would never end once the level is cleared and the next Tick
  // has not yet run.
  if (remaining <= 0) return;
  const Entry* entry = nullptr;
  do {
    entry = &entries[size_t(SharedRandom(int32_t(entries.size())))];
  } while (!entry->toFind);
  int32_t x = 0, y = 0;
  SpotCorner(picture, entry->spot, x, y);
  // Centres the mark on the patch: a patch 60 wide and a mark 40 wide shift it by 10.
  hintX = x + (entry->patch->Width - foundMark_->Width) / 2;
  hintY = y + (entry->patch->Height - foundMark_->Height) / 2;
  hintTime = wb_NowTime;
  --tokens;
}

void TZamet_FindError::MouseDown(int32_t /*button*/, int32_t /*shift*/, int32_t x, int32_t y) {
  if (state == kWaiting) {
    // The first click just starts the clock and is not judged as a guess.
    state = kPlaying;
    startTime = wb_NowTime;
    return;
  }
  // pictureFace stays null until the first level is set up, and Click reads its size.
  if (over || state != kPlaying || !pictureFace) return;
  Click(x, y);
}

void TZamet_FindError::Click(int32_t x, int32_t y) {
  const Rect right{kFindRightX, kFindPictureY, kFindRightX + pictureFace->Width,
                   kFindPictureY + pictureFace->Height};
  if (!right.Contains(x, y)) {
    // The clickable column shrinks with the tokens: with tokens at 2 it is three token heights
    // tall.
    const Rect column{kFindColumnX, kFindTokenY, kFindColumnX + token->Width,
                      kFindTokenY + token->Height * (tokens + 1)};
    if (column.Contains(x, y)) UseHint();
    return;
  }
  bool hit = false;
  for (Entry& entry : entries) {
    int32_t spotX = 0, spotY = 0;
    SpotCorner(picture, entry.spot, spotX, spotY);
    // Spot corners are relative to the play area, while the mouse position includes its offset.
    spotX += kPlayAreaLeft;
    spotY += kPlayAreaTop;
    if (!Rect{spotX, spotY, spotX + entry.patch->Width, spotY + entry.patch->Height}.Contains(x, y))
      continue;
    // Set before the toFind check, so clicking a difference already found costs no chance. The
    // loop goes on after a match, so one click can find two overlapping spots.
    hit = true;
    if (!entry.toFind) continue;
    entry.toFind = false;
    found.push_back(entry.spot);
    if (--remaining == 0) {
      if (levelsLeft <= 0) {
        state = kWon;
      } else {
        // The old entries stay in place until Tick sees the changed number and replaces them.
        --levelsLeft;
      }
    }
  }
  if (hit) return;
  // chances counts down from 4 through 0, so the fifth wrong click fails the game.
  if (--chances == -1) state = kFailed;
  if (lastMark + 1 >= kMarks) return;
  WrongMark& mark = marks[size_t(++lastMark)];
  mark.x = x - wrongMark_->Width / 2;
  mark.y = y - wrongMark_->Height / 2;
  mark.counter = 0;
}

void TZamet_FindError::DrawCentred(const Twb_Mem8bit& mark, const Entry& entry) {
  int32_t x = 0, y = 0;
  SpotCorner(picture, entry.spot, x, y);
  DrawWholeInPlayArea(mark, x + kPlayAreaLeft + (entry.patch->Width - mark.Width) / 2,
                      y + kPlayAreaTop + (entry.patch->Height - mark.Height) / 2);
}

void TZamet_FindError::DrawPlay() {
  if (pictureFace) {
    DrawWholeInPlayArea(*pictureFace, kFindLeftX, kFindPictureY);
    DrawWholeInPlayArea(*pictureFace, kFindRightX, kFindPictureY);
  }
  // The bound is inclusive because 0 still means one chance left; at -1 nothing is drawn. The
  // tokens below count the same way.
  for (int32_t i = 0; i <= chances; ++i)
    DrawWholeInPlayArea(*chance_, kFindColumnX, kFindChanceY + kFindRowStep * i);
  if (token) {
    for (int32_t i = 0; i <= tokens; ++i)
      DrawWholeInPlayArea(*token, kFindColumnX, kFindTokenY + kFindRowStep * i);
  }
  for (int32_t i = 0; i < remaining; ++i) DrawWholeInPlayArea(*question_, 180 + 40 * i, 12);
  // Patches stay drawn after being found; the found marks come later so that they lie on top.
  for (const Entry& entry : entries) {
    int32_t x = 0, y = 0;
    SpotCorner(picture, entry.spot, x, y);
    DrawWholeInPlayArea(*entry.patch, x + kPlayAreaLeft, y + kPlayAreaTop);
  }
  for (const int32_t spot : found) {
    const int32_t index = IndexInLevel(spot);
    if (index >= 0) DrawCentred(*foundMark_, entries[size_t(index)]);
  }
  for (int32_t i = 0; i <= lastMark; ++i) {
    WrongMark& mark = marks[size_t(i)];
    if (FindMarkShown(mark.counter)) DrawWholeInPlayArea(*wrongMark_, mark.x, mark.y);
    ++mark.counter;
  }
  if (FindHintShown(MsSince(hintTime))) {
    DrawWholeInPlayArea(*foundMark_, hintX + kPlayAreaLeft, hintY + kPlayAreaTop);
  }
}

void TZamet_FindError::Draw() {
  DrawInPlayArea(*background_, Rect{0, 0, 640, 480}, kPlayAreaLeft, kPlayAreaTop, false);
  if (state == kWaiting) {
    DrawGameText(
        244, 164,
        "游戏说明：请比较左右图片，用滑鼠在右边图片上点选出两图相异之处，亦可使用左下方的令牌"
        "来使用提示功能。请点选滑鼠开始游戏……",
        kFindHelpLook);
    return;
  }
  DrawPlay();
  if (state == kPlaying && !over) {
    // The limit is checked while still playing, so a win clicked before this draw stands even if
    // the time has since run out.
    if (MsSince(startTime) >= uint32_t(kFindSeconds) * 1000) {
      secondsLeft = 0;
      over = true;
      state = kTimeOver;
      endTime = wb_NowTime;
    } else {
      // Whole elapsed seconds are subtracted: 98999 ms gives 99 - 98 = 1, and 0 appears at 99000
      // ms.
      secondsLeft = kFindSeconds - int32_t(MsSince(startTime) / 1000);
    }
  }
  if (state >= kFailed) {
    const bool won = state == kWon;
    DrawGameText(369, 439, won ? "胜利!" : "失败!", kFindEndLook);
    SetMiniGameResult(won ? 1 : 0);
    // A failure or win gets its end time on its first draw; a timeout has set it above. Setting it
    // again each frame would keep the delay from ever running out.
    if (!over) {
      over = true;
      endTime = wb_NowTime;
    }
  }
  if (over && MsSince(endTime) > kFindEndDelay) {
    EndHostedGame();
    // Returns at once, so no member is used after the game has been ended.
    return;
  }
  board_.Draw(secondsLeft);
}

void RegisterSpotDifferencesGame(HostedGameTable& table) {
  table.makers[32] = [](int32_t) { return std::make_unique<TZamet_FindError>(); };
}
