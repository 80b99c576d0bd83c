// The cross-server windows drawn: the list's texts, hovered and selected rows; the camp
// chooser's places with their marks, the hovered player's line and the rule; the chooser's
// buttons taking the mouse where a member and the leader see them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/tournaments/tests/wcg_fixture.h"
#include "battle/tournaments/wcg_form.h"
#include "battle/tournaments/wcg_place_layout.h"
#include "battle/tournaments/wcg_sel_party.h"
#include "gfx/text_setting.h"
#include "ui/tests/kit_fixture.h"

namespace {

// The leader's and the mate's ids, and the table entry that holds the battle the chooser shows.
constexpr int32_t kDrawLeader = 0x0A0B0C0D, kDrawMate = 0x01020304, kDrawEntry = 4;
// One flat colour for each picture, so counting a colour inside a rectangle tells whether that
// picture was drawn there.
constexpr uint16_t kStrip = 0x1111, kOwnMark = 0x2222, kHoverMark = 0x3333, kClosedMark = 0x4444,
                   kCampBox = 0x5555, kCampOne = 0x6666, kCampTwo = 0x7777, kUnconfirmed = 0x0808,
                   kConfirmed = 0x0909;
constexpr uint16_t kWhite = 0xFFFF, kYellow = 0xFFE0, kRed = 0xF800, kGreen = 0x07E0,
                   kBlue = 0x001F;

// The game stage, where the window manager takes presses.
struct WcgInGame final : ShellPort {
  KitStage Stage() const override { return {.exists = true, .stage = 3}; }
};

class WcgDrawTest : public KitDrawTest {
 protected:
  void SetUp() override {
    // Must come first: StartWcgWorld leaves the window manager to its caller.
    KitDrawTest::SetUp();
    fakes = &StartWcgWorld();
    // Comes after StartWcgWorld, which puts in a ShellPort answer of its own that has no Stage.
    LayerAnswer<ShellPort>(std::make_unique<WcgInGame>());
    OpenPictures({{"cser_4", 180, 35, kStrip},
                  {"wcsel_r", 180, 35, kOwnMark},
                  {"wcsel_b", 180, 35, kHoverMark},
                  {"wcsel_c", 20, 20, kClosedMark},
                  {"cser_8", 24, 24, kCampBox},
                  {"color_b1", 20, 20, kCampOne},
                  {"color_y2", 20, 20, kCampTwo},
                  {"ash009", 16, 16, kUnconfirmed},
                  {"ash010", 16, 16, kConfirmed},
                  {"cser_17", 190, 32, 0x0101},
                  {"cser_20", 190, 32, 0x0202}});
  }
  // The chooser of a member at place 2 (or the leader at place 1) with a mate at place 11.
  TTal_WCGSelParty& OpenChooser(bool leader, uint8_t options = 0) {
    // The leader's id is both the record's id and the man at place 1, so putting the own id here
    // is what makes the own man the leader.
    const int32_t lead = leader ? kWcgOwnId : kDrawLeader;
    std::vector<WcgTestPlace> places(16);
    // The vector counts from 0 and the places from 1: index 1 is place 2, index 10 is place 11.
    places[0] = {lead, 1, 1};
    // Left empty for a leader, who already sits at place 1.
    places[1] = {leader ? 0 : kWcgOwnId, 2, 0};
    // Place 6 has no man but keeps a camp and is closed, so the tests can tell marks that need a
    // man from those that don't.
    places[5] = {0, 2, 0, 1};
    places[10] = {kDrawMate, 2, 1};
    places[11] = {kDrawLeader + 1, 1, 0};  // a player the client does not know
    SetWcgBattle(kDrawEntry, WcgRecordBytes(lead, "s(l)", "g", 3, 16, options, places));
    // OpenWcgSelParty takes no entry; the own man's battle number tells the chooser which record
    // to show, so it is set before opening.
    ManManager->ownMan->wcgBattle = kDrawEntry;
    // The last three numbers are wins, losses and rank, which the hovered player's line shows.
    WcgMan(kDrawLeader, "Lead", "Lsrv", 1, 2, 3);
    WcgMan(kDrawMate, "Mate", "Msrv", 12, 3, 7);
    OpenWcgSelParty();
    return *WcgSelParty;
  }
  void FrameAt(int32_t x, int32_t y) {
    MoveMouse(x, y);
    Frame();
  }
  std::vector<std::string> Sent() { return TakeQueuedRequests(); }

