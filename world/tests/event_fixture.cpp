/*
 * Gives each event test a data folder of its own, packs test entries into archives there and
 * collects message boxes and new error-log text for checking. SetUp moves DataRoot and opens the
 * logs before a test makes any objects; TearDown frees the objects while the folder and the hook
 * are still in place.
 */
#include "world/tests/event_fixture.h"

#include <algorithm>

#include "base/file_log.h"
#include "base/globals.h"
#include "gfx/wb_file.h"
#include "platform/files.h"
#include "platform/sysinfo.h"
#include "tools/content_writer/lzss_encoder.h"
#include "tools/content_writer/mrg_writer.h"
#include "world/scene/events/event_objects.h"

namespace {

// The hook is a plain function without an object, so it finds the running test's list through this
// pointer, which is null between tests.
std::vector<std::string>* capturedEventBoxes = nullptr;

void CaptureEventBox(const std::string& text) {
  capturedEventBoxes->push_back(text);
}

}  // namespace

void EventTest::SetUp() {
  savedRoot_ = DataRoot;
  DataRoot = dir_.Path();
  dir_.MakeDir("pic");
  dir_.MakeDir("dat");  // the scene's ground drawer keeps its tables here
  OpenClientLogs(dir_.Path());
  capturedEventBoxes = &boxes;
  platform::SetMessageBoxHook(CaptureEventBox);
}

void EventTest::TearDown() {
  FreeAllGlobals();
  // The hook goes before the pointer is cleared, since it uses the pointer unchecked.
  platform::SetMessageBoxHook(nullptr);
  capturedEventBoxes = nullptr;
  DataRoot = savedRoot_;
}

void EventTest::WriteArchive(const std::string& name,
                             const std::map<std::string, std::string>& entries, bool packed) {
  MrgWriter archive;
  for (const auto& [entry, bytes] : entries) {
    archive.Add(entry, packed ? bytes : LzssEncode(bytes, true));
  }
  dir_.Write("pic/" + name, archive.Build());
}

void EventTest::WriteMap(const std::string& entry, const std::string& objects,
                         const std::string& pack) {
  WriteArchive("NpcMrg3.mrg", {{entry, objects}});
  WriteArchive("EvtMrg3.mrg", {{entry, pack}});
}

void EventTest::TruncateArchive(const std::string& name, size_t bytes) {
  const std::string archive = dir_.Read("pic/" + name);
  dir_.Write("pic/" + name, archive.substr(0, archive.size() - bytes));
}

void EventTest::Open() {
  Rusk_Objects.Create();
}

std::string EventTest::NewErrors() {
  std::string log;
  if (ErrorLogFile) platform::ReadWholeFile(ErrorLogFile->FileName(), log);
  // The lower bound keeps substr from throwing if the log is shorter than at the last call.
  const std::string fresh = log.substr(std::min(errorsRead_, log.size()));
  errorsRead_ = log.size();
  return fresh;
}
