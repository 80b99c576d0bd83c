// The organisation windows' pictures: the simplified variant (by default the name with "s")
// while the simplified text setting holds.
#pragma once

#include <cstdint>
#include <string>

int32_t OrgPicture(const std::string& name, const std::string& simplified = {});
