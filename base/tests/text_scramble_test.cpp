// The stored event texts depend on these exact bytes: the generator writes them and the client
// reads them back.
#include "base/text_scramble.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(TextScrambleTest, BytesTurnAndMixWithAKeyByTheirPlace) {
  EXPECT_EQ(ScrambleText(std::string("\x00\x01\x41", 3)), "\x5C\x9F\xD8");
  const std::string gbk = "山谷，欢迎";
  std::string text = "previous";
  UnscrambleText(ScrambleText(gbk), text);
  EXPECT_EQ(text, gbk);
  UnscrambleText("", text);
  EXPECT_EQ(text, "");
}

}  // namespace
