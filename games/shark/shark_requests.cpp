/*
 * Builds shark requests as byte strings, the sub-code first and the caller's already packed fields
 * after it; when there is no sender, the request is silently dropped.
 */
#include "games/shark/shark_requests.h"

#include "net/msg_fields.h"
#include "net/requests_family_misc.h"
#include "ui/ports/chat_port.h"

void SendSharkRequest(uint8_t sub, std::string_view fields) {
  if (MiscFamilyRequests* sender = MiscFamilySender())
    sender->SendSharkGameCommand(std::string(1, char(sub)) + std::string(fields));
}

void SharkNotice(const std::string& text) { Reach<ChatPort>().AddNotice(text, 0); }

std::string SharkItemText(uint16_t id, uint16_t value, uint8_t kind) {
  return MsgPackWord(id) + MsgPackWord(value) + std::string(1, char(kind));
}
