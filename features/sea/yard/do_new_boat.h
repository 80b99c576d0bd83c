// The order form for a new ship at the shipyard desk: the buildable ship types, what the pointed
// one needs (money, materials, fishing and craftsman levels) and gives (durability, crew limit).
// A click checks the needs against the own role, asks for the ship's name and sends the order.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/form_global.h"
#include "ui/wb_menu.h"

class Twb_CloseButton;

struct NewBoatMaterial {
  uint16_t item = 0;  // 0 absent
  std::string name;
  uint8_t count = 0;
};

struct NewBoatNeeds {
  uint16_t money = 0;  // in units of 10000
  std::array<NewBoatMaterial, 3> materials;
  uint8_t fishing = 0, craftsman = 0, durability = 0, crew = 0;
};

// One text of the shown requirements, relative to the window's top-left.
struct NewBoatLine {
  int32_t x = 0, y = 0;
  std::string text;
  uint16_t colour = 0;
};

class TVorn_DoNewBoat final : public Twb_Form {
 public:
  static constexpr int32_t kTypes = 6;
  static constexpr uint8_t kNoType = 255;

  explicit TVorn_DoNewBoat(uint8_t kind);

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // The type names 1..6 with their centring offsets; focused and modal.
  void ShowList();
  void Close();
  // The needs of the shown type against the own role; a refusal is noticed and drops the choice.
  bool CheckRequirements();
  void OnNamed(bool ok, const std::string& text);
  // The row (0-based) under the screen point; -1 for none.
  int32_t RowAt(int32_t x, int32_t y) const;
  // The requirement texts of a type 1..6 as they are drawn.
  std::vector<NewBoatLine> RequirementLines(uint8_t type) const;

  uint8_t Kind = 0;
  uint8_t RowPitch = 26;
  uint8_t FirstRowOffset = 90;
  int32_t ChosenRow = -1;  // 1-based
  Twb_CloseButton* CloseButton = nullptr;
  std::vector<std::string> TypeNames;
  std::vector<int32_t> NameOffsets;
  uint8_t ShownType = kNoType;
  int32_t Strip = -1;
  std::array<NewBoatNeeds, kTypes> Needs;

 private:
  bool Refuse(const std::string& text);

  int32_t background_ = -1;
};

inline FormGlobal<TVorn_DoNewBoat> DoNewBoat;

// Made and registered (when none is open), then its list shown.
void OpenNewBoatOrder();
