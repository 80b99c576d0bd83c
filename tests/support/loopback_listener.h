// A TCP listener on 127.0.0.1 for tests, with the one connection it accepts. Every wait is
// bounded; nothing here ever leaves the loopback address.
#pragma once

#include <string>
#include <string_view>

class LoopbackListener {
 public:
  LoopbackListener();  // listens on a free port of 127.0.0.1
  ~LoopbackListener();
  LoopbackListener(const LoopbackListener&) = delete;
  LoopbackListener& operator=(const LoopbackListener&) = delete;

  int Port() const { return port_; }
  // Waits for the client to connect; false when none came in time.
  bool Accept(int timeoutMs = 2000);
  // Stops listening, so that a new connect to the port is refused.
  void StopListening();

  // On the accepted connection.
  bool SendAll(std::string_view bytes);
  // What arrives within timeoutMs (returns as soon as something has come).
  std::string Receive(int timeoutMs = 2000);
  // True once the client has closed its end (waits at most timeoutMs).
  bool ClientClosed(int timeoutMs = 2000);
  void CloseConnection();
  // Closes the connection with a reset instead of an orderly end.
  void ResetConnection();

 private:
  int listener_ = -1;
  int connection_ = -1;
  int port_ = 0;
};
