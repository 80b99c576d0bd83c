// The game-master command window: up to 22 commands by the own role's id, each asking for its
// argument and sending a request 115 that the server checks again.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/account/gm_list_form.h"

class NQV_GMForm : public GmListForm {
 public:
  static constexpr int32_t kCommandCount = 22;

  NQV_GMForm();
  void LinePressed(int32_t line) override { RunCommand(line); }

  // The lists by own man id, with the full list after them on the test server's machine.
  void BuildCommandList(int32_t ownManId, const std::string& localAddress);
  void RunCommand(int32_t line);
  bool OnTestServer() const;

  uint8_t CommandCode = 0;
  std::string TextArgument;  // the last name typed for the rename or the name query
  int32_t MonitorMinutes = 0;
  int32_t MonitorTarget = 0;
  int32_t JumpTarget = 0;
  int32_t GiveTarget = 0;
  int32_t ChosenPlayer = 0;
  bool MonitorRights = false;
  std::string LocalAddress;

 protected:
  void PaintTitle() override;

 private:
  // What follows an id or number prompt.
  void AfterNumber(uint8_t code, int32_t value);
  void SendCommand(int32_t target, uint8_t code);
};

inline FormGlobal<NQV_GMForm> GmForm;

// The main window's monitor flag and the value kept beside it, set by the monitor command and
// cleared whenever the command window opens.
struct GmMonitorState {
  bool flag = false;
  int32_t value = 0;
};
inline GmMonitorState GmMonitor;
// The last target id entered; only the rename, jail and lock commands set it.
inline int32_t GmLastTarget = 0;

// The internal test server's address: a machine with this address gets every command unchecked.
inline constexpr const char* kTestServerAddress = "192.168.100.1";

// F9: opens the command window for a game master with an own id of 70 to 400.
void OpenGmForm();
// Watches the player's battle: the window manager keeps the order, the battle screen is set up.
void GmWatchBattle(int32_t playerId);
