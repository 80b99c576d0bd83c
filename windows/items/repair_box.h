// The repair box: the carried items a repair item can mend, with their quality; the player
// ticks as many as the repair item has uses left and sends one repair order. And the greeting
// card, one of six New Year greetings drawn at random, shown until the player clicks it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/form_global.h"
#include "ui/wb_menu.h"

struct RepairLine {
  uint16_t id = 0;  // 0 empty
  uint16_t value = 0;
  uint8_t quality = 0;  // the slot byte
  std::string name, qualityText;
  bool chosen = false;
};

// A quality as the list shows it: the percentage text, the status word and its colour.
struct RepairQuality {
  int32_t percent = 0;
  std::string text;
  const char* word = "";
  uint16_t colour = 0;
};
// q of the definition's maxCount m (m above 0).
RepairQuality QualityOf(int32_t q, int32_t m);

class Ttal_RepairBox : public Twb_Form {
 public:
  static constexpr int32_t kPageLines = 10;

  Ttal_RepairBox();

  void Paint() override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  void Show(uint16_t repairItem, uint8_t usesLeft);
  void FillList();
  void RefreshPage();
  void PageUp();
  void PageDown();
  // A press on page line 1..10.
  void ToggleLine(int32_t line);
  void RepairClicked();
  void CloseClicked();

  uint16_t RepairItem = 0;
  uint8_t UsesLeft = 0;
  int32_t RepairCode = 0;
  std::array<RepairLine, kPageLines> PageLines{};
  std::vector<RepairLine> Entries;
  int32_t ChosenCount = 0;
  int32_t Page = 1, PageCount = 1;

 private:
  // The entry a page line shows; -1 for an empty line.
  int32_t EntryOfLine(int32_t line) const;
};

inline FormGlobal<Ttal_RepairBox> RepairBoxWindow;

// Item use of a repair item: the box opens for it with the uses the item use gives and gathers
// its list.
void OpenRepairBox(uint16_t repairItem, uint8_t slotByte);

class TTal_ReadBeatifyCard : public Twb_Form {
 public:
  TTal_ReadBeatifyCard();

  void Paint() override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void Open();

  int32_t Card = 1;  // 1..6
};

inline FormGlobal<TTal_ReadBeatifyCard> GreetingCardWindow;

// The seven lines of a card (1..6).
const std::array<const char*, 7>& GreetingLines(int32_t card);
// Item use of a greeting card: a card opens unless one is open.
void OpenGreetingCard();
