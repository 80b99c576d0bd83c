// The driver of every fuzz program. Built plain, it runs each input file named (a folder stands
// for the files in it, in name order) once and exits 1 if the target's goal was not met; a
// sanitizer report ends the run first. Built with AFL++ (WB_FUZZ_AFL), it runs the inputs the
// fuzzer hands it in persistent mode, many in one process, from shared memory.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/files.h"
#include "tools/fuzz/fuzz_target.h"

namespace fs = std::filesystem;

#ifdef WB_FUZZ_AFL
#include <unistd.h>  // read() for the fuzzer's macros, _exit()

__AFL_FUZZ_INIT();
#else

namespace {

// The targets may change the working folder: names are taken from where the program started.
std::vector<fs::path> InputFiles(int argc, char** argv, int first, const fs::path& start) {
  std::vector<fs::path> files;
  for (int i = first; i < argc; ++i) {
    const fs::path path = start / argv[i];
    if (!fs::is_directory(path)) {
      files.push_back(path);
      continue;
    }
    std::vector<fs::path> inFolder;
    for (const auto& entry : fs::directory_iterator(path)) {
      if (entry.is_regular_file()) inFolder.push_back(entry.path());
    }
    std::sort(inFolder.begin(), inFolder.end());
    files.insert(files.end(), inFolder.begin(), inFolder.end());
  }
  return files;
}

}  // namespace
#endif

int main(int argc, char** argv) {
  const FuzzTarget& target = TheTarget();
  const fs::path start = fs::current_path();
  int used = 0;
  if (!target.prepare(argc, argv, used)) return 2;
#ifdef WB_FUZZ_AFL
  (void)start;
  if (target.ready) target.ready();
  __AFL_INIT();
  const unsigned char* buffer = __AFL_FUZZ_TESTCASE_BUF;
  while (__AFL_LOOP(10000)) {
    const int length = __AFL_FUZZ_TESTCASE_LEN;
    target.run(std::string_view(reinterpret_cast<const char*>(buffer), size_t(length)));
  }
  // The child ends at once: the client's globals are freed in order only through the registry,
  // never by the destructors of the program's end.
  _exit(0);
#else
  const std::vector<fs::path> files = InputFiles(argc, argv, 1 + used, start);
  if (files.empty()) {
    std::fprintf(stderr, "%s: no input files\n", argv[0]);
    return 2;
  }
  std::string input;
  for (const fs::path& file : files) {
    std::fprintf(stderr, "%s\n", file.filename().c_str());
    if (!platform::ReadWholeFile(file.string(), input)) {
      std::fprintf(stderr, "%s: cannot be read\n", file.c_str());
      return 2;
    }
    target.run(input);
  }
  std::printf("%zu inputs\n", files.size());
  return target.finish() ? 0 : 1;
#endif
}
