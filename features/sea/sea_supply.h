// The sea supply window (TVorn_SeaSupply): a captain buys food, sailors and ammunition for his
// ship (kinds 1 before leaving port, 2 at the harbour, 4 at the harbour desk) or hands supplies
// to another ship at sea (kind 3). The amounts stay within the ship's rooms and what the player
// owns; OK checks money and the minimum crew and sends one request with every increase.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "ui/form_global.h"
#include "ui/wb_menu.h"

class TVorn_Editor;
class Twb_AddButton;

class TVorn_SeaSupply final : public Twb_Form {
 public:
  static constexpr int32_t kRows = 8;

  explicit TVorn_SeaSupply(uint8_t kind);

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;

  // Reads the body of the kind (records [row][...] to the end; a record cut short or a row
  // outside 1..8 ends the reading, logged), focuses and becomes modal.
  void Fill(std::string_view body);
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
  int32_t background_ = -1;
};

inline FormGlobal<TVorn_SeaSupply> SeaSupply;

// The openers: an open window closed first, a new one of the kind registered and filled (kind 4
// takes no body).
void OpenSeaSupply(uint8_t kind, std::string_view body);
void CloseSeaSupply();
