/*
 * Builds what the two teaching lists share: a text row ending in its level, and the scroll bar
 * beside a list.
 */
#include "windows/skills/teach_lists.h"

#include <cstdio>

#include "ui/vorn_scroll.h"

std::string TeachListRow(const std::string& name, unsigned level) {
  char text[64];
  // The width pads but never cuts: a name over 28 bytes pushes the level right.
  std::snprintf(text, sizeof text, "%-28s%3u", name.c_str(), level);
  return text;
}

TVorn_ScrollBar* AddTeachListBar(Twb_GrBasic& window, int32_t left, int32_t buttons) {
  auto* bar = new TVorn_ScrollBar(window);
  bar->SetBounds(left, 169, 27, 148);
  bar->SetUpButtonBounds(buttons, 167, 12, 20);
  bar->SetDownButtonBounds(buttons, 342, 12, 20);
  bar->SetUpButtonPicture("scr001");
  bar->SetDownButtonPicture("scr002");
  bar->SetThumbPicture("scr003");
  return bar;
}
