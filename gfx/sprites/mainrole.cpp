/*
 * Builds the lookup tables behind the figures and answers costume queries from them. Construction
 * joins the palette files into one run of records, takes a pair of costume codes for each item
 * from the item table and opens the archives. Later an item and a model give a costume code and
 * colour variant, a name search stores a palette record's index in a costume slot, and index and
 * variant give the colours.
 */
#include "gfx/sprites/mainrole.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "base/byte_order.h"
#include "base/errors.h"
#include "base/file_log.h"
#include "base/item_table.h"
#include "base/msg_helpers.h"
#include "gfx/colour_effects.h"
#include "gfx/sprites/sprite_names.h"
#include "gfx/wb_file.h"
#include "platform/files.h"
#include "platform/sysinfo.h"

namespace {

// A length byte and six name characters come first. Six variants of 512 bytes follow, which makes
// 7 + 3072 = 3079, the record size.
constexpr int32_t kColoursAt = 7;

struct PaletteFile {
  std::string name;
  bool mandatory;
};

// The order matters: it fixes the record numbers, and FindCostumePalette takes the first of equal
// names.
std::vector<PaletteFile> PaletteFiles() {
  std::vector<PaletteFile> files = {
      {"role\\girl.pal", true}, {"role\\girl2.pal", false}, {"role\\girl3.pal", false}};
  auto numbered = [&](const char* stem, int first, int last, bool mandatory) {
    for (int i = first; i <= last; ++i) {
      char name[32];
      std::snprintf(name, sizeof name, "role\\%s%02d.pal", stem, i);
      files.push_back({name, mandatory});
    }
  };
  numbered("girl", 4, 8, false);
  numbered("boy", 1, 2, true);
  numbered("boy", 3, 15, false);
  numbered("girl", 9, 14, false);
  return files;
}

TCostumePalette ParsePaletteRecord(const uint8_t* p) {
  TCostumePalette record;
  // A length byte above 6 is cut, so that the name cannot run into the colours.
  const size_t length = std::min<size_t>(p[0], 6);
  record.Name = UpperCaseLetters(std::string_view(reinterpret_cast<const char*>(p + 1), length));
  for (size_t v = 0; v < record.Colours.size(); ++v) {
    TSpritePalette colours;
    // Colour 3 of variant 2 lies at 7 + 1024 + 6 = 1037.
    for (size_t i = 0; i < 256; ++i) colours[i] = LoadLe16(p + kColoursAt + 512 * v + 2 * i);
    record.Colours[v] = colours;
  }
  return record;
}

TSpriteCode ToSpriteCode(std::string_view text) {
  // Six characters are all that Chars can hold.
  const std::string upper = UpperCaseLetters(text.substr(0, 6));
  TSpriteCode code;
  code.Length = uint8_t(upper.size());
  std::memcpy(code.Chars, upper.data(), upper.size());
  return code;
}

bool UsesFamilyCostumes(int32_t model) {
  return model == 5 || model == 131 || (model >= 20 && model <= 25) ||
         (model >= 146 && model <= 151);
}

// The leading decimal digits of text, 0 when there are none.
int32_t LeadingNumber(std::string_view text) {
  int32_t n = 0;
  for (char c : text) {
    if (c < '0' || c > '9') break;
    n = n * 10 + (c - '0');
  }
  return n;
}

}  // namespace

// Both tables have their full size before the body fills them, and with 65,536 entries every
// 16-bit item id is a valid index. Archives is sized first too, because the files are opened in an
// order of their own but stored by index.
Tmainrole::Tmainrole() : CostumePalettes(kCostumePaletteCapacity), ItemSpriteCodes(65536) {
  FillEffectColourTables();
  Canvas.SetSize(kCanvasSize, kCanvasSize);
  ReadCostumePalettes();
  LoadItemSpriteCodes();
  Archives.resize(kRoleArchiveCount);
  for (int32_t i : RoleArchiveOpenOrder())
    Archives[i] = std::make_unique<Twb_MrgFile>(RoleArchiveName(i));
}

Tmainrole::~Tmainrole() = default;

