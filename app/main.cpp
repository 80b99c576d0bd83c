// The client program: the launcher starts it with the gateway and the account; it runs until
// its main window closes. The exit status is 0 only when the player ended it; missing
// launcher options (with a usage line on stderr), missing or damaged data, no usable display,
// the loss of the display and a lost or failed connection end it with 1; a malformed event
// script (WB_EVENT_SCRIPT) with 2; SIGINT and SIGTERM, after the ordinary shutdown, with 128
// and the signal's number.
#include <cstdio>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "app/account/batch_top_up.h"
#include "app/box_picture.h"
#include "app/launch_options.h"
#include "app/links/game_links.h"
#include "app/main_form.h"
#include "app/module_startup.h"
#include "app/sdl_host.h"
#include "app/sdl_modal_events.h"
#include "app/sdl_screen.h"
#include "app/startup_files.h"
#include "assistant/play_assistant.h"
#include "base/display_text.h"
#include "base/errors.h"
#include "base/file_log.h"
#include "base/globals.h"
#include "handlers/core/handler_boxes.h"
#include "platform/clipboard.h"
#include "platform/cursor_table.h"
#include "platform/display_loss.h"
#include "platform/display_modes.h"
#include "platform/message_box_sdl.h"
#include "platform/sdl_clipboard.h"
#include "platform/sdl_cursor.h"
#include "platform/sdl_display.h"
#include "platform/stop_signal.h"

namespace {

void PrintUsage(const char* program) {
  std::fprintf(stderr,
               "usage: %s -gwsip <address> -gwsport <port> [-account <name>] "
               "[-password <text>] [-lsname <name>] [-gwsname <name>] [-showcontract]\n",
               program);
}

// A start-up that cannot go on: the player's message in the error log and in a box.
void ReportStartFailure(const std::string& message) {
  WriteErrorLog(message);
  ShowDisplayMessage(message);
}

// The status of a run that something outside the client ended, logged; -1 for none.
int EndedFromOutside() {
  if (const int signal = platform::StopSignal()) {
    char line[64];
    std::snprintf(line, sizeof line, "ended by signal %d", signal);
    WriteClientLog(line);
    return 128 + signal;
  }
  if (platform::DisplayLost()) {
    WriteErrorLog("the display was lost; the client ends");
    return 1;
  }
  return -1;
}

}  // namespace

int main(int argc, char** argv) {
  platform::InstallStopSignals();
  LaunchOptions launch;
  const bool launched = argc > 1 && ReadCommandLine(argc, argv, launch);
  if (!launched) PrintUsage(argv[0]);
  std::vector<platform::ScriptStep> script;
  if (!LoadEventScript(script)) return 2;
  std::string error;
  if (!platform::StartSdlVideo(error)) {
    std::fprintf(stderr, "SDL: %s\n", error.c_str());
    return 1;
  }
  if (platform::FellBackToInvisibleVideo()) {
    std::fprintf(stderr,
                 "No display: set DISPLAY (or run under xvfb-run), or set SDL_VIDEODRIVER=dummy "
                 "to run without a window.\n");
    platform::StopSdl();
    return 1;
  }
  platform::InstallSdlMessageBoxes();
  platform::SetBoxPainter(PaintBox);
  platform::SetDisplayLossLastWords([] { WriteErrorLog("the display was lost"); });
  QuitBoxesAtOnce = platform::InvisibleVideo();
  int exitCode = 0;
  {
    platform::SdlCursorDisplay cursors;
    platform::SdlClipboard clipboard;
    platform::SetCursorDisplay(&cursors);
    platform::SetClipboardBackend(&clipboard);
    ModuleStartup();
    InstallGameLinks();
    ModalEvents.Adopt(std::make_unique<SdlModalEvents>());
    SdlScreen screen;
    platform::SdlDisplayModes modes;
    TForm1& form = MainForm.Create(screen, modes);
    TForm1::StartResult started = TForm1::StartResult::kFailed;
    try {
      started = form.FormCreate(launched ? &launch : nullptr);
    } catch (const DataFileError& failure) {  // data the client cannot start without, logged
      ReportStartFailure(DataFileMessage(failure));
    } catch (const std::exception& failure) {
      ReportStartFailure(failure.what());
    }
    if (started == TForm1::StartResult::kRunning) {
      PlayAssistant.Create();
      BatchTopUp.Create();
      RunMessageLoop(form, script);
    }
    exitCode = started == TForm1::StartResult::kFailed ? 1 : form.ExitStatus();
    if (const int outside = EndedFromOutside(); outside >= 0) exitCode = outside;
    form.FormDestroy();
    MainForm.Free();
    ModuleShutdown();
    FreeAllGlobals();
    platform::SetCursorDisplay(nullptr);
    platform::SetClipboardBackend(nullptr);
  }
  WipeText(launch.password);
  if (platform::DisplayLost()) platform::EndAfterDisplayLoss(exitCode);
  platform::StopSdl();
  return exitCode;
}
