// The three look pickers of one design: two values, each with previous and next arrows and a
// slider, a live preview and confirm and cancel. The role picker chooses the own role's kind
// (a portrait) and look (the figure), the child picker the same for a child, the stall picker a
// carpet and a vendor figure style before a personal stall is set up.
#pragma once

#include <array>
#include <cstdint>

#include "base/globals.h"
#include "ui/form_global.h"
#include "ui/wb_button.h"
#include "ui/wb_menu.h"
#include "ui/wb_scroll.h"

// The values a picker offers for one of its two values: a low range and, except in the stall
// picker, a high range from 128 on. A value stays in the range it is in.
struct PickerRange {
  uint8_t lowFirst, lowLast, highFirst, highLast;  // highLast 0: no high range
  bool skipsFive;                                  // looks 5 and 131 are never offered
  uint8_t First(uint8_t value) const { return value >= 128 ? highFirst : lowFirst; }
  uint8_t Last(uint8_t value) const { return value >= 128 ? highLast : lowLast; }
};

// The slider's travel, 51 pixels from its left end, to a value of the range and back.
uint8_t SliderValue(int32_t x, int32_t minX, uint8_t first, uint8_t last);
int32_t SliderX(uint8_t value, int32_t minX, uint8_t first, uint8_t last);

class FaceOffPicker : public Twb_Form {
 public:
  static constexpr int32_t kSliderTravel = 51;

  explicit FaceOffPicker(int32_t left);

  void FirstNext() { Step(0, 1); }
  void SecondPrev() { Step(1, -1); }
  void SecondNext() { Step(1, 1); }
  // The slider of a value moved to x (its left edge, relative to the window).
  void Slid(int32_t which, int32_t x);
  // Each slider placed where its value puts it.
  void PlaceSliders();
  // Arrows enabled by where each value stands in its range.
  void EnableArrows();

  virtual void Confirm() = 0;
  virtual void Cancel() = 0;
  void Draw(Twb_MenuHandler& handler) override;

  uint32_t AnimTime = 0;
  uint8_t AnimFrame = 0;
  uint8_t AnimAction = 2;
  std::array<uint8_t, 2> Values{1, 1};  // First, Second
  std::array<PickerRange, 2> Ranges{};
  std::array<Twb_Button*, 2> PrevButtons{}, NextButtons{};
  std::array<Twb_ScrollButton*, 2> Sliders{};
  Twb_Button* ConfirmButton = nullptr;
  Twb_Button* CancelButton = nullptr;

 protected:
  // Shows, focuses and makes the picker modal, then sets arrows and sliders.
  void Begin();
  // The preview's action and frame, every 100 ms; long shows for the looks with long actions.
  void StepPreview(bool longActions);
  void Hide();

  // The stall picker's arrows only find an end when pressed at it.
  bool ArrowsStopAtEnds = false;

 private:
  void Step(int32_t which, int32_t direction);
  void StepToEnd(int32_t which, int32_t direction);
};

class Tvwo_FaceOffForm : public FaceOffPicker {
 public:
  Tvwo_FaceOffForm();
  // Mode 0 scene effect, 1 item, 3 the third transformation.
  void Open(uint8_t kind, uint8_t look, uint8_t mode);
  void Confirm() override;
  void Cancel() override;
  void Paint() override;

  uint8_t Mode = 0;
  bool Merchant = false;  // the merchant row, by the own role kind
  bool ThirdForm = false;
};

class TTal_FaceOffForm : public FaceOffPicker {
 public:
  TTal_FaceOffForm();
  void Open(uint8_t kind, uint8_t look);
  void Confirm() override;
  void Cancel() override { Hide(); }
  void Paint() override;
};

class TTal_FaceOffForm2 : public FaceOffPicker {
 public:
  TTal_FaceOffForm2();
  void Open(uint8_t carpet, uint8_t style);
  void Confirm() override;
  void Cancel() override { Hide(); }
  void Paint() override;

  std::array<int32_t, 10> CarpetPics{};
};

inline FormGlobal<Tvwo_FaceOffForm> RoleLookForm;
inline Global<TTal_FaceOffForm> ChildLookForm;
inline Global<TTal_FaceOffForm2> StallStyleForm;

// The openers: each creates (and registers) its picker on first use.
void OpenRoleLookPicker(uint8_t kind, uint8_t look, uint8_t mode);
void OpenChildLookPicker(uint8_t kind, uint8_t look);
void OpenStallStylePicker();
