/*
 * Answers the scene services' questions and commands with the windows, the role and the own man
 * that exist at the moment of the call. Commands open a window or pass a chosen line to its list
 * procedure; questions are worked out anew each time, and nothing is stored in the object itself.
 * The menus share one selection list, so a menu's choice comes back later through the callbacks
 * set on that list. InstallSceneServicesLink hands the object to ServicesLink.
 */
#include "app/links/scene_services_links.h"

#include <algorithm>
#include <memory>
#include <string>

#include "app/account/delete_role_form.h"
#include "features/events/event_service_lists.h"
#include "features/society/confession_board.h"
#include "ui/wb_dialogs.h"
#include "ui/wb_menu.h"
#include "windows/chat/lists/choice_lists.h"
#include "windows/chat/lists/panel_answers.h"
#include "windows/chat/lists/server_lists.h"
#include "windows/chat/lists/vorn_form.h"
#include "windows/chat/note_form.h"
#include "windows/chat/sys_button.h"
#include "windows/items/carts/cart_schedule.h"
#include "windows/items/carts/cart_ticket.h"
#include "windows/items/equipment_choice.h"
#include "windows/items/face_off_forms.h"
#include "windows/items/inlay_form.h"
#include "windows/items/pets/pet_skill_form.h"
#include "windows/items/pets/pet_store_form.h"
#include "windows/items/strongbox_dialog.h"
#include "world/men/followers/hunter_manager.h"
#include "world/men/man_manager.h"
#include "world/role/own_role.h"
#include "world/role/pet_load.h"
#include "world/scene/scene_services_link.h"

namespace {

class ShellServicesLink : public SceneServicesLink {
 public:
  void SetMessageDisplayMode(int32_t mode) override {
    if (NoteForm) NoteForm->DisplayMode = uint8_t(mode);
  }
  // The log keeps each message's first 90 bytes.
  bool LogHoldsLine(const std::string& text) override {
    if (!NoteForm) return false;
    // The same cut is made here before comparing: a 120-byte text is looked up by its first 90
    // bytes, and a shorter one whole. Comparing the full text would miss long messages that are in
    // the log.
    const std::string head = text.substr(0, 90);
    return std::find(NoteForm->History.begin(), NoteForm->History.end(), head) !=
           NoteForm->History.end();
  }
  // The monster whose events ran last.
  int32_t HunterTargetValue() override {
    return HunterManager ? HunterManager->TriggeredHunterNo : 0;
  }
  void HideSystemButtons() override { QueueSystemButtons(false); }
  void ShowSystemButtons() override { QueueSystemButtons(true); }
  // Here and below, :: reaches the free function; the plain name would call this member again.
  void OpenCartTicket(int32_t station) override { ::OpenCartTicket(station); }
  void OpenCartSchedule(int32_t station) override { ::OpenCartSchedule(station); }

