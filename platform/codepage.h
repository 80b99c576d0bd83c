// Code pages and Chinese character conversion, standing in for the Windows services.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

enum CodePage : int { kCodePageGbk = 936, kCodePageBig5 = 950, kCodePageUtf8 = 65001 };

// Multi-byte text of a code page to UTF-16 and back. Bytes the source code page cannot read and
// characters the target lacks become the target's default character ('?'). The whole text is
// converted, zero bytes included.
std::u16string MultiByteToWide(int codePage, std::string_view text);
std::string WideToMultiByte(int codePage, std::u16string_view text);
std::string GbkToUtf8(std::string_view gbk);
std::string Utf8ToGbk(std::string_view utf8);

// Simplified/traditional mapping of GBK text, character by character (never by phrase). A
// character whose other form is not in GBK stays as it is; without the dictionaries the whole
// text does.
std::string MapToSimplified(std::string_view gbk);
std::string MapToTraditional(std::string_view gbk);

// True when typed text and system messages use the simplified set (GBK): every locale but the
// Chinese traditional ones (zh_TW, zh_HK, zh_MO), taken from the first of LC_ALL, LC_CTYPE and
// LANG that is set. A desktop in C.UTF-8 or English thus types GBK. A test can override the
// answer.
bool SystemLocaleIsSimplifiedChinese();
void SetSystemLocaleOverride(std::optional<bool> simplified);

}  // namespace platform
