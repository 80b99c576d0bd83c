// The small files the main window checks and keeps beside the program: "Other.dat" with the
// display choices, the expansion data the client needs, and the updater the launcher leaves.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/errors.h"

// "Other.dat": byte 0 the full-screen flag (0 windowed, 1 full screen), byte 1 the flag that
// switches the desktop to 16-bit colour without asking.
struct OtherDat {
  bool fullScreen = false;
  bool silentSwitch = false;
};
// None when the file is missing; byte 0 other than 0 and 1 means windowed, a missing byte 1
// means asking.
std::optional<OtherDat> ReadOtherDat();
// Writes exactly the two bytes.
void WriteOtherDat(uint8_t byte0, uint8_t byte1);

// "share\role\npc31.mrg" of at least 36,000,000 bytes and "share\role\npc32.mrg" of at least
// 30,000,000 bytes beside the program's own folder. The first that fails is named in the error
// log.
bool CheckExpansionFiles();

// The data files the client cannot run without, which no later step would find wanting: the
// item table's "Dat\Item3.dat" (whole records) and the widget kit's pictures "pic\menu.mrg" (an
// archive holding pictures), which every window draws with. Throws DataFileError naming the first
// that is missing or damaged.
void CheckRequiredFiles();
// What the player is told about such a file: its name below the data folder and whether it is
// missing or damaged.
std::string DataFileMessage(const DataFileError& error);

// Puts the updater the launcher left ("Update.b97") in the place of "Update.exe" when all
// twelve of its "ftp" pictures are present. Failures are silent; the result is the last step's.
bool SwapUpdater();
