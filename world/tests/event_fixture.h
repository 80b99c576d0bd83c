// The event objects and pack over archives written into a fresh data folder: the tests write the
// entries first, then make the objects, which open the archives.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tests/support/temp_dir.h"
#include "tools/content_writer/event_writer.h"

class EventTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // An archive under "pic\" of entries (name, unpacked bytes), each LZSS-packed with its header
  // unless `packed` says they are packed already.
  void WriteArchive(const std::string& name, const std::map<std::string, std::string>& entries,
                    bool packed = false);
  // The objects of one map in "NpcMrg3" and its pack in "EvtMrg3".
  void WriteMap(const std::string& entry, const std::string& objects, const std::string& pack);
  // Cuts the last bytes off an archive under "pic\".
  void TruncateArchive(const std::string& name, size_t bytes);
  void MakeDirectory(const std::string& name) { dir_.MakeDir(name); }
  // Makes the event objects (and with them the pack) over the archives written.
  void Open();
  // The error log written since the last call.
  std::string NewErrors();

  std::vector<std::string> boxes;

 private:
  TempDir dir_;
  std::string savedRoot_;
  size_t errorsRead_ = 0;
};
