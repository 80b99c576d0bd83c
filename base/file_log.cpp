/*
 * Writes text lines to log files and switches a daily log to a new file when the day changes. The
 * name must be set before the file is opened; after that every line goes through WriteRaw, which
 * checks the day, writes and flushes. The three client logs are created together at start-up, and
 * the free functions fall back to stderr while a log does not exist.
 */
#include "base/file_log.h"

#include <cstdio>

#include "base/log_retention.h"
#include "platform/clock.h"

void TFileLog::SetFileName(const std::string& baseName, bool daily, const std::string& extension) {
  baseName_ = baseName;
  fileName_ = baseName;
  if (!daily) {
    daily_ = false;
    return;
  }
  const platform::LocalTime now = platform::GetLocalTime();
  day_ = now.day;
  char suffix[96];
  std::snprintf(suffix, sizeof suffix, "_%d_%d_%d_%d_%d_%d_%d.", now.year, now.month, now.day,
                now.hour, now.minute, now.second, now.millisecond);
  fileName_ += suffix;
  // The suffix already ends in a dot, so the extension is given without one.
  fileName_ += extension;
}

void TFileLog::Open() {
  if (!file_.Open(fileName_, platform::File::Mode::Append)) ReportFailure("cannot open");
}

void TFileLog::Close() {
  file_.Close();
}

std::string TFileLog::TimeStamp() {
  const platform::LocalTime now = platform::GetLocalTime();
  char stamp[96];
  std::snprintf(stamp, sizeof stamp, "[%d/%d/%d %d:%d:%d.%d] ", now.year, now.month, now.day,
                now.hour, now.minute, now.second, now.millisecond);
  return stamp;
}

void TFileLog::WriteLine(const std::string& text, bool stamped) {
  WriteRaw(stamped ? TimeStamp() + text : text);
}

void TFileLog::WriteError(const std::string& text) {
  WriteRaw(TimeStamp() + "【Error】" + text);
}

void TFileLog::WriteRaw(const std::string& line) {
  const int today = platform::GetLocalTime().day;
  // Only the day of the month is compared, and only when a line is written, so a day without lines
  // leaves no file. The stamp was made before this check, so a line written around midnight can
  // carry the old day in the new file.
  if (daily_ && today != day_) {
    day_ = today;
    Close();
    // Starts again from the base name, so that suffixes do not pile up; the extension is "log"
    // whatever was set before.
    SetFileName(baseName_, true, "log");
    Open();
  }
  if (!file_.IsOpen()) {
    ReportFailure("not open");
    return;
  }
  // The flush is where a full disk shows; a line that did not reach the file is a failure.
  if (file_.Write(line.data(), line.size()) && file_.Write("\r\n", 2) && file_.Flush()) {
    // A success arms the report again, so a later failure is shown once more.
    failureReported_ = false;
  } else {
    ReportFailure("cannot write");
  }
}

void TFileLog::ReportFailure(const char* what) {
  // One report covers a whole run of failures; a failed Open therefore keeps the "not open" of the
  // following lines quiet.
  if (failureReported_) return;
  failureReported_ = true;
  std::fprintf(stderr, "log file %s: %s; its lines are dropped\n", fileName_.c_str(), what);
}

void OpenClientLogs(const std::string& folderPrefix) {
  const std::string folder = folderPrefix + "log";
  // Fails when the folder exists; any other failure shows as the logs' open failures below.
  platform::CreateDirectory(folder);
  static constexpr struct {
    Global<TFileLog>* log;
    const char* name;
  } kLogs[] = {
      {&ErrorLogFile, "ErrorLog"}, {&WarningLogFile, "WarningLog"}, {&ClientLogFile, "Log"}};
  for (const auto& entry : kLogs) {
    // Room for the file this start opens.
    RemoveOldLogs(folder, entry.name, kKeptLogFiles - 1);
    TFileLog& log = entry.log->Create();
    // The name comes first, since Open uses whatever name is set.
    log.SetFileName(folder + "\\" + entry.name, true, "log");
    log.Open();
  }
}

void CloseClientLogs() {
  ErrorLogFile.Free();
  WarningLogFile.Free();
  ClientLogFile.Free();
}

namespace {
void WriteTo(Global<TFileLog>& log, const std::string& text, bool error) {
  // True before OpenClientLogs and again after CloseClientLogs.
  if (!log) {
    if (error) std::fputs("Error: ", stderr);
    std::fwrite(text.data(), 1, text.size(), stderr);  // texts may hold zero bytes
    std::fputc('\n', stderr);
  } else if (error) {
    log->WriteError(text);
  } else {
    log->WriteLine(text);
  }
}
}  // namespace

void WriteErrorLog(const std::string& text) {
  WriteTo(ErrorLogFile, text, true);
}
void WriteClientLog(const std::string& text) {
  WriteTo(ClientLogFile, text, false);
}
