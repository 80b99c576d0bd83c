// The client's one connection: its sockets, the receive road from raw bytes to queued
// messages, the send queues with the throttled pump, and the framing of both directions.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "base/globals.h"
#include "platform/socket.h"

// Raised out of the read event when the server's bytes cannot be split into messages.
struct NetReceiveError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class Twb_Commute {
 public:
  // Throttle delays in milliseconds.
  static constexpr uint32_t kNormalDelay = 180;
  static constexpr uint32_t kHighCodeDelay = 60;
  // The longest message Send takes: its long form with the longest head fits 65535 bytes.
  static constexpr size_t kMaxMessageLength = 65535 - 2 - 6;

  Twb_Commute();
  ~Twb_Commute();  // deactivates both sockets
  Twb_Commute(const Twb_Commute&) = delete;
  Twb_Commute& operator=(const Twb_Commute&) = delete;

  // --- Connection (the active socket is the secondary one once useSecondary is set) ---
  // Resets the connection for a new one and starts connecting; the connect, disconnect or
  // error event follows from a later Service.
  void Connect(const std::string& address, int port);
  void SetOnConnect(std::function<void()> handler);
  void SetOnDisconnect(std::function<void()> handler);
  void SetOnError(std::function<void(platform::SocketErrorKind, int)> handler);
  // Sends every queued message and the pending output, then deactivates the active socket.
  void Disconnect();
  // Hands the whole pending output to the socket, waiting for it a bounded time.
  void SendAllPending();
  std::string GetServerAddress() const;
  // The state of a new connection: first-message state, not connected, hand-over not done,
  // both receive buffers and the pending output empty. Queues and throttle stay.
  void ResetForNewConnection();
  // Polls both sockets and raises their events; the main loop calls it every tick. Waits at
  // most timeoutMs on the active socket. A NetReceiveError of the read event comes out here.
  void Service(int timeoutMs = 0);

  // --- Receive road ---
  // The body of a socket's read event: cuts the bytes into outer frames and queues their
  // messages. Raises NetReceiveError after every complete frame has been handled.
  void ReceiveBytes(std::string_view bytes);
  bool FirstMessageState() const { return firstMessage_; }
  size_t OuterBufferSize() const { return outer_.size(); }
  size_t InnerBufferSize() const { return inner_.size(); }

  // --- Send road ---
  // Queues a message (code first); 2, 3 and 4 go to the priority queue. RangeError for an
  // empty message and for one longer than kMaxMessageLength (logged).
  int32_t Send(std::string message);
  // One pump step: the first priority message, then at most one normal message under the
  // throttle, or every normal message while a battle runs or the own man sends at once.
  void PumpSend();
  // Hands the pending output to the active socket once.
  void Flush();
  const std::string& PendingOutput() const { return pending_; }

  // --- Framing (both directions, by the session key in force) ---
  // Code substitution, then the client head and length. RangeError above 65535 bytes.
  static std::string FrameMessage(std::string message);
  // The transformed inner message behind its 2-byte length.
  static std::string Encipher(std::string frame);
  static std::string Decipher(std::string block);
  // Runs the session-key routine on the first four bytes of the seed.
  static void SetSessionSeed(std::string_view seed);

  // --- State read and set by the stage controller, the main loop and the handlers ---
  bool connected = false;
  bool handOverRequested = false;
  bool handOverDone = false;
  bool useSecondary = false;
  bool specialMode = false;
  bool showServerNames = false;  // names are drawn with the man's home server in front
  std::deque<uint8_t> receivedCodes;
  std::deque<std::string> receivedBodies;
  std::deque<std::string> normalQueue;
  std::deque<std::string> priorityQueue;

 private:
  platform::ClientSocket& Active() { return useSecondary ? secondary_ : primary_; }
  const platform::ClientSocket& Active() const { return useSecondary ? secondary_ : primary_; }
  void HookSocket(platform::ClientSocket& socket);
  void OnRead(platform::ClientSocket& socket) { ReceiveBytes(socket.ReceiveText()); }
  void OnSocketError(platform::SocketErrorKind kind, int code);

  // Receive steps; each reports a receive error through `error` instead of raising it.
  bool ReadFirstMessage(std::string block, std::string& error);  // false: unreadable
  void SplitMessages(std::string& error);
  void Queue(uint8_t code, std::string body);

  // Send steps. HandOver answers false when the socket reported failure.
  void FrameInto(const std::string& message);
  bool HandOver();
  uint32_t DelayOf(const std::string& message) const;

  uint32_t budget_ = 0;
  uint32_t lastSendTime_ = 0;
  bool firstMessage_ = true;
  std::string inner_;
  std::string pending_;
  std::string outer_;
  platform::ClientSocket primary_;
  platform::ClientSocket secondary_;
};

inline Global<Twb_Commute> Commute;
