// The content files' target: the tables, archives and maps the client reads at start and in
// play (see content_loaders.h). Each input gets a fresh installation (program and data folder)
// holding only the file picked, beside what its loader needs to be reached at all, and the
// loader runs as the client runs it. What the client catches is caught here: at start every
// exception is reported with the file's name and ends the start; in play nothing is, so
// anything thrown there ends the run.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "app/font_order.h"
#include "app/game_buttons.h"
#include "app/startup_files.h"
#include "app/surface_life.h"
#include "app/tests/shell_fixture.h"
#include "base/compose_recipes.h"
#include "base/day_login_table.h"
#include "base/dirty_word.h"
#include "base/effect_table.h"
#include "base/item_table.h"
#include "base/now_time.h"
#include "base/suit_stones.h"
#include "gfx/back_surface.h"
#include "gfx/cache_pic_db.h"
#include "gfx/item_pic_db.h"
#include "gfx/pic_cache.h"
#include "gfx/sprites/frame_pics.h"
#include "gfx/sprites/mainrole.h"
#include "gfx/wb_file.h"
#include "gfx/wb_tpu_chin.h"
#include "platform/files.h"
#include "tests/support/port_layers.h"
#include "tools/content_writer/eight_bit_writer.h"
#include "tools/content_writer/mrg_writer.h"
#include "tools/fuzz/content_loaders.h"
#include "tools/fuzz/file_loaders.h"
#include "tools/fuzz/fuzz_target.h"
#include "ui/ports/shell_port.h"
#include "ui/wb_menu.h"
#include "windows/chat/lists/tips.h"
#include "world/men/managers/flash_pic.h"
#include "world/men/race_marks.h"
#include "world/scene/carts/cart_data.h"
#include "world/scene/events/event_pack.h"
#include "world/scene/events/rusk_draw.h"
#include "world/scene/npc_table.h"
#include "world/scene/scene_handle.h"
#include "world/scene/services/race_layout.h"
#include "world/skills/kf_manager.h"
#include "world/skills/show_state.h"

