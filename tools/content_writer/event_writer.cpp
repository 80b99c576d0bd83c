/*
 * Turns event data into byte strings: a map's object file, its event pack, and the condition and
 * effect records that go into the pack. Fields carry no tags, so the order and width of the Put
 * calls are the format itself, and a moved or resized field shifts everything behind it. Each
 * effect function returns one record that starts with its type byte. The caller collects these
 * records and hands them to EventPackFile, which joins them unchecked.
 */
#include "tools/content_writer/event_writer.h"

#include <algorithm>

#include "base/byte_order.h"

namespace {

void Put8(std::string& out, uint8_t value) {
  out.push_back(char(value));
}
void Put16(std::string& out, uint16_t value) {
  AppendLe16(out, value);
}
void Put32(std::string& out, int32_t value) {
  AppendLe32(out, uint32_t(value));
}
// A fixed field of `width` bytes: the length byte, the text, zeros.
void PutField(std::string& out, std::string_view text, size_t width) {
  // The length byte counts towards the width, so a field of 20 holds 19 bytes of text: a name of
  // 25 bytes is cut to 19, one of 5 is followed by 14 zeros. The cut counts bytes, not characters.
  // The width must be at least 1.
  const size_t length = std::min(text.size(), width - 1);
  Put8(out, uint8_t(length));
  out.append(text.substr(0, length));
  out.append(width - 1 - length, '\0');
}
// An empty list still writes its count, four zero bytes.
void PutList(std::string& out, const std::vector<int32_t>& values) {
  Put32(out, int32_t(values.size()));
  for (int32_t value : values) Put32(out, value);
}

}  // namespace

// Whatever is not set here keeps the record's defaults, so the object is shown and value96 is -1.
EventObjectRecord EventNpcObject(uint16_t slot, uint16_t id, std::string name, int32_t x, int32_t y,
                                 std::vector<int32_t> events) {
  EventObjectRecord record;
  record.slot = slot;
  record.kind = 2;
  record.id = id;
  record.name = std::move(name);
  record.x = x;
  record.y = y;
  record.events = std::move(events);
  return record;
}

std::string EventObjectFile(std::string_view header,
                            const std::vector<EventObjectRecord>& records) {
  std::string out;
  PutField(out, header, 30);
  Put32(out, int32_t(records.size()));
  // A record is 69 fixed bytes and then its event list, so an NPC with two events takes 69 + 4 + 8
  // = 81 bytes.
  for (const EventObjectRecord& r : records) {
    Put16(out, r.slot);
    Put32(out, r.x);
    Put32(out, r.y);
    Put8(out, r.byte1);
    Put16(out, r.id);
    PutField(out, r.name, 20);
    Put16(out, r.word2);
    Put8(out, r.kind);
    Put32(out, r.width);
    Put32(out, r.height);
    Put8(out, r.byte2);
    Put32(out, r.x2);
    Put32(out, r.y2);
    Put8(out, r.rate);
    Put32(out, r.value96);
    out.append(r.partsA.begin(), r.partsA.end());
    out.append(r.partsB.begin(), r.partsB.end());
    Put8(out, r.shown ? 1 : 0);
    PutList(out, r.events);
    // These twelve bytes follow for one kind only, so a reader needs the kind to find where the
    // next record starts.
    if (r.kind == 3) out.append(r.requirements.begin(), r.requirements.end());
  }
  return out;
}

std::string EventPackFile(const std::vector<EventRecord>& events,
                          const std::vector<std::string>& conditions,
                          const std::vector<std::string>& effects) {
  std::string out;
  Put32(out, int32_t(events.size()));
  // An event without conditions or effects takes 20 + 1 + 4 + 4 = 29 bytes.
  for (const EventRecord& event : events) {
    out.append(20, '\0');  // the event's name, which the client does not keep
    Put8(out, event.status);
    PutList(out, event.conditions);
    PutList(out, event.effects);
  }
  for (const auto* section : {&conditions, &effects}) {
    Put32(out, int32_t(section->size()));
    // Records go out without a length, so the type byte must tell the reader how far each one
    // reaches.
    for (const std::string& record : *section) out += record;
  }
  return out;
}

std::string SpeechEffect(const std::vector<int32_t>& textIds) {
  std::string out(1, char(1));
  PutList(out, textIds);
  return out;
}

std::string ServerCheckedCondition() {
  std::string out(1, char(7));
  out.append(6 * 4, '\0');
  return out;
}

std::string QuestionEffect(int32_t questionTextId, const std::vector<QuestionAnswer>& answers) {
  std::string out(1, char(9));
  Put32(out, questionTextId);
  // The count comes before the pairs; two answers make a record of 1 + 4 + 4 + 2 * 8 = 25 bytes.
  Put32(out, int32_t(answers.size()));
  for (const QuestionAnswer& answer : answers) {
    Put32(out, answer.textId);
    Put32(out, answer.eventId);
  }
  return out;
}

std::string NoticeEffect(int32_t textId) {
  std::string out(1, char(14));
  Put32(out, textId);
  return out;
}

std::string NpcServiceEffect(int32_t service) {
  std::string out(1, char(19));
  Put32(out, service);
  return out;
}

std::string FurtherServiceEffect(int32_t service, int32_t value) {
  std::string out(1, char(27));
  Put32(out, service);
  Put32(out, value);
  return out;
}

std::string ShopEffect(int32_t shop) {
  std::string out(1, char(10));
  Put32(out, shop);
  return out;
}

std::string EventGameEffect(int32_t game) {
  std::string out(1, char(26));
  for (int32_t value : {game, -1, -1}) Put32(out, value);
  return out;
}

// With its lists empty the record is 32 bytes: 1 + 12 + 2 + 4 + 5 + 8. Raising a count here would
// also mean writing that list's entries straight after it.
std::string BattleEffect(int32_t battleId) {
  std::string out(1, char(2));
  for (int32_t value : {battleId, -1, -1}) Put32(out, value);
  out.append(2, '\0');      // the first two flags
  Put32(out, 0);            // no fighters
  out.append(1 + 4, '\0');  // the third flag and the value
  Put32(out, 0);            // the two term lists, empty
  Put32(out, 0);
  return out;
}

std::string SceneChangeEffect(int32_t map, int32_t x, int32_t y, uint8_t facing) {
  std::string out(1, char(3));
  Put32(out, map);
  Put32(out, x);
  Put32(out, y);
  // The facing takes one byte where the map and cell take four each, 14 bytes in all.
  Put8(out, facing);
  return out;
}
