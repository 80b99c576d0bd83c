#include "windows/box_store_list.h"

#include <cstdio>

#include "base/errors.h"

namespace {

constexpr int32_t kLeft = 280, kTop = 85, kWidth = 382, kHeight = 324;
constexpr uint16_t kTitleColour = 1397, kHeaderColour = 0xFC00, kNoteColour = 2016;
constexpr uint8_t kNoteLeft = 240;
constexpr uint16_t kNoteTop = 333;
constexpr uint8_t kLayoutTop = 23;
constexpr uint8_t kScrollingList = 2;
constexpr const char* kBoxNames[] = {"小型置物箱", "大型置物箱", "特大型置物箱"};

std::string KindsNote(int32_t kinds) {
  return "目前已存放" + std::to_string(kinds) + "种物品";
}

}  // namespace

std::string BoxStoreLineText(const BoxStoreLine& line) {
  char text[64];
  std::snprintf(text, sizeof text, "%-24s", line.name.c_str());
  return text + std::string("x ") + std::to_string(line.count);
}

void ShowBoxStoreList(uint8_t boxKind, const std::vector<BoxStoreLine>& lines,
                      const BoxStoreProcedures& procedures) {
  if (boxKind > 2) throw RangeError("box kind " + std::to_string(boxKind));
  if (!SelectionList) return;
  TVorn_Form& list = *SelectionList;
  list.SetBounds(kLeft, kTop, kWidth, kHeight);
  list.BackPictureName = "get003";
  list.Title = "按右键可输入数量";
  list.TitleColor = kTitleColour;
  list.Context = boxKind;
  list.TitleTop = kLayoutTop;
  list.ChosenLine = -1;
  list.Subtitle = kBoxNames[boxKind];
  list.SubtitleColor = kHeaderColour;
  list.SubtitleTop = kLayoutTop;
  list.LineHeight = kLayoutTop;
  if (!lines.empty()) {
    list.Note = KindsNote(int32_t(lines.size()));
    list.NoteColor = kNoteColour;
    list.NoteLeft = kNoteLeft;
    list.NoteTop = kNoteTop;
  }
  list.OnChoose = procedures.takeOneFromBox;
  list.OnRightChoose = procedures.askBoxCount;
  list.OnHover = procedures.showBoxItemTip;
  for (const BoxStoreLine& line : lines) {
    list.AddLine(BoxStoreLineText(line));
    list.Values.push_back(line.id);
  }
  list.ShowForm(kScrollingList);
}

void RewriteBoxStoreLine(int32_t entry, const BoxStoreLine& line, int32_t listed) {
  if (!SelectionList) return;
  TVorn_Form& list = *SelectionList;
  if (entry >= 1 && size_t(entry) <= list.Lines.size()) list.Lines[size_t(entry - 1)] = BoxStoreLineText(line);
  if (line.count == 0 && listed >= 0 && listed < 100) list.Note = KindsNote(listed);
}
