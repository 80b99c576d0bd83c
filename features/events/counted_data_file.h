// The feature data files that open with two unused bytes and a 16-bit record count, followed by
// packed fixed-size records (the exchange recipes, the card sets and their bonuses).
#pragma once

#include <cstddef>
#include <string>

// The whole records at `path`, concatenated; empty when the file is missing. A file shorter than
// its count is used as far as its records are whole, and logged with `name`.
std::string ReadCountedRecords(const std::string& path, size_t recordSize, const char* name);
