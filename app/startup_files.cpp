/*
 * Checks and maintains the files the client depends on at startup. The two checks differ in how
 * they fail: the expansion data check logs and returns false, while the required files check logs
 * and throws a DataFileError, which DataFileMessage turns into text for the player. The display
 * choices are two raw bytes read and written whole, and the updater swap reports its outcome by
 * its result alone.
 */
#include "app/startup_files.h"

#include <cstdio>
#include <exception>
#include <string>
#include <utility>

#include "base/file_log.h"
#include "base/item_table.h"
#include "gfx/wb_file.h"
#include "platform/files.h"
#include "platform/move_file.h"

namespace {

std::string OtherDatName() {
  return platform::ProgramFolder() + "Other.dat";
}

// A file that cannot be opened counts as too short, so callers need no separate existence check.
bool FileAtLeast(const std::string& name, int64_t size) {
  platform::File file;
  return file.Open(name, platform::File::Mode::Read) && file.Size() >= size;
}

}  // namespace

// An empty file still gives a result with both flags false; nullopt is kept for a missing or
// unreadable one.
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
  // Cuts six characters by length: "C:\games\zazor\" becomes "C:\games\". A shorter path becomes
  // empty instead of wrapping the size below zero.
  root.resize(root.size() >= 6 ? root.size() - 6 : 0);
  for (const auto& [name, size] : {std::pair{"share\\role\\npc31.mrg", 36000000},
                                   std::pair{"share\\role\\npc32.mrg", 30000000}}) {
    if (!FileAtLeast(root + name, size)) {
      char line[512];
      std::snprintf(line, sizeof line, "expansion data: %s%s is missing or shorter than %d bytes",
                    root.c_str(), name, size);
      WriteErrorLog(line);
      return false;
    }
  }
  return true;
}

void CheckRequiredFiles() {
  // Does not return: it logs and throws, so the code after a call may rely on the condition having
  // held.
  const auto refuse = [](const std::string& name, const std::string& reason, bool missing) {
    WriteErrorLog(name + ": " + reason);
    throw DataFileError(name + ": " + reason, name, missing);
  };
  const std::string items = "Dat\\Item3.dat";
  platform::File table;
  if (!table.Open(DataRoot + items, platform::File::Mode::Read)) refuse(items, "missing", true);
  // Zero needs its own test because 0 % kItemDefSize is 0 and an empty table would pass as whole
  // records.
  if (table.Size() <= 0 || table.Size() % int64_t(kItemDefSize) != 0) {
    refuse(items, "not whole item records", false);
  }
  const std::string pictures = "pic\\menu.mrg";
  // The archive reader would make a missing archive, empty.
  if (!platform::FileExists(DataRoot + pictures)) refuse(pictures, "missing", true);
  try {
    if (Twb_MrgFile(pictures).Count > 0) return;
  } catch (const DataFileError&) {  // logged by the reader
    // Passing the reader's error on unchanged keeps its file name and missing flag, and avoids a
    // second log entry.
    throw;
  } catch (const std::exception& error) {  // a name twice, or it cannot be opened
    refuse(pictures, error.what(), false);
  }
  refuse(pictures, "no pictures", false);
}

std::string DataFileMessage(const DataFileError& error) {
  std::string name = error.file;
  // Names may arrive with or without the data folder in front; the player sees them without it.
  if (name.starts_with(DataRoot)) name.erase(0, DataRoot.size());
  char text[512];
  std::snprintf(text, sizeof text,
                error.missing ? "找不到资料档 %s，游戏即将结束" : "资料档 %s 已损坏，游戏即将结束",
                name.c_str());
  return text;
}

bool SwapUpdater() {
  static const char* const kPictures[] = {"BISP", "BUpdate", "ConD", "ConU", "FUD", "FUU",
                                          "LGD",  "LGU",     "SGD",  "SGU",  "SUD", "SUU"};
  for (const char* picture : kPictures) {
    if (!platform::FileExists(MainRoot + "ftp\\" + picture + ".bmp")) return false;
  }
  const std::string update = MainRoot + "Update.exe";
  const std::string fresh = MainRoot + "Update.b97";
  // Nothing to install counts as success. Past this point the old updater is deleted first, and if
  // that fails the new one stays under its own name.
  if (!platform::FileExists(fresh)) return true;
  bool result = true;
  if (platform::FileExists(update)) result = platform::DeleteFile(update);
  if (result) result = platform::MoveFile(fresh, update);
  return result;
}
