// Family 158 from sub-code 40: the logistics centre, the advanced-skill reports, the owl,
// servants and book boys, the sect merge, wishes, the jewel box, the crystal maker, the sea
// headquarters war and the item-use lists.
#include "net/msg_sender.h"
#include "net/request_bytes.h"
#include "net/requests_facilities.h"
#include "net/requests_family.h"
#include "ui/ports/chat_port.h"

namespace {

// Turns a facility action into one byte message: Service() starts it with 158 and the sub-code,
// the method appends its arguments, and QueueRequest takes the finished string. The order of the
// appends is the message layout, so reordering a chain changes what the bytes mean. No method
// keeps state between calls. SendAuthorise, SendJoinSiege and SendServiceCommand158 accept a fixed
// set of selector values and hand on an empty string for the rest. SendJoinSiege also asks the
// chat port whether it may send at all. Callers can reach these methods through FacilitySender().
RequestBytes Service(uint8_t sub) {
  RequestBytes request(158);
  request.Byte(sub);
  return request;
}

}  // namespace

void FacilityRequests::SendExpress40() {
  QueueRequest(Service(40).str());
}
void FacilityRequests::SendExpress42() {
  QueueRequest(Service(42).str());
}
void FacilityRequests::SendExpress44() {
  QueueRequest(Service(44).str());
}
void FacilityRequests::SendExpress47() {
  QueueRequest(Service(47).str());
}
void FacilityRequests::SendLogisticsStore(uint16_t item, uint16_t value, uint16_t count) {
  QueueRequest(Service(41).Word(item).Word(value).Word(count).str());
}
// Builds a message for kind 1 or 2 alone; any other kind passes an empty string to QueueRequest.
// The name goes last and carries no length, so it runs to the end of the message.
void FacilityRequests::SendAuthorise(uint8_t kind, std::string_view name) {
  QueueRequest(kind == 1 || kind == 2 ? Service(43).Byte(kind).Text(name).str() : std::string());
}
void FacilityRequests::SendLogisticsCollect(std::string_view name) {
  QueueRequest(Service(45).Text(name).str());
}
void FacilityRequests::SendLogisticsDropPermitter(std::string_view name) {
  QueueRequest(Service(73).Text(name).str());
}
// Same three item words as SendLogisticsStore, but the owner's id has to come before them.
void FacilityRequests::SendLogisticsTake(int32_t ownerId, uint16_t item, uint16_t value,
                                         uint16_t count) {
  QueueRequest(Service(46).Int(ownerId).Word(item).Word(value).Word(count).str());
}

void FacilityRequests::SendSkillPractice(uint8_t skill) {
  QueueRequest(Service(48).Byte(skill).str());
}
void FacilityRequests::SendBookPractice(uint16_t book) {
  QueueRequest(Service(88).Byte(book).str());
}
void FacilityRequests::SendTrainSkill(uint8_t skill, uint8_t level) {
  QueueRequest(Service(49).Byte(skill).Byte(level).str());
}
void FacilityRequests::SendStudyBook(uint16_t book) {
  QueueRequest(Service(89).Word(book).str());
}
// Shares sub-code 89 with SendStudyBook but writes the book through Int instead of Word, so the
// two messages differ in length and the calls are not interchangeable.
void FacilityRequests::SendStudyBookResumed(uint16_t book) {
  QueueRequest(Service(89).Int(book).str());
}
void FacilityRequests::SendSkillBook74(uint8_t slot, uint8_t state) {
  QueueRequest(Service(74).Byte(slot).Byte(state).str());
}
// Slot and state come first, as in SendSkillBook74, and the item's bytes follow them.
void FacilityRequests::SendSkillBook80(uint8_t slot, uint8_t state, const ItemTriple& item) {
  RequestBytes request = Service(80);
  QueueRequest(AppendItem(request.Byte(slot).Byte(state), item).str());
}

void FacilityRequests::SendBuyOwl() {
  QueueRequest(Service(50).str());
}
void FacilityRequests::SendOwlReturn(uint8_t state) {
  QueueRequest(Service(51).Byte(state).str());
}
void FacilityRequests::SendHireServant() {
  QueueRequest(Service(52).str());
}
void FacilityRequests::SendDismissServant() {
  QueueRequest(Service(53).str());
}
void FacilityRequests::SendEncounterChoice(uint8_t choice) {
  QueueRequest(Service(54).Byte(choice).str());
}
void FacilityRequests::SendHireBookBoy(uint8_t kind) {
  QueueRequest(Service(55).Byte(kind).str());
}
void FacilityRequests::SendNpcService56() {
  QueueRequest(Service(56).str());
}
void FacilityRequests::SendCompose57() {
  QueueRequest(Service(57).str());
}

