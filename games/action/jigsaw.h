// TVorn_Jigsaw (games 24, 33, 34, 35 and 50): a 320 by 480 picture cut into a grid of pieces
// that lie shuffled in the right half of the game area; the player drags them onto the board in
// the left half until each lies in its own slot, against a countdown. Kind 0 is three puzzles of
// growing piece counts, kinds 1-3 one each. The game area spans screen x 34-674, y 4-484.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/rect.h"
#include "world/scene/services/hosted_game.h"

class Twb_Mem8bit;
class Twb_PlainPic;

class TVorn_Jigsaw : public HostedGame {
 public:
  struct Piece {
    uint8_t number = 0, column = 0, row = 0, present = 0;
    Rect source;
  };
  static constexpr uint8_t kNoSource = 255;
  static constexpr int32_t kBoardLeft = 34, kPileLeft = 354, kAreaTop = 4;

  // game: the hosted number (game 50 uses up its item when solved).
  TVorn_Jigsaw(uint8_t kind, int32_t game);
  ~TVorn_Jigsaw() override;

  void Shuffle();
  void ResetPieces();
  void Tick(int32_t mouseX, int32_t mouseY) override;
  void Draw() override;
  void LateDraw() override;
  void MouseDown(int32_t button, int32_t shift, int32_t x, int32_t y) override;
  void MouseUp(int32_t button, int32_t shift, int32_t x, int32_t y) override;
  bool IsSolved() const;

  // The right-half slot or the board slot under a screen point; kNoSource when none.
  uint8_t PileSlotAt(int32_t x, int32_t y) const;
  uint8_t BoardSlotAt(int32_t x, int32_t y) const;

  uint8_t kind = 0, level = 1;
  int32_t game = 0;
  std::string pictures[3], previews[3];
  uint8_t count = 0, width = 0, height = 0, columns = 0, rows = 0;
  std::vector<Piece> pieces;   // by piece number, the right half's pieces
  std::vector<int32_t> order;  // the piece number shown in each right-half slot
  std::vector<Piece> board;
  uint8_t pileSource = kNoSource, boardSource = kNoSource;
  int16_t secondsLeft = 0;
  uint32_t countdownTime = 0;
  uint8_t lost = 0, finished = 0, won = 0;

 private:
  void LoadPictures();
  void PickPictures();
  void NextLevel();
  void SolvedTest();
  Rect SlotRect(int32_t left, int32_t slot) const;
  void DrawPiece(const Piece& piece, int32_t x, int32_t y) const;

  std::unique_ptr<Twb_PlainPic> picture_;
  std::unique_ptr<Twb_Mem8bit> preview_;
};

void RegisterJigsawGames(HostedGameTable& table);
