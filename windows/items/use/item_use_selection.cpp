// The selection lists item use fills itself and the skill books and manuals.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "base/globals.h"
#include "base/item_classes.h"
#include "base/item_table.h"
#include "platform/clock.h"
#include "ui/kit_draw.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/items_port.h"
#include "ui/ports/role_port.h"
#include "ui/ports/skills_port.h"
#include "ui/wb_dialogs.h"
#include "windows/chat/lists/list_companions.h"
#include "windows/chat/lists/vorn_form.h"
#include "windows/items/equipment_choice.h"
#include "windows/items/item_form.h"
#include "windows/items/item_info_records.h"
#include "windows/items/use/item_use_lists.h"
#include "windows/items/use/item_use_steps.h"
#include "windows/items/use/item_use_windows.h"
#include "windows/skills/book_lists.h"
#include "world/role/item_families.h"
#include "world/role/own_role.h"
#include "world/role/quick_slot.h"
#include "world/role/rules/item_rules.h"
#include "world/role/rules/manual_rules.h"
#include "world/scene/stage_tables.h"

namespace {

constexpr uint16_t kVioletOilItem = 28408;
// First argument of UseBagItem for skill books, where other items here pass 3 or 4.
constexpr uint8_t kBookUseState = 7;
constexpr size_t kGearLines = 500, kTipLines = 300;

// How a list of this file looks: bounds, background, title and its colours, the line colour
// and left, the mode, line height and text top (0: left as the mode sets them).
struct ItemListLook {
  int32_t left, top, width, height;
  const char* background;
  uint16_t titleColor;
  uint8_t titleTop;
  uint16_t lineColor;
  uint8_t lineLeft;
  bool largeTitle;
  uint8_t mode, lineHeight;
  int16_t textTop;
};
constexpr ItemListLook kGearLook = {280,  120, 290,   340, "child02", 31, 30,
                                    2113, 50,  false, 2,   0,         0};
constexpr ItemListLook kMaterialLook = {280, 140, 295,   326, "cwugon2", 2113, 42,
                                        31,  0,   false, 2,   20,        58};
constexpr ItemListLook kAttributeLook = {280, 120, 238,   130, "add005", 2113, 30,
                                         31,  25,  false, 1,   39,       76};
constexpr ItemListLook kTeleportLook = {300, 200, 196,  144, "add004", 1344, 30,
                                        31,  40,  true, 1,   0,        0};
constexpr ItemListLook kOwlLook = {300, 200, 194, 195, "add001", 1397, 22, 31, 15, true, 1, 26, 58};
constexpr ItemListLook kBindingLook = {300,  200, 194,   133, "add009", 31, 30,
                                       2113, 25,  false, 1,   30,       56};
constexpr ItemListLook kSharkLook = {302, 228, 254,  300, "add007", 1397, 30,
                                     31,  0,   true, 2,   20,       18};

// The owl's errands (three resources to look for, then calling it back) and the two kinds of
// book binding: tables of the martial-arts data, kept here until it holds them.
constexpr const char* kResourceSearchTexts[] = {"1. 雄黄", "2. 中华彩晶", "3. 暴风石", "4. 召回"};
constexpr const char* kBookTypeTexts[] = {"秘本", "宝典"};

// First half of opening a list: the old one is closed, then position and colours are set. The
// caller adds lines and procedures and ends with ShowItemList. SelectionList is dereferenced
// unchecked, which holds because UseSelectionFamily tests it before any filler runs.
TVorn_Form& BeginItemList(const ItemListLook& look, const std::string& title) {
  TVorn_Form& list = *SelectionList;
  list.CloseList();
  list.SetBounds(look.left, look.top, look.width, look.height);
  list.BackPictureName = look.background;
  list.Title = title;
  list.TitleColor = look.titleColor;
  list.TitleTop = look.titleTop;
  list.LineColor = look.lineColor;
  list.LineLeft = look.lineLeft;
  list.LargeTitle = look.largeTitle;
  return list;
}

void ShowItemList(TVorn_Form& list, const ItemListLook& look) {
  // The mode brings its own line height and text top, so the look's values have to come after
  // ShowForm, and a zero keeps what the mode chose.
  list.ShowForm(look.mode);
  if (look.lineHeight) list.SetLineHeight(look.lineHeight);
  if (look.textTop) list.SetTextTop(look.textTop);
}

// The pieces of bags 1 and 2, bag 1 first, that the test keeps.
template <class Keep>
std::vector<ItemSlot> BagGearPieces(Keep keep) {
  // The pieces are copied out, so the fillers can work on the list without holding references into
  // the bags. The test also gets the bag number, because enchanting materials have different ids
  // in each bag.
  std::vector<ItemSlot> pieces;
  for (const int32_t bag : {1, 2}) {
    for (int32_t slot = 0; slot < wb_Role1->bagLen[size_t(bag)]; ++slot) {
      const ItemSlot& piece = wb_Role1->bags[size_t(bag)][size_t(slot)];
      if (piece.id != 0 && keep(bag, piece)) pieces.push_back(piece);
    }
  }
  return pieces;
}

const ItemDef& UsedItemDef(uint16_t id) {
  uint16_t index = 0;
  return GetItemDef(id, index);
}

// Gear counts here when its item class is 11 and its level is not zero; the enchanting and the
// equipment hole lists both rely on this test.
bool IsLeveledGear(uint16_t id) {
  const ItemDef& def = UsedItemDef(id);
  return def.ItemClass() == 11 && def.Level() != 0;
}

// The enchanting materials: bag 1's six triples, bag 2's 21 runs of eight.
bool IsEnchantMaterial(int32_t bag, uint16_t id) {
  if (bag == 1) {
    // Each number starts a triple: 34361 stands for 34361 to 34363.
    for (const uint16_t first : {34361, 34381, 34401, 34421, 34441, 34461}) {
      if (id >= first && id <= first + 2) return true;
    }
    return false;
  }
  // The runs start 20 apart, from 34481 to 34881, and the last ends at 34888. Id 34503 is 22 past
  // the start, 22 % 20 is 2, so it counts; 34489 leaves 8 and does not.
  if (id < 34481 || id > 34488 + 20 * 20) return false;
  return (id - 34481) % 20 < 8;
}

void FillEnchantList(const UsePiece& use) {
  TVorn_Form& list = BeginItemList(kGearLook, "请选择武器装备");
  // EnchantGearConfirmed sends this id with the chosen gear.
  list.Context = use.id;
  // The used item picks one four-bit field of the piece's value, and gear with zero there is left
  // out. Item 37159 gives shift 4: value 0x0030 holds 3 in that field and is listed, 0x0300 holds
  // 0 and is not. The id must be 37158 or higher, or the shift turns negative.
  const int32_t shift = 4 * (use.id - 37159 + 1);
  int32_t index = 0;
  for (const ItemSlot& piece : BagGearPieces([&](int32_t bag, const ItemSlot&p) {
         return (IsEnchantMaterial(bag, p.id) || IsLeveledGear(p.id)) &&
                ((p.value >> shift) & 0xF) != 0;
       })) {
    // The piece is stored before its line is added, so line n always has its gear at index n - 1,
    // which is how ChooseEnchantGear finds it. When StoreAt refuses the index, the list ends
    // there.
    if (!StoreAt(list.LineSlots2, index, {piece.id, piece.value, piece.variant})) break;
    list.AddLine(ItemName(piece.id));
    ++index;
  }
  list.OnChoose = ChooseEnchantGear;
  list.OnHover = ShowEnchantTip;
  ShowItemList(list, kGearLook);
}

// The material lists of 37395-37402 and 58513: names, the pieces the equipment-list procedures
// read, and the pieces for the hover tip.
template <class Keep>
void FillMaterialList(const std::string& title, Keep keep, ListProcedure choose,
                      ListProcedure hover) {
  TVorn_Form& list = BeginItemList(kMaterialLook, title);
  // Context means a picture index in this list, not the used item's id as in the enchanting list.
  list.Context = uint32_t(FindKitPicture("add004"));
  int32_t index = 0;
  for (const ItemSlot& piece : BagGearPieces([&](int32_t, const ItemSlot& p) { return keep(p); })) {
    if (!StoreAt(list.LineSlots, index++, {piece.id, piece.value, piece.variant})) break;
    const std::string name = ItemName(piece.id);
    list.AddLine(name);
    // The appended columns must stay in step with LineSlots: one entry in each for every line, in
    // the same order, since a line number is all a procedure gets.
    list.Texts2.push_back(name);
    list.Values.push_back(piece.id);
    list.Values2.push_back(piece.value);
    list.Values3.push_back(piece.variant);
  }
  list.OnChoose = std::move(choose);
  list.OnHover = std::move(hover);
  ShowItemList(list, kMaterialLook);
}

bool AncientWeaponWorn(uint16_t worn) {
  static constexpr IdRange kAncientWeapons[] = {{11180, 11184}, {12181, 12185}, {13105, 13109},
                                                {14095, 14099}, {15119, 15123}, {18120, 18124}};
  return InRanges(kAncientWeapons, worn);
}

// Lists the two attributes of the worn ancient weapon. The lines describe pair 1 and pair 2 of its
// record, and ChooseAncientWeaponAttribute finds that record again by the worn id, so line order
// and pair order must agree.
FamilyAnswer FillAncientAttributes() {
  const uint16_t worn = wb_Role1->equip[Twb_Role::kWeaponSlot].id;
  if (!AncientWeaponWorn(worn)) {
    Reach<ChatPort>().AddNotice("请先装备上古武器", 0);
    return FamilyAnswer::kDone;
  }
  TVorn_Form& list = BeginItemList(kAttributeLook, "上古武器属性");
  list.Context = uint32_t(FindKitPicture("add004"));
  // Without the stage tables the loop does not run. The first record with the worn id supplies
  // both lines, the same choice WornAncientRecord makes.
  for (size_t i = 1; StageTables && i <= 40; ++i) {
    if (StageTables->upgradableWeapons[i].itemId != worn) continue;
    const AttributeRecord& record = StageTables->weaponAttributes[i];
    ItemInfoWeapon weapon;
    weapon.pairs = {
        {{record.kind1, uint8_t(record.amount1)}, {record.kind2, uint8_t(record.amount2)}}};
    weapon.art = record.art;
    list.AddLine(DescribeWeaponAttribute(weapon, 1));
    list.AddLine(DescribeWeaponAttribute(weapon, 2));
    break;
  }
  list.OnChoose = ChooseAncientWeaponAttribute;
  // The list stays open on a pick so that a refused attribute leaves the other one to try;
  // ChooseAncientWeaponAttribute closes it itself after a request.
  list.CloseOnChoose = false;
  ShowItemList(list, kAttributeLook);
  return FamilyAnswer::kDone;
}

// Opens the two-line teleport menu if the role may use the item now. Both outcomes answer kGoOn,
// so the answer does not tell the caller whether the list opened.
FamilyAnswer FillTeleportMemory(const UsePiece& use) {
  if (!Reach<RolePort>().CanUseTeleportItem()) return FamilyAnswer::kGoOn;
  TVorn_Form& list = BeginItemList(kTeleportLook, "乾坤诀");
  list.AddLine("1.记忆此地");
  list.AddLine("2.使用乾坤诀");
  list.OnChoose = ChooseTeleportMemory;
  ShowItemList(list, kTeleportLook);
  Reach<ChatPort>().SetUsedItemKind(use.count);
  Reach<ChatPort>().SetBarItem(use.id);
  HideUnlessBar(use);
  return FamilyAnswer::kGoOn;
}

// Counts occupied slots, not pieces: a slot adds one whatever its count or variant.
int32_t Bag3Count(uint16_t first, uint16_t last) {
  int32_t n = 0;
  for (int32_t slot = 0; slot < wb_Role1->bagLen[3]; ++slot) {
    const uint16_t id = wb_Role1->bags[3][size_t(slot)].id;
    if (id >= first && id <= last) ++n;
  }
  return n;
}

FamilyAnswer FillTreasureBooks(const UseContext& use) {
  // Refuse answers with a UseNext, which is not this function's type; the comma drops it and
  // returns the family's own answer.
  if (use.battle) return Refuse("战斗中不能使用此物品"), FamilyAnswer::kDone;
  // Exactly 20 books are enough, 19 are refused. The check comes before RememberPiece, so a
  // refusal leaves the remembered piece as it was.
  if (Bag3Count(57001, 57499) < 20) {
    Refuse("你身上要有20本以上的秘本才能换宝典");
    return FamilyAnswer::kDone;
  }
  RememberPiece(use.piece);
  TVorn_Form& list = BeginItemList(kMaterialLook, "选 择 欲 合 定 的 宝 典");
  AddBookLines(list, 2);
  list.OnChoose = ChooseManualToCombine;
  ShowItemList(list, kMaterialLook);
  return FamilyAnswer::kGoOn;
}

// Lists the bag-3 manuals that can be restored, with their ids in LineWords for the choosing
// procedure. The lowest variant depends on the id: 57010 is listed from variant 3, while 57710, in
// the last range of kFiveOf, needs 5.
void FillRestoreManuals() {
  TVorn_Form& list = BeginItemList(kMaterialLook, "选择欲还原的宝典或秘本");
  static constexpr IdRange kFiveOf[] = {
      {33553, 33557}, {33624, 33635}, {33788, 33813}, {57701, 57900}};
  int32_t index = 0;
  for (int32_t slot = 0; slot < wb_Role1->bagLen[3]; ++slot) {
    const ItemSlot& piece = wb_Role1->bags[3][size_t(slot)];
    const bool listed = (InRanges(kFiveOf, piece.id) && piece.variant >= 5) ||
                        (piece.id >= 57001 && piece.id <= 57499 && piece.variant >= 3);
    // The index moves on only for a stored id, so skipped slots leave no gaps between lines and
    // LineWords.
    if (!listed || !StoreAt(list.LineWords, index, piece.id)) continue;
    list.AddLine(ItemName(piece.id));
    ++index;
  }
  list.OnChoose = ChooseManualToRestore;
  ShowItemList(list, kMaterialLook);
}

// Lists each material of kind 34 in bag 4 once, however many slots hold it.
void FillDoublingMaterials() {
  TVorn_Form& list = BeginItemList(kMaterialLook, "请选择加倍原料");
  // Ids from an earlier list are wiped, so entries past the last line read as 0.
  list.LineWords.fill(0);
  int32_t index = 0;
  for (int32_t slot = 0; slot < wb_Role1->bagLen[4] && index < 200; ++slot) {
    const uint16_t id = wb_Role1->bags[4][size_t(slot)].id;
    if (UsedItemDef(id).Kind() != 34) continue;
    // Only the part filled so far is searched. With ids A, B, A in the bag, the third is found at
    // position 0 and skipped, leaving two lines.
    if (std::find(list.LineWords.begin(), list.LineWords.begin() + index, id) !=
        list.LineWords.begin() + index) {
      continue;
    }
    list.LineWords[size_t(index++)] = id;
    list.AddLine(ItemName(id));
  }
  list.OnChoose = ChooseDoublingMaterial;
  ShowItemList(list, kMaterialLook);
}

// Lists the bag-1 gear of special kind 2. TipItems serves both the hover tip and ChooseSharkGear,
// which reads entry line - 1 and accepts at most 300 lines, the same limit as the loop here.
void FillSharkGear() {
  TVorn_Form& list = BeginItemList(kSharkLook, ItemName(37300));
  list.TipItems.fill({});
  list.ItemTips = true;
  int32_t index = 0;
  for (int32_t slot = 0; slot < wb_Role1->bagLen[1] && size_t(index) < kTipLines; ++slot) {
    const ItemSlot& piece = wb_Role1->bags[1][size_t(slot)];
    if (GetSpecialGearKind(piece.id) != 2) continue;
    list.TipItems[size_t(index++)] = {piece.id, piece.value, piece.variant};
    list.AddLine(ItemName(piece.id));
  }
  list.OnChoose = ChooseSharkGear;
  list.OnHover = [](int32_t i) {
    // The hover procedure runs long after this function has returned, so it looks the list up
    // again rather than keeping the local reference.
    if (SelectionList) ShowSharkGearTip(*SelectionList, i);
  };
  ShowItemList(list, kSharkLook);
}

// ---- Skill books ----

std::string SkillName(uint16_t skill) {
  return Reach<SkillsPort>().ArtName(skill);
}

void UseBookSlot(const UsePiece& piece) {
  wb_Role1->UseBagItem(kBookUseState, piece.slot, 0);
  RememberPiece(piece);
}

// 20:00 to 22:00 of the local day, both ends included.
bool InEventHours() {
  const platform::LocalTime now = platform::GetLocalTime();
  // Seconds are left out, so the whole minute of 22:00 still counts (1320) and 22:01 (1321) does
  // not.
  const int32_t minutes = now.hour * 60 + now.minute;
  return minutes >= 20 * 60 && minutes <= 22 * 60;
}

// The training books: grade 0..2, or the second book chain (grade -1).
void UseTrainingBook(const UseContext& use, int32_t grade) {
  // For these books the AntidoteForm field of the item definition carries the skill id.
  const uint16_t skill = use.def->AntidoteForm();
  const Twb_Role& role = *wb_Role1;
  // The refusals go in order and only the first is shown: the level check for 1 must hold, the one
  // for 200 must fail, and grade 1 is also barred during the event hours. A grade below zero then
  // goes through CheckBookB, the others through CheckTraining; without the item form the book is
  // not used. The window is handled by HideUnlessBar on all of these paths.
  if (!role.CheckSkillLevel(skill, 1, 2)) {
    Refuse((SkillName(skill) + "等级不足").c_str());
  } else if (role.CheckSkillLevel(skill, 200, 2)) {
    Refuse((SkillName(skill) + "等级超过200级").c_str());
  } else if (grade == 1 && InEventHours()) {
    Refuse("活动期间无法使用");
  } else if (grade < 0 ? ItemForm && ItemForm->CheckBookB(skill)
                       : ItemForm && ItemForm->CheckTraining(grade)) {
    UseBookSlot(use.piece);
  }
  HideUnlessBar(use.piece);
}

// Offers the violet oil before a skill book is read. With oil held outside battle the book is
// parked in the OK/cancel box and nothing is used yet; without oil it is checked and used at once.
// In battle neither happens, and only the window is dealt with.
FamilyAnswer UseOilBook(const UseContext& use) {
  if (!OKCancelForm) return FamilyAnswer::kDone;
  Twb_OKCancelForm& box = *OKCancelForm;
  // Reset before either path, so a yes given for an earlier book does not carry over to this one.
  box.BookOilAccepted = false;
  if (wb_Role1->CountItemById(kVioletOilItem) > 0 && !use.battle) {
    // The box keeps the book's identity rather than its slot; the question's callback hands on
    // nothing but the answer.
    box.PendingItemId = use.piece.id;
    box.PendingItemValue = use.piece.value;
    box.PendingItemKind = use.piece.count;
    box.Ask(0, "你身上有紫罗兰精油要使用它吗?", [](bool ok, int32_t) { UseVioletOil(ok); });
    HideUnlessBar(use.piece);
    return FamilyAnswer::kGoOn;
  }
  if (!use.battle && ItemForm && ItemForm->CheckBookA(use.def->AntidoteForm())) {
    UseBookSlot(use.piece);
  }
  HideUnlessBar(use.piece);
  return FamilyAnswer::kDone;
}

// The art of each secret manual, an index of the art name table.
int32_t ManualArtIndex(uint16_t id) {
  struct Row {
    uint16_t first, last;
    int32_t index;
  };
  static constexpr Row kRows[] = {{33612, 33613, 13}, {33614, 33615, 14}, {33706, 33707, 15},
                                  {33708, 33709, 16}, {33818, 33819, 17}, {33852, 33852, 18},
                                  {33853, 33856, 19}, {33857, 33858, 20}, {33859, 33860, 21},
                                  {57978, 57978, 11}, {57979, 57980, 12}};
  // The id ranges do not overlap, so the order of rows is free. Id 33854 falls in 33853 to 33856
  // and gives 19.
  for (const Row& row : kRows) {
    if (id >= row.first && id <= row.last) return row.index;
  }
  if (id >= 57967 && id <= 57977) return id - 57966;
  if (id >= 58668 && id <= 58678) return id - 58668;
  return -1;  // 33704, 33705: no name
}

// Asks before a secret manual is used. Battle, skill room and usable level are tested first, each
// with its own notice, and the manual flag is cleared only when all have passed.
FamilyAnswer UseArtManual(const UseContext& use) {
  if (use.battle) return Refuse("战斗中不能使用此物品"), FamilyAnswer::kDone;
  // CheckSkillRoom answers with the text of its refusal; an empty string means there is room.
  if (const std::string full = CheckSkillRoom(); !full.empty()) {
    Reach<ChatPort>().AddNotice(full, 0);
    return FamilyAnswer::kDone;
  }
  const int32_t art = ManualArtIndex(use.piece.id);
  // An id without an art leaves the name empty, and the question is still asked.
  const std::string name = art < 0 ? std::string() : Reach<SkillsPort>().ManualArtName(art);
  const uint16_t level = ManualUsableLevel(use.piece.id);
  if (level == 0) return Refuse("条件不足,无法阅读"), FamilyAnswer::kDone;
  Reach<RolePort>().ClearManualFlag();
  if (OKCancelForm) {
    char question[160];
    // The buffer size bounds the text, so a very long art name cuts the question short instead of
    // overrunning it.
    std::snprintf(question, sizeof question, "「使用秘笈,将可获得%s武功%d级，确定要使用吗？」",
                  name.c_str(), int(level));
    // The tag is the bag slot, which ConfirmSecretManual uses in bag 3, so the manual must lie in
    // that bag.
    OKCancelForm->Ask(use.piece.slot, question,
                      [](bool ok, int32_t tag) { ConfirmSecretManual(ok, uint32_t(tag)); });
  }
  return FamilyAnswer::kGoOn;
}

}  // namespace

