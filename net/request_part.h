// The request builder that a family of requests belongs to. Every family is a base of the one
// builder object, so a family's request takes that builder's sequence number and sends through
// it, whichever builder it is.
#pragma once

#include "net/msg_sender.h"

template <class Part>
Twb_MsgSender& BuilderOf(Part& part) {
  return static_cast<Twb_MsgSender&>(part);
}
