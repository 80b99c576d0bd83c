/*
 * Holds the encodings the families share: the five-byte item triple and the code 87 proof, whose
 * check byte covers its sequence value.
 */
#include "net/requests_family.h"

#include "net/msg_sender.h"
#include "net/request_checks.h"

RequestBytes& AppendItem(RequestBytes& request, const ItemTriple& item) {
  return request.Word(item.item).Word(item.value).Byte(item.kind);
}

std::string ItemProofRequest(Twb_MsgSender& sender, uint8_t kind) {
  RequestBytes request(87);
  request.Byte(kind).Raw32(sender.NextSequence());
  AppendCheckByte(request);
  return std::move(request.str());
}
