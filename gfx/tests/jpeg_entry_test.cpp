#include "gfx/jpeg_entry.h"

#include <gtest/gtest.h>
#include <turbojpeg.h>

#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "gfx/wb_file.h"
#include "platform/sysinfo.h"
#include "tests/support/temp_dir.h"
#include "tools/content_writer/mrg_writer.h"

namespace {

// A smooth picture (JPEG keeps it close): blue grows to the right, green downwards, red with
// both.
uint8_t Expected(int x, int y, int channel) {
  switch (channel) {
    case 0:
      return uint8_t(x * 255 / 1000);
    case 1:
      return uint8_t(y * 255 / 700);
    default:
      return uint8_t((x + y) * 255 / 1700);
  }
}

// Encodes a w x h picture; pixelFormat TJPF_BGR, TJPF_GRAY or TJPF_CMYK.
std::string Encode(int w, int h, int pixelFormat, int flags = 0) {
  const int bytesPerPixel = tjPixelSize[pixelFormat];
  std::vector<uint8_t> pixels(size_t(w) * h * bytesPerPixel);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      for (int c = 0; c < bytesPerPixel; ++c)
        pixels[(size_t(y) * w + x) * bytesPerPixel + c] = Expected(x, y, c % 3);
  tjhandle tj = tjInitCompress();
  unsigned char* jpeg = nullptr;
  unsigned long size = 0;
  const int subsampling = pixelFormat == TJPF_GRAY ? TJSAMP_GRAY : TJSAMP_444;
  EXPECT_EQ(
      tjCompress2(tj, pixels.data(), w, 0, h, pixelFormat, &jpeg, &size, subsampling, 100, flags),
      0)
      << tjGetErrorStr2(tj);
  std::string bytes(reinterpret_cast<char*>(jpeg), size);
  tjFree(jpeg);
  tjDestroy(tj);
  return bytes;
}

// The position of the first frame header's length field.
size_t FrameHeader(const std::string& jpeg) {
  const size_t at = jpeg.find("\xFF\xC0");
  EXPECT_NE(at, std::string::npos);
  return at + 2;
}

std::string MessageBoxText;
void CaptureMessageBox(const std::string& text) {
  MessageBoxText += text;
}

class JpegEntryTest : public testing::Test {
 protected:
  JpegEntryTest() {
    platform::SetMessageBoxHook(CaptureMessageBox);
    MessageBoxText.clear();
  }
  ~JpegEntryTest() override { platform::SetMessageBoxHook(nullptr); }

  // An archive of the given entries, opened.
  Twb_MrgFile& Archive(const std::vector<std::pair<std::string, std::string>>& entries) {
    MrgWriter writer;
    for (const auto& [name, bytes] : entries) writer.Add(name, bytes);
    archive_ = std::make_unique<Twb_MrgFile>(dir_.Write("pic.mrg", writer.Build()));
    return *archive_;
  }
  void Open(TIJL_JpgToBmp& jpeg, const std::string& bytes) {
    Twb_MrgFile& archive = Archive({{"a.jpg", bytes}});
    jpeg.Open(archive.IndexOf("a.jpg"), archive);
  }

