// What the family request tables share: the item triple as the wire carries it and the
// item-use proofs of code 87.
#pragma once

#include <cstdint>
#include <string>

#include "net/msg_sender.h"
#include "net/request_bytes.h"

RequestBytes& AppendItem(RequestBytes& request, const Twb_MsgSender::ItemTriple& item);

// [87][kind][seq:4][check:1]: the item-use proofs and the start of the paid rest.
std::string ItemProofRequest(Twb_MsgSender& sender, uint8_t kind);
