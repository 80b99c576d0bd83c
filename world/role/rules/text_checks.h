// Checks and repairs of names and received texts (GBK byte strings), and the shortening of
// server and account names drawn in narrow places.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Kind 1: the byte is NUL or a space. Kind 2: the pair is one of the characters names may not
// hold. Any other kind: false.
bool IsBannedNameChar(int kind, uint8_t first, uint8_t second);

// The two ASCII characters that stand in for a double-byte character the fonts cannot draw.
std::string PlaceholderPair(uint8_t lead, uint8_t trail);

// Banned or malformed characters replaced by placeholders, lengths kept; empty when the text
// ends inside a pair.
std::string RemapEditText(std::string_view text);
// The same for names the server sends, which also lose every pair led by 0xFA whose trail byte
// is 0x1E or above.
std::string RemapNameText(std::string_view text);
// Whether the pair is one of the 56 characters a name is not drawn beginning or ending with.
bool IsEdgeNameChar(uint8_t lead, uint8_t trail);
// Without single-byte NULs and spaces and eight blank-like pairs, trimmed.
std::string NormaliseGbText(std::string_view text);
// Whether a name may be used as typed.
bool IsTextAllowed(std::string_view text);

// The first 5 bytes (6 unless edition SC or HK), never cutting a double-byte character.
std::string TruncateServerName(std::string_view text);
// The first `bytes` bytes, one less when the last would be a lead byte without its trail.
std::string CutText(std::string_view text, size_t bytes);
