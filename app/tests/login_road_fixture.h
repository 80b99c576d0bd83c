// A client in the login stage, started as the launcher starts it, and the server side of its
// gateway on loopback: the test presses the login window's buttons, delivers server messages
// and reads what the client sent over the wire.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/tests/shell_run.h"
#include "tests/support/loopback_listener.h"
#include "tests/support/net_peer.h"

class LoginRoadRun {
 public:
  // Leaves the intro and points the launcher's gateway at the listener.
  LoginRoadRun();

  // Lets the sockets report, then runs one tick `step` ms later.
  void Tick(int64_t step = 20);
  void TickFor(int64_t ms, int64_t step = 20);
  // Fills the login window and presses OK.
  void Submit(const std::string& account = "player", const std::string& password = "secret1");
  // The listener takes the client's connection; ticks until the client has seen it.
  void Accept();
  // Submit and Accept, then ticks until the login request has gone out.
  void LogIn();
  // The server sends a message; ticks until the client has handled it.
  void Deliver(uint8_t code, std::string_view body);
  // An accepted login answer with a new session key for the marker and role id.
  void AcceptLogin(std::string_view marker, int32_t roleId);
  // Every message the client has sent over the wire so far, code first.
  const std::vector<std::string>& Wire();
  std::vector<uint8_t> WireCodes();

  ShellRun run;
  LoopbackListener server;
  NetPeer peer;

 private:
  std::vector<std::string> wire_;
  uint32_t nextSeed_ = 0x0BADF00D;
};

// Message 30: the game time and a role record without items.
std::string EnterWorldPayload();
