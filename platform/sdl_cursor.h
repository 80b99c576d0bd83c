// The cursor table's display through SDL: one colour cursor per picture, made when first shown,
// and the system arrow for no picture.
#pragma once

#include <map>

#include "platform/cursor_table.h"

struct SDL_Cursor;

namespace platform {

class SdlCursorDisplay : public CursorDisplay {
 public:
  SdlCursorDisplay() = default;
  ~SdlCursorDisplay() override;
  SdlCursorDisplay(const SdlCursorDisplay&) = delete;
  SdlCursorDisplay& operator=(const SdlCursorDisplay&) = delete;

  void Show(const CursorImage* image) override;
  void Forget() override;
  void SetHidden(bool hidden) override;

 private:
  std::map<const CursorImage*, SDL_Cursor*> made_;
  SDL_Cursor* arrow_ = nullptr;
};

}  // namespace platform
