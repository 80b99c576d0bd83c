// The client program. Until the display and the stages exist it runs the start-up that is
// built and says what it found.
#include <cstdio>
#include <string>

#include "app/module_startup.h"
#include "base/display_text.h"
#include "base/globals.h"
#include "gfx/wb_file.h"

int main() {
  ModuleStartup();
  std::string message;
  const bool loaded = LoadStartupTables(message);
  if (!loaded) ShowDisplayMessage(message);
  else std::printf("Content found in %s\n", DataRoot.c_str());
  ModuleShutdown();
  FreeAllGlobals();
  return loaded ? 0 : 1;
}
