/*
 * Drives the whole client through its stages, 0 intro, 1 login, 2 new role, 3 game and 4 end, and
 * checks what each one creates, shows, sends and frees. A ShellRun supplies the running client;
 * LeaveStage moves it on without input, and TickAfter advances the clock and runs one tick.
 * Results are read from the global objects, from the centre pixel of the last frame and from the
 * messages built so far. Fixtures add a replaced handler table or a client already in the game, so
 * the order of ticks, clicks and stage changes matters in nearly all the tests.
 */
#include "app/stage_ctrl.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/account/account_windows.h"
#include "app/game_buttons.h"
#include "app/tests/shell_run.h"
#include "base/byte_order.h"
#include "base/globals.h"
#include "base/now_time.h"
#include "gfx/back_surface.h"
#include "gfx/display_surfaces.h"
#include "gfx/item_pic_db.h"
#include "handlers/core/keep_alive.h"
#include "handlers/core/receive_dispatch.h"
#include "net/commute.h"
#include "net/msg_sender.h"
#include "platform/keys.h"
#include "tests/support/bytes.h"
#include "tests/support/port_layers.h"
#include "tools/content_writer/map_writer.h"
#include "tools/content_writer/mrg_writer.h"
#include "ui/ports/housing_port.h"
#include "ui/ports/men_port.h"
#include "ui/ports/shell_port.h"
#include "ui/ports/skills_port.h"
#include "ui/ports/society_port.h"
#include "ui/wb_button.h"
#include "ui/wb_cursor.h"
#include "ui/wb_menu.h"
#include "windows/chat/control_form.h"
#include "windows/chat/lists/panel_values.h"
#include "windows/chat/note_form.h"
#include "windows/chat/note_form2.h"
#include "windows/chat/sys_button.h"
#include "windows/items/item_form.h"
#include "windows/skills/exchange_point_form.h"
#include "windows/skills/inner_force.h"
#include "windows/skills/new_info_form.h"
#include "windows/skills/wugon_form.h"
#include "world/men/man_manager.h"
#include "world/men/managers/npc_manager.h"
#include "world/men/managers/player_manager.h"
#include "world/ports/events_port.h"
#include "world/ports/trade_port.h"
#include "world/role/own_role.h"
#include "world/scene/events/event_objects.h"
#include "world/scene/events/event_pack.h"
#include "world/scene/map/map_ctrl.h"
#include "world/scene/scene_ctrl.h"

