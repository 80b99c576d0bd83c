// Family 158 from sub-code 40: the logistics centre, the advanced-skill reports, the owl,
// servants and book boys, the sect merge, wishes, the jewel box, the crystal maker, the sea
// headquarters war and the item-use lists.
#include "net/game_link.h"
#include "net/msg_sender.h"
#include "net/request_bytes.h"
#include "net/requests_family.h"
#include "ui/kit_link.h"

namespace {

RequestBytes Service(uint8_t sub) {
  RequestBytes request(158);
  request.Byte(sub);
  return request;
}

}  // namespace

void Twb_MsgSender::SendExpress40() {
  QueueRequest(Service(40).str());
}
void Twb_MsgSender::SendExpress42() {
  QueueRequest(Service(42).str());
}
void Twb_MsgSender::SendExpress44() {
  QueueRequest(Service(44).str());
}
void Twb_MsgSender::SendExpress47() {
  QueueRequest(Service(47).str());
}
void Twb_MsgSender::SendLogisticsStore(uint16_t item, uint16_t value, uint16_t count) {
  QueueRequest(Service(41).Word(item).Word(value).Word(count).str());
}
void Twb_MsgSender::SendAuthorise(uint8_t kind, std::string_view name) {
  QueueRequest(kind == 1 || kind == 2 ? Service(43).Byte(kind).Text(name).str() : std::string());
}
void Twb_MsgSender::SendLogisticsCollect(std::string_view name) {
  QueueRequest(Service(45).Text(name).str());
}
void Twb_MsgSender::SendLogisticsDropPermitter(std::string_view name) {
  QueueRequest(Service(73).Text(name).str());
}
void Twb_MsgSender::SendLogisticsTake(int32_t ownerId, uint16_t item, uint16_t value,
                                      uint16_t count) {
  QueueRequest(Service(46).Int(ownerId).Word(item).Word(value).Word(count).str());
}

void Twb_MsgSender::SendSkillPractice(uint8_t skill) {
  QueueRequest(Service(48).Byte(skill).str());
}
void Twb_MsgSender::SendBookPractice(uint16_t book) {
  QueueRequest(Service(88).Byte(book).str());
}
void Twb_MsgSender::SendTrainSkill(uint8_t skill, uint8_t level) {
  QueueRequest(Service(49).Byte(skill).Byte(level).str());
}
void Twb_MsgSender::SendStudyBook(uint16_t book) {
  QueueRequest(Service(89).Word(book).str());
}
void Twb_MsgSender::SendSkillBook74(uint8_t slot, uint8_t state) {
  QueueRequest(Service(74).Byte(slot).Byte(state).str());
}
void Twb_MsgSender::SendSkillBook80(uint8_t slot, uint8_t state, const ItemTriple& item) {
  RequestBytes request = Service(80);
  QueueRequest(AppendItem(request.Byte(slot).Byte(state), item).str());
}

void Twb_MsgSender::SendBuyOwl() {
  QueueRequest(Service(50).str());
}
void Twb_MsgSender::SendOwlReturn(uint8_t state) {
  QueueRequest(Service(51).Byte(state).str());
}
void Twb_MsgSender::SendHireServant() {
  QueueRequest(Service(52).str());
}
void Twb_MsgSender::SendDismissServant() {
  QueueRequest(Service(53).str());
}
void Twb_MsgSender::SendHqEnter(uint8_t choice) {
  QueueRequest(Service(54).Byte(choice).str());
}
void Twb_MsgSender::SendHireBookBoy(uint8_t kind) {
  QueueRequest(Service(55).Byte(kind).str());
}
void Twb_MsgSender::SendNpcService56() {
  QueueRequest(Service(56).str());
}
void Twb_MsgSender::SendCompose57() {
  QueueRequest(Service(57).str());
}

