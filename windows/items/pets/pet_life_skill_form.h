// The pet's errand window: the pet buys goods in town, sells what it carries, deposits or
// repairs it at the money house, delivers it to a friend or looks for a friend. The left grid
// is the source (the shop's goods when buying, else the pet's load), the right grid what was
// chosen; OK sends the errand and marks the pet busy with it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/form_global.h"
#include "ui/wb_menu.h"
#include "windows/items/pets/pet_item_image.h"

class Twb_Button;
class Tmev_SearchFriPop;
class Twb_Editor;
class Twb_ScrollBar;

enum PetErrandTab : int32_t { kBuyTab, kSellTab, kDepositTab, kRepairTab, kDeliverTab, kFindTab };

class Ttal_PetLifeSkillForm : public Twb_Form, public PetPictureOwner {
 public:
  static constexpr int32_t kTabs = 6, kColumns = 3, kShown = 6;
  static constexpr int32_t kPetRows = 34, kShopRows = 80;
  static constexpr int32_t kMaxChosen = 100;

  Ttal_PetLifeSkillForm();
  ~Ttal_PetLifeSkillForm() override;

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;

  void Open();
  void LoadTab();
  void LoadPetItems();
  void FillShopGoods();
  void ClearLists();
  void ChangeTab(int32_t step);
  void ResetLeftRange();
  void Close();
  void Send();
  void OpenFriendList();
  // Unregisters and frees the friend pop-up, when one is open.
  void FreeFriendPop();
  void SelectFriend(int32_t index);
  void NormaliseUseFlags();
  // A left picture dragged out: the entry goes to the chosen grid by the tab's rules.
  void ChooseFrom(int32_t column, int32_t row);
  // A right picture dragged out: the chosen entry goes back.
  void PutBack(int32_t column, int32_t row);

  PetItemEntry PetEntryAt(uint8_t mode, int32_t column, int32_t row) const override;

  int32_t Tab = 0;
  int32_t LeftTop = 0, RightTop = 0;
  std::array<uint8_t, kTabs> Learnt{};
  // Column-major lists: column c, row r is entry c x rows + r.
  std::array<PetItemEntry, kColumns * kPetRows> PetItems{};
  std::array<PetItemEntry, kColumns * kShopRows> Goods{};
  std::array<PetItemEntry, kColumns * kPetRows> Chosen{};
  int32_t ItemCount = 0, ChosenCount = 0, LoadWeight = 0;
  uint32_t PetMoney = 0, Total = 0;
  Twb_Editor* NameEditor = nullptr;
  Twb_Button* FriendButton = nullptr;
  Twb_ScrollBar* LeftBar = nullptr;
  Twb_ScrollBar* RightBar = nullptr;
  Tmev_SearchFriPop* FriendPop = nullptr;  // the last one opened, owned by the manager
};

inline FormGlobal<Ttal_PetLifeSkillForm> PetLifeSkillForm;

// The skill list's choice of a learnt skill: makes, registers and shows the errand window;
// without delivering or finding the friend button stays hidden.
void OpenPetLifeSkillForm(bool friendButton);
// The sale and buy prices of a price: x 0.7 and x 1.1, halves to the even neighbour.
uint32_t PetSalePrice(int32_t price);
uint32_t PetBuyPrice(int32_t price);
