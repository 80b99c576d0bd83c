// The server's vehicle reports (family 185, sub-codes 1 to 11).
#include <string>
#include <string_view>
#include <vector>

#include "base/byte_order.h"
#include "base/now_time.h"
#include "ui/ports/chat_port.h"
#include "world/scene/carts/cart_manager.h"

namespace {

// Indexed by sub-code - 8, so the order must follow the sub-codes 8, 9 and 10.
constexpr const char* kBoardingRefusals[] = {"马车空位不足", "上车失败", "下车失败"};

// Four bytes of little-endian id, then one byte of seat.
constexpr size_t kPassengerEntry = 5;

// The passenger entries from `at` to the end of the body; a seat outside 1 to 20 or a cut
// entry ends the list there.
std::vector<CartSeatEntry> ReadRiders(std::string_view body, size_t at) {
  std::vector<CartSeatEntry> riders;
  for (; at + kPassengerEntry <= body.size(); at += kPassengerEntry) {
    const uint8_t seat = uint8_t(body[at + 4]);
    if (seat < 1 || seat > TVorn_Cart::kSeats) break;
    riders.push_back({LoadLe32(body.data() + at), seat});
  }
  return riders;
}

}  // namespace

// The first byte chooses the case and the rest is its body. Each case checks the length it needs,
// and a body that is too short is ignored.
void TVorn_CartManager::HandleMessage(std::string_view payload) {
  if (payload.empty()) return;
  const uint8_t sub = uint8_t(payload[0]);
  const std::string_view body = payload.substr(1);
  // nullptr when the number is cut off or the vehicle is unknown; the cases using this never add a
  // vehicle.
  const auto vehicle = [&]() -> TVorn_Cart* {
    return body.size() < 2 ? nullptr : GetCart(GetIndexById(LoadLe16(body.data())));
  };
  switch (sub) {
    case 1:
      // Records to the end: vehicle number, position code, n passenger entries.
      for (size_t at = 0; at + 4 <= body.size();) {
        const uint8_t count = uint8_t(body[at + 3]);
        // A record is 4 bytes plus 5 for each passenger, so 14 bytes for two. A cut record ends
        // the message before its vehicle is touched, while earlier records stay applied.
        if (at + 4 + count * kPassengerEntry > body.size()) return;
        TVorn_Cart* cart = UpdateCart(LoadLe16(body.data() + at), uint8_t(body[at + 2]));
        at += 4;
        // The entries are stepped over even without a vehicle, so that `at` reaches the next
        // record.
        for (uint8_t i = 0; i < count; ++i, at += kPassengerEntry) {
          const uint8_t seat = uint8_t(body[at + 4]);
          // A bad seat ends the whole message; passengers seated before it keep their seats.
          if (seat < 1 || seat > TVorn_Cart::kSeats) return;
          if (cart) SeatPassenger(*cart, LoadLe32(body.data() + at), seat);
        }
      }
      break;
    case 2:
      if (body.size() >= 3)
        HandleArrival(LoadLe16(body.data()), uint8_t(body[2]), ReadRiders(body, 3));
      break;
    case 3:
      if (TVorn_Cart* cart = body.size() >= 3 ? vehicle() : nullptr) {
        // The vehicle stands on its departure leg with a segment of length 0: its next step
        // starts the leg.
        cart->Moving = true;
        cart->Station = uint8_t(body[2]);
        cart->SegmentTime = wb_NowTime;
        cart->AtStation = false;
        SceneryFlag = true;
      }
      break;
    case 4:
      if (TVorn_Cart* cart = body.size() >= 3 ? vehicle() : nullptr) {
        PassengersBoard(*cart, ReadRiders(body, 3));
      }
      break;
    case 5:
      // This list holds bare ids of 4 bytes from offset 2, without seats, so HandlePassengersLeft
      // has to search for the seats itself.
      if (TVorn_Cart* cart = vehicle()) {
        std::vector<uint32_t> ids;
        for (size_t at = 2; at + 4 <= body.size(); at += 4)
          ids.push_back(LoadLe32(body.data() + at));
        HandlePassengersLeft(*cart, ids);
      }
      break;
    case 6:
      if (body.size() >= 3)
        CartEntersMap(LoadLe16(body.data()), uint8_t(body[2]), ReadRiders(body, 3));
      break;
    case 7:
      if (body.size() >= 2) RemoveCart(LoadLe16(body.data()));
      break;
    case 8:
    case 9:
    case 10:
      // Without this, Click would go on ignoring attempts to board after the failure.
      if (sub == 9) BoardingPending = false;
      Reach<ChatPort>().AddNotice(kBoardingRefusals[sub - 8], 0);
      break;
    case 11:
      // One result byte: 1 for a ticket bought, 2 for a failed purchase; other values are ignored.
      if (body.empty()) break;
      if (body[0] == 1) Reach<ChatPort>().AddNotice("买票成功", 0);
      if (body[0] == 2) Reach<ChatPort>().AddNotice("买票失败", 0);
      break;
    default:
      break;
  }
}
