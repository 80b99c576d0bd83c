/*
 * Plays a movie by decoding one archived JPEG at a time into MoviePic. The constructor resolves
 * the frame names to archive entries and decodes the first frame. After that Paint drives the
 * movie through Step, which compares MainLoopClock with the time of the last change and moves on
 * by at most one frame, so a late paint delays the movie instead of skipping frames. When the last
 * frame's interval is over, Step runs OnEnd and closes the window.
 */
#include "ui/jpg_anim.h"

#include <cstdio>

#include "gfx/jpeg_picture.h"
#include "gfx/simplified_chinese.h"
#include "gfx/sprites/frame_pics.h"
#include "ui/kit_clock.h"

namespace {

constexpr int32_t kMovieWidth = 240, kMovieHeight = 180;
constexpr int32_t kBorder = 7;

struct IntervalChange {
  int32_t index;  // on reaching this frame index
  uint32_t ms;
};

struct MovieSpec {
  int32_t frames;
  char number;                   // the digit after the "T" of its names
  int32_t letterFrom, letterTo;  // frames (from 1) named with the language letter
  uint32_t startMs;
  std::vector<IntervalChange> changes;
};

const MovieSpec& SpecOf(uint8_t movie) {
  // Change indexes count from 0 but frame names from 1: in movie 0 index 156 is frame 157, its
  // last, held for 1000 ms. FrameIndex is a uint8_t, so a movie must stay within 256 frames.
  static const MovieSpec kMovies[] = {
      {157, '1', 40, 48, 130, {{128, 60}, {133, 130}, {156, 1000}}},
      {239, '2', 235, 235, 115, {{171, 60}, {203, 115}, {234, 1500}, {235, 115}, {238, 1000}}},
  };
  return kMovies[movie == 1 ? 1 : 0];
}

}  // namespace

TB_JPGAnim::TB_JPGAnim(uint8_t movie) : Movie(movie == 1 ? 1 : 0) {
  SetBounds(273, 130, kMovieWidth + 2 * kBorder, kMovieHeight + 2 * kBorder);
  Twb_MrgFile backgrounds("pic\\VornGame4.mrg");
  const int background = backgrounds.IndexOf("antibg");
  if (background >= 0) {
    backgrounds.Seek(background, 0);
    Background.LoadFromMrg(backgrounds, background);
  }
  Background.SetKeyFlag(1);
  Background.SetColorKey(0);

  const MovieSpec& spec = SpecOf(Movie);
  const char letter = IsSimplifiedChinese(0) ? 'G' : 'T';
  Archive = std::make_unique<Twb_MrgFile>("pic\\smlanti.mrg");
  for (int32_t n = 1; n <= spec.frames; ++n) {
    char name[16];
    const bool lettered = n >= spec.letterFrom && n <= spec.letterTo;
    // Frame 40 of movie 0 is "G10040" for simplified Chinese and "T10040" otherwise.
    std::snprintf(name, sizeof name, "%c%c%04d", lettered ? letter : 'T', spec.number, n);
    FrameEntries.push_back(Archive->IndexOf(name));
  }
  FrameIndex = 0;
  LastFrameTime = MainLoopClock;
  FrameInterval = spec.startMs;
  MoviePic.SetSize(kMovieWidth, kMovieHeight);
  MoviePic.KeyFlag = 0;
  ShowFrame();
}

void TB_JPGAnim::Open(uint8_t movie) {
  if (!JpgAnim) {
    TB_JPGAnim& window = JpgAnim.Create(movie);
    if (MenuHandler) {
      MenuHandler->AddForm(&window);
      MenuHandler->ShowForm(&window, true);
    }
  }
  if (MenuHandler) {
    MenuHandler->SetFocus(JpgAnim.get());
    MenuHandler->SetModal(1, JpgAnim.get());
  }
}

void TB_JPGAnim::Close() {
  if (!JpgAnim) return;
  // Hidden, it is not drawn (nor stepped) again before the manager frees it.
  JpgAnim->SetVisible(false);
  // Another window may have become modal since, and its modality must stay.
  if (MenuHandler && MenuHandler->Modal == JpgAnim.get()) MenuHandler->SetModal(0, nullptr);
  JpgAnim.FreeLater();
}

void TB_JPGAnim::ShowFrame() {
  const int entry = FrameEntries[FrameIndex];
  if (entry >= 0) DecodeJpegPicture(Decoder, *Archive, entry, MoviePic);
}

bool TB_JPGAnim::Step() {
  // The unsigned difference stays right when the clock wraps.
  if (MainLoopClock - LastFrameTime <= FrameInterval) return true;
  if (FrameIndex + 1u >= FrameEntries.size()) {
    if (OnEnd) OnEnd(FrameIndex);
    Close();
    return false;
  }
  ++FrameIndex;
  // An interval stays in force until a later listed index replaces it.
  for (const IntervalChange& change : SpecOf(Movie).changes) {
    if (change.index == FrameIndex) FrameInterval = change.ms;
  }
  ShowFrame();
  LastFrameTime = MainLoopClock;
  return true;
}

void TB_JPGAnim::Paint() {
  // After a false from Step the window is already closed, so nothing more is drawn.
  if (!Step() || !FramePic) return;
  if (Background.Pixels) {
    FramePic->DrawRectTo(Left, Top, Background, Rect{0, 0, Width, Height}, 1);
  }
  FramePic->DrawTo(Left + kBorder, Top + kBorder, MoviePic, 0);
}
