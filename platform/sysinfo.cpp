#include "platform/sysinfo.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <unistd.h>

#include <cstdio>

#include "platform/codepage.h"
#include "platform/files.h"

namespace platform {
namespace {

bool osVersionOverridden = false;
std::optional<OsVersionInfo> osVersionOverride;
std::optional<std::string> programVersionOverride;
void (*messageBoxHook)(const std::string&) = nullptr;

}  // namespace

std::string LocalIPv4() {
  ifaddrs* list = nullptr;
  if (::getifaddrs(&list) != 0) return "127.0.0.1";
  std::string result = "127.0.0.1";
  for (const ifaddrs* entry = list; entry; entry = entry->ifa_next) {
    if (!entry->ifa_addr || entry->ifa_addr->sa_family != AF_INET) continue;
    if (entry->ifa_flags & IFF_LOOPBACK) continue;
    char text[INET_ADDRSTRLEN] = {};
    const auto* address = reinterpret_cast<const sockaddr_in*>(entry->ifa_addr);
    if (::inet_ntop(AF_INET, &address->sin_addr, text, sizeof text)) {
      result = text;
      break;
    }
  }
  ::freeifaddrs(list);
  return result;
}

std::optional<OsVersionInfo> GetOsVersionInfo() {
  return osVersionOverridden ? osVersionOverride : std::optional<OsVersionInfo>(OsVersionInfo{});
}

void SetOsVersionInfo(std::optional<OsVersionInfo> info) {
  osVersionOverridden = true;
  osVersionOverride = info;
}

void ResetOsVersionInfo() {
  osVersionOverridden = false;
  osVersionOverride.reset();
}

std::string FileVersion(const std::string& path) {
  if (path.empty() || ResolvePath(path) != ProgramPath()) return {};
  return programVersionOverride ? *programVersionOverride : std::string(WB_PROGRAM_VERSION);
}

void SetProgramVersionOverride(std::optional<std::string> version) {
  programVersionOverride = std::move(version);
}

uint64_t PhysicalMemoryKiB() {
  const long pages = ::sysconf(_SC_PHYS_PAGES);
  const long pageSize = ::sysconf(_SC_PAGE_SIZE);
  return pages > 0 && pageSize > 0 ? uint64_t(pages) * uint64_t(pageSize) / 1024 : 0;
}

void ShowMessageBox(const std::string& text) {
  if (messageBoxHook) {
    messageBoxHook(text);
    return;
  }
  const std::u16string wide = MultiByteToWide(
      SystemLocaleIsSimplifiedChinese() ? kCodePageGbk : kCodePageBig5, text);
  std::fprintf(stderr, "%s\n", WideToMultiByte(kCodePageUtf8, wide).c_str());
}

void SetMessageBoxHook(void (*hook)(const std::string& text)) { messageBoxHook = hook; }

}  // namespace platform
