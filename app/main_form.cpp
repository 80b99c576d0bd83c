/*
 * Carries the client from its launch options to a running main loop and back out again. FormCreate
 * settles the version, the language, the fonts, the display depth and the game tables in that
 * order, and its StartResult says whether the loop may run. The flags it sets on the way
 * (OtherDatRead, DisplayChanged, HaltedAtStart) tell FormDestroy how much there is to undo. In
 * between, input goes to the routes the current stage has set, and focus changes drop or remake
 * the drawing surface.
 */
#include "app/main_form.h"

#include <cstdio>

#include "app/account/agreement_form.h"
#include "app/account/gm_monitor.h"
#include "app/account/qr_code_manager.h"
#include "app/font_order.h"
#include "app/game_set.h"
#include "app/module_startup.h"
#include "app/screen_port.h"
#include "app/settings_files.h"
#include "app/stage_ctrl.h"
#include "app/startup_files.h"
#include "base/display_text.h"
#include "base/frame_rate.h"
#include "base/item_table.h"
#include "base/stopwatch.h"
#include "base/text_utils.h"
#include "base/windows_version.h"
#include "battle/stage/battle_screen.h"
#include "gfx/pixel_routines.h"
#include "gfx/text_setting.h"
#include "gfx/wb_file.h"
#include "gfx/wb_tpu_chin.h"
#include "net/commute.h"
#include "platform/files.h"
#include "platform/message_box_sdl.h"
#include "platform/move_file.h"
#include "platform/sleep.h"
#include "ui/kit_clock.h"
#include "ui/ports/men_port.h"
#include "world/men/managers/rank_union.h"
#include "world/scene/editions.h"
#include "world/scene/effects/effect_manager.h"
#include "world/scene/npc_table.h"
#include "world/scene/stage_tables.h"

namespace {

const char kLauncherMessage[] = "无法单独启动客户端，需要通过登陆器启动！";
// The millisecond clock starts this far back, so that differences never start below zero.
constexpr int64_t kClockLead = 432000;  // 0.005 day

bool IsWindows8(uint8_t code) {
  return code == 15 || code == 17;
}

}  // namespace

// Both are kept as references, so the screen and the modes have to outlive the form; main frees
// the form before they leave their scope.
TForm1::TForm1(ScreenPort& screen, platform::DisplayModes& modes)
    : screen_(screen), modes_(modes) {}

// FormDestroy wipes the same text; this covers a form that is freed without it.
TForm1::~TForm1() {
  WipeText(Launch.password);
}

// Only ever raises HaltedAtStart, never clears it. A halted start makes FormDestroy return before
// it saves settings and frees the stage; the version-text check is the one caller that passes
// false.
TForm1::StartResult TForm1::Stop(const std::string& message, bool halted) {
  ShowDisplayMessage(message);
  if (halted) HaltedAtStart = true;
  return StartResult::kStopped;
}

// An argc of 1 is just the program's name and counts as no launcher options. The local password is
// wiped on return, since the other overload has put its own copy in Launch.
TForm1::StartResult TForm1::FormCreate(int argc, char** argv) {
  LaunchOptions launch;
  const bool given = argc > 1 && ReadCommandLine(argc, argv, launch);
  const StartResult result = FormCreate(given ? &launch : nullptr);
  WipeText(launch.password);
  return result;
}

