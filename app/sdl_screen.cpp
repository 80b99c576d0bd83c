#include "app/sdl_screen.h"

#include <cstdlib>
#include <cstring>

#include "base/file_log.h"
#include "platform/codepage.h"

SdlScreen::SdlScreen() {
  const char* rgb555 = std::getenv("WB_RGB555");
  format_ = rgb555 && std::strcmp(rgb555, "1") == 0 ? platform::PixelFormat::kRgb555
                                                    : platform::PixelFormat::kRgb565;
}

bool SdlScreen::Open(bool fullScreen, const std::string& caption) {
  if (display_.IsOpen()) return true;
  std::string error;
  if (display_.Open(fullScreen, format_, platform::GbkToUtf8(caption), error)) return true;
  WriteErrorLog("SDL: " + error);
  return false;
}