namespace {

// In 16-bit 5-6-5 pixels red fills the top five bits and blue the lowest five.
constexpr uint16_t kRed565 = 0xF800;
constexpr uint16_t kBlue565 = 0x001F;

class StageTest : public ::testing::Test {
 protected:
  ShellRun run;
};

TEST(StagePicturesTest, TheIntroShowsItsPictureAndAKeyLeadsToTheLoginBackground) {
  // The pictures are written once the run's folder exists; a fresh stage controller enters the
  // intro with them.
  ShellRun run;
  run.folder.WriteDataFile("pic/newinfo.mrg",
                           MrgWriter().Add("ver001s", SolidJpeg(800, 600, 255, 0, 0)).Build());
  run.folder.WriteProgramFile("backpic.jpg", SolidJpeg(800, 600, 0, 0, 255));
  StageCtrl.Free();
  StageCtrl.Create();
  ASSERT_NE(StageCtrl->StagePicture(), nullptr);
  EXPECT_EQ(StageCtrl->StagePicture()->Width, 800);

  run.TickAfter(20);
  EXPECT_EQ(run.screen.lastCentrePixel, kRed565);

  uint16_t enter = platform::kVkReturn;
  run.form->KeyDown(enter, 0);
  // The key changes the stage at once; the tick below is needed only to draw the new background.
  EXPECT_EQ(StageCtrl->CurrentStage, 1);
  EXPECT_TRUE(MsgSender);
  EXPECT_TRUE(LoginForm && MenuHandler->IsRegistered(LoginForm.get()));
  run.TickAfter(20);
  EXPECT_EQ(run.screen.lastCentrePixel, kBlue565);
}

// Reads the middle pixel of a 16-bit surface directly, so a surface that was not the one presented
// can be checked too.
uint16_t CentreOf(platform::Surface& surface) {
  const platform::LockedPixels pixels = surface.Lock();
  const uint16_t centre = reinterpret_cast<const uint16_t*>(
      reinterpret_cast<const uint8_t*>(pixels.pixels) +
      size_t(surface.Height() / 2) * pixels.pitch)[surface.Width() / 2];
  surface.Unlock();
  return centre;
}

// A carried item's icon is drawn over a copy of the frame, which is shown (and taken by a
// shot); without one the frame is shown as it was drawn.
TEST(StagePicturesTest, ACarriedIconIsShownOverTheFrame) {
  ShellRun run;
  run.folder.WriteDataFile("pic/newinfo.mrg",
                           MrgWriter().Add("ver001s", SolidJpeg(800, 600, 255, 0, 0)).Build());
  StageCtrl.Free();
  StageCtrl.Create();
  ASSERT_TRUE(Cursor && CursorIconSurface && BackSurface && FrontSurface);
  DXSurItemDB.Create(false);  // the item pictures the intro has not loaded
  // A colour found in neither picture, so it can only come from the icon.
  CursorIconSurface->Fill(0x2222);
  // (400, 300) is the middle of the 800 by 600 frame, which puts the icon over the pixel the
  // screen records.
  run.form->MouseMove(0, 400, 300);
  Cursor->SetCarrying(true);
  Cursor->ShowCarriedIcon = true;
  run.TickAfter(20);
  EXPECT_EQ(run.screen.lastCentrePixel, 0x2222);
  EXPECT_EQ(run.form->ShownSurface(), FrontSurface.get());
  // The frame itself keeps its red: the icon went onto the copy, so nothing has to be wiped off
  // when the carrying ends.
  EXPECT_EQ(CentreOf(*BackSurface), kRed565);
  Cursor->SetCarrying(false);
  run.TickAfter(20);
  EXPECT_EQ(run.screen.lastCentrePixel, kRed565);
  EXPECT_EQ(run.form->ShownSurface(), BackSurface.get());
}

TEST_F(StageTest, EachStageCreatesAndFreesItsObjects) {
  EXPECT_EQ(StageCtrl->CurrentStage, 0);
  // The windows registered during the intro are the baseline. The count must be back to it after
  // the game, or a freed window would still be on the list.
  const int32_t kitWindows = MenuHandler->Windows.Count();
  run.LeaveStage();
  ASSERT_EQ(StageCtrl->CurrentStage, 1);
  EXPECT_EQ(StageCtrl->StagePicture(), nullptr);  // no login background: none shown
  EXPECT_TRUE(LoginForm && DarkCodeForm);

  run.LeaveStage();
  ASSERT_EQ(StageCtrl->CurrentStage, 2);
  EXPECT_FALSE(LoginForm || DarkCodeForm);
  EXPECT_TRUE(NewRoleForm && MonthPop && DatePop);
  EXPECT_EQ(MenuHandler->Focus, NewRoleForm->NameEditor);

  run.LeaveStage();
  ASSERT_EQ(StageCtrl->CurrentStage, 3);
  EXPECT_FALSE(NewRoleForm || MonthPop || DatePop);
  EXPECT_TRUE(SceneCtrl && DXSurItemDB && NoteForm && NoteForm2 && GameScreenButtons);
  EXPECT_TRUE(GetOwnMan() && PlayerManager && wb_Role1 && MapCtrl && NpcManager && Rusk_Objects &&
              Rusk_Event);
  ASSERT_TRUE(ControlForm);
  EXPECT_EQ(ControlForm->Channel(), 2);
  EXPECT_TRUE(MenuHandler->IsRegistered(NoteForm.get()));
  EXPECT_TRUE(ItemForm && MenuHandler->IsRegistered(ItemForm.get()) && SysButton(5));
  ASSERT_TRUE(WugonForm);
  EXPECT_TRUE(MenuHandler->IsRegistered(WugonForm.get()));
  EXPECT_FALSE(WugonForm->Visible) << "the martial-arts window waits hidden for its button";
  NoteForm2->MoveTopTo(402);  // the bar's two buttons follow the second log's top
  // Both tops are offsets from the log's top: with the log at 402 the button lands at -255 and the
  // toggle at -250.
  EXPECT_EQ(ControlForm->LogWindowButton->Top, 402 - 657);
  EXPECT_EQ(ControlForm->BirdToggle->Top, 402 - 652);

  Panel().pendingValue = 7;  // an answer still awaited when the game ends
  wb_Role1->innerForce = 100;
  // Three windows are left open on purpose, some of them modal, so that leaving the stage has to
  // clean up after them.
  OpenInnerPower();
  OpenUseForce();  // modal when the game ends
  OpenPointExchange();
  MenuHandler->DrawAll();  // the exchange makes itself modal as it is drawn
  ASSERT_TRUE(InpowerForm && UseForceForm && ExchangePointWindow);
  run.LeaveStage();
  ASSERT_EQ(StageCtrl->CurrentStage, 4);
  EXPECT_FALSE(SceneCtrl || DXSurItemDB || MsgSender || NoteForm || ControlForm ||
               GameScreenButtons || ItemForm || SysButtons || PanelValues || WugonForm ||
               InpowerForm || UseForceForm || ExchangePointWindow);
  // The modal window was freed with its stage; a pointer left here would send the next input to a
  // dead object.
  EXPECT_EQ(MenuHandler->Modal, nullptr);
  EXPECT_FALSE(ManManager || PlayerManager || wb_Role1 || MapCtrl || NpcManager || Rusk_Objects ||
               Rusk_Event);
  EXPECT_EQ(MenuHandler->Windows.Count(), kitWindows);
  // Entering the last stage does not close the client. Its first tick asks for that, and the stage
  // number then stays at 4.
  EXPECT_FALSE(run.form->CloseRequested);
  run.TickAfter(20);
  EXPECT_TRUE(run.form->CloseRequested);
  EXPECT_EQ(StageCtrl->CurrentStage, 4);
}

// The help window outlives the game, hidden and back on its list, its topic still chosen.
TEST_F(StageTest, LeavingTheGameHidesTheHelpWindowOnItsList) {
  // Three leaves lead from the intro through login and new role into the game.
  for (int i = 0; i < 3; ++i) run.LeaveStage();
  ASSERT_EQ(StageCtrl->CurrentStage, 3);
  OpenNewInfoForm();
  MenuHandler->Tick();
  ASSERT_TRUE(NewInfoForm && NewInfoForm->Visible);
  NewInfoForm->SelectedTopic = 2;
  // Opens the chosen topic's picture, and the click after it turns the page, so that both the
  // picture flag and the page counter have something to be reset from.
  NewInfoForm->OkClicked();
  NewInfoForm->MouseDown(kLeftButton, 0, 0);  // its second page
  run.LeaveStage();
  ASSERT_TRUE(NewInfoForm);
  EXPECT_FALSE(NewInfoForm->Visible);
  EXPECT_FALSE(NewInfoForm->ShowingPicture);
  EXPECT_EQ(NewInfoForm->PageCounter, 0);
  EXPECT_EQ(NewInfoForm->SelectedTopic, 2);
}

// The windows of the subsystems that answer through their ports: made on entering the game, in
// the stage's order, and freed on leaving it; the important notices are not shown again after a
// server transfer.
struct StageWindowCalls : SkillsPort, EventsPort, TradePort, SocietyPort {
  // One object answers for all four ports and writes to one list, so the order of calls can be
  // compared across subsystems.
  void CreateRewardBag() override { calls.push_back("reward bag"); }
  void CreateSheetWindows() override { calls.push_back("sheets"); }
  void FreeSheetWindows() override { calls.push_back("free sheets"); }
  void CreateTalkWindow() override { calls.push_back("talk"); }
  void FreeTalkWindow() override { calls.push_back("free talk"); }
  void CreateGroupPicWindow() override { calls.push_back("group pictures"); }
  void FreeGroupPicWindow() override { calls.push_back("free group pictures"); }
  void ShowImportantNotices() override { calls.push_back("important notices"); }
  std::vector<std::string> calls;
};

TEST(StageWindowsTest, TheGameStageMakesAndFreesTheWindowsOfTheOtherSubsystems) {
  const struct {
    bool transferred;
    std::vector<std::string> entry;
  } cases[] = {
      {false, {"reward bag", "sheets", "talk", "group pictures", "important notices"}},
      {true, {"reward bag", "sheets", "talk", "group pictures"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.transferred);
    ShellRun run;
    auto& windows = LayerAnswer<SkillsPort, EventsPort, TradePort, SocietyPort>(
        std::make_unique<StageWindowCalls>());
    for (int stage = 0; stage < 2; ++stage) run.LeaveStage();
    // The flag has to be set before the next leave, because the notices are shown, or held back,
    // on entering the game.
    Commute->useSecondary = c.transferred;
    run.LeaveStage();
    ASSERT_EQ(StageCtrl->CurrentStage, 3);
    EXPECT_EQ(windows.calls, c.entry);
    // Only the calls made on leaving are to be compared. They run in the reverse order of
    // creation, and neither the reward bag nor the notices have a call of their own here.
    windows.calls.clear();
    run.LeaveStage();
    EXPECT_EQ(windows.calls,
              (std::vector<std::string>{"free group pictures", "free talk", "free sheets"}));
  }
}

TEST_F(StageTest, EnteringTheGameAgainBuildsTheSceneAnew) {
  for (int stage = 0; stage < 3; ++stage) run.LeaveStage();
  ASSERT_EQ(StageCtrl->CurrentStage, 3);
  // These two lines leave marks on the present scene and own man. Finding map 0 in both afterwards
  // shows that they were replaced and not reused.
  SceneCtrl->EnterMap(1001);
  GetOwnMan()->map = 1001;
  // Without this the game stage would be followed by stage 4.
  StageCtrl->NextStage = 3;  // what a server transfer does
  run.LeaveStage();
  ASSERT_EQ(StageCtrl->CurrentStage, 3);
  ASSERT_TRUE(SceneCtrl && GetOwnMan());
  EXPECT_EQ(SceneCtrl->mapNumber, 0);
  EXPECT_FALSE(SceneCtrl->awaitingArrival);
  EXPECT_EQ(GetOwnMan()->map, 0);
}

// The light shows where the ground leaves the frame free: map 9001's cell (10, 10) has none.
TEST_F(StageTest, TheGameStageShowsTheLightOfTheGameHour) {
  NormalMapWriter valley(40, 30);
  valley.Cell(10, 10).noGround = 1;
  // Written before the game stage is entered, so the archive is there when the map is opened.
  run.folder.WriteDataFile("pic/MapMrg5.mrg", MrgWriter().Add("9001", valley.Packed()).Build());
  for (int stage = 0; stage < 3; ++stage) run.LeaveStage();
  SceneCtrl->SetGameClock(51);      // hour 6
  // The cells are 48 pixels wide, so 10 * 48 + 24 = 504 is the middle of cell 10. An 800 by 600
  // view centred there starts at (104, 204), well inside a map of 1920 by 1440.
  GetOwnMan()->SetX(10 * 48 + 24);  // the screen's centre
  GetOwnMan()->SetY(10 * 48 + 24);
  SceneCtrl->EnterMap(9001);
  // No server answers in this test, so the wait for the arrival is ended by hand.
  SceneCtrl->awaitingArrival = false;
  run.TickAfter(20);
  // 0x0048 is 64 + 8: green 2 and blue 8. Without day and night the same spot gives 64, which is
  // the green alone, so the light accounts for the added blue.
  EXPECT_EQ(run.screen.lastCentrePixel, 0x0048);
  SceneCtrl->EnterMap(1001);  // a scene map without day and night
  SceneCtrl->awaitingArrival = false;
  run.TickAfter(20);
  EXPECT_EQ(run.screen.lastCentrePixel, 64);
}

TEST_F(StageTest, TheLoginStageSkippingRoleSelectionFreesItsBackground) {
  run.folder.WriteProgramFile("backpic.jpg", SolidJpeg(64, 48, 0, 255, 0));
  run.LeaveStage();
  ASSERT_NE(StageCtrl->StagePicture(), nullptr);
  StageCtrl->SkipRoleStage = true;
  // Together with SkipRoleStage this leads from stage 1 straight to 3. The background must be gone
  // by then although stage 2 was never entered.
  StageCtrl->NextStage = 3;
  run.LeaveStage();
  EXPECT_EQ(StageCtrl->CurrentStage, 3);
  EXPECT_EQ(StageCtrl->StagePicture(), nullptr);
}

// Kept outside the fixture because the handlers are lambdas without captures and could not reach a
// member.
std::vector<std::pair<int, std::string>> handled;

class DispatchInTickTest : public StageTest {
 protected:
  void SetUp() override {
    // The table is shared by the whole process. It is copied here and put back in TearDown, or
    // later tests would run these handlers.
    saved_ = HandlerTable();
    handled.clear();
    for (int code : {20, 21}) {
      HandlerTable()[code].run = [](const std::string& payload) {
        // The code is taken from the payload's first byte, not from the queue, so a payload for 20
        // or 21 must begin with its own code; at() throws on an empty one.
        handled.emplace_back(uint8_t(payload.at(0)), payload);
      };
    }
    HandlerTable()[22].run = [](const std::string&) { throw std::runtime_error("bad payload"); };
  }
  void TearDown() override { HandlerTable() = saved_; }
  // Codes and bodies are two lists matched by position, so each message must add to both.
  void Queue(uint8_t code, std::string payload) {
    Commute->receivedCodes.push_back(code);
    Commute->receivedBodies.push_back(std::move(payload));
  }
  std::array<HandlerEntry, 256> saved_;
};

TEST_F(DispatchInTickTest, EveryQueuedMessageIsHandledInOneTickPastDroppedAndFailingOnes) {
  Queue(0, "");
  // The literal is split because a following letter a would be read as another digit of the hex
  // escape.
  Queue(20,
        "\x14"
        "a");
  Queue(151, "");
  Queue(12, "x");
  // This handler throws. That 21, queued behind it, is still handled shows that the exception ends
  // one message and not the loop.
  Queue(22, "");
  Queue(254, "y");
  Queue(21,
        "\x15"
        "b");
  run.TickAfter(20);
  ASSERT_EQ(handled.size(), 2u);
  EXPECT_EQ(handled[0].second,
            "\x14"
            "a");
  EXPECT_EQ(handled[1].second,
            "\x15"
            "b");
  EXPECT_TRUE(Commute->receivedCodes.empty());
  EXPECT_TRUE(Commute->receivedBodies.empty());
}

TEST_F(DispatchInTickTest, MessagesAreHandledWhileTheWindowIsInactive) {
  run.form->AppDeactivate();
  const int presents = run.screen.presents;
  Queue(20, "\x14");
  run.TickAfter(20);  // re-initialises the surface (windowed), draws nothing
  run.TickAfter(20);
  // One message was queued and two ticks ran, so a count of 1 shows both that it was handled and
  // that it left the queue.
  EXPECT_EQ(handled.size(), 1u);
  EXPECT_EQ(run.screen.presents, presents);
}

// Answers where the own man stands. The tests change place between clicks to see which position a
// walk request starts from: (100, 200) unless they do.
class OwnManLink : public MenPort {
 public:
  OwnManPlace OwnMan() const override { return place; }
  OwnManPlace place{7, 1, 100, 200};
};

class GameStageTest : public StageTest {
 protected:
  void SetUp() override {
    link = &LayerAnswer<MenPort>(std::make_unique<OwnManLink>());
    // Entering the game writes the default button places into this folder, so it has to exist
    // before the stages are left.
    run.folder.dir.MakeDir("share/prlfile");
    for (int i = 0; i < 3; ++i) run.LeaveStage();
    ASSERT_EQ(StageCtrl->CurrentStage, 3);
  }
  // The walk requests built so far as (x, y, target x, target y).
  std::vector<std::array<int, 4>> Walks() const {
    std::vector<std::array<int, 4>> walks;
    for (const std::string& m : run.Sent()) {
      if (uint8_t(m[0]) != 6) continue;
      // After the code byte 6 come four 16-bit little-endian numbers, at offsets 1, 3, 5 and 7.
      walks.push_back({LoadLe16(&m[1]), LoadLe16(&m[3]), LoadLe16(&m[5]), LoadLe16(&m[7])});
    }
    return walks;
  }
  OwnManLink* link = nullptr;
};

TEST_F(GameStageTest, TwoWalkClicksWithin600MsSendTheSecondFromTheTickAfterTheLimit) {
  run.TickAfter(1000);
  StageCtrl->RequestWalk(500, 600);
  ASSERT_EQ(Walks().size(), 1u);
  EXPECT_EQ(Walks()[0], (std::array<int, 4>{100, 200, 500, 600}));

  run.clock.Advance(100);
  StageCtrl->RequestWalk(700, 800);
  EXPECT_EQ(Walks().size(), 1u);
  // The man moves while the second click waits. The request sent later starts from (140, 230), so
  // the start is read when it is sent, not when it was clicked.
  link->place.x = 140;
  link->place.y = 230;
  run.TickAfter(400);  // 500 ms after the first
  run.TickAfter(100);  // 600 ms: not more than the limit
  EXPECT_EQ(Walks().size(), 1u);
  // 601 ms after the first request the limit is passed and the waiting click goes out. It is sent
  // once: the long tick at the end adds nothing.
  run.TickAfter(1);
  ASSERT_EQ(Walks().size(), 2u);
  EXPECT_EQ(Walks()[1], (std::array<int, 4>{140, 230, 700, 800}));
  run.TickAfter(1000);
  EXPECT_EQ(Walks().size(), 2u);
}

TEST_F(GameStageTest, AClickAfterTheLimitStartsFromTheWaitingTargetNotTheOwnPlace) {
  run.TickAfter(1000);
  StageCtrl->RequestWalk(500, 600);
  // The time is moved directly, without a tick, since a tick would send the waiting walk before
  // the third click.
  wb_NowTime += 100;
  StageCtrl->RequestWalk(700, 800);  // waits; it is also the next walk's start
  wb_NowTime += 600;
  StageCtrl->RequestWalk(900, 950);  // before any tick flushed the waiting one
  ASSERT_EQ(Walks().size(), 2u);
  // The third click comes 700 ms after the first, so it is sent at once and starts from the
  // waiting target (700, 800). The waiting walk is never sent itself; its source and flag are
  // cleared.
  EXPECT_EQ(Walks()[1], (std::array<int, 4>{700, 800, 900, 950}));
  EXPECT_EQ(StageCtrl->PendingSourceX, -1);
  EXPECT_FALSE(StageCtrl->DeferredWalk);
}

TEST_F(GameStageTest, TheFirstPlayTimeReminderComesAfter50MinutesAndThenHourly) {
  // Each reminder is one message of the log, wrapped over display lines of system channel 12.
  const std::deque<std::string>& messages = NoteForm->History;
  // 50 minutes are 3000000 ms. At exactly that time nothing is said yet; one more millisecond
  // brings the reminder.
  run.TickAfter(3000000);
  EXPECT_EQ(messages.size(), 0u);
  run.TickAfter(1);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "系统讯息: 坐在电脑前已一个小时了，该起来活动活动吧！");
  EXPECT_EQ(NoteForm->Lines.front().channel, 12);
  EXPECT_EQ(NoteForm->Lines.front().speaker, -1);
  // The next one is due 3600000 ms after the first, so one millisecond less still shows a single
  // message.
  run.TickAfter(3600000 - 1);
  EXPECT_EQ(messages.size(), 1u);
  run.TickAfter(1);
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[1], "系统讯息: 你已经玩了两个钟头的游戏罗！记得让眼睛休息个十分钟吧");
  for (int hour = 3; hour <= 7; ++hour) run.TickAfter(3600000);
  ASSERT_EQ(messages.size(), 7u);
  EXPECT_EQ(messages[5], "系统讯息: 明天再继续玩吧，我好想睡觉喔.....");
  // From the sixth reminder on the text no longer changes: the sixth and the seventh are the same.
  EXPECT_EQ(messages[6], messages[5]);
}

