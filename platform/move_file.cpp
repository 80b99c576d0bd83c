/*
 * Resolves both names and refuses a target that exists, since a POSIX rename would silently
 * replace an existing file.
 */
#include "platform/move_file.h"

#include <cstdio>
#include <string>

#include "platform/files.h"

namespace platform {

bool MoveFile(std::string_view from, std::string_view to) {
  const std::string target = ResolvePath(to);
  if (!FileExists(from) || FileExists(target) || DirectoryExists(target)) return false;
  return std::rename(ResolvePath(from).c_str(), target.c_str()) == 0;
}

}  // namespace platform
