/*
 * Opens a listening socket on the loopback address and exchanges bytes with an accepted client.
 * Accept must succeed before bytes can be sent or received. A descriptor of -1 means closed, which
 * lets the close calls be repeated harmlessly.
 */
#include "tests/support/loopback_listener.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

namespace {
bool WaitFor(int fd, short events, int timeoutMs) {
  pollfd p{fd, events, 0};
  // A hang-up or an error also counts as ready; the caller's next socket call then tells which it
  // was.
  return ::poll(&p, 1, timeoutMs) > 0;
}
}  // namespace

LoopbackListener::LoopbackListener() {
  listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the system pick a free one; getsockname below reads back which.
  address.sin_port = 0;
  socklen_t size = sizeof address;
  if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
      ::listen(listener_, 4) != 0 ||
      ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
    throw std::runtime_error("loopback listener cannot listen");
  }
  port_ = ntohs(address.sin_port);
}

LoopbackListener::~LoopbackListener() {
  CloseConnection();
  StopListening();
}

bool LoopbackListener::Accept(int timeoutMs) {
  if (listener_ < 0 || !WaitFor(listener_, POLLIN, timeoutMs)) return false;
  connection_ = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
  return connection_ >= 0;
}

void LoopbackListener::StopListening() {
  if (listener_ >= 0) ::close(listener_);
  listener_ = -1;
}

bool LoopbackListener::SendAll(std::string_view bytes) {
  while (!bytes.empty()) {
    // Without MSG_NOSIGNAL, sending to a client that has gone would raise SIGPIPE and end the
    // test. One call may take only part of the bytes, so the loop sends the rest.
    const ssize_t n = ::send(connection_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes.remove_prefix(size_t(n));
  }
  return true;
}

std::string LoopbackListener::Receive(int timeoutMs) {
  std::string text;
  if (connection_ < 0 || !WaitFor(connection_, POLLIN, timeoutMs)) return text;
  char buffer[16384];
  for (;;) {
    const ssize_t n = ::recv(connection_, buffer, sizeof buffer, MSG_DONTWAIT);
    // Ends when nothing more is waiting, or on a close or an error, and keeps what was read so
    // far.
    if (n <= 0) return text;
    text.append(buffer, size_t(n));
  }
}

bool LoopbackListener::ClientClosed(int timeoutMs) {
  if (connection_ < 0) return true;
  if (!WaitFor(connection_, POLLIN, timeoutMs)) return false;
  char probe;
  // Peeking leaves a waiting byte for Receive. Unread data gives false even if the client has
  // closed after it.
  return ::recv(connection_, &probe, 1, MSG_PEEK | MSG_DONTWAIT) == 0;
}

void LoopbackListener::ResetConnection() {
  if (connection_ < 0) return;
  const linger abort{1, 0};  // a zero linger time sends a reset on close
  ::setsockopt(connection_, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
  CloseConnection();
}

void LoopbackListener::CloseConnection() {
  if (connection_ >= 0) ::close(connection_);
  connection_ = -1;
}
