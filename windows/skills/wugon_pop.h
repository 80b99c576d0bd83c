// The drop-down list of the martial-art creation: kind 1 lists the reference arts of the
// creation window with their levels, kind 2 the sounds of the light builder's bar. A press on a
// row hands its entry index to the owner; the window manager closes the list on the press.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/wb_listbox.h"

class TVorn_WugonPop : public TVorn_PopForm {
 public:
  static constexpr uint8_t kArtList = 1, kSoundList = 2;
  static constexpr int32_t kRowStep = 20;
  static constexpr uint16_t kRowText = 0x001F, kHotText = 0x07E0, kHotBox = 0xF800;
  static constexpr uint16_t kLowLevel = 0xF800;
  static constexpr uint16_t kReferenceLevel = 60;  // lower levels show red

  explicit TVorn_WugonPop(uint8_t kind);

  void CreateControls() override;
  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // The entries; the count follows them.
  void SetEntries(std::vector<std::string> entries);
  // The visible row (0-based) whose band holds the screen point; -1 none.
  int32_t RowAt(int32_t x, int32_t y) const;

  uint8_t Kind;
  std::vector<std::string> Entries;
  std::vector<uint16_t> Levels;  // kind 1: the level of each entry, drawn beside it
  std::function<void(int32_t entry)> OnChoose;
};
