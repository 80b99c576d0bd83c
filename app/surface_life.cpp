// The drawing surface's events of the main window: the first initialisation makes the
// long-lived graphics and sound objects and sets the memory budgets; every surface
// initialisation rebuilds what lives on surfaces; every surface loss frees it.
#include "app/surface_life.h"

#include "app/game_set.h"
#include "app/main_form.h"
#include "app/screen_port.h"
#include "app/stage_ctrl.h"
#include "app/startup_files.h"
#include "base/display_text.h"
#include "base/errors.h"
#include "base/file_log.h"
#include "base/talk_gates.h"
#include "battle/stage/battle_screen.h"
#include "gfx/back_surface.h"
#include "gfx/cache_pic_db.h"
#include "gfx/display_mode.h"
#include "gfx/display_surfaces.h"
#include "gfx/glyph_cache_setup.h"
#include "gfx/item_pic_db.h"
#include "gfx/machine_class.h"
#include "gfx/pic_cache.h"
#include "gfx/sound_form.h"
#include "gfx/sprites/mainrole.h"
#include "gfx/surface_copy.h"
#include "gfx/wb_file.h"
#include "gfx/wb_tpu_chin.h"
#include "platform/sysinfo.h"
#include "ui/kit_setup.h"
#include "world/skills/kf_manager.h"

namespace {

constexpr int32_t kMiB = 1048576;
constexpr SpriteBudgets kSpriteBudgets[] = {
    {4 * kMiB, 4 * kMiB, 4 * kMiB},
    {5 * kMiB, 5 * kMiB, 4 * kMiB},
    {6 * kMiB, 5 * kMiB, 5 * kMiB},
    {10 * kMiB, 10 * kMiB, 10 * kMiB},
};

// The skill data manager with its tables; a table the client cannot run without is named to
// the player and the program ends.
bool CreateSkillDataOrClose(TForm1& form) {
  try {
    CreateSkillData();
    return true;
  } catch (const DataFileError& failure) {  // logged by the table's reader
    ShowDisplayMessage(DataFileMessage(failure));
    form.Close();
    return false;
  }
}

}  // namespace

SpriteBudgets SpriteBudgetsFor(int32_t memoryClass) {
  return kSpriteBudgets[memoryClass >= 0 && memoryClass <= 3 ? memoryClass : 0];
}

void SetMemoryBudgets(int32_t memoryClass) {
  if (MainRole) {
    const SpriteBudgets budgets = SpriteBudgetsFor(memoryClass);
    MainRole->BodyBudget = budgets.body;
    MainRole->CostumeBudget = budgets.costume;
    MainRole->NpcBudget = budgets.npc;
  }
  if (CachePictures) CachePictures->SetBudget(PictureCacheBudgetFor(memoryClass));
}

void TForm1::InitializeDirectDraw() {
  if (DirectDrawReady) return;
  if (!screen_.Open(FullScreen, Caption)) {
    WriteErrorLog("the main window cannot be shown");
    return;
  }
  DXDraw1Initialize();
  if (CloseRequested) return;
  BackSurface.Create(kBackSurfaceWidth, kBackSurfaceHeight, DisplayFormat());
  FrontSurface.Create(kBackSurfaceWidth, kBackSurfaceHeight, DisplayFormat());
  DirectDrawReady = true;
  DXDraw1InitializeSurface();
}

void TForm1::FinalizeDirectDraw() {
  if (!DirectDrawReady) return;
  DXDraw1FinalizeSurface();
  FrontSurface.Free();
  BackSurface.Free();
  DirectDrawReady = false;
}

void TForm1::DXDraw1Initialize() {
  SwapUpdater();
  TimerEnabled = true;
  if (!FirstSurfacePending) return;
  DisplayIs555 = screen_.Format() == platform::PixelFormat::kRgb555;
  GameSet.Create();
  ChatGates.Create();
  MemoryClass = MemoryClassOf(platform::PhysicalMemoryKiB());
  try {
    MainRole.Create();
  } catch (const InOutError& error) {  // characters are then drawn without their sprites
    WriteErrorLog(std::string("sprite sets: ") + error.what());
  }
  CreateSoundForm();
  if (!CreateSkillDataOrClose(*this)) return;
  CreateCachePictures(MemoryClass);
  SetMemoryBudgets(MemoryClass);
}

void TForm1::DXDraw1InitializeSurface() {
  // The video class is configured: the display reports no video memory.
  CreateGlyphCacheSurfaces(VideoClass);
  TextRenderer.Create();
  CursorIconSurface.Create(72, 36, DisplayFormat()).Fill(0);
  CreateCachePicDB(MemoryClass, VideoClass);
  if (BattleScreen) {
    BattleScreen->SetDataFolder(DataRoot);
    BattleScreen->LoadRandomTable();
    BattleScreen->LoadFightPictures();
  }
  BattleHandle.Create();
  BattleMenu.Create();
  if (FirstSurfacePending) {
    SetupWidgetKit();
    StageCtrl.Create();
    FirstSurfacePending = false;
  }
  const uint8_t stage = StageCtrl->CurrentStage;
  if (stage == 1 || stage == 2) StageCtrl->ReloadStagePicture();
  if (stage == 3) StageCtrl->LoadItemPictures();
}

void TForm1::DXDraw1FinalizeSurface() {
  if (StageCtrl) {
    const uint8_t stage = StageCtrl->CurrentStage;
    if (stage == 1 || stage == 2) StageCtrl->FreeStagePicture();
    if (stage == 3) DXSurItemDB.Free();
  }
  CachePicDB.Free();
  if (BattleScreen) BattleScreen->ReleaseFightPictures();
  BattleMenu.Free();
  BattleHandle.Free();
  TextRenderer.Free();
  GlyphCaches.Free();
  CursorIconSurface.Free();
}
