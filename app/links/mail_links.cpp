/*
 * Passes what the mail handlers ask on to the mail windows, through one stateless object that
 * MailHooksLink owns once InstallMailLinks has run.
 */
#include "app/links/mail_links.h"

#include <memory>

#include "handlers/core/seams/mail_hooks.h"
#include "windows/chat/contact_window.h"
#include "windows/chat/mail/mail_messages.h"

namespace {

class ShellMailHooks : public MailHooks {
 public:
  // The leading :: is needed: without it the name would find this member first and the call would
  // recurse without end.
  void ShowMailList(const std::string& payload) override { ::ShowMailList(payload); }
  void ShowLetters(const std::string& payload) override { ShowMailLetters(payload); }
  void SetMailWaiting(bool waiting, bool fromPlayer) override {
    ::SetMailWaiting(waiting, fromPlayer);
  }
  void OpenOrgMail() override { ::OpenOrgMail(); }
  void EndOrgMailWriting() override { ::EndOrgMailWriting(); }
  void OpenRefusedMailList(const std::string& names) override { OpenContactWindow(3, names); }
  void RefusedMailResult(const std::string& payload) override {
    // A result that arrives while StopListen does not exist is dropped.
    if (StopListen) StopListen->RefusedMailResult(payload);
  }
};

}  // namespace

void InstallMailLinks() {
  MailHooksLink.Adopt(std::make_unique<ShellMailHooks>());
}
