/*
 * Shows the end of a round and turns the player's choice into one of two callbacks. ShowResult
 * makes the sheet visible, stores the kind, starts the countdown and builds the text lines; Paint
 * later draws from that stored data. Tick drives the countdown, whose end takes the same path as
 * the over button, through Quit. The sheet hides itself and calls back, leaving requests and game
 * state to its owner.
 */
#include "games/board/chess_mj_score.h"

#include <cstdio>

#include "games/board/sgame_widgets.h"
#include "games/board/wex_game_parts.h"
#include "games/board/wex_num.h"
#include "games/host/game_pictures.h"
#include "gfx/sprites/frame_pics.h"
#include "gfx/wb_pic.h"
#include "gfx/wb_tpu_chin.h"

namespace {

constexpr int32_t kScoreSheetW = 370, kScoreSheetH = 270;
constexpr int32_t kScoreCountdownSeconds = 15;
constexpr int32_t kScoreItems = 7;
// Index n is the text for bit n of the bits argument, so the order here must match the server's
// bit numbers.
constexpr const char* kScoreItemTexts[kScoreItems] = {
    "将帅同国 2台", "清 一 色 1台", "五卒连锁 5台", "五兵连锁 5台",
    "海底捞月 1台", "天    胡 2台", "自    摸 1台"};
constexpr uint16_t kScoreWhite = 0xFFFF, kScoreCyan = 0x07FF, kScoreRed = 0xF800;

void DrawScoreText(bool large, int32_t x, int32_t y, uint16_t colour, int32_t width,
                   int32_t lineHeight, const std::string& text) {
  if (!FramePic || !FramePic->Pixels || !TextRenderer || text.empty()) return;
  if (large) {
    TextRenderer->DrawTextLargeToPic(x, y, 1, colour, 0, width, lineHeight, text, *FramePic, 1);
  } else {
    TextRenderer->DrawTextToPic(x, y, 1, colour, 0, width, lineHeight, text, *FramePic, 1);
  }
}

std::unique_ptr<TB_SGameBtn> ScoreButton(Twb_MrgFile* archive, const char* picture, int32_t x,
                                         int32_t y) {
  auto button = std::make_unique<TB_SGameBtn>(archive, picture);
  button->ButtonKind = 2;
  button->SetBounds(uint16_t(x), uint16_t(y), 70, 34);
  return button;
}

}  // namespace

TWex_ScoreForm::TWex_ScoreForm(Twb_MrgFile* archive, uint16_t x, uint16_t y)
    : TWex_MsgForm(archive, "F_back2"),
      WinPicture(LoadGameSprite(archive, "Btn_fu")),
      FedPicture(LoadGameSprite(archive, "Btn_gun")),
      DrawnPicture(LoadGameSprite(archive, "Str_draw")),
      Countdown(std::make_unique<TWex_Num>(archive, 0)) {
  SetBounds(x, y, kScoreSheetW, kScoreSheetH);
  // Positions are absolute and worked out from x and y here. With the table's (347, 108) the
  // countdown lands on (532, 243), where the move clock also stands.
  Countdown->SetBounds(uint16_t(x + 185), uint16_t(y + 135), 55, 55);
  Countdown->OnTimeUp = [this] { Quit(); };
  FirstButton = ScoreButton(archive, "Btn_Again", x + 100, y + 225);
  SecondButton = ScoreButton(archive, "Btn_Over", x + 200, y + 225);
  FirstButton->OnClick = [this](TShiftState, int32_t) { PlayAgain(); };
  SecondButton->OnClick = [this](TShiftState, int32_t) { Quit(); };
}

TWex_ScoreForm::~TWex_ScoreForm() = default;

void TWex_ScoreForm::ShowResult(uint8_t kind, int32_t points, uint8_t bits, int32_t perPoint,
                                int32_t baseStake) {
  Show();
  ResultKind = kind;
  Countdown->Start(kScoreCountdownSeconds);
  ScoreLines.clear();
  TotalLine = {};
  // A drawn game has no items or total; both were cleared above, so nothing of the last round
  // remains.
  if (kind != 1 && kind != 2) return;
  for (int32_t bit = 0; bit < kScoreItems; ++bit) {
    if (!(bits & (1u << bit))) continue;
    const int32_t k = int32_t(ScoreLines.size());
    // Items fill two columns by how many came before, not by bit number: the first three at y 89,
    // 115 and 141, and the fourth at 89 + 78 - 78 = 89 in the second column.
    const bool firstColumn = k < 3;
    ScoreLines.push_back({kScoreItemTexts[bit], firstColumn ? 10 : 160,
                          firstColumn ? 89 + 26 * k : 89 + 26 * k - 78, 300, 26, kScoreCyan});
  }
  char total[64];
  // The product is computed in 64 bits, so large stakes cannot overflow an int32_t; 3 points at
  // 100 each with a base of 200 give 500.
  std::snprintf(total, sizeof total, "总计:%d台 %lld两", points,
                (long long)points * perPoint + baseStake);
  TotalLine = {total, 10, 193, 300, 26, kScoreRed};
}

void TWex_ScoreForm::Paint() {
  TWex_MsgForm::Paint();
  if (ResultKind == 1 || ResultKind == 2) DrawWexPicture(WinPicture.get(), X + 10, Y + 26);
  if (ResultKind == 2) DrawWexPicture(FedPicture.get(), X + 10, Y + 52);
  if (ResultKind == 3) DrawWexPicture(DrawnPicture.get(), X + 10, Y + 52);
  if (ResultKind != 1 && ResultKind != 2) return;
  for (const WexMsgLine& line : Lines) {
    DrawScoreText(true, line.x, line.y - 5, kScoreWhite, 2 * line.width, 22, line.text);
  }
  for (const WexMsgLine& line : ScoreLines) {
    DrawScoreText(false, X + line.x, Y + line.y, line.colour, line.width, line.height, line.text);
  }
  DrawScoreText(true, X + TotalLine.x, Y + TotalLine.y, kScoreRed, 300, 36, TotalLine.text);
}

void TWex_ScoreForm::Draw(Twb_MenuHandler& handler) {
  TWex_MsgForm::Draw(handler);
  if (Visible) Countdown->Draw();
}

void TWex_ScoreForm::Tick() {
  if (Visible) Countdown->Tick();
}

void TWex_ScoreForm::PlayAgain() {
  // Hiding the sheet is enough to hold the countdown, since Tick and Draw skip it while hidden.
  Visible = false;
  if (OnPlayAgain) OnPlayAgain();
}

void TWex_ScoreForm::Quit() {
  Visible = false;
  Countdown->Running = false;
  // The table's handler marks the game as ending but does not free it, so the sheet is still alive
  // when this call returns.
  if (OnQuit) OnQuit();
}
