/*
 * Drives the client's main form through start, running and shutdown against a temporary program
 * folder, a fake screen and a fake desktop. A test first prepares files, desktop mode and scripted
 * answers, then calls Start, which runs ModuleStartup, creates MainForm and passes the arguments
 * to FormCreate. Results are read from the form, the fakes and folder.messages. Tests that start
 * repeatedly end each round with FormDestroy, MainForm.Free and ModuleShutdown, in that order.
 */
#include "app/main_form.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/module_startup.h"
#include "app/stage_ctrl.h"
#include "app/tests/shell_fixture.h"
#include "base/globals.h"
#include "gfx/cache_pic_db.h"
#include "gfx/pic_cache.h"
#include "gfx/wb_tpu_chin.h"
#include "platform/files.h"
#include "platform/message_box_sdl.h"
#include "tests/support/bytes.h"

namespace {

const char kLauncherMessage[] = "无法单独启动客户端，需要通过登陆器启动！";

class MainFormTest : public ::testing::Test {
 protected:
  void SetUp() override { folder.WriteStartupFiles(); }

  // Runs FormCreate with the arguments after the program name.
  TForm1::StartResult Start(std::vector<std::string> args) {
    ModuleStartup();
    // Kept in a member because argv holds pointers into these strings, and the tests still read
    // argv after Start returns.
    arguments = std::move(args);
    // The program name goes in before any data() pointer is taken; inserting at the front moves
    // the strings and would invalidate such pointers.
    arguments.insert(arguments.begin(), "client");
    argv.clear();
    for (std::string& a : arguments) argv.push_back(a.data());
    form = &MainForm.Create(screen, desktop);
    return form->FormCreate(int(argv.size()), argv.data());
  }
  // The address and a numeric port are what a start needs; the account is extra, as the caption
  // test runs without one.
  TForm1::StartResult StartFromLauncher() {
    return Start({"-gwsip", "127.0.0.1", "-gwsport", "7000", "-account", "name"});
  }
  std::string OtherDat() const { return folder.dir.Read("zazor/Other.dat"); }
  bool OtherDatExists() const { return platform::FileExists(folder.Program() + "Other.dat"); }

