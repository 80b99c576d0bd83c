#include "handlers/core/handler_boxes.h"

#include <utility>

#include "handlers/core/seams/stage_hooks.h"
#include "ui/wb_dialogs.h"

void ShowBoxThen(const std::string& text, TNotifyEvent continuation) {
  if (!MessageForm) return;
  // A box still open takes the new message: its modality is passed on, not dismissed, since
  // dismissing would queue the box itself to be hidden.
  if (MenuHandler && MenuHandler->Modal == MessageForm.get()) MenuHandler->SetModal(0, nullptr);
  MessageForm->ShowMessageThen(text, std::move(continuation));
}

void ShowQuitBox(const std::string& text) {
  ShowBoxThen(text, [] { Hooks().QuitGame(); });
}

void ShowLoginBox(const std::string& text) {
  ShowBoxThen(text, [] { Hooks().AfterLoginMessage(); });
}
