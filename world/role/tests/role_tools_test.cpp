// The own role's commands (healing, marriage menu, the held item's work command, target-item
// NPCs, the gear rules on arrival) and its tools: taking a tool or target item in the hand, the
// click with it and the automatic work's cycles.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/errors.h"
#include "base/globals.h"
#include "gfx/mouse_over.h"
#include "tests/support/port_layers.h"
#include "ui/kit_records.h"
#include "ui/ports/battle_port.h"
#include "ui/ports/battle_stage_port.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/housing_port.h"
#include "ui/ports/items_port.h"
#include "ui/ports/men_port.h"
#include "ui/ports/scene_port.h"
#include "ui/ports/shell_port.h"
#include "ui/ports/skills_port.h"
#include "ui/wb_cursor.h"
#include "world/men/managers/faction_manager.h"
#include "world/role/saved_tool_state.h"
#include "world/scene/map/map_ctrl.h"
#include "world/scene/scene_ctrl.h"
#include "world/tests/role_fixture.h"

namespace {

// The scene objects under the mouse, with the pending-action clears and the drawer flag.
struct ToolSceneKit final : KitRelay, public MenPort {
  // An object no test has registered is of unknown kind and has NPC number 0, so a test names just
  // the objects it points at.
  SceneObjectKind SceneObjectKindOf(const void* object) const override {
    const auto found = kinds.find(object);
    return found == kinds.end() ? SceneObjectKind::kUnknown : found->second;
  }
  int32_t NpcNumber(const void* object) const override {
    const auto found = npcs.find(object);
    return found == npcs.end() ? 0 : found->second;
  }
  void ClearPendingAction() override { ++pendingCleared; }
  void SetGroundDrawerWorkFlag() override { ++drawerFlags; }

  std::map<const void*, SceneObjectKind> kinds;
  std::map<const void*, int32_t> npcs;
  int pendingCleared = 0;
  int drawerFlags = 0;
};

struct RecordingToolWork final : public HousingPort,
                                 public ItemsPort,
                                 public ScenePort,
                                 public ShellPort {
  // Answers 1 for a found spot and -1 for none, as the spot flag says, and keeps the group asked
  // for. The method is const, which is why spotGroups is mutable.
  int32_t FindWorkAreaSpot(int32_t, int32_t, int32_t group) const override {
    spotGroups.push_back(group);
    return spot ? 1 : -1;
  }
  // The attempt is recorded even when it is refused, so starts counts the requests and not the
  // works that began.
  bool StartWorkAt(int32_t x, int32_t y, uint16_t tool, uint16_t, uint8_t) override {
    starts.push_back({x, y, tool});
    return startAccepted;
  }
  void ShowComposeCategories(int32_t npc) override { categories.push_back(npc); }
  void ShowComposeRecipes(int32_t group) override { recipes.push_back(group); }
  // Facing 5 and value 777 are fixed so that a test can recognise them in the work kept for a
  // resume.
  uint8_t DrawerFacing() const override { return 5; }
  uint32_t DrawerValue() const override { return 777; }
  void SetDrawerFacing(uint8_t facing) override { drawerFacings.push_back(facing); }
  void KeepPendingAdvancedTool(int32_t item) override { advancedTools.push_back(item); }
  void KeepPendingWork(const SavedToolState& work) override { kept.push_back(work); }

  bool spot = true;
  bool startAccepted = true;
  mutable std::vector<int32_t> spotGroups;
  std::vector<std::array<int32_t, 3>> starts;
  std::vector<int32_t> categories, recipes;
  std::vector<uint8_t> drawerFacings;
  std::vector<int32_t> advancedTools;
  std::vector<SavedToolState> kept;
};

// Keeps the work mode that was set, so a test can see whether a refused tool put it back to 1.
struct ModeSkill final : public SkillsPort {
  int32_t WorkMode() const override { return mode; }
  void SetWorkMode(int32_t m) override { mode = m; }
  int32_t mode = 0;
};

class RoleToolsTest : public RoleTest {
 protected:
  void SetUp() override {
    // The base fixture comes first: it provides the role, net and battle that the lines below
    // relay to and place.
    RoleTest::SetUp();
    kit = &LayerAnswer<BattlePort, ShellPort, ChatPort, ScenePort, BattleStagePort, MenPort>(
        std::make_unique<ToolSceneKit>());
    RelayNotices(*net);
    RelayBattle(*battle);
    work = &LayerAnswer<HousingPort, ItemsPort, ScenePort, ShellPort>(
        std::make_unique<RecordingToolWork>());
    skill = &LayerAnswer<SkillsPort>(std::make_unique<ModeSkill>());
    Cursor.Create();
    SceneCtrl.Create();
    MapCtrl.Create();
    // The role stands at 400, 300 and the mouse 10 pixels beside it, which is within reach for
    // work. Tests of the distance move MouseX away.
    Own().PlaceAt(400, 300, 4);
    MouseX = 410;
    MouseY = 300;
    MouseOver = nullptr;
  }
  void TearDown() override {
    // MouseOver may point at a member of this fixture or at a man the test added, so it is cleared
    // before those go away.
    MouseOver = nullptr;
    RoleTest::TearDown();
  }
  // A tool of bag 3 in the hand: its piece in state 4.
  void HoldTool(uint16_t id) {
    // The held id, value and variant repeat those of the piece, because giving the tool back has
    // to find that piece in the bag again.
    Give(id, 3, 4, 7, 1);
    role->heldItemId = id;
    role->heldItemValue = 7;
    role->heldItemVariant = 1;
  }
  uint8_t ToolState() const { return role->bags[3][0].state; }
  // The number is set whatever the kind, so a man can carry an NPC's number and show that the kind
  // is checked too.
  void PointAt(SceneObjectKind kind, int32_t npc = 0) {
    MouseOver = &object_;
    kit->kinds[&object_] = kind;
    kit->npcs[&object_] = npc;
  }
  // Hands over the notices and leaves the list empty, so each call tells what came since the last
  // one.
  std::vector<std::string> Notices() { return std::exchange(net->notices, {}); }

