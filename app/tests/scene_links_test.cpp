// The men's and the scene's answers in the running client: clicks on men and horses, the marks
// the server hangs on men and players, the game-master lists, and what the scene keeps for the
// cursor, the tools and the items.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "app/game_set.h"
#include "app/stage_ctrl.h"
#include "app/tests/shell_run.h"
#include "base/item_table.h"
#include "features/housing/work/map_work.h"
#include "gfx/mouse_over.h"
#include "gfx/sound_form.h"
#include "ui/back_music_form.h"
#include "ui/ports/men_port.h"
#include "ui/ports/scene_port.h"
#include "ui/ports/shell_port.h"
#include "ui/wb_cursor.h"
#include "ui/wb_dialogs.h"
#include "ui/wb_menu.h"
#include "windows/chat/commands/command_actions.h"
#include "windows/chat/control_buttons.h"
#include "windows/chat/control_form.h"
#include "windows/chat/note_form.h"
#include "windows/items/pets/horse_forms.h"
#include "world/men/followers/horse.h"
#include "world/men/man_manager.h"
#include "world/men/managers/npc_manager.h"
#include "world/men/managers/player_manager.h"
#include "world/role/own_role.h"
#include "world/role/pet_shark.h"
#include "world/scene/events/event_pack.h"
#include "world/scene/events/rusk_draw.h"
#include "world/scene/map/map_ctrl.h"
#include "world/scene/scene_ctrl.h"

namespace {

constexpr int32_t kTalkTargetOption = 18;

class SceneLinksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    run.folder.dir.MakeDir("share/prlfile");
    for (int i = 0; i < 3; ++i) run.LeaveStage();
    ASSERT_EQ(StageCtrl->CurrentStage, 3);
    ASSERT_TRUE(GetOwnMan() && ControlForm && NoteForm && MapCtrl);
  }
  Twb_Man& Add(int32_t id, const std::string& name, uint16_t map) {
    Twb_Man& man = *ManManager->GetMan(ManManager->AddMan(id));
    man.SetPlayerName(name);
    man.map = map;
    return man;
  }
  // Runs NPC service s as an event effect of kind 19.
  static void Service(int32_t s) {
    TRusk_Effect& effect = SceneCtrl->PushEffect(nullptr);
    effect.Type = 19;
    effect.Param = s;
    SceneCtrl->RunEffect();
  }
  // A left press on the screen point with nothing under the mouse.
  static void PressGround() {
    ::MouseOver = nullptr;
    MenuHandler->MouseDown(0, 0, 400, 300);
  }
  // The message line's notices, emptied.
  static std::vector<std::string> TakeNotices() {
    std::vector<std::string> texts;
    for (const auto& entry : NoteForm->NoticeQueue) texts.push_back(entry.text);
    NoteForm->NoticeQueue.clear();
    return texts;
  }
  bool LogShows(const std::string& text) const {
    for (const auto& line : NoteForm->Lines)
      if (line.text.find(text) != std::string::npos) return true;
    return false;
  }
  ShellRun run;
};

// A click on another man drawn in the frame makes him the control bar's whisper partner, with
// the log line and the whisper channel; not the own man, not with the setting off, not a man
// the frame did not draw.
TEST_F(SceneLinksTest, AClickOnAnotherManMakesHimTheTalkTarget) {
  Twb_Man& bob = Add(77, "Bob", GetOwnMan()->map);
  Twb_Man& own = *GetOwnMan();
  const struct {
    const char* name;
    Twb_Man* man;
    bool drawn;
    uint8_t option;
    int32_t partner;
  } cases[] = {
      {"the own man", &own, true, 1, 0},
      {"the setting off", &bob, true, 0, 0},
      {"not drawn", &bob, false, 1, 0},
      {"another man", &bob, true, 1, 77},
  };
  for (const auto& c : cases) {
    ControlForm->TalkPartner = 0;
    ControlForm->SetChannel(0);
    GameSet->Options[kTalkTargetOption] = c.option;
    MapCtrl->ClearDrawList();
    if (c.drawn) MapCtrl->AddDrawItem(c.man, 0, 100, 100);
    Reach<MenPort>().ManClicked(c.man);
    EXPECT_EQ(ControlForm->TalkPartner, c.partner) << c.name;
    EXPECT_EQ(ControlForm->Channel(), c.partner ? 1 : 0) << c.name;
  }
  EXPECT_TRUE(LogShows("交谈对象设为 Bob"));
  MapCtrl->ClearDrawList();
}

