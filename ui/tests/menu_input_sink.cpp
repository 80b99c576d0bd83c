/*
 * Hands keyboard and mouse events one to one to the window manager. MenuHandler is tested anew at
 * each event and nothing is stored here, so a sink may be built before the window manager exists
 * and may outlive it.
 */
#include "ui/tests/menu_input_sink.h"

#include "ui/wb_menu.h"

void MenuInputSink::KeyDown(uint16_t& key, uint8_t shift) {
  if (MenuHandler) MenuHandler->KeyDown(key, shift);
}
void MenuInputSink::KeyUp(uint16_t& key, uint8_t shift) {
  if (MenuHandler) MenuHandler->KeyUp(key, shift);
}
void MenuInputSink::Char(uint16_t code) {
  if (MenuHandler) MenuHandler->CharInput(code);
}
void MenuInputSink::MouseDown(int32_t button, uint8_t shift, int32_t x, int32_t y) {
  if (MenuHandler) MenuHandler->MouseDown(button, shift, x, y);
}
void MenuInputSink::MouseUp(int32_t button, uint8_t shift, int32_t x, int32_t y) {
  if (MenuHandler) MenuHandler->MouseUp(button, shift, x, y);
}
void MenuInputSink::MouseMove(uint8_t shift, int32_t x, int32_t y) {
  if (MenuHandler) MenuHandler->MouseMove(shift, x, y);
}
void MenuInputSink::DblClick() {
  if (MenuHandler) MenuHandler->DblClick();
}
