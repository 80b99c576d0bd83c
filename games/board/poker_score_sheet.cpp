/*
 * Reads the result of a card game from its message and shows it on a form with two buttons and a
 * countdown. ReadPokerResult gives the winner and up to three losers, and ShowResult turns them
 * into lines, amounts and mark counts. Paint draws those stored values, so a change to the result
 * shows after another ShowResult call. The countdown runs through Tick and ends the same way as
 * the second button.
 */
#include "games/board/poker_score_sheet.h"

#include <algorithm>
#include <cstdio>

#include "base/errors.h"
#include "games/board/sgame_widgets.h"
#include "games/board/wex_game_parts.h"
#include "games/board/wex_num.h"
#include "games/host/game_pictures.h"
#include "gfx/sprites/frame_pics.h"
#include "gfx/wb_pic.h"
#include "gfx/wb_tpu_chin.h"
#include "net/msg_fields.h"
#include "world/men/managers/player_manager.h"

namespace {

constexpr uint16_t kPokerSheetCyan = 0x07FF, kPokerSheetRed = 0xF800;
constexpr int32_t kPokerSheetCountdown = 15;

// Leaves name untouched when it returns false, whether the manager, the index or the player is
// missing.
bool PokerSheetPlayerName(int32_t id, std::string& name) {
  if (!PlayerManager) return false;
  const int32_t index = PlayerManager->GetIndexById(id);
  const Twb_Player* player = index >= 0 ? PlayerManager->GetPlayer(index) : nullptr;
  if (!player) return false;
  name = GetPlayerName(*player);
  return true;
}

std::string PokerSheetAmount(char sign, int32_t value) {
  char number[24];
  // Pads to 12 characters, so amounts of different length end in the same column if the digits are
  // equally wide: 1300 gets eight spaces between sign and number.
  std::snprintf(number, sizeof number, "%12s", std::to_string(value).c_str());
  return std::string(1, sign) + number;
}

// Large outlined text wrapped at 160; an amount is never wrapped, so that its last digits stay
// on its line.
void PokerSheetText(int32_t x, int32_t y, uint16_t colour, const std::string& text, bool amount) {
  if (!FramePic || !FramePic->Pixels || !TextRenderer || text.empty()) return;
  const int32_t width = amount ? std::max(160, Twb_Chinese::TextWidthLarge(text, 1)) : 160;
  TextRenderer->DrawTextLargeToPic(x, y, 1, colour, 0, width, 48, text, *FramePic, 1);
}

}  // namespace

PokerResult ReadPokerResult(std::string_view body) {
  MsgFieldReader r(body);
  PokerResult result;
  result.winner = r.Int();
  result.won = r.Int();
  while (!r.AtEnd() && result.losers.size() < 3) {
    PokerLoser loser;
    loser.id = r.Int();
    loser.cardsLeft = r.Byte();
    loser.multiplier = r.Byte();
    loser.lost = r.Int();
    result.losers.push_back(loser);
  }
  return result;
}

int32_t DoublingMarks(uint8_t multiplier) {
  int32_t marks = 0;
  // Counts halvings down to 1: 8 gives 3 marks, 2 gives 1, and 0 or 1 gives none. Values between
  // powers of two round down, so 3 gives 1.
  for (uint32_t m = multiplier; m > 1; m /= 2) ++marks;
  return marks;
}

TWex_PScoreForm::TWex_PScoreForm(Twb_MrgFile* archive, int32_t x, int32_t y,
                                 std::function<void()> onAgain, std::function<void()> onQuit)
    : TWex_MsgForm(archive, "F_desk"),
      MarkPicture(LoadGameSprite(archive, "F_X2")),
      Countdown(std::make_unique<TWex_Num>(archive, 0)) {
  SetBounds(uint16_t(x), uint16_t(y), 370, 270);
  FirstButton = std::make_unique<TB_SGameBtn>(archive, "Btn_Again");
  FirstButton->SetBounds(uint16_t(x + 100), uint16_t(y + 225), 70, 34);
  SecondButton = std::make_unique<TB_SGameBtn>(archive, "Btn_Over");
  SecondButton->SetBounds(uint16_t(x + 200), uint16_t(y + 225), 70, 34);
  for (TB_SGameBtn* b : {FirstButton.get(), SecondButton.get()}) b->ButtonKind = 2;
  // Both callbacks must be set, since calling an empty std::function throws.
  FirstButton->OnClick = [onAgain](TShiftState, int32_t) { onAgain(); };
  SecondButton->OnClick = [onQuit](TShiftState, int32_t) { onQuit(); };
  Countdown->SetBounds(uint16_t(x + 185), uint16_t(y + 135), 55, 55);
  // The move has to come after the second button's lambda has copied onQuit, or the button would
  // be left without a usable callback.
  Countdown->OnTimeUp = std::move(onQuit);
}

TWex_PScoreForm::~TWex_PScoreForm() = default;

void TWex_PScoreForm::ShowResult(const PokerResult& result) {
  Show();
  // Started before the names are looked up, so the sheet also times out when a name is not found.
  Countdown->Start(kPokerSheetCountdown);
  SheetLines.fill({});
  Amounts.fill({});
  Marks.fill(0);
  std::string name;
  // Without the winner's name the sheet stays blank. A loser without a name ends the filling, and
  // the rows before it remain.
  if (!PokerSheetPlayerName(result.winner, name)) return;
  SheetLines[0] = {name, kPokerSheetCyan};
  SheetLines[1] = {"獲勝", kPokerSheetRed};
  Amounts[0] = PokerSheetAmount('+', result.won);
  for (size_t i = 0; i < result.losers.size(); ++i) {
    const PokerLoser& loser = result.losers[i];
    if (!PokerSheetPlayerName(loser.id, name)) return;
    SheetLines[2 * i + 2] = {name, kPokerSheetCyan};
    SheetLines[2 * i + 3] = {"剩余" + std::to_string(loser.cardsLeft) + "张", kPokerSheetRed};
    Amounts[i + 1] = PokerSheetAmount('-', loser.lost);
    Marks[i] = DoublingMarks(loser.multiplier);
  }
}

void TWex_PScoreForm::Paint() {
  TWex_MsgForm::Paint();
  for (size_t i = 0; i < SheetLines.size(); ++i)
    PokerSheetText(X + 10, Y + 10 + 27 * int32_t(i), SheetLines[i].colour, SheetLines[i].text,
                   false);
  for (size_t i = 0; i < Amounts.size(); ++i)
    PokerSheetText(X + 210, Y + 37 + 54 * int32_t(i), kPokerSheetRed, Amounts[i], true);
  for (int32_t loser = 1; loser <= 3; ++loser) {
    // Marks run to the right from X + 120, 26 apart, on the loser's amount row.
    for (int32_t k = 1; k <= Marks[size_t(loser - 1)]; ++k)
      DrawWexPicture(MarkPicture.get(), X + 94 + 26 * k, Y + 37 + 54 * loser);
  }
}

void TWex_PScoreForm::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  TWex_MsgForm::Draw(handler);
  Countdown->Draw();
}

void TWex_PScoreForm::Tick() {
  // A hidden sheet does not count down, so Tick cannot trigger the quit callback after the sheet
  // is closed.
  if (Visible) Countdown->Tick();
}
