/*
 * Supplies the program file's version text and one shared fallback for an uninstalled link.
 */
#include "net/game_link.h"

#include "base/text_utils.h"
#include "platform/files.h"

std::string NetGameLink::ClientVersion() const {
  return GetFileVersionText(platform::ProgramPath());
}

NetGameLink& Link() {
  static NetGameLink defaults;
  return GameLink ? *GameLink : defaults;
}
