// seam_listing ROOT: lists the hook interfaces of the source tree at ROOT with the operations the
// client answers and those still waiting. It enforces nothing: it exits 0 whenever it could read
// the tree.
// seam_listing --layers ROOT: lists the port operations the tests' stacks of answers do not
// forward (tools/port_layers/generate_layers.py writes them) and exits 1 when there is one.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "tools/seam_listing/listing_report.h"
#include "tools/seam_listing/seam_listing.h"

namespace {

namespace fs = std::filesystem;

// The C++ sources under `root`, build folders (those holding a CMakeCache.txt) and hidden
// folders left out, sorted by path.
std::vector<SourceFile> ReadSources(const fs::path& root) {
  std::vector<SourceFile> files;
  for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator();
       ++it) {
    const fs::path& path = it->path();
    if (it->is_directory()) {
      if (path.filename().string().starts_with(".") || fs::exists(path / "CMakeCache.txt")) {
        it.disable_recursion_pending();
      }
      continue;
    }
    const fs::path extension = path.extension();
    if (!it->is_regular_file() || (extension != ".h" && extension != ".cpp")) continue;
    std::ifstream in(path, std::ios::binary);
    files.push_back({fs::relative(path, root).generic_string(),
                     std::string(std::istreambuf_iterator<char>(in), {})});
  }
  std::sort(files.begin(), files.end(),
            [](const SourceFile& a, const SourceFile& b) { return a.path < b.path; });
  return files;
}

}  // namespace

int main(int argc, char** argv) {
  const bool layers = argc == 3 && std::string_view(argv[1]) == "--layers";
  if ((argc != 2 && !layers) || !fs::is_directory(argv[argc - 1])) {
    std::fprintf(stderr, "usage: %s [--layers] SOURCE_ROOT\n", argv[0]);
    return 2;
  }
  const std::vector<SourceFile> files = ReadSources(argv[argc - 1]);
  if (layers) {
    const std::vector<MissingForwarders> missing = MissingLayerForwarders(files);
    for (const MissingForwarders& port : missing) {
      std::printf("%s: no test forwarder for", port.port.c_str());
      for (const std::string& operation : port.operations) std::printf(" %s", operation.c_str());
      std::printf("\n");
    }
    return missing.empty() ? 0 : 1;
  }
  std::fputs(ListingReport(ListSeams(files)).c_str(), stdout);
  return 0;
}
