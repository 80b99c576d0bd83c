/*
 * Lists the contents of a storage box and sends the requests to take pieces out. ShowBoxStoreList
 * keeps the records in BoxStoreTakes and writes one text per record into the shared SelectionList,
 * so screen line n and record n must stay in step. Choosing a line takes one piece at once; the
 * right choice asks for a number first, with the line kept in BoxStoreTakes->choice until the
 * answer arrives. Sending a request changes no count here: RewriteBoxStoreLine puts new figures
 * into both places.
 */
#include "windows/items/box_store_list.h"

#include <cstdio>

#include "base/errors.h"
#include "base/item_table.h"
#include "net/msg_sender.h"
#include "ui/ports/chat_port.h"
#include "ui/wb_dialogs.h"
#include "windows/chat/lists/vorn_form.h"
#include "windows/items/item_info_form.h"
#include "world/role/own_role.h"

namespace {

constexpr int32_t kBoxLeft = 280, kBoxTop = 85, kBoxWidth = 382, kBoxHeight = 324;
constexpr uint16_t kBoxTitleColour = 1397, kBoxHeaderColour = 0xFC00, kBoxNoteColour = 2016;
constexpr uint16_t kBoxLineColour = 0xFFFF;
constexpr uint8_t kBoxNoteLeft = 240, kBoxLineLeft = 45;
constexpr uint16_t kBoxNoteTop = 333;
constexpr uint8_t kBoxLayoutTop = 23;
constexpr uint8_t kBoxScrollingList = 2;
constexpr const char* kBoxKindNames[] = {"小型置物箱", "大型置物箱", "特大型置物箱"};
constexpr int32_t kMostPiecesHeld = 300;
constexpr uint8_t kTakeCode = 0x31, kTakeSub = 0x78;

std::string BoxKindsNote(int32_t kinds) {
  return "目前已存放" + std::to_string(kinds) + "种物品";
}

// Lines count from 1; 0, a line past the end or no stored records give null. A non-null result
// therefore also proves that BoxStoreTakes exists, which the callers rely on.
const BoxStoreLine* BoxRecordAt(int32_t line) {
  if (!BoxStoreTakes || line < 1 || size_t(line) > BoxStoreTakes->lines.size()) return nullptr;
  return &BoxStoreTakes->lines[size_t(line) - 1];
}

void BoxRefusal(const char* text, int32_t colour = 0) {
  Reach<ChatPort>().AddNotice(text, colour);
}

// The role's room for `count` more pieces of the item: its bags, all it holds, its load.
bool HasRoomFor(const Twb_Role& role, uint16_t id, int32_t count) {
  if (role.CountBagItems() > kMostPiecesHeld) {
    BoxRefusal("空间或负重不足");
    return false;
  }
  // Exactly 300 is still allowed: 295 held plus 5 passes, plus 6 is refused.
  if (role.CountAllItems() + count > kMostPiecesHeld) {
    BoxRefusal("空间不足", 2);
    return false;
  }
  uint16_t index = 0;
  // Multiplied in 64 bits, so a large typed count cannot overflow before the comparison.
  const int64_t weight = int64_t(GetItemDef(id, index).Weight()) * count;
  if (role.GetItemsWeight() + weight > CarryCapacityOf(role)) {
    BoxRefusal("空间或负重不足");
    return false;
  }
  return true;
}

void SendTake(uint8_t boxKind, const BoxStoreLine& record, const std::string& amount) {
  if (!MsgSender) return;
  std::string m{char(kTakeCode), char(kTakeSub), char(boxKind)};
  // Id and value go low byte first, so id 0x1234 is sent as 34 12. The amount comes ready-made
  // from the caller: one byte from TakeOneFromBox, two from TakeFromBoxEntered.
  m += char(record.id & 0xFF), m += char(record.id >> 8);
  m += char(record.value & 0xFF), m += char(record.value >> 8);
  m += char(record.byte);
  MsgSender->SendRaw(m + amount);
}

void KeepBoxListModal(TVorn_Form& list) {
  if (MenuHandler) MenuHandler->SetModal(1, &list);
}

}  // namespace

std::string BoxStoreLineText(const BoxStoreLine& line) {
  char text[64];
  // The padding to 24 counts bytes and lines up the "x" column; a name over 63 bytes is cut to fit
  // the buffer.
  std::snprintf(text, sizeof text, "%-24s", line.name.c_str());
  return text + std::string("x ") + std::to_string(line.count);
}

