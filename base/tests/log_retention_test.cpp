/*
 * Checks that log cleanup keeps the given number of newest files and removes the older ones. A log
 * belongs to a base name when the name is followed by seven numbers and ".log", and its age comes
 * from those numbers, not from the file's own time. Each test fills a temporary folder, runs the
 * cleanup once and compares the names left.
 */
#include "base/log_retention.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/temp_dir.h"

namespace {

std::vector<std::string> Names(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  // The directory iterator gives no fixed order, so the names are sorted before they are compared.
  std::sort(names.begin(), names.end());
  return names;
}

// The time in the name decides, number by number: a name's text order is not its age.
TEST(LogRetention, TheOldestByTheTimeInTheirNamesAreRemoved) {
  TempDir dir;
  for (const char* name : {"Log_2026_10_1_0_0_0_0.log", "Log_2026_9_30_23_59_59_999.log",
                           "Log_2026_12_14_1_49_2_359.log", "Log_2026_12_14_1_49_25_800.log",
                           "Log_2025_12_31_0_0_0_0.log"}) {
    dir.Write(std::string("log/") + name, "");
  }
  // Three of five stay. December 2025 and 30 September 2026 go, although "9" sorts after "10" as
  // text.
  RemoveOldLogs(dir / "log", "Log", 3);
  // The list is in text order, where "25_" comes before "2_" because a digit sorts before an
  // underscore.
  EXPECT_EQ(Names(dir / "log"),
            (std::vector<std::string>{"Log_2026_10_1_0_0_0_0.log", "Log_2026_12_14_1_49_25_800.log",
                                      "Log_2026_12_14_1_49_2_359.log"}));
}

// Only the base name's logs count and go; whatever else lies in the folder stays.
TEST(LogRetention, OtherFilesAreNeitherCountedNorRemoved) {
  const std::vector<std::string> others = {
      "ErrorLog_2020_1_1_0_0_0_0.log",  // another log's
      "Log_2020_1_1_0_0_0.log",         // six numbers
      "Log_2020_1_1_0_0_0_0_0.log",     // eight
      "Log_2020_1_1_0_0_0_x.log",
      "Log_2020_1_1_0_0_0_0.txt",
      "Log__2020_1_1_0_0_0_0.log",
      "LogOld_2020_1_1_0_0_0_0.log",
      "Log_2020_1_1_0_0_0_-1.log",
      "notes.txt",
      "Log_2020_1_1_0_0_0_99999999999.log",  // a number past its field
      "Log",
      "Log_",
      "Log_.log",
      "Log_2020_1_1_0_0_0_.log",
  };
  TempDir dir;
  for (const std::string& name : others) dir.Write("log/" + name, "keep");
  dir.Write("log/Log_2026_1_1_0_0_0_0.log", "");
  dir.Write("log/Log_2026_1_2_0_0_0_0.log", "");
  // Of the two real logs only the newer may stay. Counting any of the other files would change
  // which ones are removed.
  RemoveOldLogs(dir / "log", "Log", 1);
  std::vector<std::string> left = others;
  left.push_back("Log_2026_1_2_0_0_0_0.log");
  std::sort(left.begin(), left.end());
  EXPECT_EQ(Names(dir / "log"), left);
}

TEST(LogRetention, AMissingFolderOrFewLogsChangeNothing) {
  TempDir dir;
  // A limit of 0 would remove every log, yet a missing folder is no error.
  EXPECT_NO_THROW(RemoveOldLogs(dir / "missing", "Log", 0));
  dir.Write("log/Log_2026_1_1_0_0_0_0.log", "");
  RemoveOldLogs(dir / "log", "Log", 1);
  EXPECT_EQ(Names(dir / "log"), std::vector<std::string>{"Log_2026_1_1_0_0_0_0.log"});
}

}  // namespace
