/*
 * Holds the helpers shared by the mail windows. Text position and thumb position are kept in step
 * in both directions: arrows set the line and then the thumb, a drag sets the line from the thumb.
 * The mail-window state itself lives in the bird button.
 */
#include "windows/chat/mail/mail_widgets.h"

#include <algorithm>
#include <utility>

#include "base/dirty_word.h"
#include "gfx/simplified_chinese.h"
#include "ui/kit_draw.h"
#include "ui/mail_memo.h"
#include "ui/wb_button.h"
#include "ui/wb_scroll.h"
#include "windows/chat/control_buttons.h"
#include "windows/chat/note_form.h"

int32_t MailPicture(const std::string& name) {
  // With simplified text "bok006" becomes "bok006s".
  return FindKitPicture(IsSimplifiedChinese(0) ? name + "s" : name);
}

Twb_Button* MakeMailButton(Twb_GrBasic* parent, int32_t picture, int32_t left, int32_t top,
                           int32_t width, int32_t height, TNotifyEvent click) {
  auto* button = new Twb_Button(parent);
  button->SetBounds(left, top, width, height);
  button->Picture = picture;
  button->OnClick = std::move(click);
  return button;
}

void ScrollLetter(TRusk_Memo& text, Twb_ScrollButton& thumb, int32_t lines) {
  // With 30 lines and 10 visible rows the first line can be 0 to 20; a text that fits stays at 0.
  const int32_t last = std::max(0, int32_t(text.Lines.size()) - text.VisibleRows);
  text.TopLine = std::clamp(text.TopLine + lines, 0, last);
  PlaceLetterThumb(text, thumb);
}

void LetterThumbMoved(TRusk_Memo& text, const Twb_ScrollButton& thumb) {
  const int32_t lines = int32_t(text.Lines.size()) - text.VisibleRows;
  // The thumb is not placed again here, since the drag itself determines its position. A text that
  // fits does not scroll.
  if (lines > 0)
    text.TopLine =
        ScaleSpan(lines, thumb.Top - kLetterThumbTop, kLetterThumbBottom - kLetterThumbTop);
}

void PlaceLetterThumb(const TRusk_Memo& text, Twb_ScrollButton& thumb) {
  const int32_t lines = int32_t(text.Lines.size()) - text.VisibleRows;
  // A text that fits has no hidden lines to scale by, so the thumb goes to the top.
  thumb.Top = lines <= 0 ? kLetterThumbTop
                         : kLetterThumbTop +
                               ScaleSpan(kLetterThumbBottom - kLetterThumbTop, text.TopLine, lines);
}

void ShowNotice(const std::string& text) {
  if (NoteForm) NoteForm->AddNotice(text, 0);
}

std::string CensoredText(const std::string& text) {
  // Before the word list exists the text passes unchanged.
  return DirtyWords ? DirtyWords->Censor(text) : text;
}

uint8_t MailWindowState() {
  const Twb_BirdButton* bird = MailBird();
  return bird ? bird->MailWindowState : 0;
}

void SetMailWindowState(uint8_t state) {
  if (Twb_BirdButton* bird = MailBird()) bird->MailWindowState = state;
}

void UnregisterForm(Twb_Form& form) {
  if (!MenuHandler) return;
  // Modality held by another window is left in force.
  if (MenuHandler->Modal == &form) MenuHandler->SetModal(0, nullptr);
  MenuHandler->RemoveForm(&form);
}
