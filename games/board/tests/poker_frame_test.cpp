// The card table drawn whole on the generated pictures and fonts: a deal in play with four
// hands, shown cards and the large latest play, then the score sheet. Each frame is also
// written as a bitmap to the temporary folder (poker-play.bmp, poker-result.bmp).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "base/globals.h"
#include "games/board/poker_score_sheet.h"
#include "games/board/poker_table.h"
#include "games/board/sheet_animation.h"
#include "gfx/glyph_cache_setup.h"
#include "gfx/sprites/frame_pics.h"
#include "gfx/wb_file.h"
#include "gfx/wb_pic.h"
#include "gfx/wb_tpu_chin.h"
#include "net/commute.h"
#include "net/msg_sender.h"
#include "tests/support/port_layers.h"
#include "tests/support/queued_requests.h"
#include "tests/support/temp_dir.h"
#include "tools/make_content/bitmap_fonts.h"
#include "tools/make_content/font_face.h"
#include "tools/make_content/output_folder.h"
#include "tools/make_content/wex_game_pictures.h"
#include "ui/kit_clock.h"
#include "ui/ports/role_port.h"
#include "ui/wb_menu.h"
#include "world/men/managers/player_manager.h"
#include "world/role/own_role.h"
#include "world/scene/scene_ctrl.h"

namespace {

constexpr int32_t kFrameOwn = 800, kFrameRight = 801, kFrameTop = 802, kFrameLeft = 803;
constexpr uint8_t FrameCard(int rank, int suit) { return uint8_t((suit - 1) * 13 + rank); }

std::string FrameLe32(int32_t v) {
  std::string s;
  for (int i = 0; i < 4; ++i) s += char(uint8_t(uint32_t(v) >> (8 * i)));
  return s;
}

// The frame picture as a 24-bit bottom-up bitmap.
void WritePokerFrameBmp(const std::string& name) {
  const int w = FramePic->Width, h = FramePic->Height;
  std::string b = "BM";
  const auto u32 = [&b](uint32_t v) { for (int i = 0; i < 4; ++i) b += char(v >> (8 * i)); };
  const auto u16 = [&b](uint16_t v) { b += char(v), b += char(v >> 8); };
  u32(54 + uint32_t(w * h * 3)), u32(0), u32(54), u32(40), u32(uint32_t(w)), u32(uint32_t(h));
  u16(1), u16(24), u32(0), u32(uint32_t(w * h * 3)), u32(2835), u32(2835), u32(0), u32(0);
  for (int y = h - 1; y >= 0; --y) {
    for (int x = 0; x < w; ++x) {
      const uint16_t c = FramePic->Pixels[y * w + x];
      b += char((c & 31) << 3), b += char((c >> 5 & 63) << 2), b += char((c >> 11) << 3);
    }
  }
  std::ofstream(std::filesystem::temp_directory_path() / name, std::ios::binary) << b;
}

// Pixels of the rectangle whose colour is near the RGB565 value.
int CountNear(int left, int top, int right, int bottom, int r, int g, int bl) {
  int count = 0;
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) {
      const uint16_t c = FramePic->Pixels[y * FramePic->Width + x];
      const int cr = (c >> 11) << 3, cg = (c >> 5 & 63) << 2, cb = (c & 31) << 3;
      count += std::abs(cr - r) < 40 && std::abs(cg - g) < 40 && std::abs(cb - bl) < 40;
    }
  }
  return count;
}

class PokerGameMaster : public RolePort {
 public:
  bool OwnRoleGameMaster() const override { return true; }
};

class PokerFrameTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    data_ = new TempDir;
    const OutputFolder out(data_->Path());
    WriteBitmapFonts(out);
    FontFace face(kCjkFontPath, kOutlineFace);
    WriteWexGameArchive(out, face);
  }
  static void TearDownTestSuite() {
    delete data_;
    data_ = nullptr;
  }

  void SetUp() override {
    savedRoot_ = DataRoot;
    DataRoot = OutputFolder(data_->Path()).Root();
    InitFonts();
    CreateGlyphCacheSurfaces(2);
    TextRenderer.Create();
    MenuHandler.Create();
    MenuHandler->MouseX = 799;
    MenuHandler->MouseY = 599;
    FramePic.Create().SetSize(kFramePicWidth, kFramePicHeight);
    std::fill_n(FramePic->Pixels, kFramePicWidth * kFramePicHeight, uint16_t(0));
    MainLoopClock = 100000;
    wb_Role1.Create().SetRoleId(kFrameOwn);
    Commute.Create();
    MsgSender.Create();
    PlayerManager.Create();
    const char* names[4] = {"Lin", "Zhao", "Qian", "Sun"};
    const uint8_t figures[4] = {1, 129, 12, 140};
    for (int i = 0; i < 4; ++i) {
      Twb_Player& p = *PlayerManager->GetPlayer(PlayerManager->AddPlayer(kFrameOwn + i));
      SetPlayerName(p, names[i]);
      p.roleKind = figures[i];
    }
    SceneCtrl.Create();
    HostedGames.Create();
    RegisterPokerGame(*HostedGames);
    SceneCtrl->StartMiniGame(56);
    table_ = RunningPokerTable();
    ASSERT_NE(table_, nullptr);
  }
  void TearDown() override {
    FreeFonts();
    FreeAllGlobals();
    DataRoot = savedRoot_;
    MainLoopClock = 0;
  }

  // A deal in play: the own hand with three cards selected, the right seat's pair, the top
  // seat's straight (the latest play, shown large), the left seat passed.
  void PlayingTable() {
    std::string seats;
    for (int32_t id : {kFrameOwn, kFrameRight, kFrameTop, kFrameLeft}) seats += FrameLe32(id);
    table_->OnServer(199, seats + FrameLe32(20) + char(2) + FrameLe32(100) + char(7));
    table_->OnServer(200, std::string(1, char(1)));
    std::string hand(1, char(FrameCard(6, 2)));
    for (int rank : {3, 4, 5, 7, 8, 9, 10, 11, 12, 13, 1, 2})
      hand += char(FrameCard(rank, 1 + rank % 4));
    hand += char(FrameCard(3, 1));
    table_->OnServer(202, hand);
    table_->OnServer(200, std::string(1, char(2)));
    table_->OnServer(205, FrameLe32(kFrameRight) + std::string{2, 0, 6, 4, char(FrameCard(8, 1)),
                                                               char(FrameCard(8, 4))});
    table_->OnServer(205, FrameLe32(kFrameLeft) + std::string(1, char(7)));
    table_->OnServer(205, FrameLe32(kFrameTop) +
                              std::string{3, 0, 8, 3, char(FrameCard(6, 1)), char(FrameCard(7, 2)),
                                          char(FrameCard(8, 3)), char(FrameCard(9, 2)),
                                          char(FrameCard(10, 3))});
    table_->OnServer(203, FrameLe32(kFrameOwn));
    table_->seats[0].selected[1] = table_->seats[0].selected[2] = true;
  }

  static inline TempDir* data_ = nullptr;
  std::string savedRoot_;
  TWex_Poker* table_ = nullptr;
};