TForm1::StartResult TForm1::FormCreate(const LaunchOptions* launch) {
  TransferTicket = kTransferTicket;
  ReloginDone = HaltedAtStart = AgreementShowing = ShuttingDown = false;
  EditionSC = 1;
  EditionHK = 1;
  EditionTD = 0;
  EditionJF = 0;

  ExecutableVersion = GetFileVersionText(platform::ProgramPath());
  if (ExecutableVersion.empty()) return Stop("请仔细查验执行文件的版本信息！", false);
  ReadLanguageType();
  // The converter follows the setting and loads its fonts before any box that the start-up may
  // show, since the boxes are drawn with them; a missing or short font throws DataFileError.
  InitFonts();
  if (!launch) return Stop(kLauncherMessage, true);
  Launch = *launch;

  // The converter writes the setting back.
  SaveTextSetting(TraditionalTextSetting);
  LoadFontOrderTables();
  if (!HasMmx()) return Stop("Playing the game needs MMX CPU !", true);
  if (!CheckExpansionFiles()) {
    return Stop(TraditionalTextSetting == 0 ? "版本错误，请安装「Ashfen」资料片再进行游戏！"
                                            : "版本错误，请安装「Greyvale」资料片再进行游戏！",
                true);
  }
  const bool windows8 = IsWindows8(GetWindowsVersionCode());

  OtherDatRead = true;  // from here on shutdown rewrites it
  // Without a stored record both flags keep their defaults: windowed, and asking before the depth
  // changes.
  if (const std::optional<OtherDat> other = ReadOtherDat()) {
    FullScreen = other->fullScreen;
    SilentSwitch = other->silentSwitch;
  }
  // Has to be read before any switch: SwitchTo16Bit builds the new mode from it and FormDestroy
  // restores it.
  SavedDesktopMode = modes_.Current();
  const bool desktopIs16 = SavedDesktopMode.bitsPerPixel == 16;
  // A windowed start needs a 16-bit desktop on every system; a full-screen start asks for one only
  // where IsWindows8 holds, and then waits 1.5 seconds even if no switch was needed. So a 32-bit
  // desktop leads to SwitchTo16Bit when windowed, while full screen on another system passes both
  // branches untouched.
  if (FullScreen && windows8) {
    if (!desktopIs16 && !SwitchTo16Bit()) return StartResult::kStopped;
    platform::Sleep(1500);
  } else if (!FullScreen && !desktopIs16 && !SwitchTo16Bit()) {
    return StartResult::kStopped;
  }

  char caption[512];
  std::snprintf(caption, sizeof caption, "%s %s", Launch.loginServerName.c_str(),
                Launch.gatewayServerName.c_str());
  Caption = caption;
  FirstSurfacePending = true;
  if (Launch.showContract) ShowAgreement();
  // ShowAgreement answers through HaltedAtStart, so a declined or unreadable agreement ends the
  // start here, before the battle screen and the tables are made.
  if (HaltedAtStart) return StartResult::kStopped;

  GmStopwatch.Create();
  // A difference taken at this very moment already reads 432000 ms, that is 7.2 minutes.
  ProgramStartTime = LocalTimeMs() - kClockLead;
  ImeName = "英数";  // the desktop reports no input method

  BattleScreen.Create();
  CheckRequiredFiles();
  LoadItemTable(DataRoot);
  EffectManager.Create();
  StageTables.Create();
  FrameRate.Create();
  NpcTable.Create().LoadNpcTable(0);
  std::string message;
  if (!LoadStartupTables(message)) {
    ShowDisplayMessage(message);
    return StartResult::kFailed;
  }
  ShuttingDown = false;

  if (windows8) platform::Sleep(1000);
  // Full screen on Windows 8 gets no surface here; AppActivate makes it when the window gains the
  // focus.
  if (!windows8 || !FullScreen) InitializeDirectDraw();
  if (CloseRequested) return StartResult::kFailed;  // the player was told which file
  RankUnion.Create();
  QRcodeManager.Create();
  return StartResult::kRunning;
}

// Asks first unless SilentSwitch is set. A refusal is the player's own ending, so the exit status
// becomes 0, and the false makes FormCreate stop. Otherwise only the depth of the saved mode
// changes, for example 1920x1080 at 32 bits to 1920x1080 at 16, and DisplayChanged makes
// FormDestroy put the old mode back.
bool TForm1::SwitchTo16Bit() {
  // The windowed question is converted for display; the full-screen one is not.
  const auto shown = [this](const char* text) {
    return FullScreen ? std::string(text) : ToDisplayText(text);
  };
  if (!SilentSwitch &&
      !platform::AskQuestion(shown("显示模式需为高彩(16BIT),要转换请按是，要离开请按否"),
                             shown("确定"), platform::BoxButtons::kOkCancel)) {
    HaltedAtStart = true;
    EndedByPlayer = true;
    return false;
  }
  platform::DisplayMode mode = SavedDesktopMode;
  mode.bitsPerPixel = 16;
  modes_.Apply(mode);
  DisplayChanged = true;
  return true;
}

// A missing file skips the agreement, but one that is there and cannot be loaded halts the start.
// Only a refusal sets EndedByPlayer, so it exits with 0 and the unreadable file with 1.
void TForm1::ShowAgreement() {
  const std::string fileName = MainRoot + (LanguageType == 2 ? "agrees_gat.dat" : "agrees.dat");
  if (!platform::FileExists(fileName)) return;
  TForm2 agreement;
  if (!agreement.LoadText(fileName)) {
    HaltedAtStart = true;
    return;
  }
  // While this is set AppActivate makes no drawing surface, even if the window gains the focus
  // under the agreement. A refusal leaves it set.
  AgreementShowing = true;
  if (agreement.ShowModal(screen_, FullScreen, Caption) == TForm2::kDeclined) {
    HaltedAtStart = true;
    EndedByPlayer = true;
    return;
  }
  AgreementShowing = false;
}

