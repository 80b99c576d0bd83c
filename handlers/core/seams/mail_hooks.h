// What the mail handlers ask of the mail windows and the mail bird, which live above
// handlers/. The shell installs its implementation in MailHooksLink; until it does (and in
// tests that install none) the defaults below do nothing.
#pragma once

#include <string>

#include "base/globals.h"

class MailHooks {
 public:
  virtual ~MailHooks() = default;

  // Messages 62 and 70: the records of the message, handed on whole.
  virtual void ShowMailList(const std::string& /*payload*/) {}
  virtual void ShowLetters(const std::string& /*payload*/) {}
  // A letter waits or not; one from a player also clears the bird's system flag.
  virtual void SetMailWaiting(bool /*waiting*/, bool /*fromPlayer*/) {}
  // Message 152: the organisation letter's window opens, or its writing ends.
  virtual void OpenOrgMail() {}
  virtual void EndOrgMailWriting() {}
  // Message 190 sub-codes 4 and 5: the refused-mail list the server keeps (names each after a
  // length byte) opens the contact window; the answer to an add or a removal.
  virtual void OpenRefusedMailList(const std::string& /*names*/) {}
  virtual void RefusedMailResult(const std::string& /*payload*/) {}
};

inline Global<MailHooks> MailHooksLink;

// The installed hooks, or the defaults when none are installed.
MailHooks& MailWindows();
