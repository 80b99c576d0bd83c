// The data-file checksums the client reports after a login and whenever the server asks: one
// 32-bit value for each of seventeen data files, in three modes that the server computes the
// same way (this module is what both ends share).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

inline constexpr size_t kChecksumFileCount = 17;
inline constexpr size_t kChecksumBlock = 8000;

// The files, relative to the data folder, in the order of the report.
const std::array<const char*, kChecksumFileCount>& ChecksumFiles();

// The checksum of one file in a mode (0, 1 or 2; any other mode gives 0): the absolute value of
// a signed 32-bit running sum. The file is read in blocks of 8,000 bytes and the byte pattern
// restarts with every block. None, with an error-log line, when the file cannot be read or the
// running sum leaves the signed 32-bit range; the server computes the same sum, so no other
// value would match its own.
std::optional<uint32_t> FileChecksum(const std::string& fileName, uint8_t mode);

// The 68-byte report: the seventeen checksums of the data folder's files, 4 bytes each,
// little-endian; none when one of them has no checksum, and then nothing is reported. That
// file's name (as listed) goes to `failedFile` when given.
std::optional<std::string> BuildDataChecksums(uint8_t mode, std::string* failedFile = nullptr);
