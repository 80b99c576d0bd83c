#include "app/scene_services_links.h"

#include <algorithm>
#include <memory>
#include <string>

#include "ui/wb_menu.h"
#include "windows/note_form.h"
#include "windows/sys_button.h"
#include "world/man_manager.h"
#include "world/own_role.h"
#include "world/pet_load.h"
#include "world/scene_services_link.h"

namespace {

class ShellServicesLink : public SceneServicesLink {
 public:
  void SetMessageDisplayMode(int32_t mode) override {
    if (NoteForm) NoteForm->DisplayMode = uint8_t(mode);
  }
  // The log keeps each message's first 90 bytes.
  bool LogHoldsLine(const std::string& text) override {
    if (!NoteForm) return false;
    const std::string head = text.substr(0, 90);
    return std::find(NoteForm->History.begin(), NoteForm->History.end(), head) !=
           NoteForm->History.end();
  }
  void HideSystemButtons() override { QueueSystemButtons(false); }
  void ShowSystemButtons() override { QueueSystemButtons(true); }

  // The own man's followers.
  bool PetWithYou() override { return GetOwnMan() && GetOwnMan()->pet; }
  PetState Pets() override {
    const Tvwo_Pet* pet = GetOwnMan() ? GetOwnMan()->pet.get() : nullptr;
    const Twb_Role* role = wb_Role1.get();
    PetState state;
    state.away = pet && (pet->outWandering || pet->workingAway);
    state.holdsGoods = (role && role->GetPetMoney() > 0) || PetCarriesItems();
    state.boarded = role && role->HasBoardedPet();
    state.allSlotsUsed = role && role->AllPetSlotsUsed();
    return state;
  }
  bool MercenaryWithYou() override {
    return GetOwnMan() && GetOwnMan()->Carriage(Twb_Man::kNamedCarriage);
  }
  bool HasHorse() override { return GetOwnMan() && GetOwnMan()->horse; }
  bool Riding() override { return GetOwnMan() && GetOwnMan()->riding; }
  void KeepHorseForChange() override {
    if (ManManager) ManManager->KeepHorseForChange();
  }
  void ToggleRiding() override {
    if (GetOwnMan() && GetOwnMan()->horse) GetOwnMan()->horse->ToggleRiding();
  }

 private:
  static void QueueSystemButtons(bool show) {
    if (!MenuHandler || !SysButtons) return;
    for (const auto& button : *SysButtons) {
      if (!button) continue;
      if (show) {
        MenuHandler->ShowLater(button.get());
      } else {
        MenuHandler->HideLater(button.get());
      }
    }
  }
};

}  // namespace

void InstallSceneServicesLink() {
  ServicesLink.Adopt(std::make_unique<ShellServicesLink>());
}
