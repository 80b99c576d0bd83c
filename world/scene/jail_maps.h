// The maps that are jails: on them only the whisper, near and friends chat channels work and
// the system menu refuses its commands.
#pragma once

#include <cstdint>

bool IsJailMap(uint16_t map);
