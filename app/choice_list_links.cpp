#include "app/choice_list_links.h"

#include <memory>
#include <string>

#include "app/delete_role_form.h"
#include "handlers/activity_messages.h"
#include "handlers/errand_seams.h"
#include "ui/wb_menu.h"
#include "windows/choice_list_link.h"
#include "windows/choice_lists.h"
#include "world/npc_click_link.h"

namespace {

constexpr int32_t kServerTransferPurpose = 8;

// The family messages open the choice lists with their text.
class ShellItemWindows : public ItemWindowsSeam {
 public:
  void ShowChoiceList(uint8_t kind, const std::string& data) override { ::ShowChoiceList(kind, data); }
};

// An NPC click opens the lists it names; its other windows keep the logging defaults.
class ShellNpcClick : public NpcClickLink {
 public:
  void ShowChoiceList(int32_t kind) override { ::ShowChoiceList(uint8_t(kind), {}); }
};

// The password window confirms a server transfer and the slot toy's prizes go to the activity
// messages; the skill data, the pets, the storage window and the store answer with the defaults
// until they exist.
class ShellChoiceLists : public ChoiceListGameLink {
 public:
  void HandleActivityMessage(const std::string& payload) override { ::HandleActivityMessage(payload); }
  void ConfirmServerTransfer() override {
    if (!DeleteRoleForm) {
      DeleteRoleForm.Create();
      if (MenuHandler) MenuHandler->AddForm(DeleteRoleForm.get());
    }
    DeleteRoleForm->Confirm(kServerTransferPurpose);
  }
};

}  // namespace

void InstallChoiceListLinks() {
  ItemWindowsLink.Adopt(std::make_unique<ShellItemWindows>());
  NpcClickHooks.Adopt(std::make_unique<ShellNpcClick>());
  ChoiceListLink.Adopt(std::make_unique<ShellChoiceLists>());
}
