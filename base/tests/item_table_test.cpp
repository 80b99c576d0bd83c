/*
 * Exercises the item table from single record fields up to loading whole files, along with the
 * suit stones, item records and fixed id lists kept beside it. Test records are built with the
 * setters, masked as the files store them, written to a temporary folder and loaded; lookups by id
 * or name then return slot numbers. Slot 0 stands for "not found", so items start at slot 1. The
 * tables are globals, and tests that create them free them again so that no state reaches the next
 * test.
 */
#include "base/item_table.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "base/byte_order.h"
#include "base/globals.h"
#include "base/item_classes.h"
#include "base/item_records.h"
#include "base/suit_stones.h"
#include "tests/support/bytes.h"
#include "tests/support/temp_dir.h"

namespace {

ItemDef Item(uint16_t id, const char* name) {
  ItemDef def;
  def.SetId(id).SetName(name);
  return def;
}

// Records as the item files store them: masked.
std::string File(std::vector<ItemDef> records) {
  // The records arrive by value, so masking them here leaves the caller's own records plain.
  std::string file;
  for (ItemDef& r : records) {
    MaskItemRecord(r);
    file.append(reinterpret_cast<const char*>(r.bytes), kItemDefSize);
  }
  return file;
}

class ItemTableTest : public ::testing::Test {
 protected:
  void SetUp() override { ItemTable.Create(); }
  void TearDown() override { FreeAllGlobals(); }
};

TEST_F(ItemTableTest, TheFirstRecordOfAnIdWinsUnlessALaterOneIsNamed) {
  // The three records take slots 1, 2 and 3. The unnamed one fills slot 2 but leaves the id on
  // slot 1; only the named third record moves it.
  ItemTable->Add(Item(500, "a"));
  ItemTable->Add(Item(500, ""));
  EXPECT_EQ(ItemIndexOf(500), 1);
  ItemTable->Add(Item(500, "c"));
  EXPECT_EQ(ItemIndexOf(500), 3);
  uint16_t index = 99;
  EXPECT_EQ(GetItemDef(500, index).Name(), "c");
  EXPECT_EQ(index, 3);
}

TEST_F(ItemTableTest, AnUnknownIdResolvesToTheEmptySlot) {
  // The value 99 is no expected answer, so the 0 below proves that the lookup wrote the index.
  uint16_t index = 99;
  EXPECT_EQ(GetItemDef(7, index).Id(), 0);
  EXPECT_EQ(index, 0);
  FreeAllGlobals();
  EXPECT_EQ(ItemIndexOf(7), 0);  // before the table exists
  EXPECT_EQ(FindItemByName("x"), 0);
}

TEST_F(ItemTableTest, FieldsAreReadAtTheirOffsetsAndTextsClampedToTheirField) {
  ItemDef def = Item(23052, "ring");
  def.bytes[133] = 13;
  // The number is stored low byte first, as the file layout has it, whatever the byte order of the
  // machine.
  StoreLe16(def.bytes + 184, 23018);
  def.bytes[186] = 200;  // a length byte beyond its 7-byte field
  std::memcpy(def.bytes + 187, "FA0101", 6);
  def.bytes[460] = 6;
  std::memcpy(def.bytes + 461, "MA0100", 6);
  def.bytes[450] = 5;
  std::memcpy(def.bytes + 451, "g1743", 5);
  // A negative code must survive the unsigned store and read back signed.
  StoreLe32(def.bytes + 150, uint32_t(-7));  // third attribute code
  StoreLe32(def.bytes + 166, 1082);
  // As a signed byte 200 would read as -56, so this checks that the count is unsigned.
  def.bytes[173] = 200;
  StoreLe32(def.bytes + 179, 1234567);
  // Contents are counted from 1: the tenth id lies at 472 + 2 * 9 = 490 and its count at 502 + 9 =
  // 511. Fifteen two-byte ids fill 472 to 501, right up to the counts.
  StoreLe16(def.bytes + 472 + 2 * 9, 41014);  // the tenth content
  def.bytes[502 + 9] = 3;
  EXPECT_EQ(def.Kind(), 13);
  EXPECT_EQ(def.Picture(), 23018);
  EXPECT_EQ(def.FemaleCostume(), "FA0101");
  EXPECT_EQ(def.MaleCostume(), "MA0100");
  EXPECT_EQ(def.ExtraPicture(), "g1743");
  EXPECT_EQ(def.AttrCode(3), -7);
  EXPECT_EQ(def.NeedKind(), 1082);
  EXPECT_EQ(def.MaxCount(), 200);
  EXPECT_EQ(def.Price(), 1234567);
  EXPECT_EQ(def.ContentId(10), 41014);
  EXPECT_EQ(def.ContentCount(10), 3);
  EXPECT_EQ(def.ContentId(99), def.ContentId(15));  // entries beyond the list read the last
}

TEST_F(ItemTableTest, WritersAndReadersMeetAtEachField) {
  ItemDef def;
  // The longer name goes first so that leftovers of it would show behind the shorter one.
  def.SetName("a much longer first name").SetName("short");
  def.SetNeed(1082, 65535).SetNeedSkill(3607, 12).SetNeedRoleKind(2).SetAntidoteForm(4);
  def.SetItemClass(11).SetLevel(-3).SetExtraPicture("gd071x").SetUse(6, -9);
  EXPECT_EQ(def.Name(), "short");
  // The text starts at byte 1, so the five letters fill bytes 1 to 5 and byte 6 is the first that
  // must be zero.
  EXPECT_EQ(def.bytes[1 + 5], 0);  // the rest of the field cleared
  EXPECT_EQ(def.NeedKind(), 1082);
  EXPECT_EQ(def.NeedValue(), 65535);
  EXPECT_EQ(def.NeedSkill(), 3607);
  EXPECT_EQ(def.NeedSkillLevel(), 12);
  EXPECT_EQ(def.NeedRoleKind(), 2);
  EXPECT_EQ(def.AntidoteForm(), 4);
  EXPECT_EQ(def.ItemClass(), 11);
  EXPECT_EQ(def.Level(), -3);
  EXPECT_EQ(def.ExtraPicture(), "gd071");  // five characters at most
  EXPECT_EQ(def.UseClass(), 6);
  EXPECT_EQ(def.UseParam(), -9);
}

TEST_F(ItemTableTest, AFullTableRefusesTheNextRecord) {
  // Slot 0 is reserved, so the table takes one item fewer than it has slots.
  for (int i = 1; i < kItemSlots; ++i) ASSERT_TRUE(ItemTable->Add(Item(uint16_t(i), "x")));
  // Id 1 is already in the table, yet the record is refused: a repeated id needs a slot of its own
  // and does not overwrite the earlier one.
  EXPECT_FALSE(ItemTable->Add(Item(1, "y")));
  EXPECT_EQ(ItemTable->ItemCount(), kItemSlots - 1);
  EXPECT_EQ(ItemTable->Slot(65535).Id(), 0);  // beyond the table: the empty slot
}

TEST(ItemMaskTest, MaskingTwiceRestoresTheRecordAndChangesEveryMaskedField) {
  ItemDef plain = Item(11186, "一把好刀的名字很长很长");
  plain.SetKind(3).SetAttribute(1, 30, 5).SetWearPosition(6).SetMaxCount(200).SetPrice(900);
  plain.SetWeight(4).SetPicture(11186).SetDescription(std::string(100, 'd') + "end");
  // The copy keeps the plain record for both comparisons, since masking works in place.
  ItemDef masked = plain;
  MaskItemRecord(masked);
  EXPECT_NE(masked.Id(), plain.Id());
  EXPECT_NE(masked.Kind(), plain.Kind());
  EXPECT_NE(masked.AttrValue(1), plain.AttrValue(1));
  EXPECT_NE(masked.Price(), plain.Price());
  EXPECT_NE(masked.Picture(), plain.Picture());
  EXPECT_NE(masked.Name(), plain.Name());
  EXPECT_NE(masked.Description(), plain.Description());
  MaskItemRecord(masked);
  // Comparing all bytes also covers the fields that have no check above.
  EXPECT_EQ(std::memcmp(masked.bytes, plain.bytes, kItemDefSize), 0);
}

class ItemLoadTest : public ::testing::Test {
 protected:
  void TearDown() override { FreeAllGlobals(); }
  void Load() { LoadItemTable(dir_.Path()); }

