// The one-line editor of the stall's price, slogan and buyer windows: yellow text on its named
// picture, limited to a number of bytes.
#pragma once

#include <cstdint>

#include "ui/kit_draw.h"
#include "ui/wb_edit.h"

inline Twb_Editor* MakeStallEditor(Twb_GrBasic* parent, const char* picture, int32_t left,
                                   int32_t top, int32_t width, int32_t height, int32_t maxBytes) {
  auto* editor = new Twb_Editor(parent);
  editor->SetBounds(left, top, width, height);
  editor->Picture = FindKitPicture(picture);
  editor->CaretPicture = FindKitPicture("crt007");
  editor->FontColor = 0xFFE0;
  editor->SetMaxLength(maxBytes);
  editor->Visible = editor->Enabled = true;
  return editor;
}
