// The 237-byte NPC record of the NPC table and of its two data files, and the scrambling the
// files store it under. The same call scrambles and descrambles, so the content generator writes
// the files with it and the table reads them with it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

struct NpcRecord {
  static constexpr size_t kSize = 237;
  static constexpr size_t kNameAt = 2, kNameWidth = 21;
  static constexpr size_t kPortraitAt = 23, kPictureAt = 25;

  uint16_t Number() const;
  // The portrait the talk panels show, 0 none.
  uint16_t Portrait() const;
  // The figure it is drawn with.
  uint16_t Picture() const;
  // The name: a length byte, then up to 20 GBK bytes.
  std::string Name() const;
  // The name without its first byte (the second file's names carry one in front).
  void DropNameLead();

  std::array<uint8_t, kSize> bytes{};
};

// Reverses the 20 name positions and masks the fixed fields with constants of their own.
void ScrambleNpcRecord(NpcRecord& record);
