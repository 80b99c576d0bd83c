#include "app/startup_files.h"

#include <string>

#include "gfx/wb_file.h"
#include "platform/files.h"
#include "platform/move_file.h"

namespace {

std::string OtherDatName() {
  return platform::ProgramFolder() + "Other.dat";
}

bool FileAtLeast(const std::string& name, int64_t size) {
  platform::File file;
  return file.Open(name, platform::File::Mode::Read) && file.Size() >= size;
}

}  // namespace

std::optional<OtherDat> ReadOtherDat() {
  std::string bytes;
  if (!platform::FileExists(OtherDatName()) || !platform::ReadWholeFile(OtherDatName(), bytes)) {
    return std::nullopt;
  }
  OtherDat result;
  result.fullScreen = !bytes.empty() && bytes[0] == 1;
  result.silentSwitch = bytes.size() > 1 && bytes[1] != 0;
  return result;
}

void WriteOtherDat(uint8_t byte0, uint8_t byte1) {
  const char bytes[2] = {char(byte0), char(byte1)};
  platform::WriteWholeFile(OtherDatName(), std::string_view(bytes, 2));
}

bool CheckExpansionFiles() {
  // The program folder with its separator, less its own name "zazor\".
  std::string root = platform::ProgramFolder();
  root.resize(root.size() >= 6 ? root.size() - 6 : 0);
  return FileAtLeast(root + "share\\role\\npc31.mrg", 36000000) &&
         FileAtLeast(root + "share\\role\\npc32.mrg", 30000000);
}

bool SwapUpdater() {
  static const char* const kPictures[] = {"BISP", "BUpdate", "ConD", "ConU", "FUD", "FUU",
                                          "LGD",  "LGU",     "SGD",  "SGU",  "SUD", "SUU"};
  for (const char* picture : kPictures) {
    if (!platform::FileExists(MainRoot + "ftp\\" + picture + ".bmp")) return false;
  }
  const std::string update = MainRoot + "Update.exe";
  const std::string fresh = MainRoot + "Update.b97";
  if (!platform::FileExists(fresh)) return true;
  bool result = true;
  if (platform::FileExists(update)) result = platform::DeleteFile(update);
  if (result) result = platform::MoveFile(fresh, update);
  return result;
}
