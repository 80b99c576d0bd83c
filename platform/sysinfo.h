// What the client asks of the operating system about itself and the machine.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace platform {

// The first non-loopback IPv4 address of the machine in dotted form, else "127.0.0.1".
std::string LocalIPv4();

// The Windows edition the client classifies itself as running on. Linux has none, so a fixed
// record stands in; tests install others.
struct OsVersionInfo {
  uint32_t major = 6, minor = 1;
  uint8_t productType = 1;     // 1 = workstation
  uint16_t suiteMask = 0;
  uint16_t processorArchitecture = 9;  // 9 = x64
  int serverR2Metric = 0;
};
std::optional<OsVersionInfo> GetOsVersionInfo();  // none when the version cannot be read
void SetOsVersionInfo(std::optional<OsVersionInfo> info);
void ResetOsVersionInfo();

// The version text of a file's version resource: the program file carries the build's version
// string; other files carry none. Tests may pretend another version (even an empty one).
std::string FileVersion(const std::string& path);
void SetProgramVersionOverride(std::optional<std::string> version);

// Total physical memory in KiB.
uint64_t PhysicalMemoryKiB();
// Free physical memory plus the address space the process can still map, in bytes. Tests may
// pretend another amount.
uint64_t AvailableMemoryBytes();
void SetAvailableMemoryOverride(std::optional<uint64_t> bytes);

// A modal message to the player. Until a display exists this goes to stderr (as UTF-8); the
// display layer installs its own. The text is in the system code page, as the client's display
// wrappers produce it: GBK on a simplified-Chinese system, Big5 on any other.
void ShowMessageBox(const std::string& text);
void SetMessageBoxHook(void (*hook)(const std::string& text));

}  // namespace platform