// Matters only to a windowed client in stage 3 with the watch on. The mode applied below has 16
// bits, so a notice of that change stops at the first test and asks nothing again. Answering no
// closes as the player's ending, with HaltedAtStart sending FormDestroy its short way.
void TForm1::HandleDisplayChange(int32_t bitsPerPixel) {
  if (bitsPerPixel == 16 || FullScreen || !WatchDisplayChanges || !StageCtrl ||
      StageCtrl->CurrentStage != 3) {
    return;
  }
  if (!platform::AskQuestion(
          ToDisplayText("Ombrisa无法在您所变更的显示模式下执行，按是回复成高彩(16位元)(可能会影向"
                        "您其他程式的执行)，按否离开游戏。"),
          ToDisplayText("错误"), platform::BoxButtons::kYesNo)) {
    HaltedAtStart = true;
    CloseByPlayer();
    return;
  }
  platform::DisplayMode mode = modes_.Current();
  mode.bitsPerPixel = 16;
  mode.width = SavedDesktopMode.width;
  mode.height = SavedDesktopMode.height;
  modes_.Apply(mode);
}

void TForm1::AppActivate() {
  Active = true;
  if (!DirectDrawReady && !AgreementShowing) InitializeDirectDraw();
  if (BattleState) BattleState->SnapCounter = 1;
}

// A windowed client asks for its surface again at the next tick; a full-screen one waits for
// AppActivate.
void TForm1::AppDeactivate() {
  Active = false;
  FinalizeDirectDraw();
}

// The password, the stored display flags and the desktop mode are dealt with even after a halted
// start. The rest follows only when the start was not halted, and the resume record has to be
// saved before StageCtrl, which holds it, is freed.
void TForm1::FormDestroy() {
  TransferTicket = 0;
  WipeText(Launch.password);
  if (OtherDatRead) {
    const uint8_t fullScreen = FullScreen ? 1 : 0;
    WriteOtherDat(fullScreen, GameSet ? (GameSet->ResumeAfterLoss() ? 1 : 0) : fullScreen);
  }
  if (DisplayChanged) {
    // Turned off first, so that HandleDisplayChange does not answer the restored depth with its
    // question.
    WatchDisplayChanges = false;
    modes_.Apply(SavedDesktopMode);
  }
  if (HaltedAtStart) return;
  SaveGameSetting();
  SavePerRoleSettings();
  if (Commute && Commute->connected) {
    ShuttingDown = true;
    Commute->Disconnect();
  }
  if (StageCtrl) SaveResumeRecord(StageCtrl->Resume);
  StageCtrl.Free();
  FinalizeDirectDraw();
}

// The role's two files move out of the data root only in the run that creates the folder; later
// runs find it and go straight to the save. Role id 1234 gives zqi0000001234.stp with ten digits
// and zqi00000001234.frd with eleven. An id of 0 moves and saves nothing.
void TForm1::SavePerRoleSettings() {
  const int32_t roleId = Reach<MenPort>().OwnMan().id;
  const std::string folder = PrlFolder();
  if (!platform::DirectoryExists(folder)) {
    if (!platform::CreateDirectory(folder)) return;  // "Cannot create": only this step ends
    if (roleId != 0) {
      char stp[32], frd[32];
      std::snprintf(stp, sizeof stp, "zqi%.10d.stp", int(roleId));
      std::snprintf(frd, sizeof frd, "zqi%.11d.frd", int(roleId));
      for (const char* name : {stp, frd}) {
        platform::MoveFile(DataRoot + name, folder + "\\" + name);
      }
    }
  }
  if (roleId != 0 && GameSet) GameSet->Save(GameSetFileName(roleId));
}

// Like the input methods after it, this drops the event when there is no stage or the stage has
// set no such route.
void TForm1::KeyDown(uint16_t& key, uint8_t shift) {
  if (StageCtrl && StageCtrl->Routes.keyDown) StageCtrl->Routes.keyDown(key, shift);
}
void TForm1::KeyUp(uint16_t& key, uint8_t shift) {
  if (StageCtrl && StageCtrl->Routes.keyUp) StageCtrl->Routes.keyUp(key, shift);
}
void TForm1::Char(uint16_t code) {
  if (StageCtrl && StageCtrl->Routes.charInput) StageCtrl->Routes.charInput(code);
}
void TForm1::MouseDown(int32_t button, uint8_t shift, int32_t x, int32_t y) {
  if (StageCtrl && StageCtrl->Routes.mouseDown) StageCtrl->Routes.mouseDown(button, shift, x, y);
}
void TForm1::MouseUp(int32_t button, uint8_t shift, int32_t x, int32_t y) {
  if (StageCtrl && StageCtrl->Routes.mouseUp) StageCtrl->Routes.mouseUp(button, shift, x, y);
}
void TForm1::MouseMove(uint8_t shift, int32_t x, int32_t y) {
  if (StageCtrl && StageCtrl->Routes.mouseMove) StageCtrl->Routes.mouseMove(shift, x, y);
}
void TForm1::DblClick() {
  if (StageCtrl && StageCtrl->Routes.dblClick) StageCtrl->Routes.dblClick();
}
