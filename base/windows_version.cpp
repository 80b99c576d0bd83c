#include "base/windows_version.h"

namespace {

constexpr uint8_t kWorkstation = 1;
constexpr uint16_t kSuiteHomeServer = 0x8000;
constexpr uint16_t kArchitectureX64 = 9;

enum class Condition { None, Workstation, HomeServerSuite, WorkstationX64, ServerR2 };

struct EditionRow {
  uint32_t major, minor;
  Condition condition;
  uint8_t code;
};

// The first matching row gives the code; a version without a matching row gives 0.
constexpr EditionRow kEditions[] = {
    {4, 0, Condition::None, 1},             // Windows 95, Windows NT 4.0
    {4, 10, Condition::None, 2},            // Windows 98
    {4, 90, Condition::None, 3},            // Windows Me
    {5, 0, Condition::Workstation, 4},      // Windows 2000 Professional
    {5, 0, Condition::None, 5},             // Windows 2000 Server
    {5, 1, Condition::None, 6},             // Windows XP
    {5, 2, Condition::HomeServerSuite, 9},  // Windows Home Server
    {5, 2, Condition::WorkstationX64, 7},   // Windows XP Professional x64
    {5, 2, Condition::ServerR2, 10},        // Windows Server 2003 R2
    {5, 2, Condition::None, 8},             // Windows Server 2003
    {6, 0, Condition::Workstation, 11},     // Windows Vista
    {6, 0, Condition::None, 12},            // Windows Server 2008
    {6, 1, Condition::Workstation, 14},     // Windows 7
    {6, 1, Condition::None, 13},            // Windows Server 2008 R2
    {6, 2, Condition::Workstation, 15},     // Windows 8
    {6, 2, Condition::None, 16},            // Windows Server 2012
    {6, 3, Condition::Workstation, 17},     // Windows 8.1
};

bool Holds(Condition condition, const platform::OsVersionInfo& info) {
  switch (condition) {
    case Condition::None:
      return true;
    case Condition::Workstation:
      return info.productType == kWorkstation;
    case Condition::HomeServerSuite:
      return info.suiteMask == kSuiteHomeServer;
    case Condition::WorkstationX64:
      return info.productType == kWorkstation && info.processorArchitecture == kArchitectureX64;
    case Condition::ServerR2:
      return info.serverR2Metric != 0;
  }
  return false;
}

}  // namespace

bool ReadOSVersionInfo(platform::OsVersionInfo& info) {
  const std::optional<platform::OsVersionInfo> read = platform::GetOsVersionInfo();
  if (!read) {
    info = {.major = 0, .minor = 0, .productType = 0, .processorArchitecture = 0};
    return false;
  }
  info = *read;
  return true;
}

uint8_t GetWindowsVersionCode() {
  platform::OsVersionInfo info;
  if (!ReadOSVersionInfo(info)) return 0;
  for (const EditionRow& row : kEditions)
    if (row.major == info.major && row.minor == info.minor && Holds(row.condition, info))
      return row.code;
  return 0;
}
