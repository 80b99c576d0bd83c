// A fire burning on the deck of the own ship while its hull is low: a looping strip added onto
// the scene picture, with a flickering glow raised in the light layer. The ship manager places,
// hides and frees it and keeps the archive and the two glow pictures it uses.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

class Twb_Mem8bit;
class Twb_MrgFile;
class Twb_PlainPic;

class TVorn_BoatFire {
 public:
  // Kind 1 ("Ammu02", frames 4..12) or 2 ("Ammu03", frames 8..16) read from the ship archive;
  // none for another kind. glow holds the two flicker pictures, which must outlive the fire.
  static std::unique_ptr<TVorn_BoatFire> Create(uint8_t kind, Twb_MrgFile* shipArchive,
                                                std::array<const Twb_PlainPic*, 2> glow);
  ~TVorn_BoatFire();
  // Steps the frame every 100 ms and the flicker every 250 ms, then draws; nothing while hidden.
  void Draw(int32_t viewX, int32_t viewY);

  uint8_t kind = 0;
  int32_t x = 0, y = 0;  // map position of the frame's top-left corner
  uint16_t frameWidth = 0, frameHeight = 0;
  uint32_t frameTime = 0, flickerTime = 0;
  uint8_t frame = 0;
  uint8_t flicker = 0;
  uint8_t lastFrame = 0;
  std::unique_ptr<Twb_Mem8bit> picture;  // the frames one above the other
  bool hidden = false;

 private:
  TVorn_BoatFire() = default;
  void DrawGlow(int32_t screenX, int32_t screenY) const;

  std::array<const Twb_PlainPic*, 2> glow_{};
};
