// The verification-code window: shows a short code as distorted, coloured glyph pictures and
// lets the caller's judge decide on what the player types, within a number of attempts.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "ui/form_global.h"
#include "ui/wb_menu.h"

class Twb_Button;
class Twb_Editor;
class Twb_ModalButton;

// The judge gets whether the player confirmed, whether it was the last attempt, and the text;
// true closes the window.
using TPassJudge = std::function<bool(bool confirmed, bool last, const std::string& text)>;

class TWex_PassForm : public Twb_Form {
 public:
  static constexpr int32_t kSlotCount = 4;
  static constexpr int32_t kGlyphSize = 24;
  static constexpr uint8_t kGlyphMode = 1;

  struct GlyphSlot {
    bool used = false;
    std::array<uint16_t, kGlyphSize * kGlyphSize> pixels{};  // RGB565, 0 empty
  };

  TWex_PassForm();
  void Paint() override;

  void Open(const std::string& title, const std::string& code, uint8_t attempts, uint8_t mode,
            TPassJudge judge);
  void Confirm();
  void Cancel();
  // Draws the code's characters into the slots, at most four.
  void BuildGlyphs();

  Twb_Editor* AnswerEditor = nullptr;
  Twb_Button* OKButton = nullptr;
  Twb_ModalButton* CancelButton = nullptr;
  uint8_t Mode = 0;
  uint8_t Attempts = 0;
  uint8_t Tries = 0;
  // The exchange codes' values the server hands the open window: two, and a third it clears.
  std::array<int32_t, 3> EntryValues{};
  std::string Title;
  int32_t TitleX = 0;
  std::string Code;
  TPassJudge Judge;
  std::array<GlyphSlot, kSlotCount> Slots{};
  std::array<int32_t, kGlyphSize> RowOffsets{};

 private:
  // A glyph of the large font: single-byte character c, or double-byte glyph index n.
  void DrawGlyph(GlyphSlot& slot, bool single, int32_t glyph);
  void MakeRowOffsets();
};

inline FormGlobal<TWex_PassForm> PassForm;