TEST_F(GameStageTest, WithoutAMoneyButtonFileEnteringTheGameWritesTheDefaultPlaces) {
  // The file is two pairs of 32-bit numbers, left and top of each money button: (660, 5) and (710,
  // 5).
  EXPECT_EQ(run.folder.dir.Read("share/prlfile/MoneyBtn0.prl"),
            Bytes().I32(660).I32(5).I32(710).I32(5).str());
}

TEST_F(GameStageTest, TheWorldsStopReportGoesOutAsThePositionRequest) {
  Reach<ShellPort>().SetPositionAt(480, 320, 4);
  const std::vector<std::string> sent = run.Sent();
  ASSERT_FALSE(sent.empty());
  // The numbers go out low byte first: 480 is 0x01E0 and becomes E0 01, 320 is 0x0140 and becomes
  // 40 01, and the 4 closes the request.
  EXPECT_EQ(sent.back().substr(0, 7), std::string("\x07\x01\xE0\x01\x40\x01\x04", 7));
  EXPECT_EQ(sent.back().size(), 8u);  // and its check byte
}

TEST_F(GameStageTest, TheMoneyButtonsTakeTheirSavedPlaces) {
  run.folder.WriteDataFile("prlfile/MoneyBtn0.prl", Bytes().I32(10).I32(20).I32(30).I32(40));
  run.LeaveStage();  // leave the game and enter it again on a new controller
  // Leaving the game ends in stage 4, so a fresh controller is needed to walk from the intro into
  // the game again.
  StageCtrl.Free();
  StageCtrl.Create();
  for (int i = 0; i < 3; ++i) run.LeaveStage();
  ASSERT_TRUE(GameScreenButtons);
  EXPECT_EQ(GameScreenButtons->money[0]->Left, 10);
  EXPECT_EQ(GameScreenButtons->money[1]->Top, 40);
}

