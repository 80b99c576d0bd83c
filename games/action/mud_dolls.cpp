/*
 * Runs a search through levels: in each, MouseDown marks the dolls found until none is left, and
 * CheckDollLevelDone then sets up the next level or notes the finish. Draw drives what is timed
 * from levelStart: the intro, the phase open to presses, the failure and the way out. level
 * decides the scene, the number of dolls and the time limit, and kinds and dolls share one index.
 * Once finished is set, Draw shows only the success text until it leaves.
 */
#include "games/action/mud_dolls.h"

#include <string>

#include "base/now_time.h"
#include "base/shared_random.h"
#include "games/action/game_end.h"
#include "games/host/banner_text.h"
#include "games/host/game_pictures.h"
#include "games/host/table_game_end.h"
#include "gfx/sprites/frame_pics.h"
#include "world/men/man_manager.h"
#include "world/scene/scene_ctrl.h"

namespace {

constexpr uint32_t kMudDollLimits[Tmev_FindDirtDollGame::kLevels] = {40000, 40000, 40000,
                                                                     50000, 60000, 70000};
constexpr uint32_t kMudDollFinishDelay = 5000;
constexpr int32_t kMudDollScenes = 18, kMudDollHitWidth = 6, kMudDollHitHeight = 10;
constexpr uint16_t kMudDollShadow = 1;  // 1/64 of the brightness

int32_t DollsOfLevel(int32_t level) {
  return 3 * level;
}

}  // namespace

Tmev_FindDirtDollGame::Tmev_FindDirtDollGame() {
  // One scene number, 0 to 17, for each level, and the same may come twice; LoadScene adds 1 for
  // the name, DDBG1 to DDBG18.
  for (uint8_t& scene : scenes) scene = uint8_t(SharedRandom(kMudDollScenes));
  // Stays open as a member because LoadScene reads from it again at each new level.
  sceneArchive_ = OpenOptionalArchive("pic\\VornGB3.mrg");
  LoadScene();
  const std::unique_ptr<Twb_MrgFile> sheets = OpenOptionalArchive("pic\\VornGame4.mrg");
  for (size_t i = 0; i < dollPictures_.size(); ++i)
    dollPictures_[i] = LoadGameSprite(sheets.get(), "DDoll" + std::to_string(i + 1));
  PlaceDolls();
  levelStart = wb_NowTime;
}

Tmev_FindDirtDollGame::~Tmev_FindDirtDollGame() = default;

uint32_t Tmev_FindDirtDollGame::TimeLimit(int32_t gameLevel) {
  return kMudDollLimits[size_t(gameLevel - 1)];
}

void Tmev_FindDirtDollGame::LoadScene() {
  scene_ =
      LoadGameJpeg(sceneArchive_.get(), "DDBG" + std::to_string(scenes[size_t(level - 1)] + 1));
}

void Tmev_FindDirtDollGame::PlaceDolls() {
  for (int32_t i = 0; i < DollsOfLevel(level); ++i) {
    kinds[size_t(i)] = uint8_t(SharedRandom(3));
    const int32_t x = 92 + SharedRandom(580);
    const int32_t y = 25 + SharedRandom(430);
    dolls[size_t(i)] = Doll{Rect{x, y, x + kMudDollHitWidth, y + kMudDollHitHeight}, false};
  }
}

void Tmev_FindDirtDollGame::MouseDown(int32_t /*button*/, int32_t /*shift*/, int32_t x, int32_t y) {
  const int32_t current = level;
  if (active) {
    for (int32_t i = 0; i < DollsOfLevel(current); ++i) {
      Doll& doll = dolls[size_t(i)];
      if (!doll.hit.Contains(x, y)) continue;
      // The emptied rectangle takes no further press, and the break limits a press to one doll
      // where two overlap.
      doll.hit = Rect{};
      doll.found = true;
      ++foundInLevel;
      ++foundInAll;
      break;
    }
  }
  CheckDollLevelDone(current);
}