namespace {

// The ids the sample content uses and the ends of their range, looked up after a table loads.
constexpr uint16_t kSampleIds[] = {0, 1, 11001, 12001, 28001, 37880, 40001, 65535};

void Put(const std::string& name, std::string_view file) {
  if (!platform::WriteWholeFile(DataRoot + name, file)) {
    std::fprintf(stderr, "cannot write %s\n", name.c_str());
    std::abort();
  }
}

// A start-up step: the client reports what it throws and ends (exit 1).
template <class Step>
bool AtStart(Step step) {
  try {
    step();
    return true;
  } catch (const DataFileError& error) {
    std::fprintf(stderr, "start ends: %s\n", DataFileMessage(error).c_str());
  } catch (const std::exception& error) {
    std::fprintf(stderr, "start ends: %s\n", error.what());
  }
  return false;
}

// The item table as the start reads it, after its check (which the widget kit's archive of one
// picture passes), and what the other tiers ask of it.
void LoadItems() {
  Put("pic\\menu.mrg", MrgWriter().Add("blank", "").Build());
  if (!AtStart([] {
        CheckRequiredFiles();
        LoadItemTable(DataRoot);
      }))
    return;
  for (const uint16_t id : kSampleIds) {
    uint16_t index = 0;
    const ItemDef& def = GetItemDef(id, index);
    (void)def.Name();
    (void)def.Description();
    (void)FindSuitStone(id);
  }
  (void)FindItemByName("青锋剑");
}

void ItemTable(std::string_view file) {
  Put("Dat\\Item3.dat", file);
  LoadItems();
}

void ItemTableExtra(std::string_view file) {
  Put("Dat\\Item3.dat", std::string(kItemDefSize, '\0'));
  Put("Dat\\Item4.dat", file);
  LoadItems();
}

void SuitStoneTable(std::string_view file) {
  Put("Dat\\Item3.dat", std::string(kItemDefSize, '\0'));
  Put("Dat\\SuitStone.dat", file);
  LoadItems();
}

void Effects(std::string_view file) {
  Put("dat\\Effect.dat", file);
  AtStart([] { EffectTable.Create().Load(DataRoot + "dat\\Effect.dat"); });
  for (int32_t id : {0, 1, 2, 100, -1}) {
    const TEffectTB* effect = EffectTable->FindById(id);
    if (!effect) continue;
    (void)effect->Name();
    for (int list = 1; list <= TEffectTB::kLists; ++list) {
      for (int i = 0; i < effect->Count(list); ++i) (void)effect->Param(list, i);
    }
  }
}

void DailyLogin(std::string_view file) {
  Put("dat\\DayLoginItem.dat", file);
  AtStart([] { DayLoginItemTable.Create().Load(DataRoot + "dat\\DayLoginItem.dat"); });
  for (int32_t day = 0; day <= DayLoginItemTable->MaxDay() && day < 400; ++day)
    (void)DayLoginItemTable->FindByDay(day);
}

void ForbiddenWords(std::string_view file) {
  Put("Dat\\DirtyWord.Dat", file);
  if (!AtStart([] { DirtyWords.Create().LoadFromFile(DataRoot + "Dat\\DirtyWord.Dat"); })) return;
  (void)DirtyWords->Censor("你好，张三 abc");
}

void TeleportPoints(std::string_view file) {
  Put("dat\\PlugIn_MoveMap.dat", file);
  MoveMapTable.Create().Load(DataRoot + "dat\\PlugIn_MoveMap.dat");
}

// The game stage's own buttons, made as the stage makes them, then drawn.
void MoneyButtons(std::string_view file) {
  Put("prlfile\\MoneyBtn0.prl", file);
  BackSurface.Create(800, 600);
  MenuHandler.Create();
  CreateGameButtons(false);
  MenuHandler->DrawAll();
  FreeGameButtons();
}

// The widget kit's pictures, checked at start, then each drawn at the screen's corners.
void WidgetPictures(std::string_view file) {
  Put("Dat\\Item3.dat", std::string(kItemDefSize, '\0'));
  Put("pic\\menu.mrg", file);
  if (!AtStart([] {
        CheckRequiredFiles();
        CreateCachePicDB(2, 2);
      }))
    return;
  BackSurface.Create(800, 600);
  for (int32_t index = 0; index < CachePicDB->Total && index < 40; ++index) {
    for (const auto& [x, y] : {std::pair{0, 0}, std::pair{-20, 590}, std::pair{795, -7}}) {
      CachePicDB->DrawPicture(index, *BackSurface, x, y, index % 2 == 0);
    }
    (void)CachePicDB->HitTest(index, 1, 1);
  }
}

// A normal map as the scene enters it, drawn at a few views with its objects.
void EnterMaps() {
  CreateFramePictures();
  TRusk_Draw& drawer = GroundDrawer.Create();
  for (const char* map : {"9001", "1000", "9122"}) {
    drawer.LoadMap(map);
    for (const auto& [x, y] : {std::pair{0, 0}, std::pair{700, 500}, std::pair{-100, -60}}) {
      std::vector<int32_t> standing;
      drawer.DrawGround(x, y, standing);
      for (size_t i = 0; i < standing.size(); ++i)
        drawer.DrawStandingObject(x, y, standing[i], int32_t(i));
      drawer.DrawUpperObjects();
      drawer.DrawTopObjects();
      (void)drawer.TestCellBit(x / 16, y / 16);
      (void)drawer.IsBlockedAt(x, y);
    }
  }
}

void Maps(std::string_view file) {
  Put("pic\\MapMrg5.mrg", file);
  EnterMaps();
}

void SeaBlocks(std::string_view file) {
  Put("dat\\SeaBK.mrg", file);
  EnterMaps();
}

// The object definitions come in two files: the input holds the length of the index (2 bytes),
// the index "pic\Comt2.Pos" and the data "Pic\S02.pak" it points into.
void MapObjects(std::string_view file) {
  const size_t length = file.size() < 2 ? 0 : uint8_t(file[0]) | size_t(uint8_t(file[1])) << 8;
  const std::string_view files = file.substr(std::min<size_t>(2, file.size()));
  Put("pic\\Comt2.Pos", files.substr(0, length));
  Put("Pic\\S02.pak", files.substr(std::min(length, files.size())));
  EnterMaps();
}

void LoadNpcs() {
  if (!AtStart([] { NpcTable.Create().LoadNpcTable(0); })) return;
  for (const uint16_t number : kSampleIds) {
    const uint16_t index = NpcTable->FindNpcRecord(number);
    if (NpcTable->Holds(index)) (void)NpcTable->Record(index);
  }
}

void Npcs(std::string_view file) {
  Put("dat\\Npc3.Dat", file);
  LoadNpcs();
}

void NpcsExtra(std::string_view file) {
  Put("dat\\Npc3.Dat", "");
  Put("dat\\Npc4.Dat", file);
  LoadNpcs();
}

void Scenes(std::string_view file) {
  Put("dat\\WSG.dat", file);
  NQV_SceneHandle& scene = SceneHandle.Create();
  scene.LoadScene("1001");
  int32_t x = 400, y = 300;
  scene.FindFreeSpot(x, y);
  (void)scene.NearestBattlePlace(100, 100);
  (void)scene.IsBlocked(10, 10);
}

void EventPacks(std::string_view file) {
  Put("pic\\EvtMrg3.Mrg", file);
  TRusk_EventPack& pack = Rusk_Event.Create();
  pack.LoadPack("9001");
  pack.LoadPack("1001");
}

// The newer event text archive, read when the pack is made, then texts looked up by the ids
// the sample names and the ends of the range.
void EventTexts(std::string_view file) {
  Put("pic\\TextMrg2.mrg", file);
  const TRusk_EventPack& pack = Rusk_Event.Create();
  for (const int32_t id : {0, 1, 4, 5, 6, 7, -1, INT32_MAX, INT32_MIN}) {
    std::string text;
    pack.GetText(id, text);
  }
}

void LoadCarts() {
  CartData carts;
  carts.Load();
  for (int32_t line = 0; line <= 7; ++line) {
    if (const CartRoute* route = carts.Route(line)) {
      for (int32_t i = 0; i <= 31; ++i) {
        if (const CartRouteStation* station = route->Station(i))
          (void)carts.FindStation(station->id);
        (void)route->Stretch(i);
      }
    }
    for (int32_t leg = 0; leg <= 31; ++leg) (void)carts.Leg(line, leg);
  }
}

void CartStations(std::string_view file) {
  Put("dat\\CartSta.dat", file);
  LoadCarts();
}

void CartRoutes(std::string_view file) {
  Put("dat\\CartRoot.dat", file);
  LoadCarts();
}

void CartPaths(std::string_view file) {
  Put("dat\\CartPath.dat", file);
  LoadCarts();
}

void Recipes(std::string_view file) {
  Put("dat\\cmpnent.dat", file);
  TRusk_ComPos& recipes = RecipeTable.Create(DataRoot);
  for (int32_t n = 0; n <= recipes.RecipeCount() + 1 && n < 100; ++n) {
    const ComposeRecipe& recipe = recipes.Record(n);
    (void)recipes.RecipeOf(recipe.productId);
    (void)RecipeTier(recipe.skillIds[0]);
  }
}

void RaceLayout(std::string_view file) {
  const std::string name = RaceLayoutFileName(11, RaceLayoutMap(999901));
  Put(name, file);
  (void)ReadRaceLayout(DataRoot + name);
}

void Tips(std::string_view file) {
  Put("dat\\tip.dat", file);
  TipList list;
  LoadTips(list, DataRoot + "dat\\tip.dat");
}

void FlashPictures(std::string_view file) {
  Put("dat\\SingleFlashPic.dat", file);
  TFlashPicManager& manager = FlashPicManager.Create();
  manager.Load();
  for (const TFlashPicRecord& record : std::vector<TFlashPicRecord>(manager.records))
    (void)manager.GetSet(record.id);
}

void Fonts(std::string_view file) {
  Put("font\\tatpc1.jpc", file);
  Put("font\\tatpc2.jpc", std::string(size_t(kLargeFontFileSize), '\0'));
  AtStart(InitFonts);
  FreeFonts();
}

void FontOrder(std::string_view file) {
  Put("dat\\FontAr.dat", file);
  Put("dat\\FontAr_BIG5.dat", file);
  LoadFontOrderTables();
}

void MarkPictures(std::string_view file) {
  Put("pic\\Aspect.mrg", file);
  LoadAspectPictures();
}

// The sprite sets as the drawing surface's set-up makes them (it logs what it cannot read and
// goes on), then NPC figures drawn in every action, direction and frame around the screen.
void DrawSprites() {
  for (const char* mandatory : {"role\\girl.pal", "role\\boy01.pal", "role\\boy02.pal"}) {
    if (!platform::FileExists(DataRoot + mandatory)) Put(mandatory, "");
  }
  if (!AtStart([] {
        try {
          MainRole.Create();
        } catch (const InOutError& error) {
          std::fprintf(stderr, "sprite sets: %s\n", error.what());
        }
      }))
    return;
  if (!MainRole) return;
  SetMemoryBudgets(2);
  CreateFramePictures();
  for (const int32_t sprite : {10002, 65005, 41026}) {
    for (int32_t action = 0; action <= 4; ++action) {
      for (int32_t direction = -1; direction <= 8; ++direction) {
        for (int32_t frame = 0; frame < 4; ++frame) {
          const int32_t x = direction * 110 - 20, y = frame * 170 - 30;
          MainRole->DrawNpcFrame(x, y, nullptr, sprite, action, direction, frame, *FramePic, 0, 0);
          MainRole->DrawNpcFrame2(x, y, nullptr, sprite, action, direction, frame, *FramePic, 0, 1);
          MainRole->DrawSpritePart(x, y, nullptr, sprite, action, direction, frame, *FramePic, 0, 0,
                                   1, 1, 1, 0);
        }
      }
    }
  }
  std::array<uint16_t, 3> items{0, 0, 0};
  MainRole->DrawManFrame(400, 300, nullptr, 1, 1, 2, 0, items, *FramePic, 0, false, 0, true, 0, 0);
}

void SpriteSets(std::string_view file) {
  Put("role\\NPC.mrg", file);
  DrawSprites();
}

void CostumePalettes(std::string_view file) {
  Put("role\\boy01.pal", file);
  DrawSprites();
}

void MaskPictures(std::string_view file) {
  Put("pic\\mask.mrg", file);
  CreateFramePictures();
  try {
    LoadMaskPics();
  } catch (const std::exception& error) {  // the start logs it and goes on
    std::fprintf(stderr, "mask pictures: %s\n", error.what());
    return;
  }
  for (int kind = 1; kind <= kMaskKinds; ++kind) {
    for (int frame = 0; frame < kMaskFrames; ++frame) (void)MaskPic(kind, frame).Width;
  }
}

// The item pictures the game stage opens, drawn for the items of a small table whose
// pictures are named by their ids.
void ItemPictures(std::string_view file) {
  std::string table(kItemDefSize, '\0');
  for (const uint16_t id : {11001, 12001, 28001, 37880}) {
    ItemDef def;
    def.SetId(id).SetPicture(id).SetExtraPicture("gd001");
    MaskItemRecord(def);
    table.append(reinterpret_cast<const char*>(def.bytes), kItemDefSize);
  }
  Put("Dat\\Item3.dat", table);
  Put("pic\\items.mrg", file);
  LoadItemTable(DataRoot);
  CreateFramePictures();
  BackSurface.Create(800, 600);
  Twb_DXSurItemDB& pictures = CreateItemPicDB(2);
  for (const uint16_t id :
       {uint16_t(11001), uint16_t(12001), uint16_t(28001), uint16_t(37880), uint16_t(1)}) {
    pictures.DrawItemIcon(790, -10, id, true);
    pictures.DrawLargeItemPicture(-50, 550, id);
    (void)pictures.DrawItemPictureTo(0, 0, 780, 590, id);
    (void)pictures.DrawItemPictureTo2(0, 0, -20, -20, id);
    pictures.DrawItemPictureCentered(400, 300, id);
    pictures.DrawItemShadow(10, 10, id, 1);
    pictures.DrawItemShadow(10, 10, id, 2);
  }
}

// One of the three skill tables, the other two empty, read as the display's start-up reads them,
// then the lookups that read every table.
void SkillTables(const char* name, std::string_view file) {
  const std::string empty(2, '\0');
  for (const char* table : {"dat\\KFName.dat", "dat\\KFLearn.dat", "dat\\KFAtr.dat"}) {
    Put(table, table == std::string_view(name) ? file : empty);
  }
  if (!AtStart(CreateSkillData)) return;
  for (const int32_t id : {1022, 102205, 8003, 550104, 12345, -100, 0}) {
    (void)KFManager->GetKFName(id);
    (void)KFManager->GetKFStrength(id, 100);
    (void)KFManager->GetKFKind(id);
    (void)KFManager->ShowGrade(id, 100);
  }
  (void)KFManager->NameExists("罗汉拳");
}

void SkillNames(std::string_view file) {
  SkillTables("dat\\KFName.dat", file);
}

void SkillLearning(std::string_view file) {
  SkillTables("dat\\KFLearn.dat", file);
}

void SkillAttributes(std::string_view file) {
  SkillTables("dat\\KFAtr.dat", file);
}

// Every skill-show picture shown, as a new role has it.
struct EveryShowPicture final : public ShellPort {
  uint8_t RoleOption(int32_t n) const override { return n == 12 ? 1 : 0; }
};

// The show archive "dat\KKF.dat": the shows the corpus names by kind (100000 + kind), show
// 900001 and an id no archive holds (the archive's first entry), each started through the
// manager's cache and played for a second, additively and plainly, on and off the screen, over a
// picture archive of one picture, "901".
void SkillShows(std::string_view file) {
  Put("dat\\KKF.dat", file);
  Put("pic\\KongFu.mrg",
      MrgWriter()
          .Add("901", EightBitEntry(4, 3, {0, 0xF81F}, std::vector<uint8_t>(12, 1)))
          .Build());
  LayerAnswer<ShellPort>(std::make_unique<EveryShowPicture>());
  CreateFramePictures();
  CreateCachePictures(0);
  NQV_KFManager& manager = KFManager.Create();
  manager.OpenShows();
  std::vector<int32_t> ids = {900001, 123456};
  for (const int32_t kind : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 98, 99})
    ids.push_back(100000 + kind);
  for (const int32_t id : ids) {
    int32_t kind = 0;
    const int32_t slot = manager.StartKFShow(id, kind, 0, 0);
    for (int frame = 0; frame < 50; ++frame) {
      wb_NowTime += 20;
      ShowState->SpeedFactor = frame % 3 == 0 ? 0 : kNormalShowSpeed;
      manager.DrawShow(400, 300, 750 - 10 * frame, 100, slot);
      manager.DrawShowPlain(-150, 590, 400, 300 + 20 * frame, slot, 1);
    }
  }
}