// The right click on the own horse opens its name window; another man's horse opens nothing.
TEST_F(SceneLinksTest, ARightClickOnTheOwnHorseOpensItsNameWindow) {
  Twb_Man& bob = Add(78, "Bob", GetOwnMan()->map);
  bob.MountHorse(1);
  MapCtrl->AddDrawItem(bob.horse.get(), 0, 100, 100);
  Reach<MenPort>().RightClickObject(bob.horse.get());
  EXPECT_FALSE(HorseNameForm);
  GetOwnMan()->MountHorse(1);
  MapCtrl->AddDrawItem(GetOwnMan()->horse.get(), 0, 120, 100);
  Reach<MenPort>().RightClickObject(GetOwnMan()->horse.get());
  ASSERT_TRUE(HorseNameForm);
  EXPECT_TRUE(HorseNameForm->Visible);
  MapCtrl->ClearDrawList();
}

// The game-master lists name the men of the own map in the manager's order, the own one too.
TEST_F(SceneLinksTest, TheGameMasterListsNameTheMenOfTheOwnMap) {
  Twb_Man& own = *GetOwnMan();
  own.map = 9122;
  own.PlaceAt(300, 200, 0);
  Add(20002, "阿青", 9122).PlaceAt(1000, 540, 6);
  Add(20003, "老周", 9001);
  Add(20004, "Bob", 9122);
  const std::vector<MapPerson> people = Reach<MenPort>().CharactersOnOwnMap();
  ASSERT_EQ(people.size(), 3u);
  EXPECT_EQ(people[0].id, own.Id());
  EXPECT_EQ(people[1].id, 20002);
  EXPECT_EQ(people[1].name, "阿青");
  EXPECT_EQ(people[1].x, 1000);
  EXPECT_EQ(people[1].y, 540);
  EXPECT_EQ(people[2].name, "Bob");
}

// The server's marks land on the men and the players they name; unknown ids change nothing.
TEST_F(SceneLinksTest, TheServersMarksLandOnTheMenAndPlayersTheyName) {
  Twb_Man& bob = Add(79, "Bob", GetOwnMan()->map);
  MenPort& men = Reach<MenPort>();
  men.SetOwlMark(79, true);
  men.SetOwlMark(12345, true);
  EXPECT_EQ(bob.owlMark, 1);
  men.AttachFollower(79, 43001, false);
  men.AttachFollower(79, 59001, true);
  EXPECT_EQ(bob.followerFigures, (std::array<int32_t, 2>{43001, 59001}));
  men.AttachFollower(79, 43002, false);
  EXPECT_EQ(bob.followerFigures[0], 43002) << "the new figure replaces the old";
  men.DetachFollowers(79);
  EXPECT_EQ(bob.followerFigures, (std::array<int32_t, 2>{}));
  men.SetOwlMark(79, false);
  EXPECT_EQ(bob.owlMark, 0);

  men.SetMeridianMark(79);
  men.SetThirdRebirthMark(12345);
  EXPECT_EQ(bob.player->meridianMark, 1);
  EXPECT_EQ(bob.player->thirdRebirthMark, 0);
  std::string name;
  EXPECT_TRUE(men.PlayerName(79, name));
  EXPECT_EQ(name, "Bob");
  EXPECT_FALSE(men.PlayerName(12345, name));
}

