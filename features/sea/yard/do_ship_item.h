// The part-making window over the shipyard screen: the captain picks a part that can be made,
// sees what it needs and gives, and either hires a player standing near the dock to make it for
// a wage or makes it himself. Both send the same request; the server then fills the builder
// slot. The shipyard screen opens it and stays busy while it is open.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/form_global.h"
#include "ui/wb_menu.h"

class Twb_Button;
class Twb_CloseButton;

struct ShipItemRecord;

class TVorn_DoShipItem final : public Twb_Form {
 public:
  static constexpr int32_t kRowsPerPage = 13;

  // Create: the window at (200, 25), 399 by 507, first row 0, no part chosen.
  TVorn_DoShipItem();
  ~TVorn_DoShipItem() override;

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  // A shown row under the point becomes the chosen part and the screen shows its picture.
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // Lists the parts that can be made, hides the hold strip's chat controls and right-hand row
  // arrows, takes the focus and becomes modal.
  void Open();
  // The screen leaves its busy state; the window goes and the hold strip's controls come back.
  void Close();

  void PageUp();
  void PageDown();
  // Asks which player near the dock makes the chosen part, then his wage.
  void Hire();
  // The captain makes the chosen part himself when he holds its materials and skills.
  void MakeSelf();
  bool HasMaterials() const;
  bool HasSkills() const;

  // Continuations of the hire's two questions.
  void OnWorkerPicked(bool ok, const std::string& name);
  void OnWage(bool ok, int32_t amount);

  // The table's records that can be made: part id not 0 nor 66, durability not 0, in order.
  void CopyParts();
  // The shown row under (x, y), an index into Parts; -1 for none.
  int32_t RowAt(int32_t x, int32_t y) const;

  Twb_Button* HireButton = nullptr;
  Twb_Button* MakeButton = nullptr;
  Twb_Button* PageUpButton = nullptr;
  Twb_Button* PageDownButton = nullptr;
  Twb_CloseButton* CloseButton = nullptr;
  int32_t FirstRow = 0;
  int32_t ChosenPart = -1;
  std::string WorkerName;
  int32_t LastIndex = -1;
  std::vector<ShipItemRecord> Parts;
};

inline FormGlobal<TVorn_DoShipItem> DoShipItem;

// A text of a part's details, relative to the window: a label or a value, with its wrap width.
struct PartDetailText {
  int32_t x, y, width;
  bool label;
  std::string text;
};
// Durability, materials, skills, power effect and capacity, each line present only when the
// part has it, 20 pixels apart below the materials' label.
std::vector<PartDetailText> PartDetailTexts(const ShipItemRecord& part);

// Made, registered and opened (a press of the captain on an empty builder slot).
TVorn_DoShipItem& OpenDoShipItem();
