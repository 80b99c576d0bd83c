// The clipboard backend of SDL's clipboard; usable once SDL's video is up.
#pragma once

#include "platform/clipboard.h"

namespace platform {

class SdlClipboard : public ClipboardBackend {
 public:
  std::string GetUtf8() override;
  void SetUtf8(std::string_view text) override;
};

}  // namespace platform
