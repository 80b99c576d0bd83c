/*
 * Paints the shark race's pictures for two archives: captioned buttons as counted entries for the
 * window menu, and eight-bit sprites for the race itself. The strip painters lay their frames side
 * by side, frame f starting at f times the frame width. One sea painter makes the start, deep and
 * finish backgrounds, which differ only in the bottom colour and the mark.
 */
#include "tools/make_content/shark_race_pictures.h"

#include <cmath>
#include <string>

#include "tools/content_writer/mrg_writer.h"
#include "tools/make_content/canvas.h"
#include "tools/make_content/picture_encoding.h"
#include "tools/make_content/picture_kit.h"

namespace {

using namespace palette;

constexpr int kRaceSeaW = 630, kRaceSeaH = 470;
constexpr Rgb kRaceDeepTop{18, 60, 120}, kRaceDeepBottom{6, 24, 60};
constexpr Rgb kRaceShoalBottom{180, 170, 120};
constexpr Rgb kRaceWave{120, 190, 230}, kRaceWhite{240, 240, 240}, kRaceRed{200, 40, 30};
constexpr Rgb kRaceBranch{96, 62, 30};

// Three frames of sea, the wave lines shifted a little each frame.
Canvas RaceSea(Rgb top, Rgb bottom, Rgb wave, const char* mark, FontFace& face) {
  Canvas c(3 * kRaceSeaW, kRaceSeaH);
  for (int f = 0; f < 3; ++f) {
    const int x0 = f * kRaceSeaW;
    c.VerticalGradient(x0, 0, kRaceSeaW, kRaceSeaH, top, bottom);
    // Rows run from 40 to 424, nine in all, with seven strokes each. In the last frame the final
    // stroke ends at 540 + 40 + 12 = 592, so none crosses into the next frame.
    for (int row = 40; row < kRaceSeaH; row += 48)
      for (int x = 0; x + 40 < kRaceSeaW; x += 90)
        c.Line(x0 + x + 6 * f, row, x0 + x + 40 + 6 * f, row + 4, 2, wave);
    // A null mark leaves the sea without text, as the deep background needs.
    if (mark) c.Text(face, 28, x0 + kRaceSeaW / 2, 60, mark, kRaceWhite, Align::kCentre, true);
  }
  return c;
}

Canvas RaceBall(int frames, int side) {
  Canvas c(frames * side, side);
  for (int f = 0; f < frames; ++f) {
    c.Ellipse(f * side + side / 2.0, side / 2.0, side / 2.0 - 2, side / 2.0 - 2, kRaceRed);
    // The ring's radius depends on f % 4, so eight frames hold two pulses: at side 62 it goes 25,
    // 24, 23, 22 and starts again.
    c.Ring(f * side + side / 2.0, side / 2.0, side / 2.0 - 6 - f % 4, side / 2.0 - 6 - f % 4, 2,
           kRaceWhite);
  }
  return c;
}

Canvas RaceGate(int frames, int w, int h) {
  Canvas c(frames * w, h);
  for (int f = 0; f < frames; ++f) {
    // Half the opening, from 0 in the first frame to h / 2 in the last, where both bars have no
    // height left. With 8 frames and h 296 it goes 0, 21, 42 and so on to 148. The divisor
    // requires at least two frames.
    const int open = f * (h / 2) / (frames - 1);
    c.FillRect(f * w + w / 2 - 6, 0, 12, h / 2 - open, kGold);
    c.FillRect(f * w + w / 2 - 6, h / 2 + open, 12, h / 2 - open, kGold);
  }
  return c;
}

Canvas RaceSplash(int frames, int side, Rgb colour) {
  Canvas c(frames * side, side);
  for (int f = 0; f < frames; ++f) {
    // The radius grows from 6 and stays inside the cell: at side 90 with 16 frames the last is
    // about 40.7 of the 45 available.
    const double r = 6 + f * (side / 2.0 - 8) / frames;
    c.Ring(f * side + side / 2.0, side / 2.0, r, r, 3, colour);
  }
  return c;
}

}  // namespace

void AddSharkRaceWindowPictures(MrgWriter& menu, FontFace& face) {
  const struct {
    const char* name;
    const char* caption;
    // Passed to Caption to choose the form of the text: "amuse08" and "amuse09" share one source
    // caption and differ only in this flag.
    bool simplified;
  } buttons[] = {{"amuse05", "加入", true},  {"amuse08", "开始", false}, {"amuse09", "开始", true},
                 {"amuse10", "开始", true},  {"WexCk1", "准备", false},  {"WexCk2", "准备", false},
                 {"WexCk1s", "准备", true},  {"WexCk2s", "准备", true}};
  for (const auto& b : buttons)
    menu.Add(b.name,
             CountedEntry(ButtonStrip(face, 48, 20, Caption(b.caption, b.simplified))));
}

void AddSharkRacePictures(MrgWriter& archive, FontFace& face) {
  archive.Add("F_S_Threshold", EightBitEntryOf(RaceSea(kRaceDeepTop, kRaceDeepBottom, kRaceWave,
                                                       "起点", face)));
  archive.Add("F_S_Deep", EightBitEntryOf(RaceSea(kRaceDeepTop, kRaceDeepBottom, kRaceWave,
                                                  nullptr, face)));
  // The shoal stage's sea "F_S_Shoal" is the training game's (same three 630 x 470 frames).
  archive.Add("F_S_destination", EightBitEntryOf(RaceSea(kRaceDeepTop, kRaceShoalBottom,
                                                         kRaceWave, "终点", face)));
  archive.Add("A_S_Paling", EightBitEntryOf(RaceGate(8, 148, 296)));
  archive.Add("A_S_EndBall", EightBitEntryOf(RaceBall(8, 62)));
  Canvas stub(4, 4);
  stub.FillRect(0, 0, 4, 4, kRaceBranch);
  archive.Add("F_S_Branch1", EightBitEntryOf(stub));
  Canvas lying(113, 40);
  lying.Line(4, 20, 108, 16, 6, kRaceBranch);
  archive.Add("F_S_Branch2", EightBitEntryOf(lying));
  Canvas standing(40, 113);
  // The lying branch with x and y swapped, so both have the same length and thickness.
  standing.Line(20, 4, 16, 108, 6, kRaceBranch);
  archive.Add("F_S_Branch3", EightBitEntryOf(standing));
  archive.Add("A_S_Atk", EightBitEntryOf(RaceSplash(16, 90, kRaceRed)));
  Canvas bite(60, 40);
  bite.Text(face, 24, 30, 30, "咬", kRaceRed, Align::kCentre, true);
  archive.Add("F_S_AniF", EightBitEntryOf(bite));
  // The sharks "A_S_Black" ... "A_S_Red", their jumps and the frame "F_S_BF" are the training
  // game's.
}
