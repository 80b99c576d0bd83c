// The small files of the program folder and the data folder: language type, text setting,
// test switches, display flags, the server list and the user agreement.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class OutputFolder;

// Every byte of an agreement line is stored XOR this key; the line breaks are not. The key lies
// below 0x20, so no byte of a GBK text turns into CR or LF. The agreement window reads with it.
inline constexpr uint8_t kAgreementKey = 0x1B;
std::string ScrambleAgreementLine(std::string_view line);

// The server every generated server list names: the demonstration runs on this machine.
inline constexpr const char* kLocalServerAddress = "127.0.0.1";

// program: the folder of the executable (and the working folder of a run); data: the content.
void WriteSettingsFiles(const OutputFolder& program, const OutputFolder& data);
