/*
 * Rebuilds a tabbed item list from packed records and reacts when a line is hovered over. The
 * rebuild keeps the records whose item belongs to the tab and fills the lines, names and value
 * columns in step, so one index finds the same item in each. One hover procedure reads such
 * columns and shows the item at once; the other only notes line and time for a later tip.
 */
#include "windows/chat/lists/list_companions.h"

#include <cstdio>
#include <string>

#include "base/byte_order.h"
#include "base/item_table.h"
#include "base/now_time.h"
#include "ui/vorn_scroll.h"
#include "windows/chat/lists/vorn_form.h"
#include "windows/items/item_info_form.h"
#include "world/role/rules/item_rules.h"

namespace {

constexpr size_t kTabRecordSize = 7;

// The tabs are the bags 1 to 4 of the items' kinds.
bool InTab(uint8_t tab, uint8_t kind) {
  return tab >= 1 && tab <= 4 && BagOfKind(kind) == tab;
}

// Widths count bytes, not characters, and a result of 128 bytes or more is cut to fit the buffer.
std::string Padded(const char* format, const std::string& text) {
  char buffer[128];
  std::snprintf(buffer, sizeof buffer, format, text.c_str());
  return buffer;
}

}  // namespace

void RebuildTabList(TVorn_Form& list, uint8_t tab) {
  list.ClearLines();
  list.ScrollBar->Position = 0;
  const std::string& raw = list.RawListText;
  int32_t n = 0;
  for (size_t at = 0; at + kTabRecordSize <= raw.size(); at += kTabRecordSize) {
    const char* record = raw.data() + at;
    const uint16_t id = LoadLe16(record);
    const uint8_t count = uint8_t(record[2]);
    const uint16_t points = LoadLe16(record + 3);
    const uint16_t remaining = LoadLe16(record + 5);
    uint16_t index = 0;
    const ItemDef& item = GetItemDef(id, index);
    if (!InTab(tab, item.Kind())) continue;
    // Counts only the records kept, so the shown numbers run without gaps and the scroll bar gets
    // the filtered total.
    ++n;
    const std::string name = item.Name();
    list.AddLine(Padded("%-20s", std::to_string(n) + "." + name) +
                 Padded("%8s", std::to_string(points) + "点") + "/" + std::to_string(count) + "个" +
                 Padded(count <= 1 ? "%13s" : "%12s", std::to_string(remaining)));
    list.Texts2.push_back(name);
    list.Values.push_back(id);
    list.Values2.push_back(0);
    list.Values3.push_back(item.MaxCount());
  }
  list.ScrollBar->ResetPosition();
  list.ScrollBar->SetCount(n);
}

void ShowLineItemTip(TVorn_Form& list, int32_t index) {
  if (!ItemInfoForm) return;
  if (ItemInfoForm->Visible && index == list.HoverLine) return;
  const size_t i = size_t(index);
  if (index < 0 || i >= list.Values.size() || i >= list.Values2.size() ||
      i >= list.Values3.size()) {
    return;
  }
  const int32_t id = list.Values[i], value = list.Values2[i], count = list.Values3[i];
  // Checked before the narrowing casts below; otherwise an id of 65536 would wrap to item 0.
  if (id < 0 || id > 65535 || value < 0 || value > 65535 || count < 0 || count > 255) return;
  ItemInfoForm->ShowItemInfo(uint16_t(id), uint16_t(value), -1, 210, 80, uint8_t(count));
}

void ShowSharkGearTip(TVorn_Form& list, int32_t index) {
  if (index == -1) return;
  // While a tip is pending, no other line replaces it or restarts its time.
  if ((list.TipLine != -1 && index == list.TipLine) || list.TipPending) return;
  list.TipLine = index;
  list.TipSince = wb_NowTime;
  list.TipPending = true;
}
