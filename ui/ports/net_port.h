// What Net answers for the code below it. Each operation waits with a default body
// (log once, or answer "none") until the subsystem installs its answer.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/port.h"

class Twb_Form;
class Twb_GrBasic;

class NetPort {
 public:
  virtual ~NetPort() = default;

  // The connection: whether it works on its secondary socket, and the connected address.
  virtual bool UsesSecondarySocket() const { return false; }
  virtual std::string ConnectedAddress() const { return {}; }
  // Hands a whole message to the connection's send entry.
  virtual void SendRaw(const std::string& /*message*/) {}
  // The cursor's requests: a gun command, a service request with its value and a table-game
  // command, each without data.
  virtual void SendGunCommand(uint8_t /*sub*/) {}
  virtual void SendServiceRequest(uint8_t /*code*/, int32_t /*value*/) {}
  virtual void SendGameTableCommand(uint8_t /*sub*/) {}

  // The map request [122] of the map hot key.
  virtual void SendMapOpen() {}
  // The game master's headquarters request [149] for the scene and seconds typed before; it
  // also sets the scene controller's flag for the request.
  virtual void SendGmSceneTimer(int32_t /*scene*/, int32_t /*seconds*/) {}

  // The nickname change [19][text] through the stage controller.
  virtual void SendNickname(const std::string& /*text*/) {}
  // The game-master item command [115][target:4][function][value:2][1].
  virtual void SendGmItemCommand(int32_t /*target*/, uint8_t /*function*/, int32_t /*value*/) {}
};
