// The pictures of the home furniture pieces in use: 50 slots of "pic\HomeObj.mrg" entries,
// filled as a ring.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

class Twb_Mem8bit;
class Twb_MrgFile;

class TKTAL_CachePic {
 public:
  static constexpr int32_t kSlots = 50;

  // Opens the archive under the data folder; without it every slot stays empty.
  TKTAL_CachePic();
  ~TKTAL_CachePic();

  // "t" and the piece number with at least five digits.
  static std::string EntryName(uint16_t piece);
  // The slot holding the piece's picture, read into the slot at the ring index when no slot
  // holds it. A piece the archive lacks keeps the slot's previous picture.
  int32_t GetPicture(uint16_t piece);
  const Twb_Mem8bit& Picture(int32_t slot) const { return *pictures_[size_t(slot)]; }

  uint8_t ring = 0;
  int32_t lastSeeThrough = -1;
  uint8_t seeThrough = 0;

 private:
  std::array<uint16_t, kSlots> names_{};
  std::array<std::unique_ptr<Twb_Mem8bit>, kSlots> pictures_;
  std::unique_ptr<Twb_MrgFile> archive_;
};
