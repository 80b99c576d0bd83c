/*
 * Builds little-endian payloads for the sailing panel and hands them to the recreation sender,
 * dropping the request when there is none.
 */
#include "features/sea/panel/panel_requests.h"

#include "base/byte_order.h"
#include "features/sea/panel/panel_ship.h"
#include "net/requests_recreation.h"

void SendPanelRequest(uint8_t sub, std::string_view data) {
  if (RecreationRequests* sender = RecreationSender()) sender->SendShipCommand(sub, data);
}

std::string ShipIdBytes() {
  std::string data;
  AppendLe32(data, uint32_t(PanelShipId()));
  return data;
}

// Each coordinate keeps its low 16 bits: 0x0123 becomes the bytes 23 01.
std::string PanelPointBytes(int32_t x, int32_t y) {
  std::string data;
  AppendLe16(data, uint16_t(x));
  AppendLe16(data, uint16_t(y));
  return data;
}
