/*
 * Carries out the strongbox sub-codes of message 185. HandleStrongBox185 passes each one to its
 * function, and IsStrongBoxSubCode names the same four, so a new sub-code must be added to both.
 * The withdrawal records are kept in the global StrongBoxList, which is created when first needed
 * and refilled before the list is shown.
 */
#include "handlers/strongbox_messages.h"

#include <string>

#include "base/file_log.h"
#include "base/item_table.h"
#include "handlers/held_players.h"
#include "handlers/payload_fields.h"
#include "windows/storage_form.h"
#include "windows/store_lists.h"
#include "windows/strongbox_dialog.h"
#include "world/item_rules.h"
#include "world/own_role.h"
#include "world/store_states.h"

namespace {

constexpr uint8_t kApplyAnswer = 34, kWithdrawList = 36, kStorageFee = 37, kStorageOpen = 40;
constexpr uint32_t kStrongBoxPrice = 2999999;
constexpr size_t kStrongBoxRecordSize = 7;
constexpr size_t kStrongBoxNameBytes = 20;

void ApplyAnswer() {
  // The comparison is strict: 3000000 is the smallest sum that opens the dialog, and 2999999 gets
  // the notice.
  if (wb_Role1 && wb_Role1->money > kStrongBoxPrice) {
    return OpenStrongBoxDialog(Tmev_ApplyStrongBox::kApply);
  }
  Notice("你的金钱不足 申请保险箱需要300万");
}

// Records [id:2][value:2][count byte:1][count:2]; a body that is not whole records fills
// nothing, records past the list's room are dropped (both logged).
void WithdrawList(std::string_view body) {
  // An empty body passes, since 0 is a multiple of 7, and shows an empty list; 14 bytes give two
  // records.
  if (body.size() % kStrongBoxRecordSize != 0) {
    WriteErrorLog("strongbox list: " + std::to_string(body.size()) +
                  " bytes are not whole 7-byte records");
    return;
  }
  size_t records = body.size() / kStrongBoxRecordSize;
  if (records > StrongBoxRecords::kCapacity) {
    WriteErrorLog("strongbox list: " + std::to_string(records) + " records, the list keeps 5000");
    records = StrongBoxRecords::kCapacity;
  }
  StrongBoxRecords& list = StrongBoxList ? *StrongBoxList : StrongBoxList.Create();
  list.entries.clear();
  for (size_t k = 0; k < records; ++k) {
    const std::string_view r = body.substr(k * kStrongBoxRecordSize, kStrongBoxRecordSize);
    const uint16_t id = U16At(r, 0);
    list.entries.push_back(
        {id, U16At(r, 2), ByteAt(r, 4), U16At(r, 5), ItemName(id).substr(0, kStrongBoxNameBytes)});
  }
  ShowStrongBoxList();
}

void StorageFee(std::string_view body) {
  const uint16_t id = U16At(body, 0);
  // The fee comes as two words, the low one first: 5 and 1 give 5 + 65536 = 65541.
  const int32_t fee = int32_t(uint32_t(U16At(body, 2)) | uint32_t(U16At(body, 4)) << 16);
  if (StorageWindow) StorageWindow->FeeAnswered(id, fee);
}

}  // namespace

bool IsStrongBoxSubCode(uint8_t sub) {
  return sub == kApplyAnswer || sub == kWithdrawList || sub == kStorageFee || sub == kStorageOpen;
}

void HandleStrongBox185(uint8_t sub, std::string_view body) {
  switch (sub) {
    case kApplyAnswer: return ApplyAnswer();
    case kWithdrawList: return WithdrawList(body);
    case kStorageFee: return StorageFee(body);
    case kStorageOpen: return OpenStorageWindow(0);
    default: return;
  }
}
