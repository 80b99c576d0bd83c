// The settings files' target: the small files the client reads at start and per role, and
// writes back where it writes them (see settings_loaders.h). Each input gets a fresh
// installation (program and data folder, the working folder the program's) holding only the
// file picked, and the loader runs as the client runs it; the client catches nothing here, so
// anything thrown ends the run.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "app/game_set.h"
#include "app/resume_record.h"
#include "app/settings_files.h"
#include "app/startup_files.h"
#include "app/tests/shell_fixture.h"
#include "base/globals.h"
#include "gfx/wb_file.h"
#include "net/commute.h"
#include "net/msg_sender.h"
#include "platform/files.h"
#include "tools/fuzz/file_loaders.h"
#include "tools/fuzz/fuzz_target.h"
#include "tools/fuzz/settings_loaders.h"
#include "ui/ports/men_port.h"
#include "ui/server_ini.h"
#include "ui/wb_menu.h"
#include "windows/chat/contact_files.h"
#include "windows/chat/control_form.h"

namespace {

int32_t RoleId() {
  return Reach<MenPort>().OwnMan().id;
}

void Put(const std::string& name, std::string_view file) {
  if (!platform::WriteWholeFile(name, file)) {
    std::fprintf(stderr, "cannot write %s\n", name.c_str());
    std::abort();
  }
}

void LanguageType(std::string_view file) {
  Put(DataRoot + "version\\PLOVEVer.ini", file);
  ReadLanguageType();
}

void TextSetting(std::string_view file) {
  Put(MainRoot + "GameSetting.ini", file);
  LoadGameSetting();
  SaveGameSetting();  // at shutdown
}

void TestSettings(std::string_view file) {
  Put("setting\\Setting.ini", file);  // the working folder's
  LoadTestSettings();
}

void DisplayFlags(std::string_view file) {
  Put(MainRoot + "Other.dat", file);
  if (const std::optional<OtherDat> other = ReadOtherDat())
    WriteOtherDat(other->fullScreen, other->silentSwitch);  // at shutdown
}

void ServerList(std::string_view file) {
  Put(platform::ProgramFolder() + "server.ini", file);
  ReadServerIni(100);
}

// The per-role settings as the game stage reads them and the shutdown writes them, with the
// control bar they restore and the connection they report to.
void LoadRoleSettings() {
  Commute.Create();
  MsgSender.Create();
  MenuHandler.Create();
  ControlForm.Create();
  Twb_GameSet& settings = GameSet.Create();
  settings.Load(GameSetFileName(RoleId()));
  settings.Save(GameSetFileName(RoleId()));
}

void RoleSettings(std::string_view file) {
  Put(GameSetFileName(RoleId()), file);
  LoadRoleSettings();
}

void DeathNotices(std::string_view file) {
  Put(PrlFile("Die%.10d.note", RoleId()), file);
  LoadRoleSettings();
}

void OwnMusic(std::string_view file) {
  Put(PrlFile("music%d.set", RoleId()), file);
  LoadRoleSettings();
}

void ControlBar(std::string_view file) {
  Put(PrlFile("Menu%d.set", RoleId()), file);
  LoadRoleSettings();
}

// The contact window reads the lists and writes them back whole.
void RefusedTalkers(std::string_view file) {
  Put(PrlFile("zqi%.10d.stp", RoleId()), file);
  WriteRefusedTalkers(RoleId(), ReadRefusedTalkers(RoleId(), ContactReader::Window).entries);
}

void RefusedTalkersText(std::string_view file) {
  Put(PrlFile("zqi%.10d.txt", RoleId()), file);
  WriteRefusedTalkers(RoleId(), ReadRefusedTalkers(RoleId(), ContactReader::Settings).entries);
}

void Friends(std::string_view file) {
  Put(PrlFile("zqi%.11d.frd", RoleId()), file);
  WriteFriends(RoleId(), ReadFriends(RoleId(), ContactReader::Window).entries);
}

void FriendsText(std::string_view file) {
  Put(PrlFile("zqi%.11d.txt", RoleId()), file);
  WriteFriends(RoleId(), ReadFriends(RoleId(), ContactReader::Settings).entries);
}

void Resume(std::string_view file) {
  Put(MainRoot + "Resume.dat", file);
  ResumeRecord record = LoadResumeRecord();
  SaveResumeRecord(record);
  record.ForgetCredentials();
}

constexpr FileLoader kLoaders[] = {
    {"language-type", LanguageType},
    {"text-setting", TextSetting},
    {"test-settings", TestSettings},
    {"display-flags", DisplayFlags},
    {"server-list", ServerList},
    {"role-settings", RoleSettings},
    {"death-notices", DeathNotices},
    {"own-music", OwnMusic},
    {"control-bar", ControlBar},
    {"refused-talkers", RefusedTalkers},
    {"refused-talkers-text", RefusedTalkersText},
    {"friends", Friends},
    {"friends-text", FriendsText},
    {"resume-record", Resume},
};

LoaderRuns& Runs() {
  static LoaderRuns runs(kLoaders, kSettingsLoaders);
  return runs;
}

void Run(std::string_view input) {
  ShellFolder folder;  // its end frees every global
  for (const char* name : {"share/prlfile", "share/version", "zazor/setting"})
    folder.dir.MakeDir(name);
  Runs().Run(input);
}

}  // namespace

const FuzzTarget& TheTarget() {
  static const FuzzTarget target{PrepareLoaders<Runs>, Run, ReportLoaders<Runs>};
  return target;
}
