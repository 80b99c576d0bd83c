/*
 * Walks byte strings in which a byte of 128 or more leads a two-byte character, and repairs,
 * strips, judges or shortens them. The two remap functions share one loop that swaps unusable
 * characters for ASCII of equal length, while the name check applies the same banned table but
 * refuses instead of repairing. Each walk steps over the trail byte together with its lead, since
 * a trail taken for a lead would shift every later pair. Nothing is kept between calls.
 */
#include "world/role/rules/text_checks.h"

#include <algorithm>
#include <array>

#include "base/gb_big5.h"
#include "world/scene/editions.h"

namespace {

// Each entry is lead << 8 | trail. The order matters: IsEdgeNameChar searches just the leading
// part, so sorting the table or inserting near the front changes which pairs count as edge
// characters. The last four are banned but are not edge characters.
constexpr std::array<uint16_t, 60> kBannedPairs = {
    0xA0FF, 0xA140, 0xA144, 0xA14E, 0xA14F, 0xA152, 0xA1A3, 0xA1AB, 0xA1C6, 0xA1C8, 0xA1C9, 0xA1DF,
    0xA207, 0xA209, 0xA20A, 0xA220, 0xA258, 0xA3BB, 0xA3BC, 0xA3DE, 0xA3F8, 0xC6BF, 0xC6D9, 0xC73E,
    0xC73F, 0xC761, 0xC77B, 0xC803, 0xC81D, 0xF9FF, 0xFA40, 0xFA44, 0xFA4E, 0xFA4F, 0xFA52, 0xFAA3,
    0xFAAB, 0xFAC6, 0xFAC8, 0xFAC9, 0xFADF, 0xFB07, 0xFB09, 0xFB0A, 0xFB20, 0xFB58, 0xFCBB, 0xFCBC,
    0xFCDE, 0xFCF8, 0xFD1F, 0xFD39, 0xFFC4, 0xFFF9, 0xFFFA, 0xFFFF, 0xC858, 0xFD74, 0xFCAB, 0xFC61};
// The first 56 banned pairs are the ones a drawn name may not begin or end with.
constexpr size_t kEdgePairs = 56;

// The eight blank-like pairs NormaliseGbText drops.
constexpr std::array<uint16_t, 8> kBlankPairs = {0xA0FF, 0xA140, 0xA3BC, 0xC73F,
                                                 0xF9FF, 0xFA40, 0xFCBC, 0xFFFF};

// The placeholder characters by range: the first range starts at 0, each later one at `from`.
struct Range {
  int from;
  char c;
};
// Starts must ascend, because InRange keeps the last range that begins at or below the value.
constexpr Range kLeadRanges[] = {{0, '$'},   {160, '!'}, {166, '#'}, {171, '$'},  {176, '%'},
                                 {181, '&'}, {186, '('}, {191, ')'}, {196, '\\'}, {201, '+'},
                                 {206, '<'}, {211, '='}, {216, '>'}, {221, '?'},  {226, '/'},
                                 {231, '['}, {236, ']'}, {241, '{'}, {246, '}'}};
constexpr Range kTrailRanges[] = {{0, '!'},   {16, '#'},  {31, '$'},   {46, '%'},  {61, '&'},
                                  {76, '('},  {91, ')'},  {106, '\\'}, {121, '+'}, {136, '<'},
                                  {151, '='}, {166, '>'}, {181, '?'},  {196, '/'}, {211, '['},
                                  {226, ']'}, {241, '{'}};

template <size_t N>
char InRange(const Range (&ranges)[N], uint8_t value) {
  // For lead 0xB0, which is 176, the ranges from 0 to 176 all match in turn and the last leaves
  // '%'; trail 0xA1, 161, ends at '='.
  char c = ranges[0].c;
  for (const Range& range : ranges) {
    if (value >= range.from) c = range.c;
  }
  return c;
}

bool Among(uint8_t lead, uint8_t trail, const auto& pairs) {
  return std::find(pairs.begin(), pairs.end(), uint16_t(lead << 8 | trail)) != pairs.end();
}

bool IsBig5At(std::string_view text, size_t i) {
  return IsBig5Pair(text.substr(i, 2));
}

std::string Remap(std::string_view text, bool serverName) {
  std::string result(text);
  for (size_t i = 0; i < text.size(); ++i) {
    const uint8_t b = uint8_t(text[i]);
    if (b >= 128) {
      // A lead byte without its trail discards the whole text, not just the last character.
      if (i + 1 >= text.size()) return {};
      const uint8_t trail = uint8_t(text[i + 1]);
      if (IsBannedNameChar(2, b, trail) || !IsBig5At(text, i) ||
          (serverName && b == 0xFA && trail >= 0x1E)) {
        // Two bytes replace two, so index i stays valid for both the source and the result.
        result.replace(i, 2, PlaceholderPair(b, trail));
      }
      ++i;
    } else if (IsBannedNameChar(1, b, 0)) {
      // The byte goes through the trail table and the second placeholder is taken, keeping the
      // length: NUL becomes '!' and a space '$'.
      result[i] = PlaceholderPair(0, b)[1];
    }
  }
  return result;
}

}  // namespace

