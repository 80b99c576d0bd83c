// Writes the fuzz programs' corpora, one folder each, under the folder named.
#include <cstdio>
#include <string>

#include "tools/fuzz/receive_corpus.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
    return 2;
  }
  const std::string root = std::string(argv[1]) + "/";
  std::printf("receive: %d inputs\n",
              WriteReceiveCorpus(root + "receive", root + "receive-families"));
  return 0;
}