// A saved place is taken only when it lies near enough to the screen: 800 and -22 pass for the
// left edge, 801 does not. The extreme integers are there because adding a button's size to them,
// or subtracting it, could overflow. Each button's record is judged alone.
TEST_F(GameStageTest, MoneyButtonPlacesOffTheScreenAreSkipped) {
  struct Case {
    const char* name;
    int32_t left, top;
    bool taken;
  };
  const Case cases[] = {
      {"left at the lowest integer", INT32_MIN, 20, false},
      {"top at the lowest integer", 10, INT32_MIN, false},
      {"left at the highest integer", INT32_MAX, 20, false},
      {"top at the highest integer", 10, INT32_MAX, false},
      {"left past the right edge", 801, 20, false},
      {"top more than the height above", 10, -45, false},
      {"half off the left edge", -22, 20, true},
      {"at the bottom right corner", 800, 600, true},
  };
  for (const Case& c : cases) {
    run.folder.WriteDataFile("prlfile/MoneyBtn0.prl",
                             Bytes().I32(c.left).I32(c.top).I32(30).I32(40));
    run.LeaveStage();  // leave the game and enter it again on a new controller
    StageCtrl.Free();
    StageCtrl.Create();
    for (int i = 0; i < 3; ++i) run.LeaveStage();
    ASSERT_TRUE(GameScreenButtons) << c.name;
    const Twb_DragButton& first = *GameScreenButtons->money[0];
    // A refused record leaves the button at its default place, (660, 5).
    EXPECT_EQ(first.Left, c.taken ? c.left : 660) << c.name;
    EXPECT_EQ(first.Top, c.taken ? c.top : 5) << c.name;
    EXPECT_EQ(GameScreenButtons->money[1]->Left, 30) << c.name;  // the sound record still moves
    EXPECT_EQ(GameScreenButtons->money[1]->Top, 40) << c.name;
  }
}

