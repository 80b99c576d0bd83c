/*
 * Tests one client message against the rules of its kind and words why it is refused.
 * RequestChecker::Fault sends the roster code and the other battle codes to checks of their own;
 * the rest is tried against the layout rows that share its code. The rows' notation is parsed once
 * into Field lists, a LayoutMatch walks the bytes along them and notes where the check byte and
 * byte sum stand, and LayoutFault then recomputes those from the message. The sequence value is
 * taken last, so a message refused by the earlier checks leaves the connection's last value where
 * it was.
 */
#include "tools/test_server/request_checker.h"

#include <cstdio>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "net/check_bytes.h"
#include "tools/test_server/battle_checks.h"
#include "tools/test_server/request_layouts.h"

namespace {

// One field of a layout's notation (request_layouts.h).
struct Field {
  // Numbers, fixed values, seq, check, sum and proof have a set width and share the end of
  // LayoutMatch::ReadField; texts, links and groups find their length in the message and have
  // cases of their own there.
  enum class Kind {
    kNumber,
    kFixed,
    kTextL1,
    kTextL2,
    kText,
    kLinks,
    kSeq,
    kCheck,
    kSum,
    kProof,
    kCounted,
    kRepeated
  };
  Kind kind = Kind::kNumber;
  std::string name;
  size_t width = 0;
  uint64_t value = 0;        // fixed
  bool selects = false;      // counts in the sum that picks the check function
  bool optional = false;     // may be left out at the end
  std::string count;         // counted: the number field that gives the count
  std::vector<Field> group;  // counted, repeated
};

constexpr size_t kMaxLinks = 5, kLinkBytes = 5;

// An unreadable layout is a mistake in the program's own table, not in the client's message, so it
// throws instead of returning a fault.
[[noreturn]] void BadNotation(std::string_view token) {
  throw std::logic_error("request layout: cannot read the field " + std::string(token));
}

// Declared ahead because a group's fields go back through ParseFields, which calls ParseField in
// turn.
std::vector<Field> ParseFields(std::string_view text, char separator);

// Strips the marks, then tries the whole words, the groups, the fixed values and at last
// name:type. Groups must come before the search for a colon, since the fields in their brackets
// hold colons too.
Field ParseField(std::string_view token) {
  Field field;
  // The marks are looked for in this order, so a field with both is written ?+name:2.
  if (token.starts_with('?')) {
    field.optional = true;
    token.remove_prefix(1);
  }
  if (token.starts_with('+')) {
    field.selects = true;
    token.remove_prefix(1);
  }
  using Kind = Field::Kind;
  static const std::map<std::string_view, std::pair<Kind, size_t>> kWords = {
      {"seq", {Kind::kSeq, 4}},
      {"check", {Kind::kCheck, 1}},
      {"sum", {Kind::kSum, 4}},
      {"proof", {Kind::kProof, 1}},
      {"links", {Kind::kLinks, 0}}};
  if (const auto word = kWords.find(token); word != kWords.end()) {
    field.kind = word->second.first;
    field.width = word->second.second;
    field.name = token;
    return field;
  }
  // In "n*(id:4,k:1)" the star is at 1, so the count field is "n" and the 12 - 1 - 3 = 8
  // characters inside the brackets are "id:4,k:1". With the star at 0 there is no count and the
  // group runs to the end of the message.
  if (const size_t star = token.find("*("); star != std::string_view::npos) {
    if (!token.ends_with(')')) BadNotation(token);
    field.kind = star == 0 ? Kind::kRepeated : Kind::kCounted;
    field.count = token.substr(0, star);
    field.name = "the repeated fields";
    field.group = ParseFields(token.substr(star + 2, token.size() - star - 3), ',');
    if (field.group.empty()) BadNotation(token);
    return field;
  }
  const size_t colon = token.find(':');
  // "=300:2" gives the value 300 in two bytes; "=5" has no colon and is one byte wide.
  if (token.starts_with('=')) {
    field.kind = Kind::kFixed;
    field.name = "a fixed value";
    const std::string number(token.substr(1, colon == std::string_view::npos ? colon : colon - 1));
    field.value = std::stoull(number);
    field.width =
        colon == std::string_view::npos ? 1 : std::stoul(std::string(token.substr(colon + 1)));
    return field;
  }
  if (colon == std::string_view::npos) BadNotation(token);
  field.name = token.substr(0, colon);
  const std::string_view type = token.substr(colon + 1);
  if (type == "L1" || type == "L2") {
    field.kind = type == "L1" ? Kind::kTextL1 : Kind::kTextL2;
  } else if (type == "text") {
    field.kind = Kind::kText;
  } else if (type == "1" || type == "2" || type == "4" || type == "8") {
    field.width = size_t(type[0] - '0');
  } else {
    BadNotation(token);
  }
  return field;
}

// Empty pieces are dropped, so doubled separators do no harm. The split does not look at brackets:
// a layout's group must hold no blanks, and a group inside a group no commas.
std::vector<Field> ParseFields(std::string_view text, char separator) {
  std::vector<Field> fields;
  std::istringstream tokens{std::string(text)};
  for (std::string token; std::getline(tokens, token, separator);) {
    if (!token.empty()) fields.push_back(ParseField(token));
  }
  return fields;
}

// Low byte first: 2C 01 reads as 0x012C, 300. The caller must have made sure that the bytes are
// there. The step through uint8_t keeps bytes from 0x80 up from being sign-extended over the
// higher ones.
uint64_t ReadLe(std::string_view bytes, size_t at, size_t width) {
  uint64_t value = 0;
  for (size_t i = 0; i < width; ++i) value |= uint64_t(uint8_t(bytes[at + i])) << (8 * i);
  return value;
}

std::string Hex(uint64_t value) {
  char text[24];
  std::snprintf(text, sizeof text, "0x%llX", static_cast<unsigned long long>(value));
  return text;
}

// One request read against one layout.
class LayoutMatch {
 public:
  // Keeps a view of the message and a reference to the key, so both must outlive the match.
  LayoutMatch(std::string_view message, const protocol::SessionKeyState& key)
      : message_(message), key_(key) {}

