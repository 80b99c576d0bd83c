/*
 * Holds the handlers' shared state, made on demand, and puts the free-PK question whose refusal
 * ends the program.
 */
#include "handlers/families/family_state.h"

#include "base/globals.h"
#include "ui/item_links.h"
#include "ui/ports/shell_port.h"
#include "ui/wb_dialogs.h"
#include "ui/wb_menu.h"

namespace {

constexpr char kFreePkNotice[] =
    "本游戏为自由PK游戏，在游戏各区域均有被PK危险，若继续游戏，则表示您接受机制；如您不同意，"
    "请关闭游戏。";

}  // namespace

FamilyState& FamilyStates() {
  if (!FamilyStateHolder) FamilyStateHolder.Create();
  return *FamilyStateHolder;
}

void ShowFreePkNotice() {
  if (FamilyStates().freePkNoticeShown) return;
  // An existing box is reused; only one made here is added to the menu handler, if there is one.
  if (!BigOKCancelForm) {
    BigOKCancelForm.Create();
    if (MenuHandler) MenuHandler->AddForm(BigOKCancelForm.get());
  }
  // The callback drops its integer; only the yes or no matters.
  BigOKCancelForm->Ask(0, kFreePkNotice,
                       [](bool confirmed, int32_t) { AnswerFreePkNotice(confirmed); });
}

void AnswerFreePkNotice(bool confirmed) {
  if (!confirmed) Reach<ShellPort>().EndByPlayer();
}
