// The school specialities window: the master spends the school's free points, one point raising
// one speciality by one, never below what the server sent, and sends the ten values at once.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/rect.h"
#include "ui/form_global.h"

class Twb_AddButton;
class Twb_Button;

class TVorn_MyFactionFeature : public Twb_Form {
 public:
  static constexpr size_t kSpecialities = 10;
  static constexpr uint16_t kUnchanged = 0x0841, kRaised = 0xF800;

  TVorn_MyFactionFeature();
  ~TVorn_MyFactionFeature() override;

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;

  // Kind 1-12: a new school of that kind, ten points over its starting profile. Kind 0: the
  // payload [points:1][ten signed 16-bit values]; missing bytes read as 0.
  void Fill(uint8_t kind, const std::string& payload);
  // k counts from 1 (毒) to 10 (枪).
  void AddPoint(size_t k);
  void RemovePoint(size_t k);
  void Confirm();
  void ResetPoints();
  void CloseWindow();

  uint8_t InitialPoints = 0, PointsLeft = 0;
  std::array<int16_t, kSpecialities> Values{}, BaseValues{};
  std::array<uint16_t, kSpecialities> Colours{};
  std::array<Twb_AddButton*, kSpecialities> RaiseButtons{}, LowerButtons{};
  Twb_Button* OkButton = nullptr;
  Twb_Button* ResetButton = nullptr;

 private:
  void EnableAll(std::array<Twb_AddButton*, kSpecialities>& buttons, bool on);
  // The part of the box picture whose right edge stands 2 pixels right of the text.
  void PaintValueBox(const Rect& part, int32_t right, int32_t y) const;
  void PaintRightAligned(const std::string& text, int32_t right, int32_t y, uint16_t colour) const;
};

inline FormGlobal<TVorn_MyFactionFeature> MyFactionFeature;

// The speciality's name, k from 1 to 10.
const char* SpecialityName(size_t k);
// The window made, registered and filled when none is open; a kind above 12 opens nothing.
void FillMyFactionFeature(uint8_t kind, const std::string& payload);
