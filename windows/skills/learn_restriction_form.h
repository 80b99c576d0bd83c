// The learning-condition window: for one art the master teaches, the 26 conditions an apprentice
// must meet (basic arts, attributes, fame, experience), preset by the art's strength and sent
// once every value is within the master's own.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "ui/form_global.h"
#include "ui/wb_menu.h"
#include "windows/skills/learn_conditions.h"

class Twb_Button;
class Twb_CloseButton;
class Twb_Editor;

class Tmev_LearnRestriction : public Twb_Form {
 public:
  Tmev_LearnRestriction();

  // Presets by tier (a self-created art without a strength record is of tier 0), the condition
  // record claimed or read, modality and the current editor's focus. When all 16 records hold
  // other arts the window still checks and sends, but keeps nothing.
  void OpenForArt(uint16_t art, const std::string& name);
  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  void Confirm();
  // The record is free again; the editors show its values.
  void Revert();
  void CloseForm();
  void NextEditor();
  // The pointer at (x, y) of the screen: the editor it comes over becomes the current one. It
  // has to leave that editor and come back to make it current again, so that Tab moves on from
  // the editor under a resting pointer.
  void EditorEntered(int32_t x, int32_t y);

  std::array<Twb_Editor*, kConditions> Editors{};
  size_t Current = 0;
  Twb_Button* ConfirmButton = nullptr;
  Twb_Button* CancelButton = nullptr;
  Twb_CloseButton* CloseButton = nullptr;
  std::string ArtName;
  uint32_t Art = 0;
  std::optional<size_t> Record;
  double Coefficient = 0;
  uint8_t Related = 0;

 private:
  std::array<std::string, kConditions> Texts() const;
  void ShowRecord();
  int32_t EditorUnderPointer = -1;
};

inline FormGlobal<Tmev_LearnRestriction> LearnRestrictionWindow;

// The chooser's art: the window made and registered when absent, then OpenForArt.
void OpenLearnRestriction(uint16_t art, const std::string& name);
