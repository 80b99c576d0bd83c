#include "app/links/role_links.h"

#include <memory>

#include "app/account/qr_code_manager.h"
#include "app/game_set.h"
#include "handlers/core/login_state.h"
#include "windows/chat/lists/choice_lists.h"
#include "windows/chat/lists/server_lists.h"
#include "windows/items/item_form.h"
#include "world/role/role_link.h"

namespace {

// Per-role option 24 turns study points into books by itself.
constexpr size_t kAutoBankingOption = 24;

// The per-role settings keep the stored quick-use pages and the banking option, the login
// road the stage controller's values of the role record, the payment pages renew their QR
// pictures and the item window keeps its selection; the advanced-skill controller, the
// creation panel, the children manager, the martial-arts window and the play assistant answer
// with the defaults until they exist.
class ShellRoleLink : public RoleGameLink {
 public:
  ShortcutStore* Shortcuts() override { return GameSet.get(); }
  void KeepRecordTrailer(int32_t stageValue, uint8_t expWrapCount) override {
    if (!LoginState) return;
    LoginState->recordValue = stageValue;
    LoginState->expWrapCount = expWrapCount;
  }
  void KeepBirthday(const std::array<uint8_t, 4>& head) override {
    if (LoginState) LoginState->birthdayHead = head;
  }
  void RenewQrPictures() override {
    if (!QRcodeManager) return;
    QRcodeManager->BuildPageAddresses();
    if (QRcodeManager->RenderPictures()) QRcodeManager->LoadPictures();
  }
  bool AutoBankingOn() const override {
    return GameSet && GameSet->Options[kAutoBankingOption] != 0;
  }
  void ShowPouchLayout() override {
    if (ItemForm) ItemForm->ShowLayout(Twb_ItemForm::kPouchLayout);
  }
  void ShowChoiceList(int32_t kind, const std::string& text) override {
    ::ShowChoiceList(uint8_t(kind), text);
  }
  void ShowServerList(uint8_t code, uint8_t sub, const std::string& data) override {
    ::ShowServerList(code, sub, data);
  }
  ItemKey ItemWindowSelection() const override {
    if (!ItemForm) return {};
    return {ItemForm->SelId, ItemForm->SelValue, ItemForm->SelCount};
  }
};

}  // namespace

void InstallRoleLink() {
  RoleLink.Adopt(std::make_unique<ShellRoleLink>());
}
