/*
 * Tests the stream that reads one RIFF wave out of an archive entry. Each test builds an entry in
 * memory, lets the fixture write it into a two-entry archive on disk, and makes a stream on the
 * first of the two. The stream has to be opened before it can be read; opening walks the chunks
 * for the format and the data. Streams are made anew after each Hold, since Hold replaces the
 * archive object they were built from.
 */
#include "gfx/wave_stream.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "base/errors.h"
#include "gfx/tests/picture_fixtures.h"
#include "gfx/tests/wave_entries.h"
#include "gfx/wb_file.h"

namespace {

using namespace wave_fixtures;

class WaveStreamTest : public picture_fixtures::PictureFolderTest {
 protected:
  // An archive holding the entry "w" (and "next" after it, so that reads past the entry's end
  // would find bytes), opened as archive_.
  void Hold(const std::string& entry) {
    // The neighbour's filler byte occurs in none of the sound data the tests spell out, so a read
    // running past the entry would show up in a comparison.
    WriteArchive("sound.mrg", {{"w", entry}, {"x-next", std::string(64, '\x77')}});
    archive_ = std::make_unique<Twb_MrgFile>(DataRoot + "sound.mrg");
  }
  Twb_WaveStream Stream() { return Twb_WaveStream(*archive_, archive_->IndexOf("w")); }
  static std::string ReadAll(Twb_WaveStream& stream, int32_t piece) {
    std::string all;
    std::vector<char> buffer(size_t(piece) + 1);
    // A read of zero ends the loop, so the pieces may be short: 16 bytes asked for in fives can
    // come as 5, 5, 5 and 1.
    while (const int32_t n = stream.Read(buffer.data(), piece))
      all.append(buffer.data(), size_t(n));
    return all;
  }

