#include "tools/fuzz/receive_input.h"

namespace {

// The kind byte: most values are messages, so that a mutated input is mostly what the server
// says; a sixteenth are raw bytes for the receive road and a sixteenth pauses, each of whose
// ticks draws a frame.
constexpr uint8_t kWireKind = 0xE0, kPauseKind = 0xF0;

ReceiveRecord::Kind KindOf(uint8_t byte) {
  if (byte >= kPauseKind) return ReceiveRecord::Kind::kPause;
  if (byte >= kWireKind) return ReceiveRecord::Kind::kWire;
  return ReceiveRecord::Kind::kMessage;
}

std::string Record(uint8_t kind, std::string_view bytes) {
  std::string out(1, char(kind));
  const size_t n = bytes.size() > 0xFFFF ? 0xFFFF : bytes.size();
  out += char(n & 0xFF);
  out += char(n >> 8);
  out.append(bytes.substr(0, n));
  return out;
}

}  // namespace

std::vector<ReceiveRecord> SplitReceiveInput(std::string_view input) {
  std::vector<ReceiveRecord> records;
  size_t at = 0;
  while (at + 3 <= input.size()) {
    ReceiveRecord record;
    record.kind = KindOf(uint8_t(input[at]));
    const size_t length = uint8_t(input[at + 1]) | size_t(uint8_t(input[at + 2])) << 8;
    const std::string_view bytes = input.substr(at + 3, length);
    at += 3 + bytes.size();
    if (record.kind == ReceiveRecord::Kind::kMessage) {
      if (bytes.empty()) continue;
      record.code = uint8_t(bytes[0]);
      record.bytes = bytes.substr(1);
    } else if (record.kind == ReceiveRecord::Kind::kWire) {
      record.bytes = bytes;
    } else {
      record.pauseMs = ((bytes.empty() ? 0 : uint8_t(bytes[0]) % kPauseSteps) + 1) * kTickMs;
    }
    records.push_back(std::move(record));
  }
  return records;
}

std::string MessageRecord(uint8_t code, std::string_view body) {
  return Record(0, std::string(1, char(code)) + std::string(body));
}

std::string WireRecord(std::string_view bytes) {
  return Record(kWireKind, bytes);
}

std::string PauseRecord(uint8_t ticks) {
  return Record(kPauseKind, std::string(1, char(ticks)));
}