  ToolSceneKit* kit = nullptr;
  RecordingToolWork* work = nullptr;
  ModeSkill* skill = nullptr;

 private:
  int object_ = 0;
};

TEST_F(RoleToolsTest, HealingNeedsTheArtShenAndJingThenPicksItsTarget) {
  // The three tries lack the art, then shen, then jing, and the notices below come in that order.
  // Art 1322 in a martial slot meets the first demand.
  role->shen = role->jing = 5;
  role->BeginHealing();
  role->martialSlots[3] = 1322;
  role->shen = 0;
  role->BeginHealing();
  role->shen = 5;
  role->jing = 0;
  role->BeginHealing();
  EXPECT_EQ(Notices(),
            (std::vector<std::string>{"需装备恒山慈悲疗法或者逍遥仙鹤术", "神不足", "精不足"}));
  EXPECT_FALSE(Cursor->TargetPick);
  role->jing = 5;
  role->BeginHealing();
  EXPECT_EQ(Cursor->Kind, 6);
  ASSERT_TRUE(Cursor->TargetPick);

  ManManager->AddMan(77);
  Twb_Man& other = *ManManager->GetManById(77);
  MouseOver = &other;
  kit->kinds[&other] = SceneObjectKind::kMan;
  other.status = 2;  // fighting: no healing
  // The target is judged when it is clicked, not when the pick begins, so the same callback sends
  // nothing for a fighting man and goes through once his status is 0.
  Cursor->PickCallback(1, {});
  EXPECT_TRUE(Sent().empty());
  other.status = 0;
  Cursor->PickCallback(1, {});
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].substr(0, 5), "62 09");
  // The last 11 characters are four bytes, the man's id 77 (4D) with the low byte first.
  EXPECT_EQ(sent[0].substr(sent[0].size() - 11), "4D 00 00 00");
}

