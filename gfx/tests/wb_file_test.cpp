/*
 * Checks the archive reader on files built byte by byte in a temporary folder, and the choice of
 * the root folders from the program's path. An archive is an eight-byte header with the record
 * count and the size of the name block, then 13-byte records, the names and the data; a record
 * belongs to the name at the same place in sorted order. Names are opened relative to the
 * process-wide DataRoot, so the fixtures point it at their own folder and a guard puts the old
 * value back. Tests sharing a process therefore cannot run side by side.
 */
#include "gfx/wb_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/errors.h"
#include "platform/files.h"
#include "tests/support/bytes.h"
#include "tests/support/temp_dir.h"
#include "tools/content_writer/mrg_writer.h"

namespace {

// Keeps the roots and the program path of the process as they were.
class RootsGuard {
 public:
  RootsGuard() : data_(DataRoot), main_(MainRoot) {}
  ~RootsGuard() {
    DataRoot = data_;
    MainRoot = main_;
    platform::SetProgramPathOverride("");
  }

 private:
  std::string data_, main_;
};

class MrgFileTest : public testing::Test {
 protected:
  MrgFileTest() { DataRoot = dir_.Path(); }

  std::string Write(const std::string& bytes) { return dir_.Write("test.mrg", bytes); }
  static std::string ReadAll(Twb_MrgFile& file, int index) {
    // Needs the index of an existing entry: Size gives -1 for others, and a string of size_t(-1)
    // bytes cannot be made.
    std::string bytes(size_t(file.Size(index)), '\0');
    EXPECT_EQ(file.ReadAll(index, bytes.data()), int(bytes.size()));
    return bytes;
  }