// Also called when a press was not counted: foundInLevel is 0 after a level change, so it cannot
// match the 3 or more dolls.
void Tmev_FindDirtDollGame::CheckDollLevelDone(int32_t doneLevel) {
  if (foundInLevel != DollsOfLevel(doneLevel)) return;
  if (doneLevel == kLevels) {
    // The finish is noted once: later presses do not postpone the end.
    if (!finished) finishTime = wb_NowTime;
    finished = true;
    return;
  }
  active = false;
  // level changes first, since LoadScene and PlaceDolls read it; the arrays must be cleared before
  // PlaceDolls fills them.
  level = doneLevel + 1;
  LoadScene();
  foundInLevel = 0;
  dolls = {};
  kinds = {};
  intro = true;
  levelStart = wb_NowTime;
  PlaceDolls();
}

void Tmev_FindDirtDollGame::AddLightSpot(int32_t sizeKind, int32_t x, int32_t y) {
  if (sizeKind < 1 || sizeKind > kMaskKinds || !SceneCtrl || !MaskPics || !MaskLayerPic) return;
  if (SceneCtrl->mapNumber != OwnManMap()) return;
  MaskLayerPic->AddMaskDoubled(MaskPic(sizeKind, 0), x, y);
}

void Tmev_FindDirtDollGame::DrawLevel() {
  DrawWholePicture(*scene_, 80, 0, false);
  for (int32_t i = 0; i < DollsOfLevel(level); ++i) {
    if (dolls[size_t(i)].found) continue;
    DrawWholePicture(*dollPictures_[kinds[size_t(i)]], dolls[size_t(i)].hit.left,
                     dolls[size_t(i)].hit.top);
  }
}

void Tmev_FindDirtDollGame::DrawIntro(uint32_t t) {
  if (level == 1) {
    DrawBannerText(240, 180, "游 戏 即 将 开 始 了!");
  } else {
    DrawBannerText(240, 150, "眼睛累了吗? 休息一下吧!");
    DrawBannerText(240, 180, "下 一 关 即 将 开 始 了");
  }
  if (t < uint32_t(kIntro)) DrawBannerNumber(360, 250, 9 - int32_t(t / 1000));
}

// The missed dolls light up and blink as dark silhouettes once a second.
void Tmev_FindDirtDollGame::ShowFailure(uint32_t t) {
  active = false;
  SetMiniGameResult(0);
  DrawBannerText(250, 250, "找 泥 偶 失 败");
  for (int32_t i = 0; i < DollsOfLevel(level); ++i) {
    const Doll& doll = dolls[size_t(i)];
    if (doll.found) continue;
    AddLightSpot(1, doll.hit.left, doll.hit.top);
    // On for even seconds, off for odd: shown from 42000 ms, gone from 43000.
    if ((t / 1000) % 2 == 0 && FramePic && FramePic->Pixels)
      FramePic->DrawScaledTo(doll.hit.left, doll.hit.top, *dollPictures_[kinds[size_t(i)]],
                             kMudDollShadow, 1);
  }
}

void Tmev_FindDirtDollGame::Draw() {
  const uint32_t now = wb_NowTime;
  // Tested first, so the time limit cannot turn a finished game into a failure.
  if (finished) {
    SetMiniGameResult(1);
    DrawBannerText(250, 250, "终 于 过 关 了!");
    if (now - finishTime > kMudDollFinishDelay) LeaveHostedTable();
    return;
  }
  const uint32_t t = now - levelStart;
  const uint32_t limit = TimeLimit(level);
  DrawLevel();
  if (intro) DrawIntro(t);
  if (t > uint32_t(kIntro)) {
    intro = false;
    active = true;
  }
  if (t > uint32_t(kIntro) && t < limit) {
    // The limit includes the intro, as both count from levelStart: at 35500 ms of a 40000 ms level
    // this shows 40 - 1 - 35 = 4.
    DrawBannerNumber(380, 2, int32_t(limit / 1000) - 1 - int32_t(t / 1000));
    DrawNoteText(550, 2, "还剩" + std::to_string(DollsOfLevel(level) - foundInLevel) + "只小泥偶",
                 kBannerYellow, 300);
  }
  // Must follow the block above that sets active again each frame; ShowFailure clears it so that
  // late presses find no doll.
  if (t > limit) ShowFailure(t);
  if (t > FailureEnd(level)) LeaveHostedTable();
}

void RegisterMudDollsGame(HostedGameTable& table) {
  table.makers[23] = [](int32_t) { return std::make_unique<Tmev_FindDirtDollGame>(); };
}
