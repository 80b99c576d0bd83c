// The errors the client raises to a caller. Everything that is "refused with an error" in the
// client's rules throws one of these; callers that must go on catch them.
#pragma once

#include <stdexcept>
#include <string>
#include <utility>

// An index, position or length outside what the data holds; arithmetic that would overflow.
struct RangeError : std::out_of_range {
  using std::out_of_range::out_of_range;
};
// A file could not be opened.
struct FileOpenError : std::runtime_error {
  using std::runtime_error::runtime_error;
};
// A read ran past the end of a file or stream, or a file is shorter than it claims.
struct StreamError : std::runtime_error {
  using std::runtime_error::runtime_error;
};
// A file could not be created or written.
struct InOutError : std::runtime_error {
  using std::runtime_error::runtime_error;
};
// A sorted list refused an entry (a duplicate name).
struct ListError : std::runtime_error {
  using std::runtime_error::runtime_error;
};
// A data file that is missing, or whose content is not what its format needs (cut short, a
// directory pointing outside it). `file` is its name as the client opened it, so that the
// player can be told which file it is.
struct DataFileError : StreamError {
  DataFileError(const std::string& what, std::string fileName, bool isMissing)
      : StreamError(what), file(std::move(fileName)), missing(isMissing) {}
  std::string file;
  bool missing;
};
