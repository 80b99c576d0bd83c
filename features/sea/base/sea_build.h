// The sea-base building window (TSea_Build) beside the sea-zone editor: the devices the faction
// holds for each of the five facility kinds, the choice of the kind to place, add and remove
// mode, the map point under the cursor, and the end of the arranging with OK (the layout sent)
// or cancel. It exists once, from the first stock counts or the editor's opening until editing
// ends.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "features/sea/base/sea_build_link.h"
#include "ui/form_global.h"
#include "ui/wb_menu.h"

class Twb_Button;

class TSea_Build final : public Twb_Form, public SeaBuildLink {
 public:
  static constexpr int32_t kListSize = 20, kVisibleLines = 10, kStockLines = 5;

  TSea_Build();
  ~TSea_Build() override;

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  // Every right press of scene mode 12 comes here, wherever it lies.
  void RightMouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // 7-byte stock records [item:2][2][1][count:2] until the data is used up; items 49053..49057
  // set the counts of lines 0..4, others are skipped.
  void ReadStock(std::string_view data);
  // The five records of items 49053..49057 with the current counts, as the layout request ends.
  std::string PackStock() const;
  // Focused, shown, not modal.
  void ShowForm() override;
  void CloseForm();
  void SelectFacility();

  void OKClick();
  void CancelClick();
  void AddModeClick();
  void RemoveModeClick();
  void NextPage();
  void PrevPage();

  void TakeDevice(uint8_t kind) override;
  void ReturnDevice(uint8_t kind) override;
  void ClearSelection() override { selectedLine = -1; }

  // The first visible line whose hit rectangle holds the surface point, or -1.
  int32_t LineAt(int32_t x, int32_t y) const;
  // Line i as the window writes it: the name padded to 16 bytes, the count right in 4.
  std::string LineText(int32_t line) const;

  int32_t selectedLine = -1;
  Twb_Button* okButton = nullptr;
  Twb_Button* cancelButton = nullptr;
  Twb_Button* addModeButton = nullptr;
  Twb_Button* removeModeButton = nullptr;
  Twb_Button* pageDownButton = nullptr;
  Twb_Button* pageUpButton = nullptr;
  std::array<std::string, kListSize> list{};
  std::array<std::string, kVisibleLines> visibleLines{};
  int32_t page = 0;
  std::array<int32_t, kListSize> stock{};

 private:
  void ShowPage(int32_t shown);
  void ShowPageButtons(bool visible);
  void DrawLine(int32_t line, uint16_t colour, bool boxed) const;
  // The stock entry of the editor kind's line, or none.
  int32_t* StockOfKind(uint8_t kind);
  int32_t background_ = -1;
};

inline FormGlobal<TSea_Build> SeaBuild;

// The window, made and registered when missing (hidden until shown).
TSea_Build& OpenSeaBuild();
// Ends the arranging from outside the window: the editor and the window closed.
void CloseSeaBuildAndEditor();
// Mode 12's right press; false when no window exists.
bool ForwardSeaBuildRightPress(int32_t x, int32_t y);
