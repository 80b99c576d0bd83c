// The verification code table: fixed codes shared with the server, reached by group and entry
// from 1 to 100.
#include "base/verification_codes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

namespace {

TEST(VerificationCodesTest, GroupAndEntryFromOneToOneHundredNameAFixedCode) {
  const std::pair<uint16_t, std::optional<std::string>> cases[] = {
      {0x0101, "cM6Q"},      {0x0102, "9mL3"},      {0x0164, "rJpE"},       {0x0201, "JAk7"},
      {0x6401, "h7vw"},      {0x6464, "FpJM"},      {0x0000, std::nullopt}, {0x0001, std::nullopt},
      {0x0100, std::nullopt}, {0x0165, std::nullopt}, {0x6501, std::nullopt}, {0x65FF, std::nullopt},
      {0xFFFF, std::nullopt},
  };
  for (const auto& [number, code] : cases) {
    EXPECT_EQ(VerificationCode(number), code) << std::hex << number;
  }
}

}  // namespace
