#include "app/replace_file.h"

#include <cstdio>
#include <string>

#include "platform/files.h"

bool WriteFileReplacing(std::string_view name, std::string_view bytes) {
  const std::string target(name);
  const std::string temporary = target + ".tmp";
  if (!platform::WriteWholeFile(temporary, bytes)) {
    platform::DeleteFile(temporary);
    return false;
  }
  // rename replaces the target in one step, which the platform's move does not.
  if (std::rename(platform::ResolvePath(temporary).c_str(),
                  platform::ResolvePath(target).c_str()) != 0) {
    platform::DeleteFile(temporary);
    return false;
  }
  return true;
}
