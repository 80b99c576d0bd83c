// The overnight rest's requests: both carry the sequence value and the check byte alone.
#include "net/msg_sender.h"
#include "net/request_bytes.h"
#include "net/request_checks.h"
#include "net/requests_home.h"

namespace {

std::string RestRequest(Twb_MsgSender& sender) {
  RequestBytes request(87);
  request.Raw32(sender.NextSequence());
  AppendCheckByte(request);
  return std::move(request.str());
}

}  // namespace

void HomeRequests::SendRestConfirm() {
  QueueRequest(RestRequest(*MsgSender));
}

void HomeRequests::SendRestEnd() {
  QueueRequest(RestRequest(*MsgSender));
}