TEST_F(PokerFrameTest, PlayShowsFourHandsTheShownCardsAndTheLatestPlayLarge) {
  PlayingTable();
  SceneCtrl->DrawMiniGame();
  WritePokerFrameBmp("poker-play.bmp");
  // The own hand's faces (paper white) along the bottom, two of them lifted by 10.
  EXPECT_GT(CountNear(265 + 83 + 75, 350, 265 + 83 + 75 + 16 * 13 + 52, 440, 250, 248, 240), 3000);
  // The right seat's backs (blue) beside it, the top seat's above the felt.
  EXPECT_GT(CountNear(265 + 453 - 14, 100, 265 + 453 + 76, 300, 40, 70, 150), 2000);
  EXPECT_GT(CountNear(265 + 381 - 71 - 15 * 13, 14, 265 + 381 - 71 + 16, 104, 40, 70, 150), 1000);
  // The top seat's straight shown large (136 x 180 faces) around its point.
  EXPECT_GT(CountNear(265 + 267 - 124, 58, 265 + 267 - 124 + 4 * 28 + 136, 238, 250, 248, 240),
            10000);
}

// A game master sees the table's combination (kind, key rank, key suit) on yellow, on the
// table's left.
TEST_F(PokerFrameTest, GameMasterLinesStandOnTheTable) {
  PlayingTable();
  SceneCtrl->DrawMiniGame();
  const int plain = CountNear(265 + 20, 180, 265 + 140, 240, 248, 252, 0);
  LayerAnswer<RolePort>(std::make_unique<PokerGameMaster>());
  SceneCtrl->DrawMiniGame();
  WritePokerFrameBmp("poker-master.bmp");
  EXPECT_GT(CountNear(265 + 20, 180, 265 + 140, 240, 248, 252, 0) - plain, 500);
  EXPECT_EQ(CountNear(0, 180, 265, 240, 248, 252, 0), 0) << "nothing left of the table";
}

TEST_F(PokerFrameTest, TheShuffleRunsOnceAndAnnouncesItsEnd) {
  std::string seats;
  for (int32_t id : {kFrameOwn, kFrameRight, kFrameTop, kFrameLeft}) seats += FrameLe32(id);
  table_->OnServer(199, seats + FrameLe32(20) + char(2) + FrameLe32(100) + char(7));
  table_->OnServer(200, std::string(1, char(1)));
  TakeRawQueuedRequests();
  for (int frame = 0; frame < 20; ++frame) {
    MainLoopClock += 151;
    SceneCtrl->RunMiniGame();
    SceneCtrl->DrawMiniGame();
  }
  // Twelve frames of 150 ms, once: the end goes out once.
  EXPECT_EQ(TakeQueuedRequests(), std::vector<std::string>{"98 BD 07 01"});
  EXPECT_FALSE(table_->washAni->Running);
}

TEST_F(PokerFrameTest, ResultShowsTheScoreSheetOverTheHands) {
  PlayingTable();
  std::string result = FrameLe32(kFrameTop) + FrameLe32(2600);
  result += FrameLe32(kFrameOwn) + std::string{12, 4} + FrameLe32(1200);
  result += FrameLe32(kFrameRight) + std::string{5, 1} + FrameLe32(500);
  result += FrameLe32(kFrameLeft) + std::string{13, 8} + FrameLe32(900);
  table_->OnServer(204, result);
  MainLoopClock += 2000;
  SceneCtrl->DrawMiniGame();
  WritePokerFrameBmp("poker-result.bmp");
  const TWex_PScoreForm& sheet = *table_->scoreSheet;
  EXPECT_EQ(sheet.SheetLines[0].text, "Qian");
  EXPECT_EQ(sheet.SheetLines[7].text, "剩余13张");
  // Red amounts on the sheet's right half, and the doubling marks of the first loser.
  EXPECT_GT(CountNear(265 + 82 + 210, 108 + 37, 265 + 82 + 370, 108 + 270, 248, 0, 0), 200);
  EXPECT_GT(CountNear(265 + 82 + 120, 108 + 91, 265 + 82 + 172, 108 + 115, 176, 46, 36), 100);
}

}  // namespace
