// What the family request tables share: the item triple as the wire carries it and the
// item-use proofs of code 87.
#pragma once

#include <cstdint>
#include <string>

#include "net/item_triple.h"
#include "net/request_bytes.h"

class Twb_MsgSender;

RequestBytes& AppendItem(RequestBytes& request, const ItemTriple& item);

// [87][kind][seq:4][check:1]: the item-use proofs and the start of the paid rest.
std::string ItemProofRequest(Twb_MsgSender& sender, uint8_t kind);
