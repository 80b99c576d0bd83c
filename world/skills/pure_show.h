// The show caption: over a player fighter whose special art has just come into play, a flare
// picture plays and the art's name blinks in four colours, one caption frame at a time, until
// caption frame 17, when the fighter's entry of the caption progress table is freed and his
// caption codes are cleared. At most one caption object exists, in the global PureShow: the skill
// data manager makes it when it starts a skill show, and the end of a battle releases it.
#pragma once

#include <cstdint>
#include <string_view>

#include "base/globals.h"
#include "world/skills/frame_picture.h"
#include "world/skills/frame_watch.h"
#include "world/skills/show_state.h"

// The two kinds of caption: a special art's (with the flare) and an inner art's.
inline constexpr int32_t kSpecialArtCaption = 2, kInnerArtCaption = 3;

class TTAL_PureShow {
 public:
  static constexpr uint32_t kFrameMs = 20;
  static constexpr int32_t kLastFrame = 17;  // a caption has run when its frame reaches it
  static constexpr int32_t kFlareSide = 150;

  // The flare is entry "048" of the effect picture archives.
  TTAL_PureShow();

  // This frame's caption of the given mode for the player fighter at `slot` (0-249) of the
  // battle state, drawn around his screen position (x, y); other modes draw nothing. A fighter
  // the full progress table cannot take shows no caption.
  void Draw(int32_t mode, int32_t x, int32_t slot, int32_t y);
  // Starts the caption watch (one for all fighters) and takes the flare frame of the entry's
  // caption frame; the caption frame grows by one each time the watch has passed 20 ms.
  void StepCaption(CaptionProgress& entry);

  // Whether an entry of the caption progress table holds the id (a free entry holds 0). The
  // table is the shared show state's; without that state there is none.
  static bool HasCaption(int32_t fighterId);
  // The first free entry takes the id; a full table takes nothing.
  static void AddCaption(int32_t fighterId);
  // The entry holding the id; never a free one.
  static CaptionProgress* CaptionOf(int32_t fighterId);

  // The name of a special art by its caption code (17-33, 59-62); empty for other codes.
  static std::string_view CaptionText(uint8_t code);
  // The name of an inner art by its caption code (34-43, 73); empty for other codes.
  static std::string_view InnerCaptionText(uint8_t code);

  // Freeing the battle state at a battle's end: the caption, when there is one, is freed.
  static void Release();

  FrameWatch captionWatch;
  TMyImage1 picture;
};

inline Global<TTAL_PureShow> PureShow;

// Every start of a skill show: the caption is made when there is none.
void CreateShowCaption();
// The battle screen's captions of the fighter at `slot`, at his screen position: for a player
// (id below 100,000,000) the special art's while its code is 17-19, 21-33 or 59-62, then the
// inner art's while its code is 34-43 or 73; nothing while there is no caption.
void DrawFighterCaptions(int32_t slot, int32_t x, int32_t y);
