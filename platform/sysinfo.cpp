/*
 * Answers questions about the machine from Linux calls, with process-wide overrides that replace
 * some of the answers. Each getter consults its override first, and a failed system call yields a
 * fallback value instead of an error. The overrides have no locking, so set them before other
 * threads ask.
 */
#include "platform/sysinfo.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>

#include "platform/codepage.h"
#include "platform/files.h"

namespace platform {
namespace {

// Kept apart from the value because an empty override is itself an answer: the version cannot be
// read.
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
    // An interface may have no address at all, so the pointer is tested before its family.
    if (!entry->ifa_addr || entry->ifa_addr->sa_family != AF_INET) continue;
    if (entry->ifa_flags & IFF_LOOPBACK) continue;
    char text[INET_ADDRSTRLEN] = {};
    const auto* address = reinterpret_cast<const sockaddr_in*>(entry->ifa_addr);
    if (::inet_ntop(AF_INET, &address->sin_addr, text, sizeof text)) {
      result = text;
      // The first match in the system's list order wins; the list is still freed below.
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
  // The path is resolved before the comparison, so another spelling of the program's path can
  // match too.
  if (path.empty() || ResolvePath(path) != ProgramPath()) return {};
  return programVersionOverride ? *programVersionOverride : std::string(WB_PROGRAM_VERSION);
}

void SetProgramVersionOverride(std::optional<std::string> version) {
  programVersionOverride = std::move(version);
}

uint64_t PhysicalMemoryKiB() {
  const long pages = ::sysconf(_SC_PHYS_PAGES);
  const long pageSize = ::sysconf(_SC_PAGE_SIZE);
  // sysconf gives -1 on failure, which ends as 0 here.
  return pages > 0 && pageSize > 0 ? uint64_t(pages) * uint64_t(pageSize) / 1024 : 0;
}

namespace {
std::optional<uint64_t> availableMemoryOverride;

// The bytes the process has mapped, from the first field of /proc/self/statm.
uint64_t MappedBytes(uint64_t pageSize) {
  std::FILE* f = std::fopen("/proc/self/statm", "r");
  if (!f) return 0;
  unsigned long long pages = 0;
  // The first field counts pages, hence the multiplication; an unreadable file counts as nothing
  // mapped.
  const int read = std::fscanf(f, "%llu", &pages);
  std::fclose(f);
  return read == 1 ? pages * pageSize : 0;
}
}  // namespace

uint64_t AvailableMemoryBytes() {
  if (availableMemoryOverride) return *availableMemoryOverride;
  const long freePages = ::sysconf(_SC_AVPHYS_PAGES);
  const long pageSize = ::sysconf(_SC_PAGE_SIZE);
  if (pageSize <= 0) return 0;
  const uint64_t physical = freePages > 0 ? uint64_t(freePages) * uint64_t(pageSize) : 0;
  // The user address space of x86-64 Linux, or the process's limit when one is set.
  uint64_t space = uint64_t(1) << 47;
  rlimit limit{};
  // A limit of 4 GiB with 1 GiB mapped leaves 3 GiB, to which the free physical memory is added.
  if (::getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY)
    space = uint64_t(limit.rlim_cur);
  const uint64_t mapped = MappedBytes(uint64_t(pageSize));
  // The test keeps the unsigned difference from wrapping when more is mapped than the limit
  // allows.
  return physical + (space > mapped ? space - mapped : 0);
}

void SetAvailableMemoryOverride(std::optional<uint64_t> bytes) {
  availableMemoryOverride = bytes;
}

void ShowMessageBox(const std::string& text) {
  if (messageBoxHook) {
    // The hook receives the text unconverted, still in the system code page.
    messageBoxHook(text);
    return;
  }
  const std::u16string wide = MultiByteToWide(
      SystemLocaleIsSimplifiedChinese() ? kCodePageGbk : kCodePageBig5, text);
  std::fprintf(stderr, "%s\n", WideToMultiByte(kCodePageUtf8, wide).c_str());
}

// A null hook brings back the output to stderr.
void SetMessageBoxHook(void (*hook)(const std::string& text)) { messageBoxHook = hook; }

}  // namespace platform