  TempDir dir_;
};

TEST_F(ItemLoadTest, FilesFollowOneAnotherAfterTheLeadingRecord) {
  // The first record takes slot 0, sword and bow slots 1 and 2. The second file has no leading
  // record of its own: its two records go on in slots 3 and 4.
  dir_.Write("dat/item3.dat", File({Item(1, "lead"), Item(500, "sword"), Item(600, "bow")}));
  dir_.Write("dat/item4.dat", File({Item(500, ""), Item(700, "bow")}));
  Load();
  // Loading the items also creates the table of item records, which starts empty.
  ASSERT_TRUE(ItemRecords);
  EXPECT_EQ(ItemRecords->Count(), 0);
  // Four items come from the files and three are built in.
  EXPECT_EQ(ItemTable->ItemCount(), 4 + 3);
  EXPECT_EQ(ItemIndexOf(500), 1);  // the later record carries no name
  EXPECT_EQ(ItemIndexOf(1), 0);    // the leading record is no item, and is cleared
  EXPECT_EQ(ItemTable->Slot(0).Name(), "");
  EXPECT_EQ(ItemIndexOf(9999), 0);
  EXPECT_EQ(FindItemByName("bow"), 4);  // the higher of the two
  EXPECT_EQ(FindItemByName("sword"), 1);
  uint16_t index = 0;
  EXPECT_EQ(GetItemDef(600, index).Name(), "bow");
  EXPECT_EQ(index, 2);
}

TEST_F(ItemLoadTest, WithOnlyTheSecondFileItsFirstRecordIsTheLeadingOne) {
  // The path is capitalised here and lower case in the test before; the loader has to find both.
  dir_.Write("Dat/Item4.dat", File({Item(300, "lead"), Item(301, "first")}));
  Load();
  EXPECT_EQ(ItemIndexOf(300), 0);
  EXPECT_EQ(ItemIndexOf(301), 1);
}

TEST_F(ItemLoadTest, TheBuiltInItemsFollowTheFileRecords) {
  dir_.Write("Dat/Item3.dat", File({Item(1, "lead"), Item(500, "sword")}));
  Load();
  // One file item in slot 1 and the three built-in ones in slots 2 to 4.
  ASSERT_EQ(ItemTable->ItemCount(), 4);
  const ItemDef& hunt = ItemTable->Slot(2);
  EXPECT_EQ(hunt.Name(), "江湖追杀令");
  EXPECT_EQ(hunt.Id(), 48036);
  EXPECT_EQ(hunt.Kind(), 38);
  EXPECT_EQ(hunt.ExtraPicture(), "gd071");
  EXPECT_EQ(ItemTable->Slot(3).Name(), "幸运宝戒");
  EXPECT_EQ(ItemTable->Slot(3).WearPosition(), 8);
  EXPECT_EQ(ItemTable->Slot(3).MaxCount(), 200);
  EXPECT_EQ(ItemTable->Slot(4).Name(), "Tarvel代币");
  EXPECT_EQ(ItemIndexOf(63057), 4);
}

TEST_F(ItemLoadTest, MalformedOrMissingFilesLoadWhatTheyCan) {
  struct Case {
    const char* name;
    size_t bytes;
    uint16_t count;
  };
  // No file record: the built-ins alone; a partial record is not read.
  for (const Case& c : {Case{"empty", 0, 3}, Case{"partial", 565, 3}, Case{"one", 566, 3},
                        Case{"two", 566 * 2 + 100, 4}}) {
    TempDir dir;
    // A record has 566 bytes. The last case holds two of them and 100 spare bytes: the first
    // record is the leading one, the second an item, and the rest is ignored, which gives 1 + 3
    // items.
    dir.Write("Dat/Item3.dat", std::string(c.bytes, '\x11'));
    LoadItemTable(dir.Path());
    EXPECT_EQ(ItemTable->ItemCount(), c.count) << c.name;
    // The last built-in item always closes the table, so its id in slot c.count shows that nothing
    // follows it.
    EXPECT_EQ(ItemTable->Slot(c.count).Id(), 63057) << c.name;
  }
  TempDir none;
  LoadItemTable(none.Path());
  EXPECT_EQ(ItemTable->ItemCount(), 3);
  EXPECT_EQ(ItemIndexOf(48036), 1);
}

TEST_F(ItemLoadTest, RecordsBeyondTheSlotsAreDroppedAndTheBuiltInsStillFit) {
  // 29,999 records: slot 0 and 29,997 items fit, the last record is dropped.
  std::vector<ItemDef> records(29999);
  // Each id equals the record's position, so an item's id and its slot number must agree after
  // loading.
  for (size_t i = 0; i < records.size(); ++i) records[i].SetId(uint16_t(i)).SetName("n");
  const std::string file = File(records);
  // The cut falls between two records, so the second file starts with record 20000, which must
  // land in slot 20000.
  dir_.Write("Dat/Item3.dat", file.substr(0, 20000 * kItemDefSize));
  dir_.Write("Dat/Item4.dat", file.substr(20000 * kItemDefSize));
  Load();
  EXPECT_EQ(ItemTable->ItemCount(), kItemSlots - 1);
  // The three built-in items take the last three slots, 29998 to 30000, so 29997 is the highest
  // slot a file record can get.
  EXPECT_EQ(ItemIndexOf(29997), 29997);
  EXPECT_EQ(ItemIndexOf(29998), 0);
  EXPECT_EQ(ItemTable->Slot(kItemSlots - 1).Id(), 63057);
}

TEST_F(ItemLoadTest, SuitStonesStopAtTheZeroRecordOrTheHundredth) {
  auto stone = [](uint16_t id, uint8_t pieces) {
    // A stone takes 2 + 3 + 15 * 4 = 65 bytes, which is also the size of the zero record below.
    Bytes b;
    b.U16(id).U8(2).U8(3).U8(pieces);
    for (int n = 1; n <= 15; ++n) b.I32(n * 10);
    return b.str();
  };
  // The zero record ends the list, so stone 61832 behind it is never read. Stones are numbered
  // from 1, and an unknown id gives -1.
  dir_.Write("Dat/SuitStone.dat", stone(61811, 5) + stone(61812, 5) + stone(61831, 3) +
                                      std::string(65, '\0') + stone(61832, 2));
  Load();
  EXPECT_EQ(SuitStones->Count(), 3);
  EXPECT_EQ(FindSuitStone(61831), 3);
  EXPECT_EQ(FindSuitStone(61832), -1);
  EXPECT_EQ(SuitStones->Stone(1).bonus[14], 150);
  EXPECT_EQ(SuitStones->Stone(3).pieces, 3);

  std::string many;
  // The ids run from 1000 to 1100; the 101st stone, id 1100, is one too many.
  for (int i = 0; i < 101; ++i) many += stone(uint16_t(1000 + i), 1);
  dir_.Write("Dat/SuitStone.dat", many + stone(61811, 1).substr(0, 30));
  // Loading again replaces the stones of the first load; otherwise the count would not start from
  // zero.
  Load();
  EXPECT_EQ(SuitStones->Count(), 100);
  EXPECT_EQ(FindSuitStone(1100), -1);
}

std::string Record(uint16_t key, uint16_t item, uint8_t kind) {
  Bytes b;
  // The first entry's kind lies at byte 10 and its value at bytes 12 and 13. Zeros fill the record
  // to its full size, because records in a batch follow one another without a separator.
  b.U16(key).U8(0).U16(item).U8(1).Zeros(4).U8(kind).U8(0).U16(77);
  b.Zeros(kItemRecordSize - b.size());
  return b.str();
}

TEST(ItemRecordTest, AKnownKeyIsReplacedAndANewOneAppendedWhileThereIsRoom) {
  TItemRecordTable table;
  table.Store(Record(5, 11180, 1) + Record(6, 11181, 2));
  // Key 5 is known, so its record is replaced in place and the count stays at 2. The four spare
  // bytes are too short for a record and are ignored.
  table.Store(Record(5, 11182, 4) + "tail");
  ASSERT_EQ(table.Count(), 2);
  EXPECT_EQ(table.Find(5), 1);
  EXPECT_EQ(table.Record(1).ItemId(), 11182);
  EXPECT_EQ(table.Record(1).EntryKind(1), 4);
  EXPECT_EQ(table.Record(1).EntryValue(1), 77);
  EXPECT_EQ(table.Find(7), -1);

  std::string batch;
  // Keys from 100 up cannot meet the stored keys 5 and 6, so each one needs a new place.
  for (int key = 100; key < 100 + kItemRecordCapacity; ++key) batch += Record(uint16_t(key), 1, 1);
  table.Store(batch);
  EXPECT_EQ(table.Count(), kItemRecordCapacity);
  // Two places were taken: the last two new keys find no room.
  EXPECT_EQ(table.Find(uint16_t(100 + kItemRecordCapacity - 3)), kItemRecordCapacity);
  EXPECT_EQ(table.Find(uint16_t(100 + kItemRecordCapacity - 2)), -1);
  table.Store(Record(6, 9, 1));  // a known key still replaces
  EXPECT_EQ(table.Record(2).ItemId(), 9);
}

TEST(ItemClassTest, FixedListsClassifyIds) {
  EXPECT_EQ(GetSpecialGearKind(11186), 2);
  EXPECT_EQ(GetSpecialGearKind(11185), -1);
  EXPECT_EQ(GetSpecialGearKind(26099), 1);
  EXPECT_EQ(GetSpecialGearKind(18124), 3);
  EXPECT_EQ(GetSpecialGearKind(61855), 4);
  EXPECT_EQ(GetSpecialGearKind(44121), 5);
  EXPECT_EQ(GetSpecialGearKind(27176), 6);
  // Kind and index are separate lists with different misses: 11186 has kind 2 but index 0, while
  // an id without a kind gives -1.
  EXPECT_EQ(GetSpecialGearIndex(25086), 1);
  EXPECT_EQ(GetSpecialGearIndex(26103), 2);
  EXPECT_EQ(GetSpecialGearIndex(22097), 3);
  EXPECT_EQ(GetSpecialGearIndex(27176), 4);
  EXPECT_EQ(GetSpecialGearIndex(11186), 0);
  // The grade starts at -1 so that each call is seen to write it, even the last one, which finds
  // no material and must reset it to 0.
  int32_t grade = -1;
  EXPECT_EQ(GetMaterialKind(34481, grade), 1);
  EXPECT_EQ(grade, 1);
  EXPECT_EQ(GetMaterialKind(34950, grade), 8);
  EXPECT_EQ(grade, 3);
  EXPECT_EQ(GetMaterialKind(34997, grade), 7);
  EXPECT_EQ(grade, 3);
  EXPECT_EQ(GetMaterialKind(34489, grade), 0);
  EXPECT_EQ(grade, 0);
}

TEST(ItemClassTest, NoIdCountsAsRecordedEvenWithARecord) {
  ItemRecords.Create().Store(Record(11180, 11180, 1));
  // The 9 must be overwritten with 0 although the answer is false.
  int32_t kind = 9;
  EXPECT_FALSE(IsRecordedItem(11180, kind));
  EXPECT_EQ(kind, 0);
  EXPECT_FALSE(HasItemRecord(11180));
  // There is no fixture here to free the record table, so the test does it itself.
  FreeAllGlobals();
}

}  // namespace
