// The shell's links answer the widget kit, the transport, the chat and the command panel from
// the character model.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/game_set.h"
#include "app/stage_ctrl.h"
#include "app/tests/shell_run.h"
#include "base/byte_order.h"
#include "base/globals.h"
#include "base/now_time.h"
#include "battle/stage/battle_screen.h"
#include "battle/tournaments/famous_fight_form.h"
#include "features/events/challenge_quiz.h"
#include "features/events/quiz_score_form.h"
#include "features/society/org_man_online.h"
#include "handlers/core/login_state.h"
#include "handlers/core/social/party_handlers.h"
#include "net/gm_order.h"
#include "net/msg_sender.h"
#include "tests/support/bytes.h"
#include "tests/support/port_layers.h"
#include "ui/item_links.h"
#include "ui/kit_records.h"
#include "ui/ports/battle_port.h"
#include "ui/ports/battle_stage_port.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/items_port.h"
#include "ui/ports/men_port.h"
#include "ui/ports/role_port.h"
#include "ui/ports/scene_port.h"
#include "ui/ports/sea_port.h"
#include "ui/ports/shell_port.h"
#include "ui/ports/skills_port.h"
#include "ui/wb_cursor.h"
#include "ui/wb_menu.h"
#include "windows/chat/lists/panel_answers.h"
#include "windows/chat/note_form.h"
#include "windows/items/face_off_forms.h"
#include "windows/items/storage_form.h"
#include "world/men/followers/hunter.h"
#include "world/men/man_manager.h"
#include "world/men/managers/npc_record.h"
#include "world/men/managers/npc_rule_state.h"
#include "world/men/managers/org_manager.h"
#include "world/men/managers/player_manager.h"
#include "world/ports/events_port.h"
#include "world/role/own_role.h"
#include "world/role/role_sync_info.h"
#include "world/scene/map/map_ctrl.h"
#include "world/scene/npc_table.h"
#include "world/scene/scene_ctrl.h"
#include "world/scene/services/home_handle.h"
#include "world/scene/stage_tables.h"

namespace {

class ManLinksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    run.folder.dir.MakeDir("share/prlfile");
    for (int i = 0; i < 3; ++i) run.LeaveStage();
    ASSERT_EQ(StageCtrl->CurrentStage, 3);
    ASSERT_TRUE(GetOwnMan());
  }
  Twb_Man& Add(int32_t id, const std::string& name, int32_t x, int32_t y) {
    Twb_Man& man = *ManManager->GetMan(ManManager->AddMan(id));
    man.SetPlayerName(name);
    man.SetX(x);
    man.SetY(y);
    return man;
  }
  ShellRun run;
};

TEST_F(ManLinksTest, TheOwnManAnswersForTheKitAndTheTransport) {
  Twb_Man& own = *GetOwnMan();
  own.map = 1000;
  own.PlaceAt(480, 320, 4);
  const OwnManPlace place = Reach<MenPort>().OwnMan();
  EXPECT_EQ(place.id, own.Id());
  EXPECT_EQ(place.map, 1000);
  EXPECT_EQ(place.x, 480);
  EXPECT_EQ(place.y, 320);
  const KitRole role = Reach<MenPort>().Role();
  EXPECT_EQ(role.ownId, own.Id());
  EXPECT_EQ(role.x, 480);
  EXPECT_EQ(role.y, 320);
}

TEST_F(ManLinksTest, KnownPlayersAreFoundByNameAndById) {
  Add(77, "Bob", 0, 0).player->note = "elder";
  KitPlayer player;
  ASSERT_TRUE(Reach<MenPort>().FindPlayerByName("bob", player));
  const std::vector<KitPlayer> known = Reach<MenPort>().KnownPlayers();
  EXPECT_TRUE(std::any_of(known.begin(), known.end(),
                          [](const KitPlayer& p) { return p.id == 77 && p.name == "Bob"; }));
  EXPECT_EQ(player.id, 77);
  EXPECT_EQ(player.name, "Bob");
  EXPECT_EQ(player.rankTitle, "elder");
  ASSERT_TRUE(Reach<MenPort>().FindPlayerById(77, player));
  EXPECT_EQ(player.name, "Bob");
  EXPECT_FALSE(Reach<MenPort>().FindPlayerById(78, player));
  EXPECT_FALSE(Reach<MenPort>().FindPlayerByName("Ann", player));
  EXPECT_EQ(Reach<MenPort>().PlayerIdByName("BOB"), 77);
  EXPECT_EQ(Reach<MenPort>().PlayerIdByName("Ann"), -1);
}

