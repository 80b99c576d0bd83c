// The window manager's frame: 12 typical windows with their widgets (background picture, picture
// buttons with captions, labels, a list box and a scroll bar) drawn and hit-tested into the back
// surface, as the main loop does once per frame after the scene; and that frame in a battle with
// the notice strip and the group portraits over it.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "base/byte_order.h"
#include "base/globals.h"
#include "base/now_time.h"
#include "battle/engine/battle_state.h"
#include "bench/kept_state.h"
#include "bench/text_screen.h"
#include "features/society/group_pic_form.h"
#include "features/society/important_notices.h"
#include "gfx/cache_pic_db.h"
#include "gfx/display_surfaces.h"
#include "gfx/glyph_cache_setup.h"
#include "gfx/wb_file.h"
#include "gfx/wb_tpu_chin.h"
#include "tests/support/temp_dir.h"
#include "tools/content_writer/mrg_writer.h"
#include "ui/kit_clock.h"
#include "ui/wb_button.h"
#include "ui/wb_label.h"
#include "ui/wb_listbox.h"
#include "ui/wb_menu.h"
#include "ui/wb_scroll.h"
#include "windows/chat/note_form2.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/men/managers/group_manager.h"
#include "world/men/managers/player_manager.h"
#include "world/scene/scene_ctrl.h"

namespace {

// A counted 16-bit picture entry of one colour with a transparent left column.
std::string PictureEntry(int32_t width, int32_t height, uint16_t colour) {
  std::string entry(12 + size_t(width) * height * 2, '\0');
  StoreLe32(&entry[0], uint32_t(width));
  StoreLe32(&entry[4], uint32_t(height));
  StoreLe32(&entry[8], uint32_t(width * height * 2));
  for (int32_t i = 0; i < width * height; ++i) {
    StoreLe16(&entry[12 + size_t(i) * 2], i % width == 0 ? 0 : colour);
  }
  return entry;
}

// A window that shows its background picture.
class BackgroundForm : public Twb_Form {
 public:
  void Paint() override {
    const Point at = ScreenPos();
    CachePicDB->DrawPicture(Picture, *BackSurface, at.x, at.y, true);
  }
};

struct KitFixture {
  explicit KitFixture(benchmark::State& state) : kept(state) {
    DataRoot = dir.Path();
    SetUpTextScreen(dir);
    MrgWriter archive;
    archive.Add("bg", PictureEntry(260, 180, 0x4208))
        .Add("btn", PictureEntry(120, 20, 0x001F))
        .Add("scr001", PictureEntry(36, 20, 0x07E0))
        .Add("scr002", PictureEntry(36, 20, 0x07E0))
        .Add("scr003", PictureEntry(24, 20, 0xFFE0));
    dir.Write("pic/menu.mrg", archive.Build());
    CreateCachePicDB(2, 2);
    MenuHandler.Create();
    MainLoopClock = 10000;

    const char* lines[] = {"长剑",      "短刀", "铁甲 x 3", "金疮药",
                           "Iron Ring", "布衣", "草鞋",     "红药水"};
    for (int w = 0; w < 12; ++w) {
      auto window = std::make_unique<BackgroundForm>();
      window->SetBounds(20 + (w % 4) * 190, 20 + (w / 4) * 190, 260, 180);
      window->Picture = CachePicDB->FindPicture("bg");
      for (int b = 0; b < 2; ++b) {
        auto* button = new Twb_Button(window.get());
        button->Picture = CachePicDB->FindPicture("btn");
        button->SetBounds(20 + b * 80, 140, 60, 20);
        button->SetCaption(b == 0 ? "确定" : "取消");
      }
      for (int l = 0; l < 2; ++l) {
        auto* label = new Twb_Label(window.get());
        label->SetFontColor(0xFFFF);
        label->SetCaption(l == 0 ? "物品名称" : "Count: 12");
        label->SetPosition(10, 10 + l * 20);
      }
      auto* list = new Twb_ListBox(window.get());
      list->SetBounds(10, 50, 150, 0);
      list->AutoSize = false;
      for (const char* line : lines) list->AddItem(line);
      list->Selected = 2;
      auto* bar = new Twb_ScrollBar(window.get());
      bar->SetBounds(225, 5, 26, 166);
      bar->ArrowWidth = 18;
      bar->ArrowHeight = 20;
      bar->TrackWidth = 10;
      bar->TrackLength = 110;
      bar->ThumbWidth = 24;
      bar->ThumbLength = 20;
      bar->UpPicture = CachePicDB->FindPicture("scr001");
      bar->DownPicture = CachePicDB->FindPicture("scr002");
      bar->ThumbPicture = CachePicDB->FindPicture("scr003");
      bar->SetRange(0, 20, 4);
      MenuHandler->AddForm(window.get());
      window->SetVisible(true);
      windows.push_back(std::move(window));
    }
    MenuHandler->SetMousePos(400, 300);
  }
  ~KitFixture() {
    for (auto& window : windows) MenuHandler->RemoveForm(window.get());
    windows.clear();
  }

