#include "tools/fuzz/content_corpus.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/font_order.h"
#include "base/byte_order.h"
#include "gfx/tests/sprite_world.h"
#include "tests/support/temp_dir.h"
#include "tools/content_writer/mrg_writer.h"
#include "tools/content_writer/show_writer.h"
#include "tools/fuzz/content_loaders.h"
#include "tools/fuzz/file_corpus.h"
#include "tools/make_content/make_content.h"

namespace {

// A file of the generated data folder ('/'-separated name).
class Generated {
 public:
  Generated() { MakeContent(dir_.Path()); }
  std::string Data(const std::string& name) const {
    std::ifstream in(dir_.Path() + kDataFolder + "/" + name, std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (bytes.empty()) {
      std::fprintf(stderr, "the generator wrote no %s\n", name.c_str());
      std::exit(1);
    }
    return bytes;
  }

 private:
  TempDir dir_;
};

std::vector<size_t> Join(std::vector<size_t> a, const std::vector<size_t>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The widget kit's archive: three plain 16-bit pictures of 8 x 6 pixels.
std::string WidgetPictures() {
  MrgWriter archive;
  for (const char* name : {"Btn211", "Btn212", "ctg006"}) {
    std::string entry = FileLe32(8) + FileLe32(6) + FileLe32(8 * 6 * 2);
    for (int i = 0; i < 8 * 6; ++i) entry += FileLe16(0x1234 + i);
    archive.Add(name, entry);
  }
  return archive.Build();
}

// Two suit stones of 65 bytes: id, entry, bonus kind, pieces and fifteen bonuses.
std::string SuitStones() {
  std::string file;
  for (const int id : {41001, 41002}) {
    file += FileLe16(id) + std::string{1, 2, 3};
    for (int n = 1; n <= 15; ++n) file += FileLe32(n * 10);
  }
  return file + std::string(65, '\0');  // the record with id 0 ends the table
}

// A layout of 3000 four-byte records, a few of them placed.
std::string RaceLayout() {
  std::string file(12000, '\0');
  for (const size_t record : {0, 1, 7, 2999}) {
    file[record * 4] = char(1 + record % 5);
    file[record * 4 + 1] = 3;
    file[record * 4 + 2] = 4;
  }
  return file;
}

// The tips: two bytes, the count, then records of 559 bytes with their text from byte 47.
std::string Tips() {
  std::string file = FileLe16(0) + FileLe16(2);
  for (const char* text : {"记得休息", "按下F1看说明"}) {
    std::string record(559, '\0');
    record.replace(47, std::string(text).size(), text);
    file += record;
  }
  return file;
}

// The flash pictures: the count, then one record of 283 bytes for a strip of 4 frames.
std::string FlashPictures() {
  std::string record(283, '\0');
  const auto put = [&record](size_t at, const std::string& bytes) {
    record.replace(at, bytes.size(), bytes);
  };
  put(0, FileLe32(1));
  record[4] = 1;
  put(5,
      "\x0E"
      "pic\\Aspect.mrg");  // texts behind their length
  put(56,
      "\x08"
      "Aspect_1");
  record[107] = 1;
  put(114, FileLe16(0));
  put(116, FileLe16(100));
  record[118] = 1;
  put(119, FileLe32(20));
  put(123, FileLe32(20));
  record[127] = 2;
  put(128, FileLe32(-10));
  put(132, FileLe32(-40));
  record[136] = 1;
  put(137, FileLe32(5));
  put(141, FileLe32(5));
  record[145] = 2;
  put(146, FileLe32(3));
  put(150, FileLe32(3));
  put(154,
      "\x04"
      "光影");
  return FileLe32(1) + record;
}

std::string Masked(std::string text) {
  for (char& c : text) c = char(uint8_t(c) ^ kFontOrderMask);
  return text;
}

// Money button places (left, top) of both buttons.
std::string MoneyPlaces(long long left0, long long top0, long long left1, long long top1) {
  return FileLe32(left0) + FileLe32(top0) + FileLe32(left1) + FileLe32(top1);
}

// A show of the kind: four pages of picture "901" (flagged on the second page), a lead-in of one
// page, and a sound.
std::string KindShow(int kind) {
  ShowScriptSpec show;
  show.kind = uint8_t(kind);
  show.leadInLast = 1;
  show.frameTime = 60;
  show.sound1 = "S1";
  show.soundPage1 = 2;
  ShowPictureSpec item;
  item.name = "901";
  item.right = 4;
  item.bottom = 3;
  ShowPictureSpec flagged = item;
  flagged.flag = 1;
  flagged.dx = -20;
  show.pages = {ShowPageSpec{{item}, {ShowExtraSpec{.text = "extra"}}},
                ShowPageSpec{{flagged, item}, {}}, ShowPageSpec{{item}, {}}, ShowPageSpec{}};
  return ShowScriptBytes(show);
}

constexpr int kShowKinds[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 98, 99};

// The show archive the target plays: a show of each kind, named 100000 + kind.
std::string ShowArchive() {
  MrgWriter archive;
  for (const int kind : kShowKinds) archive.Add(std::to_string(100000 + kind), KindShow(kind));
  return archive.Build();
}

// Where an archive's first entry starts: after the header, the directory and the names.
size_t FirstEntryStart(const std::string& archive) {
  return 8 + 13 * size_t(LoadLeI32(archive.data())) + size_t(LoadLeI32(archive.data() + 4));
}

// The archive with four bytes replaced at `at`.
std::string With32(std::string archive, size_t at, long long value) {
  return archive.replace(at, 4, FileLe32(value));
}

}  // namespace

int WriteContentCorpus(const std::string& folder) {
  FileCorpus corpus(folder, kContentLoaders);
  const Generated generated;

  // The loaders that make the item table of 30,001 records, enter maps or draw figures for each
  // input take fewer copies, so that the run stays within a minute in the sanitizer build.
  constexpr size_t kItemCopies = 8, kMapCopies = 16, kSpriteCopies = 18;
  // Records of 566 bytes, stored masked: the fields of the second record.
  corpus.Valid("item-table", generated.Data("dat/Item3.dat"), FieldsEvery(566, 7, 2 * 566),
               kItemCopies);
  corpus.Extra("item-table", "half-a-record", generated.Data("dat/Item3.dat").substr(0, 849));
  corpus.Valid("item-table-extra", generated.Data("dat/Item4.dat"), FieldsEvery(0, 13, 566),
               kItemCopies);
  corpus.Valid("suit-stones", SuitStones(), Join({0, 2, 3, 4}, FieldsEvery(5, 4, 65)), kItemCopies);
  corpus.Valid("effects", generated.Data("dat/Effect.dat"),
               Join({0, 4, 8}, FieldsEvery(12, 71, 1961)));
  corpus.Valid("daily-login", generated.Data("dat/DayLoginItem.dat"), FieldsEvery(0, 4, 116));
  corpus.Valid("forbidden-words", generated.Data("dat/DirtyWord.Dat"), FieldsEvery(0, 2, 32));
  corpus.Valid("teleport-points", generated.Data("dat/PlugIn_MoveMap.dat"),
               Join({0}, FieldsEvery(4, 15, 418)));

  corpus.Valid("money-buttons", MoneyPlaces(660, 5, 710, 5), {0, 4, 8, 12});
  // Places at the ends of the integer range once overflowed the buttons' drawing.
  corpus.Extra("money-buttons", "regression-left-int-min", MoneyPlaces(-0x80000000LL, 20, 30, 40));
  corpus.Extra("money-buttons", "regression-top-int-max", MoneyPlaces(10, 0x7FFFFFFF, 30, 40));
  corpus.Extra("money-buttons", "half-a-record", FileLe32(10));

  corpus.Valid("widget-pictures", WidgetPictures(), FieldsEvery(0, 4, 112));
  // The archives' headers and directories, and points spread over the packed entries.
  const std::string maps = generated.Data("pic/MapMrg5.mrg");
  corpus.Valid("maps", maps,
               Join(FieldsEvery(0, 4, 48), FieldsEvery(64, maps.size() / 6, maps.size())),
               kMapCopies);
  corpus.Valid("sea-blocks", generated.Data("dat/SeaBK.mrg"), FieldsEvery(0, 4, 100), kMapCopies);
  const std::string objectIndex = generated.Data("pic/Comt2.Pos");
  corpus.Valid("map-objects",
               FileLe16(int(objectIndex.size())) + objectIndex + generated.Data("pic/S02.pak"),
               Join({0, 1}, FieldsEvery(2, 2, 2 + objectIndex.size() + 120)), kMapCopies);
  corpus.Valid("npc-table", generated.Data("dat/Npc3.Dat"), FieldsEvery(0, 9, 250));
  corpus.Valid("npc-table-extra", generated.Data("dat/Npc4.Dat"), FieldsEvery(0, 9, 250));
  corpus.Valid("scenes", generated.Data("dat/WSG.dat"), FieldsEvery(0, 4, 120));
  corpus.Valid("event-packs", generated.Data("pic/EvtMrg3.Mrg"), FieldsEvery(0, 4, 269));
  corpus.Valid("cart-stations", generated.Data("dat/CartSta.dat"), FieldsEvery(0, 2, 76));
  corpus.Valid("cart-routes", generated.Data("dat/CartRoot.dat"), FieldsEvery(0, 4, 120));
  corpus.Valid("cart-paths", generated.Data("dat/CartPath.dat"), FieldsEvery(0, 4, 120));
  corpus.Valid("recipes", generated.Data("dat/Cmpnent.Dat"), FieldsEvery(0, 2, 55));
  corpus.Valid("race-layout", RaceLayout(), FieldsEvery(0, 1, 12));
  corpus.Extra("race-layout", "short", RaceLayout().substr(0, 30));
  corpus.Valid("tips", Tips(), Join({0, 2, 3}, FieldsEvery(47, 4, 80)));
  corpus.Valid(
      "flash-pictures", FlashPictures(),
      {0, 4, 8, 111, 118, 120, 122, 123, 127, 131, 132, 136, 140, 141, 145, 149, 150, 154});
  // The fonts are checked by their sizes: the file, one byte short, and none.
  const std::string font = generated.Data("font/tatpc1.jpc");
  corpus.Extra("fonts", "valid", font);
  corpus.Extra("fonts", "one-byte-short", font.substr(0, font.size() - 1));
  corpus.Extra("fonts", "empty", "");
  const std::string order =
      Masked("1,B0A1") + "\r\n" + Masked("2,b0a2") + "\r\n\r\n" + Masked("3,C0") + "\n";
  corpus.Valid("font-order", order, FieldsEvery(0, 2, order.size()));
  for (const char* line : {"2147483647,FFFF", "-2147483648,B0A1", "99999999999,B0A1",
                           "5,FFFFFFFFFF", "5,", ",", "7,80000000"})
    corpus.Extra("font-order", std::string("line-") + std::to_string(corpus.Written()),
                 Masked(line) + "\r\n");
  // The skill tables: a 2-byte count, then names of 35 bytes, conditions of 86 and attributes of
  // 77 (the fields read: the id, the kind, the categories, the curve and the page bytes).
  corpus.Valid("skill-names", generated.Data("dat/KFName.dat"), Join({0}, FieldsEvery(2, 35, 142)));
  corpus.Valid("skill-learning", generated.Data("dat/KFLearn.dat"), {0, 3});
  corpus.Valid("skill-attributes", generated.Data("dat/KFAtr.dat"),
               Join({0}, Join({2, 6, 9, 30, 34, 38, 66, 74, 75, 78}, FieldsEvery(79, 77, 310))));
  corpus.Valid("mark-pictures", generated.Data("pic/Aspect.mrg"), FieldsEvery(0, 4, 112));
  // NPC sets of 1 to 3 frames a direction: the count, the palette, the frame table.
  const std::string sprites = MrgWriter()
                                  .Add("role\\10002w.cp", sprite_test::SolidSet(100, 2, -3, -5))
                                  .Add("role\\10002s.cp", sprite_test::SolidSet(200, 1))
                                  .Add("role\\65005.cp", sprite_test::SolidSet(300, 3, 4, 2, 6, 5))
                                  .Build();
  const size_t firstSet = sprites.find(sprite_test::SolidSet(200, 1));
  corpus.Valid("sprite-sets", sprites,
               Join(Join(FieldsEvery(0, 4, 32), {firstSet, firstSet + 4, firstSet + 6}),
                    FieldsEvery(firstSet + 516, 2, firstSet + 516 + 24)),
               kSpriteCopies);
  const std::string palettes = generated.Data("role/boy01.pal");
  corpus.Valid("costume-palettes", palettes.substr(0, 3 * 3079),
               Join({0, 1, 7, 8, 3079, 3080}, FieldsEvery(3079 * 2, 64, 3079 * 2 + 600)),
               kSpriteCopies);
  corpus.Valid("mask-pictures", generated.Data("pic/mask.mrg"), FieldsEvery(0, 4, 112));
  corpus.Valid("item-pictures", generated.Data("pic/items.mrg"), FieldsEvery(0, 4, 112),
               kItemCopies);
  // The directory, and the counts, the first pages and the tail of the first show.
  const std::string shows = ShowArchive();
  const std::string firstShow = KindShow(0);
  const size_t first = shows.find(firstShow), tail = first + firstShow.size() - 130;
  corpus.Valid("skill-shows", shows,
               Join(Join(FieldsEvery(0, 4, 64), FieldsEvery(first + 3, 1, first + 8)),
                    Join(FieldsEvery(first + 8, 5, first + 8 + 77 + 152),
                         {tail, tail + 2, tail + 63, tail + 126})));
  corpus.Extra("skill-shows", "counts-of-255",
               MrgWriter().Add("100000", std::string("\0\0\0\xFF\x05\xFF\xFF\xFF", 8)).Build());
  // The newer event text archive: its directory, the entry's three sizes and its index records,
  // and the refusals the loader logs: a huge count, a record past the body, a stream cut short.
  const std::string texts = generated.Data("pic/TextMrg2.mrg");
  const size_t textEntry = FirstEntryStart(texts);
  corpus.Valid("event-texts", texts,
               Join(FieldsEvery(0, 4, textEntry), FieldsEvery(textEntry, 2, textEntry + 42)));
  corpus.Extra("event-texts", "count-int-max", With32(texts, textEntry + 8, 0x7FFFFFFF));
  corpus.Extra("event-texts", "offset-past-the-body", With32(texts, textEntry + 18, 0x7FFFFFF0));
  corpus.Extra("event-texts", "stream-cut-short",
               With32(texts, textEntry + 4, LoadLeI32(texts.data() + textEntry + 4) - 1));
  return corpus.Written();
}
