// TWex_PScoreForm, the card table's score sheet: the winner and up to three losers with their
// cards left, doubling marks and amounts, a 15-second countdown, and Again and Over.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "games/board/wex_msg_form.h"

class TWex_Num;

struct PokerLoser {
  int32_t id = 0;
  uint8_t cardsLeft = 0;
  uint8_t multiplier = 0;
  int32_t lost = 0;
};

// 204's payload: [winner:4][won:4] then at most three [id:4][left:1][multiplier:1][lost:4];
// further records are ignored. A record cut short is a RangeError.
struct PokerResult {
  int32_t winner = 0;
  int32_t won = 0;
  std::vector<PokerLoser> losers;
};
PokerResult ReadPokerResult(std::string_view body);

// The halvings that bring the multiplier down to 1 (0 for 0 and 1).
int32_t DoublingMarks(uint8_t multiplier);

struct PokerSheetLine {
  std::string text;
  uint16_t colour = 0;
};

class TWex_PScoreForm : public TWex_MsgForm {
 public:
  // At (x, y), 370 x 270, with Again and Over wired to the callbacks.
  TWex_PScoreForm(Twb_MrgFile* archive, int32_t x, int32_t y, std::function<void()> onAgain,
                  std::function<void()> onQuit);
  ~TWex_PScoreForm() override;

  void ShowResult(const PokerResult& result);
  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  // Runs the countdown while visible; its end is Over.
  void Tick();

  std::unique_ptr<Twb_Mem8bit> MarkPicture;
  std::array<PokerSheetLine, 8> SheetLines{};
  std::array<std::string, 4> Amounts{};
  std::array<int32_t, 3> Marks{};
  std::unique_ptr<TWex_Num> Countdown;
};
