// A greedy LZSS packer producing what the client's decoder reads: fixtures for tests, benchmarks
// and generated content.
#pragma once

#include <string>
#include <string_view>

// Packs data; with a header, the stream starts with the magic and data's length.
std::string LzssEncode(std::string_view data, bool withHeader);