void FacilityRequests::SendSectMergeInvite(int32_t sect) {
  QueueRequest(Service(58).Int(sect).str());
}
void FacilityRequests::SendSectMergeAnswer(uint8_t answer) {
  QueueRequest(Service(59).Byte(answer).str());
}
void FacilityRequests::SendFactionAnswer60(uint8_t answer) {
  QueueRequest(Service(60).Byte(answer).str());
}
void FacilityRequests::SendSectMergeReview() {
  QueueRequest(Service(61).str());
}
void FacilityRequests::SendWishText(uint8_t light, std::string_view text) {
  QueueRequest(Service(62).Byte(light).Text(text).str());
}
// The wish without words: it has its own sub-code 63, whereas SendWishText puts the text behind
// the light under 62.
void FacilityRequests::SendWish(uint8_t light) {
  QueueRequest(Service(63).Byte(light).str());
}
void FacilityRequests::SendUseItem64() {
  QueueRequest(Service(64).str());
}
void FacilityRequests::SendJewelBoxPut(uint16_t item, uint8_t count) {
  QueueRequest(Service(65).Word(item).Byte(count).str());
}
// The layout matches SendJewelBoxPut exactly; the sub-code alone, 66 against 65, tells taking from
// putting.
void FacilityRequests::SendJewelBoxTake(uint16_t item, uint8_t count) {
  QueueRequest(Service(66).Word(item).Byte(count).str());
}

void FacilityRequests::SendSeaFacility67(int32_t characterId, uint16_t facility) {
  QueueRequest(Service(67).Int(characterId).Word(facility).str());
}
// Laid out like sub-code 67, but the id here is a boat's and there a character's, so mixing up the
// two calls still gives a well-formed message.
void FacilityRequests::SendSeaFacility68(int32_t boatId, uint16_t facility) {
  QueueRequest(Service(68).Int(boatId).Word(facility).str());
}
void FacilityRequests::SendBlastBoatTarget(int32_t x, int32_t y) {
  QueueRequest(Service(69).Coordinate(x).Coordinate(y).str());
}

// Sub-code 70 joins without a side byte and depends on the chat port's mark; 71 sends the side and
// skips that check. For example, sub 71 with side 2 gives 158, 71, 2.
void FacilityRequests::SendJoinSiege(uint8_t sub, uint8_t side) {
  std::string message;
  if (sub == 70) {
    // A set mark refuses entry here on the client: the player gets the notice and the return skips
    // QueueRequest altogether.
    if (Reach<ChatPort>().HeadquartersWarMarked()) {
      Reach<ChatPort>().AddNotice("不是总坛组织人员或开战时间无法进入", 0);
      return;
    }
    message = Service(70).str();
  } else if (sub == 71) {
    message = Service(71).Byte(side).str();
  }
  // For a sub other than 70 and 71 the message is still empty at this point.
  QueueRequest(std::move(message));
}

void FacilityRequests::SendBuyBlastBoat() {
  QueueRequest(Service(72).str());
}
void FacilityRequests::SendPointExchange(uint8_t kind, uint16_t count) {
  QueueRequest(Service(75).Byte(kind).Word(count).str());
}
void FacilityRequests::SendCrystalMake() {
  QueueRequest(Service(77).str());
}
void FacilityRequests::SendCrystalMake78(uint16_t first, uint16_t second, uint16_t third) {
  QueueRequest(Service(78).Word(first).Word(second).Word(third).str());
}
void FacilityRequests::SendDoublingMaterial(uint16_t item) {
  QueueRequest(Service(79).Word(item).str());
}
void FacilityRequests::SendAddHole(const ItemTriple& piece) {
  RequestBytes request = Service(81);
  QueueRequest(AppendItem(request, piece).str());
}
void FacilityRequests::SendDollCart(const ItemTriple& used) {
  RequestBytes request = Service(82);
  QueueRequest(AppendItem(request, used).str());
}
// The manual's word precedes the item's bytes. SendRestoreBook uses the same order under sub-code
// 84, while SendAddHole and SendDollCart send an item alone.
void FacilityRequests::SendComposeBook(uint16_t manual, const ItemTriple& used) {
  RequestBytes request = Service(83);
  QueueRequest(AppendItem(request.Word(manual), used).str());
}
void FacilityRequests::SendRestoreBook(uint16_t book, const ItemTriple& used) {
  RequestBytes request = Service(84);
  QueueRequest(AppendItem(request.Word(book), used).str());
}
void FacilityRequests::SendNpcService85(uint8_t choice) {
  QueueRequest(Service(85).Byte(choice).str());
}
// One entry point for sub-codes 86 and 87; the caller lays out the data itself, and it is appended
// as given. Any other sub yields an empty string.
void FacilityRequests::SendServiceCommand158(uint8_t sub, std::string_view data) {
  QueueRequest(sub == 86 || sub == 87 ? Service(sub).Text(data).str() : std::string());
}

// Converts the builder's pointer to its facility part. MsgSender keeps ownership, and the result
// is null while it holds nothing, so check it before use.
FacilityRequests* FacilitySender() {
  return MsgSender.get();
}
