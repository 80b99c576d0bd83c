/*
 * Plays a parsed script against a client over sockets. Run takes the steps in order through Play,
 * then Hold goes on reading until the client leaves or a limit passes. Client bytes are read in
 * Pump alone, which waits, expects and Hold drive; it gives each decoded message to the checker,
 * lets the rules answer it and queues it in unread_, from which Expect draws. SendMessage is the
 * way out and notes state that later messages are judged by. A refusal by the checker fails the
 * run even when the steps themselves succeed.
 */
#include "tools/test_server/test_server.h"

#include <poll.h>
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <stdexcept>

#include "base/verification_codes.h"
#include "tests/support/login_answer.h"

namespace {

// Where the role's name and nickname stand in the own man's block: a length byte, then the text.
constexpr size_t kManNameAt = 4, kManNicknameAt = 21;
constexpr uint8_t kLookAttribute = 231;

constexpr uint8_t kLoginCode = 1, kEnterWorldCode = 30, kTransferCode = 50, kTransferSub = 67;
constexpr uint8_t kResourceCode = 189;
// The pet family and its sub-code that gives a man his pet.
constexpr uint8_t kPetFamilyCode = 183, kPetOfManSub = 23;
// The enter-battle message and where its body holds the battle's random base.
constexpr uint8_t kEnterBattleCode = 209;
// The base is four bytes long, so SendMessage looks for it only in bodies of at least 20 bytes.
constexpr size_t kRandomBaseAt = 16;
// The identity the role record gives the own role, in the place of its birthday (month 5, day
// 17): the bytes the check functions read are all set, so that a check byte computed without
// them differs.
constexpr uint64_t kRoleIdentity = 0x9C2A'1105'0003'07D0;

// Milliseconds on the monotonic clock; a test's fake clocks do not move it.
int64_t NowMs() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return int64_t(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

// width must not exceed 4, the size of the value, or the shift would be undefined.
void AppendLe(std::string& out, uint32_t value, int width) {
  for (int i = 0; i < width; ++i) out += char(value >> (8 * i));
}

// Overwrites in place and leaves the bytes after the name alone. A name of 16 bytes at offset 4
// has its length there and its text at 5..20, just short of the nickname at 21, so longer names
// must not get here.
void PutName(std::string& block, size_t at, const std::string& name) {
  block[at] = char(name.size());
  name.copy(block.data() + at + 1, name.size());
}

}  // namespace

// The code is shown in decimal and the rest in hexadecimal: the bytes 32 43 01 come out as "50 43
// 01".
std::string DescribeMessage(const std::string& message) {
  std::string text = message.empty() ? "(empty)" : std::to_string(uint8_t(message[0]));
  for (size_t i = 1; i < message.size(); ++i) {
    char hex[4];
    std::snprintf(hex, sizeof hex, " %02X", uint8_t(message[i]));
    text += hex;
  }
  return text;
}

// The gateway takes its address from options_, not from the parameter, which has been moved from
// by then. The game listener then asks for the gateway's port on the second address.
TestServer::TestServer(std::vector<ServerStep> steps, ServerOptions options)
    : steps_(std::move(steps)),
      options_(std::move(options)),
      gateway_(options_.gatewayAddress, options_.port) {
  try {
    game_ = std::make_unique<ListenSocket>(options_.gameAddress, gateway_.Port());
  } catch (const std::runtime_error&) {
    game_.reset();
  }
  if (!game_ || !game_->Reachable(1000)) {
    // Without a second loopback address the gateway's listener plays the game server too.
    Log("cannot reach " + options_.gameAddress + "; the game server shares " +
        options_.gatewayAddress);
    game_.reset();
    // The transfer message names this address to the client, so it must be one that is listened
    // on.
    options_.gameAddress = options_.gatewayAddress;
  }
}

TestServer::~TestServer() = default;

void TestServer::Log(const std::string& line) const {
  if (options_.log) options_.log(line);
}

// Returns false at all times, so that a caller can write return Fail(...) or put it behind a
// failed send with ||.
bool TestServer::Fail(const ServerStep& step, const std::string& reason) {
  failure_ = "line " + std::to_string(step.line) + ": " + reason;
  Log("FAILED " + failure_);
  return false;
}

bool TestServer::Run() {
  for (const ServerStep& step : steps_) {
    if (!Play(step)) return false;
    // The checker runs while messages are read, so a refusal shows up here after the step that
    // read the message, and the failure carries that step's line. When Play itself fails, its own
    // reason is kept instead.
    if (!refusal_.empty()) return Fail(step, refusal_);
  }
  Hold();
  // A refusal found during Hold belongs to no step, so it is reported without a line number.
  if (refusal_.empty()) return true;
  failure_ = refusal_;
  Log("FAILED " + failure_);
  return false;
}

void TestServer::Check(const std::string& message) {
  const std::optional<std::string> fault = checker_.Fault(message, peer_.Key(), identity_);
  if (!fault) return;
  const std::string line = "request " + DescribeMessage(message) + " refused: " + *fault;
  Log("   " + line);
  // Later refusals are logged, but only the first one becomes the reason of the failure.
  if (refusal_.empty()) refusal_ = line;
}

// A timeout of 0 or less means no limit, expressed as a deadline that is never reached.
int64_t TestServer::StepDeadline() const {
  return options_.expectTimeoutMs > 0 ? NowMs() + options_.expectTimeoutMs : INT64_MAX;
}

bool TestServer::Play(const ServerStep& step) {
  const int64_t deadline = StepDeadline();
  using Kind = ServerStep::Kind;
  // Waits and roles are handled before a connection is asked for, so a role can be given before
  // the client arrives. A wait without a connection ends at once, and one whose client closes ends
  // early; neither is a failure.
  if (step.kind == Kind::kWait) {
    const int64_t until = NowMs() + step.number;
    while (NowMs() < until && connection_ && Pump(until)) {
    }
    return true;
  }
  if (step.kind == Kind::kRole) {
    roster_.Give(step.account, step.role);
    return true;
  }
  if (!EnsureConnection(deadline)) return Fail(step, "the client did not connect");
  switch (step.kind) {
    case Kind::kExpect:
    case Kind::kExpectWalk:
      return Expect(step);
    case Kind::kSend:
      return SendMessage(step.code, step.body) || Fail(step, "the client is gone");
    case Kind::kLogin: {
      const uint32_t seed = nextSeed_++;
      ownRoleId_ = int32_t(step.number);
      // lastAccount_ comes from a login request that Pump has read, and login steps do not read by
      // themselves, so the script has to expect the request first. LogIn must precede the answer,
      // which takes its name from roster_.Current().
      roster_.LogIn(lastAccount_);
      if (!SendMessage(kLoginCode,
                       LoginAnswerBody(RoadFor(step), seed, ownRoleId_, roster_.Current().name))) {
        return Fail(step, "the client is gone");
      }
      peer_.TakeSeed(seed);  // the client frames with the new key from now on
      return true;
    }
    case Kind::kRefuse:
      // The braces build a string of exactly two bytes, a zero and the reason; a C string would
      // end at the zero.
      return SendMessage(kLoginCode, std::string{char(0), char(step.number)}) ||
             Fail(step, "the client is gone");
    case Kind::kEnterWorld: {
      // A copy, since the step is const and the place, names and figure are filled in only now.
      RoleRecordBytes record = step.record;
      record.Man(RoleRecordBytes::kManMapAt, step.map, 2);
      record.Man(RoleRecordBytes::kManXAt, step.x, 2);
      record.Man(RoleRecordBytes::kManYAt, step.y, 2);
      // The own man carries the role's names and is drawn in its figure.
      const ServerRole& role = roster_.Current();
      PutName(record.manBlock, kManNameAt, role.name);
      PutName(record.manBlock, kManNicknameAt, role.nickname);
      if (!step.lookGiven) record.Attribute(kLookAttribute, role.figure);
      // The record and identity_ must carry the same bytes, because Check judges later requests by
      // identity_. The low byte goes first, so identity_ begins D0 07.
      record.Block(RoleRecordBytes::kBirthdayAt, kRoleIdentity, identity_.size());
      for (size_t i = 0; i < identity_.size(); ++i)
        identity_[i] = uint8_t(kRoleIdentity >> (8 * i));
      if (!SendMessage(kEnterWorldCode, record.Message(uint32_t(step.number))))
        return Fail(step, "the client is gone");
      if (step.petKind == 0) return true;
      // The own man's pet, as the server shows any man's: [23][man id:4][kind:2][name].
      std::string pet(1, char(kPetOfManSub));
      AppendLe(pet, uint32_t(ownRoleId_), 4);
      AppendLe(pet, uint32_t(step.petKind), 2);
      // The name has no length byte; it runs to the end of the message.
      pet += step.petName;
      return SendMessage(kPetFamilyCode, pet) || Fail(step, "the client is gone");
    }
    case Kind::kTransfer: {
      std::string body(1, char(kTransferSub));
      AppendLe(body, uint32_t(step.number), 4);
      body += options_.gameAddress;
      if (!SendMessage(kTransferCode, body)) return Fail(step, "the client is gone");
      // The client closes the gateway and comes back on the game server with the key it holds.
      connection_.reset();
      // Messages left over from the gateway must not satisfy an expect step meant for the game
      // server.
      unread_.clear();
      onGameServer_ = true;
      // The key is copied out before peer_ is replaced. The new NetPeer starts without leftovers
      // of the old stream but can still decode the client's frames.
      const protocol::SessionKeyState key = peer_.Key();
      peer_ = NetPeer();
      peer_.UseKey(key);
      return true;
    }
    case Kind::kClose:
      connection_->Close();
      return true;
    case Kind::kRule:
      StartRule(step);
      return true;
    // Both kinds have returned above; they are listed so that the switch names all of them.
    case Kind::kWait:
    case Kind::kRole:
      break;
  }
  return true;
}

// The first entry for the account wins, and an account that is not listed gets the step's own
// road.
const std::string& TestServer::RoadFor(const ServerStep& step) const {
  for (const auto& [account, road] : step.accountRoads) {
    if (account == lastAccount_) return road;
  }
  return step.road;
}

// rules_ and ruleDue_ run in parallel, one entry each per rule, and must grow together. INT64_MAX
// marks a rule that no timer sets off.
void TestServer::StartRule(const ServerStep& step) {
  rules_.push_back(step);
  ruleDue_.push_back(step.rule.kind == ServerRule::Kind::kEvery ? NowMs() + step.rule.offsetMs
                                                                : INT64_MAX);
  Log("   rule of line " + std::to_string(step.line) + " answers from now on");
}

// The account and a newly created role are noted before the rules run. Each rule that has an
// answer sends it, in the order the rules were started; the first match does not end the loop.
void TestServer::React(const std::string& message) {
  if (!message.empty() && uint8_t(message[0]) == kLoginCode) lastAccount_ = LoginAccount(message);
  if (const std::optional<ServerRole> created = CreatedRole(message)) {
    roster_.Create(lastAccount_, *created);
    Log("   role created for " + lastAccount_);
  }
  // The typed verification code [49][171][2][4 bytes] against the code last asked for: the
  // server's verdict [64][2][1 right or 2 wrong].
  if (askedCode_ != 0 && message.size() == 7 && message.compare(0, 3, "\x31\xAB\x02") == 0) {
    // If no code can be found for the number asked, the verdict is 2. askedCode_ stays set, so
    // another try is judged against the same code.
    const std::optional<std::string> code = VerificationCode(askedCode_);
    SendMessage(kResourceCode,
                {char(64), char(2), char(code && message.substr(3) == *code ? 1 : 2)});
  }
  for (const ServerStep& rule : rules_) {
    if (const std::optional<RuleAnswer> answer = AnswerOf(rule, message, ownRoleId_)) {
      Log("   answered by the rule of line " + std::to_string(rule.line));
      SendMessage(answer->code, answer->body);
    }
  }
}

void TestServer::RunTimers() {
  const int64_t now = NowMs();
  for (size_t i = 0; i < rules_.size(); ++i) {
    if (now < ruleDue_[i]) continue;
    // The next time counts from now, not from the missed one, so a late call sends once and does
    // not catch up: with a period of 100, due at 1000 and run at 1350, the rule is next due at
    // 1450.
    ruleDue_[i] = now + rules_[i].rule.periodMs;
    SendMessage(rules_[i].code, rules_[i].body);
  }
}

// A walk request [6][x:2][y:2][tx:2][ty:2] against the points an expect-walk step names.
bool TestServer::WalkMatches(const ServerStep& step, const std::string& message) {
  if (step.kind != ServerStep::Kind::kExpectWalk) return true;
  // One code byte and four two-byte numbers make 9; bytes beyond them are ignored.
  if (message.size() < 9) return false;
  for (size_t i = 0; i < 4; ++i) {
    // Low byte first: 2C 01 is 300.
    const int32_t value = uint8_t(message[1 + 2 * i]) | uint8_t(message[2 + 2 * i]) << 8;
    if (step.walk[i] >= 0 && step.walk[i] != value) return false;
  }
  return true;
}

// The whole payload against the bytes an expect step gives (-1: any byte).
bool TestServer::PayloadMatches(const ServerStep& step, const std::string& message) {
  if (!step.wholePayload) return true;
  // The message also holds the code byte, hence the + 1. The lengths must agree exactly, even
  // where the bytes are free.
  if (message.size() != step.payload.size() + 1) return false;
  for (size_t i = 0; i < step.payload.size(); ++i) {
    if (step.payload[i] >= 0 && uint8_t(message[i + 1]) != step.payload[i]) return false;
  }
  return true;
}

// Looks first at messages that arrived during earlier steps. Those that do not match are dropped
// for good, so two expect steps must stand in the order their messages come. Rules and checker
// have seen the dropped ones already, in Pump.
bool TestServer::Expect(const ServerStep& step) {
  const int64_t deadline = StepDeadline();
  for (;;) {
    while (unread_.empty()) {
      if (NowMs() >= deadline) return Fail(step, "the expected message did not come");
      // Pump may report the close and still have queued messages that came with it, so the queue
      // is looked at again before giving up.
      if (!Pump(deadline) && unread_.empty()) {
        return Fail(step, "the client closed before the expected message");
      }
    }
    const std::string message = std::move(unread_.front());
    unread_.pop_front();
    const bool codeMatches = !message.empty() && uint8_t(message[0]) == step.code;
    const bool subMatches =
        step.sub < 0 || (message.size() > 1 && uint8_t(message[1]) == uint8_t(step.sub));
    if (codeMatches && subMatches && WalkMatches(step, message) && PayloadMatches(step, message)) {
      return true;
    }
    Log("   (skipped while expecting " + std::to_string(step.code) + ")");
  }
}

bool TestServer::SendMessage(uint8_t code, const std::string& body) {
  // A resource message [64][1][number:2] asks the client for a verification code; the number is
  // kept for React to judge the reply. The verdict itself has 2 in second place and leaves it
  // alone.
  if (code == kResourceCode && body.size() >= 4 && body[0] == 64 && body[1] == 1) {
    askedCode_ = uint16_t(uint8_t(body[2]) | uint8_t(body[3]) << 8);
  }
  if (code == kEnterBattleCode && body.size() >= kRandomBaseAt + 4) {
    int32_t base = 0;
    for (size_t i = 0; i < 4; ++i) base |= int32_t(uint8_t(body[kRandomBaseAt + i])) << (8 * i);
    checker_.EnterBattle(base);
  }
  Log("-> " + DescribeMessage(std::string(1, char(code)) + body));
  return connection_ && connection_->SendAll(NetPeer::ServerFrame(code, body));
}

// A connection that is still open is kept. Otherwise this accepts a new one on the listener for
// the current phase, and the checker is told to start over with it.
bool TestServer::EnsureConnection(int64_t deadline) {
  if (connection_ && connection_->Open()) return true;
  ListenSocket& listener = onGameServer_ && game_ ? *game_ : gateway_;
  while (NowMs() < deadline) {
    pollfd p{listener.Descriptor(), POLLIN, 0};
    // Slices of at most 100 ms also keep the value within an int when the deadline is INT64_MAX. A
    // poll that times out or fails just leads to another round until the deadline.
    const int wait = int(std::min<int64_t>(deadline - NowMs(), 100));
    if (::poll(&p, 1, std::max(wait, 0)) <= 0) continue;
    const int fd = listener.AcceptWaiting();
    if (fd < 0) continue;
    connection_ = std::make_unique<Connection>(fd);
    checker_.NewConnection();
    Log(onGameServer_ ? "client connected to the game server" : "client connected");
    return true;
  }
  return false;
}

// False means the connection is gone; true may also mean that nothing came. A call waits at most
// 100 ms, so a loop around it gets back to RunTimers often enough for the every rules.
bool TestServer::Pump(int64_t deadline) {
  if (!connection_ || !connection_->Open()) return false;
  RunTimers();
  pollfd p{connection_->Descriptor(), POLLIN, 0};
  const int wait = int(std::min<int64_t>(std::max<int64_t>(deadline - NowMs(), 0), 100));
  if (::poll(&p, 1, wait) <= 0) return true;
  peer_.Feed(connection_->ReadAvailable());
  while (!peer_.messages.empty()) {
    std::string message = std::move(peer_.messages.front());
    peer_.messages.pop_front();
    Log("<- " + DescribeMessage(message));
    received_.push_back({onGameServer_, message});
    // The check comes before the reaction because a rule's answer may be an enter-battle message,
    // which changes the base the checker works with. Queuing comes last, as it moves the message
    // away.
    Check(message);
    React(message);
    unread_.push_back(std::move(message));
  }
  if (peer_.undecodable > 0) {
    Log("   " + std::to_string(peer_.undecodable) + " frames could not be decoded");
    peer_.undecodable = 0;
  }
  if (connection_->Open()) return true;
  Log("client closed the connection");
  return false;
}

// Timers and rules keep working here, since Pump runs them. Reaching the limit is no failure; a
// limit of 0 or less waits until the client closes.
void TestServer::Hold() {
  const int64_t limit = options_.holdLimitMs > 0 ? NowMs() + options_.holdLimitMs : INT64_MAX;
  while (connection_ && connection_->Open() && NowMs() < limit) {
    if (!Pump(std::min<int64_t>(limit, NowMs() + 1000))) break;
  }
}
