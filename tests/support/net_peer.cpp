/*
 * Plays the server's side of the encoded connection. Outgoing messages get a head and a length,
 * are transformed and framed; incoming bytes are buffered, cut into frames, transformed back and
 * matched against the session keys. Decoded messages collect in a list, each starting with its
 * original code. A rekey moves the current key to the previous one, and both are tried on what
 * arrives.
 */
#include "tests/support/net_peer.h"

#include <array>
#include <stdexcept>

#include "base/byte_order.h"

namespace {

std::string Le16(size_t value) {
  return {char(value & 0xFF), char(value >> 8)};
}

const std::array<uint8_t, 256>& OriginalCodes() {
  static const std::array<uint8_t, 256> table = [] {
    std::array<uint8_t, 256> t{};
    // Inverts the substitution by running it over all 256 codes, once, on first use.
    for (int c = 0; c < 256; ++c) t[protocol::SubstituteCode(uint8_t(c))] = uint8_t(c);
    return t;
  }();
  return table;
}

std::array<uint8_t, 4> SeedBytes(uint32_t seed) {
  return {uint8_t(seed), uint8_t(seed >> 8), uint8_t(seed >> 16), uint8_t(seed >> 24)};
}

}  // namespace

std::string NetPeer::ShortMessage(uint8_t code, std::string_view body) {
  // The length byte counts the 4 bytes before the body too, so 251 + 4 = 255 is the most it can
  // hold.
  if (body.size() > 251) throw std::length_error("short server message too long");
  std::string m = {char(protocol::kServerShortHead[0]), char(protocol::kServerShortHead[1]),
                   char(4 + body.size()), char(code)};
  return m.append(body);
}

std::string NetPeer::LongMessage(uint8_t code, std::string_view body) {
  std::string m = {char(protocol::kServerLongHead[0]), char(protocol::kServerLongHead[1])};
  m += Le16(5 + body.size());
  m += char(code);
  return m.append(body);
}

std::string NetPeer::FirstLongMessage(uint8_t code, std::string_view body) {
  std::string m = {char(protocol::kServerLongHead[0]), char(protocol::kServerLongHead[1])};
  // The count covers the head, the length itself and the carrier, two bytes each; a plain long
  // message has a one-byte code and so adds 5.
  m += Le16(6 + body.size());
  m += Le16(CarrierFor(code));
  return m.append(body);
}

uint16_t NetPeer::CarrierFor(uint8_t code) {
  // Searches from 0 upward, so the lowest fitting carrier is returned each time.
  for (uint32_t carrier = 0; carrier <= 0xFFFF; ++carrier) {
    if (protocol::FirstMessageCode(uint16_t(carrier)) == code) return uint16_t(carrier);
  }
  throw std::logic_error("no carrier gives this code");
}

std::string NetPeer::Frame(std::string_view inner) {
  std::string block(inner);
  protocol::TransformForward(block.data(), block.size());
  return Le16(block.size()) + block;
}

std::string NetPeer::ServerFrame(uint8_t code, std::string_view body) {
  return Frame(body.size() <= 251 ? ShortMessage(code, body) : LongMessage(code, body));
}

std::string NetPeer::RekeyFrame(uint32_t seed) {
  const auto bytes = SeedBytes(seed);
  const std::string body = {4, char(bytes[0]), char(bytes[1]), char(bytes[2]), char(bytes[3])};
  // Heads of server messages do not depend on the session key, so switching first leaves this
  // frame's bytes unchanged.
  TakeSeed(seed);
  return ServerFrame(153, body);
}

void NetPeer::TakeSeed(uint32_t seed) {
  // Messages the client encoded before it read the rekey may still arrive, so one older key is
  // kept.
  previousKey_ = key_;
  key_ = protocol::NextSessionKey(key_, SeedBytes(seed));
}

void NetPeer::Feed(std::string_view bytes) {
  buffer_.append(bytes);
  size_t at = 0;
  while (buffer_.size() - at >= 2) {
    const size_t n = LoadLe16(buffer_.data() + at);
    // The length does not count its own two bytes: a frame of 5 needs 7 in the buffer. An
    // incomplete one stays there for the next call.
    if (buffer_.size() - at - 2 < n) break;
    std::string inner = buffer_.substr(at + 2, n);
    at += n + 2;
    protocol::TransformBackward(inner.data(), inner.size());
    if (Decode(inner, key_)) continue;
    if (Decode(inner, previousKey_)) {
      ++decodedWithPreviousKey;
    } else {
      ++undecodable;
    }
  }
  buffer_.erase(0, at);
}

bool NetPeer::Decode(const std::string& inner, const protocol::SessionKeyState& key) {
  const std::string_view shortHead = protocol::ShortHead(key.row, key.column);
  const std::string_view longHead = protocol::LongHead(key.row, key.column);
  // One length serves both heads, so a long head of another size would never match.
  const size_t h = shortHead.size();
  size_t start;
  // The stated length covers the whole inner block, and at least one byte must follow it as the
  // code. With a 2-byte head, a 7-byte block has 7 at index 2 and its message starts at index 3.
  if (inner.compare(0, h, shortHead) == 0 && inner.size() > h + 1 &&
      uint8_t(inner[h]) == inner.size()) {
    start = h + 1;
  } else if (inner.compare(0, h, longHead) == 0 && inner.size() > h + 2 &&
             LoadLe16(inner.data() + h) == inner.size()) {
    start = h + 2;
  } else {
    return false;
  }
  std::string message = inner.substr(start);
  message[0] = char(OriginalCodes()[uint8_t(message[0])]);
  messages.push_back(std::move(message));
  return true;
}