TEST_F(StageTest, OnlyTheCountedPartOfTheIdListIsSearched) {
  StageCtrl->IdList[0] = 11;
  StageCtrl->IdList[1] = 22;
  StageCtrl->IdCount = 1;
  EXPECT_TRUE(StageCtrl->HasListedId(11));
  EXPECT_FALSE(StageCtrl->HasListedId(22));
  // The count is held to the list's real length, so 500 finds the second id without reading past
  // the end.
  StageCtrl->IdCount = 500;  // a count beyond the list searches the list
  EXPECT_TRUE(StageCtrl->HasListedId(22));
}

TEST_F(StageTest, TheKeepAliveGoesOutOnlyOnceEnabledAndThenEvery30Seconds) {
  // 100 seconds pass with the keep-alive off. They must neither send anything nor count towards
  // the first interval, which begins at Start.
  for (int i = 0; i < 100; ++i) run.TickAfter(1000);
  EXPECT_EQ(run.SentWithCode(170), 0);
  Ping->Enabled = true;
  Ping->Start();
  run.TickAfter(29999);
  EXPECT_EQ(run.SentWithCode(170), 0);
  run.TickAfter(1);
  EXPECT_EQ(run.SentWithCode(170), 1);
  // The second interval runs from the first message: 29999 ms are too few, and the next
  // millisecond sends again.
  run.TickAfter(29999);
  EXPECT_EQ(run.SentWithCode(170), 1);
  run.TickAfter(1);
  EXPECT_EQ(run.SentWithCode(170), 2);
}

}  // namespace