  // False, with the fault, at the first field the bytes do not fit.
  bool Read(const std::vector<Field>& fields, size_t start) {
    at_ = start;
    for (const Field& field : fields) {
      // An optional field is passed over just when the bytes are used up; if any are left, it must
      // fit like the others.
      if (field.optional && at_ == message_.size()) continue;
      if (!ReadField(field)) return false;
    }
    if (at_ != message_.size()) {
      return Refuse(std::to_string(message_.size() - at_) + " bytes more than the layout holds");
    }
    return true;
  }

  const std::string& Fault() const { return fault_; }
  std::optional<size_t> CheckAt() const { return checkAt_; }
  std::optional<size_t> SumAt() const { return sumAt_; }
  uint64_t SelectionSum() const { return selectionSum_; }
  std::optional<uint32_t> Sequence() const { return sequence_; }

 private:
  // Returns false so that a reader can store the fault and leave in one statement.
  bool Refuse(const std::string& fault) {
    fault_ = fault;
    return false;
  }
  bool Take(const Field& field, size_t width) {
    // Compares with what is left instead of adding to at_, so a large width cannot overflow. As
    // at_ moves on after this test, it stays within the message and the subtraction cannot wrap.
    if (message_.size() - at_ >= width) return true;
    return Refuse("cut short in " + field.name + " at byte " + std::to_string(at_));
  }

