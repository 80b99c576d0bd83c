/*
 * Lays out a throwaway client installation on disk and points the whole process at it for the life
 * of a ShellFolder. The constructor changes the working folder, the program path, the locale
 * override and the message box hook; the destructor undoes these and empties the two root paths
 * before the folder itself goes. All of that is process-wide and the hook writes through one
 * shared pointer, so two ShellFolders must not be alive at once. The start-up files are written by
 * a separate call.
 */
#include "app/tests/shell_fixture.h"

#include <turbojpeg.h>
#include <unistd.h>

#include <filesystem>
#include <vector>

#include "base/globals.h"
#include "base/item_table.h"
#include "gfx/wb_file.h"
#include "gfx/wb_tpu_chin.h"
#include "platform/codepage.h"
#include "platform/files.h"
#include "platform/message_box_sdl.h"
#include "platform/surface.h"
#include "platform/sysinfo.h"
#include "tests/support/bytes.h"
#include "tools/content_writer/mrg_writer.h"

namespace {

std::vector<std::string>* collected = nullptr;

void CollectMessage(const std::string& text) {
  if (collected) collected->push_back(text);
}

}  // namespace

void FakeScreen::Present(platform::Surface& frame) {
  ++presents;
  const platform::LockedPixels pixels = frame.Lock();
  // The pitch is in bytes, so the row is found on a byte pointer and only then read as 16-bit
  // pixels.
  const auto* row = reinterpret_cast<const uint16_t*>(
      reinterpret_cast<const uint8_t*>(pixels.pixels) + size_t(frame.Height() / 2) * pixels.pitch);
  lastCentrePixel = row[frame.Width() / 2];
  frame.Unlock();
}

ShellFolder::ShellFolder() {
  dir.MakeDir("zazor");
  dir.MakeDir("share");
  char cwd[4096];
  if (getcwd(cwd, sizeof cwd)) savedWorkingFolder_ = cwd;
  if (chdir(Program().c_str()) != 0) std::abort();
  platform::SetProgramPathOverride(Program() + "client");
  InitFileRoots();
  platform::SetSystemLocaleOverride(true);
  collected = &messages;
  platform::SetMessageBoxHook(CollectMessage);
}

ShellFolder::~ShellFolder() {
  // The globals are freed while the hook, the overrides and the root paths still stand, so
  // whatever they do on the way out still meets the test's installation.
  FreeAllGlobals();
  platform::SetMessageBoxHook(nullptr);
  platform::SetSystemLocaleOverride(std::nullopt);
  platform::ClearScriptedAnswers();
  collected = nullptr;
  platform::SetProgramPathOverride("");
  DataRoot.clear();
  MainRoot.clear();
  // The process must be out of the folder before dir, a member, is destroyed after this body.
  if (!savedWorkingFolder_.empty() && chdir(savedWorkingFolder_.c_str()) != 0) std::abort();
}

void ShellFolder::WriteProgramFile(std::string_view name, std::string_view bytes) const {
  dir.Write("zazor/" + std::string(name), bytes);
}

void ShellFolder::WriteDataFile(std::string_view name, std::string_view bytes) const {
  dir.Write("share/" + std::string(name), bytes);
}

void ShellFolder::WriteStartupFiles() const {
  WriteDataFile("dat/Effect.dat", Bytes().I32(0));
  WriteDataFile("dat/DayLoginItem.dat", Bytes().I32(1).I32(1).U16(100).U16(2).Zeros(8));
  // The expansion archives only need their sizes; sparse files hold nothing.
  for (const auto& [name, size] :
       {std::pair{"share/role/npc31.mrg", 36000000}, std::pair{"share/role/npc32.mrg", 30000000}}) {
    // resize_file needs an existing file, so an empty one is written first and then stretched.
    std::filesystem::resize_file(dir.Write(name, ""), size);
  }
  for (const char* name :
       {"role/girl.pal", "role/boy01.pal", "role/boy02.pal", "dat/Npc3.Dat", "dat/Npc4.Dat"}) {
    WriteDataFile(name, "");
  }
  // What the client cannot start without: the item file's leading record, fonts of their sizes
  // (blank glyphs) and a picture archive for the widget kit.
  WriteDataFile("dat/Item3.dat", std::string(kItemDefSize, '\0'));
  for (const auto& [name, size] : {std::pair{"font/tatpc1.jpc", kSmallFontFileSize},
                                   std::pair{"font/tatpc2.jpc", kLargeFontFileSize}}) {
    std::filesystem::resize_file(dir.Write(std::string("share/") + name, ""), size);
  }
  WriteDataFile("pic/menu.mrg", MrgWriter().Add("blank", "").Build());
  // The skill tables, empty: a record count of 0.
  for (const char* name : {"dat/KFName.dat", "dat/KFLearn.dat", "dat/KFAtr.dat"}) {
    WriteDataFile(name, Bytes().U16(0));
  }
}

std::string SolidJpeg(int width, int height, uint8_t red, uint8_t green, uint8_t blue) {
  std::vector<uint8_t> rgb(size_t(width) * height * 3);
  for (size_t i = 0; i < rgb.size(); i += 3) {
    rgb[i] = red;
    rgb[i + 1] = green;
    rgb[i + 2] = blue;
  }
  tjhandle handle = tjInitCompress();
  unsigned char* jpeg = nullptr;
  unsigned long size = 0;
  // A pitch of 0 means tightly packed rows, and the null buffer makes the library allocate one,
  // hence tjFree. Full chroma at quality 95 keeps the colour close: a red of 254 instead of 255
  // still gives 31 in five bits.
  tjCompress2(handle, rgb.data(), width, 0, height, TJPF_RGB, &jpeg, &size, TJSAMP_444, 95, 0);
  std::string result(reinterpret_cast<const char*>(jpeg), size);
  tjFree(jpeg);
  tjDestroy(handle);
  return result;
}