TEST_F(RoleToolsTest, MarriageMenuBooksTheWeddingOrPicksThePartner) {
  // A menu closed without a choice sends nothing, even though the index 0 is that of the booking.
  role->MarriageMenuChosen(false, 0);
  EXPECT_TRUE(Sent().empty());
  role->MarriageMenuChosen(true, 0);
  EXPECT_EQ(Sent(), std::vector<std::string>{"8A 01"});
  role->MarriageMenuChosen(true, 1);
  EXPECT_TRUE(Cursor->TargetPick);
  EXPECT_EQ(Cursor->Kind, 6);
  EXPECT_EQ(Notices(), std::vector<std::string>{"请慎重点选你的结婚对象"});
}

TEST_F(RoleToolsTest, HeldItemActionCarriesTheHeldPieceUnlessWorkKind4) {
  role->heldItemId = 0x1234;
  role->heldItemValue = 0x0506;
  role->heldItemVariant = 9;
  Cursor->SkillWorkKind = 2;
  Cursor->SkillWorkValue = 7;
  role->SendHeldItemAction(1);
  Cursor->SkillWorkKind = 4;
  role->SendHeldItemAction(3);
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].substr(0, 5), "A0 20");
  // Six bytes of head are skipped. Then come command 1, work kind 2, work value 7, and the held id
  // 0x1234, value 0x0506 and variant 9, each of two bytes with the low one first.
  EXPECT_EQ(sent[0].substr(3 * 6), "01 02 07 00 34 12 06 05 09 00");
  // Work kind 4 leaves the three item fields zero. The value 7 is still there, so the first send
  // did not clear it; after this one both kind and value are 0.
  EXPECT_EQ(sent[1].substr(3 * 6), "03 04 07 00 00 00 00 00 00 00");
  EXPECT_EQ(Cursor->SkillWorkKind, 0);
  EXPECT_EQ(Cursor->SkillWorkValue, 0);
  // A held id that leaves 16 bits is refused, and nothing goes out; work kind 4 does not carry it.
  Cursor->SkillWorkKind = 2;
  // 0x10000 is one above the largest 16-bit id and -1 lies below the smallest. Either would go out
  // as another item if it were cut to fit.
  for (const int32_t id : {0x10000, -1}) {
    role->heldItemId = id;
    EXPECT_THROW(role->SendHeldItemAction(1), RangeError) << id;
  }
  Cursor->SkillWorkKind = 4;
  role->SendHeldItemAction(1);
  // One message in all shows that the two refused sends had put nothing on the wire before they
  // threw.
  EXPECT_EQ(Sent().size(), 1u);
}

TEST_F(RoleToolsTest, TargetItemNpcsTakeTheirItems) {
  struct Case {
    int32_t npc, item;
    bool takes;
  };
  // An NPC takes its own items alone: 41037 takes 45012 but not 45013, and 41099 does not take
  // 45012 at all.
  const Case cases[] = {{41008, 45025, true}, {41008, 45003, false}, {41055, 45019, true},
                        {41029, 45009, true}, {41037, 45012, true},  {41037, 45013, false},
                        {41099, 45012, false}};
  for (const Case& c : cases) {
    PointAt(SceneObjectKind::kNpc, c.npc);
    role->targetItemId = c.item;
    EXPECT_EQ(role->IsTargetItemNpc(), c.takes) << c.npc << " " << c.item;
  }
  // The pair 41008 and 45025 was accepted above; here a man bears the number, so it must be
  // refused.
  PointAt(SceneObjectKind::kMan, 41008);
  role->targetItemId = 45025;
  EXPECT_FALSE(role->IsTargetItemNpc());
}

TEST_F(RoleToolsTest, ConferenceTakesOffTheBarredGear) {
  DefineTestItem({.id = 11023, .kind = 1});
  DefineTestItem({.id = 11001, .kind = 1});
  DefineTestItem({.id = 58404, .kind = 1});
  role->equip[6] = {11023, 1, 0, 0};
  role->equip[2] = {11001, 1, 0, 0};
  role->equip[9] = {58404, 1, 0, 0};
  // Map 64 bars 11023 and 58404 but not 11001. Two pieces come off and one notice tells of both.
  SceneCtrl->mapNumber = 64;
  role->ApplySceneEquipRules();
  EXPECT_EQ(role->equip[6].id, 0);
  EXPECT_EQ(role->equip[9].id, 0);
  EXPECT_EQ(role->equip[2].id, 11001);
  EXPECT_EQ(Notices(), std::vector<std::string>{"进入武林大会会场，卸下总坛装备"});
  SceneCtrl->mapNumber = 64;
  // With the barred pieces already off, a second arrival finds nothing to do and stays silent.
  role->ApplySceneEquipRules();
  EXPECT_TRUE(Notices().empty());
}

