// Values of the own role that the misc, master and resource families keep in step with the
// server: the organisation headquarters stock, the extra bag, the advanced skills' servant, the
// stall phrases, the bank lock, the poison resistances and a few values the handlers
// only store.
#pragma once

#include <array>
#include <cstdint>
#include <string>

struct HqStockEntry {
  uint16_t id = 0;  // 0: free
  uint16_t count = 0;
};

struct RoleFamilyValues {
  static constexpr size_t kHqStockEntries = 65;
  static constexpr size_t kStallPhrases = 5;

  std::array<HqStockEntry, kHqStockEntries> hqStock{};
  // Set by the whole stock list (the medicine chest's listing); until it has come, a store in
  // the chest asks the chest open first.
  bool medicineChestListed = false;
  bool extraBagFlag = false;
  int32_t counter43 = 0;  // sent offset by 60000
  uint16_t permittedZone = 0;
  uint8_t servantKind = 0;  // 1 or 2
  uint16_t servantByte = 0;
  int32_t servantLong = 0;
  std::array<std::string, kStallPhrases> stallPhrases{};  // at most 20 characters each
  uint8_t stallPhraseCount = 0;
  uint8_t bankLock = 0;
  uint8_t voucherSlotStop = 0;  // stops the voucher slot machine's stop variant
  int32_t roleLong65 = 0;
  // The poison resistances of the master family's sub-code 45; empty while none runs.
  std::string antiPoisonText, antiItemPoisonText;
};
