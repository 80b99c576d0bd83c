// make_content ROOT: writes the sample content of the client into ROOT/share and the program
// folder's files into ROOT/zazor. Copy the client executable into ROOT/zazor and start it there.
#include <cstdio>
#include <exception>

#include "tools/make_content/make_content.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s ROOT\n", argv[0]);
    return 2;
  }
  try {
    MakeContent(argv[1]);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "make_content: %s\n", e.what());
    return 1;
  }
  std::printf("Content written to %s/%s and %s/%s\n", argv[1], kDataFolder, argv[1],
              kProgramFolder);
  return 0;
}