void Twb_MsgSender::SendSectMergeInvite(int32_t sect) {
  QueueRequest(Service(58).Int(sect).str());
}
void Twb_MsgSender::SendSectMergeAnswer(uint8_t answer) {
  QueueRequest(Service(59).Byte(answer).str());
}
void Twb_MsgSender::SendFactionAnswer60(uint8_t answer) {
  QueueRequest(Service(60).Byte(answer).str());
}
void Twb_MsgSender::SendSectMergeReview() {
  QueueRequest(Service(61).str());
}
void Twb_MsgSender::SendWishText(uint8_t light, std::string_view text) {
  QueueRequest(Service(62).Byte(light).Text(text).str());
}
void Twb_MsgSender::SendWish(uint8_t light) {
  QueueRequest(Service(63).Byte(light).str());
}
void Twb_MsgSender::SendUseItem64() {
  QueueRequest(Service(64).str());
}
void Twb_MsgSender::SendJewelBoxPut(uint16_t item, uint8_t count) {
  QueueRequest(Service(65).Word(item).Byte(count).str());
}
void Twb_MsgSender::SendJewelBoxTake(uint16_t item, uint8_t count) {
  QueueRequest(Service(66).Word(item).Byte(count).str());
}

void Twb_MsgSender::SendSeaFacility67(int32_t characterId, uint16_t facility) {
  QueueRequest(Service(67).Int(characterId).Word(facility).str());
}
void Twb_MsgSender::SendSeaFacility68(int32_t boatId, uint16_t facility) {
  QueueRequest(Service(68).Int(boatId).Word(facility).str());
}
void Twb_MsgSender::SendBlastBoatTarget(int32_t x, int32_t y) {
  QueueRequest(Service(69).Coordinate(x).Coordinate(y).str());
}

void Twb_MsgSender::SendJoinSiege(uint8_t sub, uint8_t side) {
  NetGameLink& link = Link();
  std::string message;
  if (sub == 70) {
    if (link.HeadquartersWarMarked()) {
      Kit().AddNotice("不是总坛组织人员或开战时间无法进入", 0);
      return;
    }
    message = Service(70).str();
  } else if (sub == 71) {
    message = Service(71).Byte(side).str();
  }
  QueueRequest(std::move(message));
}

void Twb_MsgSender::SendBuyBlastBoat() {
  QueueRequest(Service(72).str());
}
void Twb_MsgSender::SendPointExchange(uint8_t kind, uint16_t count) {
  QueueRequest(Service(75).Byte(kind).Word(count).str());
}
void Twb_MsgSender::SendCrystalMake() {
  QueueRequest(Service(77).str());
}
void Twb_MsgSender::SendCrystalMake78(uint16_t first, uint16_t second, uint16_t third) {
  QueueRequest(Service(78).Word(first).Word(second).Word(third).str());
}
void Twb_MsgSender::SendDoublingMaterial(uint16_t item) {
  QueueRequest(Service(79).Word(item).str());
}
void Twb_MsgSender::SendAddHole(const ItemTriple& piece) {
  RequestBytes request = Service(81);
  QueueRequest(AppendItem(request, piece).str());
}
void Twb_MsgSender::SendDollCart(const ItemTriple& used) {
  RequestBytes request = Service(82);
  QueueRequest(AppendItem(request, used).str());
}
void Twb_MsgSender::SendComposeBook(uint16_t manual, const ItemTriple& used) {
  RequestBytes request = Service(83);
  QueueRequest(AppendItem(request.Word(manual), used).str());
}
void Twb_MsgSender::SendRestoreBook(uint16_t book, const ItemTriple& used) {
  RequestBytes request = Service(84);
  QueueRequest(AppendItem(request.Word(book), used).str());
}
void Twb_MsgSender::SendNpcService85(uint8_t choice) {
  QueueRequest(Service(85).Byte(choice).str());
}
void Twb_MsgSender::SendServiceCommand158(uint8_t sub, std::string_view data) {
  QueueRequest(sub == 86 || sub == 87 ? Service(sub).Text(data).str() : std::string());
}
