// The receive road's target: the client at one stage (the login window waiting for its answer,
// role creation, or the world of the demonstration map) takes an input as what the server sends.
// An input is a run of records [kind:1][length:2][bytes]: a kind below 0xE0 is one server
// message (the bytes are its code and body), framed as the server frames it; 0xE0 to 0xEF are
// raw bytes for the connection's receive road, frames and all; 0xF0 and above let
// (first byte mod 50 + 1) x 20 ms pass in ticks of at most 100 ms. Messages wait for the next
// tick, as those of one socket read do; at the end the client ticks once 600 ms on, so that what
// the messages started is handled and drawn.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tools/fuzz/client_session.h"
#include "tools/fuzz/fuzz_target.h"
#include "tools/fuzz/handler_reach.h"
#include "tools/fuzz/receive_input.h"

namespace {

ClientSession* session = nullptr;
FuzzStage stage = FuzzStage::kWorld;
bool keep = false;
bool everyHandler = false;

bool Prepare(int argc, char** argv, int& used) {
  if (argc < 3 || !StageByName(argv[2], stage)) {
    std::fprintf(stderr,
                 "usage: %s <installation> login|create|world [--keep] [--every-handler] "
                 "[inputs...]\n"
                 "  --keep: the next input goes to the same client while it stays at the stage\n"
                 "  --every-handler: fail unless the inputs reach every message handler\n",
                 argv[0]);
    return false;
  }
  used = 2;
  for (;;) {
    const std::string_view option = argc > used + 1 ? argv[used + 1] : "";
    if (option == "--keep") {
      keep = true;
      used += 1;
    } else if (option == "--every-handler") {
      everyHandler = true;
      used += 1;
    } else {
      break;
    }
  }
  session = new ClientSession(argv[1]);
  session->ObserveDispatch(NoteDispatched);
  return true;
}

void Run(std::string_view input) {
  // A failed start is the harness's fault or the installation's, never the input's.
  if (!(keep && session->AtStage(stage)) && !session->Start(stage)) std::abort();
  for (const ReceiveRecord& record : SplitReceiveInput(input)) {
    switch (record.kind) {
      case ReceiveRecord::Kind::kMessage:
        session->Deliver(record.code, record.bytes);
        break;
      case ReceiveRecord::Kind::kWire:
        session->Receive(record.bytes);
        break;
      case ReceiveRecord::Kind::kPause:
        for (int64_t left = record.pauseMs; left > 0; left -= kLongTickMs) {
          session->Tick(left < kLongTickMs ? left : kLongTickMs);
        }
        break;
    }
  }
  session->Tick(kEndTickMs);
  if (!keep) session->End();
}

bool Finish() {
  std::printf("client starts: %d\n", session->starts);
  delete session;  // the client's end, so that nothing it held is left to the leak check
  session = nullptr;
  const HandlerReach reach = Reached();
  std::printf("handlers reached: %zu of %zu\n", reach.entered, reach.known);
  return !everyHandler || reach.entered == reach.known;
}

// Under the fuzzer the client is kept between inputs while it stays at its stage: starting it
// anew for each costs its whole start-up (the tables, the fonts, the map), tens of times what
// an input costs; an input that takes it off its stage has the next one start it anew.
void Ready() {
  keep = true;
  if (!session->Start(stage)) std::abort();
}

}  // namespace

const FuzzTarget& TheTarget() {
  static const FuzzTarget target{Prepare, Run, Finish, Ready};
  return target;
}
