#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/display_text.h"
#include "base/errors.h"
#include "base/now_time.h"
#include "handlers/core/handler_boxes.h"
#include "handlers/core/login_handlers.h"
#include "handlers/core/login_state.h"
#include "handlers/core/social/duel_handlers.h"
#include "handlers/tests/handler_fixture.h"
#include "net/commute.h"
#include "net/msg_sender.h"
#include "tests/support/bytes.h"
#include "tests/support/item_defs.h"
#include "tests/support/port_layers.h"
#include "tests/support/role_record_bytes.h"
#include "tests/support/shown_boxes.h"
#include "ui/wb_cursor.h"
#include "ui/wb_dialogs.h"
#include "ui/wb_menu.h"
#include "world/men/man_manager.h"
#include "world/men/managers/player_manager.h"
#include "world/role/own_role.h"
#include "world/scene/scene_ctrl.h"
#include "world/scene/stage_tables.h"

namespace {

using Calls = std::vector<std::string>;

// Message 30: game time, then a record of the items, a sword worn in slot 1, the own man's
// block, the attribute block with two martial arts, and the trailer.
std::string EnterWorld(const std::vector<WireItem>& items, uint32_t gameTime = 77,
                       const std::string& manBlock = std::string(50, '\x6D')) {
  RoleRecordBytes record;
  record.items = items;
  record.worn[0] = {3001, 5, 1};
  record.manBlock = manBlock;  // the own man's, which the role never sees
  record.Attribute(180, 2);
  record.Skill(0, 501, 7, 900);
  record.Trailer(2, 9, 1);
  return record.Message(gameTime);
}

class EnterWorldTest : public HandlerTest {
 protected:
  void SetUp() override {
    HandlerTest::SetUp();
    wb_Role1.Create();
    for (const auto& [id, kind] : {std::pair{1001, 1}, {1002, 20}, {3001, 12}, {4800, 48}}) {
      DefineTestItem({.id = uint16_t(id), .kind = uint8_t(kind)});
    }
  }
};

TEST_F(EnterWorldTest, TheRecordFillsTheOwnRoleWithoutTheMansBlock) {
  HandleEnterWorld(EnterWorld({{1001, 2, 0}, {3001, 5, 1}, {1002, 9, 200}, {4800, 1, 1}}));
  EXPECT_EQ(hooks->calls, Calls{"LeaveStage"});
  const Twb_Role& role = *wb_Role1;
  EXPECT_EQ(role.bags[1][0].id, 1001);
  EXPECT_EQ(role.bags[3][0].id, 1002);
  EXPECT_EQ(role.bags[3][0].variant, 200);
  EXPECT_EQ(role.bagLen[2], 0);  // the worn coat left its bag, which was compacted
  EXPECT_EQ(role.itemTotal, 2);  // a kind without a bag is skipped
  EXPECT_EQ(role.equip[1].id, 3001);
  EXPECT_EQ(role.equip[1].value, 5);
  EXPECT_EQ(role.equip[1].pending, 0);
  EXPECT_EQ(wb_Role1->skillCount, 2);
  EXPECT_EQ(wb_Role1->skills[0].level, 7);
  EXPECT_EQ(wb_Role1->skills[0].exp, 900);
  EXPECT_EQ(wb_Role1->skills[0].id, 501);
  EXPECT_EQ(wb_Role1->recordByte, 9);
}

TEST_F(EnterWorldTest, ARecordShorterThanItsPartsIsDroppedWhereItEnds) {
  const std::string full = EnterWorld({{1001, 2, 0}});
  for (size_t cut : {size_t(2), size_t(4 + 2 + 3), size_t(4 + 2 + 5 + 45 + 10),
                     full.size() - 50 - 22, full.size() - 1}) {
    SCOPED_TRACE(cut);
    EXPECT_THROW(HandleEnterWorld(full.substr(0, cut)), RangeError);
  }
}

TEST_F(EnterWorldTest, WithoutAnOwnRoleTheRecordIsSkipped) {
  wb_Role1.Free();
  EXPECT_NO_THROW(HandleEnterWorld(EnterWorld({})));
  EXPECT_EQ(hooks->calls, Calls{"LeaveStage"});
}

TEST_F(EnterWorldTest, TheGameTimeSetsTheClockAndTheOwnMansMapIsEntered) {
  wb_NowTime = 500000;
  SceneCtrl.Create();
  PlayerManager.Create();
  ManManager.Create(10001).AddOwnMan();
  Cursor.Create();
  // The block: id, names, then map, x and y at 38, 42 and 46.
  const std::string block = Bytes()
                                .I32(10001)
                                .ShortText("Me", 17)
                                .ShortText("Second", 17)
                                .U16(9001)
                                .Zeros(2)
                                .U16(300)
                                .Zeros(2)
                                .U16(400)
                                .Zeros(2)
                                .str();
  struct WalkShell : public ShellPort {
    void ClearPendingWalk() override { ++cleared; }
    int cleared = 0;
  };
  const WalkShell& shell = LayerAnswer<ShellPort>(std::make_unique<WalkShell>());
  HandleEnterWorld(EnterWorld({{1001, 2, 0}}, 97, block));
  EXPECT_GT(shell.cleared, 0);  // the map entry forgets a click made before it
  EXPECT_EQ(SceneCtrl->clockValue, 96u);
  EXPECT_EQ(SceneCtrl->gameEighth, 1);
  const Twb_Man& own = *ManManager->GetMan(0);
  EXPECT_EQ(&own, GetOwnMan());
  EXPECT_EQ(own.map, 9001);
  EXPECT_EQ(own.GetX(), 300);
  EXPECT_EQ(own.GetY(), 400);
  EXPECT_EQ(own.facing, 4);
  EXPECT_EQ(own.GetPlayerName(), "Me");
  EXPECT_EQ(own.GetNickname(), "Second");
  EXPECT_EQ(SceneCtrl->mapNumber, 9001);
  EXPECT_EQ(SceneCtrl->sceneMode, 0);
  EXPECT_TRUE(SceneCtrl->awaitingArrival);
  EXPECT_EQ(Cursor->Kind, 11);
  EXPECT_EQ(wb_Role1->itemTotal, 1);

  // The arrival: the wait ends, the waiting cursor goes and the server hears of it, once.
  Commute->normalQueue.clear();
  RunPendingAction({});
  EXPECT_FALSE(SceneCtrl->awaitingArrival);
  EXPECT_EQ(Cursor->Kind, 0);
  EXPECT_EQ(Queued(), (Calls{Bytes({36, 5, 1}).str(), Bytes{114}.str()}));
  RunPendingAction({});
  EXPECT_EQ(Queued().size(), 2u);
  wb_NowTime = 0;
}

// The own man shows the role's look, values and worn pieces from message 30 on, before any
// scene change rebuilds him: a man without a look draws no figure.
TEST_F(EnterWorldTest, TheOwnManTakesTheRolesLookValuesAndWornPieces) {
  SceneCtrl.Create();
  PlayerManager.Create();
  ManManager.Create(10001).AddOwnMan();
  Cursor.Create();
  RoleRecordBytes record;
  record.items = {{3001, 5, 1}};
  record.worn[0] = {3001, 5, 1};
  record.manBlock = std::string(50, '\0');
  record.Man(RoleRecordBytes::kManMapAt, 1001, 2);
  for (const auto& [code, value] : {std::pair{230, 2}, {231, 129}, {69, 400}, {56, 3}})
    ASSERT_TRUE(record.Attribute(uint8_t(code), value)) << code;
  record.LifeSkill(6, 57);
  HandleEnterWorld(record.Message(0));
  const Twb_Man& own = *GetOwnMan();
  EXPECT_EQ(own.GetRoleKind(), 2);
  EXPECT_EQ(own.GetLook(), 129);
  EXPECT_EQ(own.goodEvil, 400);
  EXPECT_EQ(own.killer, 3);
  EXPECT_EQ(own.rankNumber, 65);
  EXPECT_EQ(own.equipEffects[0].item, 3001);
  EXPECT_EQ(own.equipEffects[0].value, 5);
  EXPECT_EQ(own.map, 1001);

  // Message 159's block reaches the own man too; code 56 alone changes his PK value.
  RoleRecordBytes later;
  later.manBlock = std::string(50, '\0');
  later.Man(RoleRecordBytes::kManXAt, 640, 2);
  later.Attribute(231, 5);
  wb_Role1->ReadAttributeRecord(later.AttributeRecord());
  EXPECT_EQ(own.GetX(), 640);
  EXPECT_EQ(own.GetLook(), 5);
  wb_Role1->SetAttribute(56, 9);
  EXPECT_EQ(own.killer, 9);
}

class RoleTableTest : public HandlerTest {};

TEST_F(RoleTableTest, TheListTakesWholeRecordsUpToFifty) {
  wb_Role1.Create().skills[3].id = 99;
  HandleRoleTable(Bytes{}.U16(11).U16(2).I32(30).U16(12).U16(3).I32(40).Raw("cut").str());
  EXPECT_EQ(wb_Role1->skillCount, 2);
  EXPECT_EQ(wb_Role1->skills[1].id, 12);
  EXPECT_EQ(wb_Role1->skills[1].exp, 40);
  EXPECT_EQ(wb_Role1->skills[3].id, 0);  // the old list is emptied

  Bytes many;
  for (int i = 0; i < 60; ++i) many.U16(uint16_t(100 + i)).U16(1).I32(i);
  HandleRoleTable(many);
  EXPECT_EQ(wb_Role1->skillCount, 50);
  EXPECT_EQ(wb_Role1->skills[49].id, 149);

  EXPECT_THROW(HandleRoleTable(Bytes{}.U16(1).U16(1).I32(5).U16(2).U16(1).I32(-1)), RangeError);
  EXPECT_EQ(wb_Role1->skills[0].id, 1);
  wb_Role1.Free();
  EXPECT_NO_THROW(HandleRoleTable(many));  // outside the game there is no role to fill
}

// Message 138: the server's time step ages the own role's pieces (kind 1) or runs its recovery
// (kind 2); other kinds change nothing, a message without its kind is dropped.
TEST_F(RoleTableTest, TheTimeStepAgesOrRecoversByItsKind) {
  DefineTestItem({.id = 20001, .kind = 21});  // a bag-3 kind that ages
  Twb_Role& role = wb_Role1.Create();
  role.AddItem(20001, 0, 3, 0);
  role.satiety = role.hydration = 100;
  role.jingMax = 200;
  role.jing = 100;
  EXPECT_THROW(HandlePeriodicUpdate({}), RangeError);  // the dispatcher logs and drops it
  HandlePeriodicUpdate(std::string(1, '\0'));
  HandlePeriodicUpdate(std::string(1, '\x09'));
  EXPECT_EQ(role.bags[3][0].variant, 3);
  EXPECT_EQ(role.jing, 100);
  HandlePeriodicUpdate(std::string(1, '\x01'));
  EXPECT_EQ(role.bags[3][0].variant, 2);
  EXPECT_EQ(role.jing, 100);
  HandlePeriodicUpdate(std::string(1, '\x02'));
  EXPECT_EQ(role.bags[3][0].variant, 2);
  EXPECT_GT(role.jing, 100);
  wb_Role1.Free();
  EXPECT_NO_THROW(HandlePeriodicUpdate(std::string(1, '\x01')));
  EXPECT_NO_THROW(HandlePeriodicUpdate(std::string(1, '\x02')));
}

// Kind 3 stores each record's value in the player found by id; unknown ids and a short tail
// change nothing.
TEST_F(RoleTableTest, TheTimeStepStoresThePlayersValues) {
  PlayerManager.Create();
  const int32_t known = PlayerManager->AddPlayer(501);
  HandlePeriodicUpdate(Bytes{3}.I32(777).I32(9).I32(501).I32(40).I32(501).str());
  EXPECT_EQ(PlayerManager->GetPlayer(known)->percentValue, 40u);
  EXPECT_EQ(PlayerManager->GetIndexById(777), -1);
  PlayerManager.Free();
  EXPECT_NO_THROW(HandlePeriodicUpdate(Bytes{3}.I32(501).I32(1).str()));
}

class RoleCreateResultTest : public HandlerTest {};

TEST_F(RoleCreateResultTest, AFreeNameSendsTheRecordForTheCreatedSlot) {
  MenuHandler->SetModal(1, nullptr);
  LoginState->roleSlot = 2;
  hooks->record = "record";
  HandleRoleCreateResult(Bytes{0});
  EXPECT_EQ(MenuHandler->ModalFlags, 0);
  EXPECT_EQ(hooks->calls, Calls{"SelectRole 2 6"});
}

TEST_F(RoleCreateResultTest, ATakenNameGivesTheWindowBack) {
  MenuHandler->SetModal(1, nullptr);
  HandleRoleCreateResult(Bytes{1});
  EXPECT_EQ(hooks->calls, Calls{"RoleNameRefused"});
  EXPECT_EQ(CloseBox(), "此名字已有人使用");
}

TEST_F(RoleCreateResultTest, DeletionEndsTheGameOrSaysItFailed) {
  HandleRoleDeleteResult(Bytes{2});
  EXPECT_FALSE(BoxShown());
  HandleRoleDeleteResult(Bytes{1});
  EXPECT_EQ(CloseBox(), "删除角色成功，游戏即将结束");
  EXPECT_EQ(hooks->calls, Calls{"QuitGame"});
}

TEST_F(RoleCreateResultTest, AfterTheDeletionTheConnectionEndsBeforeTheGameWithOrWithoutADisplay) {
  // Without a display nobody could close the box: its text goes to the desktop's messages and
  // the game ends at once. Either way what was still queued leaves before the connection ends,
  // and the client's own disconnection is not taken for a lost connection.
  SimplifiedLocale = true;
  for (const bool headless : {false, true}) {
    SCOPED_TRACE(headless ? "without a display" : "with a display");
    hooks->calls.clear();
    LoginState->endRequested = false;
    Commute->connected = true;
    Commute->priorityQueue.push_back("queued");
    QuitBoxesAtOnce = headless;
    ShownBoxes desktop;
    HandleRoleDeleteResult(Bytes{1});
    QuitBoxesAtOnce = false;
    if (!headless) {
      EXPECT_TRUE(hooks->calls.empty()) << "the box waits for the player";
      EXPECT_EQ(Queued().size(), 1u);
      EXPECT_FALSE(LoginState->endRequested);
      EXPECT_EQ(CloseBox(), "删除角色成功，游戏即将结束");
    }
    EXPECT_FALSE(BoxShown());
    EXPECT_EQ(desktop.texts, headless ? std::vector<std::string>{"删除角色成功，游戏即将结束"}
                                      : std::vector<std::string>{});
    EXPECT_TRUE(Queued().empty()) << "the connection was not ended";
    EXPECT_TRUE(LoginState->endRequested) << "the own disconnection would count as a loss";
    EXPECT_EQ(hooks->calls, Calls{"QuitGame"});
  }
  SimplifiedLocale = false;
}

class TransferTest : public HandlerTest {};

TEST_F(TransferTest, TheTransferKeepsTheServerAndTheArrivalEndsIt) {
  Commute->handOverRequested = true;
  HandleDuelChallenge(Bytes{67}.I32(4242).Raw("127.0.0.2").str());
  EXPECT_EQ(hooks->ticket, 4242);
  EXPECT_EQ(hooks->address, "127.0.0.2");
  EXPECT_TRUE(LoginState->transferring);
  EXPECT_FALSE(Commute->handOverRequested);

  RunPendingAction("");  // on the gateway the arrival ends nothing
  EXPECT_TRUE(LoginState->transferring);
  Commute->useSecondary = true;
  RunPendingAction("");
  EXPECT_FALSE(LoginState->transferring);
  EXPECT_TRUE(Commute->handOverDone);
}

TEST_F(TransferTest, OtherSubCodesSwitchTheModeOrEndTheTransfer) {
  HandleDuelChallenge(Bytes{67}.I32(1).Raw("10.0.0.123456789012345").str());
  EXPECT_EQ(hooks->address.size(), 15u);
  HandleDuelChallenge(Bytes{69});
  EXPECT_FALSE(LoginState->transferring);
  HandleDuelChallenge(Bytes{66});
  EXPECT_TRUE(Commute->useSecondary);
  EXPECT_THROW(HandleDuelChallenge(Bytes{67, 1, 2}), RangeError);
}

// Sub-code 43 gives the five special-skill points, 44 the points left; a body cut short stores
// nothing.
TEST_F(TransferTest, TheSpecialSkillPointsAndThoseLeftAreKeptInTheRole) {
  wb_Role1.Create();
  HandleDuelChallenge(Bytes{43, 5, 0, 80, 2, 1});
  EXPECT_EQ(wb_Role1->uniquePoints, (std::array<uint8_t, 6>{0, 5, 0, 80, 2, 1}));
  EXPECT_THROW(HandleDuelChallenge(Bytes{43, 9, 9, 9, 9}), RangeError);
  EXPECT_EQ(wb_Role1->uniquePoints[1], 5);
  HandleDuelChallenge(Bytes{44}.U16(122));
  EXPECT_EQ(wb_Role1->uniquePointsLeft, 122);
  EXPECT_THROW(HandleDuelChallenge(Bytes{44, 1}), RangeError);
}

// Message 50 sub-code 71 keeps the drop lock of the stage: 1 sets it, 2 clears it, any other
// byte leaves it as it was.
TEST_F(TransferTest, TheDropLockFollowsItsByte) {
  StageTables.Create();
  const struct {
    uint8_t byte;
    bool locked;
  } steps[] = {{1, true}, {0, true}, {3, true}, {2, false}, {7, false}, {1, true}};
  for (const auto& step : steps) {
    HandleDuelChallenge(Bytes{71, step.byte});
    EXPECT_EQ(StageTables->dropLocked, step.locked) << int(step.byte);
  }
  EXPECT_THROW(HandleDuelChallenge(Bytes{71}), RangeError);
  EXPECT_TRUE(StageTables->dropLocked);
}

}  // namespace
