/*
 * Builds a zero-filled enter-battle body, sets its fixed bytes and the map, and hands it to the
 * scene event handler.
 */
#include "battle/war/dota_entry.h"

#include "base/byte_order.h"
#include "ui/ports/shell_port.h"

std::string DotaEnterBody(int32_t map) {
  std::string body(24, '\0');
  body[7] = 1;
  body[8] = 1;
  body[9] = 19;
  body[11] = 1;
  StoreLe32(body.data() + 12, uint32_t(map));
  return body;
}

void EnterDotaBattle(int32_t map) {
  Reach<ShellPort>().HandleSceneEvent(DotaEnterBody(map));
}
