/*
 * Checks file access that takes Windows-style paths, with backslashes and any letter case, on a
 * file system that may tell cases apart. ResolvePath maps such a path to the spelling found on
 * disk, and the open, copy, delete and existence calls are given the same kind of path here. Each
 * test that touches the disk works in its own temporary folder.
 */
#include "platform/files.h"

#include <gtest/gtest.h>

#include "tests/support/temp_dir.h"

namespace {

TEST(ResolvePath, MatchesEachComponentIgnoringCase) {
  TempDir dir;
  const std::string file = dir.Write("Dat/DirtyWord.dat", "x");
  EXPECT_EQ(platform::ResolvePath(dir.Path() + "dat\\DIRTYWORD.DAT"), file);
  EXPECT_TRUE(platform::FileExists(dir.Path() + "DAT\\dirtyword.Dat"));
  EXPECT_TRUE(platform::DirectoryExists(dir.Path() + "dAt"));
  // A folder is not a file, even though the name resolves.
  EXPECT_FALSE(platform::FileExists(dir.Path() + "dat"));
}

TEST(ResolvePath, KeepsTheSpellingOfWhatDoesNotExist) {
  TempDir dir;
  dir.MakeDir("Log");
  // Resolving goes as far as the disk matches: "log" becomes the existing "Log", while the rest
  // keeps the caller's spelling and only its separators change.
  EXPECT_EQ(platform::ResolvePath(dir.Path() + "log\\New\\ErrorLog_1.log"),
            dir.Path() + "Log/New/ErrorLog_1.log");
  platform::File file;
  ASSERT_TRUE(file.Open(dir.Path() + "LOG\\a.TXT", platform::File::Mode::Create));
  file.Close();
  EXPECT_EQ(dir.Read("Log/a.TXT"), "");
}

TEST(ResolvePath, KeepsABackslashThatIsTheTrailByteOfAChineseCharacter) {
  // 0x81 0x5C is one GBK character; only the real separator becomes '/'.
  EXPECT_EQ(platform::ResolvePath("x\\\x81\\y"), "x/\x81\\y");
}

TEST(File, ReadsWritesSeeksAndReportsSize) {
  TempDir dir;
  platform::File file;
  ASSERT_TRUE(file.Open(dir / "f.bin", platform::File::Mode::Create));
  ASSERT_TRUE(file.Write("abcdef", 6));
  EXPECT_EQ(file.Size(), 6);
  ASSERT_TRUE(file.Seek(2));
  // Zero-filled and longer than the 4 bytes left after position 2, so the short read leaves a
  // terminated string.
  char buffer[8] = {};
  EXPECT_EQ(file.Read(buffer, 8), 4u);
  EXPECT_STREQ(buffer, "cdef");
  EXPECT_FALSE(file.Seek(-1));
  EXPECT_FALSE(platform::File().Open(dir / "missing", platform::File::Mode::Read));
  // On POSIX systems a plain open for reading succeeds on a folder, so this refusal takes a check
  // of its own.
  EXPECT_FALSE(platform::File().Open(dir.Path(), platform::File::Mode::Read));
}

TEST(Folders, CopyDeleteAndRemoveOnlyEmptyFolders) {
  TempDir dir;
  dir.Write("a/one", "1");
  dir.MakeDir("b");
  // The last argument allows an existing target to be overwritten; the same copy with false fails
  // below because b/one is there by then.
  EXPECT_TRUE(platform::CopyFile(dir / "A\\ONE", dir / "b\\one", true));
  EXPECT_EQ(dir.Read("b/one"), "1");
  EXPECT_FALSE(platform::CopyFile(dir / "a\\one", dir / "b\\one", false));
  EXPECT_FALSE(platform::CopyFile(dir / "a", dir / "c", true));  // a folder is not copied
  // Refused while "one" is still inside; once that file is deleted the same call succeeds.
  EXPECT_FALSE(platform::RemoveDirectory(dir / "a"));
  EXPECT_TRUE(platform::DeleteFile(dir / "a\\one"));
  EXPECT_TRUE(platform::RemoveDirectory(dir / "a"));
  const auto names = platform::ListDirectory(dir / "b");
  EXPECT_EQ(names.size(), 3u);  // ".", ".." and "one"
}

TEST(ProgramPath, CanBeOverriddenForTests) {
  platform::SetProgramPathOverride("/g/ZazoR/client");
  // The folder is the path up to and including its last slash, so a file name can be appended
  // directly.
  EXPECT_EQ(platform::ProgramFolder(), "/g/ZazoR/");
  platform::SetProgramPathOverride("");
  EXPECT_FALSE(platform::ProgramPath().empty());
}

}  // namespace
