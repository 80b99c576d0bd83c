/*
 * Plays a paper-cutting game in which Tick runs the countdown, the blade and the cuts, and Draw
 * paints the state and advances the animations. Holding the button moves the blade and arms
 * cutMarker; the first tick after the release cuts and disarms it. A win or a loss sets the
 * scene's result at once, but the report and the end of the game wait for more than three seconds
 * counted from endTime_. The cutting flag belongs to the drawing side, so it holds up neither the
 * blade nor the next cut.
 */
#include "games/action/vorn_paper.h"

#include <algorithm>
#include <string>

#include "base/now_time.h"
#include "games/action/game_end.h"
#include "games/action/play_area_frame.h"
#include "games/host/activity_result.h"
#include "games/host/game_pictures.h"
#include "games/host/game_text.h"
#include "games/host/play_area.h"
#include "games/host/role_item.h"
#include "games/host/vorn_number.h"
#include "gfx/sound_form.h"
#include "gfx/text_setting.h"
#include "net/requests_family_misc.h"
#include "world/role/own_role.h"
#include "world/scene/scene_ctrl.h"

namespace {

constexpr uint32_t kPaperClosingMs = 3000, kPaperSecondMs = 1000, kPaperWaitFrameMs = 220;
constexpr uint32_t kPaperStrokeDelayMs = 100, kPaperSheetFrameMs = 125;
constexpr int32_t kPaperBladeTop = 118, kPaperBladeBottom = 339, kPaperBladeSpeed = 8,
                  kPaperCutLine = 7;
constexpr int32_t kPaperSheets = 10;
constexpr int16_t kPaperGameSeconds = 60;
constexpr uint16_t kPaperSkill = 3202;
constexpr uint16_t kPaperTicket = 58664;  // game 51 spends it
constexpr int32_t kPaperTicketGame = 51, kPaperActivityGame = 63;
constexpr uint8_t kPaperReport = 55;

const GameTextStyle kPaperTextLook{false, 0, 0xFFFF, 0xF800, 300, 20};
const int32_t kPaperStrokeX[] = {85, 221, 365};
const int32_t kPaperSheetX[] = {313, 419, 493, 511};

// Game 6's level follows the own role's paper-cutting skill; the others play level 1.
int32_t PaperLevel(int32_t game) {
  // Without a role the level is 1. Skill 45 gives 45 % 40 + 1 = 6, and 49 or more gives 10.
  if (game != 6 || !wb_Role1) return 1;
  const int32_t level = wb_Role1->GetSkillLevel(kPaperSkill);
  return level >= 49 ? 10 : level % 40 + 1;
}

}  // namespace

TVorn_Paper::TVorn_Paper(int32_t game, int32_t level) : game_(game) {
  const int32_t p = std::clamp(level, 1, kTopLevel);
  // The thickness comes to 17 - p, so ten cuts bring the picture's bottom down to 27 at each
  // level: 187 - 10 * 16 at level 1, 97 - 10 * 7 at level 10.
  pictureBottom = 197 - 10 * p;
  thickness = (pictureBottom - 27) / 10;
  // Centres the stack in 221 pixels, the length of the blade's run. Level 1 is 180 high and starts
  // at 127 + 41 / 2 = 147.
  stackTop = 127 + (221 - (pictureBottom - 7)) / 2;
  stackBottom = stackTop + pictureBottom - 7;
  const uint32_t now = wb_NowTime;
  legStartTime = waitTime_ = strokeTime_ = sheetTime_ = secondTick_ = endTime_ = now;
  const std::unique_ptr<Twb_MrgFile> backgrounds = OpenOptionalArchive("pic\\VornGB.mrg");
  background_ = LoadGameJpeg(backgrounds.get(), "CutPaper");
  const std::unique_ptr<Twb_MrgFile> sprites = OpenOptionalArchive("pic\\VornGame.mrg");
  Twb_MrgFile* archive = sprites.get();
  upDown_ = LoadGameSprite(archive, "UDframe");
  leftRight_ = LoadGameSprite(archive, "LRframe");
  holder_ = LoadGameSprite(archive, "Cut03");
  blade_ = LoadGameSprite(archive, "Cut06");
  waiting_ = LoadGameSprite(archive, "WaitCut");
  stroke_ = LoadGameSprite(archive, "BigCut");
  sheet_ = LoadGameSprite(archive, "Cut05");
  failBanner_ = LoadGameSprite(archive, TraditionalTextSetting == 0 ? "Cut01" : "Cut02");
  winBanner_ = LoadGameSprite(archive, "Cut04");
  board_ = std::make_unique<TVorn_Number>();
  board_->x = 364;
  board_->y = 24;
}