// Each file continues at the first record not yet whole, so a trailing partial record is
// overwritten by the next file. The store never grows past its capacity.
void Tmainrole::ReadCostumePalettes() {
  // Zeroed, so that records no file reaches parse to an empty name and zero colours.
  std::vector<uint8_t> raw(size_t(kCostumePaletteCapacity) * kCostumePaletteRecordSize, 0);
  size_t records = 0;
  for (const PaletteFile& file : PaletteFiles()) {
    const std::string path = DataRoot + file.name;
    if (!file.mandatory && !platform::FileExists(path)) continue;
    std::string bytes;
    if (!platform::ReadWholeFile(path, bytes)) {
      if (file.mandatory) throw InOutError("cannot read " + path);
      WriteErrorLog("cannot read " + path);
      continue;
    }
    // Cutting each file to the room left keeps records within the capacity, so this subtraction
    // cannot wrap.
    const size_t room = raw.size() - records * kCostumePaletteRecordSize;
    if (bytes.size() > room) {
      WriteErrorLog(path + ": more costume palettes than the store holds; the rest are dropped");
      bytes.resize(room);
    }
    std::memcpy(raw.data() + records * kCostumePaletteRecordSize, bytes.data(), bytes.size());
    // Only whole records count: 6,200 bytes give 2, and the next file is written from byte 6,158
    // of this one.
    records += bytes.size() / kCostumePaletteRecordSize;
  }
  CostumePaletteCount = int32_t(records);
  // Records past the count are parsed as well, since CostumeColours accepts any index below the
  // capacity.
  for (size_t i = 0; i < CostumePalettes.size(); ++i)
    CostumePalettes[i] = ParsePaletteRecord(raw.data() + i * kCostumePaletteRecordSize);
}

void Tmainrole::LoadItemSpriteCodes() {
  const std::string path = DataRoot + "dat\\item3.dat";
  // The file is only tested for presence; the codes themselves come from ItemTable.
  if (!platform::FileExists(path)) {
    platform::ShowMessageBox(path + " not found!");
    return;
  }
  if (ItemTable) {
    for (int32_t i = 1; i <= ItemTable->ItemCount(); ++i) {
      const ItemDef& item = ItemTable->Slot(uint16_t(i));
      if (item.Id() == 0) continue;
      ItemSpriteCodes[item.Id()] = {ToSpriteCode(item.FemaleCostume()),
                                    ToSpriteCode(item.MaleCostume())};
    }
  }
  const TSpriteCode defaultCode = ToSpriteCode("ma0101");
  // Set after the loop, so that an item with this id in the table cannot replace the default.
  ItemSpriteCodes[kDefaultCostumeItem] = {defaultCode, defaultCode};
}

std::string_view Tmainrole::GetItemSpriteCode(uint16_t ItemId, int32_t Model,
                                              int32_t& ColourVariant) const {
  ColourVariant = 0;
  const TRoleModel* model = FindRoleModel(Model);
  if (!model) return {};
  const TItemSpriteCodes& codes = ItemSpriteCodes[ItemId];
  std::string_view s = codes[model->male ? 1 : 0].View();
  if (UsesFamilyCostumes(Model)) s = NormalizeCostumeCode(s);
  // The other sex's code is taken as it is, without the family reduction.
  if (s.empty()) s = codes[model->male ? 0 : 1].View();
  // "MA0103" gives "MA01" and variant 3; "MA0107" gives variant 0, as there are only six variants.
  // A code of four characters or fewer also gives 0.
  ColourVariant = s.size() > 4 ? LeadingNumber(s.substr(4, 2)) : 0;
  if (ColourVariant > 5) ColourVariant = 0;
  return s.substr(0, 4);
}

void Tmainrole::FindCostumePalette(int32_t Slot, std::string_view Name) {
  if (Slot < 0 || Slot >= kCostumeSlotCount) return;
  int32_t& index = CostumeSlots[Slot].PaletteIndex;
  index = 0;
  // The comparison is exact and the stored names are upper case, so Name must be too.
  for (int32_t i = 0; i < CostumePaletteCount; ++i) {
    if (CostumePalettes[i].Name == Name) {
      index = i;
      return;
    }
  }
}

const TStampedPalette& Tmainrole::CostumeColours(int32_t i, int32_t v) const {
  // The limit is the capacity, not the number of records read: an index between the two gives a
  // record without file data, not record 0.
  if (i < 0 || i >= kCostumePaletteCapacity) i = 0;
  if (v < 0 || v > 5) v = 0;
  return CostumePalettes[i].Colours[v];
}
