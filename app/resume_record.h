// The resume record: what the automatic re-login needs at the next start. The special settings
// window remembers the password (scrambled) when the player turns the resume option on; the
// login window adds the gateway and the account. It is kept in "Resume.dat" beside the program
// while it holds a remembered password, so that the next start logs in by itself; a quit that
// keeps nothing clears it.
#pragma once

#include <cstdint>
#include <string>

struct ResumeRecord {
  static constexpr size_t kAddressLength = 15;
  static constexpr size_t kTextLength = 16;

  std::string serverAddress;  // at most 15 characters
  std::string account;        // at most 16 characters
  std::string password;       // scrambled, at most 16 characters
  // The resumable action's kind; a connect time-out with a kind of 0 to 19 quits without a word.
  int32_t actionKind = 0;

  bool HasAccount() const { return !account.empty(); }
  bool HasPassword() const { return !password.empty(); }
  // Forgets the account and the password, overwriting their bytes.
  void ForgetCredentials();
};

// The record kept by the last run; an empty one when there is none or the file is damaged.
ResumeRecord LoadResumeRecord();
// Writes the record while it holds an account and a password, else removes the file.
void SaveResumeRecord(const ResumeRecord& record);
