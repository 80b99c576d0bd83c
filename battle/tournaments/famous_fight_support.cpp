/*
 * Gives the famous-family battle's windows one route to the connection, the chat notices, the
 * character manager and the menu handler. A missing manager, connection or handler is tolerated:
 * the name comes back empty, the request is dropped, the focus is left as it is.
 */
#include "battle/tournaments/famous_fight_support.h"

#include "net/commute.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/men_port.h"
#include "ui/wb_menu.h"
#include "world/men/man_manager.h"

ShortString<30> FamousManName(int32_t id) {
  const Twb_Man* man = ManManager ? ManManager->GetManById(id) : nullptr;
  return ShortString<30>(man ? man->GetPlayerName() : std::string());
}

void FamousSend(std::string request) {
  if (Commute) Commute->Send(std::move(request));
}

void FamousNotice(const std::string& text) {
  Reach<ChatPort>().AddNotice(text, 0);
}

int32_t FamousOwnId() {
  return Reach<MenPort>().OwnMan().id;
}

// Focus and modality are tested separately, and each is set only when it differs, so calling this
// on every draw does not keep resetting them.
void KeepFamousFocus(Twb_Form& window, const Twb_GrBasic* companion) {
  if (!MenuHandler) return;
  const Twb_GrBasic* focus = MenuHandler->Focus;
  if (focus != &window && (!companion || focus != companion)) MenuHandler->SetFocus(&window);
  if (MenuHandler->Modal != &window) MenuHandler->SetModal(1, &window);
}