  // As a member it copies the roots before the constructor's body changes DataRoot, and it
  // restores them after each test, failed ones included.
  RootsGuard roots_;
  TempDir dir_;
};

// Two records of four bytes each, "0123" and "4567", under the given name block.
std::string TwoRecords(const std::string& names, int records = 2) {
  Bytes b;
  b.I32(records).I32(int32_t(names.size()));
  // The fields are size, offset from the start of the data, read cursor and one more byte, 13
  // bytes in all.
  for (int i = 0; i < records; ++i) b.I32(4).I32(4 * i).I32(0).U8(0);
  b.Raw(names);
  // The digit equals the entry's offset, 4 * i, and three dots fill it up to four bytes: "0...",
  // "4..." and, with three records, "8...". The content thus tells which record was read.
  for (int i = 0; i < records; ++i) b.Raw(std::string(1, char('0' + 4 * i))).Raw("...");
  return b;
}

// The block lists "b" first, but the first record goes to "a", which sorts first. Lookup ignores
// case.
TEST_F(MrgFileTest, EntryIndexIsSortedNamePosition) {
  Twb_MrgFile file(Write(TwoRecords("b\r\na\r\n")));
  EXPECT_EQ(file.Count, 2);
  EXPECT_EQ(file.NamesSize, 6);
  // Header, two records of 13 bytes and the name block: 40.
  EXPECT_EQ(file.DataStart, 8 + 26 + 6);
  EXPECT_EQ(file.IndexOf("A"), 0);
  EXPECT_EQ(file.IndexOf("a"), 0);
  EXPECT_EQ(file.IndexOf("b"), 1);
  EXPECT_EQ(file.IndexOf("B"), 1);
  EXPECT_EQ(file.IndexOf("c"), -1);
  EXPECT_EQ(file.IndexOf(""), -1);  // the final line break adds no name
  EXPECT_EQ(ReadAll(file, 0), "0...");
  EXPECT_EQ(ReadAll(file, 1), "4...");
}

// A name block and what lookups in it must give: sorted[i] is found at index i, and each name in
// absent gives -1.
struct NameBlockCase {
  const char* name;
  std::string block;
  std::vector<std::string> sorted;  // the names in entry order
  std::vector<std::string> absent;
};
// Cases print as their name, so test names stay short and stable.
void PrintTo(const NameBlockCase& c, std::ostream* os) {
  *os << c.name;
}

class NameBlockTest : public MrgFileTest, public testing::WithParamInterface<NameBlockCase> {};

TEST_P(NameBlockTest, NamesAndIndexes) {
  const NameBlockCase& c = GetParam();
  // The record count stays at three while the blocks hold two to four names, so the two numbers
  // need not agree for an archive to open.
  Twb_MrgFile file(Write(TwoRecords(c.block, 3)));
  for (size_t i = 0; i < c.sorted.size(); ++i) EXPECT_EQ(file.IndexOf(c.sorted[i]), int(i));
  for (const std::string& name : c.absent) EXPECT_EQ(file.IndexOf(name), -1) << name;
}

// CR LF, a lone CR and a lone LF each end a line, so "c\rb\na" holds three names. The block with
// the zero byte passes its length of 6, as a plain literal would stop at the zero and lose the "c"
// that must not be found. The case names become part of the test names, so they must be unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Lines, NameBlockTest,
    testing::Values(
        NameBlockCase{"EmptyLineIsAName", "a\r\n\r\nb", {"", "a", "b"}, {}},
        NameBlockCase{"LoneCrAndLf", "c\rb\na", {"a", "b", "c"}, {}},
        NameBlockCase{"NulEndsTheBlock", std::string("b\r\na\0c", 6), {"a", "b"}, {"c"}},
        NameBlockCase{"DigitsBeforeLetters", "z\r\n9\r\nM", {"9", "M", "z"}, {"n"}},
        // Names beyond the records have an index but no entry.
        NameBlockCase{"MoreNamesThanRecords", "a\r\nb\r\nc\r\nd", {"a", "b", "c", "d"}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MrgFileTest, NameWithoutRecordIsOutOfRange) {
  Twb_MrgFile file(Write(TwoRecords("a\r\nb\r\nc")));
  EXPECT_EQ(file.IndexOf("c"), 2);
  // The third name gets index 2 although records exist only for 0 and 1; callers see this as a
  // size of -1, not as a failed lookup.
  EXPECT_EQ(file.Size(2), -1);
}

TEST_F(MrgFileTest, DuplicateNamesFailTheOpening) {
  // The first two blocks hold the empty name twice: the last line break adds no name, but the
  // empty line before it does. The third pair differs only in case, which counts as equal.
  for (const char* block : {"a\r\n\r\nb\r\n\r\n", "\r\n\r\n", "Mask3\r\nMASK3"}) {
    const std::string path = Write(TwoRecords(block, 3));
    try {
      Twb_MrgFile file(path);
      ADD_FAILURE() << "opened " << testing::PrintToString(std::string(block));
    } catch (const ListError& e) {
      EXPECT_STREQ(e.what(), "String list does not allow duplicates");
    }
  }
}

// The bytes of a file that must not open, with the name its test is shown under.
struct MalformedCase {
  const char* name;
  std::string bytes;
};
// Cases print as their name, so test names stay short and stable.
void PrintTo(const MalformedCase& c, std::ostream* os) {
  *os << c.name;
}

class MalformedArchiveTest : public MrgFileTest,
                             public testing::WithParamInterface<MalformedCase> {};

// Another type of exception is not caught here and fails the test, so the type is checked as well
// as the text.
TEST_P(MalformedArchiveTest, FailsWithStreamErrorNamingTheDamagedFile) {
  const std::string path = Write(GetParam().bytes);
  try {
    Twb_MrgFile file(path);
    ADD_FAILURE() << "opened";
  } catch (const DataFileError& e) {
    const std::string what = e.what();
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(what.rfind("Stream read error: ", 0), 0u) << what;
    EXPECT_NE(what.find(path), std::string::npos) << what;
    EXPECT_EQ(e.file, path);
    // The flag tells a file that is there but damaged from one that is absent.
    EXPECT_FALSE(e.missing);
  }
}

// One directory record with its cursor at 0, for cases where size or offset is out of bounds.
std::string Record(int32_t size, int32_t offset) {
  return Bytes{}.I32(size).I32(offset).I32(0).U8(0);
}

// The zeros after the bad numbers keep the file from failing merely for being short. The bounds
// are missed by one where possible: in "a1234" one byte is the name and four are data, so size 5
// at offset 0 and size 1 at offset 4 both end at 5. The huge count times 13 would overflow 32
// bits.
INSTANTIATE_TEST_SUITE_P(
    Headers, MalformedArchiveTest,
    testing::Values(
        MalformedCase{"EmptyFile", ""}, MalformedCase{"HalfHeader", Bytes{}.I32(0)},
        MalformedCase{"NegativeCount", Bytes{}.I32(-1).I32(0).Zeros(64)},
        MalformedCase{"NegativeNamesSize", Bytes{}.I32(0).I32(-8).Zeros(64)},
        MalformedCase{"HugeCount", Bytes{}.I32(0x7FFFFFFF).I32(0).Zeros(64)},
        MalformedCase{"HugeNamesSize", Bytes{}.I32(1).I32(0x7FFFFFF0).Zeros(64)},
        MalformedCase{"NamesPastTheEnd", Bytes{}.I32(0).I32(9).Raw("12345678")},
        MalformedCase{"TruncatedDirectory", Bytes{}.I32(2).I32(4).Raw(Record(1, 0)).Raw("a\r\nb")},
        MalformedCase{"EntryPastTheEnd", Bytes{}.I32(1).I32(1).Raw(Record(5, 0)).Raw("a1234")},
        MalformedCase{"EntryOffsetPastTheEnd",
                      Bytes{}.I32(1).I32(1).Raw(Record(1, 4)).Raw("a1234")},
        MalformedCase{"NegativeEntrySize", Bytes{}.I32(1).I32(1).Raw(Record(-1, 0)).Raw("a1")},
        MalformedCase{"NegativeEntryOffset", Bytes{}.I32(1).I32(1).Raw(Record(1, -1)).Raw("a1")}),
    [](const auto& info) { return std::string(info.param.name); });

// The archives the client goes on without: a damaged one is null, a missing one empty.
TEST_F(MrgFileTest, OptionalArchivesLeaveOutTheDamaged) {
  // The three fail in different ways: a bad header, a repeated name, which raises the list's error
  // and not a file error, and an entry past the end. Each must turn into null.
  for (const std::string& damaged :
       {Bytes{}.I32(-1).I32(0).Zeros(64).str(), TwoRecords("a\r\na\r\n", 3),
        Bytes{}.I32(1).I32(1).Raw(Record(5, 0)).Raw("a1234").str()})
    EXPECT_EQ(OpenOptionalArchive(Write(damaged)), nullptr);
  const std::unique_ptr<Twb_MrgFile> missing = OpenOptionalArchive(dir_ / "new.mrg");
  ASSERT_NE(missing, nullptr);
  EXPECT_EQ(missing->Count, 0);
}

TEST_F(MrgFileTest, NameBlockWithoutEntriesIsNotRead) {
  Twb_MrgFile file(Write(Bytes{}.I32(0).I32(3).Raw("a\r\n")));
  // The names are skipped but still counted: 8 + 0 + 3.
  EXPECT_EQ(file.DataStart, 11);
  EXPECT_EQ(file.IndexOf("a"), -1);
}

TEST_F(MrgFileTest, MissingArchiveIsCreatedEmpty) {
  {
    // The inner scope ends the archive object before its file is read back. The eight zero bytes
    // found there are a header with no records and no names.
    Twb_MrgFile file("new.mrg");
    EXPECT_EQ(file.Count, 0);
    EXPECT_EQ(file.DataStart, 8);
    EXPECT_EQ(file.IndexOf("x"), -1);
  }
  EXPECT_EQ(dir_.Read("new.mrg"), std::string(8, '\0'));
}

TEST_F(MrgFileTest, ArchiveThatCannotBeCreatedFails) {
  // Parent folders are not created on the way, so the failure comes from making the file and has
  // its own error type.
  EXPECT_THROW(Twb_MrgFile("no-such-folder/new.mrg"), InOutError);
}

// The root is put in front unless the name already contains it, at any position and in the same
// case.
TEST_F(MrgFileTest, NameGetsDataRootUnlessItContainsIt) {
  DataRoot = dir_ / "share/";
  dir_.MakeDir("share/pic");
  // The last case has the root put before an absolute path, which gives a folder nested below
  // share. It has to exist beforehand, since opening creates only the file.
  dir_.MakeDir("share" + dir_.Path() + "SHARE");
  const std::string upper = dir_.Path() + "SHARE/c.mrg";
  struct Case {
    std::string name;
    std::string opened;
  };
  const Case cases[] = {
      {"pic\\menu.mrg", DataRoot + "pic\\menu.mrg"},
      {DataRoot + "pic/a.mrg", DataRoot + "pic/a.mrg"},
      {"/" + DataRoot + "pic/b.mrg", "/" + DataRoot + "pic/b.mrg"},  // contained, not a prefix
      {upper, DataRoot + upper},                                     // the test minds case
  };
  for (const Case& c : cases) {
    Twb_MrgFile file(c.name);
    // The name is kept as composed, with the backslash of the first case unchanged.
    EXPECT_EQ(file.FileName, c.opened);
    EXPECT_TRUE(platform::FileExists(c.opened)) << c.opened;
  }
}

// Readers position an entry before reading it; until then the cursor is whatever was stored.
TEST_F(MrgFileTest, UnpositionedCursorIsTheStoredOne) {
  const auto archive = [](int32_t cursor) {
    return Bytes{}.I32(1).I32(1).I32(4).I32(0).I32(cursor).U8(0).Raw("a").Raw("wxyz").str();
  };
  {
    // The stored cursor is an offset in the file, while Tell counts from the entry. The data
    // starts at 8 + 13 + 1 = 22, so a stored 24 is position 2.
    Twb_MrgFile file(Write(archive(22 + 2)));
    EXPECT_EQ(file.Tell(0), 2);
    char bytes[2];
    file.ReadNext(0, bytes, 2);
    EXPECT_EQ(std::string(bytes, 2), "yz");
  }
  Twb_MrgFile file(Write(archive(INT32_MIN)));
  // The stored cursor is not checked at opening. Taking 22 from INT32_MIN leaves the 32-bit range,
  // so Tell fails, and a read from there lies before the file.
  EXPECT_THROW(file.Tell(0), RangeError);
  char byte;
  EXPECT_THROW(file.ReadNext(0, &byte, 1), StreamError);
}

// Two ten-byte entries stored one after the other, with helpers that check the returned count as
// they read.
class MrgReadTest : public MrgFileTest {
 protected:
  MrgReadTest()
      : file_(Write(MrgWriter().Add("one", "ABCDEFGHIJ").Add("two", "0123456789").Build())),
        one_(file_.IndexOf("one")),
        two_(file_.IndexOf("two")) {}

  // Reads on from where the entry's cursor stands and moves it by count.
  std::string Next(int index, int count) {
    std::string bytes(size_t(count), '\0');
    EXPECT_EQ(file_.ReadNext(index, bytes.data(), count), count);
    return bytes;
  }
  // Moves the entry's cursor to position first, so a following Next goes on after these bytes.
  std::string At(int index, int count, int position) {
    std::string bytes(size_t(count), '\0');
    EXPECT_EQ(file_.ReadAt(index, bytes.data(), count, position), count);
    return bytes;
  }

  // Must stay declared before the indexes, whose initialisers look names up in it.
  Twb_MrgFile file_;
  int one_, two_;
};

// The reads are interleaved on purpose: "one" goes 0, 4, 8 and "two" goes 2, 6, 8, and a shared
// cursor would mix them up.
TEST_F(MrgReadTest, EveryEntryKeepsItsOwnCursor) {
  EXPECT_EQ(At(one_, 4, 0), "ABCD");
  EXPECT_EQ(At(two_, 4, 2), "2345");
  EXPECT_EQ(Next(one_, 4), "EFGH");
  EXPECT_EQ(Next(two_, 2), "67");
  EXPECT_EQ(file_.Tell(one_), 8);
  EXPECT_EQ(file_.Tell(two_), 8);
}

TEST_F(MrgReadTest, SeekAndReadAllMoveTheCursor) {
  file_.Seek(one_, 3);
  EXPECT_EQ(file_.Tell(one_), 3);
  EXPECT_EQ(Next(one_, 2), "DE");
  // The cursor stands at 5 here, yet the whole entry comes back: ReadAll starts at the entry's
  // beginning and leaves the cursor at its end.
  EXPECT_EQ(ReadAll(file_, one_), "ABCDEFGHIJ");
  EXPECT_EQ(file_.Tell(one_), file_.Size(one_));
}

// Reads are bounded by the file and not by the entry. Position 18 of "one" is byte 8 of "two", as
// "one" is 10 bytes long.
TEST_F(MrgReadTest, ReadsRunOnIntoTheNextEntry) {
  file_.Seek(one_, 8);
  EXPECT_EQ(Next(one_, 4), "IJ01");
  EXPECT_EQ(At(one_, 2, 18), "89");
}

TEST_F(MrgReadTest, ReadsOutsideTheFileFailAndKeepTheCursor) {
  // This puts the cursor of the last entry at 10, which is also the end of the file, so one more
  // byte is too many.
  EXPECT_EQ(At(two_, 2, 8), "89");
  char buffer[16];
  const auto expectRefused = [&](auto read) {
    EXPECT_THROW(read(), StreamError);
    EXPECT_EQ(file_.Tell(two_), 10);
  };
  expectRefused([&] { file_.ReadNext(two_, buffer, 1); });
  expectRefused([&] { file_.ReadAt(two_, buffer, 11, 0); });
  // Position -1 would fall on the last byte of "one", inside the file, and is refused all the
  // same. The cursor must stay at 10 and not take over the refused position.
  expectRefused([&] { file_.ReadAt(two_, buffer, 1, -1); });
  expectRefused([&] { file_.ReadAt(two_, buffer, -1, 0); });
  expectRefused([&] { file_.ReadNext(two_, buffer, -4); });
  expectRefused([&] { file_.Seek(two_, -1); });
}

TEST_F(MrgReadTest, IndexOutOfRangeReadsNothing) {
  // With two entries, 2 is the first index past the end. Such calls do not throw: sizes and
  // positions are -1, reads give 0 and leave the buffer alone, and Seek does nothing.
  for (int index : {-1, 2, 1000}) {
    char buffer[4] = {'x', 'x', 'x', 'x'};
    EXPECT_EQ(file_.Size(index), -1);
    EXPECT_EQ(file_.Tell(index), -1);
    EXPECT_EQ(file_.ReadAt(index, buffer, 4, 0), 0);
    EXPECT_EQ(file_.ReadNext(index, buffer, 4), 0);
    EXPECT_EQ(file_.ReadAll(index, buffer), 0);
    file_.Seek(index, 0);
    EXPECT_EQ(std::string(buffer, 4), "xxxx");
  }
}

TEST_F(MrgReadTest, TwoObjectsOnOneFileDoNotDisturbEachOther) {
  // FileName already contains the root, so it opens the same file again without a second prefix.
  Twb_MrgFile other(file_.FileName);
  EXPECT_EQ(At(one_, 2, 0), "AB");
  char byte;
  other.ReadAt(two_, &byte, 1, 5);
  EXPECT_EQ(Next(one_, 2), "CD");
}

// Several names may share one entry's bytes: the generator stores a set many looks share once.
TEST_F(MrgFileTest, AliasesReadTheirEntrysBytesStoredOnce) {
  const std::string bytes = MrgWriter()
                                .Add("m", "ABCDEFGHIJ")
                                .Add("z", "0123")
                                .AddAlias("a", "m")
                                .AddAlias("x", "m")
                                .Build();
  // Four records for four names, 4 * 3 bytes of names with their line breaks, and 10 + 4 bytes of
  // data: the aliases add no data.
  EXPECT_EQ(bytes.size(), size_t(8 + 13 * 4 + 12 + 14));
  Twb_MrgFile file(Write(bytes));
  for (const char* name : {"a", "m", "x"})
    EXPECT_EQ(ReadAll(file, file.IndexOf(name)), "ABCDEFGHIJ");
  EXPECT_EQ(ReadAll(file, file.IndexOf("z")), "0123");
  // Each name keeps its own cursor.
  char byte;
  file.ReadAt(file.IndexOf("a"), &byte, 1, 2);
  EXPECT_EQ(file.Tell(file.IndexOf("a")), 3);
  EXPECT_EQ(file.Tell(file.IndexOf("x")), 10);
  // "M" clashes with "m" because names are compared without case, and an alias needs its target to
  // be present already.
  EXPECT_THROW(MrgWriter().Add("m", "1").AddAlias("M", "m"), std::invalid_argument);
  EXPECT_THROW(MrgWriter().AddAlias("a", "m"), std::invalid_argument);
}

// --- Roots ---

class FileRootsTest : public testing::Test {
 protected:
  // Acts as if the program "client" lay in the given folder, which must end with a slash, then
  // sets the roots from that path. This step also moves content files, so a test lays out its
  // folders before calling it.
  void RunFrom(const std::string& programFolder) {
    platform::SetProgramPathOverride(dir_.Path() + programFolder + "client");
    InitFileRoots();
  }
  bool Exists(const std::string& name) const { return platform::FileExists(dir_ / name); }
  bool FolderExists(const std::string& name) const {
    return platform::DirectoryExists(dir_ / name);
  }

  RootsGuard roots_;
  TempDir dir_;
};

// The path is cut at the first "zazor" in any case, and share/ or zazor/ is put in its place;
// whatever followed, such as bin/, is dropped. Without a match both roots are the program's
// folder. The temporary folder's own path must not contain that word, or it would match first.
TEST_F(FileRootsTest, RootsFromTheProgramPath) {
  struct Case {
    const char* folder;
    const char* data;
    const char* main;
  };
  const Case cases[] = {
      {"g/ZazoR/", "g/share/", "g/zazor/"},
      {"Game/zazoR/", "Game/share/", "Game/zazor/"},
      {"g/Zazor/bin/", "g/share/", "g/zazor/"},
      {"d/ZAZOR/x/ZazoR/", "d/share/", "d/zazor/"},  // the first occurrence counts
      {"g/Client/", "g/Client/", "g/Client/"},
  };
  for (const Case& c : cases) {
    RunFrom(c.folder);
    EXPECT_EQ(DataRoot, dir_ / c.data) << c.folder;
    EXPECT_EQ(MainRoot, dir_ / c.main) << c.folder;
  }
}

TEST_F(FileRootsTest, ContentFoldersMoveToTheDataRoot) {
  dir_.Write("g/ZazoR/pic/a.mrg", "new");
  dir_.Write("g/share/pic/a.mrg", "old");  // replaced
  dir_.Write("g/ZazoR/pic/menu.mrg", "m");
  dir_.Write("g/ZazoR/dat/ab", "short name");
  dir_.Write("g/ZazoR/dat/Effect.dat", "e");
  dir_.MakeDir("g/share/dat");
  dir_.Write("g/ZazoR/role/sub/x.mrg", "x");
  dir_.Write("g/ZazoR/role/r.mrg", "r");
  // The target exists, so the sub-folder's file stays behind because sub-folders are skipped and
  // not for want of a place to go. The same holds for share/other below, where only the folder's
  // name decides.
  dir_.MakeDir("g/share/role/sub");
  dir_.Write("g/ZazoR/sound/s.wav", "no target folder");
  dir_.Write("g/ZazoR/other/o.mrg", "not a content folder");
  dir_.MakeDir("g/share/other");

  RunFrom("g/ZazoR/");

  EXPECT_EQ(dir_.Read("g/share/pic/a.mrg"), "new");
  EXPECT_TRUE(Exists("g/share/pic/menu.mrg"));
  // The source folder goes once it is emptied, while dat and role stay because something is left
  // in them.
  EXPECT_FALSE(FolderExists("g/ZazoR/pic"));
  EXPECT_TRUE(Exists("g/share/dat/Effect.dat"));
  EXPECT_TRUE(Exists("g/ZazoR/dat/ab"));
  EXPECT_FALSE(Exists("g/share/dat/ab"));
  EXPECT_TRUE(Exists("g/share/role/r.mrg"));
  EXPECT_TRUE(Exists("g/ZazoR/role/sub/x.mrg"));  // sub-folders are not copied
  EXPECT_FALSE(Exists("g/ZazoR/role/r.mrg"));
  EXPECT_TRUE(Exists("g/ZazoR/sound/s.wav"));
  EXPECT_TRUE(Exists("g/ZazoR/other/o.mrg"));
  EXPECT_FALSE(Exists("g/share/other/o.mrg"));
}

TEST_F(FileRootsTest, NothingMovesOutsideZazor) {
  dir_.Write("g/Client/pic/a.mrg", "a");
  // With a target folder ready, only the program's path can be what keeps the file in place.
  dir_.MakeDir("g/share/pic");
  RunFrom("g/Client/");
  EXPECT_TRUE(Exists("g/Client/pic/a.mrg"));
}

TEST_F(FileRootsTest, ArchivesOpenUnderTheDataRoot) {
  dir_.Write("g/share/pic/menu.mrg", MrgWriter().Add("x", "1").Build());
  dir_.MakeDir("g/ZazoR");
  RunFrom("g/ZazoR/");
  Twb_MrgFile file("pic\\menu.mrg");
  // Finding the entry proves that the prepared file was opened, as a newly created archive would
  // hold no names.
  EXPECT_EQ(file.IndexOf("X"), 0);
}

}  // namespace