TEST_F(RoleToolsTest, ContestScenesHandOutAndTakeBackUniforms) {
  FactionManager.Create();
  struct Case {
    const char* name;
    uint16_t school, scene;
    bool uniform, closed;
    int32_t itemTotal;
    std::vector<std::string> sent;
    std::vector<std::string> notices;
  };
  // 9B 09 asks for the uniform and 9B 0A gives it back, each followed by the school in two bytes,
  // low one first: school 15 is 0F 00 and 36 is 24 00. Scene 1713 is the contest of school 15.
  // With 386 items the request still goes out, and the notice merely warns of the lack of room.
  const Case cases[] = {
      {"own contest", 15, 1713, false, false, 0, {"9B 09 0F 00"}, {}},
      {"own contest, uniform carried", 15, 1713, true, false, 0, {}, {}},
      {"another school's contest", 15, 1714, false, false, 0, {}, {}},
      {"own contest closed", 15, 1713, false, true, 0, {}, {}},
      {"full bags",
       36,
       1720,
       false,
       false,
       386,
       {"9B 09 24 00"},
       {"身上物品太多，门派装备可能放不下"}},
      {"town with uniform", 19, 4000, true, false, 0, {"9B 0A 13 00"}, {}},
      {"town without uniform", 19, 4000, false, false, 0, {}, {}},
      {"no contest school", 12, 1713, false, false, 0, {}, {}},
  };
  for (const Case& c : cases) {
    role->ClearItems();
    if (c.uniform) Give(12122, 1);
    role->itemTotal = c.itemTotal;
    role->SetSchool(c.school);
    // Each case writes the same contest entry, so no earlier school's contest is left running. The
    // second field is 1 while the contest runs and 0 when it is closed.
    FactionManager->contests[3] = {c.school, uint8_t(c.closed ? 0 : 1), 0};
    SceneCtrl->mapNumber = c.scene;
    role->ApplySceneEquipRules();
    EXPECT_EQ(Sent(), c.sent) << c.name;
    EXPECT_EQ(Notices(), c.notices) << c.name;
  }
}

TEST_F(RoleToolsTest, HeadquartersContestHandsOutWhileItRuns) {
  FactionManager.Create();
  role->SetSchool(150);
  SceneCtrl->mapNumber = 1744;
  // The scene alone is not enough: with no running contest for school 150, arriving on map 1744
  // asks for nothing.
  role->ApplySceneEquipRules();
  EXPECT_TRUE(Sent().empty());
  FactionManager->contests[12] = {150, 1, 0};
  role->ApplySceneEquipRules();
  EXPECT_EQ(Sent(), std::vector<std::string>{"9B 09 96 00"});
  // 11128 is the uniform school 150 carries. On map 2000, away from the contest, it has to go
  // back, while the contest itself is still marked as running.
  Give(11128, 1);
  SceneCtrl->mapNumber = 2000;
  role->ApplySceneEquipRules();
  EXPECT_EQ(Sent(), std::vector<std::string>{"9B 0A 96 00"});
}

TEST_F(RoleToolsTest, ToolKindsByTheTable) {
  // An id that is no work tool, such as 45005, gives kind 0, and the tool id is then cleared to 0
  // as well instead of keeping the last one.
  const std::pair<int32_t, uint8_t> cases[] = {{45005, 0}, {45403, 201}, {45010, 1},   {45008, 5},
                                               {45040, 9}, {45019, 11},  {45425, 210}, {0, 0}};
  for (const auto& [id, kind] : cases) {
    role->SetToolKind(id);
    EXPECT_EQ(role->toolKind, kind) << id;
    EXPECT_EQ(role->toolItemId, kind != 0 ? id : 0) << id;
  }
}

