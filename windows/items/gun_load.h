// The gun loading window: the bullets of bag 3 beside the bullet cells of one gun. Moving a
// bullet into the gun loads it, moving it back unloads it; every single move is sent at once.
// The guns are the command panel's gun list, which the server's gun messages keep up to date.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/globals.h"
#include "ui/form_global.h"
#include "ui/wb_menu.h"

class TVorn_Grid;

struct GunEntry {
  std::string name, range;
  uint16_t id = 0;
  uint16_t value = 0;
  uint8_t countByte = 0;
  uint8_t loaded = 0;
  uint8_t freeSpace = 0;
  // The bullets the gun holds in all and the shots it has left.
  uint8_t capacity = 0;
  uint8_t remaining = 0;
};

// The command panel's guns, numbered from 1.
struct GunTable {
  std::vector<GunEntry> guns;
  // The gun the loading window was last opened for; the server's load and unload answers
  // replace it.
  int32_t selected = 0;
  // Gun n; nullptr outside the list.
  GunEntry* Gun(int32_t n);
};
inline Global<GunTable> GunList;

inline constexpr uint16_t kBulletItem = 58214;

// The y places of the gun's cell frames: one per cell up to three, four for more (the fourth
// with the scroll picture beside it).
std::vector<int32_t> GunCellFrames(int32_t cells);

class Tmev_GunBulletLoaded : public Twb_Form {
 public:
  static constexpr uint32_t kRightClickGapMs = 500;

  explicit Tmev_GunBulletLoaded(int32_t gun);

  void Paint() override;

  void ShowForm();
  void CloseForm();
  // The grids' procedures: a drop into the gun loads, a drop into the bag unloads.
  bool GunGridAccepts();
  void GunGridGivesUp();
  bool BagGridAccepts();
  void BagGridGivesUp();
  void BagRightClick(uint16_t value, uint8_t countByte);
  void GunRightClick();

  int32_t CurrentGun = 0;
  int32_t BagBullets = 0;
  uint8_t GunCells = 0;
  uint32_t LastAction = 0;
  TVorn_Grid* BagGrid = nullptr;
  TVorn_Grid* GunGrid = nullptr;

 private:
  void SendMove(uint8_t sub);
};

inline FormGlobal<Tmev_GunBulletLoaded> GunLoadWindow;

// The gun chosen in the command panel's list: refused when neither the bag nor the gun holds a
// bullet; otherwise the window (kept for its own gun while it is open) is shown.
void ChooseGunToLoad(int32_t gun);