// The masked maps' party chat passes from players of the own group text only.
TEST_F(SceneLinksTest, ThePartyChatOfTheMaskedMapsTakesTheOwnGroupOnly) {
  Add(80, "Ann", GetOwnMan()->map);
  EXPECT_TRUE(Reach<MenPort>().SameGroupText(80)) << "no group given: all alike";
  PlayerManager->ownGroupText = "red";
  EXPECT_FALSE(Reach<MenPort>().SameGroupText(80));
  PlayerManager->GetPlayer(PlayerManager->GetIndexById(80))->groupText = "red";
  EXPECT_TRUE(Reach<MenPort>().SameGroupText(80));
  EXPECT_FALSE(Reach<MenPort>().SameGroupText(81)) << "not a known player";
}

// The freezing charm: sect 36 with art 3607 or 3616 at level 50 or more, the records searched
// on past a weaker one.
TEST_F(SceneLinksTest, TheFreezingCharmNeedsTheSectAndItsArtAtLevelFifty) {
  const struct {
    uint16_t sect;
    std::vector<RoleSkill> skills;
    bool qualified;
  } cases[] = {
      {36, {{0, 50, 0, 3607}}, true},
      {36, {{0, 49, 0, 3607}}, false},
      {36, {{0, 40, 0, 3607}, {0, 60, 0, 3616}}, true},
      {36, {{0, 90, 0, 3608}}, false},
      {35, {{0, 90, 0, 3616}}, false},
  };
  for (const auto& c : cases) {
    GetOwnMan()->player->sectId = c.sect;
    wb_Role1->skills = {};
    std::copy(c.skills.begin(), c.skills.end(), wb_Role1->skills.begin());
    EXPECT_EQ(Reach<MenPort>().HasFreezeQualification(), c.qualified)
        << c.sect << " " << c.skills.size();
  }
}

// At sea (the ship flag of the man family) the own man's requests leave without throttle; the
// portable bank keeps its item's slot on the own man; the control bar counts the NPCs.
TEST_F(SceneLinksTest, TheOwnMansFlagsAndTheNpcCount) {
  Twb_Man& own = *GetOwnMan();
  EXPECT_FALSE(Reach<MenPort>().OwnManSendsAtOnce());
  own.shipFlag = 1;
  EXPECT_TRUE(Reach<MenPort>().OwnManSendsAtOnce());
  Reach<MenPort>().SetPortableBankSlot(4);
  EXPECT_EQ(own.portableBank, 1);
  EXPECT_EQ(own.bag3Slot, 4);
  ASSERT_TRUE(NpcManager);
  NpcManager->Count = 3;
  NpcManager->Used = 5;  // a slot freed below the highest one
  EXPECT_EQ(Reach<MenPort>().NpcCount(), 3);
}

// What the scene keeps for the cursor and the tools: the work pick with its start, the ground
// drawer's picks and the facing of the work, the talisman, the short fire show.
TEST_F(SceneLinksTest, TheSceneKeepsTheWorkPickTheDrawersFlagsAndTheTalisman) {
  ScenePort& scene = Reach<ScenePort>();
  scene.SetWorkPick(true, 1234);  // the work pick is the scene's timed action
  EXPECT_TRUE(scene.Scene().workPick);
  EXPECT_TRUE(SceneCtrl->actionRunning);
  EXPECT_EQ(SceneCtrl->actionStart, 1234u);
  scene.SetWorkPick(false, 1300);
  EXPECT_FALSE(scene.Scene().workPick);
  EXPECT_FALSE(SceneCtrl->actionRunning);

  // A confirmation the server has not answered within 3 s locks the clicks on NPCs.
  if (!Rusk_Event) Rusk_Event.Create();
  Rusk_Event->Busy = true;
  EXPECT_TRUE(scene.Scene().interactionLocked);
  Rusk_Event->Busy = false;
  EXPECT_FALSE(scene.Scene().interactionLocked);

  ASSERT_TRUE(GroundDrawer);
  scene.SetGroundDrawerWorkFlag();
  EXPECT_TRUE(GroundDrawer->workPickMode);
  GroundDrawer->childPickMode = GroundDrawer->childPicked = true;
  scene.ClearGroundDrawerFlags(false);
  EXPECT_FALSE(GroundDrawer->childPickMode);
  EXPECT_TRUE(GroundDrawer->childPicked);
  scene.ClearGroundDrawerFlags(true);
  EXPECT_FALSE(GroundDrawer->childPicked);
  scene.SetDrawerFacing(5);
  EXPECT_EQ(scene.DrawerFacing(), 5);

  scene.StartTalismanThrow();
  EXPECT_TRUE(SceneCtrl->talismanReady);
  scene.MarkMapEffect();
  EXPECT_EQ(MapCtrl->ShowStep, 70);
  EXPECT_EQ(MapCtrl->ShowOn, 1);
  EXPECT_EQ(scene.CurrentMap(), SceneCtrl->mapNumber);
}

