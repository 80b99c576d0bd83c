/*
 * Builds 8-bit picture entries: each row is coded by itself, so no run crosses a row's end, and
 * the header and palette go in front. Rows that are already coded are taken as they are.
 */
#include "tools/content_writer/eight_bit_writer.h"

#include "tools/content_writer/little_endian.h"

std::string CodeEightBitRows(int32_t w, int32_t h, const std::vector<uint8_t>& indices) {
  std::string coded;
  for (int32_t row = 0; row < h; ++row) {
    const uint8_t* r = indices.data() + size_t(row) * w;
    // The count must fit one byte, so 300 equal pixels become runs of 255 and 45.
    const auto runAt = [&](int32_t x) {
      int32_t n = 1;
      while (x + n < w && r[x + n] == r[x] && n < 255) ++n;
      return n;
    };
    int32_t x = 0;
    while (x < w) {
      bool runAhead = false;
      // Looks run by run through the rest of the row: 5 5 7 7 7 gives (2, 5) (3, 7), while 5 5 7 7
      // becomes a literal tail.
      for (int32_t i = x; i < w && !runAhead; i += runAt(i)) runAhead = runAt(i) >= 3;
      if (!runAhead) {
        // No run has count 0, so it can mark the tail, whose length follows from the row's width.
        coded += '\0';
        coded.append(reinterpret_cast<const char*>(r + x), size_t(w - x));
        break;
      }
      const int32_t n = runAt(x);
      coded += char(n);
      coded += char(r[x]);
      x += n;
    }
  }
  return coded;
}

std::string EightBitCodedEntry(int32_t w, int32_t h, const std::vector<uint16_t>& palette,
                               const std::string& coded, int32_t headerA, int32_t headerB) {
  std::string out;
  for (int32_t v : {w, h, headerA, headerB, int32_t(palette.size() * 2)}) PutLe(out, uint32_t(v), 4);
  for (uint16_t colour : palette) PutLe(out, colour, 2);
  PutLe(out, uint32_t(coded.size()), 4);
  return out + coded;
}

std::string EightBitEntry(int32_t w, int32_t h, const std::vector<uint16_t>& palette,
                          const std::vector<uint8_t>& indices, int32_t headerA, int32_t headerB) {
  return EightBitCodedEntry(w, h, palette, CodeEightBitRows(w, h, indices), headerA, headerB);
}
