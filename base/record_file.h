// Small data tables: a file of a record count (4 bytes signed, or 2 bytes unsigned) followed by
// packed fixed-size records.
#pragma once

#include <cstddef>
#include <string>

enum class RecordFileResult { Loaded, Missing, Malformed };
enum class RecordCount { kInt32, kUint16 };

// Reads the whole table at `path` into `records` (count × recordSize bytes). A negative count,
// or a file shorter than its count announces, is Malformed: it is logged with `tableName` and
// `records` is left empty, so a bad file is never half used.
RecordFileResult ReadRecordFile(const std::string& path, size_t recordSize, std::string& records,
                                const char* tableName,
                                RecordCount countField = RecordCount::kInt32);

// The same for a table of at most `capacity` records that is used as far as it is whole: a count
// above the capacity or above the whole records present is cut to both and logged; only a
// missing count or a negative one is Malformed.
RecordFileResult ReadCappedRecordFile(const std::string& path, size_t recordSize, size_t capacity,
                                      std::string& records, const char* tableName,
                                      RecordCount countField = RecordCount::kInt32);
