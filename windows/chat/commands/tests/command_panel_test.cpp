// The command panel: its pages and clicks, the dispatcher's common refusals, the commands'
// actions and answers, and the control bar's shortcut rows, over the chat fixture's fakes with
// the own man 7 on the map.
#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/globals.h"
#include "base/item_table.h"
#include "base/now_time.h"
#include "gfx/char_fire.h"
#include "net/commute.h"
#include "platform/keys.h"
#include "tests/support/bytes.h"
#include "tests/support/port_layers.h"
#include "ui/back_music_form.h"
#include "ui/ports/battle_port.h"
#include "ui/ports/housing_port.h"
#include "ui/ports/items_port.h"
#include "ui/ports/men_port.h"
#include "ui/ports/scene_port.h"
#include "ui/ports/shell_port.h"
#include "ui/ports/society_port.h"
#include "ui/ports/skills_port.h"
#include "ui/text_input_form.h"
#include "ui/wb_cursor.h"
#include "ui/wb_dialog_buttons.h"
#include "ui/wb_dialogs.h"
#include "ui/wb_edit.h"
#include "ui/wb_scroll.h"
#include "windows/chat/commands/command_actions.h"
#include "windows/chat/commands/command_form.h"
#include "windows/chat/commands/command_tables.h"
#include "windows/chat/control_buttons.h"
#include "windows/chat/control_form.h"
#include "windows/chat/lists/panel_answers.h"
#include "windows/chat/lists/panel_values.h"
#include "windows/chat/lists/vorn_form.h"
#include "windows/chat/note_form.h"
#include "windows/items/item_images.h"
#include "windows/items/rename_item.h"
#include "windows/tests/chat_fakes.h"
#include "windows/tests/contact_fixture.h"
#include "world/men/man_manager.h"
#include "world/men/managers/npc.h"
#include "world/men/managers/npc_manager.h"
#include "world/men/managers/org_manager.h"
#include "world/men/managers/party_manager.h"
#include "world/men/managers/player_manager.h"
#include "world/role/own_role.h"
#include "world/role/quick_slot.h"
#include "world/scene/client_switches.h"
#include "world/scene/map/map_ctrl.h"
#include "world/scene/scene_ctrl.h"

namespace {

constexpr int32_t kOtherId = 5000;

// Tells men from the rest of the scene by the character manager.
class PanelKit : public FakeKit, public ScenePort {
 public:
  SceneObjectKind SceneObjectKindOf(const void* object) const override {
    if (object == mapObject) return SceneObjectKind::kMapObject;
    if (object == carriage) return SceneObjectKind::kCarriage;
    if (object == npc) return SceneObjectKind::kNpc;
    for (int32_t i = 0; ManManager && i < ManManager->UsedCount(); ++i) {
      if (ManManager->GetMan(i) == object) return SceneObjectKind::kMan;
    }
    return SceneObjectKind::kUnknown;
  }
  void* mapObject = nullptr;
  void* carriage = nullptr;
  void* npc = nullptr;
};

class PanelLink : public ShellPort, public SkillsPort, public HousingPort {
 public:
  PanelWorld World() const override { return world; }
  CommandPages ShortcutPages() override { return {&pages, &current}; }
  void OpenPanelWindow(PanelWindow window, int32_t arg) override {
    opened.push_back({window, arg});
  }
  void SendGrill(void*, uint16_t item, uint16_t, uint8_t) override { roasted.push_back(item); }
  void SetServantHired(bool hired) override { world.servantHired = hired; }
  void AuctionQueryEntered(bool ok, const std::string& text) override {
    if (ok) auctionQueries.push_back(text);
  }
  void FirstSkillTargetPicked() override { skillPicks.push_back(1); }
  void SecondSkillTargetPicked() override { skillPicks.push_back(2); }

  PanelWorld world;
  CommandPageTable pages = [] {
    CommandPageTable table;
    for (auto& page : table) page.fill(-1);
    return table;
  }();
  int16_t current = 1;
  std::vector<std::pair<PanelWindow, int32_t>> opened;
  std::vector<uint16_t> roasted;
  std::vector<std::string> auctionQueries;
  std::vector<int> skillPicks;  // which talisman skill's pick continued
};

class PanelRole : public ShellPort {
 public:
  ShortcutStore* Shortcuts() override { return &store; }
  ShortcutStore store;
};

class CommandPanelTest : public ContactTest {
 protected:
  void SetUp() override {
    ContactTest::SetUp();
    panelKit = &LayerAnswer<BattlePort, ItemsPort, ShellPort, MenPort, ScenePort>(
        std::make_unique<PanelKit>());
    kit = panelKit;
    link = &LayerAnswer<ShellPort, SkillsPort, HousingPort>(std::make_unique<PanelLink>());
    roleLink = &LayerAnswer<ShellPort>(std::make_unique<PanelRole>());
    if (!ItemTable) ItemTable.Create();
    wb_Role1.Create().roleId = kOwnId;
    PlayerManager.Create();
    ManManager.Create(kOwnId).AddOwnMan();
    SceneCtrl.Create();
    NpcManager.Create();
    Cursor.Create();
    if (!SelectionList) SelectionList.Create();
    if (!OKCancelForm) MenuHandler->AddForm(&OKCancelForm.Create());
    if (!TextInputForm) MenuHandler->AddForm(&TextInputForm.Create());
    MenuHandler->AddForm(&CommandForm.Create());
  }
  void TearDown() override {
    MouseOver = nullptr;
    GmSwitch = 0;
    ContactTest::TearDown();
  }

  Twb_CommandForm& panel() { return *CommandForm; }
  Twb_Man& own() { return *GetOwnMan(); }
  // A command well apart from the last, so the rate limit never counts it.
  void Run(int32_t number) {
    wb_NowTime += 1500;
    panel().ButtonClicked(number);
  }
  Twb_Man& AddMan(int32_t id, int32_t x, int32_t y) {
    Twb_Man& man = *ManManager->GetMan(ManManager->AddMan(id));
    man.SetX(x);
    man.SetY(y);
    return man;
  }
  // The player's click of the running pick, on the object given.
  void ClickPick(void* object) {
    MouseOver = object;
    ASSERT_TRUE(Cursor->PickCallback);
    TPickEvent pick = Cursor->PickCallback;
    pick(0, 0);
  }
  // An NPC of that number and second word in the NPC manager's slot.
  Twb_NPC& PlaceNpc(int32_t slot, uint16_t number, uint16_t word) {
    auto& item = NpcManager->Items[size_t(slot)];
    item = std::make_unique<Twb_NPC>();
    item->NpcNo = number;
    item->ObjectId = word;
    NpcManager->Used = std::max(NpcManager->Used, slot + 1);
    ++NpcManager->Count;
    return *item;
  }
  void ClearQueue() {
    Commute->priorityQueue.clear();
    Commute->normalQueue.clear();
  }
  std::string Last() const {
    const std::vector<std::string> all = Queued();
    return all.empty() ? std::string() : all.back();
  }

