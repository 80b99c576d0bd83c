/*
 * Wraps non-blocking IPv4 stream sockets: a listener that hands out accepted descriptors and a
 * connection that sends and reads on one. Each object closes the descriptor it holds when it is
 * destroyed. Waiting is done with poll and a time limit, so a silent peer cannot hold up a call
 * forever.
 */
#include "tools/test_server/listen_socket.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

ListenSocket::ListenSocket(const std::string& address, int port) {
  fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  sockaddr_in at{};
  at.sin_family = AF_INET;
  at.sin_port = htons(uint16_t(port));
  const int reuse = 1;
  socklen_t size = sizeof at;
  // The steps run in order and stop at the first failure. Address reuse must be set before bind,
  // and getsockname comes last to learn the port the system chose when 0 was asked for.
  if (fd_ < 0 || ::inet_pton(AF_INET, address.c_str(), &at.sin_addr) != 1 ||
      ::setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse) != 0 ||
      ::bind(fd_, reinterpret_cast<sockaddr*>(&at), size) != 0 || ::listen(fd_, 4) != 0 ||
      ::getsockname(fd_, reinterpret_cast<sockaddr*>(&at), &size) != 0) {
    // Read before close, which may change errno. The destructor does not run when a constructor
    // throws, so the descriptor is closed here.
    const std::string reason = std::strerror(errno);
    if (fd_ >= 0) ::close(fd_);
    throw std::runtime_error("cannot listen on " + address + ": " + reason);
  }
  port_ = ntohs(at.sin_port);
  at_ = at;
}

ListenSocket::~ListenSocket() {
  if (fd_ >= 0) ::close(fd_);
}

int ListenSocket::AcceptWaiting() {
  // Gives -1 at once when no client is waiting; otherwise the caller owns the descriptor.
  return ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
}

bool ListenSocket::Reachable(int timeoutMs) {
  const int probe = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (probe < 0) return false;
  bool reached = false;
  if (::connect(probe, reinterpret_cast<const sockaddr*>(&at_), sizeof at_) == 0 ||
      errno == EINPROGRESS) {
    pollfd p{probe, POLLOUT, 0};
    int error = 0;
    socklen_t size = sizeof error;
    // A socket turns writable when the connection attempt ends, whether it succeeded or failed, so
    // SO_ERROR has to tell the two apart.
    reached = ::poll(&p, 1, timeoutMs) == 1 &&
              ::getsockopt(probe, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;
  }
  ::close(probe);
  // The probe leaves a connection in the queue; one is accepted and closed so that it is not
  // handed out later as a client.
  if (reached) {
    pollfd p{fd_, POLLIN, 0};
    if (::poll(&p, 1, timeoutMs) == 1) {
      const int accepted = AcceptWaiting();
      if (accepted >= 0) ::close(accepted);
    }
  }
  return reached;
}

Connection::~Connection() {
  Close();
}

bool Connection::SendAll(std::string_view bytes) {
  while (!bytes.empty() && fd_ >= 0) {
    // MSG_NOSIGNAL makes a closed peer an error result instead of a SIGPIPE that would end the
    // process.
    const ssize_t n = ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno == EAGAIN) {
      pollfd p{fd_, POLLOUT, 0};
      // Gives up when the peer takes nothing for a second; part of the bytes may already be sent.
      if (::poll(&p, 1, 1000) <= 0) return false;
      continue;
    }
    if (n <= 0) return false;
    bytes.remove_prefix(size_t(n));
  }
  return bytes.empty();
}

std::string Connection::ReadAvailable() {
  std::string text;
  char buffer[16384];
  while (fd_ >= 0) {
    const ssize_t n = ::recv(fd_, buffer, sizeof buffer, 0);
    if (n > 0) {
      text.append(buffer, size_t(n));
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    // An end of stream or a real error closes the connection, but the text read before it is still
    // returned.
    if (n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK)) Close();
    break;
  }
  return text;
}

void Connection::Close() {
  if (fd_ >= 0) ::close(fd_);
  // Makes a second Close harmless, including the one from the destructor.
  fd_ = -1;
}