  bool ReadField(const Field& field) {
    using Kind = Field::Kind;
    const size_t at = at_;
    switch (field.kind) {
      // Takes the rest of the message, so a required field of some width after it would be refused
      // as cut short.
      case Kind::kText:
        at_ = message_.size();
        return true;
      case Kind::kTextL1:
      case Kind::kTextL2: {
        const size_t lengthWidth = field.kind == Kind::kTextL1 ? 1 : 2;
        if (!Take(field, lengthWidth)) return false;
        // For an L1 text the bytes 03 'a' 'b' 'c' move at_ by 1 and then by 3. The length itself
        // is tested first, then the text it promises.
        const size_t length = ReadLe(message_, at, lengthWidth);
        at_ += lengthWidth;
        if (!Take(field, length)) return false;
        at_ += length;
        return true;
      }
      case Kind::kLinks: {
        if (!Take(field, 1)) return false;
        const size_t count = uint8_t(message_[at]);
        // The count is held to the limit before its links are measured; two links take 1 + 2 * 5 =
        // 11 bytes.
        if (count > kMaxLinks) {
          return Refuse(std::to_string(count) + " item links at byte " + std::to_string(at));
        }
        ++at_;
        if (!Take(field, count * kLinkBytes)) return false;
        at_ += count * kLinkBytes;
        return true;
      }
      case Kind::kCounted:
      case Kind::kRepeated: {
        // The count is looked up by name among the numbers read so far. A name not read yet gives
        // 0 and the group is skipped, so the count field must stand before its group.
        const uint64_t times = field.kind == Kind::kCounted ? numbers_[field.count] : 0;
        for (uint64_t i = 0; field.kind == Kind::kCounted ? i < times : at_ < message_.size();
             ++i) {
          for (const Field& member : field.group) {
            if (!ReadField(member)) return false;
          }
        }
        return true;
      }
      default:
        break;
    }
    // From here on the field has a set width. Its value is kept by name for later groups; inside a
    // group each round replaces the one before, while marked fields add up over all rounds.
    if (!Take(field, field.width)) return false;
    const uint64_t value = ReadLe(message_, at, field.width);
    at_ += field.width;
    numbers_[field.name] = value;
    if (field.selects) selectionSum_ += value;
    if (field.kind == Kind::kFixed && value != field.value) {
      return Refuse("byte " + std::to_string(at) + " holds " + Hex(value) +
                    " where the layout has " + Hex(field.value));
    }
    if (field.kind == Kind::kSeq) sequence_ = uint32_t(value);
    // Just the places of the check byte and byte sum are noted: their values depend on other bytes
    // and marked fields, so LayoutFault tests them after the whole layout is read. The proof byte
    // depends on the key alone and is tested at once.
    if (field.kind == Kind::kCheck) checkAt_ = at;
    if (field.kind == Kind::kSum) sumAt_ = at;
    if (field.kind == Kind::kProof && value != protocol::ClientReportProof(key_)) {
      return Refuse("proof byte " + Hex(value) + " where the key gives " +
                    Hex(protocol::ClientReportProof(key_)));
    }
    return true;
  }

