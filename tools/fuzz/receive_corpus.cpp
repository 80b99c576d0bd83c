#include "tools/fuzz/receive_corpus.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <set>
#include <span>
#include <string>

#include "battle/protocol/battle_cases.h"
#include "handlers/core/receive_dispatch.h"
#include "platform/files.h"
#include "tests/support/net_peer.h"
#include "tools/fuzz/family_codes.h"
#include "tools/fuzz/receive_input.h"

namespace fs = std::filesystem;

namespace {

constexpr uint8_t kSplitCode = 151;

struct Boundary {
  uint32_t value;
  int width;  // bytes
};
// Each fills a whole body; the shifts put it at every alignment of the fields behind a sub-code.
constexpr Boundary kBoundaries[] = {
    {0x80000000, 4}, {0x7FFFFFFF, 4}, {0xFFFFFFFF, 4}, {0x0000FFFF, 4}, {0x00008000, 4},
    {0x8000, 2},     {0x7FFF, 2},     {0xFFFF, 2},     {0x80, 1},       {0x7F, 1},
};
constexpr size_t kBodyLength = 160, kLongBodyLength = 1500;

std::string Filled(const Boundary& b, size_t shift, size_t length) {
  std::string body(shift, '\0');
  while (body.size() < length) {
    for (int i = 0; i < b.width; ++i) body += char(b.value >> (8 * i));
  }
  body.resize(length);
  return body;
}

// The boundary messages of one code, their bodies behind the sub-code bytes given.
std::string BoundaryInput(uint8_t code, const std::string& head) {
  std::string input;
  for (const Boundary& b : kBoundaries) {
    for (size_t shift = 0; shift < size_t(b.width); ++shift) {
      input += MessageRecord(code, head + Filled(b, shift, kBodyLength));
    }
  }
  input += MessageRecord(code, head);
  input += MessageRecord(code, head + std::string(kLongBodyLength, '\xFF'));
  input += MessageRecord(code, head + std::string(kLongBodyLength, '\x01'));
  return input;
}

std::string Le32(int64_t value) {
  std::string out;
  for (int i = 0; i < 4; ++i) out += char(uint32_t(value) >> (8 * i));
  return out;
}
std::string Le16(int value) {
  return {char(value & 0xFF), char((value >> 8) & 0xFF)};
}

// Inputs that once aborted the sanitized client: fireworks and sky lanterns off any map,
// counters and ids at the ends of their range. Each ends with the ticks that draw them.
struct NamedInput {
  const char* name;
  std::string input;
};
std::vector<NamedInput> Regressions() {
  const auto fire = [](uint8_t kind, int64_t x, int64_t y) {
    std::string body = std::string(1, char(kind)) + Le32(x) + Le32(y) + "\x03\x00";
    if (kind == 2) body += "AB";
    return MessageRecord(177, body) + PauseRecord(30);
  };
  const auto lantern = [](int64_t x, int64_t y) {
    return MessageRecord(184, "\x01" + Le16(40497) + Le16(9) + Le32(601) + Le32(x) + Le32(y) +
                                  "wish you" + "Far") +
           PauseRecord(10);
  };
  return {
      {"firework-burst-at-int-max", fire(2, 0x7FFFFFFF, 770)},
      {"fire-at-int-min-x", fire(1, -0x80000000LL, 560)},
      {"fire-at-int-min-y", fire(1, 1300, -0x80000000LL)},
      {"fire-at-int-max-x", fire(1, 0x7FFFFFFF, 560)},
      {"firework-text-at-int-min", fire(2, -0x80000000LL, 770)},
      {"sky-lantern-at-int-min-x", lantern(-0x80000000LL, 340)},
      {"sky-lantern-at-int-min-y", lantern(120, -0x80000000LL)},
      {"counter-43-at-int-min", MessageRecord(184, "\x2B" + Le32(-0x80000000LL))},
      {"child-id-at-int-max", MessageRecord(184, "\xB5" + Le32(0x7FFFFFFF) + Le16(8))},
  };
}

// Frames the receive road must cut or drop: a frame whose length runs past the bytes (its end
// never comes), short and long messages whose length is shorter than their head, and more than
// 10000 bytes without a head (the stream has lost its step).
std::vector<NamedInput> Frames() {
  const std::string shortHead = "\x8E\x63", longHead = "\xFB\x93";
  return {
      {"past-its-bytes", WireRecord(Le16(0xFFFF) + std::string(40, '\x11'))},
      {"shorter-than-their-heads", WireRecord(NetPeer::Frame(shortHead + "\x02\x10")) +
                                       WireRecord(NetPeer::Frame(longHead + Le16(3) + "\x10"))},
      {"bytes-without-a-head", WireRecord(NetPeer::Frame(std::string(12000, '\x20')))},
  };
}

// A battle of kind 1 entered (the enter-battle head) and placed (the own fighter and one NPC),
// then the boundary messages of one battle code, then the own fighter leaves, so that a kept
// client is back in the world for the next input.
constexpr int32_t kBattleOwnId = 10001;
std::string BattleInput(uint8_t code) {
  // Side flag, camp, roster mode, kind 1, rule mode, join mode.
  const std::string enter = Le16(7) + Le32(0) + std::string("\x01\x01\x00\x01\x00\x00", 6) +
                            Le32(100100) + Le32(0) + Le16(0) + Le16(0);
  const auto fighter = [](int64_t id, char camp, char y, char x) {
    return Le32(id) + camp + y + x + '\x02' + Le32(1000) + Le16(0) + Le16(0) + '\x00' + Le32(0) +
           '\x00' + Le32(0);
  };
  const std::string placed =
      Le16(2) + fighter(kBattleOwnId, 1, 10, 10) + fighter(100040001, 2, 12, 12);
  return MessageRecord(209, enter) + MessageRecord(220, placed) + PauseRecord(5) +
         BoundaryInput(code, "") + PauseRecord(5) + MessageRecord(230, Le32(kBattleOwnId)) +
         PauseRecord(5);
}

}  // namespace