TEST_F(RoleToolsTest, AdvancedSkillToolsGoBackFromTheirOwnHandState) {
  // The ids sit at the edges of the ranges: 16121 and 16125 are in, 16120 and 16126 just out, and
  // 59696 is in while 59697 is out.
  const std::pair<int32_t, bool> cases[] = {{16120, false}, {16121, true}, {16125, true},
                                            {16126, false}, {44211, true}, {59696, true},
                                            {59697, false}, {45010, false}};
  for (const auto& [id, advanced] : cases)
    EXPECT_EQ(Twb_Role::IsAdvancedSkillTool(id), advanced) << id;
  // An advanced skill tool in the hand has state 17, where the plain tools of HoldTool have 4.
  // CancelToolUse must look for the state that fits the tool, or the piece would stay marked as in
  // use.
  Give(16121, 4, 17, 2, 0);
  role->heldItemId = 16121;
  role->heldItemValue = 2;
  role->CancelToolUse();
  EXPECT_EQ(role->bags[4][0].state, 0);
}

TEST_F(RoleToolsTest, BeginToolUseTakesTheToolAndWaitsForAClick) {
  role->BeginToolUse(45010, 7, 1);
  EXPECT_EQ(role->heldItemId, 45010);
  EXPECT_EQ(role->toolKind, 1);
  // Cursor kind 20 waits for a place to use a tool and 23 for the target of an item. The click
  // tests set the next kind up, 21 or 24, for a mouse over something that fits.
  EXPECT_EQ(Cursor->Kind, 20);
  EXPECT_TRUE(Cursor->TargetPick);
  EXPECT_EQ(kit->drawerFlags, 1);
  role->BeginItemTarget(45025, 3, 2);
  EXPECT_EQ(role->targetItemId, 45025);
  EXPECT_EQ(Cursor->Kind, 23);
}

TEST_F(RoleToolsTest, AClickWithNothingWorkableGivesTheToolBackSilently) {
  HoldTool(45010);
  // Set beforehand so that the 0 expected below shows that the click reset it. Cursor kind 20
  // means the mouse is over nothing workable.
  role->workKind = 5;
  Cursor->SetCursorKind(20);
  role->ToolClick();
  EXPECT_EQ(ToolState(), 0);
  EXPECT_EQ(role->workKind, 0);
  EXPECT_TRUE(Notices().empty());
}

TEST_F(RoleToolsTest, AClickOnASpotStartsTheWorkAndKeepsItForAResume) {
  HoldTool(45010);
  // The work place is in map coordinates, the mouse plus the view: 410 + 100 = 510 and 300 + 50 =
  // 350. The role is moved there too, since otherwise the click would be out of reach.
  MapCtrl->ViewX = 100;
  MapCtrl->ViewY = 50;
  Own().PlaceAt(510, 350, 4);
  Cursor->SetCursorKind(21);
  role->ToolClick();
  ASSERT_EQ(work->starts.size(), 1u);
  EXPECT_EQ(work->starts[0], (std::array<int32_t, 3>{510, 350, 45010}));
  EXPECT_EQ(role->workKind, 5);
  EXPECT_EQ(role->workState, 4);
  EXPECT_EQ(role->trainMode, 2);
  EXPECT_EQ(Cursor->Kind, 22);
  // What is kept holds all a resume needs: the place, the drawer's facing and value, and the tool.
  ASSERT_EQ(work->kept.size(), 1u);
  EXPECT_EQ(work->kept[0].workX, 510);
  EXPECT_EQ(work->kept[0].workFacing, 5);
  EXPECT_EQ(work->kept[0].workValue, 777u);
  EXPECT_EQ(work->kept[0].heldItemId, 45010);
  EXPECT_EQ(Notices(), std::vector<std::string>{"自动做技能启动"});
  EXPECT_EQ(ToolState(), 4);  // the tool stays in the hand while it works
}

