#include "gfx/word_wrap.h"

#include <algorithm>
#include <array>

namespace {

bool IsLead(uint8_t byte) {
  return byte >= 0x81 && byte != 0xFF;
}

// GBK marks that a line must not start with, and those it must not end with.
constexpr std::array<uint16_t, 13> kClosingPairs = {0xA3AC, 0xA1A3, 0xA3A1, 0xA3BF, 0xA1A2,
                                                    0xA3BB, 0xA3BA, 0xA1B9, 0xA1BB, 0xA3A9,
                                                    0xA1B7, 0xA1AD, 0xA1B1};
constexpr std::array<uint16_t, 5> kOpeningPairs = {0xA1B8, 0xA1BA, 0xA3A8, 0xA1B6, 0xA1B0};
constexpr std::string_view kClosingBytes = ",.!?;:)]}%";
constexpr std::string_view kOpeningBytes = "([{";

bool IsMark(std::string_view ch, std::string_view bytes, const auto& pairs) {
  if (ch.size() == 1) return bytes.find(ch[0]) != std::string_view::npos;
  const uint16_t pair = uint16_t(uint8_t(ch[0]) << 8 | uint8_t(ch[1]));
  return std::find(pairs.begin(), pairs.end(), pair) != pairs.end();
}

size_t CharSize(std::string_view text, size_t at) {
  return IsLead(uint8_t(text[at])) && at + 1 < text.size() ? 2 : 1;
}

// What is never broken unless it is longer than a line: a word, or a double-byte character,
// each with the marks that stay with it.
struct Piece {
  std::string text;
  size_t blanksBefore = 0;
  bool lineBreakBefore = false;
};

std::vector<Piece> Pieces(std::string_view text) {
  std::vector<Piece> pieces;
  size_t blanks = 0;
  bool lineBreak = false;
  bool inWord = false;    // the last piece ends with a single-byte character
  bool glueNext = false;  // the last piece ends with an opening mark
  for (size_t at = 0; at < text.size();) {
    const char c = text[at];
    if (c == ' ' || c == '\r' || c == '\n') {
      if (c == ' ') {
        ++blanks;
      } else {
        lineBreak = true;
      }
      at += c == '\r' && at + 1 < text.size() && text[at + 1] == '\n' ? 2 : 1;
      continue;
    }
    const std::string_view ch = text.substr(at, CharSize(text, at));
    const bool joins =
        !pieces.empty() && blanks == 0 && !lineBreak &&
        (glueNext || (ch.size() == 1 && inWord) || IsMark(ch, kClosingBytes, kClosingPairs));
    if (joins) {
      pieces.back().text += ch;
    } else {
      pieces.push_back({std::string(ch), blanks, lineBreak});
    }
    inWord = ch.size() == 1;
    glueNext = IsMark(ch, kOpeningBytes, kOpeningPairs);
    blanks = 0;
    lineBreak = false;
    at += ch.size();
  }
  return pieces;
}

}  // namespace

std::vector<std::string> WrapWords(std::string_view text, int32_t columns) {
  const size_t room = size_t(std::max(columns, 2));
  std::vector<std::string> lines;
  for (const Piece& piece : Pieces(text)) {
    if (lines.empty() || piece.lineBreakBefore ||
        lines.back().size() + piece.blanksBefore + piece.text.size() > room) {
      lines.emplace_back();
    } else {
      lines.back().append(piece.blanksBefore, ' ');
    }
    // A piece longer than a line is cut between characters.
    for (size_t at = 0; at < piece.text.size();) {
      const size_t size = CharSize(piece.text, at);
      if (lines.back().size() + size > room) lines.emplace_back();
      lines.back().append(piece.text, at, size);
      at += size;
    }
  }
  return lines;
}