TVorn_Paper::~TVorn_Paper() = default;

void TVorn_Paper::MouseDown(int32_t, int32_t, int32_t, int32_t) {
  // A press during the getting-ready time is not remembered; the player has to press again after
  // the start.
  if (started) held = true;
  legStartTime = wb_NowTime;
}

void TVorn_Paper::MouseUp(int32_t, int32_t, int32_t, int32_t) {
  held = false;
}

void TVorn_Paper::Tick(int32_t, int32_t) {
  Run(wb_NowTime);
}

void TVorn_Paper::Run(uint32_t now) {
  if (failed || sheetsLeft == 0) {
    if (now - endTime_ <= kPaperClosingMs) return;
    Report();
    EndHostedGame();
    return;
  }
  // From 62, two seconds bring the time to 60 and start the game. Zero is still playable, and the
  // loss comes when the time drops to -1.
  if (now - secondTick_ > kPaperSecondMs && timeLeft >= 0) {
    --timeLeft;
    secondTick_ = now;
    if (timeLeft < 0) return Fail(now);
  }
  if (timeLeft < kPaperGameSeconds + 1 && !started) {
    started = true;
    cutMarker = 1;
  }
  if (timeLeft < 0 || !started) return;
  // A press and release between two ticks never reaches MoveBlade, so it arms nothing and cuts
  // nothing.
  if (held) {
    MoveBlade(now);
  } else if (cutMarker == 0) {
    Cut(now);
    // Cut may have moved the blade, so the next run has to start from where it stands now.
    legStartY = bladeY;
    legStartTime = now;
  }
}

void TVorn_Paper::MoveBlade(uint32_t now) {
  // The place is worked out from the start of the run, so dropped fractions do not add up. At 0.56
  // pixels a millisecond, 100 ms moves 56 pixels.
  const float travelled = float(double(now - legStartTime) * kPaperBladeSpeed * 0.07);
  const int32_t d = int32_t(travelled);
  if (movingUp) {
    bladeY = legStartY - d;
    if (bladeY < kPaperBladeTop) {
      // Starting a new run from the exact end drops the overshoot and keeps the blade within 118
      // to 339.
      bladeY = legStartY = kPaperBladeTop;
      movingUp = false;
      legStartTime = now;
    }
  } else {
    bladeY = legStartY + d;
    if (bladeY > kPaperBladeBottom) {
      bladeY = legStartY = kPaperBladeBottom;
      movingUp = true;
      legStartTime = now;
    }
  }
  cutMarker = 0;
}

void TVorn_Paper::Fail(uint32_t now) {
  failed = true;
  PlaySound("sg01", false);
  SetMiniGameResult(kPaperSheets - sheetsLeft);
  endTime_ = now;
}

void TVorn_Paper::Cut(uint32_t now) {
  const int32_t line = bladeY + kPaperCutLine;
  if (line < stackTop || line > stackBottom) return Fail(now);
  cutMarker = line;
  cutting = true;
  strokeFrame_ = sheetFrame_ = 1;
  strokeTime_ = sheetTime_ = now;
  // Top and picture bottom change by the same amount in opposite directions, so stackBottom stays
  // true without being updated.
  stackTop += thickness;
  pictureBottom -= thickness;
  if (line < stackTop) bladeY = stackTop;
  --sheetsLeft;
  // The last sheet wins even when it falls in the countdown's last second.
  if (sheetsLeft == 0) {
    PlaySound("sg17", false);
    SetMiniGameResult(kPaperSheets);
    endTime_ = now;
  }
}

