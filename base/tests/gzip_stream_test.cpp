// Gzip streams inflate only to exactly the size asked for.
#include "base/gzip_stream.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(GzipStreamTest, AStreamInflatesOnlyToItsOwnSize) {
  const std::string data = std::string(3000, 'a') + "tail";
  const std::string stream = GzipDeflate(data);
  ASSERT_LT(stream.size(), data.size());
  struct Case {
    const char* what;
    std::string packed;
    size_t size;
    bool inflates;
  };
  const Case cases[] = {
      {"its size", stream, data.size(), true},
      {"one byte more asked", stream, data.size() + 1, false},
      {"one byte less asked", stream, data.size() - 1, false},
      {"cut", stream.substr(0, stream.size() - 5), data.size(), false},
      {"not gzip", data, data.size(), false},
      {"empty", "", 0, false},
      {"an empty stream", GzipDeflate(""), 0, true},
  };
  for (const Case& c : cases) {
    // Starting from a non-empty text shows that a refused stream leaves the output empty, neither
    // unchanged nor partly filled.
    std::string out = "old";
    EXPECT_EQ(GzipInflateExact(c.packed, c.size, out), c.inflates) << c.what;
    // The data is 3,004 bytes long. An accepted case asks for 3,004 or 0 of them, so the cut gives
    // the whole data or nothing.
    EXPECT_EQ(out, c.inflates ? data.substr(0, c.size) : "") << c.what;
  }
}

}  // namespace
