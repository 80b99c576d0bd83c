// TZamet_FindError, spot the differences (game 32): two copies of a picture side by side, the
// right one with changed spots the player clicks. Five levels of 3, 5, 7, 9 and 11 differences,
// five wrong clicks allowed, three hint tokens, 99 seconds from the first click for the lot.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "games/host/vorn_number.h"
#include "world/scene/services/hosted_game.h"

class Twb_Mem8bit;
class Twb_PlainPic;

class TZamet_FindError : public HostedGame {
 public:
  static constexpr int32_t kPictures = 15, kSpots = 20, kMarks = 5;
  enum State : int32_t { kWaiting = 0, kPlaying = 1, kFailed = 2, kWon = 3, kTimeOver = 4 };
  struct Entry {
    int32_t spot = 0;
    bool toFind = true;
    std::unique_ptr<Twb_Mem8bit> patch;
  };
  struct WrongMark {
    int32_t x = 0, y = 0;  // screen
    uint16_t counter = 0;
  };

  TZamet_FindError();
  ~TZamet_FindError() override;

  void Tick(int32_t mouseX, int32_t mouseY) override;
  void Draw() override;
  void MouseDown(int32_t button, int32_t shift, int32_t x, int32_t y) override;

  void SetUpLevel();
  void UseHint();
  // The position of the spot in the level's list, -1 when it is not there.
  int32_t IndexInLevel(int32_t spot) const;
  // The patch entry of a spot, both counted from 0: picture 2, spot 4 is "G305".
  static std::string PatchName(int32_t picture, int32_t spot);
  // The play-area corner of the level's spot.
  static void SpotCorner(int32_t picture, int32_t spot, int32_t& x, int32_t& y);

  int8_t levelsLeft = 4, loadedLevel = 0, chances = 4, tokens = 2;
  std::array<bool, kPictures + 1> usedPictures{};
  int32_t state = kWaiting;
  bool over = false;
  uint32_t startTime = 0, endTime = 0, hintTime = 0;
  int32_t secondsLeft = 99;
  int32_t hintX = 0, hintY = 0;  // play area
  int32_t picture = 0, count = 0, remaining = 0;
  std::vector<Entry> entries;
  std::vector<int32_t> found;
  std::array<bool, kSpots> usedSpots{};
  std::array<WrongMark, kMarks> marks{};
  int32_t lastMark = -1;
  // The level's picture and the hint token: their sizes make the click areas.
  std::unique_ptr<Twb_Mem8bit> pictureFace, token;

 private:
  void Click(int32_t x, int32_t y);
  void DrawPlay();
  void DrawCentred(const Twb_Mem8bit& mark, const Entry& entry);

  TVorn_Number board_;
  std::unique_ptr<Twb_PlainPic> background_;
  std::unique_ptr<Twb_Mem8bit> chance_, foundMark_, wrongMark_, question_;
};

void RegisterSpotDifferencesGame(HostedGameTable& table);
