// Preloaded into the compiler while the AFL++ build runs. Debian's AFL++ instrumentation pass
// was built against the same GCC release as the installed compiler but an earlier package
// revision, and GCC refuses a plugin whose recorded configuration text differs from its own by
// so much as the package name. The shim hands the pass's plugin_init the compiler's version
// with the configuration text the pass was built with; every other field is the compiler's, so
// a pass built for another release is still refused.
#include <dlfcn.h>
#include <link.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

namespace {

// GCC's plugin_gcc_version: five texts, in this order.
struct GccVersion {
  const char* basever;
  const char* datestamp;
  const char* devphase;
  const char* revision;
  const char* configuration_arguments;
};
struct PluginArgs;
using PluginInit = int (*)(PluginArgs*, GccVersion*);

PluginInit realInit = nullptr;
std::string passConfiguration;

// The configuration text recorded in the pass's file.
std::string RecordedConfiguration(const char* path) {
  std::ifstream in(path, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const size_t at = bytes.find("../src/configure ");
  if (at == std::string::npos) return {};
  return bytes.substr(at, bytes.find('\0', at) - at);
}

int ShimInit(PluginArgs* args, GccVersion* version) {
  GccVersion seen = *version;
  if (!passConfiguration.empty()) seen.configuration_arguments = passConfiguration.c_str();
  return realInit(args, &seen);
}

using Dlsym = void* (*)(void*, const char*);
Dlsym RealDlsym() {
  static Dlsym real = reinterpret_cast<Dlsym>(dlvsym(RTLD_NEXT, "dlsym", "GLIBC_2.34"));
  if (!real) real = reinterpret_cast<Dlsym>(dlvsym(RTLD_NEXT, "dlsym", "GLIBC_2.2.5"));
  return real;
}

bool IsAflPass(void* handle) {
  link_map* map = nullptr;
  if (dlinfo(handle, RTLD_DI_LINKMAP, &map) != 0 || !map || !map->l_name) return false;
  const char* name = std::strrchr(map->l_name, '/');
  return name && std::strcmp(name, "/afl-gcc-pass.so") == 0;
}

}  // namespace

extern "C" void* dlsym(void* handle, const char* symbol) {
  void* found = RealDlsym()(handle, symbol);
  if (!found || std::strcmp(symbol, "plugin_init") != 0 || !IsAflPass(handle)) return found;
  link_map* map = nullptr;
  dlinfo(handle, RTLD_DI_LINKMAP, &map);
  realInit = reinterpret_cast<PluginInit>(found);
  passConfiguration = RecordedConfiguration(map->l_name);
  return reinterpret_cast<void*>(ShimInit);
}
