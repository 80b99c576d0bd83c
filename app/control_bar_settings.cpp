/*
 * Passes saved settings to the live chat windows and reads them back. ControlForm and NoteForm may
 * be absent, so their use is guarded; the system buttons' slide is read and set even without
 * ControlForm.
 */
#include "app/control_bar_settings.h"

#include <string>

#include "app/game_set.h"
#include "windows/chat/control_buttons.h"
#include "windows/chat/control_form.h"
#include "windows/chat/note_form.h"
#include "windows/chat/sys_button.h"

uint8_t ShownTalkChannel() {
  return ControlForm ? uint8_t(ControlForm->Channel()) : 0;
}

void ShowTalkChannel(uint8_t channel, const char* caption) {
  if (!ControlForm) return;
  // Copied before ShowChannel, so a null caption puts back the old text even if that call changes
  // it.
  const std::string kept = ControlForm->ChannelButton->Caption;
  ControlForm->ChannelButton->ShowChannel(channel);
  ControlForm->ChannelButton->SetCaption(caption ? caption : kept);
}

void ShowShortcutSlots(const std::array<int16_t, 8>& values) {
  if (ControlForm) ControlForm->SetCommandPage(GameSet ? GameSet->CurrentPage : 1, values);
}

ControlBarStates CurrentControlBar() {
  // The system buttons' slide is kept as the bar's blink state.
  const uint8_t blink = SysButtonsSlidUp() ? 1 : 0;
  if (!ControlForm) return {0, 0, blink, 0};
  return {ControlForm->LayoutFlag, ControlForm->ShortcutRowsFlag, blink,
          ControlForm->NoteForm2State};
}

void RestoreControlBar(const ControlBarStates& inverted, int32_t sizeStep) {
  RestoreSysButtonSlide(inverted.blink != 0);
  if (!ControlForm) return;
  // The values must be stored before the toggles run, so that these start from the inverted
  // states. inverted.sizeStep is not read, and with sizeStep -1 the size still cycles, from its
  // current step.
  ControlForm->LayoutFlag = inverted.sideButton;
  ControlForm->ShortcutRowsFlag = inverted.shortcutBar;
  if (sizeStep != -1) ControlForm->NoteForm2State = uint8_t(sizeStep);
  ControlForm->ToggleSideButton();
  ControlForm->ToggleShortcutBar();
  ControlForm->CycleNoteForm2Size();
}

void ShowMessageLog(bool shown) {
  if (NoteForm) NoteForm->SetScreenDialogue(shown);
}
