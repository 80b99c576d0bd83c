// The steps the choice lists share: the window presets and look, the decimal number of a text,
// padded texts, lines with their attached values, and reading attached values back.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

class TVorn_Form;

namespace choice {

inline constexpr uint16_t kBlue = 31, kDark = 2113, kRed = 63488;
inline constexpr uint8_t kTextMode = 1, kListMode = 2;

// Bounds (which also resets a hidden list), picture, title and colours of preset 1..6.
void Begin(TVorn_Form& list, int32_t preset, const char* title, int32_t margin, bool large = false);
void SetSubtitle(TVorn_Form& list, const std::string& text, int32_t left);
// The whole text as a signed decimal number; false for anything else.
bool ParseDecimal(std::string_view text, int32_t& value);
// printf-style padding of one text ("%-18s").
std::string Padded(const char* format, const std::string& text);
std::string ItemName(uint16_t id);
void AddLine(TVorn_Form& list, const std::string& text, int32_t value = 0, int32_t value2 = 0,
             int32_t value3 = 0, const std::string& text2 = {});
// The attached value or text of the 0-based index; 0 or empty outside the list.
int32_t ValueAt(const std::vector<int32_t>& values, int32_t index);
std::string TextAt(const std::vector<std::string>& texts, int32_t index);
// Asks on the shared OK/cancel box; `confirmed` runs with the tag on OK only.
void Confirm(int32_t tag, const std::string& question, std::function<void(int32_t tag)> confirmed);
// A raw request: bytes, then 16-bit words low byte first.
std::string Bytes(std::initializer_list<int32_t> bytes);
std::string Word(int32_t value);
void Send(const std::string& request);
void Tell(const char* text);
// The shared list's Context as a signed value; 0 without the list.
int32_t ListContext();
// "确定选择「" + name + "」？"
std::string Question(const std::string& name);
// The shared list's attached data emptied: Texts2, and with `values` also the three value lists.
void ClearAttached(bool values);
// A log line about a malformed list text.
void LogBadText(int32_t kind, const char* what);

}  // namespace choice