TEST_F(RoleToolsTest, AClickRefusedGivesTheToolBack) {
  struct Case {
    const char* name;
    int32_t mouseX;
    bool accepted;
    uint8_t sceneMode;
    const char* notice;
  };
  // At 600 the mouse is 200 from the role, and that refusal alone is told. A refused start and
  // scene mode 1 give the tool back without a notice.
  const Case cases[] = {{"out of reach", 600, true, 0, "距离太远，无法工作"},
                        {"start refused", 410, false, 0, nullptr},
                        {"scene mode 1", 410, true, 1, nullptr}};
  for (const Case& c : cases) {
    // Clearing the bags first puts the new tool at bags[3][0], the piece ToolState looks at.
    role->ClearItems();
    HoldTool(45010);
    MouseX = c.mouseX;
    work->startAccepted = c.accepted;
    SceneCtrl->sceneMode = c.sceneMode;
    Cursor->SetCursorKind(21);
    role->ToolClick();
    EXPECT_EQ(ToolState(), 0) << c.name;
    EXPECT_EQ(role->workKind, 0) << c.name;
    EXPECT_EQ(Notices(), c.notice ? std::vector<std::string>{c.notice} : std::vector<std::string>{})
        << c.name;
  }
}

// Mode 2 takes the first advanced hoes; mode 3 refuses every hoe. The mode-3 rule is read with
// its reset covering every advanced hoe it names (45214, 45269, 45321, 45408, 45428): so a first
// advanced hoe like 45214 refused in mode 3 also puts the mode back to 1, while the plain hoes
// 45014 and 45026 leave it.
TEST_F(RoleToolsTest, HoesFitTheAdvancedWorkMode) {
  struct Case {
    uint16_t hoe;
    int32_t mode;
    bool works;
    int32_t modeAfter;
  };
  const Case cases[] = {{45214, 2, true, 2},  {45214, 3, false, 1}, {45408, 3, false, 1},
                        {45408, 2, false, 2}, {45014, 0, true, 0},  {45014, 3, false, 3},
                        {45321, 3, false, 1}, {45026, 2, false, 2}};
  for (const Case& c : cases) {
    role->ClearItems();
    HoldTool(c.hoe);
    // A case that works leaves its work kind set, so it is cleared for the next one to start from
    // the same state.
    role->workKind = 0;
    skill->mode = c.mode;
    Cursor->SetCursorKind(21);
    work->starts.clear();
    role->ToolClick();
    EXPECT_EQ(work->starts.size(), c.works ? 1u : 0u) << c.hoe << " " << c.mode;
    EXPECT_EQ(skill->mode, c.modeAfter) << c.hoe << " " << c.mode;
    EXPECT_EQ(Notices(), std::vector<std::string>{c.works ? "自动做技能启动" : "锄头工具不符"})
        << c.hoe << " " << c.mode;
  }
  // The first search for a spot came from hoe 45214, and hoes ask for spots of group 4.
  EXPECT_EQ(work->spotGroups.front(), 4);
  work->spot = false;  // no spot under the mouse: the mode is not asked
  skill->mode = 3;
  role->ToolClick();
  EXPECT_EQ(skill->mode, 3);
}

TEST_F(RoleToolsTest, TargetItemsOpenTheChoosers) {
  struct Case {
    int32_t item, npc;
    std::vector<int32_t> categories, recipes;
  };
  // NPC 41008 opens the categories under number 41002, while other targets open recipes. A
  // negative number points at a man instead, and the recipes are then those of 41001, not of
  // 41008.
  const Case cases[] = {{45025, 41008, {41002}, {}},
                        {45025, -41008, {}, {41001}},  // a man numbered like the NPC
                        {45025, 41001, {}, {41001}},
                        {45004, 41010, {}, {41010}},
                        {45012, 41037, {}, {41037}}};
  for (const Case& c : cases) {
    role->targetItemId = c.item;
    PointAt(c.npc > 0 ? SceneObjectKind::kNpc : SceneObjectKind::kMan, std::abs(c.npc));
    Cursor->SetCursorKind(24);
    role->ItemTargetClick();
    // Taking the list out empties it, so the next case does not see what this one opened.
    EXPECT_EQ(std::exchange(work->categories, {}), c.categories) << c.item << " " << c.npc;
    EXPECT_EQ(std::exchange(work->recipes, {}), c.recipes) << c.item << " " << c.npc;
  }
  Give(45025, 3, 4, 3, 2);
  role->BeginItemTarget(45025, 3, 2);
  // 300 away from the role is too far to compose. The item goes back to state 0 and no chooser
  // opens.
  MouseX = 700;
  Cursor->SetCursorKind(24);
  role->ItemTargetClick();
  EXPECT_EQ(ToolState(), 0);
  EXPECT_EQ(Notices(), std::vector<std::string>{"距离太远，无法合成物品"});
  EXPECT_TRUE(work->recipes.empty());
}

