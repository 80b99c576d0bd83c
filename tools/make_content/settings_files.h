// The small files of the program folder and the data folder: language type, text setting,
// test switches, display flags, the server list and the user agreement.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "app/account/agreement_text.h"

class OutputFolder;

// An agreement line as the agreement window reads it back (the key is the window's).
std::string ScrambleAgreementLine(std::string_view line);

// The server every generated server list names: the demonstration runs on this machine.
inline constexpr const char* kLocalServerAddress = "127.0.0.1";

// program: the folder of the executable (and the working folder of a run); data: the content.
void WriteSettingsFiles(const OutputFolder& program, const OutputFolder& data);
