/*
 * Converts between the game's GBK and the UTF-8 of the active backend. The backend pointer falls
 * back to the in-memory object and is never null, so the accessors use it unchecked.
 */
#include "platform/clipboard.h"

#include "platform/codepage.h"

namespace platform {
namespace {

class MemoryClipboard : public ClipboardBackend {
 public:
  std::string GetUtf8() override { return text_; }
  void SetUtf8(std::string_view text) override { text_ = text; }

 private:
  std::string text_;
};

MemoryClipboard memoryClipboard;
ClipboardBackend* activeBackend = &memoryClipboard;

}  // namespace

void SetClipboardBackend(ClipboardBackend* backend) {
  // The pointer is not owned: a backend must stay alive until another one replaces it.
  activeBackend = backend ? backend : &memoryClipboard;
}

std::string GetClipboardText() {
  return Utf8ToGbk(activeBackend->GetUtf8());
}

void SetClipboardText(std::string_view gbk) {
  activeBackend->SetUtf8(GbkToUtf8(gbk));
}

}  // namespace platform
