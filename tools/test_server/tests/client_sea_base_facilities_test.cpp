// End to end, the facilities of the faction sea base: on map 9857 a ship list makes the ship
// manager and the sea-base list (194.1) brings a fort, a water gate and a cannon beside the own
// man; a frame shows the three. Then the cannon fires (188.82): its muzzle flash and ball show.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/rect.h"
#include "tools/test_server/tests/client_fixture.h"

namespace {

// Near the map's top-left corner, so that the view shows them whether it stands at the map's
// origin or is centred over a map without ground.
constexpr int kFacilityManX = 400, kFacilityManY = 300;
constexpr int kFortX = 100, kFortY = 270;
constexpr int kGateX = 300, kGateY = 270;
constexpr int kCannonX = 200, kCannonY = 210;

std::string BaseWord(int value) { return " w:" + std::to_string(value); }

// The facility list: [count:2] then [kind:1][x:2][y:2][strength:4] records.
std::string BaseFacilityList() {
  return "send 194 b:1 w:3 b:30" + BaseWord(kFortX) + BaseWord(kFortY) + " l:5000 b:20" + BaseWord(kGateX) +
         BaseWord(kGateY) + " l:10000 b:40" + BaseWord(kCannonX) + BaseWord(kCannonY) + " l:2000\n";
}

int ChangedBasePixels(const Image& a, const Image& b, const Rect& area) {
  int count = 0;
  for (int y = std::max(area.top, 0); y < std::min(area.bottom, a.height); ++y) {
    for (int x = std::max(area.left, 0); x < std::min(area.right, a.width); ++x)
      count += a.At(x, y) != b.At(x, y) ? 1 : 0;
  }
  return count;
}

// The facilities are drawn in their own colours: the bodies, tops and shades of the fort, the
// gate and the cannon, compared at the screen's 16-bit depth.
bool FacilityPainted(uint32_t pixel) {
  static constexpr uint32_t kFacilityColours[] = {0xAA966E, 0x963C28, 0x6E6046, 0x968C78,
                                                  0x785028, 0x5A5446, 0x6E645A, 0x323238,
                                                  0x464038};
  for (uint32_t colour : kFacilityColours) {
    if (Rgb565Of(colour) == Rgb565Of(pixel)) return true;
  }
  return false;
}

int PaintedIn(const Image& shot, const Rect& area) {
  int count = 0;
  for (int y = std::max(area.top, 0); y < std::min(area.bottom, shot.height); ++y) {
    for (int x = std::max(area.left, 0); x < std::min(area.right, shot.width); ++x)
      count += FacilityPainted(shot.At(x, y)) ? 1 : 0;
  }
  return count;
}

class ClientSeaBaseFacilitiesTest : public ClientTest {};

TEST_F(ClientSeaBaseFacilitiesTest, TheListedFacilitiesStandAndTheCannonFires) {
  boxClicksUntil_ = 0;  // no clicks on the sea: the own man and the view stay
  const std::string place = std::to_string(kFacilityManX) + " " + std::to_string(kFacilityManY);
  // Another player's ship far away makes the ship manager; then the list; then cannon 3 fires
  // at a point north-east of it.
  const std::string base = "send 186 b:60 l:7001 b:3 s1:\xE6\xB5\xB7\xE9\xBE\x99 w:1500 w:1500" +
                           BaseWord(6000) + BaseWord(6000) + "\n" +
                           BaseFacilityList() + "wait 5000\nsend 188 b:82 w:3" +
                           BaseWord(0) + BaseWord(kCannonY + 40) +
                           "\nwait 9000\n";
  std::vector<int> ticks;
  for (int tick = 250; tick <= 470; tick += 5) ticks.push_back(tick);
  std::vector<std::string> firing;
  EventSteps steps = ShotsAt("seabase-fire", ticks, firing);
  steps.insert(steps.begin(), {200, "shot seabase-facilities.bmp"});
  steps.push_back({480, "quit"});
  const int exitCode =
      Play(kLoginSteps + "enter-world 51 9857 " + place + "\narrive\n" + base, steps);
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  const Image facilities = Shot("seabase-facilities.bmp");
  // The game area above the control bar and between the side strips: the fort's left edge and
  // the facilities' foot row place the three.
  const Rect game{20, 0, 750, 430};
  int left = game.right, bottom = -1;
  for (int y = game.top; y < game.bottom; ++y) {
    for (int x = game.left; x < game.right; ++x) {
      if (!FacilityPainted(facilities.At(x, y))) continue;
      left = std::min(left, x);
      bottom = std::max(bottom, y);
    }
  }
  ASSERT_GE(bottom, 0) << "no facility drawn";
  const struct {
    const char* what;
    Rect area;
  } stands[] = {{"fort", {left, bottom - 55, left + 68, bottom + 1}},
                {"gate", {left + 190, bottom - 55, left + 278, bottom + 1}},
                {"cannon", {left + 110, bottom - 135, left + 174, bottom - 95}}};
  for (const auto& s : stands) EXPECT_GT(PaintedIn(facilities, s.area), 300) << s.what;
  // The flash over the cannon and its ball flying west change the sky above the facilities.
  int changed = 0;
  for (const std::string& name : firing) {
    changed = std::max(changed, ChangedBasePixels(facilities, Shot(name),
                                                  {left - 86, bottom - 270, left + 194, bottom - 95}));
  }
  EXPECT_GT(changed, 100) << ClientLogs();
}

}  // namespace
