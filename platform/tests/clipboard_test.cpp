/*
 * Checks the conversion between the game's GBK text and a UTF-8 backend, and that text still
 * round-trips without a backend.
 */
#include "platform/clipboard.h"

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

class Utf8Store : public ClipboardBackend {
 public:
  std::string GetUtf8() override { return text; }
  void SetUtf8(std::string_view t) override { text = t; }
  std::string text;
};

TEST(ClipboardTest, GameSeesGbkWhileTheBackendKeepsUtf8) {
  Utf8Store store;
  SetClipboardBackend(&store);
  store.text = "a\xE5\x9B\xBD\xF0\x9F\x98\x80";  // a, 国, an emoji GBK lacks
  EXPECT_EQ(GetClipboardText(), "a\xB9\xFA?");
  SetClipboardText("\xBC\xD2");  // 家
  EXPECT_EQ(store.text, "\xE5\xAE\xB6");
  // The backend is process-wide, so the local store must be unhooked before it goes away.
  SetClipboardBackend(nullptr);
  SetClipboardText("abc");
  EXPECT_EQ(GetClipboardText(), "abc");
  EXPECT_EQ(store.text, "\xE5\xAE\xB6");
  // Leaves no text behind for later tests.
  SetClipboardText("");
}

}  // namespace
}  // namespace platform
