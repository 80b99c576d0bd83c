// A replay kept on disk: a digest of the state's text after every step, and the whole text at
// the steps that matter, so a difference names its step and can be read. After a deliberate
// change of what a step does, rewrite the stored text with WB_WRITE_REPLAYS=1 and read the
// difference before committing it.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "platform/files.h"

inline uint64_t ReplayDigest(const std::string& text) {
  uint64_t h = 1469598103934665603ull;
  for (unsigned char c : text) h = (h ^ c) * 1099511628211ull;
  return h;
}

// "@ step digest" per step; a full step's text follows its line, each line after "| ".
inline std::string StoredReplayForm(const std::vector<std::string>& texts,
                                    const std::vector<int32_t>& fullSteps) {
  std::string out;
  for (size_t step = 0; step < texts.size(); ++step) {
    char digest[20];
    std::snprintf(digest, sizeof digest, "%016" PRIx64, ReplayDigest(texts[step]));
    out += "@ " + std::to_string(step) + " " + digest + "\n";
    if (std::ranges::find(fullSteps, int32_t(step)) == fullSteps.end()) continue;
    std::istringstream lines(texts[step]);
    for (std::string line; std::getline(lines, line);) out += "| " + line + "\n";
  }
  return out;
}

// The stored form of the file against this run's, line by line; with WB_WRITE_REPLAYS set the
// file is rewritten instead and the test skipped.
inline void ExpectStoredReplay(const std::string& path, const std::string& now) {
  if (std::getenv("WB_WRITE_REPLAYS")) {
    ASSERT_TRUE(platform::WriteWholeFile(path, now));
    GTEST_SKIP() << "stored text rewritten: " << path;
  }
  std::string stored;
  ASSERT_TRUE(platform::ReadWholeFile(path, stored)) << path;
  std::istringstream a(stored), b(now);
  std::string lineA, lineB, step = "?";
  while (true) {
    const bool moreA = bool(std::getline(a, lineA)), moreB = bool(std::getline(b, lineB));
    if (!moreA && !moreB) break;
    if (moreB && lineB.rfind("@ ", 0) == 0) step = lineB.substr(2, lineB.find(' ', 2) - 2);
    ASSERT_EQ(lineA, lineB) << "step " << step;
  }
}
