/*
 * Builds each battle request from the family byte, a sub-code and the request's own fields, then
 * hands it to the connection. Every sender takes the same path: WcgBattleRequest starts the bytes,
 * the sender appends its fields in wire order, and WcgBattleSend passes them on. No state is kept
 * and no rule is checked here, so the callers decide who may send what.
 */
#include "battle/tournaments/wcg_requests.h"

#include <string>

#include "net/commute.h"
#include "net/request_bytes.h"

namespace {

constexpr uint8_t kWcgBattleFamily = 0x31;
enum WcgBattleSub : uint8_t {
  kWcgJoin = 0x21,
  kWcgLeave = 0x22,
  kWcgCamp = 0x23,
  kWcgPlace = 0x24,
  kWcgRemove = 0x25,
  kWcgOptions = 0x26,
  kWcgCreate = 0x27,
  kWcgDissolve = 0x28,
  kWcgStart = 0x29,
  kWcgConfirm = 0x2C,
  kWcgUnconfirm = 0x2D,
};
// The camp box and place requests' second byte.
constexpr uint8_t kWcgToCampOne = 0x01, kWcgToCampTwo = 0x02;
constexpr uint8_t kWcgReopen = 0x01, kWcgClose = 0x02;

RequestBytes WcgBattleRequest(WcgBattleSub sub) {
  RequestBytes request(kWcgBattleFamily);
  request.Byte(sub);
  return request;
}

void WcgBattleSend(RequestBytes& request) {
  if (Commute) Commute->Send(request.str());
}

}  // namespace

void SendWcgJoin(int32_t battleId) {
  RequestBytes request = WcgBattleRequest(kWcgJoin);
  WcgBattleSend(request.Raw32(uint32_t(battleId)));
}

void SendWcgCreate(std::string_view name) {
  RequestBytes request = WcgBattleRequest(kWcgCreate);
  WcgBattleSend(request.Text(name));
}

void SendWcgLeave(int32_t place) {
  RequestBytes request = WcgBattleRequest(kWcgLeave);
  WcgBattleSend(request.Byte(place));
}

void SendWcgDissolve() {
  RequestBytes request = WcgBattleRequest(kWcgDissolve);
  WcgBattleSend(request);
}

void SendWcgCampSwitch(int32_t camp, int32_t place) {
  RequestBytes request = WcgBattleRequest(kWcgCamp);
  // The byte names the camp wanted, not the one shown, so 1 becomes 2. Any other value asks for
  // camp 1; the chooser calls this only for camps 1 and 2.
  WcgBattleSend(request.Byte(camp == 1 ? kWcgToCampTwo : kWcgToCampOne).Byte(place));
}

void SendWcgRemove(int32_t manId, int32_t place) {
  RequestBytes request = WcgBattleRequest(kWcgRemove);
  WcgBattleSend(request.Raw32(uint32_t(manId)).Byte(place));
}

void SendWcgClosePlace(bool close, int32_t place) {
  RequestBytes request = WcgBattleRequest(kWcgPlace);
  WcgBattleSend(request.Byte(close ? kWcgClose : kWcgReopen).Byte(place));
}

void SendWcgConfirm(bool confirm, int32_t place) {
  // Confirming and taking it back are two sub-codes with the same field, while closing and
  // reopening a place share one sub-code and differ in the byte after it.
  RequestBytes request = WcgBattleRequest(confirm ? kWcgConfirm : kWcgUnconfirm);
  WcgBattleSend(request.Byte(place));
}

void SendWcgOptions(int32_t options) {
  RequestBytes request = WcgBattleRequest(kWcgOptions);
  WcgBattleSend(request.Byte(options));
}

void SendWcgStart() {
  RequestBytes request = WcgBattleRequest(kWcgStart);
  WcgBattleSend(request);
}
