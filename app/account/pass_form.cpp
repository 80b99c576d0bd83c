/*
 * Asks for an answer to a code and hands it to the caller's judge; in glyph mode the code is drawn
 * as coloured, skewed glyphs. Open takes the mode, the allowed attempts and the judge, then
 * BuildGlyphs splits the code into slots whose pixels are made once, so Paint only copies them.
 * Confirm counts the tries and closes on a right answer or the last try, while Cancel reports to
 * the judge with an empty answer.
 */
#include "app/account/pass_form.h"

#include "app/account/account_widgets.h"
#include "base/shared_random.h"
#include "gfx/back_surface.h"
#include "gfx/surface_copy.h"
#include "gfx/wb_tpu_chin.h"
#include "ui/ports/shell_port.h"
#include "ui/wb_button.h"
#include "ui/wb_edit.h"

namespace {

constexpr uint16_t kGlyphColours[10] = {0xF800, 0x07E0, 0x001F, 0xF81F, 0xFD55,
                                        0xFFE0, 0xFE04, 0x07FF, 0x8410, 0xFC00};
constexpr int32_t kLastSmallGlyph = 13909;
// The large font: 256 single-byte glyphs of 24 rows of 2 bytes, then the double-byte ones of
// 24 rows of 3 bytes.
constexpr int32_t kSingleBytes = 48, kDoubleBytes = 72;
constexpr int32_t kDoubleBase = 256 * kSingleBytes;
// The slash that tells the digit zero from the letter O: two columns per row from row 8 on.
constexpr int32_t kSlashColumns[8] = {14, 13, 13, 12, 12, 11, 10, 10};

}  // namespace

TWex_PassForm::TWex_PassForm() {
  SetupSmallWindow(*this, 300, 200, 194, 195, "add001");
  AnswerEditor = AddEditor<Twb_Editor>(*this, "yes003", 20, 107, 140, 16);
  AnswerEditor->OnEnter = [this] { Confirm(); };
  OKButton = AddButton<Twb_Button>(*this, "yes001", 30, 149);
  OKButton->FontColor = 0xFFE0;
  OKButton->OnClick = [this] { Confirm(); };
  CancelButton = AddButton<Twb_ModalButton>(*this, "yes002", 112, 149);
  CancelButton->OnClick = [this] { Cancel(); };
}

void TWex_PassForm::Open(const std::string& title, const std::string& code, uint8_t attempts,
                         uint8_t mode, TPassJudge judge) {
  Mode = mode;
  Attempts = attempts;
  Tries = 0;
  AnswerEditor->SetLineMode(0);
  AnswerEditor->SetNumbersOnly(0);
  AnswerEditor->Clear();
  Judge = std::move(judge);
  OpenModal(*this, AnswerEditor);
  // Glyphs of an earlier code must go before BuildGlyphs runs; an empty code leaves all slots
  // unused.
  Slots = {};
  Title = title;
  Code = code;
  // Centres the title at 8 pixels a byte: 10 bytes in a width of 194 start at 97 - 40 = 57.
  TitleX = Width / 2 - 4 * int32_t(title.size());
  OKButton->State = 0;
  if (!code.empty()) BuildGlyphs();
}

void TWex_PassForm::Confirm() {
  ++Tries;
  const bool last = Tries >= Attempts;
  // A hidden editor or a missing judge counts as right. With Attempts 3 the third wrong answer
  // reaches the judge with last true and closes the window all the same.
  const bool right = !AnswerEditor->Visible || !Judge || Judge(true, last, AnswerEditor->RawText);
  if (!right && !last) return;
  if (MenuHandler && MenuHandler->Modal == this) MenuHandler->SetModal(0, nullptr);
  if (PassForm.get() == this) PassForm.FreeLater();
}

void TWex_PassForm::Cancel() {
  if (MenuHandler && MenuHandler->Modal == this) MenuHandler->SetModal(0, nullptr);
  if (Judge) Judge(false, true, std::string());
}

