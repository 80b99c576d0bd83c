#include "base/text_scramble.h"

#include <bit>
#include <cstddef>
#include <cstdint>

namespace {

// Each byte is turned three places left and mixed with a key that walks with its place.
constexpr int kTextTurn = 3;

uint8_t TextKeyAt(size_t place) {
  return uint8_t(0x5C + 0x3B * place);
}

}  // namespace

std::string ScrambleText(std::string_view text) {
  std::string stored(text.size(), '\0');
  for (size_t i = 0; i < text.size(); ++i)
    stored[i] = char(std::rotl(uint8_t(text[i]), kTextTurn) ^ TextKeyAt(i));
  return stored;
}

void UnscrambleText(std::string_view stored, std::string& text) {
  text.resize(stored.size());
  for (size_t i = 0; i < stored.size(); ++i)
    text[i] = char(std::rotr(uint8_t(uint8_t(stored[i]) ^ TextKeyAt(i)), kTextTurn));
}
