// The pet-shark menu (TWex_SharkMenu): the shark's name, picture and values, the shark items of
// the role's bag, and the six actions: train, feed, play, distribute points, rename, discard.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ui/form_global.h"
#include "ui/wb_menu.h"

class TWex_Ani;
class TWex_ItemImage;
class TWex_Scroll;

// A shark item of the bag: the piece, its state (23 while in use) and where it lies.
struct SharkItemEntry {
  uint16_t id = 0;
  uint16_t value = 0;
  uint8_t kind = 0;
  uint8_t state = 0;
  int32_t slot = 0;
};

class TWex_SharkMenu final : public Twb_Form {
 public:
  static constexpr uint8_t kInUse = 23;
  static constexpr size_t kPictures = 12, kMaxItems = 100;
  // The value texts, in the order of their lines.
  enum Line : uint8_t { kStrength, kSpeed, kStamina, kBurst, kTraining, kFullness, kPoints };

  TWex_SharkMenu();
  ~TWex_SharkMenu() override;

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;

  void Open();
  void Close();
  void Train();
  void Feed();
  void Play();
  void OpenPoints();
  void Rename();
  void Discard();
  // k = 1..12, the picture pressed.
  void UseItem(int32_t k);
  // Sub-codes 38 (item-use result), 39 and 40 (values A and B) with their payload.
  void OnServer(uint8_t sub, std::string_view body);
  void ItemResult(uint8_t result);

  // The texts from the record.
  void ShowTraining(uint16_t training, uint8_t points);
  void ShowFullness(uint8_t fullness);
  void ShowAttributes();
  // The selected entry's in-use mark cleared in the list and the bag, the pictures refreshed.
  void ClearInUse();
  void RebuildItems();
  void ShowItems();

  std::vector<SharkItemEntry> Items;
  int32_t Selected = -1;
  std::array<std::string, 7> Texts;
  int32_t SharkPicture = -1;
  std::unique_ptr<TWex_Ani> Feeding;
  TWex_Scroll* Scroll = nullptr;
  std::array<TWex_ItemImage*, kPictures> Pictures{};

 private:
  // A game the menu starts (57 training, 58 play) after its checks.
  void StartGame(uint8_t done, const char* tired, uint8_t request, int32_t game);
  void MarkEntry(int32_t index, uint8_t state);

  int32_t background_ = -1, feedBackdrop_ = -1;
};

inline FormGlobal<TWex_SharkMenu> SharkMenu;

// NPC service 147: the menu made and registered on first use, then opened.
void OpenSharkMenu();
bool SharkMenuOpen();
