// The extra bag: a server-side store of up to 100 items for a player who carries its item.
// Mode 1 puts carried items into the bag, mode 2 takes stored items out; the window checks the
// bag's room, which items may be stored, the carried weight and the carried-item count before
// it sends the order.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "ui/form_global.h"
#include "ui/wb_menu.h"

class TVorn_Grid;

// A record of the messages: [item id:2][slot value:2][slot byte:1].
struct ExtraBagRecord {
  uint16_t id = 0;
  uint16_t value = 0;
  uint8_t countByte = 0;
};

inline constexpr uint16_t kExtraBagItem = 58276;
inline constexpr int32_t kExtraBagPlaces = 100;

// Reads whole 5-byte records, at most `limit` of them (the rest ignored, logged); false (and no
// records) for a body that is not whole records (logged).
bool ParseExtraBagRecords(std::string_view body, size_t limit,
                          std::vector<ExtraBagRecord>& records);

class TVorn_SuperPiLi : public Twb_Form {
 public:
  static constexpr uint8_t kStore = 1, kTake = 2;

  explicit TVorn_SuperPiLi(uint8_t mode);

  void Paint() override;

  // Fills the stored list (and in mode 2 the source grid) from the bag's content and shows the
  // window modal; false (nothing shown) for a body that is not whole records.
  bool Open(std::string_view records);
  // The checks of an item entering the store order.
  bool CanStore(uint16_t id);
  bool OrderAccepts(uint16_t id, uint16_t value, uint8_t countByte);
  // A click on a piece of the source grid (mode 2) or of the order grid.
  void TakeClicked(uint16_t id, uint16_t value, uint8_t countByte);
  void OrderClicked(uint16_t id, uint16_t value, uint8_t countByte);
  void OkClicked();
  void CancelClicked();
  void CloseClicked();

  int32_t ItemsInOrder() const;

  uint8_t Mode = 0;
  TVorn_Grid* SourceGrid = nullptr;
  TVorn_Grid* OrderGrid = nullptr;
  int32_t StoredCount = 0;
  int32_t FreePlaces = 0;
  int32_t TakeWeight = 0;
  int32_t CarriedWeight = 0;

 private:
  int32_t OrderWeight() const;
};

inline FormGlobal<TVorn_SuperPiLi> ExtraBagWindow;

// The bag's content from the server, opened in mode 1 (store), 2 (take) or 0 (sends nothing);
// a body that is not whole records opens nothing.
void OpenExtraBag(uint8_t mode, std::string_view records);
// The 百纳袋 list's choice: line 1 stores, any other takes; the bag's content is asked for.
void HundredBagMenu(int32_t line);
