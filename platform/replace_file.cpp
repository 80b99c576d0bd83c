#include "platform/replace_file.h"

#include <cstdio>
#include <string>

#include "platform/files.h"

namespace platform {

bool WriteFileReplacing(std::string_view name, std::string_view bytes) {
  const std::string target(name);
  const std::string temporary = target + ".tmp";
  if (!WriteWholeFile(temporary, bytes)) {
    DeleteFile(temporary);
    return false;
  }
  // rename replaces the target in one step, which the platform's move does not.
  if (std::rename(ResolvePath(temporary).c_str(),
                  ResolvePath(target).c_str()) != 0) {
    DeleteFile(temporary);
    return false;
  }
  return true;
}

}  // namespace platform
