// The test server's TCP ends: a listener on one address and port, and the connection it
// accepts. Every wait is bounded by the caller's timeout.
#pragma once

#include <netinet/in.h>

#include <string>
#include <string_view>

class ListenSocket {
 public:
  // Listens on address:port; port 0 takes a free one. Throws std::runtime_error on failure.
  ListenSocket(const std::string& address, int port);
  ~ListenSocket();
  ListenSocket(const ListenSocket&) = delete;
  ListenSocket& operator=(const ListenSocket&) = delete;

  int Port() const { return port_; }
  int Descriptor() const { return fd_; }
  // The accepted connection's descriptor, or -1 when none is waiting.
  int AcceptWaiting();
  // Whether a client can reach this listener: some sandboxes bind every loopback address but
  // route only 127.0.0.1. The probe's connection is accepted and dropped.
  bool Reachable(int timeoutMs);

 private:
  int fd_ = -1;
  int port_ = 0;
  sockaddr_in at_{};
};

class Connection {
 public:
  explicit Connection(int fd) : fd_(fd) {}
  ~Connection();
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  int Descriptor() const { return fd_; }
  bool Open() const { return fd_ >= 0; }
  bool SendAll(std::string_view bytes);
  // What can be read now; closes the connection when the client has closed its end.
  std::string ReadAvailable();
  void Close();

 private:
  int fd_ = -1;
};
