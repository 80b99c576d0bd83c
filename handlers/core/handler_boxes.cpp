#include "handlers/core/handler_boxes.h"

#include <utility>

#include "base/display_text.h"
#include "base/globals.h"
#include "ui/item_links.h"
#include "ui/ports/shell_port.h"
#include "ui/wb_dialogs.h"

void ShowBoxThen(const std::string& text, TNotifyEvent continuation) {
  if (!MessageForm) return;
  // A box still open takes the new message: its modality is passed on, not dismissed, since
  // dismissing would queue the box itself to be hidden.
  if (MenuHandler && MenuHandler->Modal == MessageForm.get()) MenuHandler->SetModal(0, nullptr);
  MessageForm->ShowMessageThen(text, std::move(continuation));
}

void ShowQuitBox(const std::string& text, TNotifyEvent first) {
  TNotifyEvent quit = [first = std::move(first)] {
    if (first) first();
    Reach<ShellPort>().QuitGame();
  };
  if (QuitBoxesAtOnce) {
    ShowDisplayMessage(text);
    quit();
    return;
  }
  ShowBoxThen(text, std::move(quit));
}

void ShowLoginBox(const std::string& text) {
  ShowBoxThen(text, [] { Reach<ShellPort>().AfterLoginMessage(); });
}
