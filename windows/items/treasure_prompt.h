// The treasure map prompt: where a treasure lies, by sea zone and spot, and when the own man
// stands within reach of the spot, whether to dig now. Opened by a treasure map item (OK uses
// the map) and by the server (OK sends the dig request).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "ui/form_global.h"
#include "ui/wb_menu.h"

class Twb_Button;

class TVorn_Treasure : public Twb_Form {
 public:
  static constexpr uint16_t kSeaMapBase = 9800;
  static constexpr int32_t kReach = 200;
  static constexpr size_t kSpotBytes = 6;

  TVorn_Treasure();

  void Paint() override;

  // Reads [map:2][x:2][y:2], tests the own man's position once and words the question; then
  // focused and modal. False (nothing changed) for a short text or a map below the sea maps.
  bool Show(std::string_view spot, uint8_t fromItem);
  // At the spot: uses the map item (item path) or sends [152][9] (server path). Closes.
  void Confirm();
  void Close();

  uint16_t SeaMap = 0;
  uint16_t SpotX = 0;
  uint16_t SpotY = 0;
  bool AtSpot = false;
  uint8_t FromItem = 0;
  std::string Question;
  Twb_Button* OkButton = nullptr;
  Twb_Button* CancelButton = nullptr;
};

inline FormGlobal<TVorn_Treasure> TreasurePrompt;

// Opens the prompt when none is open (the server's spot data, or the item's with fromItem 1);
// false when one is open or the data is refused (logged).
bool OpenTreasurePrompt(std::string_view spot, uint8_t fromItem);
