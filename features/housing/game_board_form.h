// The home game board: a modal list of thirty small games, twelve lines at a time; a line chosen
// starts its game through the scene controller, which hosts every mini-game.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/form_global.h"
#include "ui/scroll_form.h"

class Twb_Button;

class Tmev_Game_BoardForm final : public TVorn_ScrollForm {
 public:
  static constexpr int32_t kGames = 30, kRows = 12;

  Tmev_Game_BoardForm();

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  // The game of the line under the point started, then the board closed.
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // The thirty names listed (an earlier list replaced) and the shown lines set; the window
  // focused and modal.
  void ShowGames();
  // The board freed; nothing started, nothing sent.
  void Close();
  // The cancel button: the board closes, and no later game counts as the board's.
  void Cancel();
  // The board line (1..30) whose name the screen point lies on; 0 for none.
  int32_t LineAt(int32_t x, int32_t y) const;
  // The game a board line starts: games 10 and 17 are not on the board.
  static int32_t GameOfLine(int32_t line);

  int32_t ShownLines = 0;
  std::vector<std::string> Names;
  Twb_Button* CancelButton = nullptr;

 private:
  int32_t track_ = -1;
};

inline FormGlobal<Tmev_Game_BoardForm> GameBoardForm;

// Every opener's steps: the board made and registered when missing, its games shown, and the
// housing handler's BoardOpen set.
void OpenHomeGameBoard();
