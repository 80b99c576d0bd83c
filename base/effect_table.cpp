/*
 * Reads effect definitions as raw records and decodes their fields on demand from fixed byte
 * offsets. After a load, the four parameter texts of each record are parsed into kind and value
 * pairs, which are written back into the record's own bytes. The counts and lists are therefore
 * derived data, and their accessors give the parsed result rather than what the file held there.
 */
#include "base/effect_table.h"

#include <algorithm>
#include <cstring>

#include "base/byte_order.h"
#include "base/errors.h"
#include "base/record_file.h"
#include "base/text_utils.h"

namespace {

// The record layout: offsets of the fields in a record.
constexpr size_t kIdAt = 0, kGroupAt = 4;
constexpr size_t kNameAt = 8, kNameWidth = 66;
constexpr size_t kTitleAt = 74, kTitleWidth = 322;
constexpr size_t kTextWidth = 256;
// The title's slot ends here: 74 + 322 = 396.
constexpr size_t kStartTextAt = 396;
// Five unused bytes follow the first parameter text.
constexpr size_t kParamTextAt[TEffectTB::kLists] = {652, 913, 1169, 1425};
// Four 32-bit counts, one for each list, fill the 16 bytes up to kListsAt.
constexpr size_t kCountsAt = 1681;
constexpr size_t kListsAt = 1697, kListBytes = 64, kParamBytes = 8;

void CheckList(int list) {
  if (list < 1 || list > TEffectTB::kLists) throw RangeError("TEffectTB: no parameter list");
}

// Lists count from 1 and entries from 0: list 2, entry 3 lies at 1697 + 64 + 24 = 1785. Both are
// checked first, so an offset never leaves the list area.
size_t ParamAt(int list, int index) {
  CheckList(list);
  if (index < 0 || index >= TEffectTB::kListCapacity)
    throw RangeError("TEffectTB: parameter index out of range");
  return kListsAt + size_t(list - 1) * kListBytes + size_t(index) * kParamBytes;
}

}  // namespace

int32_t TEffectTB::Id() const {
  return LoadLeI32(bytes_ + kIdAt);
}
int32_t TEffectTB::Group() const {
  return LoadLeI32(bytes_ + kGroupAt);
}
std::string TEffectTB::Name() const {
  return LoadFieldText(bytes_ + kNameAt, kNameWidth);
}
// The title's slot is wider than a length byte can span: at most 255 bytes.
std::string TEffectTB::Title() const {
  return LoadFieldText(bytes_ + kTitleAt, kTitleWidth);
}
std::string TEffectTB::StartText() const {
  return LoadFieldText(bytes_ + kStartTextAt, kTextWidth);
}

std::string TEffectTB::ParamText(int list) const {
  CheckList(list);
  return LoadFieldText(bytes_ + kParamTextAt[list - 1], kTextWidth);
}

int32_t TEffectTB::Count(int list) const {
  CheckList(list);
  return LoadLeI32(bytes_ + kCountsAt + size_t(list - 1) * 4);
}

TEffectParam TEffectTB::Param(int list, int index) const {
  const size_t at = ParamAt(list, index);
  return {LoadLeI32(bytes_ + at), LoadLeI32(bytes_ + at + 4)};
}

// Entries beyond the count keep what the file held.
void TEffectTB::SetList(int list, const TEffectParam* params, int32_t count) {
  // The caller keeps count within kListCapacity; the count is stored before the entries, and an
  // entry past the eighth raises RangeError.
  CheckList(list);
  StoreLe32(bytes_ + kCountsAt + size_t(list - 1) * 4, uint32_t(count));
  for (int i = 0; i < count; ++i) {
    const size_t at = ParamAt(list, i);
    StoreLe32(bytes_ + at, uint32_t(params[i].kind));
    StoreLe32(bytes_ + at + 4, uint32_t(params[i].value));
  }
}

bool TEffectTBManager::Load(const std::string& path) {
  std::string bytes;
  switch (ReadRecordFile(path, sizeof(TEffectTB), bytes, "Effect.dat")) {
    case RecordFileResult::Missing:
      return false;
    case RecordFileResult::Malformed:
      records_.clear();
      return false;
    case RecordFileResult::Loaded:
      break;
  }
  records_.resize(bytes.size() / sizeof(TEffectTB));
  // The records are plain bytes without padding, so one copy fills them all. An empty file is
  // skipped because data() of an empty vector may be null.
  if (!bytes.empty()) std::memcpy(records_.data(), bytes.data(), bytes.size());
  // Must follow the copy, which overwrites the counts and lists with the file's bytes.
  ParseParameters();
  return true;
}

const TEffectTB* TEffectTBManager::FindById(int32_t id) const {
  // With duplicate ids the earlier record wins. The pointer refers into the table, so a later Load
  // can invalidate it.
  for (const TEffectTB& record : records_)
    if (record.Id() == id) return &record;
  return nullptr;
}

// A parameter text, "AddMaxLife:100;AddNowLife:5": at most eight entries, up to the first empty
// one.
void TEffectTBManager::ParseParameters() {
  for (TEffectTB& record : records_) {
    for (int list = 1; list <= TEffectTB::kLists; ++list) {
      const std::string text = record.ParamText(list);
      TEffectParam params[TEffectTB::kListCapacity];
      int32_t count = 0;
      // "AddMaxLife:100;AddNowLife:5" gives {5, 100} and {6, 5}; the third field is empty and ends
      // the loop with count 2. Entries behind an empty one are not read.
      for (; count < TEffectTB::kListCapacity; ++count) {
        const std::string entry = NthField(text, count + 1, ";");
        if (entry.empty()) break;
        params[count] = {KindOfKeyword(NthField(entry, 1, ":")),
                         TextToInt(NthField(entry, 2, ":"))};
      }
      record.SetList(list, params, count);
    }
  }
}

int32_t TEffectTBManager::KindOfKeyword(std::string_view keyword) {
  for (size_t kind = 0; kind < EffectKeywords.size(); ++kind)
    if (EffectKeywords[kind] == keyword) return int32_t(kind);
  // The same kind as "nil"; an entry with an unknown keyword still takes its place in the list and
  // counts.
  return 0;
}
