// The Windows edition the client runs on, as a small code (15 and 17: Windows 8 and 8.1 on a
// workstation, which need the display switched to 16 bits before the surface is made).
#pragma once

#include <cstdint>

#include "platform/sysinfo.h"

// 0 when the edition is not a known one or the version cannot be read.
uint8_t GetWindowsVersionCode();
// Fills `info` with the version record; false, with `info` cleared, when it cannot be read.
bool ReadOSVersionInfo(platform::OsVersionInfo& info);