// A ferry is a vehicle of lines 5 and 6; riding, the world map marks the vehicle's place.
TEST_F(SceneLinksTest, TheOwnRideTellsTheFerryAndItsPlace) {
  const struct {
    uint16_t vehicle;
    bool ferry;
  } cases[] = {{0, false}, {301, false}, {501, true}, {612, true}, {701, false}};
  for (const auto& c : cases) {
    wb_Role1->FGetOnCartID = c.vehicle;
    EXPECT_EQ(Reach<ScenePort>().OnFerry(), c.ferry) << c.vehicle;
  }
  wb_Role1->FGetOnCartID = 0;
}

// The one FinishSceneEffect every caller reaches ends the running effect.
TEST_F(SceneLinksTest, FinishingTheSceneEffectEndsTheRunningOne) {
  SceneCtrl->ClearEffects();
  SceneCtrl->PushEffect(nullptr).Type = 28;
  SceneCtrl->PushEffect(nullptr).Type = 28;
  SceneCtrl->effectBusy = true;
  Reach<ScenePort>().FinishSceneEffect();
  EXPECT_EQ(SceneCtrl->EffectCount(), 1);
  EXPECT_FALSE(SceneCtrl->effectBusy);
  SceneCtrl->ClearEffects();
}

// The carried item of cursor kinds 70 and 71 pressed on another man drawn in the frame gives him
// its effect (11 or 18) with the byte its new pieces take from its definition, clears the quick
// slot it came from and takes one piece out of the bags; on the own man it is only put back.
TEST_F(SceneLinksTest, TheCarriedItemPressedOnAnotherManIsUsedOnHim) {
  ItemDef bell;
  bell.SetId(58590).SetName("bell").SetKind(20).SetMaxCount(6);
  ItemTable->Add(bell);
  Twb_Role& role = *wb_Role1;
  ASSERT_TRUE(role.AddItem(58590, 0, 6, 0));
  ASSERT_TRUE(role.AddItem(58590, 0, 6, 0));
  role.SetQuickSlot(2, 3, 0);
  ASSERT_EQ(role.quickSlots[2].id, 58590);
  Twb_Man& bob = Add(0x01020304, "Bob", GetOwnMan()->map);
  MapCtrl->AddDrawItem(&bob, 0, 100, 100);
  MapCtrl->AddDrawItem(GetOwnMan(), 0, 120, 100);
  const auto pressWithItemOn = [](int32_t kind, Twb_Man* man) {
    Cursor->SetCursorKind(kind);
    Cursor->ItemNumber = 58590;
    Cursor->QuickSlot = 2;
    ::MouseOver = man;
    Cursor->PickTarget(0, 0, 100, 100);
  };
  const auto effects = [this] {
    std::vector<std::string> sent;
    for (const std::string& m : run.Sent())
      if (m.size() > 2 && m.substr(0, 2) == "\x98\x96") sent.push_back(m);
    return sent;
  };
  pressWithItemOn(70, GetOwnMan());
  EXPECT_TRUE(effects().empty());
  EXPECT_EQ(role.quickSlots[2].id, 58590) << "the own man gets nothing";
  EXPECT_EQ(role.CountItemById(58590), 2);

  pressWithItemOn(71, &bob);
  EXPECT_EQ(effects(),
            std::vector<std::string>{std::string("\x98\x96\x12\0\x06\x04\x03\x02\x01", 9)});
  EXPECT_EQ(role.quickSlots[2].id, 0);
  EXPECT_EQ(role.CountItemById(58590), 1);
  EXPECT_EQ(Cursor->Kind, 0);
  MapCtrl->ClearDrawList();
  ::MouseOver = nullptr;
}

