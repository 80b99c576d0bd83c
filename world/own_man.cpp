/*
 * Copies map, x and y from the man block as little-endian 16-bit words; the length check comes
 * first, so a short block changes nothing.
 */
#include "world/own_man.h"

#include "base/byte_order.h"
#include "base/errors.h"

namespace {

constexpr size_t kMapAt = 38, kXAt = 42, kYAt = 46;

}  // namespace

void TOwnMan::ReadAppearance(std::string_view block) {
  if (block.size() < kBlockSize) throw RangeError("the own man's block is too short");
  const auto word = [&](size_t at) { return LoadLe16(block.data() + at); };
  map = word(kMapAt);
  x = word(kXAt);
  y = word(kYAt);
  facing = 4;
}
