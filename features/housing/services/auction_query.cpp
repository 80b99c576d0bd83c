/*
 * Turns the text of the auction prompt into a two-byte item id for the server and keeps the file
 * of recent names. AuctionQueryEntered settles the text step by step: the cancelling "0", the
 * name's place in the item table, its category, and only then the request. The name must be in
 * Panel().lastQueryName before RememberLookUpItem runs, because that function takes it from there
 * and not from a parameter.
 */
#include "features/housing/services/auction_query.h"

#include <string_view>
#include <vector>

#include "base/byte_order.h"
#include "base/file_log.h"
#include "base/item_table.h"
#include "base/port.h"
#include "base/text_utils.h"
#include "net/requests_services.h"
#include "platform/replace_file.h"
#include "ui/look_up_items.h"
#include "ui/ports/chat_port.h"
#include "windows/chat/lists/panel_values.h"

namespace {

constexpr uint8_t kItemQuery = 17;
constexpr size_t kLookUpItemLines = 100;

void SendItemQuery(uint16_t id) {
  std::string body;
  AppendLe16(body, id);
  if (ServiceRequests* sender = ServiceSender()) sender->SendServiceRequest(kItemQuery, 0, 0, body);
}

uint8_t SmallLetter(uint8_t c) {
  return c >= 'A' && c <= 'Z' ? uint8_t(c | 0x20) : c;
}

// Letters 'A'..'Z' match their small forms; the trail bytes of double-byte characters are
// compared as they are.
bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    const uint8_t ca = uint8_t(a[i]), cb = uint8_t(b[i]);
    if (ca < 0x80) {
      if (SmallLetter(ca) != SmallLetter(cb)) return false;
      continue;
    }
    // A byte from 0x80 up starts a pair: its trail byte must match exactly and the extra step
    // passes over it. So C4 61 and C4 41 differ, although 61 and 41 alone are a and A. A lone lead
    // byte at the end is compared by itself.
    if (ca != cb || (i + 1 < a.size() && a[i + 1] != b[i + 1])) return false;
    ++i;
  }
  return true;
}

bool IsAuctionCategory(uint8_t category) {
  for (const uint8_t barred : {4, 5, 8, 9, 12}) {
    if (category == barred) return false;
  }
  return true;
}

// The table index of the first definition named so, in table order; -1 when none is.
int32_t FirstItemNamed(std::string_view text) {
  if (!ItemTable) return -1;
  for (int32_t index = 0; index <= ItemTable->ItemCount(); ++index) {
    if (ItemTable->Slot(uint16_t(index)).Name() == text) return index;
  }
  return -1;
}

}  // namespace

void AuctionQueryEntered(bool ok, const std::string& text) {
  if (!ok || text.empty()) return;
  // Blanks are trimmed for this test only, so " 0 " sends id 0 and leaves the last name and the
  // file untouched.
  if (TrimBlanks(text) == "0") return SendItemQuery(0);
  const int32_t index = FirstItemNamed(text);
  if (index < 0) return Reach<ChatPort>().AddNotice("无此物品", 0);
  // The category of the definition found by name: another definition may share its id.
  const ItemDef& def = ItemTable->Slot(uint16_t(index));
  if (!IsAuctionCategory(def.ItemClass()))
    return Reach<ChatPort>().AddNotice("所查询的物品是不可拍卖的", 0);
  const uint16_t id = def.Id();
  Panel().lastQueryName = text;
  SendItemQuery(id);
  RememberLookUpItem();
}

void RememberLookUpItem() {
  const std::string& name = Panel().lastQueryName;
  const std::vector<std::string> lines = LookUpItemLines();
  for (const std::string& line : lines) {
    if (SameNameIgnoringCase(line, name)) return;
  }
  // The new name takes one of the 100 lines, so at most 99 old ones follow; of 120 old lines,
  // indices 0 to 98 stay.
  std::string text = name + "\r\n";
  for (size_t i = 0; i < lines.size() && i + 1 < kLookUpItemLines; ++i) text += lines[i] + "\r\n";
  if (!platform::WriteFileReplacing(LookUpItemPath(), text))
    WriteErrorLog(std::string("auction query: the recent names could not be written to ") +
                  kLookUpItemFile);
}
