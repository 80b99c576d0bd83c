// The main window TForm1: start-up (FormCreate), the drawing surface's events, the 20 ms tick,
// the application's activation, the watch on the desktop's display mode and shutdown
// (FormDestroy). The platform drives it: it calls FormCreate once, forwards the window's input
// and focus, calls DXTimer1Timer every 20 ms while the timer is enabled, and FormDestroy last.
#pragma once

#include <cstdint>
#include <string>

#include "app/launch_options.h"
#include "base/globals.h"
#include "platform/display_modes.h"
#include "platform/keys.h"

class ScreenPort;

class TForm1 : public platform::InputSink {
 public:
  enum class StartResult { kRunning, kStopped, kFailed };
  static constexpr uint32_t kTransferTicket = 384679;

  TForm1(ScreenPort& screen, platform::DisplayModes& modes);
  ~TForm1() override;
  TForm1(const TForm1&) = delete;
  TForm1& operator=(const TForm1&) = delete;

  // Start-up. kStopped: the player was told why, or declined, and the program ends with
  // ExitStatus; kFailed: a table the client cannot run without is missing (exit status 1).
  // A data file the client cannot run without that is missing or damaged throws DataFileError
  // (startup_files.h).
  StartResult FormCreate(int argc, char** argv);
  // The same with the command line already read; null when the launcher's options are missing.
  StartResult FormCreate(const LaunchOptions* launch);
  void FormDestroy();

  // The drawing surface: initialising raises DXDraw1Initialize and DXDraw1InitializeSurface,
  // finalising DXDraw1FinalizeSurface. The first DXDraw1Initialize makes the skill data; when a
  // skill table the client cannot run without is missing or short, the player is told which and
  // the program closes (exit status 1) without going on.
  void InitializeDirectDraw();
  void FinalizeDirectDraw();
  void DXDraw1Initialize();
  void DXDraw1InitializeSurface();
  void DXDraw1FinalizeSurface();

  // The main loop's tick.
  void DXTimer1Timer();

  void AppActivate();
  void AppDeactivate();
  // The desktop's display mode changed to that depth.
  void HandleDisplayChange(int32_t bitsPerPixel);
  // Asks the program to end after the current tick; the exit status says a failure.
  void Close() { CloseRequested = true; }
  // The player ends the program (the window closed, the exit or leave buttons): exit status 0.
  void CloseByPlayer() {
    EndedByPlayer = true;
    Close();
  }
  // The process's exit status: 0 only when the player ended it.
  int ExitStatus() const { return EndedByPlayer ? 0 : 1; }

  // The window's input, forwarded to the stage controller's routes.
  void KeyDown(uint16_t& key, uint8_t shift) override;
  void KeyUp(uint16_t& key, uint8_t shift) override;
  void Char(uint16_t code) override;
  void MouseDown(int32_t button, uint8_t shift, int32_t x, int32_t y) override;
  void MouseUp(int32_t button, uint8_t shift, int32_t x, int32_t y) override;
  void MouseMove(uint8_t shift, int32_t x, int32_t y) override;
  void DblClick() override;

  LaunchOptions Launch;
  std::string Caption;
  std::string ExecutableVersion;
  bool FirstSurfacePending = false;
  bool Active = false;
  bool HaltedAtStart = false;
  bool ReloginDone = false;
  bool AgreementShowing = false;
  std::string ImeName;
  bool ShuttingDown = false;
  uint32_t TransferTicket = 0;
  bool FullScreen = false;
  bool SilentSwitch = false;
  bool OtherDatRead = false;
  platform::DisplayMode SavedDesktopMode;
  bool DisplayChanged = false;
  bool WatchDisplayChanges = true;
  bool DirectDrawReady = false;
  bool TimerEnabled = false;
  bool CloseRequested = false;
  bool EndedByPlayer = false;
  // Set by the server: a number study waits a minute before it goes out.
  bool DelayedStudy = false;

 private:
  StartResult Stop(const std::string& message, bool halted);
  bool SwitchTo16Bit();
  void ShowAgreement();
  void DrawFrame(uint32_t frameStart);
  void SavePerRoleSettings();

  ScreenPort& screen_;
  platform::DisplayModes& modes_;
};

inline Global<TForm1> MainForm;
