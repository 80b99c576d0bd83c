/*
 * Runs the agreement window in a loop of its own: ShowModal opens the screen, then draws the form,
 * presents the back surface and pumps input until ModalResult leaves 0. Clicks set the result
 * through the button methods and keys move TopLine, which DrawForm reads afresh in each round.
 * LoadText has to run before ShowModal for the text to appear.
 */
#include "app/account/agreement_form.h"

#include <algorithm>

#include "app/account/agreement_text.h"
#include "app/modal_events.h"
#include "app/screen_port.h"
#include "base/text_utils.h"
#include "gfx/back_surface.h"
#include "gfx/display_mode.h"
#include "gfx/glyph_cache_setup.h"
#include "gfx/machine_class.h"
#include "gfx/wb_tpu_chin.h"
#include "platform/files.h"
#include "platform/keys.h"
#include "ui/kit_draw.h"

namespace {

constexpr uint32_t kFrameMs = 20;
constexpr int32_t kMemoMargin = 8;
// With a width of 800 the left edges come to 270 and 464, so the buttons span x 270 to 331 and 464
// to 524. Both lie in the panel, which starts at y 600 - 89 = 511.
constexpr Rect kAgreeButton{TForm2::kWidth * 27 / 80, 545, TForm2::kWidth * 27 / 80 + 61, 565};
constexpr Rect kDeclineButton{TForm2::kWidth * 29 / 50, 545, TForm2::kWidth * 29 / 50 + 60, 565};
constexpr uint16_t kMemoBack = 0xFFFF, kMemoText = 0x0000, kPanel = 0xC618, kButton = 0xA514;

// The right and bottom edges are outside: x 330 hits the agree button, x 331 does not.
bool Holds(const Rect& r, int32_t x, int32_t y) {
  return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

// The window's input: the buttons by mouse, the memo by keys.
class AgreementInput : public platform::InputSink {
 public:
  explicit AgreementInput(TForm2& form) : form_(form) {}

  void KeyDown(uint16_t& key, uint8_t) override { form_.KeyDown(key); }
  void KeyUp(uint16_t&, uint8_t) override {}
  void Char(uint16_t) override {}
  void MouseDown(int32_t button, uint8_t, int32_t x, int32_t y) override {
    if (button != platform::kButtonLeft) return;
    if (Holds(kAgreeButton, x, y)) form_.Button1Click();
    if (Holds(kDeclineButton, x, y)) form_.Button2Click();
  }
  void MouseUp(int32_t, uint8_t, int32_t, int32_t) override {}
  void MouseMove(uint8_t, int32_t, int32_t) override {}
  void DblClick() override {}

 private:
  TForm2& form_;
};

void DrawButton(const Rect& r, const std::string& caption) {
  FillKitRect(r, kButton);
  // Centres the caption at 8 pixels a byte: one of 4 bytes is 32 wide and starts (61 - 32) / 2 =
  // 14 pixels into the agree button.
  const int32_t x = r.left + (r.Width() - int32_t(caption.size()) * 8) / 2;
  DrawKitText(0, x, r.top + 2, 1, caption, TForm2::kLineHeight, r.Width(), 0, kMemoText, 0);
}

void DrawForm(const TForm2& form) {
  const int32_t memoBottom = TForm2::kHeight - TForm2::kPanelHeight;
  FillKitRect(Rect{0, 0, TForm2::kWidth, memoBottom}, kMemoBack);
  FillKitRect(Rect{0, memoBottom, TForm2::kWidth, TForm2::kHeight}, kPanel);
  for (int32_t row = 0; row < form.VisibleLines(); ++row) {
    const size_t line = size_t(form.TopLine + row);
    // A text that ends before the page does leaves the remaining rows blank.
    if (line >= form.Memo1.size()) break;
    // Lines are not wrapped; what does not fit is cut at the window's edge.
    DrawKitText(0, kMemoMargin, kMemoMargin + row * TForm2::kLineHeight, 1, form.Memo1[line],
                TForm2::kLineHeight, 8 * int32_t(form.Memo1[line].size()) + 8, 0, kMemoText, 0);
  }
  DrawButton(kAgreeButton, form.Button1Caption);
  DrawButton(kDeclineButton, form.Button2Caption);
}

// The drawing objects the window needs before the display is set up, made for the time it
// shows and freed after it.
class TemporaryDrawing {
 public:
  // Creates only what is missing and notes it in the two flags, so the destructor leaves alone
  // whatever existed before.
  explicit TemporaryDrawing(platform::PixelFormat format) {
    if (!BackSurface) {
      BackSurface.Create(kBackSurfaceWidth, kBackSurfaceHeight, format);
      ownsSurface_ = true;
    }
    if (!TextRenderer) {
      CreateGlyphCacheSurfaces(VideoClass);
      TextRenderer.Create();
      ownsRenderer_ = true;
    }
  }
  ~TemporaryDrawing() {
    if (ownsRenderer_) {
      // The renderer goes before the glyph caches, the reverse of the order in which they were
      // made.
      TextRenderer.Free();
      GlyphCaches.Free();
    }
    if (ownsSurface_) BackSurface.Free();
  }
  TemporaryDrawing(const TemporaryDrawing&) = delete;
  TemporaryDrawing& operator=(const TemporaryDrawing&) = delete;

 private:
  bool ownsSurface_ = false;
  bool ownsRenderer_ = false;
};

}  // namespace

bool TForm2::LoadText(const std::string& fileName) {
  if (!platform::FileExists(fileName)) return true;
  std::string text;
  if (!platform::ReadWholeFile(fileName, text)) return false;
  // The split works on the stored bytes, where line breaks are plain, so it has to come before the
  // unscrambling. Lines are appended, so a second call adds to the memo.
  for (const std::string& line : SplitTextLines(text)) Memo1.push_back(UnscrambleLine(line));
  return true;
}

int32_t TForm2::VisibleLines() const {
  // (600 - 89 - 16) / 18 gives 27 full rows, with 9 pixels left over.
  return (kHeight - kPanelHeight - 2 * kMemoMargin) / kLineHeight;
}

void TForm2::ScrollBy(int32_t lines) {
  // The last allowed top line still fills the page: 100 lines stop at 100 - 27 = 73. A text of 27
  // lines or fewer gives 0 and does not scroll.
  const int32_t last = std::max(int32_t(Memo1.size()) - VisibleLines(), 0);
  TopLine = std::clamp(TopLine + lines, 0, last);
}

void TForm2::KeyDown(uint16_t key) {
  switch (key) {
    case platform::kVkUp:
      return ScrollBy(-1);
    case platform::kVkDown:
      return ScrollBy(1);
    case platform::kVkPrior:
      return ScrollBy(-VisibleLines());
    case platform::kVkNext:
      return ScrollBy(VisibleLines());
    case platform::kVkHome:
      // Home and End move by the whole line count and rely on the clamp in ScrollBy to stop at
      // either end.
      return ScrollBy(-int32_t(Memo1.size()));
    case platform::kVkEnd:
      return ScrollBy(int32_t(Memo1.size()));
    default:
      return;
  }
}

int TForm2::ShowModal(ScreenPort& screen, bool fullScreen, const std::string& caption) {
  // Without this reset, the result of an earlier showing would end the loop before anything is
  // drawn.
  ModalResult = 0;
  if (!ModalEvents || !screen.Open(fullScreen, caption)) return kDeclined;
  DisplayIs555 = screen.Format() == platform::PixelFormat::kRgb555;
  // Needs the format of the opened screen, so it follows Open. The objects last through the loop
  // and are released when the method returns.
  TemporaryDrawing drawing(screen.Format());
  AgreementInput input(*this);
  while (ModalResult == 0) {
    DrawForm(*this);
    screen.Present(*BackSurface);
    if (!ModalEvents->Pump(input, kFrameMs)) ModalResult = kDeclined;
  }
  return ModalResult;
}