  // The services' menus in the shared selection list; an open list keeps what it shows.
  void ShowSelectionList(const ListMenu& menu) override {
    // The list is shared, so a second menu must not replace the lines and callbacks of one that is
    // still open; the new request is dropped.
    if (!SelectionList || SelectionList->Shown) return;
    TVorn_Form& list = *SelectionList;
    list.SetBounds(menu.left, menu.top, menu.width, menu.height);
    list.BackPictureName = menu.picture;
    list.Title = menu.title;
    list.TitleColor = menu.titleColour;
    // A titleTop of 0 means the menu sets none, and the list keeps the value it has.
    if (menu.titleTop != 0) list.TitleTop = menu.titleTop;
    list.LargeTitle = menu.largeTitle;
    list.LineColor = menu.lineColour;
    list.LineLeft = menu.lineLeft;
    list.Context2 = menu.value;
    list.OnChoose = menu.chosen;
    list.OnHover = menu.hovered;
    for (const std::string& line : menu.lines) list.AddLine(line);
    list.ShowForm(menu.mode);
    // Line height and text top are applied for mode 1 alone, and after ShowForm; menus in other
    // modes have these two values ignored.
    if (menu.mode == 1) {
      list.SetLineHeight(menu.lineHeight);
      list.SetTextTop(menu.textTop);
    }
  }
  // The services' list procedures.
  void ToolGroupChosen(int32_t line) override { ChooseToolSet(line); }
  void ToolGroupHovered(int32_t index) override {
    if (SelectionList) ShowToolSetItems(*SelectionList, index);
  }
  void SeaHeadquartersMenuChosen(int32_t line) override { ChooseSeaHeadquartersAction(line); }
  void SiegeSideChosen(int32_t line) override { ChooseSiegeSide(line); }
  void HeavenlyWeaponChosen(int32_t line) override { ChooseHeavenlyWeaponAction(line); }
  void InnerPillChosen(int32_t line) override { ChooseFiveElementPill(line); }
  void InnerPillConvertChosen(int32_t line, int32_t lastHeld) override {
    ChoosePillToConvert(line, lastHeld);
  }
  void ItemEffectQueryChosen(int32_t line) override { ChooseTokenQuery(line); }
  void ConfessionBoardChosen(int32_t line) override {
    if (SelectionList) ConfessionMenuChosen(*SelectionList, line);
  }
  void ClearConfessionSelection() override { ClearConfessionLists(); }

  void ShowEquipmentChoice(int32_t kind) override { ::ShowEquipmentChoice(kind); }
  void OpenFaceOff(int32_t roleKind, int32_t look) override {
    OpenRoleLookPicker(uint8_t(roleKind), uint8_t(look), 0);
  }
  void OpenPetStore() override { OpenPetStoreForm(); }
  void OpenInlay() override { OpenInlayWindow(TWex_Inlay::kAttributeInlay); }
  void ShowStrongBox(int32_t mode) override { OpenStrongBoxDialog(uint8_t(mode)); }
  void OpenPetSkillChoice() override { OpenSelSkillForm(); }
  void ConfirmDeleteRole(int32_t kind) override {
    // The window is made at the first request and added to the menu handler once; later requests
    // reuse it with another kind.
    if (!DeleteRoleForm) {
      DeleteRoleForm.Create();
      if (MenuHandler) MenuHandler->AddForm(DeleteRoleForm.get());
    }
    DeleteRoleForm->Confirm(kind);
  }

  // The own man's followers.
  bool PetWithYou() override { return GetOwnMan() && GetOwnMan()->pet; }
  PetState Pets() override {
    const Tvwo_Pet* pet = GetOwnMan() ? GetOwnMan()->pet.get() : nullptr;
    const Twb_Role* role = wb_Role1.get();
    PetState state;
    // Without a pet, both kinds of absence count as false, so "away" means a pet that exists but
    // is wandering or working.
    state.away = pet && (pet->outWandering || pet->workingAway);
    // Either the pet's money or its load is enough; the load is checked even when there is no role
    // record.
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
  // The marriage services' divorces and the picks of a partner, answered by the command panel,
  // and the bought blast ship.
  void ConfirmDivorce() override { AskDivorce(::ConfirmDivorce); }
  // Asks the same question as ConfirmDivorce but gives the answer to the paid procedure.
  void ConfirmForcedDivorce() override { AskDivorce(ConfirmPaidDivorce); }
  void ProposalTargetPicked() override { PickMarriagePartner(); }
  void WatchTargetPicked() override { PickEventPartner(); }
  // The hook carries no answer of its own, so being called stands for yes.
  void BombBoatConfirmed() override { ConfirmBuyBlastShip(true); }

 private:
  // The dialog answers later, so the function pointer is captured by value. Both yes and no are
  // passed on; without the dialog the procedure is not called at all.
  static void AskDivorce(void (*answer)(bool)) {
    if (OKCancelForm)
      OKCancelForm->Ask(0, "你确定要离婚吗？", [answer](bool ok, int32_t) { answer(ok); });
  }
  static void QueueSystemButtons(bool show) {
    // Showing and hiding are queued with the menu handler, and empty places in the button list are
    // skipped.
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
