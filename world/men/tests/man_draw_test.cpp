/*
 * Drives the drawing of the men on a map with an 800 x 600 frame and checks the draw list, the
 * pixels and the men's own fields. The state sits in globals such as MapCtrl, ManManager,
 * PlayerManager and wb_NowTime; a test sets these first, then calls a drawing method, then looks
 * at what changed. Many effects end inside the drawing itself, so moving the clock does nothing
 * until the next draw. Pixels stay in the frame from one draw to the next, which is why it is
 * cleared between two checks of one test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "base/globals.h"
#include "base/stopwatch.h"
#include "gfx/cache_pic_db.h"
#include "gfx/mouse_over.h"
#include "gfx/pic_cache.h"
#include "gfx/sprites/frame_pics.h"
#include "net/commute.h"
#include "net/msg_sender.h"
#include "tests/support/kit_relay.h"
#include "tests/support/port_layers.h"
#include "tools/content_writer/eight_bit_writer.h"
#include "tools/content_writer/show_writer.h"
#include "ui/ports/housing_port.h"
#include "ui/ports/shell_port.h"
#include "world/men/managers/faction_manager.h"
#include "world/men/managers/name_colours.h"
#include "world/men/managers/org_manager.h"
#include "world/men/managers/rank_union.h"
#include "world/role/own_role.h"
#include "world/scene/client_switches.h"
#include "world/scene/map/map_ctrl.h"
#include "world/scene/scene_ctrl.h"
#include "world/skills/kf_manager.h"
#include "world/tests/man_fixture.h"
#include "world/tests/overlay_fixture.h"

namespace {

// The per-role options the titles read: option 9 shows the life-skill titles.
struct SkillTitleOption final : public ShellPort {
  uint8_t RoleOption(int32_t n) const override { return n == 9 ? 1 : 0; }
};

// A new role's options: every skill-show picture is shown.
struct FullSkillShowOption final : public ShellPort {
  uint8_t RoleOption(int32_t n) const override { return n == 12 ? 1 : 0; }
};

// Keeps the notice texts in the order they come and drops the number, so that a test can compare
// the whole list and also see a notice that came twice.
struct PillNotices final : public ShellPort {
  void AddNotice(const std::string& text, int32_t) { notices.push_back(text); }
  std::vector<std::string> notices;
};

// The men on a map drawn into an 800 x 600 frame with test fonts; the view at (1000, 1000).
class ManDrawTest : public ManTest {
 protected:
  static constexpr int32_t kViewX = 1000, kViewY = 1000;

  // The base fixture comes first, as Own() and the data directory are used further down. The
  // view's origin is set before the own man is placed, who then stands at (400, 300) on the
  // screen, the middle of the frame. The frame is cleared last so that Drawn() counts from
  // nothing.
  void SetUp() override {
    ManTest::SetUp();
    overlay_fixture::Create(dir_);
    SceneCtrl.Create().sceneMode = 0;
    MapCtrl.Create();
    MapCtrl->ViewX = kViewX;
    MapCtrl->ViewY = kViewY;
    Own().SetMap(9001);
    Own().PlaceAt(kViewX + 400, kViewY + 300, 4);
    ClearFrame();
  }
  // The fonts are freed before the base fixture is torn down, the reverse of the order in SetUp.
  void TearDown() override {
    FreeFonts();
    ManTest::TearDown();
  }
  static void ClearFrame() { BackSurface->Fill(0); }
  static int32_t Drawn() { return overlay_fixture::Drawn(); }
  static bool HasColour(uint16_t colour) { return overlay_fixture::HasColour(colour); }
  // Puts a man on map 9001, where the own man is too; on another map the men's pass would leave
  // him out. He is named 路人, which is why the lists of name lines below end with that text.
  Twb_Man& At(int32_t id, int32_t x, int32_t y) {
    Twb_Man& man = Named(id, "路人");
    man.SetMap(9001);
    man.PlaceAt(x, y, 4);
    return man;
  }
  // Looks for the man by his address, not by his id, so an entry left from a removed man could
  // match a new one at the same place in memory.
  bool Listed(const Twb_Man& man) const {
    for (int32_t i = 0; i < MapCtrl->DrawCount(); ++i)
      if (MapCtrl->DrawItem(i).Obj == &man) return true;
    return false;
  }
  void Collect() {
    MapCtrl->DrawScene();  // without a ground the list is built by the men's pass alone
    ManManager->AddMenToDrawList(kViewX, kViewY);
  }
};

TEST_F(ManDrawTest, TheMenPassListsTheMenInsideTheViewsWidenedRectangle) {
  struct Case {
    uint8_t mode;
    int32_t dx, dy;
    bool listed;
  };
  // The offsets are from the view's origin. On mode 0 the right edge is exact, 844 in and 845 out,
  // and so is the top, 0 in and -1 out; the left edge is only known to lie between -40 and -50,
  // the bottom between 620 and 630. On mode 1 the left edge is -60 and the bottom 659, each with
  // its first outside neighbour tested.
  const Case cases[] = {
      {0, -40, 100, true}, {0, -50, 100, false}, {0, 844, 100, true}, {0, 845, 100, false},
      {0, 100, 620, true}, {0, 100, 630, false}, {0, 100, -1, false}, {0, 100, 0, true},
      {1, -60, 100, true}, {1, -61, 100, false}, {1, 100, 659, true}, {1, 100, 660, false},
  };
  int32_t id = 1;
  for (const Case& c : cases) {
    SceneCtrl->sceneMode = c.mode;
    // A man of an earlier case may have stood at the same address.
    MapCtrl->ClearDrawList();
    Twb_Man& man = At(id++, kViewX + c.dx, kViewY + c.dy);
    ManManager->AddMenToDrawList(kViewX, kViewY);
    EXPECT_EQ(Listed(man), c.listed) << int(c.mode) << " " << c.dx << "," << c.dy;
    ManManager->RemoveMan(man.Id());
  }
}

// The command panel's pending emotion goes off once its man stands near the own man: the own
// man shows emotion 27 toward him, the request goes out once with the men in view, and the
// panel's flag is set.
TEST_F(ManDrawTest, APendingEmotionIsShownAndSentOnceItsManStandsNear) {
  Commute.Create();
  MsgSender.Create();
  Twb_Role& role = wb_Role1.Create();
  struct Case {
    uint8_t mode;
    int32_t dx, dy;
    bool shown;
  };
  // On mode 0 the reach is 130 across and 115 down, both included, so 131 and 116 fail. Mode 1 is
  // narrower: 100 and 75 still pass and 101 fails. Mode 6 fails at 76 down.
  for (const Case& c : {Case{0, 130, 115, true}, Case{0, 131, 0, false}, Case{0, 0, -116, false},
                        Case{1, -100, 75, true}, Case{1, 101, 0, false}, Case{6, 0, 76, false}}) {
    // The own man, the role and the queue live through all the cases, so what an earlier case left
    // in them is reset before the next one.
    SceneCtrl->sceneMode = c.mode;
    Own().emotionShown = 0;
    Commute->normalQueue.clear();
    Twb_Man& man = At(5, Own().GetX() + c.dx, Own().GetY() + c.dy);
    role.emotionTargetId = 5;
    role.emotionDone = 0;
    Collect();
    EXPECT_EQ(Own().emotionShown, c.shown ? 1 : 0) << int(c.mode) << " " << c.dx << "," << c.dy;
    EXPECT_EQ(role.emotionDone, c.shown ? 1 : 0);
    EXPECT_EQ(Commute->normalQueue.size(), c.shown ? 1u : 0u);
    // The queue has a front only if something was sent. The expected text is built with its length
    // of 10, because it holds zero bytes and would otherwise end at the first. The ids are four
    // bytes, lowest first, and 0x1B is emotion 27.
    if (c.shown) {
      // The request names the men in view too: the man himself, drawn just before.
      EXPECT_EQ(Commute->normalQueue.front(), std::string("\x11\x05\0\0\0\x1B\x05\0\0\0", 10));
    }
    // The man still stands where he stood, so only emotionDone, set by the first pass, keeps a
    // second request from going out.
    Collect();
    EXPECT_EQ(Commute->normalQueue.size(), c.shown ? 1u : 0u) << "sent once";
    ManManager->RemoveMan(man.Id());
  }
}

// All these men stand well inside the view, so the position cannot be what leaves one out: the
// first is dropped for his state byte of 0, the second for his map. The own man goes through the
// same pass as the others.
TEST_F(ManDrawTest, HiddenMenAndMenOfAnotherMapAreNotListed) {
  Twb_Man& hidden = At(1, kViewX + 100, kViewY + 100);
  hidden.SetStateByte(0);
  Twb_Man& elsewhere = At(2, kViewX + 200, kViewY + 100);
  elsewhere.SetMap(9002);
  Twb_Man& seen = At(3, kViewX + 300, kViewY + 100);
  ManManager->AddMenToDrawList(kViewX, kViewY);
  EXPECT_FALSE(Listed(hidden));
  EXPECT_FALSE(Listed(elsewhere));
  EXPECT_TRUE(Listed(seen));
  EXPECT_TRUE(Listed(Own()));
}

TEST_F(ManDrawTest, RankingFramesRun5To12AndOnlyWhileTheirHolderIsSet) {
  PlayerManager->specialIds = {77, 0, 0};
  std::vector<int32_t> seen;
  // Steps of 201 ms are long enough for each call to turn the frame by one. Only place 0 has a
  // holder, so its frame goes from 5 to 12 and back to 5, while place 1 has none and stays at 5.
  // The general frame turns in the same ten calls and needs no holder: 10 % 6 = 4.
  for (uint32_t t = 201; seen.size() < 10; t += 201) {
    ManManager->StepCounters(t);
    seen.push_back(ManManager->rankingFrames[0]);
  }
  EXPECT_EQ(seen, (std::vector<int32_t>{6, 7, 8, 9, 10, 11, 12, 5, 6, 7}));
  EXPECT_EQ(ManManager->rankingFrames[1], 5);
  // The general frame wraps at 6.
  EXPECT_EQ(ManManager->generalFrame, 10 % 6);
}

TEST_F(ManDrawTest, TwoStatusFlagsAlternateEveryTwoSeconds) {
  Twb_Man& man = At(1, kViewX + 100, kViewY + 100);
  man.statusFlags = 0x01 | 0x04;  // statuses 2 and 3
  std::array<int32_t, 16> list{};
  ASSERT_EQ(man.BuildStatusList(list), 2);
  const auto shownAt = [&](uint32_t t) {
    man.shownStatus.Choose(list.data(), 2, t);
    return man.shownStatus.status;
  };
  // A turn needs more than 2000 ms since the last one. At 2000 the first status still holds, at
  // 2001 the second comes; the count then starts from 2001, so 4001 is exactly 2000 later and
  // holds, and 4002 turns back.
  EXPECT_EQ(shownAt(0), 2);
  EXPECT_EQ(shownAt(2000), 2);
  EXPECT_EQ(shownAt(2001), 3);
  EXPECT_EQ(shownAt(4001), 3);
  EXPECT_EQ(shownAt(4002), 2);
  // A status no longer listed gives way to the first.
  man.shownStatus.status = 7;
  // Only 1 ms has passed since the last turn, so a status that has left the list is replaced at
  // once, without waiting for the two seconds.
  EXPECT_EQ(shownAt(4003), 2);
}

TEST_F(ManDrawTest, TheStatusListFollowsTheFlagBitsInOrder) {
  Twb_Man& man = At(1, kViewX, kViewY);
  man.statusFlags = 0xFF;
  man.status = 0xC0;
  man.extraStatuses = {1, 0, 0, 0, 0, 0, 1};
  std::array<int32_t, 16> list{};
  // BuildStatusList fills the caller's array of 16 from the front and returns how many it wrote;
  // only that part is compared. The order matters beyond this test, since Choose falls back to the
  // first entry.
  const int32_t n = man.BuildStatusList(list);
  EXPECT_EQ(std::vector<int32_t>(list.begin(), list.begin() + n),
            (std::vector<int32_t>{2, 7, 3, 5, 1, 10, 4, 6, 9, 28, 25}));
}

TEST_F(ManDrawTest, NameColoursTurnAtPlusAndMinus350AndRedForKillers) {
  EXPECT_EQ(NameColourOf(0, 350), kNameYellow);
  EXPECT_EQ(NameColourOf(0, 351), kNameWhite);
  EXPECT_EQ(NameColourOf(0, -350), kNameYellow);
  EXPECT_EQ(NameColourOf(0, -351), kNameCyan);
  // The first argument wins over the second: with 0 in its place, 1000 would give white.
  EXPECT_EQ(NameColourOf(1, 1000), kNameRed);
}

TEST_F(ManDrawTest, NamesAreDrawnInTheirColourAndStatusKindTenDrawsNothing) {
  Twb_Man& man = At(1, kViewX + 200, kViewY + 300);
  man.goodEvil = 351;
  man.DrawNames(kViewX, kViewY);
  EXPECT_TRUE(HasColour(kNameWhite));
  ClearFrame();
  man.goodEvil = 350;
  man.DrawNames(kViewX, kViewY);
  EXPECT_TRUE(HasColour(kNameYellow));
  EXPECT_FALSE(HasColour(kNameWhite));

  ClearFrame();
  // The bubble and the fight mark are set while the status is 10, so that each of the five
  // drawings below would have something to show if the status did not hold it back.
  man.status = 10;
  man.SetTalkBubble("你好", false);
  man.ShowFightMark();
  man.DrawNames(kViewX, kViewY);
  man.DrawTalkBubble(kViewX, kViewY);
  man.DrawOverlays(kViewX, kViewY);
  man.DrawStatusIcon(kViewX, kViewY);
  man.DrawFightMark(kViewX, kViewY);
  EXPECT_EQ(Drawn(), 0);
  // Status 10 only holds the drawing back and does not delete what is set: the same bubble appears
  // as soon as the status is 0 again, without a new call of SetTalkBubble.
  man.status = 0;
  man.DrawTalkBubble(kViewX, kViewY);
  EXPECT_GT(Drawn(), 0);
}

TEST_F(ManDrawTest, TheEmotionEndsAfterFourSecondsAndTheFightMarkAfterEight) {
  Twb_Man& man = At(1, kViewX + 200, kViewY + 300);
  man.ShowEmotion(3, 0);
  man.ShowFightMark();
  // Both started at time 0. DrawOverlays ends the emotion and DrawFightMark the mark, each on the
  // first draw at or after its limit: 3999 still shows the emotion and 4000 ends it, 7999 still
  // shows the mark and 8000 ends it.
  wb_NowTime = 3999;
  man.DrawOverlays(kViewX, kViewY);
  man.DrawFightMark(kViewX, kViewY);
  EXPECT_EQ(man.emotionShown, 1);
  wb_NowTime = 4000;
  man.DrawOverlays(kViewX, kViewY);
  EXPECT_EQ(man.emotionShown, 0);
  wb_NowTime = 7999;
  man.DrawFightMark(kViewX, kViewY);
  EXPECT_EQ(man.fightMarkShown, 1);
  wb_NowTime = 8000;
  man.DrawFightMark(kViewX, kViewY);
  EXPECT_EQ(man.fightMarkShown, 0);
}

TEST_F(ManDrawTest, TitlesShowTheSectAndOrganisationAboveTheSecondNameAndName) {
  FactionManager.Create();
  OrgManager.Create();
  Twb_Man& man = At(1, kViewX + 200, kViewY + 300);
  man.player->sectId = 10;
  FactionManager->titleHolders[7][0] = 1;  // place 1 of sect 10's row
  SetPlayerOrgName(*man.player, "青龙会");
  SetPlayerNickname(*man.player, "小名");
  const std::vector<Twb_Man::NameLine> lines = man.NameLines();
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0].text, "少林派掌门师兄");
  EXPECT_EQ(lines[0].colour, kTitleGreen);
  EXPECT_EQ(lines[1].text, "青龙会");
  EXPECT_EQ(lines[2].text, "小名");
  EXPECT_EQ(lines[3].text, "路人");
  // The first organisation's members get its line instead of the name.
  man.player->orgId = 8;
  // When his organisation's id equals firstOrgId, the line 天下第一帮 stands at index 0, where the sect
  // title stood before.
  OrgManager->firstOrgId = 8;
  EXPECT_EQ(man.NameLines()[0].text, "天下第一帮");
}

// A rider of a cart shows no honours; his organisation stands in red, even the first one's.
TEST_F(ManDrawTest, ACartRidersLinesLeaveOutTheHonoursAndShowTheOrganisationInRed) {
  FactionManager.Create();
  OrgManager.Create();
  Twb_Man& man = At(1, kViewX + 200, kViewY + 300);
  // The founder's id is the man's own, so he has an honour to leave out. Nothing else changes
  // between the two calls of NameLines; the cart argument alone makes the difference.
  FactionManager->founderId = 1;
  SetPlayerOrgName(*man.player, "青龙会");
  man.player->orgId = 8;
  OrgManager->firstOrgId = 8;
  const auto texts = [&man](bool inCart) {
    std::vector<std::string> out;
    for (const Twb_Man::NameLine& line : man.NameLines(inCart)) out.push_back(line.text);
    return out;
  };
  EXPECT_EQ(texts(false), (std::vector<std::string>{"自创第一人", "天下第一帮", "路人"}));
  EXPECT_EQ(texts(true), (std::vector<std::string>{"青龙会", "路人"}));
  EXPECT_EQ(man.NameLines(true)[0].colour, kNameRed);
}

// The banners of the territories his organisation owns (1..5 and 9) stand over his names: two
// of them from 92 pixels over the top line, a line apart.
TEST_F(ManDrawTest, TheBannersOfHisOrganisationsTerritoriesStandOverHisNames) {
  // The archive has to be on the disk before CachePicDB opens it. It holds just two small banner
  // pictures, enough for the two territories that count below.
  WriteArchive(
      "pic/menu.mrg",
      {{"god004", picture_fixtures::CountedEntry(4, 4, picture_fixtures::Pattern(4, 4, 1))},
       {"god006", picture_fixtures::CountedEntry(4, 4, picture_fixtures::Pattern(4, 4, 2))}});
  CachePicDB.Create(DataRoot + "pic\\menu.mrg");
  OrgManager.Create();
  Twb_Man& man = At(1, kViewX + 200, kViewY + 300);
  man.player->orgId = 8;
  // Counts the pixels that are not background in the 4 x 4 square at a screen point, the size of
  // one test banner; a row of the frame is 800 pixels.
  const auto drawnAt = [](int32_t x, int32_t y) {
    const std::vector<uint16_t> px = overlay_fixture::Pixels();
    int32_t n = 0;
    for (int32_t dy = 0; dy < 4; ++dy)
      for (int32_t dx = 0; dx < 4; ++dx) n += px[size_t((y + dy) * 800 + x + dx)] != 0;
    return n;
  };
  // The man is at (200, 300) on the screen, which gives left 160 and top 182. The banners are then
  // looked for at y 90 and 108, that is 92 and 74 over the top line and 18 apart.
  const int32_t left = 200 - 40, top = 300 - 118;
  man.DrawNames(kViewX, kViewY);
  EXPECT_EQ(drawnAt(left, top - 74), 0) << "no territory, no banner";
  OrgManager->territories[1] = 8;
  OrgManager->territories[9] = 8;
  OrgManager->territories[6] = 8;  // not a banner territory
  ClearFrame();
  man.DrawNames(kViewX, kViewY);
  EXPECT_GT(drawnAt(left, top - 92), 0);
  EXPECT_GT(drawnAt(left, top - 74), 0);
  // Territory 6 is his too; if it counted, a third banner would stand one line of 18 pixels
  // higher, at y 72.
  EXPECT_EQ(drawnAt(left, top - 110), 0);
}

// A man's skill show plays at him, less the view, each drawing until its time is over: the skill
// data's show at his point, added for kind 0 and copied for the others, again after each run.
TEST_F(ManDrawTest, TheSkillShowPlaysAtTheManUntilItsTimeIsOver) {
  dir_.MakeDir("dat");
  ShowPictureSpec dot;
  dot.name = "217";
  dot.right = dot.bottom = 2;
  ShowScriptSpec show;  // one page of a 2 x 2 picture at the point, then the end
  show.pages = {ShowPageSpec{{dot}, {}}, ShowPageSpec{}};
  // The names tie the parts together: the show is found by its number 900004, and its page names
  // picture 217, which is the entry in KongFu.mrg. The picture's four pixels all use colour 1,
  // which is 0xF800.
  WriteArchive("dat/KKF.dat", {{"900004", ShowScriptBytes(show)}});
  WriteArchive("pic/KongFu.mrg", {{"217", EightBitEntry(2, 2, {0, 0xF800}, {1, 1, 1, 1})}});
  FramePic.Create().SetSize(kFramePicWidth, kFramePicHeight);
  CachePictures.Create().SetBudget(PictureCacheBudgetFor(0));
  KFManager.Create().OpenShows();
  LayerAnswer<ShellPort>(std::make_unique<FullSkillShowOption>());
  const auto pixel = [](int32_t x, int32_t y) { return FramePic->Pixels[y * kFramePicWidth + x]; };
  // The ground is 0x0001 and not zero, so that the two ways of drawing can be told apart: adding
  // 0xF800 gives 0xF801, copying gives 0xF800.
  const auto ground = [] {
    std::fill(FramePic->Pixels, FramePic->Pixels + kFramePicWidth * kFramePicHeight,
              uint16_t(0x0001));
  };

  Twb_Man& man = At(7, kViewX + 200, kViewY + 300);
  wb_NowTime = 1000;
  man.StartItemShow(40305);  // (-1, -35), show 900004, 45 s
  // The show's point (199, 265) less half the picture.
  for (uint32_t frame = 0; frame < 5; ++frame) {
    ground();
    man.Draw(kViewX, kViewY);
    // The 2 x 2 picture covers x 198 to 199 and y 264 to 265. Both corners tested lie in it, while
    // x 200 is the first column beside it and keeps the ground's colour.
    EXPECT_EQ(pixel(198, 264), 0xF801) << "added, frame " << frame;
    EXPECT_EQ(pixel(199, 265), 0xF801) << frame;
    EXPECT_EQ(pixel(200, 265), 0x0001) << frame;
    wb_NowTime += 20;
  }
  EXPECT_EQ(man.skillShow.active, 1);
  EXPECT_EQ(KFManager->Handles.size(), 1u) << "loaded once";
  wb_NowTime = 1000 + 45000;
  ground();
  man.Draw(kViewX, kViewY);
  EXPECT_EQ(pixel(198, 264), 0xF801) << "the last drawing of its time still plays it";
  EXPECT_EQ(man.skillShow.active, 0);
  ground();
  man.Draw(kViewX, kViewY);
  EXPECT_EQ(pixel(198, 264), 0x0001);

  // The drawing that ended the last show left active at 0, so it is set by hand here. The kind is
  // now 1; the ground's 0x0001 from the draw before must be gone from the pixel.
  man.SetSkillShow(-1, -35, 1000, wb_NowTime, 1, 900004);
  man.skillShow.active = 1;
  man.Draw(kViewX, kViewY);
  EXPECT_EQ(pixel(198, 264), 0xF800) << "another kind: copied";
}

// The face trigger starts the "ptface1" face over the man once; it shows for 15 seconds.
TEST_F(ManDrawTest, TheFaceShowsFifteenSecondsFromItsTrigger) {
  WriteArchive("pic/menu.mrg", {{"ptface1", picture_fixtures::CountedEntry(
                                                352, 88, picture_fixtures::Pattern(352, 88, 3))}});
  CachePicDB.Create(DataRoot + "pic\\menu.mrg");
  Twb_Man& man = At(7, kViewX + 200, kViewY + 300);
  wb_NowTime = 500;
  // The next drawing takes the trigger, sets it back to 0 and counts the 15 seconds from its own
  // time, 500. No talk text was set, so the pixels found can only come from the face.
  man.faceTrigger = 1;
  man.DrawTalkBubble(kViewX, kViewY);
  EXPECT_EQ(man.faceShown, 1);
  EXPECT_EQ(man.faceTrigger, 0);
  EXPECT_GT(Drawn(), 0);
  wb_NowTime = 500 + 14999;
  ClearFrame();
  man.DrawTalkBubble(kViewX, kViewY);
  EXPECT_GT(Drawn(), 0);
  wb_NowTime = 500 + 15000;
  ClearFrame();
  man.DrawTalkBubble(kViewX, kViewY);
  EXPECT_EQ(man.faceShown, 0);
  EXPECT_EQ(Drawn(), 0);
}

TEST_F(ManDrawTest, TheHoveredManGetsHisLabelWithTheNamesOptionOff) {
  Twb_Man& man = At(1, kViewX + 200, kViewY + 300);
  Collect();
  ASSERT_TRUE(Listed(man));
  ClearFrame();
  MapCtrl->DrawHoveredLabel();
  EXPECT_EQ(Drawn(), 0);
  MouseOver = static_cast<MapDrawable*>(&man);
  MapCtrl->DrawHoveredLabel();
  // The pointer is global and would still name this test's man afterwards, so it is reset before
  // the check.
  MouseOver = nullptr;
  EXPECT_GT(Drawn(), 0);
}

TEST_F(ManDrawTest, HitMarksTakeTheHitVariantAndEndWithTheirTime) {
  Twb_Man& man = At(1, kViewX + 200, kViewY + 300);
  const int32_t index = ManManager->GetIndexById(1);
  wb_NowTime = 1000;
  // hitVariant picks the kind of the next mark, and with it the lift and the frame delay. A second
  // call at the same man replaces the values of the first.
  ManManager->hitVariant = 1;
  ManManager->ShowShellHitMark(index);
  EXPECT_EQ(man.effects, Twb_Man::kRisingEffect);
  EXPECT_EQ(std::vector<int32_t>({man.effectKind, man.effectLift, man.effectFrameDelay}),
            std::vector<int32_t>({1, 125, 250}));
  ManManager->hitVariant = 2;
  ManManager->ShowShellHitMark(index);
  EXPECT_EQ(std::vector<int32_t>({man.effectKind, man.effectLift, man.effectFrameDelay}),
            std::vector<int32_t>({2, 100, 180}));
  // One frame a draw, the next only once the delay has passed as often as frames were shown.
  for (const auto& [at, frame] : {std::pair{1001u, 1}, {1100u, 1}, {1181u, 2}, {1361u, 3}}) {
    // The mark began at 1000 with a delay of 180. At 1100 only 100 ms have passed and frame 1
    // stays; at 1181 it is 181, more than 1 x 180, so frame 2 comes; at 1361 it is 361, more than
    // 2 x 180, so frame 3 comes.
    wb_NowTime = at;
    man.DrawOverlays(kViewX, kViewY);
    EXPECT_EQ(man.effectFrame, frame) << at;
  }
  wb_NowTime = 15999;
  man.DrawOverlays(kViewX, kViewY);
  EXPECT_EQ(man.effects, Twb_Man::kRisingEffect);
  wb_NowTime = 16000;
  man.DrawOverlays(kViewX, kViewY);
  EXPECT_EQ(man.effects, 0) << "after 15 seconds";

  ManManager->hitVariant = 3;
  ManManager->ShowKongFuHitMark(index);
  EXPECT_EQ(man.effects, Twb_Man::kLargeEffect);
  EXPECT_EQ(std::vector<int32_t>({man.effectKind, man.effectLift, man.effectFrameDelay}),
            std::vector<int32_t>({3, 0, 80}));
  // This mark began at 16000, where the clock stood when the first one ended, so its 10 seconds
  // are over at 26000.
  wb_NowTime = 25999;
  man.DrawOverlays(kViewX, kViewY);
  EXPECT_EQ(man.effects, Twb_Man::kLargeEffect);
  wb_NowTime = 26000;
  man.DrawOverlays(kViewX, kViewY);
  EXPECT_EQ(man.effects, 0) << "after 10 seconds";
  man.effectLift = 7;
  ManManager->hitVariant = 5;
  ManManager->ShowKongFuHitMark(index);
  EXPECT_EQ(man.effectLift, 7) << "kinds past 4 keep the lift and delay";

  // SetMarkedPlayerEffect takes a player's id, and an id that nobody has changes nothing;
  // ClearMarkedPlayerEffect takes an index in the manager's list. The ring is a bit of its own
  // beside the large mark, but the two share one frame delay, which becomes 180.
  ManManager->SetMarkedPlayerEffect(1);
  ManManager->SetMarkedPlayerEffect(424242);
  EXPECT_EQ(man.effects, Twb_Man::kLargeEffect | Twb_Man::kGroundRing);
  EXPECT_EQ(man.effectFrameDelay, 180);
  ManManager->ClearMarkedPlayerEffect(index);
  EXPECT_EQ(man.effects, Twb_Man::kLargeEffect);
  // An index below 0, the first one past the men in use and one far beyond must each be turned
  // away without touching a man.
  for (int32_t bad : {-1, ManManager->UsedCount(), 5000}) {
    ManManager->ShowShellHitMark(bad);
    ManManager->ShowKongFuHitMark(bad);
    ManManager->ClearMarkedPlayerEffect(bad);
  }
  // Without their archives the marks' pictures are empty and draw nothing.
  EXPECT_EQ(ManManager->HitMark(1).Pixels, nullptr);
  EXPECT_EQ(ManManager->HitMark(7).Pixels, nullptr);
  man.effects = Twb_Man::kGroundRing | Twb_Man::kRisingEffect;
  man.DrawOverlays(kViewX, kViewY);
  EXPECT_EQ(Drawn(), 0);
}

TEST_F(ManDrawTest, TheUnionFrameRuns1To16WhileTheUnionNamesItsChampion) {
  // No champion has been set here yet, so the frame stays at 1. With one set, each step of 101 ms
  // turns it by one, and 17 steps are enough to see it go from 16 back to 1.
  ManManager->StepCounters(150);
  EXPECT_EQ(ManManager->unionFrame, 1);
  RankUnion.Create().ChampionId = 5;
  std::vector<int32_t> seen;
  for (uint32_t t = 251; seen.size() < 17; t += 101) {
    ManManager->StepCounters(t);
    seen.push_back(ManManager->unionFrame);
  }
  EXPECT_EQ(seen, (std::vector<int32_t>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 1, 2}));
}

TEST_F(ManDrawTest, HonoursStandInTheirOrderAboveTheTitlesAndNames) {
  FactionManager.Create();
  RankUnion.Create();
  Twb_Man& man = At(7, kViewX + 200, kViewY + 300);
  man.rankNumber = 23;  // the third trade, its third grade
  const auto texts = [&man] {
    std::vector<std::string> out;
    for (const Twb_Man::NameLine& line : man.NameLines()) out.push_back(line.text);
    return out;
  };
  EXPECT_EQ(texts(), (std::vector<std::string>{"路人"})) << "the skill titles' option is off";
  LayerAnswer<ShellPort>(std::make_unique<SkillTitleOption>());
  // With GmSwitch on, the first line is the man's id, here 7; it is gone again once the switch is
  // 0.
  GmSwitch = 1;
  FactionManager->founderId = 7;
  PlayerManager->topIds = {0, 7, 0};
  PlayerManager->warGodId = 7;
  RankUnion->ChampionId = 7;
  EXPECT_EQ(texts(), (std::vector<std::string>{"7", "自创第一人", "武林霸主", "战神", "群雄之首",
                                               "织布见习生", "路人"}));
  GmSwitch = 0;
  man.rankNumber = 111;  // past the last trade
  // Each place in topIds has a title of its own: place 1 gave 武林霸主 above, places 0 and 2 give 武林盟主
  // and 武林少主. One man may hold several, and each adds a line.
  PlayerManager->topIds = {7, 0, 7};
  FactionManager->founderId = 8;
  EXPECT_EQ(texts(),
            (std::vector<std::string>{"武林盟主", "武林少主", "战神", "群雄之首", "路人"}));
  EXPECT_EQ(man.NameLines()[0].colour, kTitleOrange);
}

TEST_F(ManDrawTest, TheOwnMansDrawingStopsTheBattleEffectTimerPastItsFiveMinutes) {
  BattleTimerState& effect = wb_Role1.Create().battleTimerState;
  effect.Start();
  // The start is moved back instead of waiting: 299 s is just under the limit of 300 and leaves a
  // second for the test itself, and 2 s more make 301.
  effect.startedMs -= 299 * 1000;
  Own().Draw(kViewX, kViewY);
  EXPECT_EQ(effect.flag, 1);
  effect.startedMs -= 2 * 1000;
  At(1, kViewX + 200, kViewY + 300).Draw(kViewX, kViewY);
  EXPECT_EQ(effect.flag, 1) << "only the own man's drawing looks";
  Own().Draw(kViewX, kViewY);
  EXPECT_EQ(effect.flag, 0);
}

TEST_F(ManDrawTest, TheOwnMansDrawingEndsThePillAgainstKillingWithItsNotice) {
  PillNotices& link = LayerAnswer<ShellPort>(std::make_unique<PillNotices>());
  RelayNotices(link);
  PillTimer& timer = wb_Role1.Create().itemUse.pillTimers[0];
  // The pill lasts 1200 s and 1190 of them are gone, so it still runs; moving the start back by 20
  // more makes 1210 and ends it.
  timer = {true, LocalTimeMs() - 1190 * 1000, 1200};
  Own().Draw(kViewX, kViewY);
  EXPECT_TRUE(timer.running);
  timer.startMs -= 20 * 1000;
  At(1, kViewX + 200, kViewY + 300).Draw(kViewX, kViewY);
  EXPECT_TRUE(timer.running) << "only the own man's drawing looks";
  Own().Draw(kViewX, kViewY);
  EXPECT_FALSE(timer.running);
  // A further drawing finds the timer stopped and must not send the notice again; the list below
  // has it once.
  Own().Draw(kViewX, kViewY);
  EXPECT_EQ(link.notices, (std::vector<std::string>{"「煞气不减丹」药效已过"}));
}

TEST_F(ManDrawTest, TwoSectsShowTheFirstWornEffectOnlyAtTheirRank) {
  Twb_Man& man = At(1, kViewX + 200, kViewY + 300);
  man.equipEffects[0].item = 501;
  man.equipEffects[1].item = 502;
  struct Case {
    uint16_t sect;
    uint8_t rank;
    uint16_t first;
  };
  // Sect 10 needs rank 1 and sect 19 rank 2, while sect 11 shows the effect even at rank 0. At
  // another rank 65534 stands in the first place and the second keeps 502. The same man goes
  // through all the cases and 501 comes back, so the item he wears is not overwritten.
  for (const Case& c : {Case{10, 1, 501}, Case{10, 2, 65534}, Case{19, 2, 501}, Case{19, 1, 65534},
                        Case{11, 0, 501}}) {
    man.player->sectId = c.sect;
    man.factionRank = c.rank;
    EXPECT_EQ(man.WornEffectItems(), (std::array<uint16_t, 3>{c.first, 502, 0}))
        << c.sect << "/" << int(c.rank);
  }
}

TEST_F(ManDrawTest, TheFigureSlotsPlayerWearsTheFixedFigureOfHisSex) {
  Twb_Man& man = At(1, kViewX + 200, kViewY + 300);
  man.SetLook(3);
  man.Draw(kViewX, kViewY);
  EXPECT_EQ(man.GetLook(), 3);
  // From here on Draw changes the look and leaves it changed in the man: 3 becomes 5 and 130
  // becomes 131. The first drawing, before the slot was set, left 3 as it was.
  PlayerManager->figureSlot = 1;
  man.Draw(kViewX, kViewY);
  EXPECT_EQ(man.GetLook(), 5);
  man.SetLook(130);
  man.Draw(kViewX, kViewY);
  EXPECT_EQ(man.GetLook(), 131);
}

}  // namespace