  KeptState kept;
  TempDir dir;
  std::vector<std::unique_ptr<BackgroundForm>> windows;
};

void BM_WindowManagerFrame(benchmark::State& state) {
  KitFixture kit(state);
  for (auto _ : state) {
    MenuHandler->FireMouseEnterLeave();
    MenuHandler->DrawAll();
    CachePicDB->Upkeep();
    benchmark::DoNotOptimize(MenuHandler->MouseOverWidget());
  }
}
BENCHMARK(BM_WindowManagerFrame)->Unit(benchmark::kMicrosecond);

// The same frame in a battle with the notice strip scrolling a full queue of mixed notices over
// the second log, and the portraits of a leader and six members with their life bars.
void BM_NoticeStripAndPortraitsFrame(benchmark::State& state) {
  KitFixture kit(state);
  NoteForm2.Create();
  SceneCtrl.Create().sceneMode = 2;
  PlayerManager.Create();
  ManManager.Create(1).AddOwnMan();
  GroupManager.Create();
  TLUMEK_Fight& fight = BattleState.Create();
  Twb_Group& group = *GroupManager->GetGroup(GroupManager->AddGroup(1, "group"));
  for (int32_t id = 1; id <= 7; ++id) {
    Twb_Man& man = id == 1 ? *GetOwnMan() : *ManManager->GetMan(ManManager->AddMan(id));
    man.SetPlayerName("member" + std::to_string(id));
    man.SetRoleKind(uint8_t(id == 7 ? 130 : id));
    if (id > 1) group.AddMember(&man);
    Human& fighter = fight.Players[size_t(fight.PlayerCount++)];
    fighter.InUse = 1;
    fighter.ManId = id;
    fighter.Life = 150 * id;
    fighter.MaxLife = 1000;
  }
  GroupManager->ownGroup = &group;
  CreateGroupPicWindow();
  ShowImportantNotices();
  for (int n = 0; n < 8; ++n) {
    ImportantMes->AddMessage(
        n % 2 ? "系统公告：今晚八时攻城战开始，请各组织做好准备" : "Server notice", 0);
  }
  MenuHandler->SetMousePos(120, 20);  // on a member's portrait
  const uint32_t startTime = wb_NowTime;
  for (auto _ : state) {
    wb_NowTime += 17;
    MenuHandler->FireMouseEnterLeave();
    MenuHandler->DrawAll();
    CachePicDB->Upkeep();
    benchmark::DoNotOptimize(MenuHandler->MouseOverWidget());
  }
  wb_NowTime = startTime;
  FreeGroupPicWindow();
  MenuHandler->RemoveForm(ImportantMes.get());
}
BENCHMARK(BM_NoticeStripAndPortraitsFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