void ShowBoxStoreList(uint8_t boxKind, const std::vector<BoxStoreLine>& lines) {
  // Refused before any state changes, because the kind indexes the three box names below.
  if (boxKind > 2) throw RangeError("box kind " + std::to_string(boxKind));
  (BoxStoreTakes ? *BoxStoreTakes : BoxStoreTakes.Create()).lines = lines;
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
  list.SubtitleLeft = kBoxLayoutTop;
  list.SubtitleTop = kBoxLayoutTop;
  list.LineColor = kBoxLineColour;
  list.LineLeft = kBoxLineLeft;
  // Neither kind of choice closes the list, so several takes can follow one another.
  list.CloseOnChoose = list.CloseOnRightChoose = false;
  if (!lines.empty()) {
    list.Context3 = uint32_t(lines.size());
    list.Note = BoxKindsNote(int32_t(lines.size()));
    list.NoteColor = kBoxNoteColour;
    list.NoteLeft = kBoxNoteLeft;
    list.NoteTop = kBoxNoteTop;
  }
  list.OnChoose = [&list](int32_t line) { TakeOneFromBox(list, line); };
  list.OnRightChoose = [&list](int32_t line) { AskBoxCount(list, line); };
  // Hover passes a 0-based index, while the two choose callbacks pass 1-based lines.
  list.OnHover = [&list](int32_t index) { ShowBoxItemTip(list, index); };
  for (const BoxStoreLine& line : lines) {
    list.AddLine(BoxStoreLineText(line));
    list.Values.push_back(line.id);
  }
  list.ShowForm(kBoxScrollingList);
}

// A record that has run out keeps its line, shown as "x 0", so the numbers of the lines after it
// do not shift. The note with the number of kinds is rewritten only then, and only for a listed
// value of 0..99.
void RewriteBoxStoreLine(int32_t entry, const BoxStoreLine& line, int32_t listed) {
  if (BoxStoreTakes && entry >= 1 && size_t(entry) <= BoxStoreTakes->lines.size()) {
    BoxStoreTakes->lines[size_t(entry) - 1] = line;
  }
  if (!SelectionList) return;
  TVorn_Form& list = *SelectionList;
  if (entry >= 1 && size_t(entry) <= list.Lines.size())
    list.Lines[size_t(entry - 1)] = BoxStoreLineText(line);
  if (line.count == 0 && listed >= 0 && listed < 100) list.Note = BoxKindsNote(listed);
}

void TakeOneFromBox(TVorn_Form& list, int32_t line) {
  const BoxStoreLine* record = BoxRecordAt(line);
  // An emptied record is still listed, so a count of zero has to be stopped here.
  if (!record || record->count == 0 || !wb_Role1) return;
  const bool room = HasRoomFor(*wb_Role1, record->id, 1);
  list.HoverHighlight = true;
  if (!room) return;
  BoxStoreTakes->choice = line;
  SendTake(uint8_t(list.Context), *record, std::string(1, '\1'));
}

void AskBoxCount(TVorn_Form& list, int32_t line) {
  const BoxStoreLine* record = BoxRecordAt(line);
  if (!record || !TextInputForm) return;
  // Stored because the number arrives later, through a callback that is not told the line. The
  // hover highlight stays off until TakeFromBoxEntered turns it on again.
  BoxStoreTakes->choice = line;
  list.HoverHighlight = false;
  TextInputForm->AskNumber(
      "您将提领" + record->name + "  请输入数量 1.." + std::to_string(record->count), 0,
      [&list](bool ok, int32_t count) { TakeFromBoxEntered(list, ok, count); });
}

void TakeFromBoxEntered(TVorn_Form& list, bool ok, int32_t count) {
  list.HoverHighlight = true;
  // Looked up anew rather than kept from the question, so the comparison below uses the count as
  // it stands when the answer comes.
  const BoxStoreLine* record = BoxRecordAt(BoxStoreTakes ? BoxStoreTakes->choice : 0);
  if (!record || !wb_Role1) return;
  if (!HasRoomFor(*wb_Role1, record->id, count)) return;
  BoxStoreTakes->quantity = count;
  // An empty entry (-1), zero or a cancel sends nothing; a negative count never goes out.
  if (!ok || count <= 0) return KeepBoxListModal(list);
  if (record->count < count) {
    Reach<ChatPort>().AddNotice("您没有那么多 " + record->name + " 请重新输入", 0);
    return KeepBoxListModal(list);
  }
  SendTake(uint8_t(list.Context), *record,
           std::string{char(count & 0xFF), char((count >> 8) & 0xFF)});
  KeepBoxListModal(list);
}

void ShowBoxItemTip(TVorn_Form& list, int32_t index) {
  if (!ItemInfoForm) return;
  // Hovering on over the same line leaves the open tip alone instead of showing it again.
  if (ItemInfoForm->Visible && index == list.HoverLine) return;
  const BoxStoreLine* record = BoxRecordAt(index + 1);
  if (!record) return;
  // Placed 100 pixels left of the list, at x 180 while the list stands at 280.
  ItemInfoForm->ShowItemInfo(record->id, record->value, -1, list.Left - 100, list.Top,
                             record->byte);
}
