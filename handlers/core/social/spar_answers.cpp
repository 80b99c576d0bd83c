/*
 * Sends the answer to a spar invitation. Both answer functions ask SparRefusedHere only when the
 * player accepted, and a blocked acceptance still goes out, as a refusal. AnswerRaceSpar also
 * needs a sender and a panel state of 0 or 1.
 */
#include "handlers/core/social/spar_answers.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/byte_order.h"
#include "base/globals.h"
#include "net/extension_requests.h"
#include "net/requests_family_misc.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/items_port.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/scene/scene_ctrl.h"

namespace {

constexpr std::array<uint16_t, 15> kMapsWithoutSpar = {
    1206, 2106, 2206, 2446, 2505, 3102, 4103, 4306, 4385, 5102, 5202, 6460, 6461, 6462, 17108};
constexpr uint8_t kSparAccept = 1, kSparRefuse = 2;

bool LookRefusesSpar(uint8_t look) {
  return (look >= 11 && look <= 18) || (look >= 138 && look <= 145);
}

}  // namespace

bool OwnLookRefusesSpar() {
  const Twb_Man* own = GetOwnMan();
  return own && LookRefusesSpar(own->GetLook());
}

bool SparRefusedHere(int32_t inviterId) {
  // The map rule holds for any inviter; without a scene it is passed over and only the look rule
  // below remains.
  if (SceneCtrl &&
      std::ranges::find(kMapsWithoutSpar, SceneCtrl->mapNumber) != kMapsWithoutSpar.end()) {
    return true;
  }
  const Twb_Man* own = GetOwnMan();
  return own && own->Id() == inviterId && OwnLookRefusesSpar();
}

void AnswerNoticeSpar(bool accepted, int32_t inviterId) {
  const bool accept = accepted && !SparRefusedHere(inviterId);
  SendCommandFormRequest(inviterId, accept ? kSparAccept : kSparRefuse);
}

void AnswerRaceSpar(bool accepted, int32_t inviterId) {
  const uint8_t state = Reach<ChatPort>().SparState();
  if (state > 1 || !MiscFamilySender()) return;
  const bool accept = accepted && !SparRefusedHere(inviterId);
  std::string data;
  AppendLe32(data, uint32_t(inviterId));
  data.push_back(char(accept ? kSparAccept : kSparRefuse));
  // State 0 answers with command 21 and state 1 with 24; higher states have returned above.
  MiscFamilySender()->SendRaceCommand(state == 0 ? 21 : 24, data);
}