  std::string_view message_;
  const protocol::SessionKeyState& key_;
  size_t at_ = 0;
  std::map<std::string, uint64_t> numbers_;
  uint64_t selectionSum_ = 0;
  std::optional<size_t> checkAt_, sumAt_;
  std::optional<uint32_t> sequence_;
  std::string fault_;
};

// The check byte the server expects of a request read against its layout.
uint8_t ExpectedCheckByte(const RequestLayout& layout, const LayoutMatch& match,
                          std::string_view message, const protocol::SessionKeyState& key,
                          const std::array<uint8_t, 8>& identity) {
  // Function 0 stands when the row has no selection and the key offers no choice; the test of
  // choiceCount also keeps the remainder below from dividing by zero.
  int function = 0;
  if (layout.selection) {
    function = CheckFunctionFor(*layout.selection, int64_t(match.SelectionSum()), key.choiceCount);
  } else if (key.choiceCount != 0) {
    // Every byte before the check byte but the byte sum, which is written over the others.
    uint64_t sum = 0;
    for (size_t i = 0; i < *match.CheckAt(); ++i) {
      if (match.SumAt() && i >= *match.SumAt() && i < *match.SumAt() + 4) continue;
      sum += uint8_t(message[i]);
    }
    // Gives a function from 1 to choiceCount: a sum of 1000 with 7 choices leaves 6, so function
    // 7.
    function = int(sum % key.choiceCount) + 1;
  }
  return CheckValue(function, key, identity, protocol::kCheckConstants);
}

// Why the request does not fit this layout; empty when it does.
std::string LayoutFault(const RequestLayout& layout, const std::vector<Field>& fields,
                        LayoutMatch& match, std::string_view message,
                        const protocol::SessionKeyState& key,
                        const std::array<uint8_t, 8>& identity) {
  // Reading starts after the code, and after the sub-code too where the row names one, since Fault
  // has already matched that byte.
  if (!match.Read(fields, layout.sub < 0 ? 1 : 2)) return match.Fault();
  if (const std::optional<size_t> checkAt = match.CheckAt()) {
    const uint8_t expected = ExpectedCheckByte(layout, match, message, key, identity);
    const uint8_t written = uint8_t(message[*checkAt]);
    if (written != expected) {
      return "check byte " + Hex(written) + " at byte " + std::to_string(*checkAt) +
             " where the server computes " + Hex(expected);
    }
  }
  if (const std::optional<size_t> sumAt = match.SumAt()) {
    uint64_t sum = 0;
    for (size_t i = *sumAt + 4; i < message.size(); ++i) sum += uint8_t(message[i]);
    const uint64_t written = ReadLe(message, *sumAt, 4);
    // The sum is compared in its low 32 bits, as the message has four bytes for it.
    if (written != uint32_t(sum)) {
      return "byte sum " + Hex(written) + " where the bytes after it add up to " + Hex(sum);
    }
  }
  return {};
}

constexpr uint8_t kNpcRosterCode = 218;
constexpr uint8_t kFirstBattleCode = 210, kLastBattleCode = 249;

// The NPC roster: [218][sum:4][count][proof][count x (id:4, camp, two integrity bytes, check,
// name entry:2)]; the sum covers every byte after it, the entries' check values follow the
// battle's rule over the connection's key.
std::optional<std::string> RosterFault(std::string_view message,
                                       const protocol::SessionKeyState& key,
                                       const std::array<uint8_t, 8>& identity) {
  constexpr size_t kHead = 7, kEntry = 10;
  if (message.size() < kHead) return "NPC roster of " + std::to_string(message.size()) + " bytes";
  const size_t count = uint8_t(message[5]);
  // Three entries need exactly 7 + 3 * 10 = 37 bytes. The loops below rely on this test and read
  // the entries without one of their own.
  if (message.size() != kHead + count * kEntry) {
    return "NPC roster of " + std::to_string(count) + " entries in " +
           std::to_string(message.size()) + " bytes";
  }
  uint64_t sum = 0;
  // Starts at the count, so the count and proof bytes are in the sum as well as the entries.
  for (size_t i = 5; i < message.size(); ++i) sum += uint8_t(message[i]);
  if (ReadLe(message, 1, 4) != uint32_t(sum))
    return "NPC roster byte sum " + Hex(ReadLe(message, 1, 4));
  const auto check = [&](int k) { return CheckValue(k, key, identity, protocol::kCheckConstants); };
  for (size_t at = kHead; at < message.size(); at += kEntry) {
    const auto expected =
        RosterEntryChecks(int32_t(ReadLe(message, at, 4)), uint8_t(message[at + 4]), check);
    for (size_t j = 0; j < expected.size(); ++j) {
      // The computed values stand after the id's four bytes and the camp, hence the offset of 5.
      if (uint8_t(message[at + 5 + j]) != expected[j]) {
        return "NPC roster entry at byte " + std::to_string(at) + ": check value " +
               Hex(uint8_t(message[at + 5 + j])) + " where the server computes " + Hex(expected[j]);
      }
    }
  }
  return std::nullopt;
}

// The catch-game score [152][163][key][count:2]: the key byte is the one the server computes
// from the role's identity.
std::optional<std::string> CatchScoreFault(std::string_view message,
                                           const std::array<uint8_t, 8>& identity) {
  constexpr uint8_t kTableCode = 152, kCatchScoreSub = 163;
  // Another message, or one too short to hold the key, is no fault here; Fault goes on to the
  // layouts, which judge its length.
  if (message.size() < 3 || uint8_t(message[0]) != kTableCode ||
      uint8_t(message[1]) != kCatchScoreSub)
    return std::nullopt;
  const std::array<int32_t, 2> values = protocol::CatchKeyValuesOf(identity);
  const uint8_t expected = protocol::CatchScoreKey(values[0], values[1]);
  if (uint8_t(message[2]) == expected) return std::nullopt;
  return "catch game score: key " + Hex(uint8_t(message[2])) + " where the server computes " +
         Hex(expected);
}

// Entry i belongs to row i of KnownRequests(), and Fault relies on that order. The parsing happens
// at the first call, so a bad notation throws there.
const std::vector<std::vector<Field>>& ParsedLayouts() {
  static const std::vector<std::vector<Field>> kParsed = [] {
    std::vector<std::vector<Field>> parsed;
    for (const RequestLayout& layout : KnownRequests())
      parsed.push_back(ParseFields(layout.fields, ' '));
    return parsed;
  }();
  return kParsed;
}

}  // namespace

