// What every skill show shares for the whole run: the ten show-script archives and the nine
// effect picture archives, the number of the archive whose script is being loaded, the show
// speed factor, the caption progress table, the on-screen test and the sound tables of the
// self-created arts. The skill data manager makes it when it is created and frees it with itself.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "base/globals.h"
#include "base/text_array.h"

class Twb_MrgFile;

inline constexpr int32_t kShowArchiveCount = 10;        // "dat\KKF.dat" (1) .. "dat\KKF10.dat" (10)
inline constexpr int32_t kShowPictureArchiveCount = 9;  // "pic\KongFu.mrg" (1) .. "pic\KongFu9.mrg"
// The archive number while the manager builds the script of a self-created art itself.
inline constexpr int32_t kSelfMadeShowArchive = 99;
inline constexpr int32_t kNormalShowSpeed = 10;  // 0 is the fastest
inline constexpr size_t kCaptionEntries = 500;

// One fighter's caption: his id (0: a free entry) and the caption's frame.
struct CaptionProgress {
  int32_t fighterId = 0;
  int32_t frame = 0;
};

// A named picture of the effect picture archives: none when no archive holds it.
struct ShowPictureEntry {
  Twb_MrgFile* archive = nullptr;
  int32_t entry = -1;
};

class KFShowState {
 public:
  // Opens the nineteen archives under the data root. A missing archive is made empty; a damaged
  // one is logged and left out: no entry is ever found in either.
  KFShowState();
  ~KFShowState();
  KFShowState(const KFShowState&) = delete;
  KFShowState& operator=(const KFShowState&) = delete;

  // Archive 1 .. 10; null for another number or an archive left out.
  Twb_MrgFile* ShowArchive(int32_t number) const;
  // Archive 1 .. 9; null likewise.
  Twb_MrgFile* PictureArchive(int32_t number) const;
  // The picture entry of that name in the first picture archive that holds it, searched in the
  // order 2, 9, 8, 7, 6, 5, 4, 3, 1, or in the given order of archive numbers.
  ShowPictureEntry FindPicture(std::string_view name) const;
  ShowPictureEntry FindPicture(std::string_view name, std::span<const int32_t> order) const;

  // 1 .. 10 for the show archive of the script about to be loaded, kSelfMadeShowArchive while a
  // self-created art's script is built.
  int32_t CurrentArchive = 0;
  // Scales every show's page interval; each page step rewrites it.
  int32_t SpeedFactor = 0;
  std::array<CaptionProgress, kCaptionEntries> Captions{};

 private:
  std::array<std::unique_ptr<Twb_MrgFile>, kShowArchiveCount> showArchives_;
  std::array<std::unique_ptr<Twb_MrgFile>, kShowPictureArchiveCount> pictureArchives_;
};

inline Global<KFShowState> ShowState;

// A picture anchored at (x, y) of the 800 x 600 screen is drawn only when this holds:
// -200 <= x <= 800 and -200 <= y <= 600.
bool IsNearScreen(int64_t x, int64_t y);

// The sound of a self-created art by its sound number 1 .. 120: the sound entry played and the
// title the light-effect builder lists. A number outside 1 .. 120 is a RangeError.
extern const TextArray<1, 120> SelfArtSoundNames;
extern const TextArray<1, 120> SelfArtSoundTitles;
