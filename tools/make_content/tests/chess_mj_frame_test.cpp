// The tile table drawn from the generated pictures: a deal in play with four hands, the wall,
// the discards, the seats and the clock; then the hands revealed under the score sheet.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/byte_order.h"
#include "games/board/chess_mj_layout.h"
#include "games/board/chess_mj_table.h"
#include "games/board/wex_game_parts.h"
#include "games/host/game_pictures.h"
#include "gfx/glyph_cache_setup.h"
#include "gfx/sprites/frame_pics.h"
#include "gfx/wb_file.h"
#include "gfx/wb_pic.h"
#include "gfx/wb_tpu_chin.h"
#include "tests/support/bytes.h"
#include "tools/make_content/tests/installation_fixture.h"
#include "ui/kit_clock.h"
#include "ui/wb_menu.h"
#include "world/men/managers/player_manager.h"
#include "world/role/own_role.h"

namespace {

// A table is fed numbered server messages with hand-built payloads, draws itself into the global
// FramePic, and the blocks found there are compared pixel by pixel with rectangles cut from the
// archive's own pictures. The fixture first sets up the globals for this: fonts, frame, clock, own
// role and four players. The four ids must stay consecutive from kOwn, because SetUp registers the
// players as kOwn + i and names them in that order. The second half of the test draws over the
// same frame without clearing it.
constexpr int32_t kOwn = 4000, kRight = 4001, kTop = 4002, kLeft = 4003;

// The frame picture as a 24-bit bitmap, for a person to look at.
void WriteFrameBmp(const std::string& path) {
  const int32_t w = FramePic->Width, h = FramePic->Height;
  // Bitmap rows are padded to a multiple of four bytes: a width of 800 needs 2400 and no padding,
  // a width of 801 needs 2403 and takes 2404.
  const int32_t row = (w * 3 + 3) / 4 * 4;
  // The 54 bytes are the 14-byte file header and the 40-byte info header. Fields not stored below
  // stay zero, among them the compression field, where zero means plain pixels.
  std::string bytes(54 + size_t(row) * size_t(h), '\0');
  bytes[0] = 'B';
  bytes[1] = 'M';
  StoreLe32(&bytes[2], uint32_t(bytes.size()));
  StoreLe32(&bytes[10], 54);
  StoreLe32(&bytes[14], 40);
  StoreLe32(&bytes[18], uint32_t(w));
  StoreLe32(&bytes[22], uint32_t(h));
  StoreLe16(&bytes[26], 1);
  StoreLe16(&bytes[28], 24);
  for (int32_t y = 0; y < h; ++y) {
    // Pitch counts bytes, so it is halved to step through 16-bit pixels.
    const uint16_t* src = FramePic->Pixels + size_t(y) * size_t(FramePic->Pitch / 2);
    // A positive height means the bottom row is stored first, so frame row 0 goes to the last row
    // of the file.
    char* dst = &bytes[54 + size_t(h - 1 - y) * size_t(row)];
    for (int32_t x = 0; x < w; ++x) {
      const uint16_t p = src[x];
      // Pixels are 5-6-5 with red on top, and the file wants blue, green, red. The shifts leave
      // the low bits zero, so full white becomes 248, 252, 248.
      dst[3 * x] = char((p & 0x1F) << 3);
      dst[3 * x + 1] = char(((p >> 5) & 0x3F) << 2);
      dst[3 * x + 2] = char((p >> 11) << 3);
    }
  }
  if (FILE* f = std::fopen(path.c_str(), "wb")) {
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
  }
}

class ChessMjFrame : public GeneratedInstallationTest {
 protected:
  void SetUp() override {
    GeneratedInstallationTest::SetUp();
    InitFonts();
    CreateGlyphCacheSurfaces(2);
    TextRenderer.Create();
    FramePic.Create().SetSize(800, 600);
    // Starting from zero, a piece that is never drawn shows up as differences wherever its picture
    // is not 0.
    std::fill(FramePic->Pixels, FramePic->Pixels + 800 * 600, uint16_t(0));
    MenuHandler.Create();
    // A fixed start makes timing repeatable; the test moves this clock on by hand, and TearDown
    // sets it back to 0 for later tests.
    MainLoopClock = 100000;
    wb_Role1.Create().roleId = kOwn;
    PlayerManager.Create();
    const char* names[] = {"自己", "右家", "对家", "左家"};
    for (int32_t i = 0; i < 4; ++i) {
      Twb_Player& p = *PlayerManager->GetPlayer(PlayerManager->AddPlayer(kOwn + i));
      p.name = names[i];
      // Gives the kinds 1, 128, 3 and 4 in the order of the names.
      p.roleKind = uint8_t(i == 1 ? 128 : 1 + i);
    }
    archive_ = OpenWexGameArchive();
  }
  void TearDown() override {
    FreeFonts();
    MainLoopClock = 0;
    GeneratedInstallationTest::TearDown();
  }
  // Five bytes, the role id and one value; several records are joined into one payload for message
  // 195.
  static std::string Record(int32_t id, uint8_t value) { return Bytes().I32(id).U8(value); }
  // Writes nothing unless CHESS_MJ_SHOTS names a folder, which must already exist because opening
  // the file does not create it.
  void Shot(const char* name) {
    if (const char* dir = std::getenv("CHESS_MJ_SHOTS"))
      WriteFrameBmp(std::string(dir) + "/" + name);
  }
  // The drawn block at (x, y) shows the picture's source rectangle wherever it is not keyed.
  int32_t Differences(const Twb_Mem8bit& picture, const Rect& source, int32_t x, int32_t y) {
    // The expected block is painted with DrawRectTo onto a zeroed picture, so both sides are
    // compared as 16-bit pixels. The block at (x, y) must lie wholly inside the frame, as the
    // indices are not checked.
    Twb_PlainPic expected;
    expected.SetSize(source.right - source.left, source.bottom - source.top);
    std::fill(expected.Pixels, expected.Pixels + expected.Width * expected.Height, uint16_t(0));
    expected.DrawRectTo(0, 0, picture, source, 1);
    int32_t differences = 0;
    for (int32_t dy = 0; dy < expected.Height; ++dy) {
      for (int32_t dx = 0; dx < expected.Width; ++dx) {
        const uint16_t want = expected.Pixels[dy * expected.Width + dx];
        const uint16_t got = FramePic->Pixels[(y + dy) * (FramePic->Pitch / 2) + x + dx];
        // An expected 0 is skipped, whether the pixel was keyed out or is black itself, so the
        // background may show there.
        if (want != 0 && want != got) ++differences;
      }
    }
    return differences;
  }
  std::unique_ptr<Twb_MrgFile> archive_;
};

TEST_F(ChessMjFrame, FourHandsInPlayThenRevealed) {
  TWex_ChessMJ table;
  ASSERT_NE(archive_, nullptr);
  table.OnServer(
      186,
      Bytes().I32(kTop).I32(kLeft).I32(kOwn).I32(kRight).I32(20).U8(2).I32(100).I32(200).U8(3));
  table.OnServer(188, Bytes().I32(kTop));
  table.OnServer(189, Bytes().I32(kOwn).I32(5000).I32(kTop).I32(800));
  // The hand arrives out of order while the slots are expected as 1 4 9 12, so the check below
  // covers the sorting too.
  table.OnServer(190, Bytes{12, 4, 9, 1});
  table.OnServer(195, Record(kRight, 3) + Record(kTop, 10) + Record(kLeft, 6) + Record(kRight, 13));
  table.OnServer(193, Record(kTop, 2));
  table.OnServer(191, Bytes().I32(kOwn));
  table.OnServer(194, Bytes{11});
  MainLoopClock += 1200;  // the latest discard has settled
  table.Draw();
  Shot("chess_mj_play.bmp");
  const auto small = LoadGameSprite(archive_.get(), "F_Chess");
  const auto faceDown = LoadGameSprite(archive_.get(), "F_ChessU");
  // Own slots hold 1 4 9 12 in order, slot 5 the received 11.
  const uint8_t own[5] = {1, 4, 9, 12, 11};
  for (int32_t slot = 1; slot <= 5; ++slot) {
    const uint8_t p = own[slot - 1];
    // Pieces stand seven to a row, 43 wide, the second row one pixel lower in height. Piece 9
    // gives column (9 - 1) % 7 = 1 in the second row, so x 43 to 86 and y 47 to 93.
    const int32_t c = (p - 1) % 7;
    const Rect frame =
        p <= 7 ? Rect{43 * c, 0, 43 * c + 43, 47} : Rect{43 * c, 47, 43 * c + 43, 93};
    const Rect at = table.Seat(1).slots[size_t(slot - 1)];
    EXPECT_EQ(Differences(*small, frame, at.left, at.top), 0) << "own slot " << slot;
  }
  // The top seat drew: five face-down pieces.
  for (int32_t slot = 1; slot <= 5; ++slot) {
    const Rect at = table.Seat(3).slots[size_t(slot - 1)];
    EXPECT_EQ(Differences(*faceDown, Rect{0, 0, 43, 47}, at.left, at.top), 0) << slot;
  }
  // The first discard leads the first row.
  const ChessMjPoint first = ChessMjDiscardPoint(0);
  // The first record of message 195 was piece 3: column 2 of the first row, which starts at x 86.
  EXPECT_EQ(Differences(*small, Rect{86, 0, 129, 47}, kChessMjOriginX + first.x,
                        kChessMjOriginY + first.y),
            0);

  // Each hand is an id and five piece bytes; a 0 fills the fifth place of a hand with only four
  // pieces.
  table.OnServer(196, Bytes().I32(kRight).U8(2).U8(3).U8(5).U8(7).U8(0).str() +
                          Bytes().I32(kTop).U8(8).U8(9).U8(10).U8(14).U8(14).str() +
                          Bytes().I32(kLeft).U8(1).U8(6).U8(6).U8(13).U8(0).str());
  table.OnServer(192, Bytes().I32(kTop).I32(kRight).U8(0b0000011).U8(5));
  table.Draw();
  Shot("chess_mj_revealed.bmp");
  // Piece 14 is column 6 of the second row. It is the last of the top seat's five, so it must now
  // stand in the slot that showed a face-down piece before.
  const Rect fourteen{43 * 6, 47, 43 * 7, 93};
  const Rect topFifth = table.Seat(3).slots[4];
  EXPECT_EQ(Differences(*small, fourteen, topFifth.left, topFifth.top), 0);
}

}  // namespace