  TempDir dir_;
  std::unique_ptr<Twb_MrgFile> archive_;
};

// Rows of (width * channels) bytes padded to 4, and a guard byte pattern after the last row.
struct Output {
  Output(const Rect& r, int channels)
      : row(size_t(r.Width()) * channels),
        stride((row + 3) / 4 * 4),
        bytes(stride * r.Height() + 16, 0xA5) {}
  size_t row, stride;
  std::vector<uint8_t> bytes;
  uint8_t at(int x, int y, int c, int channels) const {
    return bytes[y * stride + x * channels + c];
  }
};

TEST_F(JpegEntryTest, FullPictureFillsTheBufferWithoutPadding) {
  TIJL_JpgToBmp jpeg;
  Open(jpeg, Encode(800, 600, TJPF_BGR));
  ASSERT_TRUE(jpeg.Opened);
  EXPECT_EQ(jpeg.Width, 800);
  EXPECT_EQ(jpeg.Height, 600);
  EXPECT_EQ(jpeg.Channels, 3);
  const Rect all{0, 0, 800, 600};
  Output out(all, 3);
  EXPECT_EQ(out.stride * 600, 1440000u);
  jpeg.Decode(out.bytes.data(), all);
  EXPECT_EQ(out.bytes[1440000], 0xA5);  // nothing past the end
  for (int y = 0; y < 600; y += 37)
    for (int x = 0; x < 800; x += 41)
      for (int c = 0; c < 3; ++c)
        ASSERT_NEAR(out.at(x, y, c, 3), Expected(x, y, c), 4) << x << "," << y << " " << c;
  EXPECT_TRUE(MessageBoxText.empty());
}

// Rectangles give exactly that region of the whole picture, rows padded with zeros.
TEST_F(JpegEntryTest, RectanglesAreRegionsOfTheWholePicture) {
  TIJL_JpgToBmp jpeg;
  Open(jpeg, Encode(300, 200, TJPF_BGR));
  const Rect all{0, 0, 300, 200};
  Output whole(all, 3);
  jpeg.Decode(whole.bytes.data(), all);
  for (const Rect& r : {Rect{100, 70, 164, 134}, Rect{5, 9, 15, 12}, Rect{299, 0, 300, 200},
                        Rect{0, 199, 300, 200}, Rect{7, 7, 7, 7}}) {
    Output part(r, 3);
    jpeg.Decode(part.bytes.data(), r);
    EXPECT_EQ(part.bytes[part.stride * r.Height()], 0xA5);
    for (int y = 0; y < r.Height(); ++y) {
      for (size_t i = 0; i < part.row; ++i) {
        ASSERT_EQ(part.bytes[y * part.stride + i],
                  whole.bytes[(r.top + y) * whole.stride + r.left * 3 + i]);
      }
      for (size_t i = part.row; i < part.stride; ++i) ASSERT_EQ(part.bytes[y * part.stride + i], 0);
    }
  }
  Output ten(Rect{5, 9, 15, 12}, 3);
  EXPECT_EQ(ten.row, 30u);
  EXPECT_EQ(ten.stride, 32u);
}

TEST_F(JpegEntryTest, GreyPicturesHaveOneChannel) {
  TIJL_JpgToBmp jpeg;
  Open(jpeg, Encode(20, 8, TJPF_GRAY));
  ASSERT_TRUE(jpeg.Opened);
  EXPECT_EQ(jpeg.Channels, 1);
  const Rect r{3, 2, 13, 8};
  Output out(r, 1);
  jpeg.Decode(out.bytes.data(), r);
  EXPECT_EQ(out.stride, 12u);
  EXPECT_NEAR(out.at(0, 0, 0, 1), Expected(3, 2, 0), 4);
  EXPECT_EQ(out.bytes[10], 0);
}

// Whatever is refused leaves the caller's buffer as it was.
TEST_F(JpegEntryTest, RefusalsLeaveTheBufferUntouched) {
  struct Case {
    const char* name;
    std::string bytes;
    Rect rect;
    bool opens;
  };
  std::string huge = Encode(16, 16, TJPF_BGR);
  const size_t sof = FrameHeader(huge);
  huge[sof + 3] = huge[sof + 5] = char(0xEA);  // 60,000 x 60,000 pixels
  huge[sof + 4] = huge[sof + 6] = char(0x60);
  const Case cases[] = {
      {"four channels", Encode(16, 16, TJPF_CMYK), Rect{0, 0, 16, 16}, false},
      {"not a JPEG", std::string(400, 'x'), Rect{0, 0, 1, 1}, false},
      {"empty entry", "", Rect{0, 0, 1, 1}, false},
      {"header only", Encode(16, 16, TJPF_BGR).substr(0, 100), Rect{0, 0, 1, 1}, false},
      {"absurd size", huge, Rect{0, 0, 1, 1}, false},
      {"right of the picture", Encode(16, 16, TJPF_BGR), Rect{8, 0, 17, 4}, true},
      {"above the picture", Encode(16, 16, TJPF_BGR), Rect{0, -1, 4, 4}, true},
      {"reversed", Encode(16, 16, TJPF_BGR), Rect{4, 4, 3, 5}, true},
  };
  for (const Case& c : cases) {
    TIJL_JpgToBmp jpeg;
    Open(jpeg, c.bytes);
    EXPECT_EQ(jpeg.Opened, c.opens) << c.name;
    std::vector<uint8_t> buffer(4096, 0x5A);
    jpeg.Decode(buffer.data(), c.rect);
    EXPECT_EQ(buffer, std::vector<uint8_t>(4096, 0x5A)) << c.name;
    EXPECT_EQ(jpeg.Opened, c.opens) << c.name;  // a refused rectangle keeps the picture open
  }
  EXPECT_TRUE(MessageBoxText.empty()) << MessageBoxText;
}

TEST_F(JpegEntryTest, DecodeBeforeOpenDoesNothing) {
  TIJL_JpgToBmp jpeg;
  uint8_t buffer[8] = {1, 2, 3, 4, 5, 6, 7, 8};
  jpeg.Decode(buffer, Rect{0, 0, 1, 1});
  EXPECT_EQ(buffer[0], 1);
  Twb_MrgFile& archive = Archive({{"a.jpg", Encode(8, 8, TJPF_BGR)}});
  jpeg.Open(5, archive);  // no such entry
  EXPECT_FALSE(jpeg.Opened);
}

// A picture whose header reads but whose data cannot be decoded: the failure is shown once, with
// the decoder's text and the code, and the decoder stays closed until the next Open.
TEST_F(JpegEntryTest, FailedDecodeClosesTheDecoder) {
  std::string broken = Encode(16, 16, TJPF_BGR);
  broken[FrameHeader(broken) + 10] = 3;  // the first component names an undefined table
  TIJL_JpgToBmp jpeg;
  Open(jpeg, broken);
  ASSERT_TRUE(jpeg.Opened);
  std::vector<uint8_t> buffer(16 * 16 * 3, 0x5A);
  jpeg.Decode(buffer.data(), Rect{0, 0, 16, 16});
  EXPECT_FALSE(jpeg.Opened);
  ASSERT_FALSE(MessageBoxText.empty());
  EXPECT_EQ(MessageBoxText.substr(MessageBoxText.size() - 4), "(-1)");
  MessageBoxText.clear();
  jpeg.Decode(buffer.data(), Rect{0, 0, 16, 16});
  EXPECT_TRUE(MessageBoxText.empty());

  Open(jpeg, Encode(16, 16, TJPF_BGR));
  EXPECT_TRUE(jpeg.Opened);
}

// A new Open forgets the previous picture, decoded or not.
TEST_F(JpegEntryTest, OpenReplacesThePicture) {
  Twb_MrgFile& archive =
      Archive({{"a.jpg", Encode(40, 30, TJPF_BGR)}, {"b.jpg", Encode(20, 10, TJPF_GRAY)}});
  TIJL_JpgToBmp jpeg;
  std::vector<uint8_t> buffer(40 * 30 * 3);
  jpeg.Open(archive.IndexOf("a.jpg"), archive);
  jpeg.Decode(buffer.data(), Rect{0, 0, 40, 30});
  jpeg.Open(archive.IndexOf("b.jpg"), archive);
  EXPECT_EQ(jpeg.Width, 20);
  EXPECT_EQ(jpeg.Channels, 1);
  jpeg.Decode(buffer.data(), Rect{19, 9, 20, 10});
  EXPECT_NEAR(buffer[0], Expected(19, 9, 0), 4);
}

// Damaged data of every kind: no crash, no read or write outside the buffers (the sanitizers
// watch), and a decode writes only the rectangle's bytes.
TEST_F(JpegEntryTest, DamagedDataIsHandled) {
  const std::string good = Encode(48, 40, TJPF_BGR, TJFLAG_PROGRESSIVE);
  const std::string plain = Encode(33, 17, TJPF_BGR);
  std::mt19937 rng(3);
  std::vector<std::string> samples;
  for (size_t n = 0; n < plain.size(); n += 1 + n / 8) samples.push_back(plain.substr(0, n));
  for (size_t n = 0; n < good.size(); n += 97) samples.push_back(good.substr(0, n));
  for (int i = 0; i < 150; ++i) {
    std::string flipped = i % 2 ? good : plain;
    for (int k = 0; k < 1 + i % 5; ++k) flipped[rng() % flipped.size()] = char(rng());
    samples.push_back(flipped);
  }
  for (int i = 0; i < 40; ++i) {
    std::string random(rng() % 600, '\0');
    for (char& c : random) c = char(rng());
    if (i % 2 && random.size() > 4) random.replace(0, 2, "\xFF\xD8");
    samples.push_back(random);
  }
  for (const std::string& bytes : samples) {
    TIJL_JpgToBmp jpeg;
    Open(jpeg, bytes);
    if (!jpeg.Opened) continue;
    ASSERT_GT(jpeg.Width, 0);
    ASSERT_GT(jpeg.Height, 0);
    const Rect r{jpeg.Width / 3, jpeg.Height / 2, jpeg.Width, jpeg.Height};
    Output out(r, jpeg.Channels);
    jpeg.Decode(out.bytes.data(), r);
    jpeg.Decode(out.bytes.data(), r);
    ASSERT_EQ(out.bytes[out.stride * r.Height()], 0xA5);
  }
}

}  // namespace
