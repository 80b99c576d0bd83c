// Writes the fuzz programs' corpora, one folder each, under the folder named.
#include <cstdio>
#include <string>

#include "tools/fuzz/content_corpus.h"
#include "tools/fuzz/receive_corpus.h"
#include "tools/fuzz/settings_corpus.h"
#include "tools/fuzz/widgets_corpus.h"

int main(int argc, char** argv) {
  // Wrong usage ends with 2 before argv[1] is read.
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
    return 2;
  }
  const std::string root = std::string(argv[1]) + "/";
  // One count covers all three receive folders. A write that fails in this writer ends the program
  // with 1, so the corpora below are then not written.
  std::printf(
      "receive: %d inputs\n",
      WriteReceiveCorpus(root + "receive", root + "receive-families", root + "receive-battles"));
  std::printf("content: %d inputs\n", WriteContentCorpus(root + "content"));
  std::printf("widgets: %d inputs\n", WriteWidgetCorpus(root + "widgets"));
  std::printf("settings: %d inputs\n", WriteSettingsCorpus(root + "settings"));
  return 0;
}
