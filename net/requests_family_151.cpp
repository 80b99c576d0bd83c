// Family 151: mercenaries, the Q-pet's care and shop, pet trade, the pet backpack and life
// skills, the roaming pet and the little ghost.
#include <algorithm>

#include "net/msg_sender.h"
#include "net/request_bytes.h"
#include "net/requests_family.h"
#include "net/requests_pets.h"
#include "ui/ports/role_port.h"
#include "ui/ports/shell_port.h"

namespace {

// Starts a request with the bytes 151 and `sub`. Callers chain fields onto the returned temporary,
// and str() refers into it, so that reference must not be kept beyond the full expression.
RequestBytes Pet(uint8_t sub) {
  RequestBytes request(151);
  request.Byte(sub);
  return request;
}

}  // namespace

// Sends the mercenary's position in the own list, counted from 1, instead of the id: with ids {70,
// 91}, id 91 goes out as 2. Id 0 is turned away even if the list holds it, and an unknown id
// queues nothing at all.
void PetRequests::SendMercenaryName(int32_t mercenaryId, std::string_view name) {
  const auto ids = Reach<RolePort>().MercenaryIds();
  const auto entry = std::find(ids.begin(), ids.end(), mercenaryId);
  if (mercenaryId == 0 || entry == ids.end()) return;
  QueueRequest(Pet(1).Byte(int32_t(entry - ids.begin()) + 1).Text(name).str());
}

void PetRequests::SendPetScripted2() {
  QueueRequest(Pet(2).str());
}
void PetRequests::SendPetScripted3() {
  QueueRequest(Pet(3).str());
}
void PetRequests::SendMercenaryPick(uint8_t entry) {
  QueueRequest(Pet(4).Byte(entry).str());
}
void PetRequests::SendMercenaryHire(uint8_t entry) {
  QueueRequest(Pet(5).Byte(entry).str());
}

// Kind 1 keeps only the low byte of `value`, so 300 goes out as 44. Kind 0 shares sub-code 4 with
// SendMercenaryPick but puts a fixed 2 first and sends the value as a full word. Another kind
// leaves the message empty.
void PetRequests::SendMercenaryList(int32_t kind, uint16_t value, std::string_view text) {
  std::string message;
  if (kind == 1) message = Pet(6).Byte(value).str();
  if (kind == 0) message = Pet(4).Byte(2).Word(value).Text(text).str();
  QueueRequest(std::move(message));
}

// Only kind 1 names a pet; kind 2 ends after its kind byte, and other kinds hand over an empty
// message.
void PetRequests::SendPetStore(int32_t kind, uint8_t pet) {
  std::string message;
  if (kind == 1) message = Pet(7).Byte(1).Byte(pet).str();
  if (kind == 2) message = Pet(7).Byte(2).str();
  QueueRequest(std::move(message));
}

void PetRequests::SendPetRename(std::string_view name) {
  QueueRequest(Pet(8).Text(name).str());
}
void PetRequests::SendPetService9() {
  QueueRequest(Pet(9).str());
}
void PetRequests::SendPetService10() {
  QueueRequest(Pet(10).str());
}
void PetRequests::SendPetCollect(uint8_t pet) {
  QueueRequest(Pet(11).Byte(pet).str());
}
void PetRequests::SendPetChoice12(uint8_t choice) {
  QueueRequest(Pet(12).Byte(choice).str());
}
void PetRequests::SendPetFeed(uint16_t item) {
  QueueRequest(Pet(13).Word(item).str());
}
void PetRequests::SendPetFeed14() {
  QueueRequest(Pet(14).str());
}
void PetRequests::SendPetFeed15(uint16_t item) {
  QueueRequest(Pet(15).Word(item).str());
}
void PetRequests::SendPetPunish() {
  QueueRequest(Pet(16).str());
}
void PetRequests::SendPetScold() {
  QueueRequest(Pet(17).str());
}
void PetRequests::SendPetPoints(std::string_view points) {
  QueueRequest(Pet(18).Text(points).str());
}
void PetRequests::SendPetService19() {
  QueueRequest(Pet(19).str());
}
void PetRequests::SendPetService20() {
  QueueRequest(Pet(20).str());
}