  std::unique_ptr<Twb_MrgFile> archive_;
};

TEST_F(WaveStreamTest, ReadsTheFormatAndTheDataPastOtherChunks) {
  const std::string sound = "0123456789abcdef";
  Hold(Riff(Chunk("LIST", "info") + Chunk("fmt ", PcmFormat(2, 16, 44100)) + Chunk("data", sound)));
  Twb_WaveStream stream = Stream();
  EXPECT_EQ(stream.GetSize(), 0) << "before opening";
  stream.Open();
  EXPECT_EQ(stream.Format().formatTag, 1);
  EXPECT_EQ(stream.Format().channels, 2);
  EXPECT_EQ(stream.Format().samplesPerSec, 44100u);
  // One sample frame is 2 channels of 16 bits, that is 4 bytes.
  EXPECT_EQ(stream.Format().blockAlign, 4);
  EXPECT_EQ(stream.Format().bitsPerSample, 16);
  EXPECT_EQ(stream.GetSize(), 16);
  EXPECT_EQ(ReadAll(stream, 5), sound);
  // The position counts from the start of the sound data, not of the entry: 10 of 16 leaves the
  // last 6 bytes. Setting it also brings the stream back from the end, where ReadAll left it.
  stream.Position = 10;
  EXPECT_EQ(ReadAll(stream, 100), "abcdef");
}

TEST_F(WaveStreamTest, AnOddSizedChunkIsFollowedByItsPadByte) {
  // A three-byte "LIST" chunk as common tools write it: the next chunk starts one byte later.
  Hold(Riff(Chunk("LIST", "abc") + std::string(1, '\0') + Chunk("fmt ", PcmFormat(1, 8, 8000)) +
            Chunk("data", "xyz1")));
  Twb_WaveStream stream = Stream();
  // Advancing by the three bytes alone would make the next chunk id begin with the pad byte, and
  // neither later chunk would be recognised.
  stream.Open();
  EXPECT_EQ(stream.Format().samplesPerSec, 8000u);
  EXPECT_EQ(ReadAll(stream, 3), "xyz1");
}

TEST_F(WaveStreamTest, ANegativeCountReadsNothing) {
  Hold(MonoWave(8));
  Twb_WaveStream stream = Stream();
  stream.Open();
  char buffer[8];
  EXPECT_EQ(stream.Read(buffer, -5), 0);
  // The position must not move back by 5 either, or the full read below would not start at the
  // first sample.
  EXPECT_EQ(stream.Position, 0);
  EXPECT_EQ(stream.Read(buffer, 8), 8);
}

TEST_F(WaveStreamTest, CopiesNoMoreThanItsFormatRecordAndClampsTheData) {
  // A 40-byte format chunk (the rest is another format's extension) and a data chunk that
  // claims far more than the entry holds.
  std::string format = PcmFormat(1, 8, 11025) + Bytes().U16(22).Zeros(22).str();
  // The data chunk is put together by hand because its size field must differ from its content.
  // The sound starts at 12 + 8 + 40 + 8 = 68, and 68 + 0x7FFFFFF0 no longer fits a signed 32-bit
  // integer, so the clamp has to hold for such sums too.
  Hold(Riff(Chunk("fmt ", format)) + Bytes().Raw("data").U32(0x7FFFFFF0).Raw("abc").str());
  Twb_WaveStream stream = Stream();
  stream.Open();
  EXPECT_EQ(stream.Format().bitsPerSample, 8);
  EXPECT_EQ(stream.GetSize(), 3);
  EXPECT_EQ(ReadAll(stream, 64), "abc") << "never the next entry's bytes";
}

TEST_F(WaveStreamTest, AChunkIdOfZeroEndsTheWalk) {
  // The data chunk behind the zero id is sound, so only a walk that stops at the zero makes the
  // opening fail.
  Hold(Riff(Chunk("fmt ", PcmFormat(1, 16, 8000)) + Bytes().U32(0).U32(4).Raw("....").str() +
            Chunk("data", "late")));
  Twb_WaveStream stream = Stream();
  EXPECT_THROW(stream.Open(), StreamError);
}

TEST_F(WaveStreamTest, MalformedEntriesAreRefused) {
  const std::string fmt = Chunk("fmt ", PcmFormat(1, 16, 8000));
  const std::string data = Chunk("data", "abcd");
  // The first four break the twelve-byte header, by length or by one of its tags; the others fail
  // in the chunks. The seventh declares a 14-byte format, while the last declares 16 bytes of
  // which only 12 are present.
  const std::string cases[] = {
      "",
      "RIFF",
      Bytes().Raw("RIFX").U32(20).Raw("WAVE").Raw(fmt + data).str(),
      Bytes().Raw("RIFF").U32(20).Raw("AVI ").Raw(fmt + data).str(),
      Riff(data),                                                        // no format
      Riff(fmt),                                                         // no data
      Riff(Chunk("fmt ", PcmFormat(1, 16, 8000).substr(0, 14)) + data),  // format too short
      Riff(fmt + data).substr(0, 12 + fmt.size() - 4),  // format cut by the entry's end
  };
  for (const std::string& entry : cases) {
    Hold(entry);
    Twb_WaveStream stream = Stream();
    try {
      stream.Open();
      ADD_FAILURE() << "opened " << entry.size() << " bytes";
    } catch (const StreamError& e) {
      EXPECT_STREQ(e.what(), "Wave is invalid");
    }
    // A refused opening leaves the size as it was before, even where a data chunk was there to be
    // found.
    EXPECT_EQ(stream.GetSize(), 0);
  }
}

TEST_F(WaveStreamTest, OpeningTwiceAndReadingUnopenedFail) {
  Hold(MonoWave(8));
  Twb_WaveStream stream = Stream();
  char buffer[4];
  try {
    stream.Read(buffer, 4);
    ADD_FAILURE();
  } catch (const StreamError& e) {
    EXPECT_STREQ(e.what(), "Stream not opend");
  }
  stream.Open();
  try {
    stream.Open();
    ADD_FAILURE();
  } catch (const StreamError& e) {
    EXPECT_STREQ(e.what(), "Stream has already been opened");
  }
}

// Random bytes, and a good wave cut anywhere or with a byte changed: the stream opens or
// refuses, and never reads outside its entry.
TEST_F(WaveStreamTest, RandomAndDamagedEntriesStayInsideTheEntry) {
  // The fixed seed repeats the same entries on each run, so a failing round can be reproduced.
  std::mt19937 rng(7);
  const std::string good = Riff(Chunk("LIST", "abcdefgh") + Chunk("fmt ", PcmFormat(1, 16, 8000)) +
                                Chunk("data", std::string(40, 'd')));
  for (int round = 0; round < 300; ++round) {
    std::string entry;
    switch (round % 3) {
      case 0:
        entry.resize(rng() % 80);
        for (char& c : entry) c = char(rng());
        // Half of the random entries get the right first tag, so that some pass the first check.
        if (rng() % 2) entry.replace(0, std::min<size_t>(entry.size(), 4), "RIFF");
        break;
      case 1:
        // The added 1 lets the cut fall at the very end, which keeps the wave whole.
        entry = good.substr(0, rng() % (good.size() + 1));
        break;
      default:
        entry = good;
        entry[rng() % entry.size()] = char(rng());
    }
    Hold(entry);
    Twb_WaveStream stream = Stream();
    try {
      stream.Open();
    } catch (const StreamError&) {
      continue;
    }
    const std::string data = ReadAll(stream, 7);
    EXPECT_EQ(int64_t(data.size()), stream.GetSize());
    EXPECT_NE(entry.find(data), std::string::npos) << "the data lies inside the entry";
  }
}

}  // namespace
