/*
 * Turns the resume record into a file of fixed size and back. The writer pads each text to its
 * field; the reader accepts only that exact size with length bytes that fit, and otherwise yields
 * an empty record. Both treat a record lacking the account or the password as nothing to keep, and
 * both wipe the buffer that held them.
 */
#include "app/resume_record.h"

#include <algorithm>

#include "app/launch_options.h"
#include "base/byte_order.h"
#include "base/file_log.h"
#include "gfx/wb_file.h"
#include "platform/files.h"

namespace {

// Three short texts (a length byte and a fixed field each) and the 32-bit action kind.
constexpr size_t kResumeRecordSize =
    1 + ResumeRecord::kAddressLength + 2 * (1 + ResumeRecord::kTextLength) + 4;

std::string FileName() {
  return MainRoot + "Resume.dat";
}

// Text beyond the field is cut. A 5-character account in a field of 16 becomes the byte 5, the
// characters and 11 zeros.
void PutShortText(std::string& out, const std::string& text, size_t field) {
  const size_t length = std::min(text.size(), field);
  out += char(length);
  out.append(text, 0, length);
  out.append(field - length, '\0');
}

// False when the length byte claims more than the field holds.
bool GetShortText(const std::string& in, size_t& at, size_t field, std::string& text) {
  const size_t length = uint8_t(in[at]);
  if (length > field) return false;
  text.assign(in, at + 1, length);
  at += 1 + field;
  return true;
}

}  // namespace

void ResumeRecord::ForgetCredentials() {
  WipeText(account);
  WipeText(password);
}

ResumeRecord LoadResumeRecord() {
  ResumeRecord record;
  std::string bytes;
  if (!platform::FileExists(FileName()) || !platform::ReadWholeFile(FileName(), bytes)) {
    return record;
  }
  size_t at = 0;
  // The size, 16 + 17 + 17 + 4 = 54 bytes, is tested first, so no later read passes the end; the
  // action kind then starts at offset 50.
  const bool sound = bytes.size() == kResumeRecordSize &&
                     GetShortText(bytes, at, ResumeRecord::kAddressLength, record.serverAddress) &&
                     GetShortText(bytes, at, ResumeRecord::kTextLength, record.account) &&
                     GetShortText(bytes, at, ResumeRecord::kTextLength, record.password);
  if (sound) record.actionKind = int32_t(LoadLe32(&bytes[at]));
  WipeText(bytes);
  if (!sound) WriteErrorLog("Resume.dat is damaged; no automatic login");
  // A record without both credentials resumes nothing.
  if (!sound || !record.HasAccount() || !record.HasPassword()) {
    // Fields read before the damage was found may be filled, and replacing the record alone would
    // not overwrite their bytes.
    record.ForgetCredentials();
    record = ResumeRecord{};
  }
  return record;
}

void SaveResumeRecord(const ResumeRecord& record) {
  if (!record.HasAccount() || !record.HasPassword()) {
    // A file left here would log the next start in with credentials since dropped.
    if (platform::FileExists(FileName())) platform::DeleteFile(FileName());
    return;
  }
  std::string bytes;
  PutShortText(bytes, record.serverAddress, ResumeRecord::kAddressLength);
  PutShortText(bytes, record.account, ResumeRecord::kTextLength);
  PutShortText(bytes, record.password, ResumeRecord::kTextLength);
  char kind[4];
  StoreLe32(kind, uint32_t(record.actionKind));
  bytes.append(kind, 4);
  if (!platform::WriteWholeFile(FileName(), bytes)) {
    WriteErrorLog("Resume.dat cannot be written; the next start asks for the login");
  }
  WipeText(bytes);
}