// Sends a piece to the filler or book handler of its family. Cases that break share the ending
// below, which hides the window unless the piece came from the bar and answers kDone; cases that
// return pick their own answer and skip that ending. kNotHeld means there is no role or list, or
// the family is not handled here.
FamilyAnswer UseSelectionFamily(ItemFamily family, const UsePiece& piece) {
  if (!wb_Role1 || !SelectionList) return FamilyAnswer::kNotHeld;
  const UseContext use = MakeUseContext(piece);
  const uint16_t id = piece.id;
  switch (family) {
    case ItemFamily::kMaterialWeaponList:
      FillEnchantList(piece);
      break;
    case ItemFamily::kMaterialExchangeList: {
      // Items 37395 to 37402 map to material kinds 1 to 8, and only pieces of the same kind are
      // listed.
      const uint8_t kind = uint8_t(id - 37394);
      FillMaterialList(
          "请选择武器装备",
          [kind](const ItemSlot& p) {
            int32_t grade = 0;
            return GetMaterialKind(p.id, grade) == kind;
          },
          ExchangeMaterial,
          [](int32_t i) {
            if (SelectionList) ShowLineItemTip(*SelectionList, i);
          });
      break;
    }
    case ItemFamily::kMaterialHoleList:
      FillMaterialList(
          "请选择要加洞装备",
          [](const ItemSlot& p) {
            int32_t grade = 0;
            // Any material kind will do here, unlike the exchange list, which wants one particular
            // kind.
            return GetMaterialKind(p.id, grade) != 0;
          },
          DrillMaterialHole, ShowSlotHoleCount);
      break;
    case ItemFamily::kEquipmentHoleList:
      FillMaterialList(
          "请选择要加洞装备", [](const ItemSlot& p) { return IsLeveledGear(p.id); },
          DrillEquipmentHole, ShowSlotHoleCount);
      break;
    case ItemFamily::kAncientWeaponAttributes:
      return FillAncientAttributes();
    case ItemFamily::kTeleportMemoryList:
      return FillTeleportMemory(piece);
    case ItemFamily::kOwlSearchList: {
      TVorn_Form& list = BeginItemList(kOwlLook, "寻找资源");
      for (const char* text : kResourceSearchTexts) list.AddLine(text);
      // The line number goes to the items port unchanged, so the order of kResourceSearchTexts
      // decides which errand is sent.
      list.OnChoose = [](int32_t line) { Reach<ItemsPort>().ChooseOwlSearch(line); };
      ShowItemList(list, kOwlLook);
      return FamilyAnswer::kDone;
    }
    case ItemFamily::kBindingBookList: {
      if (use.battle) return Refuse("战斗中不能使用此物品"), FamilyAnswer::kDone;
      RememberPiece(piece);
      TVorn_Form& list = BeginItemList(kBindingLook, "请选择要装订的书类");
      list.AddLine(std::string("1.") + kBookTypeTexts[0]);
      list.AddLine(std::string("2.") + kBookTypeTexts[1]);
      list.OnChoose = ChooseBindingBookType;
      ShowItemList(list, kBindingLook);
      break;
    }
    case ItemFamily::kProfessionList: {
      TVorn_Form& list = BeginItemList(kMaterialLook, "职业种类");
      // ChooseProfession uses the item from this slot, but only once a line is picked; closing the
      // list costs nothing.
      list.Context3 = uint32_t(piece.slot);
      // Eleven matches the rows of kProfessions, and the line number is taken as the profession
      // number.
      for (int32_t p = 1; p <= 11; ++p) list.AddLine(ProfessionName(p));
      list.OnChoose = ChooseProfession;
      ShowItemList(list, kMaterialLook);
      break;
    }
    case ItemFamily::kTreasureBookList:
      return FillTreasureBooks(use);
    case ItemFamily::kRestoreManualList:
      if (use.battle) return Refuse("战斗中不能使用此物品"), FamilyAnswer::kDone;
      RememberPiece(piece);
      FillRestoreManuals();
      break;
    case ItemFamily::kDoublingMaterialList:
      if (use.battle) return Refuse("战斗中不能使用此物品"), FamilyAnswer::kDone;
      FillDoublingMaterials();
      break;
    case ItemFamily::kSharkGearList:
      // In battle the list stays shut without a notice, unlike the other lists barred there.
      if (!use.battle) FillSharkGear();
      return FamilyAnswer::kDone;
    case ItemFamily::kOilBook:
      return UseOilBook(use);
    case ItemFamily::kTrainingBook2:
      UseTrainingBook(use, 2);
      return FamilyAnswer::kDone;
    case ItemFamily::kBookB:
      // Grade -1 selects the second book chain in UseTrainingBook.
      UseTrainingBook(use, -1);
      return FamilyAnswer::kDone;
    case ItemFamily::kTrainingBook0:
      UseTrainingBook(use, 0);
      return FamilyAnswer::kDone;
    case ItemFamily::kTrainingBook1:
      UseTrainingBook(use, 1);
      return FamilyAnswer::kDone;
    case ItemFamily::kArtManual:
      return UseArtManual(use);
    default:
      return FamilyAnswer::kNotHeld;
  }
  HideUnlessBar(piece);
  return FamilyAnswer::kDone;
}
