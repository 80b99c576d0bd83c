// Gzip streams (RFC 1952) over zlib: the event texts are stored as one gzip stream each.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Inflates one gzip stream into `out`, which must come out exactly `size` bytes long; false
// (with `out` emptied) when the stream is damaged, ends early, or gives more or fewer bytes.
bool GzipInflateExact(std::string_view packed, size_t size, std::string& out);

// A gzip stream of `data` at the best compression.
std::string GzipDeflate(std::string_view data);
