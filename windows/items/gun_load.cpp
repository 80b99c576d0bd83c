/*
 * Shows a gun's bullets beside those in the bag and sends an order for each bullet moved between
 * them. ChooseGunToLoad opens the window, whose constructor fills both grids and ties their drop,
 * swap and right-click events to the methods below. Those methods send through SendMove and keep
 * BagBullets in step. The gun's own counts are not changed here: they are read from GunList by
 * number each time, so a changed entry shows at the next Paint.
 */
#include "windows/items/gun_load.h"

#include <string>

#include "base/now_time.h"
#include "net/request_bytes.h"
#include "net/requests_recreation.h"
#include "ui/item_grid.h"
#include "ui/kit_draw.h"
#include "ui/ports/chat_port.h"
#include "windows/items/pets/pet_widgets.h"
#include "world/role/own_role.h"

namespace {

constexpr uint8_t kLoadBullet = 7, kUnloadBullet = 8;
constexpr uint8_t kLoadedBulletByte = 200;
constexpr int32_t kGunFrameX = 385;

void GunNotice(const char* text) {
  Reach<ChatPort>().AddNotice(text, 0);
}

}  // namespace

// The check for n below 1 comes before the cast, which would turn a negative number into a huge
// one. The pointer goes into the vector, so it must not be kept across a change of the list.
GunEntry* GunTable::Gun(int32_t n) {
  if (n < 1 || size_t(n) > guns.size()) return nullptr;
  return &guns[size_t(n - 1)];
}

// Two cells give 200 and 241, the first places of the short list. Above three the spacing differs
// slightly, and the result stays at four however many cells there are.
std::vector<int32_t> GunCellFrames(int32_t cells) {
  if (cells <= 0) return {};
  if (cells > 3) return {200, 242, 283, 325};
  const int32_t places[] = {200, 241, 283};
  return std::vector<int32_t>(places, places + cells);
}

Tmev_GunBulletLoaded::Tmev_GunBulletLoaded(int32_t gun) : CurrentGun(gun) {
  if (GunList) GunList->selected = gun;
  SetBounds(160, 30, 570, 449);
  Visible = true;
  Enabled = true;
  MakePetCloseButton(this, 525, 25, 16, 16, [this] { CloseForm(); });
  BagGrid = new TVorn_Grid(*this);
  BagGrid->SetBounds(35, 202, 232, 168);
  BagGrid->SetPicture("market03");
  BagGrid->Setup(4, 5, 0, 1);
  BagGrid->SetBagScrollBar();
  const GunEntry* entry = GunList ? GunList->Gun(gun) : nullptr;
  // Full and empty places together: 2 loaded and 1 free make 3 cells. The number is fixed for the
  // window's life, and an unknown gun gets none.
  GunCells = entry ? uint8_t(entry->loaded + entry->freeSpace) : 0;
  GunGrid = new TVorn_Grid(*this);
  GunGrid->SetBounds(387, 200, 44, 44);
  GunGrid->Setup(uint8_t(GunCells > 3 ? 4 : GunCells), 1, 0, 2);
  // More cells than the four rows shown: the bag's scroll bar beside the column, on its frame.
  if (GunCells > 3) {
    GunGrid->SetPictures({42, 0, 27, 168}, "scr001", {46, 5, 18, 20}, "scr002", {46, 144, 18, 20},
                         "scr003", {43, 28, 24, 20}, 120, 4);
  }
  if (wb_Role1) {
    for (int32_t i = 0; i < wb_Role1->bagLen[3]; ++i) {
      const ItemSlot& s = wb_Role1->bags[3][size_t(i)];
      if (s.id != kBulletItem) continue;
      BagGrid->PutItem(1, s.id, s.value, s.variant, 0);
      // Each matching slot counts as one bullet.
      ++BagBullets;
    }
  }
  for (int32_t i = 0; entry && i < entry->loaded; ++i) {
    // Loaded bullets all go in with value 0 and the same byte; GunRightClick must name exactly
    // these to take one out again.
    GunGrid->PutItem(1, kBulletItem, 0, kLoadedBulletByte, 0);
  }
  GunGrid->OnDropIn = [this](uint16_t, uint16_t, uint8_t, uint8_t, uint16_t, const std::string&) {
    return GunGridAccepts();
  };
  GunGrid->OnSwapOut = [this](uint16_t, uint16_t, uint8_t, uint8_t, uint16_t, const std::string&) {
    GunGridGivesUp();
    return true;
  };
  GunGrid->OnCellRightClick = [this](uint16_t, uint16_t, uint8_t, uint8_t, uint16_t,
                                     const std::string&) { GunRightClick(); };
  BagGrid->OnDropIn = [this](uint16_t, uint16_t, uint8_t, uint8_t, uint16_t, const std::string&) {
    return BagGridAccepts();
  };
  BagGrid->OnSwapOut = [this](uint16_t, uint16_t, uint8_t, uint8_t, uint16_t, const std::string&) {
    BagGridGivesUp();
    return true;
  };
  BagGrid->OnCellRightClick = [this](uint16_t, uint16_t value, uint8_t extra, uint8_t, uint16_t,
                                     const std::string&) { BagRightClick(value, extra); };
  // Starts the right-click gap, so right clicks in the first 500 ms after the window is built do
  // nothing.
  LastAction = wb_NowTime;
}

