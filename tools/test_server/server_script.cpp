/*
 * Turns the text of a test script into a list of ServerStep values. ParseServerScript cuts each
 * line at '#', splits the rest on white space and hands the words to ParseStepWords, which picks
 * the step by its first word and word count and fills a fresh ServerStep. The readers in the
 * unnamed namespace check numbers against their ranges and build message bytes low byte first,
 * with text turned from UTF-8 into GBK. A reader that fails may leave its step half filled, so
 * parsing stops there and that step is dropped.
 */
#include "tools/test_server/server_script.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <sstream>

#include "platform/codepage.h"

namespace {

// Base 0 lets strtoll choose the base by prefix: 0x1F reads as 31, and a leading 0 means octal, so
// 010 reads as 8 and 08 fails. errno is cleared first because strtoll sets it on overflow but does
// not reset it on success. Text left over after the number is a failure.
bool ReadNumber(std::string_view text, int64_t& value) {
  const std::string s(text);
  if (s.empty()) return false;
  errno = 0;
  char* end = nullptr;
  value = std::strtoll(s.c_str(), &end, 0);
  return errno == 0 && *end == '\0';
}

// Both bounds are inclusive. value may be overwritten even when the answer is false, so use it
// only after true.
bool ReadInRange(std::string_view text, int64_t low, int64_t high, int64_t& value) {
  return ReadNumber(text, value) && value >= low && value <= high;
}

// Low byte first: 0x1234 in width 2 appends 34 12. Bits above the width are dropped without
// notice, so the range has to be checked before the call.
void AppendLe(std::string& out, uint64_t value, int width) {
  for (int i = 0; i < width; ++i) out += char(value >> (8 * i));
}

// One field of a send step appended to the body; false when it cannot be read.
bool AppendField(std::string_view field, std::string& body) {
  const size_t colon = field.find(':');
  if (colon == std::string_view::npos) return false;
  const std::string_view kind = field.substr(0, colon), value = field.substr(colon + 1);
  int64_t n = 0;
  if (kind == "b" || kind == "w" || kind == "l") {
    const int width = kind == "b" ? 1 : kind == "w" ? 2 : 4;
    // A four-byte field takes signed and unsigned spellings alike: -1 and 4294967295 both append
    // FF FF FF FF. The narrower fields take no negative values; width 2 gives a high of 65535.
    const int64_t low = width == 4 ? INT32_MIN : 0;
    const int64_t high = width == 4 ? UINT32_MAX : (int64_t(1) << (8 * width)) - 1;
    if (!ReadInRange(value, low, high, n)) return false;
    AppendLe(body, uint64_t(n), width);
    return true;
  }
  if (kind == "s1" || kind == "s2" || kind == "t") {
    // The limits and length prefixes below count GBK bytes, so the text is converted before it is
    // measured. A common Chinese character takes three bytes in UTF-8 but two in GBK.
    const std::string text = platform::Utf8ToGbk(value);
    if (kind == "s1") {
      if (text.size() > 255) return false;
      body += char(text.size());
    } else if (kind == "s2") {
      if (text.size() > 65535) return false;
      AppendLe(body, text.size(), 2);
    }
    body += text;
    return true;
  }
  if (kind == "z") {
    if (!ReadInRange(value, 0, 65535, n)) return false;
    body.append(size_t(n), '\0');
    return true;
  }
  if (kind == "x") {
    if (value.size() % 2 != 0) return false;
    for (size_t i = 0; i < value.size(); i += 2) {
      // Each pair gets its own 0x prefix so that ReadNumber takes it as hexadecimal: x:0AFF
      // appends 0A FF. In a pair such as zz the number stops early, text is left over and the
      // field fails.
      if (!ReadInRange("0x" + std::string(value.substr(i, 2)), 0, 255, n)) return false;
      body += char(n);
    }
    return true;
  }
  return false;
}

// <id>[/<value>[/<variant>]]
bool ReadPiece(std::string_view text, WireItem& piece) {
  // Parts that are not given stay zero: 1200/5 becomes id 1200, value 5, variant 0.
  int64_t numbers[3] = {0, 0, 0};
  const int64_t limits[3] = {65535, 65535, 255};
  for (int i = 0; i < 3; ++i) {
    const size_t slash = text.find('/');
    // Without a slash, substr takes all that is left. Only the id has to be at least 1; an empty
    // part, as in 5/, fails in ReadNumber.
    if (!ReadInRange(text.substr(0, slash), i == 0 ? 1 : 0, limits[i], numbers[i])) return false;
    if (slash == std::string_view::npos) break;
    if (i == 2) return false;
    text.remove_prefix(slash + 1);
  }
  piece = {uint16_t(numbers[0]), uint16_t(numbers[1]), uint8_t(numbers[2])};
  return true;
}

// <entry>:<id>:<level>[:<exp>]: skill entry 0..49; the record's skill count covers the entry.
bool ReadSkillPart(std::string_view text, RoleRecordBytes& record) {
  constexpr size_t kSkillCountAt = 316;
  int64_t numbers[4] = {0, 0, 0, 0};
  const int64_t lows[4] = {0, 1, 0, INT32_MIN}, highs[4] = {49, 65535, 65535, INT32_MAX};
  size_t read = 0;
  // read counts the numbers taken so far. The loop ends at the first number with no colon behind
  // it, and a colon after the fourth number is an error. 12:300:4 gives entry 12, id 300, level 4
  // and exp 0.
  while (read < 4) {
    const size_t colon = text.find(':');
    if (!ReadInRange(text.substr(0, colon), lows[read], highs[read], numbers[read])) return false;
    ++read;
    if (colon == std::string_view::npos) break;
    text.remove_prefix(colon + 1);
    if (read == 4) return false;
  }
  if (read < 3) return false;
  record.Skill(size_t(numbers[0]), uint16_t(numbers[1]), uint16_t(numbers[2]), int32_t(numbers[3]));
  // The count only grows: entry 12 raises a count of 0 to 13, and a later entry 3 leaves the 13
  // alone.
  const uint8_t count = uint8_t(record.block[kSkillCountAt]);
  if (count <= numbers[0]) record.Block(kSkillCountAt, uint64_t(numbers[0] + 1), 1);
  return true;
}

// The parts <kind>:<n>:<value> that write a two-byte value into entry n (0..14) of a record table.
struct IndexedWordPart {
  std::string_view kind;
  size_t at, stride;
};
// Each row tells where entry 0 lies and how far apart the entries are: basic:3:50 writes 50 at
// kBasicSkillsAt + 18 and leaves the four exp bytes behind it as they were.
constexpr IndexedWordPart kIndexedWordParts[] = {
    // Martial slot n: the art in use of category n.
    {"slot", RoleRecordBytes::kMartialSlotsAt, 2},
    // Basic skill n: its level; each entry is [level:2][exp:4].
    {"basic", RoleRecordBytes::kBasicSkillsAt, 6},
};

// One part of an enter-world step into its record.
bool ReadRecordPart(std::string_view part, RoleRecordBytes& record) {
  // This part has no colon, so it must be tested before the split below, which refuses parts
  // without one.
  if (part == "gm") {
    record.Trailer(RoleRecordBytes::kGmSwitchAt, 1, 1);
    return true;
  }
  const size_t colon = part.find(':');
  if (colon == std::string_view::npos) return false;
  const std::string_view kind = part.substr(0, colon), rest = part.substr(colon + 1);
  WireItem piece;
  // An item is taken before the second colon is looked for, because a piece separates its numbers
  // with slashes and item:1200/5 has just one colon.
  if (kind == "item") {
    if (!ReadPiece(rest, piece)) return false;
    record.items.push_back(piece);
    return true;
  }
  const size_t second = rest.find(':');
  if (second == std::string_view::npos) return false;
  int64_t first = 0;
  if (kind == "worn") {
    if (!ReadInRange(rest.substr(0, second), 1, 9, first) ||
        !ReadPiece(rest.substr(second + 1), piece)) {
      return false;
    }
    // Slots count from 1 in the script and from 0 in the array. A second part for the same slot
    // replaces the first.
    record.worn[size_t(first - 1)] = piece;
    return true;
  }
  int64_t value = 0;
  for (const IndexedWordPart& word : kIndexedWordParts) {
    if (kind != word.kind) continue;
    if (!ReadInRange(rest.substr(0, second), 0, 14, first) ||
        !ReadInRange(rest.substr(second + 1), 0, 65535, value)) {
      return false;
    }
    record.Block(word.at + word.stride * size_t(first), uint64_t(value), 2);
    return true;
  }
  if (kind == "skill") return ReadSkillPart(rest, record);
  // Codes below 21 are refused here; for the rest the result of record.Attribute decides. The
  // order of the && keeps that call from seeing numbers out of range.
  return kind == "attr" && ReadInRange(rest.substr(0, second), 21, 255, first) &&
         ReadInRange(rest.substr(second + 1), INT32_MIN, UINT32_MAX, value) &&
         record.Attribute(uint8_t(first), value);
}

// The own pet part of an enter-world step, pet:<kind>[:<name>] (kind 1 .. 65535, a name of up
// to 10 bytes); false for another part or a malformed one.
bool ReadOwnPetPart(std::string_view part, ServerStep& step) {
  constexpr size_t kPetNameBytes = 10;
  if (!part.starts_with("pet:")) return false;
  const std::string_view rest = part.substr(4);
  const size_t colon = rest.find(':');
  int64_t kind = 0;
  // Kind 0 is refused because a petKind of 0 stands for no pet.
  if (!ReadInRange(rest.substr(0, colon), 1, 65535, kind)) return false;
  step.petKind = uint16_t(kind);
  if (colon == std::string_view::npos) return true;
  step.petName = platform::Utf8ToGbk(std::string(rest.substr(colon + 1)));
  return step.petName.size() <= kPetNameBytes;
}

// A follower part of a man-appear step: carriage:<kind>, named:<kind>:<name> or
// pet:<kind>:<name>, written into the man record (kind 1 .. 65535; a name of up to 10 bytes).
bool ReadFollowerPart(std::string_view part, std::string& record) {
  // A follower with a name takes 13 bytes, [kind:2][length:1][name:10], so named fills 63..75 and
  // pet 76..88, right up to the speed byte at 89. A longer name would run into the next field. The
  // bytes are set in place, so the record must already have its full size.
  constexpr size_t kCarriageAt = 60, kNamedAt = 63, kPetAt = 76, kFollowerNameBytes = 10;
  const size_t colon = part.find(':');
  if (colon == std::string_view::npos) return false;
  const std::string_view kind = part.substr(0, colon), rest = part.substr(colon + 1);
  const size_t second = rest.find(':');
  const bool named = kind == "named" || kind == "pet";
  if (!named && kind != "carriage") return false;
  // True in both wrong cases: a named or pet part without a second colon, and a carriage part with
  // one.
  if (named == (second == std::string_view::npos)) return false;
  int64_t number = 0;
  if (!ReadInRange(rest.substr(0, second), 1, 65535, number)) return false;
  const size_t at = kind == "carriage" ? kCarriageAt : kind == "named" ? kNamedAt : kPetAt;
  record[at] = char(number), record[at + 1] = char(number >> 8);
  if (!named) return true;
  const std::string name = platform::Utf8ToGbk(std::string(rest.substr(second + 1)));
  if (name.size() > kFollowerNameBytes) return false;
  record[at + 2] = char(name.size());
  name.copy(record.data() + at + 3, name.size());
  return true;
}

// man-appear <id> <map> <x> <y> <facing> <name> <look> <speed> [<part>...]: [id:4][map:2] and
// the 90-byte man record with a neutral good-evil value and the parts' followers; every other
// field 0.
bool AppendManAppear(const std::vector<std::string>& words, std::string& body) {
  // These offsets count from the start of the man record, not of the message body, where six bytes
  // of id and map come first. The name's length byte is at 5 and its text at 6..21.
  constexpr size_t kRecordSize = 90, kNameAt = 5, kNameBytes = 16, kLookAt = 46;
  constexpr size_t kGoodEvilAt = 53, kSpeedAt = 89;
  int64_t id = 0, map = 0, x = 0, y = 0, facing = 0, look = 0, speed = 0;
  // The caller has made sure of at least nine words, so indexes up to 8 exist. words[6] is the
  // name, which is measured below in GBK.
  if (!ReadInRange(words[1], 0, INT32_MAX, id) || !ReadInRange(words[2], 0, 65535, map) ||
      !ReadInRange(words[3], 0, 65535, x) || !ReadInRange(words[4], 0, 65535, y) ||
      !ReadInRange(words[5], 0, 7, facing) || !ReadInRange(words[7], 0, 255, look) ||
      !ReadInRange(words[8], 0, 255, speed)) {
    return false;
  }
  const std::string name = platform::Utf8ToGbk(words[6]);
  if (name.size() > kNameBytes) return false;
  std::string record(kRecordSize, '\0');
  record[0] = char(x), record[1] = char(x >> 8), record[2] = char(y), record[3] = char(y >> 8);
  record[4] = char(facing);
  record[kNameAt] = char(name.size());
  name.copy(record.data() + kNameAt + 1, name.size());
  record[kLookAt] = char(look);
  // 2000 is 0x07D0, so the bytes are D0 07.
  record[kGoodEvilAt] = char(2000 & 0xFF), record[kGoodEvilAt + 1] = char(2000 >> 8);
  record[kSpeedAt] = char(speed);
  // The parts come after the fixed fields, and two of the same kind write over the same bytes.
  // body is touched only once all parts have been read.
  for (size_t i = 9; i < words.size(); ++i)
    if (!ReadFollowerPart(words[i], record)) return false;
  AppendLe(body, uint64_t(id), 4);
  AppendLe(body, uint64_t(map), 2);
  body += record;
  return true;
}

// role <account> <name> <figure> [<nickname>]: the names in GBK, each in a name field's 16 bytes.
bool ReadRoleStep(const std::vector<std::string>& words, ServerStep& step) {
  constexpr size_t kNameBytes = 16;
  int64_t figure = 0;
  step.account = words[1];
  step.role.name = platform::Utf8ToGbk(words[2]);
  // ParseStepWords lets only four or five words through; with four the nickname keeps its initial
  // value.
  if (words.size() == 5) step.role.nickname = platform::Utf8ToGbk(words[4]);
  if (!ReadInRange(words[3], 1, 255, figure)) return false;
  step.role.figure = uint8_t(figure);
  return step.role.name.size() <= kNameBytes && step.role.nickname.size() <= kNameBytes;
}

// Holds for the step's own road and for the roads of named accounts. A road missing from this list
// makes its login line a bad line.
bool IsLoginRoad(const std::string& road) {
  return road == "normal" || road == "norole" || road == "firstpassword" || road == "secondcode";
}

}  // namespace

