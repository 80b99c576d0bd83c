#include "app/game_set.h"

#include <cstdio>

#include "gfx/wb_file.h"
#include "platform/files.h"

std::string GameSetFileName(int32_t roleId) {
  char name[32];
  std::snprintf(name, sizeof name, "gn3%.10d.prl", int(roleId));
  const std::string folder = DataRoot + "prlfile";
  return platform::DirectoryExists(folder) ? folder + "\\" + name : std::string(name);
}