int WriteReceiveCorpus(const std::string& codesFolder, const std::string& familiesFolder,
                       const std::string& battlesFolder) {
  int written = 0;
  char name[64];
  const auto put = [&](const std::string& folder, const std::string& file,
                       const std::string& input) {
    fs::create_directories(folder);
    if (!platform::WriteWholeFile((fs::path(folder) / file).string(), input)) {
      std::fprintf(stderr, "cannot write %s in %s\n", file.c_str(), folder.c_str());
      std::exit(1);
    }
    ++written;
  };
  for (int code = 0; code < 256; ++code) {
    bool handled = false;
    for (int first = 0; first < 256 && !handled; ++first) {
      handled = HandlerFor(uint8_t(code), std::string(1, char(first))) != nullptr;
    }
    if (!handled) continue;
    std::snprintf(name, sizeof name, "code-%03d", code);
    put(codesFolder, name, BoundaryInput(uint8_t(code), ""));
  }
  for (int code = 198; code <= 251; ++code) {
    if (!BattleCaseFor(uint8_t(code))) continue;
    std::snprintf(name, sizeof name, "battle-%03d", code);
    put(battlesFolder, name, BattleInput(uint8_t(code)));
  }
  for (const NamedInput& r : Regressions()) {
    put(codesFolder, std::string("regression-") + r.name, r.input);
  }
  for (const NamedInput& r : Frames()) put(codesFolder, std::string("frame-") + r.name, r.input);
  // A code with sub-codes once more per sub-code.
  std::set<std::pair<int, int>> families;
  for (const FamilyCode& family : kFamilyCodes) {
    for (const SubCodeRow& row : family.rows()) {
      for (int sub = row.first; sub <= row.last; ++sub) families.insert({family.code, sub});
    }
  }
  for (const NoticeRow& row : NetNoticeRows()) {
    families.insert({kNoticeCode, row.category << 8 | row.sub});
  }
  for (int sub = 0; sub < 256; ++sub) {  // the code whose first byte picks its handler
    if (HandlerFor(kSplitCode, std::string(1, char(sub)))) families.insert({kSplitCode, sub});
  }
  for (const auto& [code, sub] : families) {
    std::string head;
    if (code == kNoticeCode) {
      head = {char(sub >> 8), char(sub & 0xFF)};
      std::snprintf(name, sizeof name, "code-%03d-%03d-%03d", code, sub >> 8, sub & 0xFF);
    } else {
      head = std::string(1, char(sub));
      std::snprintf(name, sizeof name, "code-%03d-%03d", code, sub);
    }
    put(familiesFolder, name, BoundaryInput(uint8_t(code), head));
  }
  return written;
}