std::optional<std::string> RequestChecker::Fault(const std::string& message,
                                                 const protocol::SessionKeyState& key,
                                                 const std::array<uint8_t, 8>& identity) {
  if (message.empty()) return std::nullopt;
  // The roster's 218 lies within the battle codes 210 to 249, so it must be picked out first.
  if (uint8_t(message[0]) == kNpcRosterCode) return RosterFault(message, key, identity);
  if (uint8_t(message[0]) >= kFirstBattleCode && uint8_t(message[0]) <= kLastBattleCode) {
    if (auto fault = BattleMessageFault(message, [&](int k) {
          return CheckValue(k, key, identity, protocol::kCheckConstants);
        }))
      return fault;
    const std::optional<uint32_t> sequence = BattleStampSequence(message, randomBase_);
    return sequence ? TakeSequence("battle message", *sequence) : std::nullopt;
  }
  if (auto fault = CatchScoreFault(message, identity)) return fault;
  const std::vector<RequestLayout>& rows = KnownRequests();
  const std::vector<std::vector<Field>>& parsed = ParsedLayouts();
  std::string faults;
  for (size_t i = 0; i < rows.size(); ++i) {
    const RequestLayout& row = rows[i];
    if (row.code != uint8_t(message[0])) continue;
    if (row.sub >= 0 && (message.size() < 2 || uint8_t(message[1]) != row.sub)) continue;
    // A new match for each row, so that numbers, sums and places from a row that failed do not
    // reach the next.
    LayoutMatch match(message, key);
    const std::string fault = LayoutFault(row, parsed[i], match, message, key, identity);
    if (!fault.empty()) {
      // The faults of the rows tried are joined, as it is not known which one the client meant;
      // they are dropped if a later row fits.
      faults += (faults.empty() ? "" : "; ") + std::string(row.name) + ": " + fault;
      continue;
    }
    const std::optional<uint32_t> sequence = match.Sequence();
    return sequence ? TakeSequence(row.name, *sequence) : std::nullopt;
  }
  if (faults.empty()) return std::nullopt;  // a request the server does not know
  return faults;
}

std::optional<std::string> RequestChecker::TakeSequence(const char* name, uint32_t sequence) {
  // Battle messages and table requests share this one count. After 5, another 5 or a 3 is refused
  // and leaves 5 in place, while 6 or 9 is taken, as gaps are allowed. The first value of a
  // connection has nothing to be compared with.
  if (lastSequence_ && sequence <= *lastSequence_) {
    return std::string(name) + ": sequence value " + std::to_string(sequence) + " after " +
           std::to_string(*lastSequence_);
  }
  lastSequence_ = sequence;
  return std::nullopt;
}
