// Font files for tests and benchmarks, of the exact sizes of the real ones. Every glyph shows
// what it is: row 0 holds its number (a single-byte glyph its byte value, a double-byte glyph
// its index, high byte first) and the first byte of its last row holds the mark of its set.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class TempDir;

std::string FakeSmallFont(uint8_t mark);
std::string FakeLargeFont(uint8_t mark);
// Every byte XOR key, as the files are stored.
std::string ScrambleFont(std::string plain, uint8_t key);
// Writes "font/tatpc1<suffix>" and "font/tatpc2<suffix>" under dir, scrambled with key.
void WriteFakeFontSet(const TempDir& dir, std::string_view suffix, uint8_t mark, uint8_t key);

// Both font sets under the folder (marks 1 simplified, 2 traditional, scrambled as stored), which
// becomes the data and main root with the simplified set loaded; the roots come back, the fonts
// are freed and the text setting is 0 again when it ends.
class FakeFontRoot {
 public:
  static constexpr uint8_t kSimplifiedMark = 1, kTraditionalMark = 2;
  explicit FakeFontRoot(const TempDir& dir);
  ~FakeFontRoot();
  FakeFontRoot(const FakeFontRoot&) = delete;
  FakeFontRoot& operator=(const FakeFontRoot&) = delete;

 private:
  std::string savedDataRoot_, savedMainRoot_;
};
