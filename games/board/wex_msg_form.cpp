/*
 * Holds a message box's background, lines and two optional buttons, and does nothing with draws or
 * presses while hidden. Draw calls the virtual Paint before the buttons, so a derived form can
 * change what lies beneath them. Lines are stored here but not painted by the base Paint.
 */
#include "games/board/wex_msg_form.h"

#include "games/board/sgame_widgets.h"
#include "games/board/wex_game_parts.h"
#include "games/host/game_pictures.h"
#include "gfx/wb_pic.h"

TWex_MsgForm::TWex_MsgForm(Twb_MrgFile* archive, std::string_view background)
    : Background(LoadGameSprite(archive, background)) {}

TWex_MsgForm::~TWex_MsgForm() = default;

void TWex_MsgForm::SetBounds(uint16_t x, uint16_t y, int16_t width, int16_t height) {
  X = x;
  Y = y;
  Width = width;
  Height = height;
}

void TWex_MsgForm::Show() {
  Visible = true;
}

void TWex_MsgForm::AddLine(const std::string& text, const std::string& secondText, uint8_t layout) {
  const int32_t n = int32_t(Lines.size());
  WexMsgLine line{text, 0, 0, int32_t(text.size()) * 8 + 8, 22, 0};
  if (layout == 1) {
    // The form's position is added now, so SetBounds must come before AddLine. At the default
    // position, line index 2 lands at (377, 311).
    line.x = X + 75;
    line.y = Y + 26 * n + 31;
  } else if (layout == 2) {
    line.y = 25 * n + 30;
  }
  Lines.push_back(std::move(line));
  // Both lists grow and clear together, so one index serves a line and its second text.
  SecondTexts.push_back(secondText);
}

void TWex_MsgForm::ClearLines() {
  Lines.clear();
  SecondTexts.clear();
}

void TWex_MsgForm::Paint() {
  DrawWexPicture(Background.get(), X, Y);
}

void TWex_MsgForm::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  if (FirstButton) FirstButton->Draw(handler);
  if (SecondButton) SecondButton->Draw(handler);
}

bool TWex_MsgForm::TakePress(const void* object) {
  if (!Visible || !object) return false;
  for (TB_SGameBtn* button : {FirstButton.get(), SecondButton.get()}) {
    if (button && button == object) {
      button->Press(0, 0, 0);
      return true;
    }
  }
  return false;
}