void Tmev_GunBulletLoaded::Paint() {
  DrawKitPicture(FindKitPicture("lote06"), Left, Top, true);
  DrawKitPicture(FindKitPicture("bullet05"), Left + 59, Top + 31, true);
  DrawKitPicture(FindKitPicture("bullet01"), Left + 11, Top + 11, true);
  DrawKitPicture(FindKitPicture("bullet02"), Left + 530, Top + 11, true);
  DrawKitPicture(FindKitPicture("bullet03"), Left + 11, Top + 408, true);
  DrawKitPicture(FindKitPicture("bullet04"), Left + 530, Top + 408, true);
  const int32_t frame = FindKitPicture("itmcell");
  // The frames are drawn before the grids so that the bullets lie on top of them.
  for (int32_t y : GunCellFrames(GunCells)) DrawKitPicture(frame, Left + kGunFrameX, Top + y, true);
  if (GunCells > 3) DrawKitPicture(FindKitPicture("itmscrl"), Left + 429, Top + 200, true);
  BagGrid->Paint();
  GunGrid->Paint();

  const GunEntry* gun = GunList ? GunList->Gun(CurrentGun) : nullptr;
  const auto line = [this](int32_t x, int32_t y, const std::string& text) {
    DrawKitText(0, Left + x, Top + y, 1, text, 20, 210, 0, 31, 0);
  };
  if (gun) {
    line(44, 25, "枪枝名称: " + gun->name);
    line(271, 258, "攻击范围: " + gun->range);
    line(271, 288, "目前弹量: " + std::to_string(gun->loaded));
    line(271, 318, "剩余空间: " + std::to_string(gun->freeSpace));
  }
  line(44, 178, "剩余弹量: " + std::to_string(BagBullets));
}

void Tmev_GunBulletLoaded::ShowForm() {
  if (!MenuHandler) return;
  MenuHandler->SetFocus(this);
  MenuHandler->SetModal(1, this);
}

// The close button's handler runs inside this window, so the object is freed later and not on the
// spot.
void Tmev_GunBulletLoaded::CloseForm() {
  DropPetWindow(*this);
  GunLoadWindow.FreeLater();
}

// Names the gun by id, value and count byte, but not the bullet, so each call stands for one
// bullet. The first byte of the built string is cut off before sending. Without a gun or a sender
// nothing goes out.
void Tmev_GunBulletLoaded::SendMove(uint8_t sub) {
  const GunEntry* gun = GunList ? GunList->Gun(CurrentGun) : nullptr;
  if (!gun || !RecreationSender()) return;
  RequestBytes fields(0);
  fields.Word(gun->id).Word(gun->value).Byte(gun->countByte);
  RecreationSender()->SendGunCommand(sub, fields.str().substr(1));
}

// Returning false refuses the drop, and then neither an order is sent nor the bag's count changed.
bool Tmev_GunBulletLoaded::GunGridAccepts() {
  const GunEntry* gun = GunList ? GunList->Gun(CurrentGun) : nullptr;
  if (!gun || gun->freeSpace == 0) {
    GunNotice("你的枪枝已无法再装填子弹了");
    return false;
  }
  SendMove(kLoadBullet);
  --BagBullets;
  return true;
}

void Tmev_GunBulletLoaded::BagGridGivesUp() {
  SendMove(kLoadBullet);
  --BagBullets;
}

bool Tmev_GunBulletLoaded::BagGridAccepts() {
  SendMove(kUnloadBullet);
  ++BagBullets;
  return true;
}

// A bullet leaving the gun is the same unload as one dropped into the bag.
void Tmev_GunBulletLoaded::GunGridGivesUp() {
  BagGridAccepts();
}

// No drag takes place here, so the method moves the bullet between the grids itself. Value and
// count byte come from the clicked cell and pick out that very bullet.
void Tmev_GunBulletLoaded::BagRightClick(uint16_t value, uint8_t countByte) {
  if (wb_NowTime - LastAction < kRightClickGapMs) return;
  const GunEntry* gun = GunList ? GunList->Gun(CurrentGun) : nullptr;
  // A refusal leaves LastAction alone, so it does not start a new gap.
  if (!gun || gun->freeSpace == 0) return GunNotice("你的枪枝已无法再装填子弹了");
  SendMove(kLoadBullet);
  --BagBullets;
  BagGrid->RemoveItem(kBulletItem, value, countByte, 1, -1);
  GunGrid->AddItem(1, kBulletItem, 0, kLoadedBulletByte, 1);
  LastAction = wb_NowTime;
}

void Tmev_GunBulletLoaded::GunRightClick() {
  if (wb_NowTime - LastAction < kRightClickGapMs) return;
  SendMove(kUnloadBullet);
  ++BagBullets;
  GunGrid->RemoveItem(kBulletItem, 0, kLoadedBulletByte, 1, -1);
  // The bullet keeps the loaded byte in the bag grid. A later right click passes that byte back,
  // so BagRightClick can find it.
  BagGrid->AddItem(1, kBulletItem, 0, kLoadedBulletByte, 1);
  LastAction = wb_NowTime;
}

void ChooseGunToLoad(int32_t gun) {
  const GunEntry* entry = GunList ? GunList->Gun(gun) : nullptr;
  const bool bagBullet = wb_Role1 && wb_Role1->CountItemById(kBulletItem) > 0;
  // An unknown gun counts as empty, so it is refused only when the bag has no bullet either.
  if (!bagBullet && (!entry || entry->loaded == 0)) {
    return GunNotice("你身上没有子弹可装填, 这把枪也没有子弹可取出");
  }
  // The gun number is used only on creation; a window still open is just brought to the front
  // again.
  if (!GunLoadWindow) {
    GunLoadWindow.Create(gun);
    if (MenuHandler) MenuHandler->AddForm(GunLoadWindow.get());
  }
  GunLoadWindow->ShowForm();
}
