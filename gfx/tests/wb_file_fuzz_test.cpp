// Damaged and random input for the archive reader and the LZSS decoder: whatever the bytes, they
// fail with the documented errors or succeed, and never touch memory outside their buffers (the
// sanitizer build watches the buffers, which are sized exactly).
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "base/errors.h"
#include "base/lzss.h"
#include "gfx/wb_file.h"
#include "tests/support/temp_dir.h"
#include "tools/content_writer/lzss_encoder.h"
#include "tools/content_writer/mrg_writer.h"

namespace {

std::string RandomFileBytes(std::mt19937& rng, size_t size) {
  std::string bytes(size, '\0');
  for (char& c : bytes) c = char(rng());
  return bytes;
}

class ArchiveFuzzTest : public testing::Test {
 protected:
  ArchiveFuzzTest() : savedRoot_(DataRoot) { DataRoot = dir_.Path(); }
  ~ArchiveFuzzTest() override { DataRoot = savedRoot_; }

  // Opens the bytes as an archive and reads every entry in several ways. Answers whether the
  // archive opened; fails the test on any error but the archive reader's own.
  bool OpenAndRead(const std::string& bytes) {
    const std::string path = dir_.Write("fuzz.mrg", bytes);
    try {
      Twb_MrgFile file(path);
      for (int index = -1; index <= file.Count; ++index) {
        const int size = file.Size(index);
        std::vector<char> buffer(size > 0 ? size_t(size) : 0);
        EXPECT_EQ(file.ReadAll(index, buffer.data()), index >= 0 && index < file.Count ? size : 0);
        char piece[7];
        CatchReadErrors([&] { file.ReadAt(index, piece, sizeof piece, size / 2); });
        CatchReadErrors([&] { file.ReadNext(index, piece, sizeof piece); });
      }
      return true;
    } catch (const StreamError&) {
    } catch (const ListError&) {
    }
    return false;
  }

  template <class Read>
  static void CatchReadErrors(Read read) {
    try {
      read();
    } catch (const StreamError&) {
    }
  }

  const std::string& Sample() {
    if (sample_.empty()) {
      sample_ = MrgWriter()
                    .Add("pic\\a.bmp", "first entry")
                    .Add("B.dat", std::string(40, 'b'))
                    .Add("", "x")
                    .Add("c3", "")
                    .Build();
    }
    return sample_;
  }

 private:
  std::string savedRoot_;
  TempDir dir_;
  std::string sample_;
};

TEST_F(ArchiveFuzzTest, EveryTruncationFailsCleanly) {
  const std::string& whole = Sample();
  ASSERT_TRUE(OpenAndRead(whole));
  for (size_t length = 0; length < whole.size(); ++length) {
    EXPECT_FALSE(OpenAndRead(whole.substr(0, length))) << length;
  }
}

TEST_F(ArchiveFuzzTest, DamagedArchives) {
  std::mt19937 rng(20240517);
  const std::string& whole = Sample();
  for (int round = 0; round < 1500; ++round) {
    std::string bytes = whole;
    const int damage = 1 + int(rng() % 4);
    for (int k = 0; k < damage; ++k) bytes[rng() % bytes.size()] = char(rng());
    OpenAndRead(bytes);
  }
}

TEST_F(ArchiveFuzzTest, RandomFiles) {
  std::mt19937 rng(7);
  for (int round = 0; round < 1500; ++round) {
    std::string bytes = RandomFileBytes(rng, rng() % 80);
    // Small counts now and then, so some files get past the header.
    if (bytes.size() >= 8 && round % 2 == 0) {
      bytes[0] = char(rng() % 4);
      bytes[1] = bytes[2] = bytes[3] = 0;
      bytes[4] = char(rng() % 16);
      bytes[5] = bytes[6] = bytes[7] = 0;
    }
    OpenAndRead(bytes);
  }
}

TEST(LzssFuzz, RandomStreamsStayInsideTheDestination) {
  std::mt19937 rng(99);
  for (int round = 0; round < 3000; ++round) {
    std::string packed = RandomFileBytes(rng, rng() % 300);
    if (round % 3 == 0 && packed.size() >= 8) packed.replace(0, 4, "\x56\x8D\x0F\x20");
    const auto capacity = int32_t(rng() % 600);
    std::vector<char> dest(static_cast<size_t>(capacity));
    const int32_t n = LzssDecode(int32_t(packed.size()), packed.data(), dest.data(), capacity);
    EXPECT_GE(n, 0);
    EXPECT_LE(n, capacity);
  }
}

TEST(LzssFuzz, TruncatedStreamGivesAPrefix) {
  std::mt19937 rng(3);
  std::string text;
  for (int i = 0; i < 400; ++i) text += "word" + std::to_string(rng() % 20) + ' ';
  const std::string packed = LzssEncode(text, false);
  std::string previous;
  for (size_t length = 0; length <= packed.size(); ++length) {
    std::string out(text.size(), '\0');
    out.resize(size_t(LzssDecode(int32_t(length), packed.data(), out.data(), int32_t(out.size()))));
    ASSERT_EQ(out, text.substr(0, out.size())) << length;
    ASSERT_GE(out.size(), previous.size()) << length;
    previous = out;
  }
  EXPECT_EQ(previous, text);
}

}  // namespace
