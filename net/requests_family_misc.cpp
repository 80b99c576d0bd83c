// The remaining family requests: contests (155), horses, pet-shark games and the item mall
// (159), the learning-point conversion (165), sea zones (166), the service requests (199),
// the customer-service mail orders (49.170) and the item-use proofs (87).
#include "net/requests_family_misc.h"

#include <cstdlib>

#include "net/msg_sender.h"
#include "net/request_bytes.h"
#include "net/requests_family.h"
#include "ui/ports/men_port.h"
#include "ui/ports/scene_port.h"

namespace {

// Builds and queues requests for several unrelated codes, with Family() writing the code and
// sub-code that open most of them. Nearly all methods only append their arguments. SendDirectMove
// is the exception: it first checks the target against the player's place, the allowed range and
// the ground, and may send nothing. The two item proofs are built by ItemProofRequest instead,
// from the builder itself.
constexpr int32_t kGroundCell = 16;  // pixels

RequestBytes Family(uint8_t code, uint8_t sub) {
  RequestBytes request(code);
  request.Byte(sub);
  return request;
}

}  // namespace

void MiscFamilyRequests::SendRaceCommand(uint8_t sub, std::string_view data) {
  // Sub 0 gives an empty string instead of a message.
  QueueRequest(sub != 0 ? Family(155, sub).Text(data).str() : std::string());
}

void MiscFamilyRequests::SendHorseName(std::string_view name) {
  QueueRequest(Family(159, 1).Text(name).str());
}
void MiscFamilyRequests::SendHorseCommand(uint8_t kind) {
  QueueRequest(Family(159, 2).Byte(kind).str());
}
void MiscFamilyRequests::SendHorseCall() {
  QueueRequest(Family(159, 3).str());
}
void MiscFamilyRequests::SendHorseStable() {
  QueueRequest(Family(159, 4).str());
}
void MiscFamilyRequests::SendHorseDiscard() {
  QueueRequest(Family(159, 5).str());
}
void MiscFamilyRequests::SendHorseBuy(uint8_t horse) {
  QueueRequest(Family(159, 6).Byte(horse).str());
}

void MiscFamilyRequests::SendDirectMove(int32_t targetX, int32_t targetY) {
  const OwnManPlace own = Reach<MenPort>().OwnMan();
  const int32_t column = targetX / kGroundCell, row = targetY / kGroundCell;
  // The distance is column steps plus row steps, not a straight line. From pixel (40, 40), cell
  // (2, 2), to (100, 50), cell (6, 3), it is 4 + 1 = 5 cells.
  const int32_t cells =
      std::abs(column - own.x / kGroundCell) + std::abs(row - own.y / kGroundCell);
  // Zero means that the click fell in the player's own cell. The ground is looked up last, only
  // for a target within range.
  if (cells == 0 || cells > Reach<MenPort>().DirectMoveRange() ||
      !Reach<ScenePort>().GroundCellFree(column, row))
    return;
  RequestBytes request = Family(159, 7);
  // The message carries pixel positions, own place first; the cells serve only for the checks
  // above.
  request.Coordinate(own.x).Coordinate(own.y).Coordinate(targetX).Coordinate(targetY);
  QueueRequest(std::move(request.str()));
}

// No sub-code is added here, so the fields must begin with it. The horse requests and
// SendDirectMove share code 159 and use sub-codes 1 to 7.
void MiscFamilyRequests::SendSharkGameCommand(std::string_view fields) {
  QueueRequest(RequestBytes(159).Text(fields).str());
}
void MiscFamilyRequests::SendConvert(uint8_t sub, std::string_view data) {
  QueueRequest(Family(165, sub).Text(data).str());
}
void MiscFamilyRequests::SendSeaZoneCommand(uint8_t sub, std::string_view data) {
  QueueRequest(Family(166, sub).Text(data).str());
}
void MiscFamilyRequests::SendServiceMail(std::string_view text) {
  QueueRequest(Family(199, 3).Text(text).str());
}
void MiscFamilyRequests::SendServiceTalk(std::string_view text) {
  QueueRequest(Family(199, 4).Text(text).str());
}
void MiscFamilyRequests::SendMailCommand(uint8_t n) {
  QueueRequest(Family(49, 170).Byte(n).str());
}
// Puts a fixed 2 before n, where SendMailCommand writes n directly after 170.
void MiscFamilyRequests::SendMailPostingCommand(uint8_t n) {
  QueueRequest(Family(49, 170).Byte(2).Byte(n).str());
}
// Dereferences MsgSender, so the builder must exist when this runs; the same holds for
// SendItemProof6.
void MiscFamilyRequests::SendItemProof5() {
  QueueRequest(ItemProofRequest(*MsgSender, 5));
}
void MiscFamilyRequests::SendItemProof6() {
  QueueRequest(ItemProofRequest(*MsgSender, 6));
}

MiscFamilyRequests* MiscFamilySender() {
  return MsgSender.get();
}