// words must not be empty, since words[0] is read at once. A known name with a wrong word count
// matches no branch and reaches the false at the end. step has to come in fresh, because the
// branches set only the fields they use and append to body and payload.
bool ParseStepWords(const std::vector<std::string>& words, ServerStep& step) {
  const std::string& name = words[0];
  const size_t count = words.size();
  int64_t n = 0;
  const auto code = [&](size_t i) {
    if (!ReadInRange(words[i], 0, 255, n)) return false;
    step.code = uint8_t(n);
    return true;
  };
  // This form is tested first because expect 5 = also has three words, and the next branch would
  // try to read the = as a number. With nothing after the = the payload is empty, so only a
  // message made of the bare code matches.
  if (name == "expect" && count >= 3 && words[2] == "=") {
    step.kind = ServerStep::Kind::kExpect;
    step.wholePayload = true;
    if (!code(1)) return false;
    for (size_t i = 3; i < count; ++i) {
      if (words[i] == "..") {
        step.payload.push_back(-1);
      } else if (words[i].size() != 2 || !ReadInRange("0x" + words[i], 0, 255, n)) {
        return false;
      } else {
        step.payload.push_back(int(n));
      }
    }
    return true;
  }
  if (name == "expect" && (count == 2 || count == 3)) {
    step.kind = ServerStep::Kind::kExpect;
    if (!code(1)) return false;
    if (count == 3) {
      if (!ReadInRange(words[2], 0, 255, n)) return false;
      step.sub = int(n);
    }
    return true;
  }
  if (name == "send" && count >= 2) {
    step.kind = ServerStep::Kind::kSend;
    if (!code(1)) return false;
    for (size_t i = 2; i < count; ++i) {
      if (!AppendField(words[i], step.body)) return false;
    }
    return true;
  }
  if (name == "login" && count >= 3) {
    step.kind = ServerStep::Kind::kLogin;
    step.road = words[1];
    for (size_t i = 3; i < count; ++i) {
      // The pair is split at the first =, and the account before it needs at least one character.
      const size_t equals = words[i].find('=');
      if (equals == std::string::npos || equals == 0) return false;
      step.accountRoads.emplace_back(words[i].substr(0, equals), words[i].substr(equals + 1));
      if (!IsLoginRoad(step.accountRoads.back().second)) return false;
    }
    return IsLoginRoad(step.road) && ReadInRange(words[2], 0, INT32_MAX, step.number);
  }
  if (name == "role" && (count == 4 || count == 5)) {
    step.kind = ServerStep::Kind::kRole;
    return ReadRoleStep(words, step);
  }
  if (name == "refuse" && count == 2) {
    step.kind = ServerStep::Kind::kRefuse;
    return ReadInRange(words[1], 0, 255, step.number);
  }
  // The word stands alone or with all four numbers; one to three numbers fall through to the false
  // at the end.
  if (name == "enter-world" && (count == 1 || count >= 5)) {
    step.kind = ServerStep::Kind::kEnterWorld;
    if (count == 1) return true;
    for (size_t i = 5; i < count; ++i) {
      // A pet part fills fields of the step, not the record, since the pet travels in a message of
      // its own.
      if (words[i].starts_with("pet:")) {
        if (!ReadOwnPetPart(words[i], step)) return false;
        continue;
      }
      if (!ReadRecordPart(words[i], step.record)) return false;
      // Once set the flag stays set, whatever parts follow. It keeps the server from writing the
      // role's figure over the look given here.
      step.lookGiven = step.lookGiven || words[i].starts_with("attr:231:");
    }
    int64_t map = 0, x = 0, y = 0;
    if (!ReadInRange(words[1], 0, UINT32_MAX, step.number) ||
        !ReadInRange(words[2], 0, 65535, map) || !ReadInRange(words[3], 0, 65535, x) ||
        !ReadInRange(words[4], 0, 65535, y)) {
      return false;
    }
    step.map = uint16_t(map);
    step.x = uint16_t(x);
    step.y = uint16_t(y);
    return true;
  }
  // Our own shorthands of the map messages: 8 enters a map, 7 places a man, 49 arrives.
  if (name == "enter-map" && count == 5) {
    step.kind = ServerStep::Kind::kSend;
    step.code = 8;
    // The shorthands go through AppendField and so share the ranges and byte order of a send line:
    // enter-map 5 10 20 3 sends 05 00 0A 00 14 00 03.
    return AppendField("w:" + words[1], step.body) && AppendField("w:" + words[2], step.body) &&
           AppendField("w:" + words[3], step.body) && AppendField("b:" + words[4], step.body);
  }
  if (name == "place" && count == 5) {
    step.kind = ServerStep::Kind::kSend;
    step.code = 7;
    return AppendField("l:" + words[1], step.body) && AppendField("w:" + words[2], step.body) &&
           AppendField("w:" + words[3], step.body) && AppendField("b:" + words[4], step.body);
  }
  if (name == "arrive" && count == 1) {
    step.kind = ServerStep::Kind::kSend;
    step.code = 49;
    return true;
  }
  // Other men: 2 brings one into view, 6 walks him, 98 takes him away.
  if (name == "man-appear" && count >= 9) {
    step.kind = ServerStep::Kind::kSend;
    step.code = 2;
    return AppendManAppear(words, step.body);
  }
  if (name == "man-walk" && count == 6) {
    step.kind = ServerStep::Kind::kSend;
    step.code = 6;
    // The id is checked by itself first because an l field would also take negative numbers and
    // numbers above INT32_MAX.
    if (!ReadInRange(words[1], 0, INT32_MAX, n) || !AppendField("l:" + words[1], step.body))
      return false;
    for (size_t i = 2; i < 6; ++i)
      if (!AppendField("w:" + words[i], step.body)) return false;
    return true;
  }
  if (name == "man-leave" && count == 2) {
    step.kind = ServerStep::Kind::kSend;
    step.code = 98;
    return ReadInRange(words[1], 0, INT32_MAX, n) && AppendField("l:" + words[1], step.body);
  }
  if (name == "expect-walk" && count == 5) {
    step.kind = ServerStep::Kind::kExpectWalk;
    step.code = 6;
    for (size_t i = 0; i < 4; ++i) {
      // The entry keeps its -1, which WalkMatches takes as any coordinate.
      if (words[i + 1] == "*") continue;
      if (!ReadInRange(words[i + 1], 0, 65535, n)) return false;
      step.walk[i] = int32_t(n);
    }
    return true;
  }
  if (name == "say" && count >= 3) {
    step.kind = ServerStep::Kind::kSend;
    step.code = 4;
    // The line was split on white space, so the words are joined again with one blank each, and a
    // run of blanks in the script comes out as one. say 5 hi you gives 07, 05 00 00 00, 00 and
    // then the text.
    std::string text = words[2];
    for (size_t i = 3; i < count; ++i) text += " " + words[i];
    // [channel 7][speaker:4][no item links][text], as the client reads a chat line.
    return ReadInRange(words[1], 0, INT32_MAX, n) && AppendField("b:7", step.body) &&
           AppendField("l:" + words[1], step.body) && AppendField("b:0", step.body) &&
           AppendField("t:" + text, step.body);
  }
  if (name == "on" || name == "on-walk" || name == "on-chat" || name == "every") {
    return ParseRuleLine(words, step);
  }
  if (name == "transfer" && count == 2) {
    step.kind = ServerStep::Kind::kTransfer;
    return ReadInRange(words[1], INT32_MIN, INT32_MAX, step.number);
  }
  if (name == "close" && count == 1) {
    step.kind = ServerStep::Kind::kClose;
    return true;
  }
  if (name == "wait" && count == 2) {
    step.kind = ServerStep::Kind::kWait;
    return ReadInRange(words[1], 0, 600000, step.number);
  }
  return false;
}