  FakeClock clock;
  ShellFolder folder;
  FakeScreen screen;
  FakeDesktop desktop;
  std::vector<std::string> arguments;
  std::vector<char*> argv;
  // Set by Start but owned by MainForm, so it dangles after MainForm.Free(); read its members
  // before that.
  TForm1* form = nullptr;
};

TEST_F(MainFormTest, WithoutTheLaunchersGatewayTheClientStopsAndLeavesOtherDatAlone) {
  // The gateway is incomplete in four ways: no arguments, no port, a port that is not wholly a
  // number, no address.
  const std::vector<std::vector<std::string>> cases = {
      {}, {"-gwsip", "127.0.0.1"}, {"-gwsip", "h", "-gwsport", "12x"}, {"-gwsport", "7000"}};
  for (const auto& args : cases) {
    folder.messages.clear();
    EXPECT_EQ(Start(args), TForm1::StartResult::kStopped);
    EXPECT_TRUE(form->HaltedAtStart);
    ASSERT_EQ(folder.messages.size(), 1u);
    EXPECT_EQ(folder.messages[0], kLauncherMessage);
    // FormDestroy writes Other.dat after a normal run, but after this early halt it must not
    // create the file.
    form->FormDestroy();
    EXPECT_FALSE(OtherDatExists());
    MainForm.Free();
    ModuleShutdown();
  }
}

TEST_F(MainFormTest, OptionNamesMatchInAnyCaseAndAValueAtTheEndIsEmpty) {
  // "-showcontract" without an agreement file starts normally; unknown arguments are ignored.
  ASSERT_EQ(Start({"-ShowContract", "-x", "-GWSIP", "h", "-GwsPort", "5000", "-account"}),
            TForm1::StartResult::kRunning);
  EXPECT_EQ(form->Launch.gatewayAddress, "h");
  EXPECT_EQ(form->Launch.gatewayPort, 5000);
  EXPECT_EQ(form->Launch.account, "");
  // messages[0] would be out of range on an empty list, but gtest evaluates the streamed text only
  // when the check fails.
  EXPECT_TRUE(folder.messages.empty()) << folder.messages[0];
}

TEST_F(MainFormTest, TheCaptionJoinsBothServerNames) {
  ASSERT_EQ(Start({"-lsname", "north", "-gwsip", "h", "-gwsport", "1", "-gwsname", "gate"}),
            TForm1::StartResult::kRunning);
  EXPECT_EQ(screen.openedCaption, "north gate");
}

TEST_F(MainFormTest, AMissingStartupTableEndsTheProgramWithExitCodeOne) {
  for (const char* table : {"Effect.dat", "DayLoginItem.dat"}) {
    // Puts back the table the previous round removed; otherwise the second round would stop at
    // Effect.dat again and not reach DayLoginItem.dat.
    folder.WriteStartupFiles();
    std::filesystem::remove(folder.Data() + "dat/" + table);
    folder.messages.clear();
    EXPECT_EQ(StartFromLauncher(), TForm1::StartResult::kFailed);
    // The daily-login table's own loader may have said so first.
    ASSERT_FALSE(folder.messages.empty());
    EXPECT_EQ(folder.messages.back(), std::string("do not find <dat\\") + table + ">");
    form->FormDestroy();
    MainForm.Free();
    ModuleShutdown();
  }
}

// The skill tables at the display's start-up: the attribute table, and every table's records
// as many as its count announces, the client cannot run without; names and learning conditions
// it can.
TEST_F(MainFormTest, TheSkillTablesEndTheStartOnlyWhenTheClientCannotRunWithout) {
  struct Case {
    const char* file;
    std::optional<std::string> content;  // none: removed
    TForm1::StartResult result;
    std::vector<std::string> messages;
  };
  // Two kinds of damage: a 16-bit count of 1 with no record behind it, and a single byte, too
  // short to hold even the count.
  const std::string oneAnnounced = Bytes().U16(1), oneByte(1, '\x01');
  const Case cases[] = {
      {"KFAtr.dat",
       std::nullopt,
       TForm1::StartResult::kFailed,
       {"找不到资料档 dat\\KFAtr.dat，游戏即将结束"}},
      {"KFAtr.dat",
       oneAnnounced,
       TForm1::StartResult::kFailed,
       {"资料档 dat\\KFAtr.dat 已损坏，游戏即将结束"}},
      {"KFAtr.dat",
       oneByte,
       TForm1::StartResult::kFailed,
       {"资料档 dat\\KFAtr.dat 已损坏，游戏即将结束"}},
      {"KFName.dat",
       oneAnnounced,
       TForm1::StartResult::kFailed,
       {"资料档 dat\\KFName.dat 已损坏，游戏即将结束"}},
      {"KFLearn.dat",
       oneAnnounced,
       TForm1::StartResult::kFailed,
       {"资料档 dat\\KFLearn.dat 已损坏，游戏即将结束"}},
      {"KFName.dat", std::nullopt, TForm1::StartResult::kRunning, {}},
      {"KFLearn.dat", std::nullopt, TForm1::StartResult::kRunning, {"no KFLearn.dat"}},
  };
  for (const Case& c : cases) {
    folder.WriteStartupFiles();
    const std::string file = std::string("dat/") + c.file;
    if (c.content) {
      folder.WriteDataFile(file, *c.content);
    } else {
      std::filesystem::remove(folder.Data() + file);
    }
    folder.messages.clear();
    EXPECT_EQ(StartFromLauncher(), c.result) << c.file;
    EXPECT_EQ(folder.messages, c.messages) << c.file;
    EXPECT_EQ(bool(CachePictures), c.result == TForm1::StartResult::kRunning)
        << "the start-up goes no further than the skill data";
    form->FormDestroy();
    MainForm.Free();
    ModuleShutdown();
    FreeAllGlobals();
  }
}

TEST_F(MainFormTest, MissingExpansionDataStopsTheStart) {
  // The file still exists but is too short: its size, not mere presence, decides whether the
  // expansion counts as installed.
  std::filesystem::resize_file(folder.Data() + "role/npc32.mrg", 29999999);
  EXPECT_EQ(StartFromLauncher(), TForm1::StartResult::kStopped);
  EXPECT_TRUE(form->HaltedAtStart);
  ASSERT_EQ(folder.messages.size(), 1u);
  EXPECT_EQ(folder.messages[0], "版本错误，请安装「Ashfen」资料片再进行游戏！");
}

TEST_F(MainFormTest, OtherDatChoosesTheWindowAndShutdownWritesExactlyTwoBytes) {
  // Only a first byte of 1 means full screen; 0, 2 and an empty file open a window. Shutdown
  // writes the mode as 0 or 1 followed by a zero byte whatever was stored: 01 01 opens full screen
  // and comes back as 01 00, while 02 00 becomes 00 00.
  const struct {
    std::string stored;
    bool fullScreen;
    std::string written;
  } cases[] = {
      {std::string("\x00", 1), false, std::string("\x00\x00", 2)},
      {std::string("\x01\x01", 2), true, std::string("\x01\x00", 2)},
      {std::string("\x02\x00", 2), false, std::string("\x00\x00", 2)},
      {"", false, std::string("\x00\x00", 2)},
  };
  for (const auto& c : cases) {
    folder.WriteProgramFile("Other.dat", c.stored);
    ASSERT_EQ(StartFromLauncher(), TForm1::StartResult::kRunning);
    EXPECT_EQ(form->FullScreen, c.fullScreen);
    EXPECT_EQ(screen.openedFullScreen, c.fullScreen);
    form->FormDestroy();
    EXPECT_EQ(OtherDat(), c.written);
    MainForm.Free();
    ModuleShutdown();
  }
}

TEST_F(MainFormTest, AMissingOtherDatIsWrittenAtShutdown) {
  ASSERT_EQ(StartFromLauncher(), TForm1::StartResult::kRunning);
  form->FormDestroy();
  // The explicit length keeps the zero bytes; a plain literal would end at the first one and
  // compare as empty.
  EXPECT_EQ(OtherDat(), std::string("\x00\x00", 2));
}

TEST_F(MainFormTest, ADeepDesktopIsSwitchedTo16BitsOnlyWhenThePlayerAgreesAndRestoredAtTheEnd) {
  desktop.current = {1920, 1080, 32};
  // Scripts the "no" to the colour depth question. Refusing halts the start with the desktop
  // untouched; the second half answers "yes" and expects one change to 16 bits, then a second back
  // to 32 from FormDestroy.
  platform::ScriptAnswer(false);
  EXPECT_EQ(StartFromLauncher(), TForm1::StartResult::kStopped);
  EXPECT_TRUE(form->HaltedAtStart);
  EXPECT_TRUE(desktop.applied.empty());
  form->FormDestroy();
  MainForm.Free();
  ModuleShutdown();

  platform::ScriptAnswer(true);
  ASSERT_EQ(StartFromLauncher(), TForm1::StartResult::kRunning);
  ASSERT_EQ(desktop.applied.size(), 1u);
  EXPECT_EQ(desktop.applied[0].bitsPerPixel, 16);
  EXPECT_EQ(desktop.applied[0].width, 1920);
  form->FormDestroy();
  ASSERT_EQ(desktop.applied.size(), 2u);
  EXPECT_EQ(desktop.applied[1].bitsPerPixel, 32);
}

TEST_F(MainFormTest, TheSilentSwitchDoesNotAsk) {
  desktop.current = {1920, 1080, 24};
  // The second byte set to 1 asks for the silent switch, so the 24-bit desktop is changed without
  // a question; the first byte keeps the window.
  folder.WriteProgramFile("Other.dat", std::string("\x00\x01", 2));
  ASSERT_EQ(StartFromLauncher(), TForm1::StartResult::kRunning);  // no scripted answer needed
  EXPECT_EQ(desktop.applied.size(), 1u);
}

TEST_F(MainFormTest, ADesktopAt16BitsIsNeverChangedNorRestored) {
  ASSERT_EQ(StartFromLauncher(), TForm1::StartResult::kRunning);
  form->FormDestroy();
  EXPECT_TRUE(desktop.applied.empty());
}

TEST_F(MainFormTest, TheFirstSurfaceInitialisationCreatesTheStageControllerInTheIntro) {
  ASSERT_EQ(StartFromLauncher(), TForm1::StartResult::kRunning);
  ASSERT_TRUE(StageCtrl);
  EXPECT_EQ(StageCtrl->CurrentStage, 0);
  EXPECT_FALSE(form->FirstSurfacePending);
  EXPECT_TRUE(form->TimerEnabled);
  EXPECT_EQ(screen.opens, 1);
}

TEST_F(MainFormTest, LosingAndRegainingTheFocusRebuildsTheSurfaceObjects) {
  ASSERT_EQ(StartFromLauncher(), TForm1::StartResult::kRunning);
  form->AppActivate();
  // Both objects must exist before the focus is lost, or the checks that AppDeactivate frees them
  // would prove nothing.
  ASSERT_TRUE(TextRenderer && CachePicDB);
  form->AppDeactivate();
  EXPECT_FALSE(form->Active);
  EXPECT_FALSE(TextRenderer);
  EXPECT_FALSE(CachePicDB);
  form->AppActivate();
  EXPECT_TRUE(form->Active);
  EXPECT_TRUE(TextRenderer);
  EXPECT_TRUE(CachePicDB);
  EXPECT_EQ(StageCtrl->CurrentStage, 0);  // the stage controller lives on
}

TEST_F(MainFormTest, TheDisplayChangeQuestionComesOnlyInGameAndNoEndsTheProgram) {
  ASSERT_EQ(StartFromLauncher(), TForm1::StartResult::kRunning);
  // One answer serves all three calls: the first two must return without asking, so the "no" is
  // still there for the third.
  platform::ScriptAnswer(false);
  form->HandleDisplayChange(32);  // intro stage: ignored
  EXPECT_FALSE(form->CloseRequested);
  // LeaveStage moves to the stage held in NextStage, so this jumps from the intro straight to
  // stage 3, in game.
  StageCtrl->NextStage = 3;
  StageCtrl->LeaveStage();
  form->HandleDisplayChange(16);  // back at 16 bits: ignored
  EXPECT_FALSE(form->CloseRequested);
  form->HandleDisplayChange(32);
  EXPECT_TRUE(form->CloseRequested);
  EXPECT_TRUE(form->HaltedAtStart);
}

TEST_F(MainFormTest, TheDisplayChangeAnsweredYesGoesBackTo16Bits) {
  desktop.current = {1024, 768, 16};
  ASSERT_EQ(StartFromLauncher(), TForm1::StartResult::kRunning);
  StageCtrl->NextStage = 3;
  StageCtrl->LeaveStage();
  // The desktop now differs from the start in size as well as depth. The expected 1024x768 at 16
  // bits shows that the mode found at start is applied, not the current 640x480 with its depth
  // lowered.
  desktop.current = {640, 480, 32};
  platform::ScriptAnswer(true);
  form->HandleDisplayChange(32);
  ASSERT_EQ(desktop.applied.size(), 1u);
  EXPECT_EQ(desktop.applied[0].bitsPerPixel, 16);
  EXPECT_EQ(desktop.applied[0].width, 1024);
  EXPECT_EQ(desktop.applied[0].height, 768);
  EXPECT_FALSE(form->CloseRequested);
}

TEST_F(MainFormTest, ThePasswordIsBlankedInTheArgumentsAndWipedAtShutdown) {
  ASSERT_EQ(Start({"-gwsip", "h", "-gwsport", "1", "-password", "secret"}),
            TForm1::StartResult::kRunning);
  EXPECT_EQ(form->Launch.password, "secret");
  // Index 6 counts the program name as 0, so it is the value after "-password". The form keeps its
  // own copy until FormDestroy.
  EXPECT_EQ(std::string(argv[6]), "");
  form->FormDestroy();
  EXPECT_EQ(form->Launch.password, "");
}

TEST_F(MainFormTest, WithoutGameSettingIniAnEmptyOneIsMadeAndTheSettingWrittenAtShutdown) {
  ASSERT_EQ(StartFromLauncher(), TForm1::StartResult::kRunning);
  // Checked before FormDestroy, as the file must already exist while the client runs; its
  // ChineseType line is looked for after shutdown.
  EXPECT_TRUE(platform::FileExists(folder.Program() + "GameSetting.ini"));
  form->FormDestroy();
  EXPECT_NE(folder.dir.Read("zazor/GameSetting.ini").find("ChineseType=0"), std::string::npos);
}

}  // namespace