TEST_F(ManLinksTest, TheMenNearTheOwnManInABattleAreHisNeighbours) {
  SceneCtrl->sceneMode = 2;
  GetOwnMan()->PlaceAt(1000, 1000, 4);
  Add(1, "A", 1100, 1000);
  Add(2, "B", 1200, 1000);
  Add(3, "C", 3000, 1000);  // too far
  EXPECT_EQ(Reach<MenPort>().VisibleManIds(255), (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(Reach<MenPort>().VisibleManIds(1), (std::vector<int32_t>{1}));
  EXPECT_EQ(Reach<MenPort>().NearbyPlayerNames(), (std::vector<std::string>{"A", "B"}));
}

TEST_F(ManLinksTest, AFriendWhoseRecordIsRemovedIsToldOffLineInTheMessageWindow) {
  ASSERT_TRUE(GameSet && NoteForm);
  GameSet->FriendNames = {"Amy"};
  Add(2001, "Amy", 0, 0);
  Add(2002, "Bob", 0, 0);
  NoteForm->NoticeQueue.clear();
  PlayerManager->RemovePlayer(2002);  // not a friend
  EXPECT_TRUE(NoteForm->NoticeQueue.empty());
  PlayerManager->RemovePlayer(2001);
  ASSERT_EQ(NoteForm->NoticeQueue.size(), 1u);
  EXPECT_EQ(NoteForm->NoticeQueue.front().text, "好友：Amy  下线罗！");
  EXPECT_EQ(PlayerManager->GetIndexById(2001), -1);
}

// The fireworks reach the men around the own man on his map; riders and other maps are left
// out, and the request's limit holds.
TEST_F(ManLinksTest, TheMenAroundTheOwnManAreThoseOfHisMapInTheBox) {
  Twb_Man& own = *GetOwnMan();
  own.map = 1000;
  own.PlaceAt(1000, 1000, 4);
  Add(1, "A", 1400, 700).map = 1000;
  Add(2, "B", 600, 1300).map = 1000;
  Add(3, "C", 1600, 1000).map = 1000;  // too far right
  Add(4, "D", 1000, 1000).map = 1001;  // another map
  Twb_Man& rider = Add(5, "E", 1000, 1000);
  rider.map = 1000;
  rider.cart = 9;
  EXPECT_EQ(Reach<MenPort>().ManIdsAround(500, 400, 255), (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(Reach<MenPort>().ManIdsAround(500, 400, 1), (std::vector<int32_t>{1}));
  for (int i = 0; i < 20; ++i) {
    const int32_t n = Reach<ShellPort>().Random(5);
    EXPECT_TRUE(n >= 0 && n < 5) << n;
  }
}

TEST_F(ManLinksTest, TheBankLockIsTheRolesFlagOne) {
  ASSERT_TRUE(wb_Role1);
  EXPECT_FALSE(Reach<RolePort>().BankLocked());
  wb_Role1->family.bankLock = 1;
  EXPECT_TRUE(Reach<RolePort>().BankLocked());
  wb_Role1->family.bankLock = 2;
  EXPECT_FALSE(Reach<RolePort>().BankLocked());
}

TEST_F(ManLinksTest, NearTalkShowsAsABubbleOverTheSpeaker) {
  Twb_Man& speaker = Add(31, "Ann", 0, 0);
  Reach<MenPort>().ShowTalkBubble(31, "hello");
  EXPECT_EQ(speaker.bubbleShown, 1);
  EXPECT_EQ(speaker.bubbleText, "hello");
  Reach<MenPort>().ShowTalkBubble(32, "nobody");  // not on the map: nothing
  Reach<MenPort>().ShowOwnTalkBubble("mine");
  EXPECT_EQ(GetOwnMan()->bubbleShown, 1);
  EXPECT_EQ(GetOwnMan()->bubbleText, "mine");
}

// An accepted party invitation is not answered while the inviter is busy.
TEST_F(ManLinksTest, APartyInvitationFromABusyManIsNotAnswered) {
  Twb_Man& inviter = Add(41, "Ann", 0, 0);
  inviter.actionState = 3;
  const int before = run.SentWithCode(45);
  AnswerPartyInvitation(true, 41);
  EXPECT_EQ(run.SentWithCode(45), before);
  inviter.actionState = 0;
  AnswerPartyInvitation(true, 41);
  EXPECT_EQ(run.SentWithCode(45), before + 1);
}

// The PK pick starts a roaming monster's own fight; only a drawn monster is taken for one.
TEST_F(ManLinksTest, ThePkPickFightsRoamingMonsters) {
  ASSERT_TRUE(MapCtrl && Cursor);
  Twb_Hunter monster;
  monster.State = Twb_Hunter::kRoaming;
  Cursor->Kind = 2;
  Reach<MenPort>().FightMonster(&monster);
  EXPECT_EQ(monster.State, Twb_Hunter::kRoaming) << "not drawn";
  MapCtrl->AddDrawItem(&monster, 0, 20, 20);
  EXPECT_EQ(Reach<ScenePort>().SceneObjectKindOf(&monster), SceneObjectKind::kMonster);
  Reach<MenPort>().FightMonster(&monster);
  EXPECT_EQ(monster.State, Twb_Hunter::kCaught);
  MapCtrl->ClearDrawList();
}

// Ending the love-message pick ends the heart circle round the own man.
TEST_F(ManLinksTest, EndingTheLoveMessageEndsTheOwnHeartCircle) {
  Twb_Man& own = *GetOwnMan();
  ManManager->StartAffection(ManManager->GetIndexById(own.Id()));
  ASSERT_NE(own.effects & Twb_Man::kSpiralEffect, 0);
  EndHeartCircleCommand();
  EXPECT_EQ(own.effects & Twb_Man::kSpiralEffect, 0);
  EXPECT_GT(run.SentWithCode(163), 0);
}

// The kit's windows read the NPC table, the organisations, the medicine chest and the gear lists.
TEST_F(ManLinksTest, TheKitReadsTheWorldsTables) {
  NpcRecord written;
  StoreLe16(written.bytes.data(), 40123);
  written.bytes[NpcRecord::kNameAt] = 2;
  written.bytes[NpcRecord::kNameAt + 1] = written.bytes[NpcRecord::kNameAt + 2] = 'N';
  StoreLe16(written.bytes.data() + NpcRecord::kPortraitAt, 17);
  StoreLe16(written.bytes.data() + NpcRecord::kPictureAt, 321);
  ScrambleNpcRecord(written);
  std::string file(NpcRecord::kSize, '\0');  // the blank record 0
  file.append(reinterpret_cast<const char*>(written.bytes.data()), NpcRecord::kSize);
  run.folder.dir.Write("share/dat/Npc3.Dat", file);
  ASSERT_TRUE(NpcTable);
  NpcTable->LoadNpcTable(1);
  KitNpc npc;
  ASSERT_TRUE(Reach<ScenePort>().NpcRecord(40123, npc));
  EXPECT_EQ(npc.name, "NN");
  EXPECT_EQ(npc.portrait, 17);
  EXPECT_EQ(npc.look, 321);
  EXPECT_FALSE(Reach<ScenePort>().NpcRecord(40124, npc));

  ASSERT_TRUE(OrgManager);
  OrgManager->GetOrganisation(OrgManager->AddOrganisation(7))->name = "Seven";
  OrgManager->GetOrganisation(OrgManager->AddOrganisation(9))->name = "Nine";
  const std::vector<std::string> names = Reach<MenPort>().OrganisationNames();
  EXPECT_NE(std::find(names.begin(), names.end(), "Seven"), names.end());
  EXPECT_NE(std::find(names.begin(), names.end(), "Nine"), names.end());

  wb_Role1->AddMedicine(44001, 3);
  const std::vector<KitItemCount> box = Reach<RolePort>().MedicineBox();
  EXPECT_EQ(box.size(), 65u);
  EXPECT_TRUE(std::any_of(box.begin(), box.end(),
                          [](const KitItemCount& s) { return s.item == 44001 && s.count == 3; }));

  EXPECT_EQ(Reach<ItemsPort>().SpecialGearKind(11178), 1);
  EXPECT_EQ(Reach<ItemsPort>().SpecialGearKind(44120), 5);
  EXPECT_EQ(Reach<ItemsPort>().SpecialGearKind(100), -1);
}

// A click that reaches no window stops the walking own man where he stands.
TEST_F(ManLinksTest, StoppingTheOwnManEndsHisWalk) {
  Twb_Man& own = *GetOwnMan();
  own.PlaceAt(100, 100, 4);
  own.targetX = 900;
  own.targetY = 700;
  Reach<MenPort>().StopOwnMan();
  EXPECT_EQ(own.targetX, own.GetX());
  EXPECT_EQ(own.targetY, own.GetY());
}

// The battle's kind and number only while it runs; the number is the 32-bit battle map that the
// item rules compare (645500 does not fit the 16-bit id of the enter-battle message).
TEST_F(ManLinksTest, TheRunningBattleGivesItsKindAndNumber) {
  ASSERT_TRUE(BattleScreen);
  BattleScreen->BattleId = 9602;
  EXPECT_EQ(Reach<BattleStagePort>().BattleNumber(), 0);
  TLUMEK_Fight& fight = BattleState.Create();
  fight.BattleKind = 14;
  fight.MapId = 645500;
  EXPECT_EQ(Reach<BattlePort>().BattleKind(), 14);
  EXPECT_EQ(Reach<BattleStagePort>().BattleNumber(), 645500);
  BattleState.Free();
}

// The Q-pet menu reads the role's pet records as the NPC services do; the storage box's second
// line opens the fee-free storage window.
TEST_F(ManLinksTest, TheChoiceListsReadThePetsAndOpenTheStorageWindow) {
  ChoicePetState pets = Reach<MenPort>().PetState();
  EXPECT_FALSE(pets.boarded || pets.allRecordsUsed || pets.follows || pets.out);
  for (size_t i = 1; i < wb_Role1->pets.size(); ++i) wb_Role1->pets[i].inUse = 1;
  pets = Reach<MenPort>().PetState();
  EXPECT_TRUE(pets.boarded);
  EXPECT_TRUE(pets.allRecordsUsed);
  EXPECT_FALSE(pets.porterHired);
  Reach<SkillsPort>().SetPorterState(2);  // a porter storing to the strongbox
  EXPECT_TRUE(Reach<MenPort>().PetState().porterHired);
  Reach<SkillsPort>().SetPorterState(0);

  EXPECT_FALSE(StorageWindow2);
  Reach<ItemsPort>().OpenStorageWindow();
  ASSERT_TRUE(StorageWindow2);
  EXPECT_TRUE(StorageWindow2->Visible);
}

// The prize list of ten asks whether the own character is among the three that the last message
// 47 of that list named; a later list without him takes it back.
TEST_F(ManLinksTest, TheOwnCharacterIsListedByTheLastTopIds) {
  const int32_t own = 10001;
  wb_Role1->roleId = own;
  EXPECT_FALSE(Reach<ShellPort>().OwnCharacterListed());
  HandlePartyJoinAnswer(Bytes{4}.I32(11).I32(own).I32(13).str());
  EXPECT_TRUE(Reach<ShellPort>().OwnCharacterListed());
  HandlePartyJoinAnswer(Bytes{9}.I32(own).str());
  HandlePartyJoinAnswer(Bytes{4}.I32(11).I32(12).I32(13).str());
  EXPECT_FALSE(Reach<ShellPort>().OwnCharacterListed()) << "the second list does not count";
}

// Entering a scene ends the man command the cursor holds (the request [163][11]) and hides the
// appearance picker; map 2496 starts the control bar's timer, other maps stop it.
TEST_F(ManLinksTest, EnteringASceneEndsTheManCommandAndTheDialogues) {
  const int before = run.SentWithCode(163);
  Reach<ChatPort>().EndManCommand();
  Reach<ChatPort>().SendManCommand();
  EXPECT_EQ(run.SentWithCode(163), before + 2);

  OpenRoleLookPicker(0, 1, 0);
  ASSERT_TRUE(RoleLookForm && MenuHandler);
  MenuHandler->ShowForm(RoleLookForm.get(), true);
  ASSERT_TRUE(RoleLookForm->Visible);
  Reach<ItemsPort>().CloseDialogueWindows();
  run.TickAfter(20);
  EXPECT_FALSE(RoleLookForm->Visible);

  ASSERT_TRUE(NpcRules);
  wb_NowTime = 5000;
  Reach<MenPort>().SetControlBarTimer(true);
  EXPECT_EQ(NpcRules->huntBlinkTime, 5000u);
  Reach<MenPort>().SetControlBarTimer(false);
  EXPECT_EQ(NpcRules->huntBlinkTime, 0u);
}

// The friends' channel reaches the ticked friends of the per-role list who are known players.
TEST_F(ManLinksTest, FriendsTalkReachesTheTickedKnownFriends) {
  ASSERT_TRUE(GameSet && MsgSender);
  GameSet->FriendNames = {"Amy", "Bob", "Cid"};
  GameSet->FriendMarks = {kFriendTick, "", kFriendTick};
  Add(61, "Amy", 0, 0);
  Add(62, "Bob", 0, 0);
  const std::vector<FriendEntry> friends = Reach<ShellPort>().Friends();
  ASSERT_EQ(friends.size(), 3u);
  EXPECT_EQ(friends[1].name, "Bob");
  EXPECT_EQ(friends[2].mark, kFriendTick);
  const int before = run.SentWithCode(4);
  MsgSender->SendTalkFriends("", "hi");
  ASSERT_EQ(run.SentWithCode(4), before + 1);
  const std::vector<std::string> sent = run.Sent();
  const auto talk = std::find_if(sent.rbegin(), sent.rend(),
                                 [](const std::string& m) { return uint8_t(m[0]) == 4; });
  EXPECT_EQ(talk->substr(0, 7), std::string("\x04\xFF\x01\x3D\x00\x00\x00", 7));  // Amy alone
}

// The command panel refuses by the rider, the ship, the competition, the quiz window and the
// famous-family battle window, and places a stall inside the map: the shell's answer reads them
// where the client keeps them.
TEST_F(ManLinksTest, ThePanelSeesTheHorseTheShipTheCompetitionTheQuizAndTheMap) {
  struct Fakes : SeaPort {
    int32_t OwnShipType() const override { return 7; }
    bool OwnShipPosition(int32_t& x, int32_t& y) const override {
      x = 640;
      y = 480;
      return true;
    }
    bool Sailing() const override { return true; }
  };
  LayerAnswer<SeaPort>(std::make_unique<Fakes>());
  if (!StageTables) StageTables.Create();
  MapCtrl->SetMapSize(3200, 2400);
  const struct {
    bool riding, aboard, contest, quiz, famousFight;
  } cases[] = {{false, false, false, false, false}, {true, false, false, false, false},
               {false, true, false, false, false},  {false, false, true, false, false},
               {false, false, false, true, false},  {false, false, false, false, true},
               {true, true, true, true, true}};
  for (const auto& c : cases) {
    GetOwnMan()->riding = c.riding ? 1 : 0;
    wb_Role1->shipId = c.aboard ? 12 : 0;
    StageTables->inContest = c.contest;
    if (c.quiz) {
      ChallengeQuiz.Create();
    } else {
      ChallengeQuiz.Free();
    }
    if (c.famousFight) {
      FamousFight.Create();
    } else {
      FamousFight.Free();
    }
    const PanelWorld world = Reach<ShellPort>().World();
    EXPECT_EQ(world.onHorse, c.riding);
    EXPECT_EQ(world.aboardShip, c.aboard);
    EXPECT_EQ(world.shipType, c.aboard ? 7 : 0) << "the ship's type only while aboard";
    EXPECT_EQ(world.shipX, c.aboard ? 640 : 0);
    EXPECT_EQ(world.shipY, c.aboard ? 480 : 0);
    EXPECT_EQ(world.competition, c.contest);
    EXPECT_EQ(world.quizWindow, c.quiz);
    EXPECT_EQ(world.famousFightWindow, c.famousFight);
    EXPECT_TRUE(world.shipAtSea);
    EXPECT_EQ(world.mapWidth, 3200);
    EXPECT_EQ(world.mapHeight, 2400);
  }
  GetOwnMan()->riding = 0;
  wb_Role1->shipId = 0;
  StageTables->inContest = false;
  FamousFight.Free();
}

// The safe-trade block, the top-up chooser's record value, the escort attack's server kind, the
// time-online refusal, the top-up switch and the home's owner and tenant come from the stage, the
// login answer and role record, and the current house.
TEST_F(ManLinksTest, ThePanelSeesTheStageAndLoginValuesAndTheHome) {
  if (!StageTables) StageTables.Create();
  if (!HomeHandle) HomeHandle.Create();
  if (!LoginState) LoginState.Create();
  StageTables->onlineTime = 9600;
  TopUpFlags = 0x100;
  HomeHandle->HouseOwnerId = 10001;
  HomeHandle->HouseTenantId = 10002;
  StageTables->dropLocked = true;
  LoginState->recordValue = 350;
  LoginState->variantFlags = {false, false, true, false};
  const PanelWorld world = Reach<ShellPort>().World();
  EXPECT_TRUE(world.safeTradeBlocked) << "the activity lock";
  EXPECT_EQ(world.keptRoleValue, 350);
  EXPECT_TRUE(world.serverKind3);
  EXPECT_EQ(world.playTime, 9600);
  EXPECT_EQ(world.topUpMask, 0x100u);
  EXPECT_EQ(world.homeOwner, 10001);
  EXPECT_EQ(world.homeTenant, 10002);
  StageTables->onlineTime = 0;
  TopUpFlags = 0;
  HomeHandle->HouseOwnerId = HomeHandle->HouseTenantId = 0;
  StageTables->dropLocked = false;
  LoginState->recordValue = 0;
  LoginState->variantFlags = {};
}

// The members-online command is silent while the list is open.
TEST_F(ManLinksTest, ThePanelSeesTheMembersOnlineList) {
  EXPECT_FALSE(Reach<ShellPort>().World().onlineWindowOpen);
  OrgManOnLine.Create();
  EXPECT_TRUE(Reach<ShellPort>().World().onlineWindowOpen);
  OrgManOnLine.Free();
}

// The inner-force commands read the inner art in use and the basic inner power of the role.
TEST_F(ManLinksTest, ThePanelSeesTheInnerArtAndTheBasicInnerPower) {
  const struct {
    uint16_t art, level;
    int32_t exp;
    bool power;
  } cases[] = {{0, 0, 0, false}, {4030, 0, 0, false}, {4030, 1, 0, true}, {0, 0, 5, true}};
  for (const auto& c : cases) {
    wb_Role1->martialSlots[Twb_Role::kInnerArtSlot] = c.art;
    wb_Role1->basicSkills[5] = {c.level, c.exp};  // basic inner power
    const PanelWorld world = Reach<ShellPort>().World();
    EXPECT_EQ(world.innerArt, c.art);
    EXPECT_EQ(world.basicInnerPower, c.power) << c.level << " " << c.exp;
  }
  wb_Role1->martialSlots[Twb_Role::kInnerArtSlot] = 0;
  wb_Role1->basicSkills[5] = {};
}

// Panel 8021 opens the quiz score window once; the panel then sees it open.
TEST_F(ManLinksTest, TheQuizScoreEntryOpensItsWindow) {
  Reach<ShellPort>().OpenPanelWindow(PanelWindow::kQuizScore, 0);
  ASSERT_TRUE(QuizScoreForm);
  EXPECT_TRUE(Reach<ShellPort>().World().quizScoreWindow);
  QuizScoreForm->CloseForm();
  EXPECT_FALSE(Reach<ShellPort>().World().quizScoreWindow);
}

}  // namespace
