// The archives of the event system. A map's objects and its event pack are packed entries named
// by the map; each is looked up in a pair of archives, the newer one first.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "gfx/wb_file.h"

// Opens an archive under the data root; one that cannot be opened is logged and answers nullptr.
std::unique_ptr<Twb_MrgFile> OpenEventArchive(const char* name);

class EventArchivePair {
 public:
  // mismatchBox: the message box shown when an entry unpacks to another length than its header
  // gives.
  EventArchivePair(const char* newer, const char* older, const char* mismatchBox);

  // The entry of that name from the newer archive, else the older one, unpacked into `out`;
  // false when neither holds it (or it cannot be read). A length mismatch shows the box once,
  // is logged, and keeps what did unpack.
  bool ReadUnpacked(std::string_view name, std::string& out);

 private:
  std::unique_ptr<Twb_MrgFile> newer_, older_;
  const char* mismatchBox_;
  std::string packed_;  // kept between loads, so a load reuses its room
};
