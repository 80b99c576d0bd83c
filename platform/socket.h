// A non-blocking TCP client socket whose events arrive on the thread that polls it.
//
// The main loop calls Poll once per tick (or waits in it), and every event handler runs inside
// that call. Opening starts a
// non-blocking connect; its outcome is reported by a later Poll, never from inside Open, so a
// caller may install its handlers right after opening.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace platform {

// The error kinds as the stage controller counts them: send and receive errors add up, a
// connection the peer reset (kind 4) ends the game at once.
enum class SocketErrorKind {
  General = 0,
  Send = 1,
  Read = 2,
  Connect = 3,
  Disconnect = 4,
  Lookup = 6
};

class ClientSocket {
 public:
  ClientSocket() = default;
  ~ClientSocket();  // closes without raising events
  ClientSocket(const ClientSocket&) = delete;
  ClientSocket& operator=(const ClientSocket&) = delete;

  std::function<void()> onConnect;
  std::function<void()> onDisconnect;
  std::function<void()> onRead;
  // code: an errno value, or the resolver's code for a failed lookup. A refused or unreachable
  // connect is a Connect error at the next Poll. A socket that fails while connected raises
  // the error event (Disconnect when the peer reset the connection) and then the disconnect
  // event.
  std::function<void(SocketErrorKind kind, int code)> onError;

  // Starts connecting; an open socket is closed first. A failure shows up as an error event
  // at the next Poll.
  void Open(const std::string& address, int port);
  // Closes the socket; a connected one raises the disconnect event first.
  void Close();
  bool Active() const { return state_ != State::Closed; }
  bool Connected() const { return state_ == State::Connected; }

  // Waits up to timeoutMs for something to happen and raises the events that are due.
  // With holdPeerClose, a peer's orderly close is left to a later Poll: the caller still has
  // that peer's last data to act on first.
  void Poll(int timeoutMs = 0, bool holdPeerClose = false);

  // Answers the bytes the system took (0 when its buffer is full) or -1 when the socket is not
  // connected or the send failed; a failure closes the socket and its events follow at the
  // next Poll.
  long SendBuf(const char* data, size_t size);
  // Every byte that can be read now without waiting.
  std::string ReceiveText();
  // Waits until a send can take bytes; false when the time ran out or the socket is gone.
  bool WaitWritable(int timeoutMs);
  // The peer's address in dotted form while connected, else an empty text.
  std::string RemoteAddress() const;

 private:
  enum class State { Closed, Failed, Connecting, Connected };
  void Fail(SocketErrorKind kind, int code);
  void Drop();  // closes the descriptor, keeps the handlers

  int fd_ = -1;
  State state_ = State::Closed;
  // A failure waiting to be reported by the next Poll (state Failed).
  SocketErrorKind failKind_ = SocketErrorKind::Connect;
  int failCode_ = 0;
  bool wasConnected_ = false;
};

// What the process's client sockets have exchanged with their peers so far: each connection
// started and each send that handed over bytes is a send, each read that brought bytes a
// receipt. A scripted run's loop reads it to learn whether a tick awaits the server's answer.
struct SocketTraffic {
  uint64_t sends = 0;
  uint64_t receipts = 0;
};
SocketTraffic SocketTrafficSoFar();

}  // namespace platform
