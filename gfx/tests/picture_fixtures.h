// A fixture that points DataRoot at a fresh folder with a "pic" folder in it, and the picture
// entry builders.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "gfx/tests/picture_entries.h"
#include "gfx/wb_file.h"
#include "tests/support/temp_dir.h"
#include "tools/content_writer/mrg_writer.h"

namespace picture_fixtures {

// DataRoot is a fresh folder holding an empty "pic" folder for the test's life.
class PictureFolderTest : public testing::Test {
 protected:
  PictureFolderTest() : savedRoot_(DataRoot) {
    DataRoot = dir_.Path();
    dir_.MakeDir("pic");
  }
  ~PictureFolderTest() override { DataRoot = savedRoot_; }

  // Writes an archive of (name, bytes) entries under DataRoot; relative is '/'-separated.
  std::string WriteArchive(const std::string& relative, const Entries& entries) {
    MrgWriter writer;
    for (const auto& [name, bytes] : entries) writer.Add(name, bytes);
    return dir_.Write(relative, writer.Build());
  }

  TempDir dir_;

 private:
  std::string savedRoot_;
};

}  // namespace picture_fixtures
