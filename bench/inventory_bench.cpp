// The inventory window's frame (20 bag cells, 8 worn pieces and 7 pouch rows, each icon drawn
// from the item pictures' cache), the second message window's frame (100 wrapped lines and
// the running notice strip) and the pet status and errand windows' frames (their status texts
// and item grids), each drawn as the main loop does once per 20 ms tick.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "base/byte_order.h"
#include "base/globals.h"
#include "base/now_time.h"
#include "bench/kept_state.h"
#include "bench/text_screen.h"
#include "gfx/cache_pic_db.h"
#include "gfx/display_surfaces.h"
#include "gfx/glyph_cache_setup.h"
#include "gfx/item_pic_db.h"
#include "gfx/wb_file.h"
#include "gfx/wb_tpu_chin.h"
#include "tests/support/item_defs.h"
#include "tests/support/temp_dir.h"
#include "tools/content_writer/mrg_writer.h"
#include "ui/kit_clock.h"
#include "ui/wb_menu.h"
#include "windows/chat/note_form2.h"
#include "windows/items/item_form.h"
#include "windows/items/pets/pet_form.h"
#include "windows/items/pets/pet_life_skill_form.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/role/own_role.h"
#include "world/role/pet_load.h"

namespace {

// Icons are numbered from 1. The items defined below use pictures 1 to 29, so every picture number
// they name is in the archive.
constexpr int kIcons = 35;

// Width, height, byte count and pixels of one colour, with a keyed left column.
std::string CountedPicture(int32_t width, int32_t height, uint16_t colour) {
  // Twelve header bytes, then two per pixel: 523 x 458 takes 12 + 479,068 bytes. Pixel i starts at
  // byte 12 + 2 * i, in rows from the first.
  std::string entry(12 + size_t(width) * height * 2, '\0');
  StoreLe32(&entry[0], uint32_t(width));
  StoreLe32(&entry[4], uint32_t(height));
  StoreLe32(&entry[8], uint32_t(width * height * 2));
  for (int32_t i = 0; i < width * height; ++i) {
    // The remainder is 0 at the start of a row, which makes the whole left column the key value 0.
    StoreLe16(&entry[12 + size_t(i) * 2], i % width == 0 ? 0 : colour);
  }
  return entry;
}

// Width, height and pixels: the item archive's icons.
std::string PlainIcon(uint16_t colour) {
  // This layout has no byte count, so the pixels start at byte 8 and the entry is 8 + 2,592 bytes
  // long. Only the first pixel is keyed.
  std::string entry(8 + 36 * 36 * 2, '\0');
  StoreLe32(&entry[0], 36);
  StoreLe32(&entry[4], 36);
  for (int i = 0; i < 36 * 36; ++i) StoreLe16(&entry[8 + size_t(i) * 2], i == 0 ? 0 : colour);
  return entry;
}

// The shared setting of the four window benchmarks: picture archives on disk, the picture caches,
// the menu handler and a role with full bags. It must be built before a window is created, and it
// stays alive for the whole benchmark. The member order matters: kept is constructed first and
// destroyed last, after dir.
struct WindowFixture {
  explicit WindowFixture(benchmark::State& state) : kept(state) {
    DataRoot = dir.Path();
    SetUpTextScreen(dir);
    MrgWriter menu;
    menu.Add("frm004", CountedPicture(523, 458, 0x4208))
        .Add("Nfrm004", CountedPicture(523, 458, 0x4208))
        .Add("yu005", CountedPicture(252, 200, 0x2104))
        .Add("scr004", CountedPicture(14, 200, 0x07E0))
        .Add("pad001", CountedPicture(535, 421, 0x4208))
        .Add("pad027", CountedPicture(469, 465, 0x4208));
    for (const char* name : {"tab001s", "tab002s", "tab003s", "tab004s"}) {
      menu.Add(name, CountedPicture(112, 20, 0x001F));
    }
    for (const char* name : {"scr001", "scr002", "scr003", "cls002", "scr009", "btn176"}) {
      menu.Add(name, CountedPicture(36, 36, 0xFFE0));
    }
    // The archive is written before the picture cache is created; the item archive below keeps the
    // same order.
    dir.Write("pic/menu.mrg", menu.Build());
    CreateCachePicDB(2, 2);
    MrgWriter items;
    for (int i = 1; i <= kIcons; ++i) {
      char name[16];
      // The precision pads the number with zeros to five digits, so icon 7 is named "bm00007".
      std::snprintf(name, sizeof name, "bm%.5d", i);
      // The colour differs per icon and is never the key 0. From icon 32 on the product passes 16
      // bits and the cast keeps the low part: 32 * 0x0841 = 0x10820 becomes 0x0820.
      items.Add(name, PlainIcon(uint16_t(0x0841 * i)));
    }
    dir.Write("pic/items.mrg", items.Build());
    CreateItemPicDB(2);
    MenuHandler.Create();
    // Both clocks start from the same non-zero time; the frame loops then move wb_NowTime on by
    // 20.
    MainLoopClock = wb_NowTime = 10000;

    Twb_Role& role = wb_Role1.Create();
    for (int i = 1; i <= 20; ++i) {
      // An item's definition is made before the role receives the item, here and in the loops
      // below.
      DefineTestItem({.id = uint16_t(11000 + i), .kind = 1, .picture = uint16_t(i)});
      role.AddItem(uint16_t(11000 + i), 0, 1, 0);
    }
    for (int slot = 1; slot <= 9; ++slot) {
      const uint16_t id = uint16_t(12000 + slot);
      // Slot 5 takes picture 29 in place of 25, the same one as slot 9; the other slots take 20 +
      // slot.
      DefineTestItem({.id = id, .kind = 1, .picture = uint16_t(20 + (slot == 5 ? 9 : slot))});
      role.equip[size_t(slot)] = {id, 0, 1, 0};
    }
    DefineTestItem({.id = Twb_ItemForm::kWaistPouch, .kind = 10, .picture = 29});
    role.AddItem(Twb_ItemForm::kWaistPouch, 0, 1, 0);
    for (int row = 0; row < 7; ++row) {
      // The rows reuse ids 11001 to 11007, which the bag loop has already defined.
      role.pocket[size_t(row)] = {uint16_t(11001 + row), 0, 1, 0, 1};
    }
    // Pet food in bag 3 and a selected pet.
    for (int i = 0; i < 12; ++i) {
      // Twelve more ids, 54001 to 54012, that share icons 1 to 12 with the first bag's items.
      DefineTestItem({.id = uint16_t(54001 + i), .kind = 20, .picture = uint16_t(1 + i)});
      role.AddItem(uint16_t(54001 + i), 0, 1, 0);
    }
    // The index must match the pets entry filled on the next line.
    role.selectedPet = 1;
    role.pets[1] = {.name = "小白", .itemId = 52003, .learning = 20, .taming = 45, .satiety = 40};
  }
  KeptState kept;
  TempDir dir;
};

// Layout and pages are settled before the form is shown, so the timed loop holds only the work of
// a frame: mouse events, drawing and the picture cache's upkeep.
void BM_InventoryFrame(benchmark::State& state) {
  WindowFixture fixture(state);
  Twb_ItemForm& form = ItemForm.Create();
  MenuHandler->AddForm(&form);
  form.ChooseLayout();
  form.UpdatePages();
  MenuHandler->ShowForm(&form, true);
  // Taken from the form's own position, so the pointer rests on the same spot of the window
  // wherever it stands.
  MenuHandler->SetMousePos(form.Left + 90, form.Top + 170);
  for (auto _ : state) {
    wb_NowTime += 20;
    MenuHandler->FireMouseEnterLeave();
    MenuHandler->DrawAll();
    CachePicDB->Upkeep();
  }
  // Takes the form off the handler's list before the fixture goes out of scope.
  MenuHandler->RemoveForm(&form);
}
BENCHMARK(BM_InventoryFrame)->Unit(benchmark::kMicrosecond);

void BM_SecondLogFrame(benchmark::State& state) {
  WindowFixture fixture(state);
  Twb_NoteForm2& log = NoteForm2.Create();
  MenuHandler->AddForm(&log);
  MenuHandler->ShowForm(&log, true);
  log.MoveTopTo(Twb_NoteForm2::kLowestTop);
  for (int i = 0; i < 100; ++i) {
    log.AddLogLine("伺服器公告：本周末将开放新的活动场景，请各位侠客准时参加 " + std::to_string(i),
                   uint8_t(21 + i % 8), -1);
  }
  // Six notices whose second argument cycles through 0, 1 and 2, two notices for each value.
  for (int i = 0; i < 6; ++i) log.AddNotice("跑马灯公告 " + std::to_string(i), i % 3);
  MenuHandler->SetMousePos(600, 500);
  for (auto _ : state) {
    wb_NowTime += 20;
    MenuHandler->FireMouseEnterLeave();
    MenuHandler->DrawAll();
    CachePicDB->Upkeep();
  }
  MenuHandler->RemoveForm(&log);
}
BENCHMARK(BM_SecondLogFrame)->Unit(benchmark::kMicrosecond);

void BM_PetStatusFrame(benchmark::State& state) {
  WindowFixture fixture(state);
  OpenPetForm();
  // PetForm is read only after OpenPetForm has run, as the mouse position is worked out from the
  // open window.
  MenuHandler->SetMousePos(PetForm->Left + 60, PetForm->Top + 230);
  for (auto _ : state) {
    wb_NowTime += 20;
    MenuHandler->FireMouseEnterLeave();
    MenuHandler->DrawAll();
    CachePicDB->Upkeep();
  }
}
BENCHMARK(BM_PetStatusFrame)->Unit(benchmark::kMicrosecond);

void BM_PetErrandFrame(benchmark::State& state) {
  WindowFixture fixture(state);
  PetLoadStore.Create();
  for (int i = 0; i < 18; ++i)
    PetLoadStore->errand[size_t(i % 3 * 34 + i / 3)] = {uint16_t(11001 + i), 0, 1};
  ManManager.Create(1).AddOwnMan();
  // The pet is built on the own man, so he has to be added first. Its skill and job are filled in
  // before the window opens.
  GetOwnMan()->pet = std::make_unique<Tvwo_Pet>(*GetOwnMan());
  GetOwnMan()->pet->lifeSkills[0] = 5;
  GetOwnMan()->pet->skillJobs[0] = 1;
  OpenPetLifeSkillForm(false);
  // Makes one choice for each of the three values of c, with the window already open and before
  // timing starts.
  for (int c = 0; c < 3; ++c) PetLifeSkillForm->ChooseFrom(c, 0);
  MenuHandler->SetMousePos(PetLifeSkillForm->Left + 70, PetLifeSkillForm->Top + 110);
  for (auto _ : state) {
    wb_NowTime += 20;
    MenuHandler->FireMouseEnterLeave();
    MenuHandler->DrawAll();
    CachePicDB->Upkeep();
  }
}
BENCHMARK(BM_PetErrandFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
