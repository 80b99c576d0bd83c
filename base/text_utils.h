// Small text helpers of the account requests, the table loaders and the time displays.
// Texts are GBK byte strings.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The lines of a text file, each without its "\n" or "\r\n"; a last line without a line end
// counts, and a text ending in a line end has no empty line after it.
std::vector<std::string> SplitTextLines(std::string_view text);
// The decimal integer the text spells (leading blanks, an optional sign, digits); 0 when it
// spells none or the value does not fit in 32 bits.
int32_t TextToInt(std::string_view text);
// The number a name of decimal digits alone stands for, within 32 bits; none for any other name
// (empty, signed, blanks, other characters).
std::optional<int32_t> DecimalName(std::string_view name);
// The text without the bytes up to 0x20 at either end.
std::string TrimBlanks(std::string_view text);
// Blanks removed and the bytes 'A'..'Z' lowered, whatever character they belong to.
std::string NormalizeAccount(std::string_view text);
// Only digits once the bytes up to 0x20 are trimmed from both ends; an empty text counts.
bool IsDigitText(std::string_view text);
// The n-th (from 1) of the fields that `delimiter` separates; empty when there is none.
std::string NthField(std::string_view text, int32_t n, std::string_view delimiter);
// The letters 'a'..'z' raised, the bytes of double-byte characters left as they are.
std::string UpperCaseText(std::string_view text);
// The account as the login request and the payment pages carry it: a numeric account becomes
// the prefix and eight digits, letters followed by digits become the letters and eight digits.
std::string AccountForm(std::string_view account, std::string_view prefix);
// The version string of a file's version resource; empty when the file has none.
std::string GetFileVersionText(const std::string& fileName);
// The days, hours, minutes and seconds of a duration, each only when not 0, followed by its
// unit; empty for 0.
std::string FormatTimeParts(uint32_t seconds, const std::array<const char*, 4>& units);