  PanelKit* panelKit = nullptr;
  PanelLink* link = nullptr;
  PanelRole* roleLink = nullptr;
};

// ---- The panel ----

TEST_F(CommandPanelTest, PagesGiveTheirNumbersAndTheGmIconShowsOnlyWithTheSwitch) {
  panel().TabClicked(2);
  panel().ScrollBar->SetPosition(1);
  panel().ScrollChanged(1);
  panel().ButtonDown(0, 0);
  EXPECT_EQ(panel().PendingCommand, 2008);
  EXPECT_EQ(panel().GetDragNumber(2, 29), 2029);
  EXPECT_EQ(MapCommandNumber(2029), 2022);
  EXPECT_EQ(panel().GetDragNumber(3, 10), 3020);
  EXPECT_EQ(MapCommandNumber(3020), -1);
  EXPECT_EQ(panel().GetIconPicture(1, 12), -1);
  EXPECT_EQ(panel().GetDragNumber(1, 12), -1);
  EXPECT_EQ(panel().GetHintText(1, 12), "");
  GmSwitch = 1;
  EXPECT_EQ(panel().GetDragNumber(1, 12), 1012);
  EXPECT_EQ(panel().GetHintText(1, 12), "天外飞仙");
  EXPECT_EQ(CommandPictureName(1, 12), "btn010");
  EXPECT_EQ(CommandPictureName(5, 20), "btnN153");
  const struct {
    int32_t number, command;
  } mapped[] = {{2021, 2024}, {2023, 2027}, {2025, 2034}, {2026, 2036}, {8007, 8008}, {8008, 8011},
                {8025, -1},   {2031, -1},   {6001, 6001}, {1013, 1013}, {4030, 4030}};
  for (const auto& m : mapped) EXPECT_EQ(MapCommandNumber(m.number), m.command) << m.number;
}

TEST_F(CommandPanelTest, AClickRunsOnTheSixthFrameWithThePanelHidden) {
  MenuHandler->ShowForm(&panel(), true);
  panel().TabClicked(2);
  panel().Draw(*MenuHandler);
  panel().Buttons[2]->MouseDown(0, 0, 0);  // 2002, refused outside a battle
  for (int frame = 1; frame <= 5; ++frame) {
    panel().Draw(*MenuHandler);
    EXPECT_TRUE(Notices().empty()) << frame;
  }
  panel().Draw(*MenuHandler);
  EXPECT_FALSE(panel().Visible);
  EXPECT_EQ(Notices(), std::vector<std::string>{"非战斗中，不得执行本指令"});
}

// ---- The dispatcher ----

TEST_F(CommandPanelTest, TheCommonRefusalsComeInTheirOrder) {
  SceneCtrl->sceneMode = 2;
  Run(1005);
  EXPECT_EQ(ControlForm->Channel(), 5);
  Run(2001);
  SceneCtrl->sceneMode = 0;
  wb_Role1->FGetOnCartID = 501;
  Run(2000);
  Run(5001);
  wb_Role1->FGetOnCartID = 201;
  Run(2000);
  wb_Role1->FGetOnCartID = 0;
  own().SetRoleKind(11);
  Run(1005);
  own().SetRoleKind(0);
  own().map = 1802;
  Run(8007);  // 8008
  Run(1000);
  Run(4030);  // no such emote: refused like any other number, then it would find no action
  EXPECT_EQ(Notices(), (std::vector<std::string>{
                           "战斗中，不得执行本指令", "在渡轮上，不得执行本指令",
                           "在渡轮上，不得执行本指令", "在马车上，不得执行本指令",
                           "商人,不能使用此指令", "狱中不能使用任何指令", "狱中不能使用任何指令"}));
  EXPECT_EQ(link->opened.size(), 1u);  // 8008's top-up chooser
}

TEST_F(CommandPanelTest, ASixthCommandWithinASecondIsSilentAndBadNumbersDoNothing) {
  for (int i = 0; i < 6; ++i) panel().ButtonClicked(2002);
  EXPECT_EQ(Notices().size(), 5u);
  wb_NowTime += 2000;
  for (int32_t number = -32768; number <= 65535; ++number) {
    if (number % 1000 == 0) wb_NowTime += 2000;
    panel().ButtonClicked(number);
    ControlForm->Tags[0]->SetCommand(number);
  }
  Run(3020);
  SUCCEED();
}

// On the match server (not masked) the action page's commands 2008 to 2025 are silent; on map
// 15049 only 2013 to 2025 are, so a party can still be formed there.
TEST_F(CommandPanelTest, TheMatchServerSilencesTheActionPageButThePartyOnItsMap) {
  Commute->useSecondary = true;
  Commute->specialMode = false;
  const struct {
    uint16_t map;
    int32_t command;  // 2008 forms a party, 2013 intimidates
    bool runs;
  } cases[] = {{1000, 2008, false}, {1000, 2013, false}, {15049, 2008, true}, {15049, 2013, false}};
  for (const auto& c : cases) {
    own().map = c.map;
    own().SetRoleKind(0);
    wb_Role1->SetSchool(1);
    TextInputForm->Visible = false;
    NoteForm->NoticeQueue.clear();
    Run(c.command);
    const bool ran = TextInputForm->Visible || !Notices().empty();
    EXPECT_EQ(ran, c.runs) << c.map << " " << c.command;
  }
  Commute->useSecondary = false;
}

TEST_F(CommandPanelTest, ChannelCyclingFollowsTheHotKeysAndWorksUnderAModalWindow) {
  contacts->hotKeys = {1, 0, 0, 1, 0, 0, 0, 0};
  ControlForm->SetChannel(3);
  Run(1010);
  EXPECT_EQ(ControlForm->Channel(), 0);
  MenuHandler->SetModal(1, OKCancelForm.get());
  Run(1010);
  EXPECT_EQ(ControlForm->Channel(), 3);
  contacts->hotKeys = {};
  Run(1010);
  EXPECT_EQ(ControlForm->Channel(), 3);
  Run(1000);  // silenced by the modal window
  EXPECT_EQ(ControlForm->Channel(), 3);
}

// ---- Fights ----

TEST_F(CommandPanelTest, TheCallForHelpGoesOnceInTwoSecondsToTheMenInView) {
  SceneCtrl->sceneMode = 2;
  wb_NowTime += 1000;  // the panel was made two seconds before the first call
  Run(2002);
  wb_NowTime += 500;
  panel().ButtonClicked(2002);
  EXPECT_EQ(Queued(), std::vector<std::string>{Bytes{}.U8(109).U8(0).str()});
}

TEST_F(CommandPanelTest, AProtectionItemRefusesThePkBelowItsCombatExperience) {
  own().SetRoleKind(0);
  ItemDef def;
  def.SetName("护身符").SetId(37714).SetKind(3);
  ItemTable->Add(def);
  wb_Role1->AddItem(37714, 0, 0, 0);
  wb_Role1->combatExp = 250000000;
  Run(2000);
  EXPECT_EQ(Notices(), std::vector<std::string>{"你身上有护身符 无法攻击别人"});
  wb_Role1->combatExp = 300000000;
  Run(2000);
  EXPECT_EQ(Notices().size(), 1u);
}

// The table's four values per fight kind are the battle type, the third set-up byte, the man
// flag and the second set-up byte; the field action carries them in its own order after the
// first byte 1 (set up at the own man's place). An NPC's number becomes its fighter id.
TEST_F(CommandPanelTest, EachFightKindSendsItsSetUpInTheFieldActionsOrder) {
  struct Case {
    FightSetup setup;
    int32_t target;
    uint32_t opponent;
    uint8_t s2, man, s3, type;
  };
  const Case cases[] = {{kNpcFight, 12000, 100012000, 1, 0, 0, 1},
                        {kPkFight, kOtherId, kOtherId, 1, 1, 0, 1},
                        {kChallengeFight, kOtherId, kOtherId, 1, 1, 0, 2},
                        {kJoinFight, kOtherId, kOtherId, 1, 1, 0, 5},
                        {kMultiJoinFight, kOtherId, kOtherId, 1, 1, 0, 8},
                        {kWatchFight, kOtherId, kOtherId, 0, 1, 2, 6}};
  for (const Case& c : cases) {
    ClearQueue();
    StartFight(c.target, 77, c.setup);
    const std::string sent = Last();
    ASSERT_EQ(sent.size(), 28u) << int(c.setup.battleType);
    EXPECT_EQ(sent.substr(0, 8), Bytes{}.U8(48).U32(c.opponent).U8(1).U8(c.s2).U8(c.man).str())
        << int(c.setup.battleType);
    EXPECT_EQ(sent.substr(9, 2), Bytes{}.U8(c.s3).U8(c.type).str()) << int(c.setup.battleType);
    EXPECT_EQ(sent.substr(19, 4), Bytes{}.U16(0).U16(77).str()) << "no event, the second word";
  }
}

// A man is spared in every inn, an escort carriage in the three inns of the narrow list only.
TEST_F(CommandPanelTest, InnsRefuseAttacksOnMenAndOnCarriagesByTheirOwnLists) {
  Twb_Man& other = AddMan(kOtherId, 120, 100);
  MouseOver = &other;
  for (const uint16_t inn : {1309, 1310, 2822, 2823, 3309, 3310, 3320, 3321}) {
    SceneCtrl->mapNumber = inn;
    NoteForm->NoticeQueue.clear();
    PkPicked(2);
    EXPECT_EQ(Notices(), std::vector<std::string>{"客栈内无法攻击"}) << inn;
  }
  SceneCtrl->mapNumber = 66;
  PkPicked(2);
  EXPECT_EQ(Notices().back(), "港口禁止战斗");
  const size_t notices = Notices().size();
  SceneCtrl->mapNumber = 1311;
  PkPicked(2);
  EXPECT_EQ(Notices().size(), notices) << "not an inn: the question is asked";
}

// An escort carriage is spared in the three inns of the narrow list only; elsewhere the pick ends
// and the question's OK attacks its owner. Other carriages are not robbed.
TEST_F(CommandPanelTest, AnEscortCarriageIsAskedForOutsideTheNarrowInnList) {
  Twb_Man& owner = AddMan(kOtherId, 120, 100);
  own().PlaceAt(120, 100, 4);      // within reach
  owner.AttachCarriage(1, 47085);  // a precious-cargo convoy, class 0
  panelKit->carriage = owner.Carriage(1);
  MouseOver = owner.Carriage(1);
  wb_Role1->combatExp = 100000;
  SceneCtrl->mapNumber = 1309;
  PkPicked(10);
  EXPECT_EQ(Notices(), std::vector<std::string>{"客栈内无法攻击"});
  SceneCtrl->mapNumber = 1310;
  Cursor->SetCursorKind(10);
  ClearQueue();
  PkPicked(10);
  EXPECT_EQ(Cursor->Kind, 0) << "the pick ends before the question";
  OKCancelForm->Confirm();
  EXPECT_EQ(Last().substr(0, 5), Bytes{}.U8(48).U32(kOtherId).str());

  for (const int32_t kind : {51204, 47037}) {  // an escort of class 6 is asked for, a wagon not
    owner.AttachCarriage(1, kind);
    panelKit->carriage = owner.Carriage(1);
    MouseOver = owner.Carriage(1);
    Cursor->SetCursorKind(10);
    PkPicked(10);
    EXPECT_EQ(Cursor->Kind, kind == 51204 ? 0 : 10) << kind;
  }
}

// Attacking a man who escorts a carriage of class 0 or 6 needs the combat experience; riding a
// scheduled cart or escorting anything else does not.
TEST_F(CommandPanelTest, AMansEscortCarriageNeedsTheCombatExperience) {
  Twb_Man& other = AddMan(kOtherId, 120, 100);
  MouseOver = &other;
  SceneCtrl->mapNumber = 1311;
  wb_Role1->combatExp = 99999;
  const struct {
    int32_t carriage, cart;
    bool refused;
  } cases[] = {{0, 0, false}, {0, 3, false}, {47037, 0, false}, {47085, 0, true}, {51204, 0, true}};
  for (const auto& c : cases) {
    other.DetachCarriage(1);
    if (c.carriage) other.AttachCarriage(1, c.carriage);
    other.cart = c.cart;
    NoteForm->NoticeQueue.clear();
    PkPicked(2);
    EXPECT_EQ(!Notices().empty() && Notices().back() == "实战经验不足100000,无法劫镖", c.refused)
        << c.carriage << " " << c.cart;
  }
  wb_Role1->combatExp = 100000;
  NoteForm->NoticeQueue.clear();
  PkPicked(2);
  EXPECT_TRUE(Notices().empty());
}

// An NPC of the own school is attacked only with the attack cursor and after the question's OK;
// one of a fighting school is attacked at once, one of another school not at all.
TEST_F(CommandPanelTest, NpcsAreAttackedByTheirSchools) {
  Twb_NPC& npc = PlaceNpc(0, 12000, 3);
  panelKit->npc = &npc;
  MouseOver = &npc;
  wb_Role1->SetSchool(12);
  const struct {
    uint8_t school;
    int32_t cursor;
    bool ok, fights;
  } cases[] = {{12, 2, true, true},  {12, 2, false, false}, {12, 10, true, false},
               {20, 10, true, true}, {20, 3, true, false},  {5, 2, true, false},
               {60, 2, true, true}};
  for (const auto& c : cases) {
    npc.School = c.school;
    ClearQueue();
    OKCancelForm->Visible = false;
    PkPicked(c.cursor);
    if (OKCancelForm->Visible) c.ok ? OKCancelForm->Confirm() : OKCancelForm->Cancel();
    EXPECT_EQ(!Commute->normalQueue.empty() && uint8_t(Last()[0]) == 48, c.fights)
        << int(c.school) << " " << c.cursor << " " << c.ok;
  }
}

// The question about an NPC of the own school may be answered long after: its OK fights what
// stands in the NPC's slot then, and nothing when the slot is empty or holds a number below
// 10000.
TEST_F(CommandPanelTest, TheOwnSchoolNpcIsLookedUpAgainWhenTheQuestionIsAnswered) {
  wb_Role1->SetSchool(12);
  const struct {
    int32_t number;  // in the slot at the answer; 0: the slot was emptied
    uint16_t word;
    uint32_t fought;  // the fighter id sent; 0: no fight
  } cases[] = {{12000, 3, 100012000}, {13000, 4, 100013000}, {9000, 5, 0}, {0, 0, 0}};
  for (const auto& c : cases) {
    NpcManager->Clear();
    Twb_NPC& npc = PlaceNpc(0, 12000, 3);
    npc.School = 12;
    panelKit->npc = MouseOver = &npc;
    ClearQueue();
    PkPicked(2);
    ASSERT_TRUE(OKCancelForm->Visible) << c.number;
    NpcManager->RemoveAt(0);
    if (c.number != 0) PlaceNpc(0, uint16_t(c.number), c.word);
    OKCancelForm->Confirm();
    if (c.fought == 0) {
      EXPECT_TRUE(Queued().empty()) << c.number;
      continue;
    }
    ASSERT_FALSE(Queued().empty()) << c.number;
    EXPECT_EQ(Last().substr(0, 5), Bytes{}.U8(48).U32(c.fought).str()) << c.number;
    EXPECT_EQ(Last().substr(21, 2), Bytes{}.U16(c.word).str()) << c.number;
  }
}

// The PK acceptance fights only a man on the own man's map whom a walkable way joins to him (in
// scene 1801 it runs at the click, without the question). No ground is loaded, so every cell
// is blocked: only a man in the own man's cell is within reach.
TEST_F(CommandPanelTest, ThePkFightsOnlyAManOnTheOwnMapWithinReach) {
  SceneCtrl->mapNumber = 1801;
  own().PlaceAt(40, 40, 4);
  const struct {
    const char* what;
    int32_t x, mapShift;
    bool fights;
  } cases[] = {{"in the own cell", 44, 0, true},
               {"in the own cell on another map", 44, 1, false},
               {"walled off", 40 + 5 * 16, 0, false}};
  for (const auto& c : cases) {
    ManManager->RemoveMan(kOtherId);
    Twb_Man& other = AddMan(kOtherId, c.x, 40);
    other.map = uint16_t(own().map + c.mapShift);
    MouseOver = &other;
    ClearQueue();
    PkPicked(2);
    EXPECT_EQ(!Queued().empty() && uint8_t(Last()[0]) == 48, c.fights) << c.what;
  }
}

// A challenge and a watch picked on a man start their fights; the prison refuses a challenge
// before its pick.
TEST_F(CommandPanelTest, ChallengesAndWatchesStartTheirFightsOutsideThePrison) {
  Twb_Man& other = AddMan(kOtherId, 120, 100);
  MouseOver = &other;
  JoinPicked(1);
  EXPECT_EQ(Last().substr(0, 11), Bytes{}.U8(48).U32(kOtherId).U8(1).U8(1).U8(1).str() +
                                      Last().substr(8, 1) + Bytes{}.U8(0).U8(2).str());
  ClearQueue();
  other.status = 2;  // in a battle
  JoinPicked(12);
  EXPECT_EQ(Last().substr(9, 2), Bytes{}.U8(2).U8(6).str());
  SceneCtrl->mapNumber = 1802;
  Cursor->SetCursorKind(0);
  Run(2003);
  EXPECT_EQ(Notices(), std::vector<std::string>{"监狱内无法战斗"});
  EXPECT_EQ(Cursor->Kind, 0);
}

// The spar's two ways: a pick of the man beside, or his name typed.
TEST_F(CommandPanelTest, TheSparChoiceOffersThePickOrTheNamePrompt) {
  Run(2004);
  ASSERT_TRUE(SelectionList->OnChoose);
  SelectionList->OnChoose(3);
  EXPECT_FALSE(TextInputForm->Visible);
  EXPECT_NE(Cursor->Kind, 1);
  SelectionList->OnChoose(2);
  EXPECT_TRUE(TextInputForm->Visible);
  EXPECT_NE(Cursor->Kind, 1);
  SelectionList->OnChoose(1);
  EXPECT_EQ(Cursor->Kind, 1);
}

// The panel's short choices (the spar's, the porter's, the inlay's) place their rows after
// showing lays the list out, so their two lines stand apart.
TEST_F(CommandPanelTest, TheSparChoiceKeepsItsOwnRows) {
  Run(2004);
  ASSERT_TRUE(SelectionList->Shown);
  EXPECT_EQ(SelectionList->TextTop, 56);
  EXPECT_EQ(SelectionList->LineHeight, 30);
}

// A ticket duel (cursor 105) asks with the panel's own request family; a plain spar with the
// spar request, and on the life-and-death stage only with its ticket.
TEST_F(CommandPanelTest, TheSparPickSendsTheTicketDuelOrTheSparRequest) {
  Twb_Man& other = AddMan(kOtherId, 120, 100);
  MouseOver = &other;
  SparPicked(105);
  EXPECT_EQ(Last(), Bytes{}.U8(193).U8(7).U8(1).U32(kOtherId).str());
  EXPECT_EQ(Panel().sparState, 2);
  ClearQueue();
  SparPicked(1);
  EXPECT_EQ(Last(), Bytes{}.U8(155).U8(20).U32(kOtherId).str());
  EXPECT_EQ(Panel().sparState, 0);
  TimedOKCancelForm->Confirm();  // the other answered: the wait ends without a withdrawal
  ClearQueue();
  SceneCtrl->mapNumber = 2807;
  SparPicked(1);
  EXPECT_TRUE(Queued().empty()) << "no life-and-death ticket";
  ASSERT_TRUE(TimedOKCancelForm->Visible);
  TimedOKCancelForm->Cancel();
  EXPECT_TRUE(Queued().empty()) << "nothing went out, so nothing is withdrawn";
}

// ---- Party and companions ----

TEST_F(CommandPanelTest, PartyAndCompanionCommandsKeepTheirLimits) {
  wb_Role1->SetSchool(32);
  wb_Role1->jingMax = 500;
  wb_Role1->jing = 100;
  wb_Role1->shenMax = 500;
  wb_Role1->shen = 100;
  Run(2013);
  EXPECT_TRUE(Notices().empty());
  EXPECT_EQ(Cursor->Kind, 6);
  link->world.onHorse = true;
  AnswerPartyInvitation(true, 9);
  EXPECT_EQ(Last(), Bytes{}.U8(45).U8(0).U32(9).str());
  EXPECT_EQ(Notices(), std::vector<std::string>{"骑马不可组队"});
  link->world.onHorse = false;
  link->world.mapWidth = link->world.mapHeight = 1000;
  own().SetX(149);
  own().SetY(500);
  Run(2023);  // 2027
  own().SetX(150);
  Run(2023);
  EXPECT_EQ(Notices().back(), "此位置不行");
  EXPECT_EQ(Last(), Bytes{}.U8(163).U8(13).str());
  wb_Role1->money = 1000;
  Run(2026);  // 2036
  EXPECT_EQ(Last(), Bytes{}.U8(158).U8(55).U8(1).str());
  wb_Role1->look = 11;
  const size_t notices = Notices().size();
  Run(2025);  // 2034
  EXPECT_EQ(Last(), Bytes{}.U8(158).U8(53).str());
  EXPECT_EQ(Notices().size(), notices);
  // No merchant: the porter's hire ends through the builder's request, which shows its own
  // notice before the panel's.
  struct BuilderNotices : ChatPort {
    std::vector<std::string> texts;
    void AddNotice(const std::string& text, int32_t) override { texts.push_back(text); }
  };
  const BuilderNotices& builder = LayerAnswer<ChatPort>(std::make_unique<BuilderNotices>());
  wb_Role1->look = 1;
  link->world.porterState = 1;
  Run(2025);
  EXPECT_EQ(Last(), Bytes{}.U8(158).U8(38).str());
  EXPECT_EQ(builder.texts, std::vector<std::string>{"脚夫功能已取消"});
  EXPECT_EQ(Notices().back(), "成功取消雇用脚夫");
}

// The leader's recruiting pick invites a man outside a party whom the own man can reach; the
// own man, a man of a party and one walled off are refused alike. No ground is loaded, so only
// a man in the own man's cell is within reach.
TEST_F(CommandPanelTest, RecruitingTakesAManOutsideAPartyWithinReach) {
  own().player->partyId = 3;
  PartyManager.Create();
  PartyManager->GetParty(PartyManager->AddParty(3))->leader = own().player;
  own().PlaceAt(40, 40, 4);
  const struct {
    const char* what;
    bool ownMan, inParty;
    int32_t x;
    bool invited;
  } cases[] = {{"beside", false, false, 44, true},
               {"the own man", true, false, 44, false},
               {"in a party", false, true, 44, false},
               {"walled off", false, false, 40 + 5 * 16, false}};
  for (const auto& c : cases) {
    ManManager->RemoveMan(kOtherId);
    Twb_Man& other = AddMan(kOtherId, c.x, 40);
    other.map = own().map;
    if (other.player) other.player->partyId = c.inParty ? 4 : 0;
    NoteForm->NoticeQueue.clear();
    ClearQueue();
    Run(2009);
    ClickPick(c.ownMan ? static_cast<void*>(&own()) : &other);
    EXPECT_EQ(Last(), c.invited ? Bytes{}.U8(44).U32(kOtherId).str() : std::string()) << c.what;
    EXPECT_EQ(Notices(), c.invited ? std::vector<std::string>{}
                                   : std::vector<std::string>{"所选对象无法加入队伍"})
        << c.what;
  }
}

// ---- Inner power and emotes ----

TEST_F(CommandPanelTest, InnerForceWaitsFiveSecondsAndTalismansNeedTheirInnerPower) {
  link->world.innerArt = 1;
  link->world.basicInnerPower = true;
  wb_Role1->qi = 50;
  wb_Role1->jingMax = wb_Role1->shenMax = 100;
  wb_Role1->jing = 50;
  wb_Role1->shen = 60;
  Run(3000);
  panel().ButtonClicked(3000);
  ASSERT_EQ(Queued().size(), 1u);
  EXPECT_EQ(Queued()[0].substr(0, 2), Bytes{}.U8(98).U8(1).str());
  wb_Role1->SetSkill(3607, 60, 0);
  wb_Role1->innerForce = 30;
  Run(3007);
  EXPECT_EQ(Cursor->Kind, 40);
  Cursor->SetCursorKind(0);
  Run(3008);
  EXPECT_EQ(Notices(), std::vector<std::string>{"内力不足"});
  Run(4023);
  EXPECT_EQ(Queued().size(), 1u);
}

// Each talisman removal picks with cursor 6 and hands the click to its own skill's pick.
TEST_F(CommandPanelTest, TheTalismanRemovalsHandTheirPickToTheirSkill) {
  wb_Role1->SetSkill(3607, 60, 0);
  wb_Role1->SetSkill(1331, 60, 0);
  wb_Role1->innerForce = 40;
  for (const int32_t command : {3008, 3010}) {
    Run(command);
    EXPECT_EQ(Cursor->Kind, 6) << command;
    ClickPick(&own());
    Cursor->CancelCarry();
  }
  EXPECT_EQ(link->skillPicks, (std::vector<int>{1, 2}));
}

TEST_F(CommandPanelTest, AnEmoteGoesToThePickedManOrToNoOne) {
  Run(4005);
  ClickPick(nullptr);
  EXPECT_EQ(Last(), Bytes{}.U8(17).U32(0).U8(5).str());
  EXPECT_EQ(own().emotionShown, 1);
  own().emotionShown = 0;
  Run(4001);
  ClickPick(&own());
  EXPECT_EQ(Last(), Bytes{}.U8(17).U32(kOwnId).U8(1).str());
  EXPECT_EQ(own().emotionShown, 0);
}

// ---- Organisation and system ----

TEST_F(CommandPanelTest, OrganisationCommandsCheckTheirValuesAndTheirGaps) {
  wb_Role1->fame = 200;
  wb_Role1->orgRecommendCount = 26;
  Run(5001);
  EXPECT_EQ(Notices(), std::vector<std::string>{"举荐值尚少4"});
  wb_Role1->SetOrgId(3);
  wb_Role1->SetOrgRank(1);
  Run(5004);
  TextInputForm->TextEditor->SetText(" Rivals ");
  TextInputForm->Confirm();
  EXPECT_EQ(Last(), Bytes{}.U8(136).U8(1).Raw(" Rivals ").str());
  ClearQueue();
  Run(5021);
  wb_NowTime += 500;
  panel().ButtonClicked(5022);
  EXPECT_EQ(Queued().size(), 2u);
  wb_NowTime += 1000;
  panel().ButtonClicked(5022);
  EXPECT_EQ(Last(), Bytes{}.U8(140).str());
}

// Alliances are asked in the organisation name-pick window, one at a time: a second request
// while it is open does nothing; an alliance typed as blanks goes out as typed, and ending one
// with the own organisation's name sends nothing.
TEST_F(CommandPanelTest, AlliancesAreAskedInTheNamePickWindowOneAtATime) {
  wb_Role1->SetOrgId(3);
  wb_Role1->SetOrgRank(1);
  OrgManager.Create();
  OrgManager->GetOrganisation(OrgManager->AddOrganisation(3))->name = "Ours";
  Run(5007);
  ASSERT_TRUE(ListTextInputForm);
  EXPECT_EQ(ListTextInputForm->ListMode, 1);
  Run(5008);
  ASSERT_TRUE(ListTextInputForm);
  EXPECT_EQ(ListTextInputForm->Prompt, "请输入欲结盟的组织名字") << "the first question stays";
  ListTextInputForm->Editor->SetText("  ");
  ListTextInputForm->Confirm();
  EXPECT_EQ(Last(), Bytes{}.U8(136).U8(4).Raw("  ").str());
  EXPECT_FALSE(ListTextInputForm);
  ClearQueue();
  Run(5008);
  ASSERT_TRUE(ListTextInputForm);
  ListTextInputForm->Editor->SetText(" Ours ");
  ListTextInputForm->Confirm();
  EXPECT_TRUE(Queued().empty());
  EXPECT_TRUE(Notices().empty());
}

// The merge is asked by the organisations' name input, and by the leader only; the dissolve
// sends the password as typed.
TEST_F(CommandPanelTest, TheLeaderAsksAMergeAndADissolveSendsThePassword) {
  struct MergeAsks final : public SocietyPort {
    void AskOrgMerge() override { ++asked; }
    int32_t asked = 0;
  };
  const MergeAsks& society = LayerAnswer<SocietyPort>(std::make_unique<MergeAsks>());
  wb_Role1->SetOrgId(3);
  wb_Role1->SetOrgRank(2);
  NoteForm->NoticeQueue.clear();
  Run(5026);
  EXPECT_EQ(society.asked, 0);
  EXPECT_EQ(Notices(), std::vector<std::string>{"非帮主无法使用此指令"});
  wb_Role1->SetOrgRank(1);
  Run(5026);
  EXPECT_EQ(society.asked, 1);
  ClearQueue();
  Run(5027);
  TextInputForm->TextEditor->SetText("pw 1");
  TextInputForm->Confirm();
  EXPECT_EQ(Last(), Bytes{}.U8(79).U8(2).Raw("pw 1").str());
}

// The organisation page's prompts hand what was typed to the organisation procedures: a
// nominee, a recruit, a donation; an empty amount sends nothing.
TEST_F(CommandPanelTest, OrganisationPromptsAnswerThroughTheOrganisationProcedures) {
  PlayerManager->GetPlayer(PlayerManager->AddPlayer(kOtherId))->name = "Other";
  wb_Role1->fame = 20;
  wb_Role1->SetOrgId(3);
  wb_Role1->SetOrgRank(2);
  const struct {
    int32_t command;
    const char* typed;
    std::string sent;  // empty: nothing
  } cases[] = {
      {5000, "Other", Bytes{}.U8(68).U32(kOtherId).str()},
      {5013, "Other", Bytes{}.U8(78).U32(kOtherId).str()},
      {5015, "300", Bytes{}.U8(73).U8(2).U32(300).str()},
      {5015, "", ""},
  };
  for (const auto& c : cases) {
    ClearQueue();
    Run(c.command);
    TextInputForm->TextEditor->SetText(c.typed);
    TextInputForm->Confirm();
    EXPECT_EQ(Last(), c.sent) << c.command << " " << c.typed;
  }
}

TEST_F(CommandPanelTest, SystemCommandsTellThePointsAndCancelTheRemainsWithTheOwnName) {
  Run(8008);  // 8011
  EXPECT_TRUE(Queued().empty());
  AddPlayer(kOwnId, "Me");
  Run(8005);
  TextInputForm->TextEditor->SetText("Me");
  TextInputForm->Confirm();
  EXPECT_EQ(Last(), Bytes{}.U8(37).U32(0).str());
}

// The auction query costs 10,000: with one less it is refused; with it the name-pick window asks
// and hands the name to the query.
TEST_F(CommandPanelTest, TheAuctionQueryNeedsItsPrice) {
  wb_Role1->money = 9999;
  Run(8011);  // 8017
  EXPECT_EQ(Notices(), std::vector<std::string>{"钱不够"});
  EXPECT_TRUE(link->opened.empty());
  EXPECT_FALSE(ListTextInputForm);
  wb_Role1->money = 10000;
  Run(8011);  // 8017
  ASSERT_TRUE(ListTextInputForm);
  EXPECT_EQ(ListTextInputForm->ListMode, 4) << "the earlier searches offered";
  ListTextInputForm->Editor->SetText("Sword");
  ListTextInputForm->Confirm();
  EXPECT_EQ(link->auctionQueries, std::vector<std::string>{"Sword"});
}

// The prize-exchange list and the mall catalogue are asked for until they have arrived in this
// stay in the game; then the panel shows them without asking.
TEST_F(CommandPanelTest, TheServerListsAreAskedForOnlyUntilTheyArrive) {
  Run(8015);  // 8022
  EXPECT_EQ(Last(), Bytes{}.U8(193).U8(6).U8(1).str());
  Run(8014);  // 8023
  EXPECT_EQ(Last(), Bytes{}.U8(193).U8(6).U8(2).str());
  EXPECT_TRUE(link->opened.empty());

  wb_Role1->syncInfo.ReadCatalogue(Bytes{}.U8(0).str());
  ClearQueue();
  Run(8014);
  EXPECT_TRUE(Queued().empty());
  ASSERT_EQ(link->opened.size(), 1u);
  EXPECT_EQ(link->opened[0].first, PanelWindow::kMall);

  wb_Role1.Create().roleId = kOwnId;  // the next stay in the game asks again
  Run(8014);
  EXPECT_EQ(Last(), Bytes{}.U8(193).U8(6).U8(2).str());

  wb_Role1->syncInfo.ReadExchangeList(Bytes{}.U16(0).str());
  ClearQueue();
  Run(8015);
  EXPECT_TRUE(SelectionList->Visible);
  EXPECT_TRUE(Queued().empty());
}

// The wedding invitations need an invitation card in the bag.
TEST_F(CommandPanelTest, TheWeddingInvitationsNeedTheirCard) {
  Run(8009);  // 8014
  EXPECT_EQ(Notices(), std::vector<std::string>{"身上没有喜帖"});
  ItemDef card;
  card.SetName("喜帖").SetId(40386).SetKind(18);
  ItemTable->Add(card);
  ASSERT_TRUE(wb_Role1->AddItem(40386, 0, 1, 0));
  Run(8009);
  ASSERT_EQ(link->opened.size(), 1u);
  EXPECT_EQ(link->opened[0].first, PanelWindow::kInvitation);
}

// The music choice comes up over the panel as the one window that takes the input.
TEST_F(CommandPanelTest, TheMusicChoiceOpensFocusedAndModal) {
  Run(8013);  // 8020
  ASSERT_TRUE(BackMusicForm);
  EXPECT_EQ(MenuHandler->Modal, BackMusicForm.get());
  EXPECT_EQ(MenuHandler->Focus, BackMusicForm.get());
  TB_SetBackMusicForm::Close();
}

// ---- Answers ----

TEST_F(CommandPanelTest, AnswerProceduresTestNamesDistancesAndFireworks) {
  EXPECT_FALSE(IsValidNewName(""));
  EXPECT_FALSE(IsValidNewName("a b"));
  EXPECT_TRUE(IsValidNewName("\xB0\x20\xB1\x10"));
  wb_Role1->spouseId = kOtherId;
  own().SetLook(0x80);
  own().SetX(100);
  own().SetY(100);
  Twb_Man& spouse = AddMan(kOtherId, 210, 100);
  MouseOver = &spouse;
  PickLoveMessageTarget();
  PickAskTarget(23045);
  EXPECT_EQ(Notices(), (std::vector<std::string>{"对方要站在圈圈内", "距离太远"}));
  const std::string name = "ABCDEFGHIJKLMNOPQRST";
  WarnSchoolMember(true, name);
  EXPECT_EQ(Last(), Bytes{}.U8(161).U8(26).Raw(name.substr(0, 16)).str());
  CharFireSlots.Create();
  for (auto& slot : CharFireSlots->Shows) slot = std::make_unique<TVorn_LetCharFire>();
  ClearQueue();
  UseFireworkItem(37012, 0, 200);
  EXPECT_TRUE(Queued().empty());
  MenuHandler->SetMousePos(0, 0);
  UseFireworkItem(37007, 0, 0);
  EXPECT_TRUE(Queued().empty());
}

// The school head's prompts name an online member of the own school: the warning withdrawn by
// name, and a title and the succession asked for that member.
TEST_F(CommandPanelTest, SchoolHeadPromptsNameAMemberOfTheOwnSchool) {
  wb_Role1->SetSchool(101);
  Twb_Player& member = *PlayerManager->GetPlayer(PlayerManager->AddPlayer(kOtherId));
  member.name = "Member";
  member.sectId = 101;
  CancelSchoolWarning(true, "Member");
  EXPECT_EQ(Last(), Bytes{}.U8(161).U8(30).Raw("Member").str());
  ClearQueue();
  AskSchoolTitle(true, "Nobody");
  EXPECT_EQ(Notices(), std::vector<std::string>{"此人不在线上"});
  AskSchoolTitle(true, "Member");
  TextInputForm->TextEditor->SetText("Elder");
  TextInputForm->Confirm();
  EXPECT_EQ(Last(), Bytes{}.U8(161).U8(13).U32(kOtherId).Raw("Elder").str());
  AskHandOverSchool(true, "Member");
  EXPECT_EQ(OKCancelForm->Prompt, "确定要把掌门的位置让给Member(会扣名声喔)");
  OKCancelForm->Confirm();
  EXPECT_EQ(Last(), Bytes{}.U8(161).U8(6).U32(kOtherId).str());
}

// The partner picks of the marriage and event services take a known man other than the own
// one, and a merchant figure cannot marry; the blast ship is bought once confirmed.
TEST_F(CommandPanelTest, PartnerPicksTakeAKnownManOtherThanTheOwnOne) {
  Twb_Man& man = AddMan(kOtherId, 120, 100);
  PlayerManager->AddPlayer(kOtherId);
  MouseOver = &own();
  PickMarriagePartner();
  PickEventPartner();
  EXPECT_TRUE(Queued().empty());
  MouseOver = &man;
  PickMarriagePartner();
  EXPECT_EQ(Last(), Bytes{}.U8(138).U8(6).U32(kOtherId).str());
  PickEventPartner();
  EXPECT_EQ(Last(), Bytes{}.U8(138).U8(14).U32(kOtherId).str());
  ClearQueue();
  man.SetLook(11);
  PickMarriagePartner();
  EXPECT_TRUE(Queued().empty());
  EXPECT_EQ(Notices(), (std::vector<std::string>{"讯息已送出等待回应", "选择的对象无法联姻"}));
  ConfirmBuyBlastShip(false);
  EXPECT_TRUE(Queued().empty());
  ConfirmBuyBlastShip(true);
  EXPECT_EQ(Last(), Bytes{}.U8(158).U8(72).str());
}

// A sky show starts the map's themed show from its first step; any other plain firework lets
// only its own burst run (step 1000) and sends its mouse point.
TEST_F(CommandPanelTest, FireworksStartTheMapsShow) {
  Twb_MapCtrl& map = MapCtrl.Create();
  map.ShowStep = 40;
  own().SetX(300);
  own().SetY(200);
  UseFireworkItem(37014, 0, 0);
  EXPECT_EQ(map.ShowOn, 1);
  EXPECT_EQ(map.ShowStep, 0);
  EXPECT_EQ(map.ShowKind, 2);
  EXPECT_EQ(Last().substr(0, 2), Bytes{}.U8(142).U8(5).str());
  ClearQueue();
  map.ShowOn = 0;
  MenuHandler->SetMousePos(50, 60);
  UseFireworkItem(37007, 0, 0);
  EXPECT_EQ(map.ShowOn, 1);
  EXPECT_EQ(map.ShowStep, 1000);
  EXPECT_EQ(map.ShowKind, 2) << "the single fires keep the show's kind";
  EXPECT_EQ(map.FireSlots[0].Kind, 1);
  EXPECT_EQ(Last().substr(0, 2), Bytes{}.U8(142).U8(1).str());
}

// ---- Shortcut rows ----

// The shortcuts take their pictures from the panel, whose every icon has one here.
class PanelIcons : public ChatPort {
 public:
  int32_t CommandIcon(int32_t group, int32_t index) const override {
    return CommandForm->GetIconPicture(group, index);
  }
};

TEST_F(CommandPanelTest, CommandPagesStepAddAndKeepSwaps) {
  LayerAnswer<ChatPort>(std::make_unique<PanelIcons>());
  for (auto& icons : CommandForm->Pictures) icons.fill(5);
  ControlForm->PreviousTagPage();
  EXPECT_EQ(link->current, 1);
  link->current = 9;
  ControlForm->NextTagPage();
  EXPECT_EQ(link->current, 9);
  link->current = 1;
  link->pages[0] = {1000, 1001, 1002, 1003, 1004, 1005, 1006, 1009};
  ControlForm->AddCommandShortcut(2029);
  EXPECT_EQ(link->current, 2);
  EXPECT_EQ(link->pages[1][0], 2029);
  link->pages[1][1] = 1000;
  ControlForm->SetCommandPage(2, link->pages[1]);
  ControlForm->TagButtonDropped(*ControlForm->Tags[0], ControlForm->Tags[1]);
  ControlForm->PreviousTagPage();
  ControlForm->NextTagPage();
  EXPECT_EQ(link->pages[1][0], 1000);
  EXPECT_EQ(link->pages[1][1], 2029);
  ControlForm->TagButtonDropped(*ControlForm->Tags[1], nullptr);
  EXPECT_EQ(link->pages[1][1], -1);
  EXPECT_TRUE(ControlForm->Tags[1]->Empty);
  // A shortcut shown empty though it holds a number without an icon is a free slot in a swap.
  link->pages[1][2] = 3020;
  ControlForm->SetCommandPage(2, link->pages[1]);
  ASSERT_TRUE(ControlForm->Tags[2]->Empty);
  ControlForm->TagButtonDropped(*ControlForm->Tags[0], ControlForm->Tags[2]);
  EXPECT_EQ(link->pages[1][0], -1);
  EXPECT_EQ(link->pages[1][2], 1000);
}

// A panel icon dropped on a shortcut gives it the icon's picture and drag number as they
// are, also the page-3 numbers the commands do not list; loaded later, such a slot is empty.
TEST_F(CommandPanelTest, AnIconDroppedOnAShortcutKeepsItsPictureAndDragNumber) {
  LayerAnswer<ChatPort>(std::make_unique<PanelIcons>());
  for (int32_t page = 1; page <= kCommandPages; ++page) {
    CommandForm->Pictures[size_t(page - 1)].fill(40 + page);
  }
  const struct {
    int32_t page, button, number;
  } drops[] = {{2, 5, 2005}, {3, 10, 3020}, {3, 11, 3021}};
  for (const auto& d : drops) {
    panel().TabClicked(d.page);
    Twb_CommandButton& button = *panel().Buttons[size_t(d.button)];
    button.Draw(*MenuHandler);
    panel().ButtonDropped(button, ControlForm->Tags[3]);
    const Twb_TagButton& tag = *ControlForm->Tags[3];
    EXPECT_FALSE(tag.Empty) << d.number;
    EXPECT_EQ(tag.Picture, 40 + d.page) << d.number;
    EXPECT_EQ(tag.Command, d.number);
    EXPECT_EQ(link->pages[0][3], d.number);
  }
  ControlForm->SetCommandPage(1, link->pages[0]);
  EXPECT_TRUE(ControlForm->Tags[3]->Empty);
}

TEST_F(CommandPanelTest, QuickPagesWrapAndJumpToTheUsedPages) {
  ShortcutStore& store = roleLink->store;
  store.CurrentRow = 50;
  ControlForm->NextShortcutPage();
  EXPECT_EQ(store.CurrentRow, 1);
  ControlForm->PreviousShortcutPage();
  EXPECT_EQ(store.CurrentRow, 50);
  store.CurrentRow = 1;
  EXPECT_TRUE(ControlForm->ShortcutKey(platform::kVkPrior));
  EXPECT_EQ(store.CurrentRow, 1);
  store.ExtendedRows[6][3].id = 30001;
  ControlForm->ShortcutKey(platform::kVkPrior);
  EXPECT_EQ(store.CurrentRow, 7);
  EXPECT_EQ(Cursor->QuickSlot, 255);
  // A slot of a kind the fire does not take stays when dropped on a placed object.
  wb_Role1->quickSlots[3].id = 30001;
  int placed = 0;
  panelKit->mapObject = &placed;
  MouseOver = &placed;
  ControlForm->ShortcutDropped(*ControlForm->QuickSlots[3], nullptr);
  EXPECT_EQ(wb_Role1->quickSlots[3].id, 30001);
  EXPECT_TRUE(link->roasted.empty());
}

// The reminders list keeps its close button at (315, 20) and shows each tip after its number,
// padded to 35 bytes and never cut inside a double-byte character.
TEST_F(CommandPanelTest, TheRemindersListShowsWholeTipsAfterTheirNumbers) {
  const std::string longTip(40, '\xB0');  // twenty double-byte characters
  panel().Reminders.texts = {"short", longTip};
  Run(8018);  // the system page's icon of the reminders
  ASSERT_TRUE(SelectionList->Shown);
  EXPECT_EQ(SelectionList->Title, "贴心提醒");
  EXPECT_EQ(SelectionList->CloseButton->Left, 315);
  EXPECT_EQ(SelectionList->CloseButton->Top, 20);
  ASSERT_EQ(SelectionList->Lines.size(), 2u);
  EXPECT_EQ(SelectionList->Lines[0], "1.short" + std::string(30, ' '));
  EXPECT_EQ(SelectionList->Lines[1], "2." + longTip);
}

// Entries 3012, 3014 and 3017 remember the action the explanation pages' closing OK runs and
// open the pages; the school action opens the school command window for entry 3017's and starts
// the pick of a master for entry 3014's.
TEST_F(CommandPanelTest, TheSchoolEntriesRememberTheActionTheirPagesLeadTo) {
  struct SchoolWindows final : public SocietyPort {
    void OpenExplanationPages() override { ++explanations; }
    void OpenSchoolCommands() override { ++commandWindows; }
    int32_t explanations = 0, commandWindows = 0;
  };
  const SchoolWindows& society = LayerAnswer<SocietyPort>(std::make_unique<SchoolWindows>());
  const struct {
    int32_t command;
    uint8_t action;
    int32_t commandWindows;
    bool picksMaster;
  } cases[] = {{3012, 1, 0, false}, {3014, 2, 0, true}, {3017, 3, 1, false}};
  int32_t shown = 0;
  for (const auto& c : cases) {
    Cursor->SetCursorKind(0);
    Cursor->PickCallback = nullptr;
    Run(c.command);
    EXPECT_EQ(society.explanations, ++shown) << c.command;
    EXPECT_EQ(Panel().schoolAction, c.action) << c.command;
    RunSchoolAction();
    EXPECT_EQ(society.commandWindows, c.commandWindows) << c.command;
    EXPECT_EQ(Cursor->Kind == 6 && Cursor->PickCallback != nullptr, c.picksMaster) << c.command;
  }
  Run(3013);
  EXPECT_EQ(society.explanations, shown) << "not an explanation entry";
}

// The founding poll's end goes out on either answer and hides the timed box.
TEST_F(CommandPanelTest, TheFoundingPollsEndIsSentOnEitherAnswer) {
  MenuHandler->AddForm(&TimedOKCancelForm.Create());
  for (const bool ok : {true, false}) {
    ClearQueue();
    TimedOKCancelForm->AskTimed(0, "poll", 60, [](bool answer, int32_t) {
      AnswerApprenticeCall(answer);
    });
    TimedOKCancelForm->OKButton->SetVisible(false);
    TimedOKCancelForm->CancelButton->SetVisible(false);
    ok ? TimedOKCancelForm->Confirm() : TimedOKCancelForm->Cancel();
    EXPECT_EQ(Queued(), std::vector<std::string>{std::string("\xA1\x21")}) << ok;
    EXPECT_FALSE(TimedOKCancelForm->Visible);
    EXPECT_TRUE(TimedOKCancelForm->OKButton->Visible && TimedOKCancelForm->CancelButton->Visible)
        << "the shared box's next question shows its buttons";
  }
}

// The house card opens only in a house interior, to the owner of a house not let and to the
// tenant of a let one; the panel's icon 29 of the action page is the command.
TEST_F(CommandPanelTest, TheHouseCardOpensForTheOwnerOrTheTenantInsideTheHouse) {
  struct Case {
    uint16_t map;
    int32_t owner, tenant;
    const char* refusal;
  };
  const int32_t other = kOwnId + 1;
  const Case cases[] = {
      {21000, kOwnId, 0, "目前你不在家里面或没有任何房子 无法使用此指令"},
      {23947, kOwnId, 0, "目前你不在家里面或没有任何房子 无法使用此指令"},
      {24645, kOwnId, 0, "目前你不在家里面或没有任何房子 无法使用此指令"},
      {23001, other, 0, "你不是屋主 无法使用此指令"},
      {23946, kOwnId, other, "此屋已出租...你不是租贷人 无法使用此指令"},
      {24001, kOwnId, 0, nullptr},
      {24644, other, kOwnId, nullptr},
  };
  for (const Case& c : cases) {
    own().map = c.map;
    link->world.homeOwner = c.owner;
    link->world.homeTenant = c.tenant;
    link->opened.clear();
    const size_t before = Notices().size();
    Run(2029);
    const std::vector<std::string> notices = Notices();
    if (c.refusal) {
      ASSERT_EQ(notices.size(), before + 1) << c.map;
      EXPECT_EQ(notices.back(), c.refusal) << c.map;
      EXPECT_TRUE(link->opened.empty()) << c.map;
    } else {
      EXPECT_EQ(notices.size(), before) << c.map;
      ASSERT_EQ(link->opened.size(), 1u) << c.map;
      EXPECT_EQ(link->opened[0].first, PanelWindow::kHouseCard);
    }
  }
}

}  // namespace
