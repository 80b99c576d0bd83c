// Builds the script entries of the skill-show archives ("dat\KKF*.dat"): fixtures for the tests
// and benchmarks, and the content generator's shows.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct ShowPictureSpec {
  int16_t dx = 0, dy = 0;
  uint8_t flag = 0;
  std::string name;  // at most 50 bytes
  int32_t left = 0, top = 0, right = 0, bottom = 0;
  uint16_t index = 0;  // as stored; the client replaces it
  uint8_t spare = 0;
};

// An extra record: [2][2][1][text: 61][2][1][4][4]; the client keeps it and does not play it.
struct ShowExtraSpec {
  int16_t word1 = 0, word2 = 0;
  uint8_t byte1 = 0;
  std::string text;  // at most 60 bytes
  int16_t word3 = 0;
  uint8_t byte2 = 0;
  int32_t long1 = 0, long2 = 0;
};

struct ShowPageSpec {
  std::vector<ShowPictureSpec> pictures;
  std::vector<ShowExtraSpec> extras;
};

struct ShowScriptSpec {
  std::array<uint8_t, 3> header{};
  uint8_t leadInLast = 0;
  uint8_t kind = 0;
  std::vector<ShowPageSpec> pages;  // 1 to 256; the last page index is their count - 1
  int16_t frameTime = 20;
  std::string sound1, sound2;  // at most 60 bytes each
  int16_t soundPage1 = -1, soundPage2 = -1;
  std::array<uint8_t, 2> spare{};
};

std::string ShowScriptBytes(const ShowScriptSpec& script);
