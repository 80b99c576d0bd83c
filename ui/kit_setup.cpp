/*
 * Creates the kit's shared windows and hands each to the window manager. The manager has to exist
 * before the first AddForm, so MessageForm, created earlier, is registered only once MenuHandler
 * is there.
 */
#include "ui/kit_setup.h"

#include "ui/kit_records.h"
#include "ui/ports/shell_port.h"
#include "ui/table_games_select_form.h"
#include "ui/wb_cursor.h"
#include "ui/wb_dialogs.h"
#include "ui/wb_menu.h"

namespace {

void RegisterSetupWindow(SetupWindow which) {
  // A null answer from the port skips only this window; the setup goes on.
  if (Twb_Form* window = Reach<ShellPort>().CreateSetupWindow(which)) MenuHandler->AddForm(window);
}

}  // namespace

void SetupWidgetKit() {
  Cursor.Create();
  MessageForm.Create();
  MenuHandler.Create();
  MenuHandler->AddForm(MessageForm.get());
  MenuHandler->AddForm(&TextInputForm.Create());
  if (Reach<ShellPort>().GameMaster()) {
    // Prompts for a game master only; otherwise they are neither created nor registered.
    for (Global<Twb_TextInputForm>* prompt :
         {&GmTextInputForm1, &GmTextInputForm2, &GmTextInputForm3}) {
      MenuHandler->AddForm(&prompt->Create());
    }
  }
  MenuHandler->AddForm(&OKCancelForm.Create());
  RegisterSetupWindow(SetupWindow::kSelectionList);
  MenuHandler->AddForm(&TimedOKCancelForm.Create());
  RegisterSetupWindow(SetupWindow::kFriendInput);
  MenuHandler->AddForm(&TableGamesSelectForm.Create());
}
