// The script of a skill show as an entry of the show archives holds it (all numbers
// little-endian): three header bytes, the lead-in's last page, the motion kind, the last page
// index N, then N + 1 pages, the frame time, two sound names of 61 bytes (a length byte and up
// to 60 bytes), the two sound pages and two spare bytes. A page is its picture count P, its
// extra count E, E extra records of 77 bytes and P picture items of 75 bytes.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/rect.h"

// An item's picture index when it names no picture; never inside a picture list.
inline constexpr uint16_t kNoPictureIndex = 0xFFFF;

// One picture of a page: [dx:2][dy:2][flag:1][name: 51][index:2][spare:1][source: 4 x 4].
struct TPagePicture {
  static constexpr size_t kFileSize = 75;
  static constexpr size_t kNameField = 51;

  int16_t dx = 0, dy = 0;  // from the point the page is drawn at
  // Non-zero: a picture index outside the picture list ends the drawing of the page.
  uint8_t flag = 0;
  std::string name;           // the decimal number of the picture entry, at most 50 bytes
  Rect source;                // the part of the picture drawn
  uint16_t pictureIndex = 0;  // into the show's picture list, once prepared
  uint8_t spare = 0;
};

// Kept with its page, not played: [2][2][1][text: 61][2][1][4][4].
struct TPageExtra {
  static constexpr size_t kFileSize = 77;
  static constexpr size_t kTextField = 61;

  int16_t word1 = 0, word2 = 0;
  uint8_t byte1 = 0;
  std::string text;
  int16_t word3 = 0;
  uint8_t byte2 = 0;
  int32_t long1 = 0, long2 = 0;
};

struct TPageData {
  std::vector<TPagePicture> pictures;
  std::vector<TPageExtra> extras;
  uint8_t preparedCount = 0;  // items given their picture index
};

struct TFileType {
  static constexpr size_t kSoundField = 61;

  uint8_t lastPage = 0;  // the script holds this + 1 pages
  std::vector<TPageData> pages;
  int16_t frameTime = -1;  // sets the page interval of the motion
  uint8_t kind = 0;        // the motion kind
  std::string sound1, sound2;
  int16_t soundPage1 = -1, soundPage2 = -1;
  std::array<uint8_t, 2> spare{};
  uint8_t leadInLast = 0;  // pages 0 to this one play in place first
};

struct ShowScriptEntry {
  std::array<uint8_t, 3> header{};  // kept, not played
  TFileType script;
};

// The entry's script; none when its counts run past its end.
std::optional<ShowScriptEntry> ParseShowScript(std::string_view bytes);
