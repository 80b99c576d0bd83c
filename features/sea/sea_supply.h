// The sea supply window (TVorn_SeaSupply): a captain buys food, sailors and ammunition for his
// ship (kinds 1 before leaving port, 2 at the harbour, 4 at the harbour desk) or hands supplies
// to another ship at sea (kind 3). The amounts stay within the ship's rooms and what the player
// owns; OK checks money and the minimum crew and sends one request with every increase.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ui/form_global.h"
#include "ui/wb_menu.h"

class TVorn_Editor;

// One record of a supply body: the row (1..8) and its one or two 16-bit numbers.
struct SupplyRecord {
  uint8_t row = 0;
  uint16_t first = 0, second = 0;
};

// The records of a kind's body; false (logged) for a record cut short, a row outside 1..8 or
// more records than rows.
bool ReadSupplyRecords(uint8_t kind, std::string_view body, std::vector<SupplyRecord>& records);

class TVorn_SeaSupply final : public Twb_Form {
 public:
  static constexpr int32_t kRows = 8;

  explicit TVorn_SeaSupply(uint8_t kind);

  void Paint() override;

  // Takes the records of the kind's body (kind 4: the panel's counts), focuses, becomes modal.
  void Fill(const std::vector<SupplyRecord>& records);
  // Keeps one row (1-based) within its limits.
  void Clamp(int32_t row);
  void Plus(int32_t row);
  void Minus(int32_t row);
  void Confirm();
  void Reset();
  void Leave();
  void Close();
  // True when the count is below the minimum crew of the ship (and the line is shown).
  bool CheckSailors(int32_t count);

  // The editor's text of a row (1-based) and its setter.
  std::string Text(int32_t row) const;
  void SetText(int32_t row, const std::string& text);

  uint8_t Kind = 0;
  uint8_t RowCount = 7;
  std::array<TVorn_Editor*, kRows> Editors{};
  std::array<uint16_t, kRows> Opening{};
  std::array<int32_t, kRows> Floor{};
  std::array<int32_t, kRows> Maximum{};
  std::array<int32_t, kRows> OwnRemainder{};
  int32_t AmmunitionRoom = 0;
  int32_t LastEdited = -1;
  uint8_t LastWarned = 0;

 private:
  void CapOwnRow(int32_t row, int32_t value, int32_t room, const char* overload, int32_t shown);
  void CapAidRow(int32_t row, int32_t value, int32_t room, const std::string& overRoom,
                 const std::string& overOwn);
  // The amounts typed in the ammunition rows other than this one.
  int32_t OtherAmmunition(int32_t row) const;
  int32_t background_ = -1;
};

inline FormGlobal<TVorn_SeaSupply> SeaSupply;

// The openers: an open window closed first, a new one of the kind registered and filled (kind 4
// takes no body). A body that cannot be read is dropped and leaves an open window alone.
void OpenSeaSupply(uint8_t kind, std::string_view body);
void CloseSeaSupply();