void TVorn_Paper::Report() const {
  const bool won = !failed;
  if (game_ == kPaperTicketGame) {
    // The ticket is used before the outcome is sent, and the outcome goes out even when no ticket
    // is found.
    const int32_t slot = FindRoleItem(kPaperTicket);
    if (slot >= 0 && wb_Role1) wb_Role1->UseBagItem(3, slot, 0);
    if (auto* sender = MiscFamilySender())
      sender->SendRaceCommand(kPaperReport, std::string(1, char(won ? 1 : 2)));
  }
  if (game_ == kPaperActivityGame) SendActivityResult(won);
}

void TVorn_Paper::Draw() {
  const uint32_t now = wb_NowTime;
  DrawPicture(*background_, Rect{0, 0, 640, 480}, 74, 4, false);
  DrawPicture(*holder_, Rect{2, 0, 42, 236}, 109, 124);
  // The board stays hidden while the time is still above 60, during the getting-ready seconds.
  if (timeLeft <= kPaperGameSeconds) board_->Draw(timeLeft);
  // The picture gets shorter from its lower end while it is drawn further down, so the stack seems
  // to lose sheets from the top.
  DrawPicture(*holder_, Rect{43, 7, 70, pictureBottom}, 115, stackTop + 4);
  DrawPicture(*blade_, Rect{0, 0, 37, 13}, bladeX + 74, bladeY + 4);
  if (failed || (timeLeft < 0 && sheetsLeft > 0))
    DrawPicture(*failBanner_, Rect{0, 0, failBanner_->Width, failBanner_->Height}, 254, 112);
  else if (sheetsLeft == 0)
    DrawPicture(*winBanner_, Rect{0, 0, winBanner_->Width, winBanner_->Height}, 254, 112);
  if (started)
    DrawGameText(99, 364, "材 " + std::to_string(sheetsLeft) + " 片", kPaperTextLook);
  else
    DrawGameText(324, 224, "狂削十片纸张，预备...", kPaperTextLook);
  if (cutting)
    DrawCutting(now);
  else
    DrawWaiting(now);
  DrawPlayAreaFrameStrips(*upDown_, *leftRight_);
}

void TVorn_Paper::DrawWaiting(uint32_t now) {
  if (now - waitTime_ > kPaperWaitFrameMs) {
    waitFrame_ = uint16_t(waitFrame_ % 4 + 1);
    waitTime_ = now;
  }
  const int32_t f = waitFrame_;
  DrawPicture(*waiting_, Rect{(f - 1) * 390, 0, f * 390, 260}, 313, 213);
}

void TVorn_Paper::DrawCutting(uint32_t now) {
  // The stroke's time is not renewed: past its delay it advances on every frame.
  if (now - strokeTime_ > kPaperStrokeDelayMs && strokeFrame_ < 3) {
    if (strokeFrame_ == 1) PlaySound("sg03", false);
    ++strokeFrame_;
  }
  const int32_t f = strokeFrame_;
  DrawInPlayArea(*stroke_, Rect{(f - 1) * 360, 0, f * 360, 300}, kPaperStrokeX[f - 1], 173);
  // The sheet appears with the second stroke frame, though its clock has been running since the
  // cut.
  if (strokeFrame_ == 1) return;
  if (now - sheetTime_ > kPaperSheetFrameMs) {
    ++sheetFrame_;
    sheetTime_ = now;
  }
  // Must come before the drawing below, as kPaperSheetX has four entries.
  if (sheetFrame_ > 4) {
    cutting = false;
    return;
  }
  const int32_t s = sheetFrame_;
  DrawPicture(*sheet_, Rect{(s - 1) * 192, 0, s * 192, 212}, kPaperSheetX[s - 1], 63);
}

void RegisterPaperGame(HostedGameTable& table) {
  for (int32_t n : {6, 26, 51, 63}) {
    // The level is worked out when a game is made, not here, so each start sees the current skill.
    table.makers[n] = [](int32_t game) {
      return std::make_unique<TVorn_Paper>(game, PaperLevel(game));
    };
  }
}
