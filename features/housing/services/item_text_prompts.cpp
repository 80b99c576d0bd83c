/*
 * Turns the answers of the shared text box into an item use, a wish waiting for its tree or a hunt
 * request. The quick-use slot recorded by the cursor ties an answer to its item: a cancelled
 * firework is written back there, a confirmed wish empties it. Firework and wish texts are left in
 * Panel() for the step that follows, while the hunt sends the item values kept in the role's
 * itemUse.
 */
#include "features/housing/services/item_text_prompts.h"

#include <cstdint>

#include "base/byte_order.h"
#include "base/port.h"
#include "gfx/wb_tpu_chin.h"
#include "net/requests_facilities.h"
#include "ui/ports/chat_port.h"
#include "ui/wb_cursor.h"
#include "ui/wb_dialogs.h"
#include "ui/wb_edit.h"
#include "windows/chat/lists/panel_answers.h"
#include "windows/chat/lists/panel_values.h"
#include "world/men/managers/player_manager.h"
#include "world/role/own_role.h"
#include "world/role/quick_slot.h"
#include "world/role/rules/text_checks.h"

namespace {

constexpr uint16_t kWritingFirework = 37012;
constexpr uint8_t kFireworkTarget = 200;
// What a cancelled firework puts back into its slot: the piece and its two state bytes.
constexpr uint8_t kReturnedFireworkVariant = 200, kReturnedFireworkFilled = 1;

constexpr size_t kItemPromptBytes = 16, kWishBytes = 32;
constexpr int32_t kWishCursor = 58;
constexpr const char* kWishCursorFile = "cursor\\Cur62_02.ani";

constexpr uint8_t kHuntNameRequest = 87;

// The text box serves several prompts, so its limit is put back to 16 bytes for the next one.
void RestorePromptLength() {
  if (TextInputForm && TextInputForm->TextEditor)
    TextInputForm->TextEditor->SetMaxLength(int32_t(kItemPromptBytes));
}

// The quick-use slot the item came from, as the cursor recorded it; -1 for none.
int32_t RecordedQuickSlot() {
  // A recorded number from kQuickSlotCount up counts as no slot, so a result that is not negative
  // can index quickSlots directly.
  if (!Cursor || Cursor->QuickSlot >= kQuickSlotCount) return -1;
  return Cursor->QuickSlot;
}

// A pair the text renderer draws as its first symbol, the ideographic space.
bool IsIdeographicSpace(char lead, char trail) {
  return Twb_Chinese::GetGlyphIndex(uint8_t(lead), uint8_t(trail)) == kSymbolBlockStart;
}

bool IsTrimmedBlank(char byte) {
  return uint8_t(byte) <= 0x20;
}

// Men link player records the server may never have named: an empty name is nobody's.
const Twb_Player* KnownPlayerNamed(const std::string& name) {
  if (!PlayerManager || name.empty()) return nullptr;
  for (int32_t i = 0; i < PlayerManager->UsedCount(); ++i) {
    const Twb_Player* player = PlayerManager->GetPlayer(i);
    if (player && GetPlayerName(*player) == name) return player;
  }
  return nullptr;
}

}  // namespace

void FireworkTextEntered(bool confirmed, const std::string& text) {
  if (!confirmed) {
    const int32_t slot = RecordedQuickSlot();
    if (slot < 0 || !wb_Role1) return;
    QuickSlot& quick = wb_Role1->quickSlots[size_t(slot)];
    quick.id = kWritingFirework;
    quick.value = 0;
    quick.variant = kReturnedFireworkVariant;
    quick.filled = kReturnedFireworkFilled;
    return;
  }
  if (text.empty()) return;
  // UseFireworkItem takes no text, so the characters are stored in the panel before the call.
  Panel().fireworkText = text;
  UseFireworkItem(kWritingFirework, 0, kFireworkTarget);
}

void WishTextEntered(bool confirmed, const std::string& text) {
  // Trimming only decides whether there is a wish at all. The stored text keeps its outer blanks
  // and is cut to 32 bytes.
  if (confirmed && !TrimWideSpaces(text).empty()) {
    Panel().pendingText = CutText(text, kWishBytes);
    const int32_t slot = RecordedQuickSlot();
    if (slot >= 0 && wb_Role1) wb_Role1->ClearQuickSlot(slot);
    if (Cursor) {
      Cursor->LoadScreenSlot(kWishCursor, kWishCursorFile);
      Cursor->SetCursorKind(kWishCursor);
      Cursor->BeginTargetPick(nullptr);  // the press on a wish tree sends the wish
    }
  }
  // Reached after a cancel and a blank wish too, so the limit is restored whatever the answer was.
  RestorePromptLength();
}

void HuntNameEntered(bool confirmed, const std::string& text) {
  if (!confirmed || !wb_Role1 || text == wb_Role1->GetName()) return;
  const Twb_Player* player = KnownPlayerNamed(text);
  if (!player) {
    Reach<ChatPort>().AddNotice(text + "不在线上...", 0);
    return;
  }
  // The typed name itself is not sent. The request has 9 bytes: the player id in four, the item id
  // and its value in two each, the count in one; player id 258 starts it with 02 01 00 00.
  const RoleItemUseState& use = wb_Role1->itemUse;
  std::string data;
  AppendLe32(data, uint32_t(player->id));
  AppendLe16(data, use.huntItemId);
  AppendLe16(data, use.huntItemValue);
  data += char(use.huntItemCount);
  if (FacilityRequests* sender = FacilitySender()) {
    sender->SendServiceCommand158(kHuntNameRequest, data);
  }
}

// Each pass takes off one blank or one ideographic space, so mixed runs disappear completely. A
// text of nothing but blanks is used up by the first loop; the second then stops at once with n =
// 0 and the result is empty.
std::string TrimWideSpaces(std::string_view text) {
  for (;;) {
    if (text.size() >= 2 && IsIdeographicSpace(text[0], text[1])) {
      text.remove_prefix(2);
    } else if (!text.empty() && IsTrimmedBlank(text.front())) {
      text.remove_prefix(1);
    } else {
      break;
    }
  }
  for (;;) {
    const size_t n = text.size();
    if (n >= 2 && IsIdeographicSpace(text[n - 2], text[n - 1])) {
      text.remove_suffix(2);
    } else if (n > 0 && IsTrimmedBlank(text.back())) {
      text.remove_suffix(1);
    } else {
      break;
    }
  }
  return std::string(text);
}