void TWex_PassForm::BuildGlyphs() {
  const std::string& code = Code;
  size_t i = 0;
  for (GlyphSlot& slot : Slots) {
    if (i >= code.size()) break;
    // Two bytes are tried as one glyph first; the last byte of the code has no partner and is
    // drawn singly. An index above 13909 also falls back to one byte, and the next pair starts at
    // the byte after it.
    const int32_t index = i + 1 < code.size()
                              ? Twb_Chinese::GetGlyphIndex(uint8_t(code[i]), uint8_t(code[i + 1]))
                              : -1;
    const bool single = index < 0 || index > kLastSmallGlyph;
    DrawGlyph(slot, single, single ? uint8_t(code[i]) : index);
    i += single ? 1 : 2;
  }
}

void TWex_PassForm::DrawGlyph(GlyphSlot& slot, bool single, int32_t glyph) {
  slot.used = true;
  // Other modes only mark the slot; its pixels stay zero as Open left them.
  if (Mode != kGlyphMode) return;
  std::array<uint16_t, kGlyphSize * kGlyphSize> work{};
  uint8_t bits[kDoubleBytes] = {};
  const int32_t rowBytes = single ? 2 : 3;
  // The glyph is located by its last byte in the font: 'A' (65) gives 66 * 48 - 1 = 3167, and
  // double-byte glyph 0 gives 12288 + 71 = 12359.
  const int32_t last =
      single ? (glyph + 1) * kSingleBytes - 1 : kDoubleBase + (glyph + 1) * kDoubleBytes - 1;
  Twb_Chinese::GetGlyphBits(bits, last, single ? 4 : 3);
  const uint16_t colour = kGlyphColours[SharedRandom(10)];
  for (int32_t row = 0; row < kGlyphSize; ++row) {
    for (int32_t column = 0; column < rowBytes * 8 && column < kGlyphSize; ++column) {
      // The leftmost column is the highest bit: column 9 is bit 6 of the row's second byte.
      if ((bits[row * rowBytes + column / 8] >> (7 - column % 8)) & 1) {
        work[size_t(row * kGlyphSize + column)] = colour;
      }
    }
  }
  if (single && glyph == '0') {
    for (int32_t k = 0; k < 8; ++k) {
      for (int32_t column : {kSlashColumns[k], kSlashColumns[k] - 1}) {
        work[size_t((8 + k) * kGlyphSize + column)] = colour;
      }
    }
  }
  MakeRowOffsets();
  slot.pixels.fill(0);
  for (int32_t row = 0; row < kGlyphSize; ++row) {
    // Slides the row right by its offset; what would cross the right edge is dropped and does not
    // wrap into the next row.
    for (int32_t column = 0; column + RowOffsets[size_t(row)] < kGlyphSize; ++column) {
      const uint16_t pixel = work[size_t(row * kGlyphSize + column)];
      if (pixel != 0)
        slot.pixels[size_t(row * kGlyphSize + column + RowOffsets[size_t(row)])] = pixel;
    }
  }
}

// Builds a wave in which offset v fills v rows, so 0 and -1 fill none and serve only to turn the
// direction. With a first limit of 2 the rows begin 1, 2, 2, 1, 1, 2. A new limit is drawn at the
// upper turn.
void TWex_PassForm::MakeRowOffsets() {
  RowOffsets.fill(0);
  int32_t row = 0, v = 0, step = 1, limit = SharedRandom(4) + 2;
  while (row < kGlyphSize) {
    if (v >= limit) {
      limit = SharedRandom(4) + 2;
      step = -1;
    }
    if (v < 0) step = 1;
    for (int32_t k = 0; k < v && row < kGlyphSize; ++k) RowOffsets[size_t(row++)] = v;
    v += step;
  }
}

void TWex_PassForm::Paint() {
  DrawBackground(*this);
  if (BackSurface) {
    for (int32_t a = 0; a < kSlotCount; ++a) {
      const GlyphSlot& slot = Slots[size_t(a)];
      if (!slot.used) continue;
      const platform::PixelView view{slot.pixels.data(), kGlyphSize * 2, kGlyphSize, kGlyphSize};
      CopyToSurface(view, Rect{0, 0, kGlyphSize, kGlyphSize}, *BackSurface,
                    Left + 24 * (a + 1) + 25, Top + 70, true);
    }
  }
  DrawKitText(0, Left + TitleX, Top + 30, 1, Title, 18, Width, 0, 0x0841, 0);
  if (Reach<ShellPort>().GameMaster())
    DrawKitText(0, Left + TitleX, Top + 50, 1, "Beta:" + Code, 18, Width, 0, 0x0841, 0);
}