// Steps are appended to what the vector already holds. On failure it keeps those read before the
// bad line, and error is written only then.
bool ParseServerScript(std::string_view text, std::vector<ServerStep>& steps, std::string& error) {
  std::istringstream lines{std::string(text)};
  std::string line;
  int number = 0;
  while (std::getline(lines, line)) {
    // Blank and comment lines count too, so step.line is the line's place in the text, starting at
    // 1.
    ++number;
    // The '#' cuts wherever it stands, even inside a text field. Without one, find gives npos and
    // substr keeps the whole line.
    const size_t hash = line.find('#');
    std::istringstream words(line.substr(0, hash));
    std::vector<std::string> parts;
    for (std::string word; words >> word;) parts.push_back(word);
    if (parts.empty()) continue;
    ServerStep step;
    step.line = number;
    if (!ParseStepWords(parts, step)) {
      error = "line " + std::to_string(number) + ": " + line;
      return false;
    }
    steps.push_back(std::move(step));
  }
  return true;
}

bool GoesByRealTime(const std::vector<ServerStep>& steps) {
  return std::any_of(steps.begin(), steps.end(), [](const ServerStep& step) {
    return step.kind == ServerStep::Kind::kWait ||
           (step.kind == ServerStep::Kind::kRule && step.rule.kind == ServerRule::Kind::kEvery);
  });
}
