// The widget streams' target: an input is the stream of a window, read as a window reads its
// stream (its label and editor children with it) and, when it reads, drawn once onto the back
// surface with its children, so that the places read are used. A stream the reader refuses
// (StreamError) is what the client is built to meet; anything else ends the run.
#include <cstdio>
#include <string_view>

#include "base/errors.h"
#include "base/globals.h"
#include "gfx/wb_file.h"
#include "tests/support/temp_dir.h"
#include "tools/fuzz/fuzz_target.h"
#include "ui/wb_menu.h"
#include "ui/widget_stream.h"
#include "world/tests/overlay_fixture.h"

namespace {

int drawn = 0, refused = 0;

bool Prepare(int argc, char** argv, int& used) {
  (void)argc;
  (void)argv;
  used = 0;
  return true;
}

// What the widget kit draws with: the fonts, the glyph cache, the text renderer and the back
// surface of the drawing tests, and the window manager.
void SetUpKit(const TempDir& dir) {
  DataRoot = MainRoot = dir.Path();
  overlay_fixture::Create(dir);
  MenuHandler.Create();
}

void Run(std::string_view input) {
  const TempDir dir;
  SetUpKit(dir);
  {
    Twb_Form window;
    WidgetReader reader(input);
    bool loaded = true;
    try {
      window.LoadFromStream(reader);
    } catch (const StreamError& error) {
      std::fprintf(stderr, "refused: %s\n", error.what());
      loaded = false;
    }
    if (loaded) {
      ++drawn;
      MenuHandler->AddForm(&window);
      MenuHandler->ShowForm(&window, true);
      MenuHandler->DrawAll();
      MenuHandler->RemoveForm(&window);
    } else {
      ++refused;
    }
  }
  FreeFonts();
  FreeAllGlobals();
  DataRoot.clear();
  MainRoot.clear();
}

bool Finish() {
  std::printf("streams read and drawn: %d, refused: %d\n", drawn, refused);
  if (drawn > 0 && refused > 0) return true;
  std::printf("the corpus must hold streams that read and streams that are refused\n");
  return false;
}

}  // namespace

const FuzzTarget& TheTarget() {
  static const FuzzTarget target{Prepare, Run, Finish};
  return target;
}
