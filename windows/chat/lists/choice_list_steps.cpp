/*
 * Small steps from which the list builders and option procedures are put together, working on a
 * given TVorn_Form or on the shared SelectionList. A builder calls Begin first, then sets its own
 * fields and adds lines through AddLine, which keeps the attached value lists parallel to the
 * lines. An option procedure later reads them back with ValueAt and TextAt, asks through Confirm
 * and sends what Bytes and Word have built.
 */
#include "windows/chat/lists/choice_list_steps.h"

#include <charconv>
#include <cstdio>

#include "base/file_log.h"
#include "base/item_table.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/net_port.h"
#include "ui/wb_dialogs.h"
#include "windows/chat/lists/vorn_form.h"

namespace choice {

namespace {

struct Preset {
  int32_t left, top, width, height;
  const char* picture;
};

constexpr Preset kPresets[] = {{280, 150, 353, 217, "amuse21"}, {285, 85, 295, 326, "cwugon2"},
                               {290, 115, 274, 184, "cwugon1"}, {280, 120, 290, 340, "child02"},
                               {282, 100, 464, 325, "maze"},    {150, 50, 570, 449, "lote06"}};

}  // namespace

void Begin(TVorn_Form& list, int32_t preset, const char* title, int32_t margin, bool large) {
  // The preset is not checked, so it must be 1..6: preset 2 reads kPresets[1], 295 wide and 326
  // high.
  const Preset& p = kPresets[preset - 1];
  list.SetBounds(p.left, p.top, p.width, p.height);
  list.BackPictureName = p.picture;
  list.Title = title;
  list.TitleColor = kBlue;
  list.LineColor = kDark;
  list.LineLeft = uint8_t(margin);
  list.LargeTitle = large;
}

void SetSubtitle(TVorn_Form& list, const std::string& text, int32_t left) {
  list.Subtitle = text;
  list.SubtitleColor = kRed;
  list.SubtitleLeft = uint8_t(left);
}

// from_chars takes a minus but no plus or leading space. For "12x" it stores 12 and the result is
// still false, so value is not to be used after a failure.
bool ParseDecimal(std::string_view text, int32_t& value) {
  const char* end = text.data() + text.size();
  const auto [at, error] = std::from_chars(text.data(), end, value);
  return error == std::errc() && at == end;
}

std::string Padded(const char* format, const std::string& text) {
  // Text past 255 bytes is cut, and widths count bytes, not characters.
  char buffer[256];
  std::snprintf(buffer, sizeof buffer, format, text.c_str());
  return buffer;
}

std::string ItemName(uint16_t id) {
  uint16_t index = 0;
  return GetItemDef(id, index).Name();
}

void AddLine(TVorn_Form& list, const std::string& text, int32_t value, int32_t value2,
             int32_t value3, const std::string& text2) {
  // The five pushes belong together: index i must mean the same line in all of the lists.
  list.AddLine(text);
  list.Values.push_back(value);
  list.Values2.push_back(value2);
  list.Values3.push_back(value3);
  list.Texts2.push_back(text2);
}

int32_t ValueAt(const std::vector<int32_t>& values, int32_t index) {
  return index >= 0 && size_t(index) < values.size() ? values[size_t(index)] : 0;
}

std::string TextAt(const std::vector<std::string>& texts, int32_t index) {
  return index >= 0 && size_t(index) < texts.size() ? texts[size_t(index)] : std::string();
}

void Confirm(int32_t tag, const std::string& question, std::function<void(int32_t tag)> confirmed) {
  // Without the box nothing is asked and the action does not run.
  if (!OKCancelForm) return;
  OKCancelForm->Ask(tag, question, [confirmed = std::move(confirmed)](bool ok, int32_t value) {
    if (ok) confirmed(value);
  });
}

std::string Bytes(std::initializer_list<int32_t> bytes) {
  std::string request;
  for (int32_t b : bytes) request += char(b & 0xFF);
  return request;
}

std::string Word(int32_t value) {
  // 37750 is 0x9376 and gives the bytes 76 93; bits above the low 16 are dropped.
  return {char(value & 0xFF), char(value >> 8 & 0xFF)};
}

void Send(const std::string& request) {
  Reach<NetPort>().SendRaw(request);
}

void Tell(const char* text) {
  Reach<ChatPort>().AddNotice(text, 0);
}

int32_t ListContext() {
  return SelectionList ? int32_t(SelectionList->Context) : 0;
}

std::string Question(const std::string& name) {
  return "确定选择「" + name + "」？";
}

void ClearAttached(bool values) {
  if (!SelectionList) return;
  SelectionList->Texts2.clear();
  if (!values) return;
  SelectionList->Values.clear();
  SelectionList->Values2.clear();
  SelectionList->Values3.clear();
}

void LogBadText(int32_t kind, const char* what) {
  WriteClientLog("choice list " + std::to_string(kind) + ": " + what);
}

}  // namespace choice