TEST_F(RoleToolsTest, AutomaticWorkGoesOnWhileTheToolLastsThenStopsSilently) {
  HoldTool(45010);
  role->workState = 4;
  role->workX = 420;
  role->workY = 310;
  role->workFacing = 3;
  // With the tool still in the bag the call starts the next cycle instead of ending the work. It
  // uses the stored place 420, 310, not the mouse at 410, 300, and turns the drawer back to facing
  // 3.
  role->StopAutoWork(true);
  ASSERT_EQ(work->starts.size(), 1u);
  EXPECT_EQ(work->starts[0], (std::array<int32_t, 3>{420, 310, 45010}));
  EXPECT_EQ(work->drawerFacings, std::vector<uint8_t>{3});
  EXPECT_EQ(role->workKind, 5);
  EXPECT_EQ(Cursor->Kind, 22);

  // With the tool gone the same call ends the work: state, train mode, tool kind and the pending
  // action are all cleared.
  role->ClearItems();
  Cursor->CommandKind = 1;
  role->StopAutoWork(true);
  EXPECT_EQ(role->workState, 0);
  EXPECT_EQ(role->trainMode, 0);
  EXPECT_EQ(role->toolKind, 0);
  EXPECT_EQ(kit->pendingCleared, 1);
  EXPECT_EQ(Cursor->CommandKind, 0);
  EXPECT_TRUE(Notices().empty());
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);  // the held-item command 3
  EXPECT_EQ(sent[0].substr(3 * 6, 2), "03");
  // Ending the work under command kind 2 still sends one message, while under command kind 3 none
  // goes out.
  for (const uint8_t command : {uint8_t(2), uint8_t(3)}) {
    Cursor->CommandKind = command;
    role->StopAutoWork(false);
    EXPECT_EQ(Sent().size(), command == 2 ? 1u : 0u) << int(command);
  }
}

TEST_F(RoleToolsTest, HoeingStopsWithItsTextWhenTheSecondItemRunsOut) {
  Give(45014, 3);
  Give(45036, 3);
  role->workState = 1;
  role->autoWorkItem1 = 45014;
  role->autoWorkItem2 = 45036;
  // The cycle has just used the second item. Both items are still in the bags, so the work goes on
  // and the hand returns to the first one.
  role->heldItemId = 45036;
  role->StopAutoWork(true);
  EXPECT_EQ(role->heldItemId, 45014);  // the next cycle takes the first item again
  EXPECT_EQ(role->workState, 1);

  role->ClearItems();
  // The first item alone is not enough for hoeing: without 45036 the work stops, and unlike the
  // tool work above it says so.
  Give(45014, 3);
  role->StopAutoWork(true);
  EXPECT_EQ(role->workState, 0);
  EXPECT_EQ(Notices(), std::vector<std::string>{"取消自动"});
  // State 2 is announced in the same way when the work is stopped from outside.
  role->workState = 2;
  role->StopAutoWork(false);
  EXPECT_EQ(Notices(), std::vector<std::string>{"取消自动"});
  EXPECT_FALSE(role->StartAutoWork(1));  // no automatic work any more

  // The first item gone when the next cycle starts: the work stops with its text.
  Notices();
  role->ClearItems();
  role->workState = 1;
  role->autoWorkItem1 = 45014;
  EXPECT_FALSE(role->StartAutoWork(1));
  EXPECT_EQ(role->workState, 0);
  EXPECT_EQ(Notices(), std::vector<std::string>{"取消自动"});
}

}  // namespace