constexpr FileLoader kLoaders[] = {
    {"item-table", ItemTable},
    {"item-table-extra", ItemTableExtra},
    {"suit-stones", SuitStoneTable},
    {"effects", Effects},
    {"daily-login", DailyLogin},
    {"forbidden-words", ForbiddenWords},
    {"teleport-points", TeleportPoints},
    {"money-buttons", MoneyButtons},
    {"widget-pictures", WidgetPictures},
    {"maps", Maps},
    {"sea-blocks", SeaBlocks},
    {"map-objects", MapObjects},
    {"npc-table", Npcs},
    {"npc-table-extra", NpcsExtra},
    {"scenes", Scenes},
    {"event-packs", EventPacks},
    {"cart-stations", CartStations},
    {"cart-routes", CartRoutes},
    {"cart-paths", CartPaths},
    {"recipes", Recipes},
    {"race-layout", RaceLayout},
    {"tips", Tips},
    {"flash-pictures", FlashPictures},
    {"fonts", Fonts},
    {"font-order", FontOrder},
    {"mark-pictures", MarkPictures},
    {"sprite-sets", SpriteSets},
    {"costume-palettes", CostumePalettes},
    {"mask-pictures", MaskPictures},
    {"item-pictures", ItemPictures},
    {"skill-names", SkillNames},
    {"skill-learning", SkillLearning},
    {"skill-attributes", SkillAttributes},
    {"skill-shows", SkillShows},
    {"event-texts", EventTexts},
};

LoaderRuns& Runs() {
  static LoaderRuns runs(kLoaders, kContentLoaders);
  return runs;
}

// The data folders the loaders write into.
constexpr const char* kFolders[] = {"share/dat", "share/pic", "share/prlfile", "share/font",
                                    "share/role"};

void Run(std::string_view input) {
  ShellFolder folder;  // its end frees every global
  for (const char* name : kFolders) folder.dir.MakeDir(name);
  Runs().Run(input);
}

}  // namespace

const FuzzTarget& TheTarget() {
  static const FuzzTarget target{PrepareLoaders<Runs>, Run, ReportLoaders<Runs>};
  return target;
}
