// The two horse windows: the own horse's menu (rename or abandon it), opened by a click on the
// horse, and the stable, which pages through the stabled horses the server lists and asks for
// the shown one to be handed out for its fee.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/globals.h"
#include "ui/wb_button.h"
#include "ui/wb_menu.h"
#include "windows/items/window_figure.h"

class Twb_HorseNameForm : public Twb_Form {
 public:
  Twb_HorseNameForm();

  // Focuses the OK button, which shows the menu.
  void Show();
  void Confirm();

  void Paint() override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  int32_t Selected = 0;  // 0 rename, 1 abandon; kept between openings
  Twb_ModalButton* OKButton = nullptr;
  Twb_ModalButton* CancelButton = nullptr;

 private:
  // The option whose rectangle holds the window-relative point; -1 for none.
  int32_t OptionAt(int32_t x, int32_t y) const;
};

// A stabled horse as the server lists it: 22 bytes a record.
struct StableHorse {
  uint8_t number = 0;
  uint8_t kind = 0;  // 1..6
  std::string name;
  uint16_t stamina = 0, staminaMax = 0;
  uint8_t taming = 0;
};

class Twb_HorseForm : public Twb_Form {
 public:
  static constexpr int32_t kMaxHorses = 4;
  static constexpr size_t kRecordSize = 22;

  Twb_HorseForm();

  // The stable list that follows the horse sub-code: whole records, at most four; a record of
  // an unknown kind is skipped. Back on the first page.
  void SetRecords(std::string_view data);
  // First page, then focused, which shows it.
  void Show();
  void Collect();
  void PreviousPage();
  void NextPage();
  // The sprite of the current horse: the second set of horse figures for some own looks.
  int32_t CurrentFigure() const;

  void Paint() override;

  int32_t RecordCount = 0;
  std::array<StableHorse, kMaxHorses> Records{};
  std::array<int32_t, kMaxHorses> Fees{};
  uint8_t FirstPage = 0, LastPage = 0;
  int32_t CurrentPage = 0;
  WindowAnimation Figure;
  Twb_Button* PreviousButton = nullptr;
  Twb_Button* NextButton = nullptr;
  Twb_ModalButton* OKButton = nullptr;
  Twb_ModalButton* CancelButton = nullptr;
};

inline Global<Twb_HorseNameForm> HorseNameForm;
inline Global<Twb_HorseForm> HorseForm;

// The click on the own horse: the menu, created and registered on first use.
void OpenHorseMenu();
// The stable list of the horse message: an empty list says so in the message line.
void OpenStable(std::string_view records);
