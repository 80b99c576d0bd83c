// The client program: the launcher starts it with the gateway and the account; it runs until
// its main window closes.
#include <cstdio>
#include <exception>
#include <memory>
#include <string>

#include "app/batch_top_up.h"
#include "app/game_links.h"
#include "app/main_form.h"
#include "app/module_startup.h"
#include "app/sdl_host.h"
#include "app/sdl_modal_events.h"
#include "app/sdl_screen.h"
#include "assistant/play_assistant.h"
#include "base/display_text.h"
#include "base/file_log.h"
#include "base/globals.h"
#include "platform/clipboard.h"
#include "platform/cursor_table.h"
#include "platform/display_modes.h"
#include "platform/message_box_sdl.h"
#include "platform/sdl_clipboard.h"
#include "platform/sdl_cursor.h"
#include "platform/sdl_display.h"

int main(int argc, char** argv) {
  std::string error;
  if (!platform::StartSdlVideo(error)) {
    std::fprintf(stderr, "SDL: %s\n", error.c_str());
    return 1;
  }
  platform::InstallSdlMessageBoxes();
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
      started = form.FormCreate(argc, argv);
    } catch (const std::exception& failure) {  // data the client cannot start without
      WriteErrorLog(failure.what());
      ShowDisplayMessage(failure.what());
    }
    if (started == TForm1::StartResult::kRunning) {
      PlayAssistant.Create();
      BatchTopUp.Create();
      RunMessageLoop(form);
    }
    exitCode = started == TForm1::StartResult::kFailed ? 1 : 0;
    form.FormDestroy();
    MainForm.Free();
    ModuleShutdown();
    FreeAllGlobals();
    platform::SetCursorDisplay(nullptr);
    platform::SetClipboardBackend(nullptr);
  }
  platform::StopSdl();
  return exitCode;
}
