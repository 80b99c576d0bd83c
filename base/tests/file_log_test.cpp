/*
 * Runs the client's logs against a temporary folder and a fake clock, which makes file names and
 * line stamps predictable. OpenClientLogs creates the log folder and opens the error, warning and
 * client logs, the writers add stamped lines, and CloseClientLogs ends the run. A daily log moves
 * to a new file when a line is written on another day of the month. Failures must never reach the
 * caller: they are reported on stderr, once for each file, which the last tests count.
 */
#include "base/file_log.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/log_retention.h"
#include "tests/support/fake_clock.h"
#include "tests/support/temp_dir.h"

namespace {

using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

// "[2026/3/7 9:5:12.43] ", the stamp at the fake clock's start.
const std::string kStamp = "[2026/3/7 9:5:12.43] ";
// 【Error】 in GBK.
const std::string kErrorMark =
    "\xA1\xBE"
    "Error"
    "\xA1\xBF";

// Counts matches anywhere in the text, also inside longer names: "Log_2026" is found in
// "ErrorLog_2026" and "WarningLog_2026" as well.
size_t CountOf(const std::string& text, const std::string& part) {
  size_t count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

class ClientLogsTest : public testing::Test {
 protected:
  // The logs are global, so one left open would carry over into the next test, and the test of
  // lines before start-up needs them closed. The destructor body runs before the members go, so
  // the folder and the clock still exist here.
  ~ClientLogsTest() override { CloseClientLogs(); }

  TempDir dir_;
  FakeClock clock_;
};

TEST_F(ClientLogsTest, StartUpCreatesTheFolderAndThreeLogsNamedByTheOpeningTime) {
  OpenClientLogs(dir_.Path());

  const struct {
    Global<TFileLog>* log;
    const char* name;
  } cases[] = {{&ErrorLogFile, "log/ErrorLog_2026_3_7_9_5_12_43.log"},
               {&WarningLogFile, "log/WarningLog_2026_3_7_9_5_12_43.log"},
               {&ClientLogFile, "log/Log_2026_3_7_9_5_12_43.log"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(*c.log);
    EXPECT_EQ(platform::ResolvePath((*c.log)->FileName()), dir_ / c.name);
    EXPECT_TRUE(std::filesystem::is_regular_file(dir_ / c.name));
    EXPECT_EQ(dir_.Read(c.name), "");
  }
}

TEST_F(ClientLogsTest, WritersStampTheirLinesAndEndThemWithCrLf) {
  OpenClientLogs(dir_.Path());
  WriteErrorLog("x");
  WriteErrorLog("\xC4\xE3");
  WriteClientLog("");
  WriteClientLog("a\\b");
  // With false the line gets no stamp, but still its CR LF.
  ClientLogFile->WriteLine("raw", false);

  // The logs are still open here, so each line must have reached its file by the time the writer
  // returned.
  EXPECT_EQ(dir_.Read("log/ErrorLog_2026_3_7_9_5_12_43.log"),
            kStamp + kErrorMark + "x\r\n" + kStamp + kErrorMark + "\xC4\xE3\r\n");
  EXPECT_EQ(dir_.Read("log/Log_2026_3_7_9_5_12_43.log"),
            kStamp + "\r\n" + kStamp + "a\\b\r\nraw\r\n");
  EXPECT_EQ(dir_.Read("log/WarningLog_2026_3_7_9_5_12_43.log"), "");
}

TEST_F(ClientLogsTest, ExistingFolderIsUsedAsItIs) {
  dir_.Write("log/other.txt", "keep");
  OpenClientLogs(dir_.Path());
  WriteClientLog("x");
  EXPECT_EQ(dir_.Read("log/other.txt"), "keep");
  EXPECT_EQ(dir_.Read("log/Log_2026_3_7_9_5_12_43.log"), kStamp + "x\r\n");
}

// The part after the dot is a plain count of milliseconds, not a decimal fraction: ".43" means 43
// ms, not 430.
TEST_F(ClientLogsTest, StampCarriesMillisecondsWithoutLeadingZeros) {
  clock_.Set({2026, 11, 30, 23, 59, 59, 999});
  EXPECT_EQ(TFileLog::TimeStamp(), "[2026/11/30 23:59:59.999] ");
  clock_.Set({2026, 1, 2, 0, 0, 0, 0});
  EXPECT_EQ(TFileLog::TimeStamp(), "[2026/1/2 0:0:0.0] ");
}

TEST_F(ClientLogsTest, ANewDayOfTheMonthStartsANewFile) {
  // 23:59 plus two minutes is 0:01 on the 8th, which starts a second file named by that moment.
  // 86399999 ms after midnight is 23:59:59.999 of the same day. 31 days after 5 March is 5 April:
  // the day is 5 again, so the first file goes on.
  const struct {
    const char* what;
    platform::LocalTime opened;
    int64_t laterMs;
    const char* secondFile;  // nullptr: the second line stays in the first file
  } cases[] = {
      {"past midnight", {2026, 3, 7, 23, 59, 0, 0}, 2 * 60 * 1000, "Log_2026_3_8_0_1_0_0.log"},
      {"same day", {2026, 3, 7, 0, 0, 0, 0}, 86399999, nullptr},
      // Only the day of the month is compared.
      {"same day a month later", {2026, 3, 5, 12, 0, 0, 0}, 31LL * 86400000, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    clock_.Set(c.opened);
    OpenClientLogs(dir.Path());
    // The name and the stamp are taken before the clock moves, because the second write may switch
    // the log to another file.
    const std::string first = platform::ResolvePath(ClientLogFile->FileName());
    const std::string firstStamp = TFileLog::TimeStamp();
    WriteClientLog("a");
    clock_.Advance(c.laterMs);
    const std::string secondStamp = TFileLog::TimeStamp();
    WriteClientLog("b");
    CloseClientLogs();

    std::string firstContent;
    ASSERT_TRUE(platform::ReadWholeFile(first, firstContent));
    if (c.secondFile) {
      EXPECT_EQ(firstContent, firstStamp + "a\r\n");
      EXPECT_EQ(dir.Read(std::string("log/") + c.secondFile), secondStamp + "b\r\n");
    } else {
      EXPECT_EQ(firstContent, firstStamp + "a\r\n" + secondStamp + "b\r\n");
    }
  }
}

TEST_F(ClientLogsTest, LogThatIsNotDailyKeepsItsNameAcrossMidnight) {
  TFileLog log;
  log.SetFileName(dir_ / "plain.txt", false, "log");
  log.Open();
  clock_.Advance(24LL * 3600 * 1000);
  // The stamp follows the clock to the 8th although the file name stays.
  log.WriteLine("x");
  log.Close();
  EXPECT_EQ(log.FileName(), dir_ / "plain.txt");
  EXPECT_EQ(dir_.Read("plain.txt"), "[2026/3/8 9:5:12.43] x\r\n");
}

TEST_F(ClientLogsTest, ExistingFileIsAppendedTo) {
  dir_.Write("log/Log_2026_3_7_9_5_12_43.log", "old\r\n");
  OpenClientLogs(dir_.Path());
  WriteClientLog("new");
  EXPECT_EQ(dir_.Read("log/Log_2026_3_7_9_5_12_43.log"), "old\r\n" + kStamp + "new\r\n");
}

// Every start opens three new files; the folder keeps the newest few of each log, and the files
// of this start among them.
TEST_F(ClientLogsTest, StartsKeepABoundedNumberOfFilesOfEachLog) {
  dir_.Write("log/other.txt", "keep");
  std::vector<std::string> opened;
  for (size_t start = 0; start < kKeptLogFiles + 5; ++start) {
    // Each start gets its own file names. The first five starts fall at 9:6:13, 9:7:14, 9:8:15,
    // 9:9:16 and 9:10:17; as plain text "9_10_17" sorts before "9_6_13", so the order of the names
    // is not the order of time.
    clock_.Advance(61 * 1000);
    OpenClientLogs(dir_.Path());
    WriteClientLog("run");
    opened.push_back(std::filesystem::path(platform::ResolvePath(ClientLogFile->FileName()))
                         .filename()
                         .string());
    CloseClientLogs();
  }
  size_t logs = 0, errors = 0, warnings = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir_ / "log")) {
    const std::string name = entry.path().filename().string();
    // The match is at the start of the name, so "Log_" does not count the error and warning logs.
    logs += name.starts_with("Log_");
    errors += name.starts_with("ErrorLog_");
    warnings += name.starts_with("WarningLog_");
  }
  EXPECT_EQ(logs, kKeptLogFiles);
  EXPECT_EQ(errors, kKeptLogFiles);
  EXPECT_EQ(warnings, kKeptLogFiles);
  EXPECT_EQ(dir_.Read("log/other.txt"), "keep");
  // The newest files are the ones kept, the lines of the last start among them.
  EXPECT_FALSE(std::filesystem::exists(dir_ / ("log/" + opened[4])));
  // Of kKeptLogFiles + 5 starts the first five, 0 to 4, lose their files; number 5 is the oldest
  // one kept.
  EXPECT_TRUE(std::filesystem::exists(dir_ / ("log/" + opened[5])));
  // The clock has not moved since the last start, so the stamp taken now equals the one in the
  // file.
  EXPECT_EQ(dir_.Read("log/" + opened.back()), TFileLog::TimeStamp() + "run\r\n");
}

TEST_F(ClientLogsTest, BeforeStartUpLinesGoToStderr) {
  CaptureStderr();
  WriteErrorLog("no logs yet");
  WriteClientLog("client line");
  const std::string err = GetCapturedStderr();
  EXPECT_NE(err.find("no logs yet"), std::string::npos);
  EXPECT_NE(err.find("client line"), std::string::npos);
}

TEST_F(ClientLogsTest, WriteToAFullDiskIsReportedOnceAndDoesNotThrow) {
  const std::string name = dir_ / "full";
  // On Linux /dev/full can be opened, but writes to it fail with "no space left". The link gives
  // it a path of its own, which can be counted in the error output.
  std::filesystem::create_symlink("/dev/full", name);
  ClientLogFile.Create().SetFileName(name, false, "log");
  ClientLogFile->Open();

  CaptureStderr();
  EXPECT_NO_THROW(WriteClientLog("first"));
  EXPECT_NO_THROW(WriteClientLog("second"));
  EXPECT_NO_THROW(ClientLogFile->WriteError("third"));
  EXPECT_EQ(CountOf(GetCapturedStderr(), name), 1u);
}

TEST_F(ClientLogsTest, VanishedFolderAtTheDayChangeIsReportedOnceAndDoesNotThrow) {
  OpenClientLogs(dir_.Path());
  WriteErrorLog("before");
  std::filesystem::remove_all(dir_ / "log");
  // A full day later the date has changed but the time has not, so the next write needs a new file
  // in a folder that is gone.
  clock_.Advance(24LL * 3600 * 1000);

  CaptureStderr();
  EXPECT_NO_THROW(WriteErrorLog("after"));
  EXPECT_NO_THROW(WriteErrorLog("later"));
  EXPECT_EQ(CountOf(GetCapturedStderr(), "ErrorLog_2026_3_8_9_5_12_43.log"), 1u);
  EXPECT_FALSE(std::filesystem::exists(dir_ / "log"));
}

TEST_F(ClientLogsTest, LogsThatCannotBeCreatedReportEachOnceAndDoNotThrow) {
  CaptureStderr();
  OpenClientLogs(dir_ / "missing/parent/");  // the folder is made one level only
  EXPECT_NO_THROW(WriteErrorLog("x"));
  EXPECT_NO_THROW(WriteClientLog("y"));
  const std::string err = GetCapturedStderr();
  EXPECT_EQ(CountOf(err, "ErrorLog_"), 1u);
  // Nothing is written to the warning log, so its report comes from the attempt to open it.
  EXPECT_EQ(CountOf(err, "WarningLog_"), 1u);
  EXPECT_EQ(CountOf(err, "Log_2026"), 3u);  // each of the three, once
}

}  // namespace
