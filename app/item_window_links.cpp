#include "app/item_window_links.h"

#include <memory>
#include <string>

#include "handlers/social_seams.h"
#include "windows/bonus_form.h"
#include "windows/use_windows_link.h"
#include "world/role_link.h"

namespace {

// The referral prompts of the wedding messages are held by a hidden bonus form; the rest of
// the wedding windows keep their defaults until they exist.
class ShellReferralWindows : public WeddingWindowsSeam {
 public:
  bool OpenBonusForm(uint8_t mode) override { return mode == 1 && OpenReferralHolder(); }
  void EnterReferrerAccount(bool confirmed, const std::string& text) override {
    if (BonusForm) BonusForm->ReferrerCodeEntered(confirmed, text);
  }
  void EnterReferrerName(bool confirmed, const std::string& text) override {
    if (BonusForm) BonusForm->ReferrerNameEntered(confirmed, text);
  }
};

// The numbered choice lists go where the own role sends them.
class ShellItemWindows : public UseWindowsGameLink {
 public:
  void ShowChoiceList(int32_t kind, const std::string& text) override {
    RoleHooks().ShowChoiceList(kind, text);
  }
};

}  // namespace

void InstallItemWindowLinks() {
  WeddingWindowsLink.Adopt(std::make_unique<ShellReferralWindows>());
  UseWindowsLink.Adopt(std::make_unique<ShellItemWindows>());
}
