/*
 * Collects the addresses of the handler functions that messages select and sets their number
 * against all those the tables name. NoteDispatched adds to the shared set as messages come in,
 * while Reached walks the tables anew for the total. Both sides reduce functions to plain
 * addresses, so one that serves several codes counts once.
 */
#include "tools/fuzz/handler_reach.h"

#include <array>
#include <set>
#include <span>
#include <string>
#include <utility>

#include "handlers/core/receive_dispatch.h"
#include "tools/fuzz/family_codes.h"

namespace {

using Function = const void*;

std::set<Function> entered;

Function Of(MessageHandler f) {
  return reinterpret_cast<Function>(f);
}
Function Of(FamilyCase f) {
  return reinterpret_cast<Function>(f);
}
Function Of(void (*f)(TNetCommon_Read&)) {
  return reinterpret_cast<Function>(f);
}

// Family 93 picks its row by category, then by the sub-code of the categories that carry one.
Function NoticeCase(const std::string& payload) {
  if (payload.empty()) return nullptr;
  const uint8_t category = uint8_t(payload[0]);
  const uint8_t sub = payload.size() > 1 ? uint8_t(payload[1]) : 0;
  Function plain = nullptr;
  for (const NoticeRow& row : NetNoticeRows()) {
    if (row.category != category) continue;
    if (row.sub == sub) return Of(row.run);
    // A row with sub 0 is the fallback: in a category with rows 0 and 3, second byte 3 picks the
    // latter and 5 the former.
    if (row.sub == 0) plain = Of(row.run);
  }
  return plain;
}

void NoteOne(uint8_t code, const std::string& payload) {
  if (const HandlerEntry* entry = HandlerFor(code, payload); entry && entry->run) {
    entered.insert(Of(entry->run));
  }
  if (payload.empty()) return;
  if (code == kNoticeCode) {
    if (Function f = NoticeCase(payload)) entered.insert(f);
    return;
  }
  const uint8_t sub = uint8_t(payload[0]);
  // The search goes on after a matching code, since 191 is listed twice, with SectRows and
  // ChildRows, and both must be looked through.
  for (const FamilyCode& family : kFamilyCodes) {
    if (family.code != code) continue;
    for (const SubCodeRow& row : family.rows()) {
      if (sub >= row.first && sub <= row.last && row.run) {
        entered.insert(Of(row.run));
        break;
      }
    }
  }
}

std::set<Function> KnownHandlers() {
  std::set<Function> known;
  for (int code = 0; code < 256; ++code) {
    for (int first = 0; first < 256; ++first) {  // code 151 picks its handler by sub-code
      const HandlerEntry* entry = HandlerFor(uint8_t(code), std::string(1, char(first)));
      if (entry && entry->run) known.insert(Of(entry->run));
    }
  }
  for (const NoticeRow& row : NetNoticeRows()) known.insert(Of(row.run));
  for (const FamilyCode& family : kFamilyCodes) {
    for (const SubCodeRow& row : family.rows()) {
      // A row without a function is left out here as in NoteOne; counted as known, it could never
      // be reached.
      if (row.run) known.insert(Of(row.run));
    }
  }
  return known;
}

}  // namespace

void NoteDispatched(uint8_t code, const std::string& payload) {
  NoteOne(code, payload);
}

HandlerReach Reached() {
  return {entered.size(), KnownHandlers().size()};
}
