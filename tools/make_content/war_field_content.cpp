/*
 * Builds a battle scene of uniform cells and writes two picture archives of plain rings.
 * WarFieldSceneEntry returns the scene's bytes for the caller to store, while
 * WriteWarFieldPictures paints, encodes and writes its archives itself. The frame sizes and counts
 * here set each strip's width, so they must agree with how the reader cuts the strips.
 */
#include "tools/make_content/war_field_content.h"

#include "tools/content_writer/mrg_writer.h"
#include "tools/content_writer/scene_writer.h"
#include "tools/make_content/canvas.h"
#include "tools/make_content/output_folder.h"
#include "tools/make_content/picture_encoding.h"

namespace {

constexpr int kAuraSide = 290, kAuraFrames = 10;
constexpr int kCentreWidth = 500, kCentreHeight = 400, kCentreFrames = 4;
constexpr int kHaloWidth = 324, kHaloHeight = 300;

// Frames side by side, each a ring of its own shade, so a wrong frame shows.
Canvas WarFrames(int width, int height, int frames, Rgb colour) {
  Canvas canvas(width * frames, height);
  for (int f = 0; f < frames; ++f) {
    const Rgb shade = Mix(colour, Rgb{255, 255, 255}, 24 * f);
    // Frame f is centred half a frame past its own left edge: aura frame 1 at 290 + 145 = 435,
    // with radii of 141.
    canvas.Ring(width * f + width / 2.0, height / 2.0, width / 2.0 - 4, height / 2.0 - 4, 10,
                shade);
  }
  return canvas;
}

}  // namespace

std::string WarFieldSceneEntry() {
  ScenePlaceSpec area;
  // One grid step of 100 short of the 2,000 x 1,600 field in both directions.
  area.secondX = 1900;
  area.secondY = 1500;
  area.side = kWarFieldSide;
  // 80 x 80 = 6,400 equal cells; the count must stay the square of the side.
  area.cells.assign(size_t(kWarFieldSide) * kWarFieldSide, {1, 0, 0, 1});
  SceneEntryWriter scene(70, 50);
  scene.groundName = "1001";
  scene.AddPlace(area);
  return scene.Build();
}

void WriteWarFieldPictures(const OutputFolder& data) {
  data.Write("pic\\twelve.mrg",
             MrgWriter()
                 .Add("twelve51",
                      EightBitEntryOf(WarFrames(kAuraSide, kAuraSide, kAuraFrames, {200, 60, 60})))
                 .Add("twelve52",
                      EightBitEntryOf(WarFrames(kAuraSide, kAuraSide, kAuraFrames, {60, 200, 60})))
                 .Add("twelve53",
                      EightBitEntryOf(WarFrames(kAuraSide, kAuraSide, kAuraFrames, {60, 60, 200})))
                 .Add("twelve62", EightBitEntryOf(WarFrames(kCentreWidth, kCentreHeight,
                                                            kCentreFrames, {220, 180, 40})))
                 .Build());
  data.Write(
      "pic\\Orbisk.mrg",
      MrgWriter()
          .Add("Vaskerod1", EightBitEntryOf(WarFrames(kHaloWidth, kHaloHeight, 1, {160, 80, 220})))
          .Build());
}
