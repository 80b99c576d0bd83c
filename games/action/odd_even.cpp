/*
 * Runs a dice bet on odd or even as a small state machine driven by Draw. MouseDown only records
 * the bet and the throw and leave requests; Draw starts the roll once both a throw and a bet
 * exist, StepRoll advances it, and ShowResult judges it. rollCounter links them: when it stands at
 * kRollSteps, Draw shows the result instead of the prompt. The table is left on request or 3000 ms
 * after the first result.
 */
#include "games/action/odd_even.h"

#include <string>

#include "base/now_time.h"
#include "base/shared_random.h"
#include "games/action/game_end.h"
#include "games/host/banner_text.h"
#include "games/host/game_pictures.h"
#include "games/host/named_picture.h"
#include "games/host/table_game_end.h"
#include "gfx/simplified_chinese.h"

namespace {

constexpr uint32_t kOddEvenStep = 200, kOddEvenLeaveDelay = 3000;
constexpr int32_t kOddEvenTextX = 330, kOddEvenTextY = 90;

std::string OddEvenName(std::string name, bool simplified) {
  return simplified ? name + "s" : name;
}

}  // namespace

Tmev_OddEvenGame::Tmev_OddEvenGame() {
  const bool simplified = IsSimplifiedChinese(0);
  const std::unique_ptr<Twb_MrgFile> backgrounds = OpenOptionalArchive("pic\\GambleB2.mrg");
  background_ = LoadGameJpeg(backgrounds.get(), "BG2");
  const std::unique_ptr<Twb_MrgFile> sheets = OpenOptionalArchive("pic\\Gamble2.mrg");
  for (size_t i = 0; i < faces_.size(); ++i)
    faces_[i] = LoadGameSprite(sheets.get(), std::to_string(i + 1));
  for (size_t i = 0; i < throwFrames_.size(); ++i)
    throwFrames_[i] = LoadGameSprite(sheets.get(), std::to_string(100 + i));
  throwUp_ = LoadGameSprite(sheets.get(), OddEvenName("Throw1", simplified));
  throwDown_ = LoadGameSprite(sheets.get(), OddEvenName("Throw2", simplified));
  const std::unique_ptr<Twb_MrgFile> table = OpenOptionalArchive("pic\\Gamble1.mrg");
  leaveUp_ = LoadGameSprite(table.get(), OddEvenName("Leavea", simplified));
  leaveDown_ = LoadGameSprite(table.get(), OddEvenName("Leaveb", simplified));
  const char* bets[] = {"gbl001", "gbl002", "gbl003", "gbl004"};
  for (size_t i = 0; i < betPictures_.size(); ++i)
    betPictures_[i] = FindNamedPicture(OddEvenName(bets[i], simplified));
}

Tmev_OddEvenGame::~Tmev_OddEvenGame() = default;

void Tmev_OddEvenGame::MouseDown(int32_t button, int32_t /*shift*/, int32_t x, int32_t y) {
  rollCounter = 0;
  if (button != 0) return;
  // The request stays set until a roll ends, so a throw pressed before betting starts as soon as a
  // bet is made.
  if (kThrowRect.Contains(x, y)) throwLook = throwRequest = true;
  if (kLeaveRect.Contains(x, y)) leaveLook = leaveRequest = true;
  if (kOddRect.Contains(x, y)) {
    oddChosen = betMade = true;
    evenChosen = false;
    bet = 0;
  }
  if (kEvenRect.Contains(x, y)) {
    evenChosen = betMade = true;
    oddChosen = false;
    bet = 1;
  }
}

void Tmev_OddEvenGame::DrawButtons() {
  DrawWholePicture(*background_, 0, 0, false);
  DrawWholePicture(throwLook ? *throwDown_ : *throwUp_, kThrowRect.left, kThrowRect.top);
  DrawWholePicture(leaveLook ? *leaveDown_ : *leaveUp_, kLeaveRect.left, kLeaveRect.top);
  // The pictures come in pairs, plain then chosen: 0 and 1 for odd, 2 and 3 for even.
  DrawNamedPicture(betPictures_[oddChosen ? 1 : 0], kOddRect.left, kOddRect.top);
  DrawNamedPicture(betPictures_[evenChosen ? 3 : 2], kEvenRect.left, kEvenRect.top);
}

void Tmev_OddEvenGame::StepRoll() {
  stepWatch_.Start();
  if (stepWatch_.Passed(kOddEvenStep)) {
    ++frame;
    ++rollCounter;
  }
  // Only frame goes back to 0; rollCounter keeps its value so that the same Draw goes on to
  // ShowResult. Clearing throwRequest keeps the next Draw from starting another roll.
  if (frame == kRollSteps) {
    frame = 0;
    throwRequest = false;
    dice = {SharedRandom(6), SharedRandom(6)};
  }
}

void Tmev_OddEvenGame::ShowResult() {
  rolling = false;
  // A die value is an index into faces_, so 0 shows the picture named "1".
  DrawWholePicture(*faces_[size_t(dice[0])], 390, 230);
  DrawWholePicture(*faces_[size_t(dice[1])], 420, 205);
  // bet is 0 for odd and 1 for even, so it can be compared directly with the parity as a number.
  const bool won = uint8_t(SumIsEven() ? 1 : 0) == bet;
  SetMiniGameResult(won ? 1 : 0);
  DrawBannerText(kOddEvenTextX, kOddEvenTextY, won ? "你赢了" : "你输了");
  // ShowResult runs on each draw while the result stands; taking the time only once lets the leave
  // delay run out.
  if (!resultShown) {
    resultShown = true;
    resultTime = wb_NowTime;
  }
}

void Tmev_OddEvenGame::Draw() {
  DrawButtons();
  if (throwRequest && betMade) rolling = true;
  if (rolling) {
    StepRoll();
  } else if (rollCounter != kRollSteps) {
    DrawBannerText(kOddEvenTextX, kOddEvenTextY, "请选择单或双");
  }
  if (frame >= 1 && frame < kRollSteps) {
    DrawWholePicture(*throwFrames_[size_t(frame)], 300, 0);
  } else if (rollCounter == kRollSteps) {
    ShowResult();
  }
  if ((resultShown && wb_NowTime - resultTime > kOddEvenLeaveDelay) || leaveRequest) {
    LeaveHostedTable();
    return;
  }
}

void RegisterOddEvenGame(HostedGameTable& table) {
  table.makers[21] = [](int32_t) { return std::make_unique<Tmev_OddEvenGame>(); };
}
