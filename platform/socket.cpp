/*
 * Runs one TCP connection as a state machine that Poll moves along. Open leaves it Connecting or
 * Failed; Poll turns Connecting into Connected, and takes Failed to Closed while reporting the
 * error. SendBuf and ReceiveText can find errors too, and Fail then closes the descriptor at once
 * but keeps the kind and code for the next Poll. Close raises onDisconnect itself, so calling Open
 * on a connected socket raises it as well.
 */
#include "platform/socket.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

namespace platform {
namespace {

// Atomic: a test may run sockets on threads of its own.
std::atomic<uint64_t> socketSends{0}, socketReceipts{0};

// Handlers may replace themselves or reopen the socket; a copy keeps the running one alive.
template <class F, class... Args>
void Raise(const F& handler, Args... args) {
  if (!handler) return;
  F copy = handler;
  copy(args...);
}

// A connection the peer reset or aborted is a disconnect error, whichever call noticed it.
SocketErrorKind KindOf(SocketErrorKind kind, int code) {
  const bool reset = code == ECONNRESET || code == ECONNABORTED || code == EPIPE;
  return reset ? SocketErrorKind::Disconnect : kind;
}

// A timeout and a failed or interrupted poll both answer 0. The system may add POLLERR or POLLHUP
// unasked, so a nonzero answer does not prove that the wanted event came.
short PollFor(int fd, short events, int timeoutMs) {
  pollfd p{fd, events, 0};
  const int n = ::poll(&p, 1, timeoutMs);
  return n > 0 ? p.revents : 0;
}

}  // namespace

ClientSocket::~ClientSocket() {
  Drop();
}

void ClientSocket::Drop() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

void ClientSocket::Open(const std::string& address, int port) {
  Close();
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  hints.ai_flags = AI_NUMERICSERV;
  addrinfo* found = nullptr;
  const std::string service = std::to_string(port);
  const int lookup = ::getaddrinfo(address.c_str(), service.c_str(), &hints, &found);
  if (lookup != 0 || found == nullptr) {
    state_ = State::Failed;
    failKind_ = SocketErrorKind::Lookup;
    // EAI_SYSTEM only says that the real reason is in errno.
    failCode_ = lookup == EAI_SYSTEM ? errno : lookup;
    wasConnected_ = false;
    if (found) ::freeaddrinfo(found);
    return;
  }
  fd_ = ::socket(found->ai_family, found->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC,
                 found->ai_protocol);
  int result = -1;
  if (fd_ >= 0) {
    const int on = 1;  // requests are small and go out one per tick: no coalescing delay
    ::setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    result = ::connect(fd_, found->ai_addr, found->ai_addrlen);
  }
  // Saved at once, since freeaddrinfo may change errno.
  const int error = errno;
  ::freeaddrinfo(found);
  if (fd_ >= 0 && (result == 0 || error == EINPROGRESS)) {
    socketSends.fetch_add(1, std::memory_order_relaxed);  // the connection request
    state_ = State::Connecting;  // even an immediate success is reported by Poll
    return;
  }
  Drop();
  state_ = State::Failed;
  failKind_ = SocketErrorKind::Connect;
  failCode_ = error;
  wasConnected_ = false;
}

void ClientSocket::Close() {
  const bool wasConnected = state_ == State::Connected;
  Drop();
  // Set before the event, so that a handler may call Open without its new state being overwritten
  // here.
  state_ = State::Closed;
  if (wasConnected) Raise(onDisconnect);
}

void ClientSocket::Fail(SocketErrorKind kind, int code) {
  // Read before state_ changes: it decides whether Poll raises onDisconnect after onError, and
  // whether a reset counts as Disconnect.
  wasConnected_ = state_ == State::Connected;
  Drop();
  state_ = State::Failed;
  failKind_ = wasConnected_ ? KindOf(kind, code) : kind;
  failCode_ = code;
}

void ClientSocket::Poll(int timeoutMs, bool holdPeerClose) {
  switch (state_) {
    case State::Closed:
      return;
    case State::Failed: {
      // The new state and the local copy below come before onError because that handler may call
      // Open, which can change both members.
      state_ = State::Closed;
      const bool wasConnected = wasConnected_;
      Raise(onError, failKind_, failCode_);
      if (wasConnected) Raise(onDisconnect);
      return;
    }
    case State::Connecting: {
      // A connect that has ended shows up here whether it worked or not; SO_ERROR tells which.
      if (PollFor(fd_, POLLOUT, timeoutMs) == 0) return;
      int error = 0;
      socklen_t size = sizeof error;
      if (::getsockopt(fd_, SOL_SOCKET, SO_ERROR, &error, &size) != 0) error = errno;
      if (error != 0) {
        Fail(SocketErrorKind::Connect, error);
        // The state is now Failed, so this inner call takes that case and raises the events
        // without waiting for the next tick.
        Poll(0);
        return;
      }
      state_ = State::Connected;
      Raise(onConnect);
      return;
    }
    case State::Connected: {
      if (PollFor(fd_, POLLIN, timeoutMs) == 0) return;
      char probe;
      // Peeking tells data from a close without taking the byte, which stays for ReceiveText. Data
      // left unread raises onRead again at the next Poll.
      const ssize_t n = ::recv(fd_, &probe, 1, MSG_PEEK | MSG_DONTWAIT);
      if (n > 0) {
        Raise(onRead);
      } else if (n == 0) {
        // When held, the state stays Connected and a later Poll reads 0 again.
        if (!holdPeerClose) Close();  // the peer closed its end
      } else if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) {
        Fail(SocketErrorKind::Read, errno);
        Poll(0);
      }
      return;
    }
  }
}

