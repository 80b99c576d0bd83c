#include "app/links/choice_list_links.h"

#include <memory>
#include <string>

#include "app/account/delete_role_form.h"
#include "handlers/core/seams/errand_seams.h"
#include "handlers/families/activity_messages.h"
#include "ui/wb_menu.h"
#include "windows/chat/lists/choice_list_link.h"
#include "windows/chat/lists/choice_lists.h"
#include "windows/items/compose/compose_chooser.h"
#include "windows/items/storage_form.h"
#include "world/men/managers/npc_click_link.h"
#include "world/scene/scene_services_link.h"

namespace {

constexpr int32_t kServerTransferPurpose = 8;

// An NPC click opens the lists and the composition chooser it names; its other windows keep the
// logging defaults.
class ShellNpcClick : public NpcClickLink {
 public:
  void ShowCompositionChooser(uint16_t npcNo) override { OpenComposeChooser(npcNo); }
};

// The password window confirms a server transfer, the slot toy's prizes go to the activity
// messages, the pets are read as the NPC services read them and the storage box opens the
// fee-free storage window; the skill data and the store answer with the defaults until they
// exist.
class ShellChoiceLists : public ChoiceListGameLink {
 public:
  ChoicePetState PetState() const override {
    SceneServicesLink& services = Services();
    const ::PetState pets = services.Pets();
    ChoicePetState state;
    state.allRecordsUsed = pets.allSlotsUsed;
    state.follows = services.PetWithYou();
    state.out = pets.away;
    state.carriesMoney = pets.holdsGoods;
    state.boarded = pets.boarded;
    return state;
  }
  void OpenStorageWindow() override { OpenStorageWindow2(); }
  void HandleActivityMessage(const std::string& payload) override {
    ::HandleActivityMessage(payload);
  }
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
  NpcClickHooks.Adopt(std::make_unique<ShellNpcClick>());
  ChoiceListLink.Adopt(std::make_unique<ShellChoiceLists>());
}
