/*
 * Checks how screenshots are named, numbered and written, and how a server's name is found from
 * its address. The program path is pointed into the fixture's temporary folder, so server.ini and
 * the pictures are read and written there, and the fake game records the snapshot call made for
 * each picture.
 */
#include "ui/screenshot.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "gfx/back_surface.h"
#include "platform/files.h"
#include "tests/support/fake_clock.h"
#include "tests/support/port_layers.h"
#include "ui/ports/assistant_port.h"
#include "ui/ports/battle_port.h"
#include "ui/ports/battle_stage_port.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/men_port.h"
#include "ui/ports/net_port.h"
#include "ui/ports/role_port.h"
#include "ui/ports/scene_port.h"
#include "ui/ports/sea_port.h"
#include "ui/ports/shell_port.h"
#include "ui/ports/skills_port.h"
#include "ui/tests/fake_game.h"
#include "ui/tests/kit_fixture.h"

namespace {

class ScreenshotTest : public KitDrawTest {
 protected:
  void SetUp() override {
    KitDrawTest::SetUp();
    platform::SetProgramPathOverride(dir_ / "client");
    game_ = &LayerAnswer<ShellPort, ScenePort, MenPort, BattlePort, ChatPort, NetPort, SeaPort,
                         RolePort, SkillsPort, AssistantPort>(std::make_unique<FakeGame>());
  }
  void TearDown() override {
    platform::SetProgramPathOverride("");
    KitDrawTest::TearDown();
  }
  FakeGame* game_ = nullptr;
};

TEST_F(ScreenshotTest, ServerNamesComeFromServerIni) {
  // Covers the forms a line may take: with or without a third field, with either line ending, and
  // one without separators, which is skipped. West and South share an address, and the first line
  // wins.
  dir_.Write("server.ini", "East*10.0.0.1*x\r\nWest*10.0.0.2\nbad line\nSouth*10.0.0.2*\n");
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"10.0.0.1", "East"}, {"10.0.0.2", "West"}, {"10.0.0.3", ""}, {"", ""}};
  for (const auto& [address, name] : cases) EXPECT_EQ(FindServerName(address), name) << address;
}

TEST_F(ScreenshotTest, ScreenshotsTakeTheFirstFreeNumber) {
  FakeClock clock;
  // The files are empty, so it is the name alone that makes a number taken.
  dir_.Write("bmp10001.bmp", "");
  dir_.Write("bmp10002.bmp", "");
  BackSurface->Fill(0xFFFF);
  EXPECT_EQ(TakeScreenshot(), dir_ / "bmp10003.bmp");
  EXPECT_EQ(game_->Take(), std::vector<std::string>{"snapshot 1 bmp10003.bmp"});
  const std::string file = dir_.Read("bmp10003.bmp");
  // 54 bytes of headers and three per pixel; a row of 2400 bytes is a multiple of four and needs
  // no padding. A failure stops here, before the indexing below could run past the end.
  ASSERT_EQ(file.size(), 54u + 800 * 600 * 3);
  // A white pixel far from the stamp: each byte is 255 or 254, its lowest bit the parity of the
  // pixel's position and channel.
  const size_t bottomRowStart = 54;  // the last row of the picture comes first
  for (int x = 400; x < 402; ++x) {
    for (int channel = 0; channel < 3; ++channel) {
      const uint8_t byte = uint8_t(file[bottomRowStart + size_t(x) * 3 + size_t(channel)]);
      // For x 400 in row 599, channel 0 gives 999, which is odd, so the byte is 255; channel 1
      // gives 1000 and 254.
      EXPECT_EQ(byte, 254 + ((x + 599 + channel) & 1)) << x << " " << channel;
    }
  }
}

TEST_F(ScreenshotTest, GameMastersInTournamentBattlesGetAFolderOfTheirOwn) {
  FakeClock clock({2026, 3, 7, 9, 5, 12, 43});
  dir_.Write("server.ini", "East*10.0.0.1\n");
  // Adds the battle's kind and number to the fake game, and a connected address that server.ini
  // resolves to East. With the clock's month and day this makes the folder name 3-7-East-77.
  struct Link : FakeGame, public BattleStagePort {
    int32_t BattleKind() const override { return 6; }
    int32_t BattleNumber() const override { return 77; }
    std::string ConnectedAddress() const override { return "10.0.0.1"; }
  };
  Link& link =
      LayerAnswer<ShellPort, ScenePort, MenPort, BattlePort, ChatPort, NetPort, SeaPort, RolePort,
                  SkillsPort, AssistantPort, BattleStagePort>(std::make_unique<Link>());
  link.gameMaster = true;
  link.gmSets[GmSet::kScreenshotFolder] = true;
  link.battle = true;
  EXPECT_EQ(platform::ResolvePath(TakeScreenshot()), dir_ / "3-7-East-77/3-7-East-77_10001.bmp");
  // The call carries 2 here where an ordinary screenshot has 1, and the file name comes without
  // its folder.
  EXPECT_EQ(link.Take(), std::vector<std::string>{"snapshot 2 3-7-East-77_10001.bmp"});
}

}  // namespace
