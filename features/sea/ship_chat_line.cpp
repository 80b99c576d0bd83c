/*
 * Lets an edit line elsewhere on the screen use the control bar's chat: Send copies its text into
 * the bar's input and has the bar send it, and the history keys move the bar's history and copy
 * the chosen line back.
 */
#include "features/sea/ship_chat_line.h"

#include "platform/keys.h"
#include "windows/chat/control_form.h"

TVorn_ShipChatLine::TVorn_ShipChatLine(Twb_GrBasic* parent, uint16_t previousKey,
                                       uint16_t nextKey)
    : Twb_Editor(parent), previousKey_(previousKey), nextKey_(nextKey) {}

void TVorn_ShipChatLine::KeyDown(uint16_t& key, TShiftState shift) {
  // Send uses the bar unchecked and relies on this test; without a bar, Enter goes to the plain
  // editor.
  if (!ControlForm || !ControlForm->Input) return Twb_Editor::KeyDown(key, shift);
  if (key == platform::kVkReturn) return Send();
  if (key != previousKey_ && key != nextKey_) return Twb_Editor::KeyDown(key, shift);
  if (key == previousKey_) {
    ControlForm->HistoryPrevious();
  } else {
    ControlForm->HistoryNext();
  }
  SetText(ControlForm->Input->RawText);
}

void TVorn_ShipChatLine::Send() {
  ControlForm->Input->SetText(RawText);
  ControlForm->SendChatLine();
  // An input still equal to this text counts as not taken, so the line stays for another try.
  if (ControlForm->Input->RawText != RawText) Clear();
}
