// The data-file checksums the client reports after a login and whenever the server asks: one
// 32-bit value for each of seventeen data files, in three modes that the server computes the
// same way (this module is what both ends share).
#pragma once

#include <array>
#include <cstdint>
#include <string>

inline constexpr size_t kChecksumFileCount = 17;
inline constexpr size_t kChecksumBlock = 8000;

// The files, relative to the data folder, in the order of the report.
const std::array<const char*, kChecksumFileCount>& ChecksumFiles();

// The checksum of one file in a mode (0, 1 or 2; any other mode gives 0). The file is read in
// blocks of 8,000 bytes and the byte pattern restarts with every block. A file that cannot be
// read is logged and counts 0, so the login goes on.
uint32_t FileChecksum(const std::string& fileName, uint8_t mode);

// The 68-byte report: the seventeen checksums of the data folder's files, 4 bytes each,
// little-endian.
std::string BuildDataChecksums(uint8_t mode);
