#include "base/bit_field.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "base/errors.h"

namespace {

TEST(SetBitFieldTest, WritesTheMaskedValueAndLeavesEveryOtherBit) {
  struct Case {
    uint16_t mask;
    uint32_t offset;
    uint8_t value;
    std::array<uint8_t, 3> before, after;
  };
  const Case cases[] = {
      {0x0001, 9, 0, {0xFF, 0xFF, 0xFF}, {0xFF, 0xFD, 0xFF}},
      {0x0001, 9, 1, {0x00, 0x00, 0x00}, {0x00, 0x02, 0x00}},
      {0x00FF, 4, 0xAB, {0x55, 0x55, 0x55}, {0xB5, 0x5A, 0x55}},
      {0x0003, 0, 0xFF, {0x00, 0x00, 0x00}, {0x03, 0x00, 0x00}},  // value bits outside the mask
      {0x0F00, 8, 0xFF, {0xFF, 0xFF, 0xFF}, {0xFF, 0xFF, 0xF0}},  // the value is 8 bits wide
      {0xC000, 3, 0x00, {0xFF, 0xFF, 0xFF}, {0xFF, 0xFF, 0xFF}},  // mask shifted out of 16 bits
  };
  for (const Case& c : cases) {
    std::array<uint8_t, 3> bytes = c.before;
    SetBitField(bytes, c.mask, c.offset, c.value);
    EXPECT_EQ(bytes, c.after) << c.mask << " " << c.offset;
  }
}

// A field in the last byte does not touch the byte after it.
TEST(SetBitFieldTest, TouchesOnlyTheBytesTheMaskCovers) {
  std::vector<uint8_t> bytes = {0xFF, 0xFF};
  SetBitField(bytes, 0x0001, 9, 0);
  EXPECT_EQ(bytes, (std::vector<uint8_t>{0xFF, 0xFD}));
  EXPECT_THROW(SetBitField(bytes, 0x0100, 8, 0), RangeError);
  EXPECT_THROW(SetBitField(bytes, 0x0001, 16, 0), RangeError);
  EXPECT_THROW(SetBitField(bytes, 0x00FF, 12, 0), RangeError);  // half inside: nothing written
  EXPECT_EQ(bytes, (std::vector<uint8_t>{0xFF, 0xFD}));
}

}  // namespace
