/*
 * Cuts server mail messages into letters held in four parallel vectors. The Add methods eat one
 * record from the front of the message and return false at its end, so callers simply loop on
 * them. Each check of the length comes before the first push, which keeps the vectors equally
 * long.
 */
#include "windows/chat/mail/mail_data.h"

#include "base/file_log.h"

namespace {

// Drops the rest of a message whose record its end cuts short.
bool DropCutRecord(std::string& message, const char* kind) {
  WriteErrorLog(std::string("mail ") + kind + " record cut short (" +
                std::to_string(message.size()) + " bytes left): dropped");
  message.clear();
  return false;
}

}  // namespace

void TRusk_Mail::Clear() {
  Senders.clear();
  Titles.clear();
  Bodies.clear();
  ReadFlags.clear();
}

bool TRusk_Mail::AddListRecord(std::string& message) {
  if (message.empty()) return false;
  const size_t nameLength = uint8_t(message[0]);
  // Name length byte, read flag and title make the fixed part: a 6-byte name needs 6 + 2 + 30 = 38
  // bytes.
  const size_t size = nameLength + 2 + kTitleBytes;
  if (message.size() < size) return DropCutRecord(message, "list");
  Senders.push_back(message.substr(1, nameLength));
  ReadFlags.push_back(uint8_t(message[1 + nameLength]));
  Titles.push_back(message.substr(2 + nameLength, kTitleBytes));
  // List records carry no text; the empty body keeps the indexes aligned.
  Bodies.emplace_back();
  message.erase(0, size);
  return true;
}

bool TRusk_Mail::AddReadRecord(std::string& message) {
  if (message.empty()) return false;
  const size_t nameLength = uint8_t(message[0]);
  if (message.size() < nameLength + 2) return DropCutRecord(message, "letter");
  // Title and body share the M bytes; a letter shorter than a title has no body.
  const size_t restLength = uint8_t(message[1 + nameLength]);
  // With M = 50 the title gets 30 bytes and the body 20; with M = 20 the title gets all 20.
  const size_t size = nameLength + 2 + restLength;
  if (message.size() < size) return DropCutRecord(message, "letter");
  const std::string rest = message.substr(2 + nameLength, restLength);
  Senders.push_back(message.substr(1, nameLength));
  Titles.push_back(rest.substr(0, kTitleBytes));
  Bodies.push_back(rest.size() > kTitleBytes ? rest.substr(kTitleBytes) : std::string());
  ReadFlags.push_back(1);
  message.erase(0, size);
  return true;
}

void TRusk_Mail::RemoveAt(size_t index) {
  if (index >= Count()) return;
  Senders.erase(Senders.begin() + long(index));
  Titles.erase(Titles.begin() + long(index));
  Bodies.erase(Bodies.begin() + long(index));
  ReadFlags.erase(ReadFlags.begin() + long(index));
}