void PetRequests::SendPetTradeRequest(int32_t manId) {
  QueueRequest(Pet(21).Int(manId).str());
}
void PetRequests::SendPetTradeButton(uint8_t button) {
  QueueRequest(Pet(22).Byte(button).str());
}
// The records carry no length or count of their own here; they simply run to the end of the
// request.
void PetRequests::SendPetTradeItems(uint8_t op, std::string_view records) {
  QueueRequest(Pet(23).Byte(op).Text(records).str());
}
void PetRequests::SendPetTradeMoney(int32_t amount) {
  QueueRequest(Pet(24).Int(amount).str());
}
void PetRequests::SendPetListRequest() {
  QueueRequest(Pet(25).str());
}
void PetRequests::SendMercenaryCommand() {
  QueueRequest(Pet(26).str());
}
void PetRequests::SendPetSkill(std::string_view choice) {
  QueueRequest(Pet(27).Text(choice).str());
}

// Sub-codes 28 and 29 carry records, 31 and 32 an amount, and the argument that does not apply is
// ignored. A negative amount throws in Int before anything is queued. Other values, 30 among them,
// leave the message empty.
void PetRequests::SendPetBankCommand(uint8_t sub, std::string_view records, int32_t amount) {
  std::string message;
  if (sub == 28 || sub == 29) {
    message = Pet(sub).Text(records).str();
    // The shell gets its own copy of the records, under the same sub-code, before the request is
    // queued.
    Reach<ShellPort>().KeepPetBankList(sub, std::string(records));
  } else if (sub == 31 || sub == 32) {
    message = Pet(sub).Int(amount).str();
  }
  QueueRequest(std::move(message));
}

// The kind decides the fields: 1 to 4 carry the text, 5 the player id and then the text, 6 the id
// alone. Kind 5 with a two-byte text makes 2 + 1 + 4 + 2 = 9 bytes.
void PetRequests::SendPetLifeSkillCommand(int32_t kind, int32_t playerId, std::string_view text) {
  if (kind < 1 || kind > 6) {
    QueueRequest({});  // refused as an empty request
    return;
  }
  RequestBytes request = Pet(30);
  request.Byte(kind);
  // This comes before the text is kept, so a negative id throws without replacing the text the
  // shell holds.
  if (kind >= 5) request.Int(playerId);
  if (kind <= 5) {
    request.Text(text);
    Reach<ShellPort>().KeepPetLifeSkillText(std::string(text));
  }
  QueueRequest(std::move(request.str()));
}

void PetRequests::SendPetRoamStart() {
  QueueRequest(Pet(35).str());
}
void PetRequests::SendPetRoamReport() {
  QueueRequest(Pet(34).str());
}
void PetRequests::SendPetScriptedRequest() {
  QueueRequest(Pet(33).str());
}

void PetRequests::SendDevilName(uint8_t sub, std::string_view name) {
  QueueRequest(sub == 40 || sub == 42 ? Pet(sub).Text(name).str() : std::string());
}
void PetRequests::SendDevilCommand(uint8_t sub) {
  QueueRequest(sub == 41 ? Pet(41).str() : std::string());
}
// The request needs a name because AppendItem takes a non-const reference, which a bare Pet(43)
// cannot bind to.
void PetRequests::SendDevilItem(const ItemTriple& item) {
  RequestBytes request = Pet(43);
  QueueRequest(AppendItem(request, item).str());
}

// Sub-codes 44 and 46 ignore the other arguments. For 45 the action has no length byte, so `a` and
// `b` are always the last two bytes behind it.
void PetRequests::SendEquipCommand(uint8_t sub, std::string_view action, uint8_t a, uint8_t b) {
  std::string message;
  if (sub == 44 || sub == 46) message = Pet(sub).str();
  if (sub == 45) message = Pet(45).Text(action).Byte(a).Byte(b).str();
  QueueRequest(std::move(message));
}

// The builder converts to its PetRequests base. The pointer owns nothing, and an empty MsgSender
// yields nullptr.
PetRequests* PetSender() {
  return MsgSender.get();
}