bool IsBannedNameChar(int kind, uint8_t first, uint8_t second) {
  if (kind == 1) return first == 0 || first == 32;
  if (kind == 2) return Among(first, second, kBannedPairs);
  return false;
}

std::string PlaceholderPair(uint8_t lead, uint8_t trail) {
  return {InRange(kLeadRanges, lead), InRange(kTrailRanges, trail)};
}

bool IsEdgeNameChar(uint8_t lead, uint8_t trail) {
  const auto edge = kBannedPairs.begin() + kEdgePairs;
  return std::find(kBannedPairs.begin(), edge, uint16_t(lead << 8 | trail)) != edge;
}

std::string RemapEditText(std::string_view text) {
  return Remap(text, false);
}

std::string RemapNameText(std::string_view text) {
  return Remap(text, true);
}

std::string NormaliseGbText(std::string_view text) {
  std::string result;
  for (size_t i = 0; i < text.size(); ++i) {
    const uint8_t b = uint8_t(text[i]);
    // A lead byte at the very end has no trail to pair with, so it falls to the branch below and
    // is kept.
    if (b >= 128 && i + 1 < text.size()) {
      const uint8_t trail = uint8_t(text[i + 1]);
      if (!Among(b, trail, kBlankPairs)) result.append(text.substr(i, 2));
      ++i;
    } else if (b != 0 && b != ' ') {
      result.push_back(char(b));
    }
  }
  // Counts control characters as blank too, so tabs and line ends go from both ends but stay
  // inside the text.
  const auto blank = [](char c) { return uint8_t(c) <= ' '; };
  const auto first = std::find_if_not(result.begin(), result.end(), blank);
  const auto last = std::find_if_not(result.rbegin(), result.rend(), blank).base();
  // When everything is blank, the forward search stops at the end and the backward one at the
  // beginning; the comparison then avoids building a string from a reversed range.
  return first < last ? std::string(first, last) : std::string();
}

bool IsTextAllowed(std::string_view text) {
  static constexpr std::string_view kRefusedSingles = "!#$%&()+/<=?[\\]{}";
  for (size_t i = 0; i < text.size(); ++i) {
    const uint8_t b = uint8_t(text[i]);
    if (b < 128) {
      if (IsBannedNameChar(1, b, 0) || kRefusedSingles.find(char(b)) != std::string_view::npos) {
        return false;
      }
      continue;
    }
    if (i + 1 >= text.size()) return false;
    const uint8_t trail = uint8_t(text[i + 1]);
    if (IsBannedNameChar(2, b, trail) || !IsBig5At(text, i)) return false;
    // Refuses further blocks of pairs that pass the banned table: with lead 0xC8, trail 0x2B to
    // 0xD3 is refused, while 0xD4 gets past this test.
    if ((b == 0xC7 && trail >= 0x89) || (b == 0xC8 && trail >= 0x2B && trail <= 0xD3) ||
        ((b == 0xA1 || b == 0xFA) && trail >= 0x1E)) {
      return false;
    }
    ++i;
  }
  return true;
}

std::string CutText(std::string_view text, size_t bytes) {
  size_t end = 0;
  while (end < text.size() && end < bytes) {
    const size_t width = uint8_t(text[end]) >= 128 ? 2 : 1;
    // Stops before a pair that would straddle the limit: three pairs cut to 5 bytes give 4.
    if (end + width > bytes) break;
    end += width;
  }
  return std::string(text.substr(0, std::min(end, text.size())));
}

std::string TruncateServerName(std::string_view text) {
  // The || binds before the ?:, so either edition selects 5. For a name made of pairs that leaves
  // two characters, against three with 6.
  return CutText(text, EditionSC || EditionHK ? 5 : 6);
}
