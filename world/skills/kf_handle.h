// One loaded skill show: its script, the pictures the script uses and the state of its playback.
// The skill data manager keeps the handles in its show cache, loads each once and draws it every
// frame for its caller until it reports its end, then rewinds it for the next use.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "world/skills/frame_watch.h"
#include "world/skills/show_script.h"

class KFShowState;
class Twb_MrgFile;

// A picture of the show: its number (0: no archive holds it, nothing is drawn), where it lies,
// its slot in the shared picture cache (0 until placed there) and its width (the entry's first
// four bytes).
struct TShowPictureRef {
  int32_t number = 0;
  Twb_MrgFile* archive = nullptr;
  int32_t entry = 0;
  int32_t cacheSlot = 0;
  int32_t width = 0;
};

class NQV_KFHandle {
 public:
  static constexpr size_t kMemoPairs = 100;
  static constexpr int32_t kStartFrameTime = 15;
  static constexpr int32_t kLastPlayablePage = 79;
  static constexpr int32_t kPathStep = 70;  // pixels

  // The shared state gives the archives and the speed factor; it outlives the handle.
  explicit NQV_KFHandle(KFShowState& state);

  // Reads the entry of the show archive whose number the shared state holds (nothing with a
  // number outside 1 .. 10), then prepares the pictures. An entry whose counts run past its end
  // loads as an empty show, which ends at its first drawing.
  void LoadScript(int32_t entryIndex, std::string_view entryName, int32_t showId);
  // Builds the picture list from the pages' picture names (the manager calls it for the scripts
  // it builds itself). With the full skill-show option off it stays empty unless the show is
  // always shown or the current page starts with picture "160".
  void PreparePictures();
  void ResetPictureMemo();
  // The picture index the memo holds for the number; else -1, after writing (count, number) at
  // the memo's next position.
  int32_t FindPictureMemo(int32_t pictureCount, int32_t number);
  // "900001", "900004", "900005", "900011", "900012", "900013", "900014".
  static bool IsAlwaysShown(std::string_view entryName);

  // One frame at the caster and the target (screen pixels), additive: true once the show has
  // run to its end.
  bool Draw(int32_t casterX, int32_t casterY, int32_t targetX, int32_t targetY);
  // The same colour-keyed; the flag is the caller's and not used.
  bool DrawPlain(int32_t casterX, int32_t casterY, int32_t targetX, int32_t targetY, int32_t flag);
  // Back to page 0 with the path to be built again.
  void Rewind();

  std::array<uint8_t, 3> header{};
  TFileType script;
  std::vector<TShowPictureRef> pictures;
  int32_t frameTime = kStartFrameTime;  // the script's, once loaded
  bool alwaysShown = false;
  // Set by the manager to the page count of a self-created art's show.
  int32_t selfMadePageCount = 0;
  int32_t page = 0;
  int32_t showId = 0;

  // Playback state.
  bool inLeadIn = true;
  bool needsPath = true;
  bool longSoundPlayed = false;  // this loop's page of picture 1000 or more has sounded
  bool soundPlayed = false;      // a page sound has played in this run
  // Path points, offsets from the caster.
  std::vector<int32_t> pathX, pathY;
  int32_t pathIndex = 0;
  int32_t cursorX = 0, cursorY = 0;  // the moving point while the path is built
  int32_t riseOriginX = 0, riseOriginY = 0;
  int32_t stepCount = 0;
  int32_t mirrorPhase = 0;  // 0 .. 3
  float distance = 0;
  int32_t distanceWhole = 0;

 private:
  // How a page is drawn besides its point: additive or plain, and where the joint-attack light
  // is aimed (additive only).
  struct PageDrawing {
    bool plain = false;
    int32_t lightX = 0, lightY = 0;
  };

  // Draws the current page at the point and steps it; true on a completed loop.
  bool DrawPage(const PageDrawing& drawing, int64_t x, int64_t y);
  void DrawPictures(const PageDrawing& drawing, const TPageData& page, int64_t x, int64_t y,
                    bool& allOnScreen);
  void PlayPageSounds(const TPageData& page, bool allOnScreen);
  void PlayPlainPageSounds();
  bool StepPage();
  uint32_t PageInterval(int32_t factor) const;
  // Draws the motion after the lead-in; true when the show ends.
  bool DrawMotion(const PageDrawing& drawing, int64_t casterX, int64_t casterY, int64_t targetX,
                  int64_t targetY);
  bool DrawWindowed(const PageDrawing& drawing, int64_t casterX, int64_t casterY, int32_t stride,
                    int32_t window);
  bool Play(const PageDrawing& drawing, int32_t casterX, int32_t casterY, int32_t targetX,
            int32_t targetY);

  // The path towards the target offset, built at the first motion frame.
  void BuildPath(int32_t targetX, int32_t targetY, bool plain);
  void StepPath(int32_t targetX, int32_t targetY);
  void StraightStep(int32_t targetX, int32_t targetY);
  void InsertRisePoints();

  TShowPictureRef FindPicture(std::string_view name, int32_t number) const;
  static bool StartsWithPicture160(const TPageData& page);
  const TPageData* CurrentPage() const;

  KFShowState& state_;
  FrameWatch pageWatch_;
  std::array<std::array<int32_t, 2>, kMemoPairs> memo_{};  // (picture index, picture number)
  int32_t memoNext_ = 0;
};