long ClientSocket::SendBuf(const char* data, size_t size) {
  if (state_ != State::Connected) return -1;
  for (;;) {
    // MSG_NOSIGNAL turns a broken connection into EPIPE instead of a SIGPIPE, which by default
    // ends the process.
    const ssize_t n = ::send(fd_, data, size, MSG_NOSIGNAL | MSG_DONTWAIT);
    if (n > 0) socketSends.fetch_add(1, std::memory_order_relaxed);
    if (n >= 0) return long(n);
    if (errno == EINTR) continue;
    if (errno == EAGAIN || errno == EWOULDBLOCK) return 0;
    Fail(SocketErrorKind::Send, errno);  // reported by the next Poll
    return -1;
  }
}

std::string ClientSocket::ReceiveText() {
  std::string text;
  if (state_ != State::Connected) return text;
  char buffer[16384];
  for (;;) {
    const ssize_t n = ::recv(fd_, buffer, sizeof buffer, MSG_DONTWAIT);
    if (n > 0) {
      text.append(buffer, size_t(n));
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    // Bytes read before the error are still returned.
    if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) Fail(SocketErrorKind::Read, errno);
    // One receipt per call, not per recv: 40000 bytes taken in three reads count once.
    if (!text.empty()) socketReceipts.fetch_add(1, std::memory_order_relaxed);
    return text;  // a closed peer is noticed by the next Poll
  }
}

bool ClientSocket::WaitWritable(int timeoutMs) {
  if (state_ != State::Connected) return false;
  // Tests the bit, as POLLERR alone would also be nonzero.
  return (PollFor(fd_, POLLOUT, timeoutMs) & POLLOUT) != 0;
}

SocketTraffic SocketTrafficSoFar() {
  return {socketSends.load(std::memory_order_relaxed),
          socketReceipts.load(std::memory_order_relaxed)};
}

std::string ClientSocket::RemoteAddress() const {
  if (state_ != State::Connected) return {};
  sockaddr_storage peer{};
  socklen_t size = sizeof peer;
  if (::getpeername(fd_, reinterpret_cast<sockaddr*>(&peer), &size) != 0) return {};
  char text[INET6_ADDRSTRLEN] = {};
  const void* address =
      peer.ss_family == AF_INET
          ? static_cast<const void*>(&reinterpret_cast<sockaddr_in*>(&peer)->sin_addr)
          : static_cast<const void*>(&reinterpret_cast<sockaddr_in6*>(&peer)->sin6_addr);
  if (!::inet_ntop(peer.ss_family, address, text, sizeof text)) return {};
  return text;
}

}  // namespace platform
