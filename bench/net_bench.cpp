// The transport's hot paths: frames through a loopback connection both ways, the body codec,
// and the pump's per-tick step.
#include <benchmark/benchmark.h>

#include <string>

#include "base/globals.h"
#include "net/commute.h"
#include "net/net_common.h"
#include "net/session_key.h"
#include "tests/support/fake_clock.h"
#include "tests/support/loopback_listener.h"
#include "tests/support/net_peer.h"

namespace {

// The client connected through its own socket to a listener on 127.0.0.1; false, with the
// benchmark skipped, when the connection does not come.
bool ConnectOverLoopback(benchmark::State& state, Twb_Commute& commute, LoopbackListener& server) {
  commute.Connect("127.0.0.1", server.Port());
  if (!server.Accept()) {
    state.SkipWithError("no loopback connection");
    return false;
  }
  for (int i = 0; i < 200 && !commute.connected; ++i) commute.Service(10);
  if (!commute.connected) state.SkipWithError("the client did not connect");
  return commute.connected;
}

// One round over a loopback connection per iteration: a chat request queued, framed and
// enciphered by the pump and written to the client's socket, read whole by the peer, which
// answers with a server message of the same size; the client's socket served until that
// message is cut from the received bytes, deciphered, split and queued.
void BM_FramesThroughTheWire(benchmark::State& state) {
  DeriveSessionKey("bnch");
  LoopbackListener server;
  Twb_Commute commute;
  if (!ConnectOverLoopback(state, commute, server)) return;
  server.SendAll(NetPeer::ServerFrame(60, "gone"));  // past the first-message state
  for (int i = 0; i < 200 && commute.FirstMessageState(); ++i) commute.Service(10);
  commute.receivedCodes.clear();
  commute.receivedBodies.clear();
  const size_t size = size_t(state.range(0));
  const std::string request = "\x02\x01" + std::string(size - 2, 'r');
  const size_t sentBytes = Twb_Commute::Encipher(Twb_Commute::FrameMessage(request)).size();
  const std::string serverFrame = NetPeer::ServerFrame(6, std::string(size - 1, 's'));
  for (auto _ : state) {
    commute.Send(request);
    commute.PumpSend();
    commute.Flush();
    size_t arrived = 0;
    for (int wait = 0; arrived < sentBytes && wait < 100; ++wait)
      arrived += server.Receive(20).size();
    server.SendAll(serverFrame);
    for (int wait = 0; commute.receivedCodes.empty() && wait < 100; ++wait) commute.Service(20);
    if (arrived != sentBytes || commute.receivedCodes.size() != 1) {
      state.SkipWithError("a frame did not cross the connection whole");
      break;
    }
    commute.receivedCodes.pop_front();
    commute.receivedBodies.pop_front();
  }
  state.SetItemsProcessed(state.iterations());
  state.SetBytesProcessed(int64_t(state.iterations() * (sentBytes + serverFrame.size())));
  FreeAllGlobals();
}
BENCHMARK(BM_FramesThroughTheWire)->Arg(16)->Arg(200)->Arg(4000);

// A body of mixed fields written with the shared writer and read back.
void BM_BodyCodec(benchmark::State& state) {
  TNetCommon_Write& w = SharedNetWriter();
  TNetCommon_Read r;
  const std::string name = "江湖少侠";
  for (auto _ : state) {
    w.Clear();
    w.WriteByte(193);
    w.WriteByte(7);
    for (int i = 0; i < 8; ++i) {
      w.WriteWord(uint16_t(i));
      w.WriteInt(i * 1000);
      w.WriteStr(name);
    }
    r.SetData(w.GetData());
    int64_t sum = r.ReadByte() + r.ReadByte();
    for (int i = 0; i < 8; ++i) {
      sum += r.ReadWord() + r.ReadInt();
      sum += int64_t(r.ReadStr().size());
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations());
  FreeAllGlobals();
}
BENCHMARK(BM_BodyCodec);

// One main-loop tick of the send road with a chat line and a walk queued, over a loopback
// connection: the socket served, the pump step and the flush, which writes the frames to the
// socket. The peer drains what arrived every 64 ticks, inside the timing.
void BM_PumpTick(benchmark::State& state) {
  FakeClock clock;
  DeriveSessionKey("pump");
  LoopbackListener server;
  Twb_Commute commute;
  if (!ConnectOverLoopback(state, commute, server)) return;
  const std::string chat = "\x02\x01" + std::string(40, 'c');
  const std::string walk = "\x06" + std::string(11, 'w');
  int64_t ticks = 0;
  for (auto _ : state) {
    commute.Service();
    commute.Send(chat);
    commute.Send(walk);
    commute.PumpSend();
    commute.Flush();
    clock.Advance(200);
    if (++ticks % 64 == 0) benchmark::DoNotOptimize(server.Receive(0));
  }
  if (!commute.PendingOutput().empty()) state.SkipWithError("the socket did not take the frames");
  state.SetItemsProcessed(state.iterations());
  FreeAllGlobals();
}
BENCHMARK(BM_PumpTick);

}  // namespace
