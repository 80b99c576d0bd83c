/*
 * Plays both ends of the login connection from one thread: the client runs on ticks of the test's
 * clock while a loopback listener and a peer stand in for its gateway. Each tick services the
 * client's sockets, runs the client and then decodes what it sent into a growing list. Submit,
 * Accept and AcceptLogin build on one another in that order, since an answer needs a connection
 * and the connection needs a pressed login. The waiting loops are bounded, so a client that never
 * reacts fails an assertion instead of hanging the test.
 */
#include "app/tests/login_road_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/account/login_form.h"
#include "app/stage_ctrl.h"
#include "handlers/core/data_checksums.h"
#include "net/commute.h"
#include "tests/support/bytes.h"

LoginRoadRun::LoginRoadRun() {
  // The data files of the login's checksums, empty: a normal entry reports them all.
  for (const char* name : ChecksumFiles()) {
    std::string path = name;
    std::replace(path.begin(), path.end(), '\\', '/');
    run.folder.WriteDataFile(path, "");
  }
  run.LeaveStage();
  run.form->Launch.gatewayPort = server.Port();
}

void LoginRoadRun::Tick(int64_t step) {
  // Commute may not exist yet, before a login was pressed.
  if (Commute) Commute->Service(0);
  run.TickAfter(step);
  Wire();
}

void LoginRoadRun::TickFor(int64_t ms, int64_t step) {
  // The time is rounded up to whole steps: 50100 ms in steps of 500 make 101 ticks, or 50500 ms.
  for (int64_t t = 0; t < ms; t += step) Tick(step);
}

void LoginRoadRun::Submit(const std::string& account, const std::string& password) {
  LoginForm->SetCredentials(account, password);
  LoginForm->Submit();
}

void LoginRoadRun::Accept() {
  ASSERT_TRUE(server.Accept());
  for (int i = 0; i < 100 && !Commute->connected; ++i) {
    Commute->Service(10);
    Tick();
  }
  ASSERT_TRUE(Commute->connected);
}

void LoginRoadRun::LogIn() {
  Submit();
  Accept();
  for (int i = 0; i < 50 && Wire().empty(); ++i) Tick();
  ASSERT_FALSE(Wire().empty());
}

void LoginRoadRun::Deliver(uint8_t code, std::string_view body) {
  ASSERT_TRUE(server.SendAll(NetPeer::ServerFrame(code, body)));
  // The wait ends at the first queued message and the tick below handles it, so the queue must be
  // empty on entry.
  for (int i = 0; i < 200 && Commute->receivedCodes.empty(); ++i) Commute->Service(10);
  ASSERT_FALSE(Commute->receivedCodes.empty());
  Tick();
}

void LoginRoadRun::AcceptLogin(std::string_view marker, int32_t roleId) {
  const uint32_t seed = nextSeed_++;
  // Deliver ends in a tick that already decodes client frames, so the peer needs the seed
  // beforehand.
  peer.TakeSeed(seed);  // the client frames with the new key once it has the answer
  Deliver(1, Bytes{1}
                 .U32(seed)
                 .U8(uint8_t(marker.size()))
                 .Raw(marker)
                 .U8(4)
                 .Raw("Hero")
                 .Raw(std::string(7, '\x09'))
                 .I32(roleId)
                 .U8(1)
                 .U8(1)
                 .str());
}

const std::vector<std::string>& LoginRoadRun::Wire() {
  peer.Feed(server.Receive(0));
  while (!peer.messages.empty()) {
    wire_.push_back(std::move(peer.messages.front()));
    peer.messages.pop_front();
  }
  return wire_;
}

// The cast keeps codes above 127, such as 170, from turning negative where char is signed.
std::vector<uint8_t> LoginRoadRun::WireCodes() {
  std::vector<uint8_t> codes;
  for (const std::string& message : Wire()) codes.push_back(uint8_t(message[0]));
  return codes;
}

std::string EnterWorldPayload() {
  return std::string(4 + 2 + 45 + 50 + 559 + 320 + 22, '\0');
}