// A press on the ground is refused while the role is paralysed, has its points sealed or is in
// a coma, in that order.
TEST_F(SceneLinksTest, AWalkIsRefusedWhileTheRoleIsParalysedSealedOrInAComa) {
  run.TickAfter(1000);  // past the scene entry's grace
  Twb_Role& role = *wb_Role1;
  struct Case {
    int16_t paralysis, sealed, coma;
    const char* refusal;
  };
  const Case cases[] = {
      {0, 0, 1, "昏迷中......"},
      {0, 3, 1, "封穴中......"},
      {2, 3, 1, "麻痹中......"},
  };
  for (const Case& c : cases) {
    TakeNotices();
    role.conditions = {};
    role.conditions[3] = c.paralysis;
    role.conditions[6] = c.sealed;
    role.conditions[9] = c.coma;
    PressGround();
    EXPECT_EQ(TakeNotices(), std::vector<std::string>{c.refusal});
  }
  role.conditions = {};
  PressGround();
  EXPECT_TRUE(TakeNotices().empty());
}

// While the role works at a spot (cursor kind 22), a press keeps the work going when the tool
// in the hand belongs to the work's kind, and otherwise ends the work; while the own man walks
// the press changes nothing.
TEST_F(SceneLinksTest, APressWhileWorkingEndsTheWorkUnlessTheToolKeepsItGoing) {
  Twb_Role& role = *wb_Role1;
  struct Case {
    uint8_t workKind;
    int32_t tool;
    uint8_t ownState;
    bool keepsWorking;
  };
  const Case cases[] = {
      {2, 45001, 0, true},
      {3, 45007, 0, true},
      {2, 45010, 0, false},
      {2, 45010, 1, true},
  };
  for (const Case& c : cases) {
    role.workState = c.workKind;
    role.heldItemId = c.tool;
    role.workKind = 5;
    GetOwnMan()->actionState = c.ownState;
    Cursor->SetCursorKind(22);
    PressGround();
    EXPECT_EQ(Cursor->Kind, c.keepsWorking ? 22 : 0) << c.tool;
    EXPECT_EQ(role.workKind, c.keepsWorking ? 5 : 0) << c.tool;
  }
  GetOwnMan()->actionState = 0;
  Cursor->SetCursorKind(0);
}

