// The JPEG movie window: a small modal window that plays a short movie of JPEG frames from
// "pic\smlanti.mrg" inside a decorated frame, then runs its caller's continuation and closes.
// Movie 0 has 157 frames, movie 1 239; each frame stays on screen for the interval of its part
// of the movie.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "gfx/jpeg_entry.h"
#include "gfx/wb_file.h"
#include "gfx/wb_pic.h"
#include "ui/form_global.h"
#include "ui/wb_menu.h"

class TB_JPGAnim : public Twb_Form {
 public:
  // Any movie other than 1 plays movie 0.
  explicit TB_JPGAnim(uint8_t movie);

  // Creates the window when none is open, registers and shows it; then focuses it and makes it
  // modal. A second call does not restart the movie.
  static void Open(uint8_t movie);
  // Ends its modality, hides it and lets the manager free it.
  static void Close();

  // Steps the movie, then draws the frame and the movie onto the frame picture.
  void Paint() override;

  Twb_PlainPic MoviePic;
  TIJL_JpgToBmp Decoder;
  std::unique_ptr<Twb_MrgFile> Archive;
  Twb_Mem8bit Background;
  std::vector<int> FrameEntries;  // -1 where the archive lacks a frame
  uint8_t FrameIndex = 0;
  uint32_t LastFrameTime = 0;
  uint32_t FrameInterval = 0;
  uint8_t Movie = 0;
  // Called with the last frame index when the movie has ended; may be empty.
  std::function<void(int32_t)> OnEnd;

 private:
  // False once the movie has ended and the window closed.
  bool Step();
  // A frame whose entry is missing or damaged leaves the one before on screen.
  void ShowFrame();
};

// The open movie; empty while none is open.
inline FormGlobal<TB_JPGAnim> JpgAnim;