  WcgFakes* fakes = nullptr;
};

// No entry of the new table has been filled, so the list has no rows.
TEST_F(WcgDrawTest, AnEmptyListAsksForANewGameAndShowsNoHeadings) {
  OpenWcgList();
  const TTal_WCGForm& f = *WcgForm;
  Frame();
  EXPECT_TRUE(ShowsText("请创立新游戏...", 0xF81F, f.Left + 180, f.Top + 130, 1));
  EXPECT_FALSE(ShowsText("伺服器", 0xFE04, f.Left + 45, f.Top + 55, 1));
}

TEST_F(WcgDrawTest, RowsShowTheirColumnsTheSelectedInYellowTheHoveredOnRed) {
  for (int32_t i = 1; i <= 3; ++i)
    SetWcgBattle(i, WcgRecordBytes(600 + i, "Srv(P" + std::to_string(i) + ")",
                                   "Game" + std::to_string(i), uint8_t(2 * i), 16));
  // With setting 0 the server column moves 10 to the left and the creator column 10 to the right,
  // to 35 and 125 from the window's edge. With setting 1 they stay at 45 and 115.
  const struct { int32_t setting, shift; } settings[] = {{0, 10}, {1, 0}};
  for (const auto& s : settings) {
    TraditionalTextSetting = s.setting;
    OpenWcgList();
    TTal_WCGForm& f = *WcgForm;
    // Presses the first row to select it. The mouse then moves to the second row, so selection and
    // hover fall on different rows.
    f.MouseDown(0, f.Left + 100, f.Top + 80 + 21 * 0 + 2);
    FrameAt(f.Left + 300, f.Top + 80 + 21 * 1 + 2);
    EXPECT_TRUE(ShowsText("伺服器", 0xFE04, f.Left + 45, f.Top + 55, 1));
    EXPECT_TRUE(ShowsText("人数", 0xFE04, f.Left + 405, f.Top + 55, 1));
    // A hovered row's text turns yellow like the selected one's; only the red behind it tells them
    // apart.
    const struct {
      int32_t row;
      uint16_t colour;
      bool onRed;
    } rows[] = {{0, kYellow, false}, {1, kYellow, true}, {2, kWhite, false}};
    for (const auto& r : rows) {
      const int32_t y = f.Top + 80 + 21 * r.row;
      const std::string n = std::to_string(r.row + 1);
      EXPECT_TRUE(ShowsText("Srv", r.colour, f.Left + 45 - s.shift, y)) << r.row;
      // No man of the creator's id is known: the creator text stands for his name.
      EXPECT_TRUE(ShowsText("Srv(P" + n + ")", r.colour, f.Left + 115 + s.shift, y)) << r.row;
      EXPECT_TRUE(ShowsText("Game" + n, r.colour, f.Left + 260, y)) << r.row;
      EXPECT_TRUE(ShowsText(std::to_string(2 * (r.row + 1)), r.colour, f.Left + 412, y)) << r.row;
      EXPECT_TRUE(ShowsText("/", r.colour, f.Left + 420, y)) << r.row;
      EXPECT_TRUE(ShowsText("16", r.colour, f.Left + 429, y)) << r.row;
      // Looks for red in the game name's column. The comparison also fails when red shows behind a
      // row that isn't hovered.
      EXPECT_EQ(Count(f.Left, y, {260, 0, 300, 16}, kRed) > 0, r.onRed) << r.row;
    }
    // Closed so that the next round opens a new list under the other setting.
    f.CloseWindow();
  }
  // The setting is a global that outlives the window, so it is put back for the tests that follow.
  TraditionalTextSetting = 0;
}

TEST_F(WcgDrawTest, ThePlacesShowStripsNamesCampsConfirmationsAndClosedMarks) {
  const TTal_WCGSelParty& w = OpenChooser(false);
  FrameAt(0, 0);
  const auto at = [&](int32_t k) { return WcgPlaceAt(k); };
  const int32_t L = w.Left, T = w.Top;
  // Rows are 40 apart and place 9 starts the right column: place 6 is 5 * 40 = 200 below place 1,
  // and place 11, third on the right, is 80 below the top. The last value of each entry says
  // whether the colour is expected in that rectangle.
  ExpectColours(L, T,
                {{"own mark",
                  {at(2).stripX, at(2).rowTop, at(2).stripX + 180, at(2).rowTop + 35},
                  kOwnMark,
                  true},
                 {"strip of place 1", {54, 55, 100, 60}, kStrip, true},
                 {"own mark elsewhere", {54, 55, 234, 90}, kOwnMark, false},
                 {"camp 1 of place 1", {215, 62, 235, 82}, kCampOne, true},
                 {"camp 2 of place 11", {452, 142, 472, 162}, kCampTwo, true},
                 {"camp 2 of empty closed place 6", {215, 262, 235, 282}, kCampTwo, true},
                 {"confirmed place 1", {29, 60, 45, 76}, kConfirmed, true},
                 {"unconfirmed own place 2", {29, 100, 45, 116}, kUnconfirmed, true},
                 {"unconfirmed unknown place 12", {266, 180, 282, 196}, kUnconfirmed, true},
                 {"no confirmation on empty place 6", {29, 260, 45, 276}, kUnconfirmed, false},
                 {"closed place 6", {59, 260, 79, 280}, kClosedMark, true},
                 {"open place 5", {59, 220, 79, 240}, kClosedMark, false}});
  EXPECT_TRUE(ShowsText("Lead", kWhite, L + 64, T + 66));
  EXPECT_TRUE(ShowsText("Own", kWhite, L + 64, T + 66 + 40));
  EXPECT_TRUE(ShowsText("Mate", kWhite, L + 304, T + 66 + 80));
  // Place 6 again, 200 below the first row: its closed state is written out as well as marked.
  EXPECT_TRUE(ShowsText("关闭", kGreen, L + 210, T + 64 + 200));
  EXPECT_TRUE(ShowsText("玩家名称", kGreen, L + 337, T + 30));
  // Options 0 give this map size and state rule; the leader's test uses 11 and gets the other
  // texts.
  EXPECT_TRUE(ShowsText("地图:大", kYellow, L + 40, T + 408));
  EXPECT_TRUE(ShowsText("『一般状态』", kBlue, L + 138, T + 408));
  EXPECT_FALSE(ShowsText("※点选其他■即关闭该阵营栏位", 0xFD20, L + 254, T + 375));
}

TEST_F(WcgDrawTest, AHoveredPlayerShowsHisRecordAndAHoveredBoxItsConfirmation) {
  const TTal_WCGSelParty& w = OpenChooser(false);
  const int32_t L = w.Left, T = w.Top;
  // The points are inside places 1 and 11, then inside the confirmation boxes of places 1 and 2. A
  // left player's line starts at 154 and a right player's at 200, each on its own backing colour.
  const struct {
    const char* what;
    int32_t x, y;
    std::string text;
    int32_t tx, ty;
    uint16_t back;
  } cases[] = {
      {"left player", 100, 60, "『Lsrv  胜_1 败_2 名次：3』", 154, 55, kGreen},
      {"right player", 300, 140, "『Msrv  胜_12 败_3 名次：7』", 200, 135, kWhite},
      {"confirmed box", 30, 62, "已确认", 22, 70, kYellow},
      {"unconfirmed box", 30, 102, "未确认", 22, 110, kRed},
  };
  for (const auto& c : cases) {
    FrameAt(L + c.x, T + c.y);
    // The ink follows from the backing: white on red, black on yellow, blue on green or white. For
    // black only the backing is checked.
    const uint16_t ink = c.back == kRed ? kWhite : c.back == kYellow ? 0x0000 : kBlue;
    if (ink != 0) EXPECT_TRUE(ShowsText(c.text, ink, L + c.tx, T + c.ty)) << c.what;
    EXPECT_GT(Count(L + c.tx, T + c.ty, {0, 0, 16, 16}, c.back), 0) << c.what;
  }
  // The own place and an unknown player show no line.
  FrameAt(L + 100, T + 100);
  // The mouse is on place 2, the own man's, so neither a line nor the hover mark may appear.
  EXPECT_EQ(Count(L, T + 95, {100, 0, 400, 16}, kGreen), 0);
  EXPECT_EQ(Count(L, T, {54, 95, 234, 130}, kHoverMark), 0);
  // Place 12 holds an id for which no man was added, so there is no record to show and the strip
  // gets no hover mark.
  FrameAt(L + 300, T + 180);
  EXPECT_EQ(Count(L, T, {291, 175, 471, 210}, kHoverMark), 0);
}

TEST_F(WcgDrawTest, TheLeaderSeesHisHintAndTheRuleOnRedUnderTheMouse) {
  const TTal_WCGSelParty& w = OpenChooser(true, 11);
  const int32_t L = w.Left, T = w.Top;
  FrameAt(0, 0);
  EXPECT_TRUE(ShowsText("※点选其他■即关闭该阵营栏位", 0xFD20, L + 254, T + 375));
  EXPECT_TRUE(ShowsText("地图:中", kYellow, L + 40, T + 408));
  EXPECT_TRUE(ShowsText("『状态免除』", kYellow, L + 138, T + 408));
  // The same rectangle is counted with the mouse away and then on it, so the red can only come
  // from the hover.
  EXPECT_EQ(Count(L, T, {138, 408, 234, 424}, kRed), 0);
  FrameAt(L + 150, T + 410);
  EXPECT_GT(Count(L, T, {138, 408, 234, 424}, kRed), 0);
}

// A member's leave and start buttons share one place, the leave button on top; the leader's
// stand side by side.
TEST_F(WcgDrawTest, TheButtonsTakeTheClickWhereTheyShow) {
  // The third case presses the leader's start button, which sends nothing and shows a notice while
  // camp 2 has no player.
  const struct {
    bool leader;
    int32_t x;
    std::vector<std::string> sent;
    std::vector<std::string> notices;
  } cases[] = {{false, 310, {"31 22 02"}, {}},
               {true, 365, {"31 28"}, {}},
               {true, 240, {}, {"《阵营二》尚未有玩家加入../0"}}};
  for (const auto& c : cases) {
    TTal_WCGSelParty& w = OpenChooser(c.leader);
    // Removes the mate, the only man in camp 2 when the own man leads. The chooser is already
    // open, so the press has to go by the table as it is now.
    if (c.leader) StageTables->wcgBattles[kDrawEntry].places[10] = {};
    const int32_t x = w.Left + c.x + 20, y = w.Top + 390 + 10;
    FrameAt(x, y);
    // Goes through the window manager and not straight to a button, so the stacking order decides
    // which of two overlapping buttons gets the press.
    Handler().MouseDown(0, 0, x, y);
    Handler().MouseUp(0, 0, x, y);
    EXPECT_EQ(Sent(), c.sent) << c.x;
    // Takes the notices out, so the next case starts with none.
    EXPECT_EQ(std::exchange(fakes->notices, {}), c.notices) << c.x;
    w.CloseWindow();
    Handler().Tick();
  }
}

}  // namespace
