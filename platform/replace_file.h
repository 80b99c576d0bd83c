// Writing a file so that a failure never leaves it cut short: the bytes go to a temporary file
// beside it, which then takes the old file's place in one step.
#pragma once

#include <string_view>

// False when the file could not be written; the old file is then as it was.
namespace platform {

bool WriteFileReplacing(std::string_view name, std::string_view bytes);

}  // namespace platform
