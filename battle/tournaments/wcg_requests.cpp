#include "battle/tournaments/wcg_requests.h"

#include <string>

#include "net/commute.h"
#include "net/request_bytes.h"

namespace {

constexpr uint8_t kWcgFamily = 0x31;
enum WcgSub : uint8_t {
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

RequestBytes WcgRequest(WcgSub sub) {
  RequestBytes request(kWcgFamily);
  request.Byte(sub);
  return request;
}

void WcgSend(RequestBytes& request) {
  if (Commute) Commute->Send(request.str());
}

}  // namespace

void SendWcgJoin(int32_t battleId) {
  RequestBytes request = WcgRequest(kWcgJoin);
  WcgSend(request.Raw32(uint32_t(battleId)));
}

void SendWcgCreate(std::string_view name) {
  RequestBytes request = WcgRequest(kWcgCreate);
  WcgSend(request.Text(name));
}

void SendWcgLeave(int32_t place) {
  RequestBytes request = WcgRequest(kWcgLeave);
  WcgSend(request.Byte(place));
}

void SendWcgDissolve() {
  RequestBytes request = WcgRequest(kWcgDissolve);
  WcgSend(request);
}

void SendWcgCampSwitch(int32_t camp, int32_t place) {
  RequestBytes request = WcgRequest(kWcgCamp);
  WcgSend(request.Byte(camp == 1 ? kWcgToCampTwo : kWcgToCampOne).Byte(place));
}

void SendWcgRemove(int32_t manId, int32_t place) {
  RequestBytes request = WcgRequest(kWcgRemove);
  WcgSend(request.Raw32(uint32_t(manId)).Byte(place));
}

void SendWcgClosePlace(bool close, int32_t place) {
  RequestBytes request = WcgRequest(kWcgPlace);
  WcgSend(request.Byte(close ? kWcgClose : kWcgReopen).Byte(place));
}

void SendWcgConfirm(bool confirm, int32_t place) {
  RequestBytes request = WcgRequest(confirm ? kWcgConfirm : kWcgUnconfirm);
  WcgSend(request.Byte(place));
}

void SendWcgOptions(int32_t options) {
  RequestBytes request = WcgRequest(kWcgOptions);
  WcgSend(request.Byte(options));
}

void SendWcgStart() {
  RequestBytes request = WcgRequest(kWcgStart);
  WcgSend(request);
}
