// The pictures of layout pieces in use: 50 slots of ".mrg" entries named after the piece,
// filled as a ring. The home reads one archive, the headquarters several in turn.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

class Twb_Mem8bit;
class Twb_MrgFile;

class LayoutPieceCache {
 public:
  static constexpr int32_t kSlots = 50;
  // What a slot shows when no archive holds its new piece.
  enum class Missing : uint8_t { kKeepPicture, kEmptyPicture };

  // Opens the archives under the data folder, in the order a piece is looked for; an archive
  // that is missing is passed over.
  explicit LayoutPieceCache(std::initializer_list<const char*> archives,
                            Missing missing = Missing::kKeepPicture);
  ~LayoutPieceCache();

  // "t" and the piece number with at least five digits.
  static std::string EntryName(uint16_t piece);
  // The slot holding the piece's picture, read into the slot at the ring index from the first
  // archive that has it when no slot holds it.
  int32_t GetPicture(uint16_t piece);
  const Twb_Mem8bit& Picture(int32_t slot) const { return *pictures_[size_t(slot)]; }

  uint8_t ring = 0;

 private:
  std::array<uint16_t, kSlots> names_{};
  std::array<std::unique_ptr<Twb_Mem8bit>, kSlots> pictures_;
  std::vector<std::unique_ptr<Twb_MrgFile>> archives_;
  Missing missing_;
};

// The home furniture pieces of "pic\HomeObj.mrg".
class TKTAL_CachePic : public LayoutPieceCache {
 public:
  TKTAL_CachePic();

  int32_t lastSeeThrough = -1;
  uint8_t seeThrough = 0;
};
