// End to end, the battle's item menu and talk window: a command with items opens its menu box
// over the bar, and a dialogue battle shows who speaks while the gauges wait.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/rect.h"
#include "tests/support/bmp_image.h"
#include "tools/test_server/tests/client_fixture.h"

namespace {

class ClientBattleMenusTest : public ClientTest {};

// Battle 7 of kind 1 on map 100100 (scene 1001), this client thinking, two fighters placed, the
// own turn come. The role has inner force to spend and 紫霞神功 ticked as its inner art (the
// generated tables let it do the first two inner-power actions); 铁布衫 learnt beside it.
const std::string kReadyWithInnerArts =
    kLoginSteps +
    "enter-world 51 1001 800 600 attr:27:200 attr:28:600 skill:0:2101:20 skill:1:1043:20 "
    "slot:5:2101\narrive\n"
    "send 209 w:7 l:0 b:1 b:1 b:0 b:1 b:0 b:0 l:100100 l:0 w:0 w:0\n"
    "send 220 w:2 l:51 b:1 b:1 b:15 b:0 l:500 w:0 b:0 b:0 l:0"
    " l:100040001 b:2 b:29 b:15 b:4 l:300 w:0 b:0 b:0 l:0\n"
    "expect 219\nwait 500\nsend 223\nwait 3000\n";

// The 内功 button of the generated layout is at (200, 375): its menu would reach below the
// field, so it opens 200 pixels up, at (200, 175). Item i's row: y 190 + 20 (i - 1) to 20 below.
constexpr int kMenuX = 200, kMenuY = 175, kItemX = 285;
constexpr int ItemY(int item) {
  return kMenuY + 15 + 20 * (item - 1) + 10;
}

// The box where no item covers it: the strip above the first item and the part below the last.
bool ShowsMenuBox(const ClientDrawing& drawing, const Image& shot) {
  return drawing.Shows(shot, "TalkWin2", kMenuX, kMenuY, Rect{0, 0, 178, 14}) &&
         drawing.Shows(shot, "TalkWin2", kMenuX, kMenuY + 160, Rect{0, 160, 178, 227});
}

// 移动(W)'s plain cell at its generated place: the command bar is shown.
bool ShowsBar(const ClientDrawing& drawing, const Image& shot) {
  return drawing.Shows(shot, "Table2", 200, 275, Rect{0, 48, 50, 96});
}

// The inner-power menu of a man who is not the privileged one: seven items, the last cancels;
// those the art's mask leaves out are greyed, and the one under the pointer is lit on red.
TEST_F(ClientBattleMenusTest, TheInnerPowerButtonOpensItsMenu) {
  boxClicksUntil_ = 0;
  const int exitCode =
      Play(kReadyWithInnerArts,
           {{302, "move 224 399"},
            {304, "click 224 399"},
            {308, "move " + std::to_string(kItemX) + " " + std::to_string(ItemY(2))},
            {312, "shot menu.bmp"},
            {340, "quit"}});
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  const ClientDrawing drawing = Drawing();
  const Image menu = Shot("menu.bmp");
  EXPECT_TRUE(ShowsMenuBox(drawing, menu)) << ClientLogs();
  EXPECT_FALSE(ShowsBar(drawing, menu)) << "the bar gives way to the menu";
  const struct {
    int item;
    const char* text;
    uint16_t colour;
  } items[] = {{1, "   内力逼毒   ", 0xFFE0}, {3, "    传内力    ", 0x001F},
               {4, "   内力攻击   ", 0x001F}, {5, "   吸取内力   ", 0x001F},
               {6, "   化去内力   ", 0x001F}, {7, "     取消     ", 0xFFE0}};
  const int textX = kMenuX + 85 - 4 * 14;
  for (const auto& i : items)
    EXPECT_TRUE(drawing.ShowsText(menu, i.text, i.colour, textX, ItemY(i.item) - 10, 468))
        << i.item;
  EXPECT_TRUE(drawing.ShowsOutlinedText(menu, "   内力冲穴   ", 0xFFFF, 0xF800, textX,
                                        ItemY(2) - 10, 468, false, 0))
      << "the item under the pointer";
}

// A click on an item: a greyed one does nothing, the menu stays; a usable one closes the menu
// and aims the art's action; the cancel item closes it and the bar comes back.
TEST_F(ClientBattleMenusTest, AClickOnAnItemGoesOnByTheItem) {
  const struct {
    int item;
    bool menuStays, barBack;
  } cases[] = {{3, true, false}, {2, false, false}, {7, false, true}};
  for (const auto& c : cases) {
    boxClicksUntil_ = 0;
    const std::string at = std::to_string(kItemX) + " " + std::to_string(ItemY(c.item));
    const std::string shot = "after" + std::to_string(c.item) + ".bmp";
    const int exitCode = Play(kReadyWithInnerArts, {{302, "move 224 399"},
                                                    {304, "click 224 399"},
                                                    {308, "move " + at},
                                                    {312, "click " + at},
                                                    {318, "shot " + shot},
                                                    {330, "quit"}});
    EXPECT_EQ(exitCode, 0) << ClientLogs();
    const ClientDrawing drawing = Drawing();
    const Image after = Shot(shot);
    EXPECT_EQ(ShowsMenuBox(drawing, after), c.menuStays) << c.item << ClientLogs();
    EXPECT_EQ(ShowsBar(drawing, after), c.barBack) << c.item;
  }
}

// The scripted battle on the generated map 19001 (kind 3), whose dialogue 店小二 opens and the
// player (NPC 38520) answers twice, the second time with the line that shows the own face; the
// role is a man of face 3. The own turn comes while the first line plays.
const std::string kDialogueBattle = kLoginSteps +
                                    "enter-world 51 1001 800 600 attr:64:1 attr:230:3\narrive\n"
                                    "send 209 w:7 l:0 b:1 b:1 b:0 b:3 b:0 b:0 l:19001 l:0 w:0 w:0\n"
                                    "send 220 w:1 l:51 b:1 b:25 b:25 b:0 l:500 w:0 b:0 b:0 l:0\n"
                                    "expect 219\nsend 223\nwait 5000\n";

// Each line shows the talk window along the bottom, the speaker's portrait above its left end
// and the speaker's name: 店小二's picture; the own figure drawn into the window's left end
// under the own name; the own face. The controls wait until the dialogue ends.
TEST_F(ClientBattleMenusTest, ADialogueBattleShowsWhoSpeaksAndHoldsTheControls) {
  boxClicksUntil_ = 0;
  std::vector<std::string> names;
  std::vector<int> ticks;
  for (int t = 30; t <= 290; t += 10) ticks.push_back(t);
  EventSteps steps = ShotsAt("talk", ticks, names);
  steps.push_back({300, "quit"});
  const int exitCode = Play(kDialogueBattle, steps);
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  const ClientDrawing drawing = Drawing();
  const Rect face{0, 0, 116, 136};
  // The window's left end where the figure stands, (0, 470)-(120, 590).
  const auto plainFigureBox = [&](const Image& shot) {
    return drawing.Shows(shot, "TalkWin1", 0, 470, Rect{0, 10, 120, 130});
  };
  const auto line = [&](const Image& shot) {
    const bool npcFace = drawing.Shows(shot, "f1", 0, 400, face);
    const bool ownFace = drawing.Shows(shot, "hbd303", 0, 400, face);
    if (npcFace && drawing.ShowsText(shot, "店小二:", 0xFFE0, 220, 500, 468)) return 0;
    if (!drawing.ShowsText(shot, "Tester:", 0xFFE0, 220, 500, 468) || npcFace) return -1;
    if (ownFace) return 2;
    return plainFigureBox(shot) ? -1 : 1;
  };
  int shown[3] = {0, 0, 0}, lastLine = -1;
  for (const std::string& name : names) {
    const Image shot = Shot(name);
    const bool window = drawing.Shows(shot, "TalkWin1", 600, 460, Rect{600, 0, 800, 140});
    const int at = line(shot);
    if (window) {
      EXPECT_NE(at, -1) << name << ": a speaker with the window";
      EXPECT_FALSE(ShowsBar(drawing, shot)) << name << ": the controls wait";
    }
    if (at == -1) continue;
    EXPECT_TRUE(window) << name;
    EXPECT_GE(at, lastLine) << name << ": the lines in order";
    lastLine = at;
    ++shown[at];
  }
  for (int i = 0; i < 3; ++i) EXPECT_GT(shown[i], 0) << "line " << i << ClientLogs();
  const Image last = Shot(names.back());
  EXPECT_FALSE(drawing.Shows(last, "TalkWin1", 600, 460, Rect{600, 0, 800, 140}));
  EXPECT_TRUE(ShowsBar(drawing, last)) << "the own turn once the dialogue ended";
}

}  // namespace
