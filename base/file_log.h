// Daily log files: a text file named after the moment it was opened, a time stamp on every
// line, and a new file when the local day of the month changes.
//
// Logging must never take the client down: a file that cannot be opened or written is reported
// once on stderr and the line is dropped; nothing here throws.
#pragma once

#include <string>

#include "base/globals.h"
#include "platform/files.h"

class TFileLog {
 public:
  // Logs are named to the millisecond; the three logs of a run differ by base name and a
  // restart cannot fall into the same millisecond, so no pause is taken to keep names apart.
  TFileLog() = default;

  // daily: the name gets the local time and extension, and a new file starts each day;
  // otherwise the base name is the file name as it is.
  void SetFileName(const std::string& baseName, bool daily, const std::string& extension);
  void Open();  // appends to the file, creating it when missing
  void Close();
  static std::string TimeStamp();  // "[y/m/d h:m:s.ms] "
  void WriteLine(const std::string& text, bool stamped = true);
  void WriteError(const std::string& text);
  void WriteRaw(const std::string& line);  // line + CR LF, flushed

  const std::string& FileName() const { return fileName_; }

 private:
  void ReportFailure(const char* what);

  platform::File file_;
  std::string fileName_;
  std::string baseName_;
  int day_ = 0;
  bool daily_ = true;
  bool failureReported_ = false;  // until the next line that reaches the file
};

inline Global<TFileLog> ErrorLogFile;
inline Global<TFileLog> WarningLogFile;  // created empty at every start, never written
inline Global<TFileLog> ClientLogFile;

// Start-up of the three logs in the folder "log" under folderPrefix ("" = working directory,
// otherwise a folder name ending in a separator); the folder is created when missing, and the
// oldest files of each log are removed so that kKeptLogFiles of it remain.
void OpenClientLogs(const std::string& folderPrefix);
void CloseClientLogs();

// The two writers the whole client uses. Before the logs exist the line goes to stderr.
void WriteErrorLog(const std::string& text);
void WriteClientLog(const std::string& text);
