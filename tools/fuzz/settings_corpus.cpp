/*
 * Collects the starting inputs for the settings loaders: well-formed files with lists of places to
 * damage, plus hand-made odd cases. The binary role files come from the client's own writers, run
 * first in a scratch folder; the other inputs are spelled out here byte by byte. All of them go
 * through one FileCorpus built on the table of loader names, so a name used here must match an
 * entry of that table. The corpus also supplies the count that is returned.
 */
#include "tools/fuzz/settings_corpus.h"

#include <cstdlib>
#include <string>

#include "app/game_set.h"
#include "app/resume_record.h"
#include "gfx/wb_file.h"
#include "platform/files.h"
#include "tests/support/temp_dir.h"
#include "tools/fuzz/file_corpus.h"
#include "tools/fuzz/settings_loaders.h"
#include "windows/chat/contact_files.h"

namespace {

constexpr int32_t kRoleId = 1234567;

// The binary per-role files as the client's own writers write them, in a scratch data folder.
struct WrittenFiles {
  std::string roleSettings, refused, friends, resume;
};

// The writers find their folders through the globals DataRoot and MainRoot, so both are set before
// the first write and cleared again before the return. Each file is read back into a string, so
// the result does not depend on the scratch folder.
WrittenFiles WriteWithTheClient() {
  const TempDir dir;
  dir.MakeDir("prlfile");
  DataRoot = MainRoot = dir.Path();
  WrittenFiles files;
  Twb_GameSet settings;
  settings.SetDefaults();
  settings.Save(GameSetFileName(kRoleId));
  platform::ReadWholeFile(GameSetFileName(kRoleId), files.roleSettings);
  WriteRefusedTalkers(kRoleId, {{"1001", "张三"}, {"1002", "李四"}});
  platform::ReadWholeFile(PrlFile("zqi%.10d.stp", kRoleId), files.refused);
  // One friend carries the plain mark and one a two-letter mark, so that the seed holds both kinds
  // of entry.
  WriteFriends(kRoleId, {{kPlainFriendMark, "王五", "2001"}, {"AB", "赵六", "2002"}});
  platform::ReadWholeFile(PrlFile("zqi%.11d.frd", kRoleId), files.friends);
  ResumeRecord record;
  record.serverAddress = "127.0.0.1";
  record.account = "player";
  record.password = "secret";
  record.actionKind = 3;
  SaveResumeRecord(record);
  platform::ReadWholeFile(MainRoot + "Resume.dat", files.resume);
  DataRoot.clear();
  MainRoot.clear();
  // The results of the reads are not looked at; an empty string stands for a file that was not
  // written or could not be read. Going on would give a loader a seed without content.
  if (files.roleSettings.empty() || files.refused.empty() || files.friends.empty() ||
      files.resume.empty()) {
    std::fprintf(stderr, "the client's writers wrote no settings files\n");
    std::exit(1);
  }
  return files;
}

// A notice file: the count, then records of a length byte and up to 49 bytes of text.
std::string Notices() {
  std::string bytes = FileLe16(2);
  for (const char* notice : {"被野狼打倒", "被张三打倒"}) {
    std::string record(50, '\0');
    // The length counts bytes, not characters. Text of more than 49 bytes would lengthen the
    // record and shift those behind it.
    record[0] = char(std::string(notice).size());
    record.replace(1, std::string(notice).size(), notice);
    bytes += record;
  }
  return bytes;
}

// Numbers at the ends of the integer range and past it, for each key of an ini file.
void IniNumbers(FileCorpus& corpus, const char* loader, const std::string& head,
                std::initializer_list<const char*> keys) {
  for (const char* key : keys) {
    int n = 0;  // the key names the input: a file's sections may be given one call each
    for (const char* value : {"-2147483648", "2147483647", "99999999999999999999", "-1", "0x10"}) {
      // For the key "Type" this makes "Type-0" to "Type-4", each a whole file with that one key
      // under its section head.
      corpus.Extra(loader, std::string(key) + "-" + std::to_string(n++),
                   head + key + "=" + value + "\r\n");
    }
  }
}

}  // namespace

