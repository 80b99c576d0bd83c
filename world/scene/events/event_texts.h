// One table of event texts: an index of (text id, length, offset) records over a body of
// scrambled texts, read whole from one archive entry and kept for the whole game.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class Twb_MrgFile;

struct TRusk_TextRecord {
  int32_t Id = 0;
  uint16_t Length = 0;
  int32_t Offset = 0;
};

class TRusk_TextTable {
 public:
  // The largest body a table takes; a longer one leaves the table empty.
  static constexpr int32_t kMaxBodySize = 16 << 20;

  // The entry of that name in the archive; an absent entry or archive leaves the table empty.
  void Load(Twb_MrgFile* archive, const char* entryName);
  // Reads a whole entry: [body size:4][packed size:4][count:4], count records of 10 bytes, then
  // a gzip stream of the packed size. A header, index or stream the entry cannot hold, a body
  // over kMaxBodySize or one that does not inflate to exactly its size leaves the table empty;
  // a record reaching past the body is dropped. Every refusal is logged under `name`.
  void Load(std::string_view entry, const char* name);

  // The first record of that id; nullptr when none.
  const TRusk_TextRecord* Find(int32_t id) const;
  // The stored (scrambled) bytes of a record of this table.
  std::string_view Stored(const TRusk_TextRecord& record) const {
    return std::string_view(body_).substr(size_t(record.Offset), record.Length);
  }
  size_t Count() const { return records_.size(); }

 private:
  std::vector<TRusk_TextRecord> records_;
  std::string body_;
};