// Automatic farming: the hoe's click keeps the ground drawer's work kind and plot; a later
// cycle, whatever lies under the mouse then, gives the kind back and farms the kept plot.
TEST_F(SceneLinksTest, AutomaticFarmingFarmsThePlotItsClickKept) {
  constexpr uint16_t kHoe = 45014, kSeed = 44202;
  ItemDef hoe;
  hoe.SetId(kHoe).SetName("hoe").SetKind(20).SetMaxCount(1);
  ItemTable->Add(hoe);
  Twb_Role& role = *wb_Role1;
  ASSERT_TRUE(role.AddItem(kHoe, 9, 0, 0));
  ASSERT_TRUE(GroundDrawer && MapWork && MapCtrl);
  MapWork->Spots[3].Item = kSeed;
  const Twb_Man& own = *GetOwnMan();
  ::MouseOver = nullptr;
  ::MouseX = own.GetX() - MapCtrl->ViewX;
  ::MouseY = own.GetY() - MapCtrl->ViewY;
  role.heldItemId = kHoe;
  role.heldItemValue = 9;
  GroundDrawer->pickedKind = 4;  // the click's frame: plot 3 under the mouse
  GroundDrawer->pickedIndex = 3;
  Cursor->SetCursorKind(21);
  const auto farmedPlots = [this] {
    std::vector<int32_t> plots;
    for (const std::string& m : run.Sent())
      if (uint8_t(m[0]) == 92 && m.size() > 6 && m[6] == 1) plots.push_back(uint8_t(m[5]));
    return plots;
  };
  role.ToolClick();
  ASSERT_EQ(farmedPlots(), std::vector<int32_t>{3});
  EXPECT_EQ(role.workState, 1);

  MapWork->StopWork();
  GroundDrawer->pickedKind = -1;  // later frames, nothing under the mouse
  GroundDrawer->pickedIndex = 0;
  EXPECT_TRUE(role.StartAutoWork(2));
  EXPECT_EQ(farmedPlots(), (std::vector<int32_t>{3, 3}));
  EXPECT_EQ(Cursor->Kind, 22);
  role.StopAutoWork(false);
  Cursor->SetCursorKind(0);
}

// The shark services read the record the horse messages keep: the id says whether the role
// has a shark, the fullness whether it may race.
TEST_F(SceneLinksTest, TheSharkServicesReadTheRecordTheHorseMessagesKeep) {
  PetSharkRecord& record = OwnPetShark();
  wb_Role1->money = 20000;
  TakeNotices();
  Service(147);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"你没有鲨鱼了！"});
  const int buys = run.SentWithCode(159);
  Service(146);
  EXPECT_EQ(run.SentWithCode(159), buys + 1) << "no shark yet: bought";
  record.id = -1;
  record.fullness = 10;
  EXPECT_EQ(Reach<ShellPort>().PetShark().id, -1);
  Service(146);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"你已经有鲨鱼了！"});
  Service(148);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"饱食度不足，无法参与比赛..."});
  record.fullness = 11;
  Service(148);
  EXPECT_EQ(run.SentWithCode(159), buys + 2) << "fed enough: the race hall";
  record = PetSharkRecord{};
}

// The tune chosen in the music window is the role's own music: the next map plays it instead of
// its own, and the default row gives the map's music back.
TEST_F(SceneLinksTest, TheMusicWindowsChoiceIsTheRolesOwnMusicThatTheMapsPlay) {
  ASSERT_TRUE(SoundForm && GameSet && OKCancelForm);
  if (!SoundForm->MusicOn()) SoundForm->ToggleMusic();
  const auto choose = [](int row) {
    RunSystemCommand(8020);
    ASSERT_TRUE(BackMusicForm);
    const Rect r = BackMusicForm->RowRects[size_t(row)];
    BackMusicForm->MouseDown(kLeftButton, r.left + 1, r.top + 1);
    BackMusicForm->Confirm();
    if (row != TB_SetBackMusicForm::kDefaultRow) OKCancelForm->Confirm();
    EXPECT_FALSE(BackMusicForm);
  };
  choose(2);
  EXPECT_EQ(GameSet->OwnMusicOn, 1);
  EXPECT_EQ(GameSet->OwnMusicName, "bak001");
  CurrentMusicName.clear();
  GetOwnMan()->map = 2855;
  SceneCtrl->EnterMap(2855);
  EXPECT_EQ(CurrentMusicName, "bak001") << "the own music, not the map's";
  choose(TB_SetBackMusicForm::kDefaultRow);
  EXPECT_EQ(GameSet->OwnMusicOn, 0);
  EXPECT_EQ(CurrentMusicName, "SCENE1") << "the music of the map's kind";
  CurrentMusicName.clear();
}

}  // namespace
