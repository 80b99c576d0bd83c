/*
 * Fills the shared selection list with the contents of a storage box and later rewrites single
 * lines of it. ShowBoxStoreList sets the look, note and procedures, adds a line and an id per
 * entry, then shows the form. RewriteBoxStoreLine replaces a text and, once an entry is used up,
 * the note.
 */
#include "windows/box_store_list.h"

#include <cstdio>

#include "base/errors.h"

namespace {

constexpr int32_t kBoxLeft = 280, kBoxTop = 85, kBoxWidth = 382, kBoxHeight = 324;
constexpr uint16_t kBoxTitleColour = 1397, kBoxHeaderColour = 0xFC00, kBoxNoteColour = 2016;
constexpr uint8_t kBoxNoteLeft = 240;
constexpr uint16_t kBoxNoteTop = 333;
constexpr uint8_t kBoxLayoutTop = 23;
constexpr uint8_t kBoxScrollingList = 2;
constexpr const char* kBoxKindNames[] = {"小型置物箱", "大型置物箱", "特大型置物箱"};

std::string BoxKindsNote(int32_t kinds) {
  return "目前已存放" + std::to_string(kinds) + "种物品";
}

}  // namespace

std::string BoxStoreLineText(const BoxStoreLine& line) {
  char text[64];
  // The padding counts bytes, not characters: "abc" with count 5 becomes abc, 21 spaces and "x 5".
  std::snprintf(text, sizeof text, "%-24s", line.name.c_str());
  return text + std::string("x ") + std::to_string(line.count);
}

void ShowBoxStoreList(uint8_t boxKind, const std::vector<BoxStoreLine>& lines,
                      const BoxStoreProcedures& procedures) {
  if (boxKind > 2) throw RangeError("box kind " + std::to_string(boxKind));
  if (!SelectionList) return;
  TVorn_Form& list = *SelectionList;
  list.SetBounds(kBoxLeft, kBoxTop, kBoxWidth, kBoxHeight);
  list.BackPictureName = "get003";
  list.Title = "按右键可输入数量";
  list.TitleColor = kBoxTitleColour;
  list.Context = boxKind;
  list.TitleTop = kBoxLayoutTop;
  list.ChosenLine = -1;
  list.Subtitle = kBoxKindNames[boxKind];
  list.SubtitleColor = kBoxHeaderColour;
  list.SubtitleTop = kBoxLayoutTop;
  list.LineHeight = kBoxLayoutTop;
  if (!lines.empty()) {
    list.Note = BoxKindsNote(int32_t(lines.size()));
    list.NoteColor = kBoxNoteColour;
    list.NoteLeft = kBoxNoteLeft;
    list.NoteTop = kBoxNoteTop;
  }
  list.OnChoose = procedures.takeOneFromBox;
  list.OnRightChoose = procedures.askBoxCount;
  list.OnHover = procedures.showBoxItemTip;
  for (const BoxStoreLine& line : lines) {
    list.AddLine(BoxStoreLineText(line));
    // Ids are pushed in step with the lines, so one index finds both.
    list.Values.push_back(line.id);
  }
  list.ShowForm(kBoxScrollingList);
}

void RewriteBoxStoreLine(int32_t entry, const BoxStoreLine& line, int32_t listed) {
  if (!SelectionList) return;
  TVorn_Form& list = *SelectionList;
  if (entry >= 1 && size_t(entry) <= list.Lines.size()) list.Lines[size_t(entry - 1)] = BoxStoreLineText(line);
  // The number of kinds changes only when an entry reaches count 0; a listed value outside 0 to 99
  // leaves the old note standing.
  if (line.count == 0 && listed >= 0 && listed < 100) list.Note = BoxKindsNote(listed);
}
