/*
 * Paints a whole message box into one picture and returns it with its button rectangles. The text
 * is turned into GB where the locale needs it and wrapped to a column limit; the line count sets
 * the height, then text and buttons are drawn from top to bottom. Glyph caches and a renderer that
 * already exist are used, otherwise temporary ones serve this one call.
 */
#include "app/box_picture.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "base/display_text.h"
#include "gfx/glyph_cache_setup.h"
#include "gfx/wb_tpu_chin.h"
#include "gfx/word_wrap.h"

namespace {

constexpr int32_t kWidth = 400;
constexpr int32_t kMargin = 24;
// (400 - 48) / 8 gives 44 columns of 8 pixels, the limit passed to WrapWords.
constexpr int32_t kColumns = (kWidth - 2 * kMargin) / 8;
constexpr int32_t kLineHeight = 18;
constexpr int32_t kButtonWidth = 72, kButtonHeight = 24, kButtonGap = 24;
constexpr uint16_t kPanel = 0x2945, kFrame = 0xBDF7, kText = 0xFFFF;
constexpr uint16_t kButton = 0x4A69, kLabel = 0xFFE0;

std::vector<const char*> Labels(platform::BoxButtons buttons) {
  switch (buttons) {
    case platform::BoxButtons::kOkCancel:
      return {"确定", "取消"};
    case platform::BoxButtons::kYesNo:
      return {"是", "否"};
    case platform::BoxButtons::kOk:
      break;
  }
  // Also reached by a value with no case, so the list is never empty and labels.size() - 1 in
  // PaintBox cannot wrap below zero.
  return {"确定"};
}

// Draws into pictures of the glyph caches' pixel form.
class BoxDrawing {
 public:
  explicit BoxDrawing(platform::Surface& picture) : picture_(picture) {}

  void Fill(const Rect& rect, uint16_t colour) {
    if (picture_.Format() == platform::PixelFormat::kRgb555) {
      // The colour constants are 565, so a 555 picture needs the lowest green bit dropped and red
      // and green moved down one bit: 0x2945 becomes 0x14A5.
      colour = uint16_t((colour >> 6) << 5 | (colour & 31));
    }
    picture_.Fill(rect, colour);
  }
  void Frame(const Rect& r, uint16_t colour) {
    Fill({r.left, r.top, r.right, r.top + 1}, colour);
    Fill({r.left, r.bottom - 1, r.right, r.bottom}, colour);
    Fill({r.left, r.top, r.left + 1, r.bottom}, colour);
    Fill({r.right - 1, r.top, r.right, r.bottom}, colour);
  }
  void Text(Twb_Chinese& renderer, int32_t x, int32_t y, const std::string& text, uint16_t colour) {
    renderer.DrawText(x, y, 0, colour, 0, kWidth, kLineHeight, text, picture_, 1);
  }

 private:
  platform::Surface& picture_;
};

}  // namespace

platform::BoxPicture PaintBox(const std::string& text, platform::BoxButtons buttons) {
  platform::BoxPicture box;
  if (!FontsLoaded()) return box;
  // Before the display is set up the renderer and its caches are made for this box alone.
  const bool ownCaches = !GlyphCaches;
  if (ownCaches) CreateGlyphCacheSurfaces(0);
  std::optional<Twb_Chinese> own;
  Twb_Chinese& renderer = TextRenderer ? *TextRenderer : own.emplace();

  const std::vector<std::string> lines =
      WrapWords(SimplifiedLocale ? text : Big5TextToGB(text), kColumns);
  // Empty text still takes the height of one line. One line gives buttonsTop = 24 + 18 + 24 = 66
  // and a height of 114.
  const int32_t textHeight = int32_t(std::max<size_t>(lines.size(), 1)) * kLineHeight;
  const int32_t buttonsTop = kMargin + textHeight + kMargin;
  const int32_t height = buttonsTop + kButtonHeight + kMargin;
  box.picture =
      std::make_unique<platform::Surface>(kWidth, height, GlyphCaches->surfaces[0]->Format());
  BoxDrawing draw(*box.picture);
  draw.Fill({0, 0, kWidth, height}, kPanel);
  draw.Frame({3, 3, kWidth - 3, height - 3}, kFrame);
  int32_t y = kMargin;
  for (const std::string& line : lines) {
    // A single line stands in the middle.
    const int32_t x = lines.size() == 1 ? (kWidth - Twb_Chinese::TextWidth(line, 0)) / 2 : kMargin;
    draw.Text(renderer, x, y, line, kText);
    y += kLineHeight;
  }
  const std::vector<const char*> labels = Labels(buttons);
  // Two buttons take 2 * 72 + 24 = 168 pixels, so they start at 116 and 212; a single one starts
  // at 164.
  const int32_t row =
      int32_t(labels.size()) * kButtonWidth + int32_t(labels.size() - 1) * kButtonGap;
  int32_t left = (kWidth - row) / 2;
  for (const char* label : labels) {
    const Rect button{left, buttonsTop, left + kButtonWidth, buttonsTop + kButtonHeight};
    draw.Fill(button, kButton);
    draw.Frame(button, kFrame);
    draw.Text(renderer, left + (kButtonWidth - Twb_Chinese::TextWidth(label, 0)) / 2,
              buttonsTop + (kButtonHeight - 15) / 2, label, kLabel);
    box.buttons.push_back(button);
    left += kButtonWidth + kButtonGap;
  }
  // The temporary renderer must go before its caches do. With a shared TextRenderer, own is empty
  // and this does nothing.
  own.reset();
  if (ownCaches) GlyphCaches.Free();
  return box;
}
