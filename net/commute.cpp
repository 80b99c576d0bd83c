#include "net/commute.h"

#include <cstdio>

#include "base/file_log.h"
#include "platform/clock.h"

namespace {
// How long SendAllPending waits for a socket that takes nothing before it gives up.
constexpr uint32_t kSendAllPatienceMs = 2000;
}  // namespace

Twb_Commute::Twb_Commute() {
  HookSocket(primary_);
  HookSocket(secondary_);
}

Twb_Commute::~Twb_Commute() {
  for (platform::ClientSocket* socket : {&primary_, &secondary_}) {
    // No handler may run while the object goes away.
    socket->onConnect = socket->onDisconnect = socket->onRead = nullptr;
    socket->onError = nullptr;
    socket->Close();
  }
}

void Twb_Commute::HookSocket(platform::ClientSocket& socket) {
  socket.onConnect = [this] { connected = true; };
  socket.onDisconnect = [this] { connected = false; };
  socket.onRead = [this, &socket] { OnRead(socket); };
  socket.onError = [this](platform::SocketErrorKind kind, int code) { OnSocketError(kind, code); };
}

void Twb_Commute::Connect(const std::string& address, int port) {
  ResetForNewConnection();
  Active().Open(address, port);
}

void Twb_Commute::SetOnConnect(std::function<void()> handler) {
  Active().onConnect = std::move(handler);
}
void Twb_Commute::SetOnDisconnect(std::function<void()> handler) {
  Active().onDisconnect = std::move(handler);
}
void Twb_Commute::SetOnError(std::function<void(platform::SocketErrorKind, int)> handler) {
  Active().onError = std::move(handler);
}

void Twb_Commute::Disconnect() {
  if (connected) {
    // Requests queued just before leaving (the logout, offline practice) still go out.
    for (auto* queue : {&priorityQueue, &normalQueue}) {
      for (const std::string& message : *queue) FrameInto(message);
      queue->clear();
    }
    SendAllPending();
  }
  Active().Close();
}

void Twb_Commute::SendAllPending() {
  platform::ClientSocket& socket = Active();
  if (!socket.Connected()) return;
  const uint32_t start = platform::GetTickCount();
  while (!pending_.empty()) {
    const long taken = socket.SendBuf(pending_.data(), pending_.size());
    if (taken < 0 || size_t(taken) >= pending_.size()) break;
    pending_.erase(0, size_t(taken));
    if (taken > 0) continue;
    const uint32_t waited = platform::GetTickCount() - start;
    if (waited >= kSendAllPatienceMs || !socket.WaitWritable(int(kSendAllPatienceMs - waited))) {
      WriteErrorLog("Twb_Commute.SendAllPending: the socket took nothing; the rest is dropped");
      break;
    }
  }
  pending_.clear();
}

std::string Twb_Commute::GetServerAddress() const {
  return Active().RemoteAddress();
}

void Twb_Commute::ResetForNewConnection() {
  firstMessage_ = true;
  connected = false;
  handOverDone = false;
  inner_.clear();
  pending_.clear();
  outer_.clear();
}

void Twb_Commute::Service(int timeoutMs) {
  platform::ClientSocket& active = Active();
  platform::ClientSocket& other = useSecondary ? primary_ : secondary_;
  other.Poll(0);
  // A server may close right behind its last message (a transfer does): that message must be
  // handled before the close is acted on, so the close waits while received messages wait.
  active.Poll(timeoutMs, /*holdPeerClose=*/!receivedCodes.empty());
}

// Socket errors never leave the socket layer; the stage controller installs its own handler to
// count and report them.
void Twb_Commute::OnSocketError(platform::SocketErrorKind kind, int code) {
  char line[80];
  std::snprintf(line, sizeof line, "Twb_Commute: socket error, kind %d, code %d", int(kind), code);
  WriteErrorLog(line);
}