int WriteSettingsCorpus(const std::string& folder) {
  FileCorpus corpus(folder, kSettingsLoaders);
  const WrittenFiles written = WriteWithTheClient();

  const std::string language = "[LanguageType]\r\nType=2\r\n";
  // Text has no fixed fields, so every second byte serves as one: offsets 0, 2, 4 and so on, below
  // the size.
  corpus.Valid("language-type", language, FieldsEvery(0, 2, language.size()));
  IniNumbers(corpus, "language-type", "[LanguageType]\r\n", {"Type"});

  const std::string text = "[ChineseTranslate]\r\nChineseType=1\r\n";
  corpus.Valid("text-setting", text, FieldsEvery(0, 2, text.size()));
  IniNumbers(corpus, "text-setting", "[ChineseTranslate]\r\n", {"ChineseType"});

  const std::string tests =
      "[SpWugon]\r\nSp_Wugon_Open=1\r\nSp_Wugon_ProcessTime=7\r\n"
      "[KongFuTest]\r\nPlaying_KongFuF_Open=1\r\nTest_KongFuFSPLV=12\r\n";
  corpus.Valid("test-settings", tests, FieldsEvery(0, 5, tests.size()));
  IniNumbers(corpus, "test-settings", "[SpWugon]\r\n", {"Sp_Wugon_ProcessTime"});
  IniNumbers(corpus, "test-settings", "[KongFuTest]\r\n", {"Test_KongFuFSPLV"});

  corpus.Valid("display-flags", std::string("\x01\x01", 2), {0, 1});
  corpus.Extra("display-flags", "empty", "");

  // Two proper lines, a lone separator, a line without a separator and a name of 300 bytes.
  const std::string servers = "示范服务器*127.0.0.1\r\n第二服务器*10.0.0.2\r\n*\r\n没有地址\r\n" +
                              std::string(300, 'x') + "*1.2.3.4\r\n";
  corpus.Valid("server-list", servers, FieldsEvery(0, 6, servers.size()));

  // The record's fields lie in its first 492 bytes, the material filters behind them.
  corpus.Valid("role-settings", written.roleSettings, FieldsEvery(0, 18, 492));
  // 300 bytes end inside the 492-byte record; 600 end 108 bytes into the filters.
  corpus.Extra("role-settings", "cut-in-the-record", written.roleSettings.substr(0, 300));
  corpus.Extra("role-settings", "cut-in-a-filter", written.roleSettings.substr(0, 600));

  const std::string notices = Notices();
  // Offsets 0 and 1 are the count, 2 and 3 the first record's length and first text byte; 52 and
  // 53 are the same in the second record, as 2 + 50 = 52.
  corpus.Valid("death-notices", notices, {0, 1, 2, 3, 52, 53});
  std::string music(22, '\0');
  music[0] = 1;
  // Must equal the length of the text placed from byte 2 on, here the five bytes of "song1".
  music[1] = 5;
  music.replace(2, 5, "song1");
  corpus.Valid("own-music", music, {0, 1, 2, 20});
  // The explicit length is needed: without it the string would end at the zero in the second byte.
  corpus.Valid("control-bar", std::string("\x01\x00\x01\x02", 4), {0, 1, 2, 3});

  corpus.Valid("refused-talkers", written.refused, FieldsEvery(0, 2, written.refused.size()));
  // Beside a full line stand one without a separator, a lone separator and a number with no name.
  // Offset 4 is the first separator, 5 the start of the name.
  corpus.Valid("refused-talkers-text", "1001*张三\r\n李四\r\n*\r\n1003*\r\n", {0, 4, 5, 10});
  corpus.Valid("friends", written.friends, FieldsEvery(0, 3, written.friends.size()));
  corpus.Valid("friends-text", "王五\r\n赵六\r\n" + std::string(40, 'n') + "\r\n", {0, 4, 6});

  corpus.Valid("resume-record", written.resume, FieldsEvery(0, 2, written.resume.size()));
  return corpus.Written();
}
