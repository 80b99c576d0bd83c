// The labels over plots and houses: each is checked against the same text drawn by hand where,
// how large and in which colour the label should stand.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/globals.h"
#include "gfx/back_surface.h"
#include "gfx/glyph_cache_setup.h"
#include "gfx/wb_tpu_chin.h"
#include "tests/support/fake_font.h"
#include "tests/support/temp_dir.h"
#include "world/men/managers/player_manager.h"
#include "world/scene/client_switches.h"
#include "world/scene/services/home_handle.h"

namespace {

// Map coordinates less this origin give surface coordinates, so a label at map x 1000 is drawn at
// 300.
constexpr int32_t kViewX = 700, kViewY = 0;

class HomeLabelsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CreateGlyphCacheSurfaces(0);
    TextRenderer.Create();
    BackSurface.Create(800, 600);
    PlayerManager.Create();
    home.Houses.reserve(4);  // the tests keep references to the houses they add
  }
  void TearDown() override {
    FreeAllGlobals();
    // The last hovered-house case leaves the switch at 1. Without this reset, later tests would
    // draw the id line too.
    GmSwitch = 0;
  }

  // The back surface after the drawing, from black.
  static std::vector<uint16_t> Drawn(const std::function<void()>& draw) {
    BackSurface->Fill(0);
    draw();
    const platform::LockedPixels p = BackSurface->Lock();
    std::vector<uint16_t> pixels;
    for (int32_t y = 0; y < 600; ++y) {
      // The pitch counts bytes and the pixels are 16 bits wide, hence the halving: a pitch of 1600
      // puts row 1 at pixel 800. Copying 800 pixels per row keeps any padding out of the
      // comparison.
      const uint16_t* row = p.pixels + y * p.pitch / 2;
      pixels.insert(pixels.end(), row, row + 800);
    }
    BackSurface->Unlock();
    return pixels;
  }
  static bool Blank(const std::vector<uint16_t>& pixels) {
    for (uint16_t v : pixels) {
      if (v != 0) return false;
    }
    return true;
  }
  static void Text(bool large, int32_t x, int32_t y, int32_t colour, int32_t width,
                   int32_t lineHeight, const std::string& text) {
    Twb_Chinese& t = *TextRenderer;
    if (large) {
      t.DrawTextLarge(x, y, 0, colour, 0, width, lineHeight, text, *BackSurface, 1);
    } else {
      t.DrawText(x, y, 0, colour, 0, width, lineHeight, text, *BackSurface, 1);
    }
  }

  // A house of village 21000 on the plot, placed as the house list places it.
  Rmev_EmptySpace& House(uint8_t plot, int32_t owner, uint8_t kind, const std::string& name) {
    // The placing calls take no arguments, so the fields they work from must be in the list before
    // they run. They fill the position that the tests read back through the returned reference.
    Rmev_EmptySpace& h = home.Houses.emplace_back();
    h.map = 21000;
    h.plot = plot;
    h.ownerId = owner;
    h.kind = kind;
    h.name = name;
    h.interiorMap1 = Tmev_homeHandle::InteriorMapOf(21000, plot);
    home.PlaceHouses();
    home.PlaceHouseNames();
    return h;
  }

  TempDir dir;
  FakeFontRoot fonts{dir};
  Tmev_homeHandle home;
};

TEST_F(HomeLabelsTest, PlotsWithoutAHouseReadSoldAndHouseNamesStandAsColumns) {
  const Rmev_EmptySpace& sold = House(2, 10002, 0, "");
  House(3, 10003, 3, "");  // on screen too, but built
  const std::vector<uint16_t> labels = Drawn([&] { home.DrawSoldPlots(kViewX, kViewY); });
  // Two black pictures would compare equal as well, so the label must first be shown to leave
  // pixels.
  EXPECT_FALSE(Blank(labels));
  EXPECT_EQ(labels, Drawn([&] {
              Text(false, sold.x + 30 - kViewX, sold.y + 20 - kViewY, 0xFFFF, 168, 18,
                   "此空地已售出");
            }))
      << "only the plot without a house, at its corner + (30, 20)";

  // Clearing ends the life of the house behind sold, which must not be read from here on, but
  // keeps the reserved capacity for the next one.
  home.Houses.clear();
  const std::string name = "一二三四五六七八";
  const Rmev_EmptySpace& named = House(1, 10003, 3, name);
  // The view moves to 2500 because the column at map x 3083 would fall at 2383 from the usual
  // origin, off the 800 pixel surface.
  const std::vector<uint16_t> names = Drawn([&] { home.DrawHouseNames(2500, 0); });
  EXPECT_FALSE(Blank(names));
  EXPECT_EQ(names, Drawn([&] {
              for (int32_t i = 0; i < 8; ++i) {
                // Each character is taken as two bytes, so the literals must be in a double-byte
                // encoding. The column stands at x 583, and its lines run from y 93 down to 233.
                Text(false, 3058 + 25 - 2500, 311 - 218 + 20 * i, 0xFFE0, 16, 20,
                     name.substr(size_t(i) * 2, 2));
              }
            }))
      << "eight lines 20 pixels apart from the door + (25, -218)";
  // The stored label position is a map coordinate, 3083, with no view offset taken off.
  EXPECT_EQ(named.labelX, 3058 + 25);
}

TEST_F(HomeLabelsTest, TheHoveredHouseShowsItsOwnerAndAddress) {
  // Only 10005 is added as a player, so the cases with owner 10004 have no name to show.
  Twb_Player& known = *PlayerManager->GetPlayer(PlayerManager->AddPlayer(10005));
  SetPlayerName(known, "Lin");
  const struct {
    int32_t owner;
    uint8_t kind;
    bool gameMaster;
    std::vector<std::string> lines;  // the id line (when shown), line A and line B
  } cases[] = {
      {10004, 3, false, {"主人不在家", "百花村2号"}},
      {10004, 0, false, {"", "百花村2号"}},
      {10005, 0, false, {"Lin的空地", "百花村2号"}},
      {10005, 4, true, {"10005", "Lin的家", "百花村2号"}},
  };
  for (const auto& c : cases) {
    // The cases share plot 2, so a house left from the case before would answer to the same
    // hovered map.
    home.Houses.clear();
    GmSwitch = c.gameMaster ? 1 : 0;
    const Rmev_EmptySpace& h = House(2, c.owner, c.kind, "");
    home.HoveredMap = 23003;
    const std::vector<uint16_t> label = Drawn([&] { home.DrawHoveredHouse(kViewX, kViewY); });
    EXPECT_EQ(label, Drawn([&] {
                // The stack grows upwards and the address stays at h.y: two lines start 30 above
                // it, three start 60 above. An empty first line still takes its row.
                int32_t y = h.y - 30 * (int32_t(c.lines.size()) - 1);
                for (const std::string& line : c.lines) {
                  Text(true, h.x + 30 - kViewX, y - kViewY, 0xFFE0, 220, 18, line);
                  y += 30;
                }
              }))
        << c.owner << " " << int(c.kind);
    home.HoveredMap = 23001;
    EXPECT_TRUE(Blank(Drawn([&] { home.DrawHoveredHouse(kViewX, kViewY); })))
        << "no house has that ground floor";
  }
}

}  // namespace
