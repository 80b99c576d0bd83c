/*
 * Keeps the pet-shark menu in step with the own shark's record and the role's bags, and turns
 * presses into server requests or further forms. The Show methods copy record values into Texts,
 * which Paint draws, so a changed value appears after its Show method has run again. RebuildItems
 * gathers the shark items, and ShowItems puts twelve of them, from the scroll position on, into
 * the pictures. Using an item takes two steps: UseItem remembers the entry in Selected and marks
 * it in use, then the server's result reaches ItemResult, which removes the piece or clears the
 * mark.
 */
#include "games/shark/shark_menu.h"

#include <algorithm>
#include <string>

#include "base/dirty_word.h"
#include "base/errors.h"
#include "base/file_log.h"
#include "base/port.h"
#include "features/trade/mall_buttons.h"
#include "features/trade/mall_scroll.h"
#include "games/board/sheet_animation.h"
#include "games/shark/shark_points.h"
#include "games/shark/shark_requests.h"
#include "net/msg_fields.h"
#include "ui/form_drop.h"
#include "ui/kit_draw.h"
#include "ui/wb_button.h"
#include "ui/wb_dialogs.h"
#include "ui/wb_scroll.h"
#include "windows/items/picture_button.h"
#include "world/role/own_role.h"
#include "world/role/pet_shark.h"
#include "world/role/rules/item_rules.h"
#include "world/scene/scene_ctrl.h"

namespace {

constexpr int32_t kSharkTrainingGame = 57, kSharkPlayGame = 58;
constexpr uint8_t kSharkTired = 10, kSharkHungry = 10;
constexpr uint16_t kSharkResetPill = 54102, kSharkQiankunPill = 54106;
// The shark items, in the order the list gathers them.
constexpr uint16_t kSharkItemIds[] = {54101, 54102, 54103, 54104, 54105, kSharkQiankunPill};
// Paint pairs these with Texts by index, so their order must match the Line enum.
constexpr const char* kSharkLabels[] = {"力量:",   "速度:",   "体力:", "爆发力:",
                                        "训练度:", "饱食度:", "点数:"};
// The shark's picture by its colour 1..4.
constexpr const char* kSharkMenuPictures[] = {"WexS2", "WexS3", "WexS1", "WexS4"};
// The texts of the item-use results 1..6.
constexpr const char* kSharkItemResults[] = {"目前鲨鱼还不饿",       "已经有强化丹的药效",
                                             "已有服用大补丸",       "不可与敏捷丹同时使用",
                                             "已有服用敏捷丹",       "不可与大补丸同时使用"};
constexpr int32_t kSharkFeedFrames = 16, kSharkFeedWidth = 340, kSharkFeedHeight = 260;
constexpr uint32_t kSharkFeedFrameMs = 200;
constexpr uint8_t kSharkOnePass = 2;

// The action is a member pointer, so one loop in the constructor can wire all the buttons. The
// places are 81 pixels apart, and a width of 72 leaves a gap of 9.
struct SharkButtonPlace {
  const char* picture;
  int32_t left;
  void (TWex_SharkMenu::*action)();
};
constexpr SharkButtonPlace kSharkButtons[] = {
    {"WexB011", 28, &TWex_SharkMenu::Train},   {"WexB012", 109, &TWex_SharkMenu::Feed},
    {"WexB013", 190, &TWex_SharkMenu::Play},   {"WexB014", 271, &TWex_SharkMenu::OpenPoints},
    {"WexB015", 352, &TWex_SharkMenu::Rename}, {"WexB016", 433, &TWex_SharkMenu::Discard},
};

// The bag slot of an entry, when it still lies in the bag.
ItemSlot* SharkBagSlot(const SharkItemEntry& entry) {
  if (!wb_Role1) return nullptr;
  const int32_t bag = ItemBagOf(entry.id);
  // The list may be older than the bag, so the slot index is checked against the present length
  // before it is used, and the id is compared afterwards because another piece may lie there by
  // now.
  if (bag < 1 || bag > Twb_Role::kBags || entry.slot < 0 ||
      entry.slot >= wb_Role1->bagLen[size_t(bag)])
    return nullptr;
  ItemSlot& slot = wb_Role1->bags[size_t(bag)][size_t(entry.slot)];
  return slot.id == entry.id ? &slot : nullptr;
}

}  // namespace

TWex_SharkMenu::TWex_SharkMenu() {
  SetBounds(133, 90, 534, 420);
  background_ = FindKitPicture("WexF005");
  feedBackdrop_ = FindKitPicture("WexSF1");
  Twb_Button* close =
      MakePictureButton(this, FindKitPicture("cls002"), 505, 13, 16, 16, [this] { Close(); });
  close->Visible = close->Enabled = true;
  for (const SharkButtonPlace& place : kSharkButtons) {
    const auto action = place.action;
    Twb_Button* button = MakePictureButton(this, FindKitPicture(place.picture), place.left, 367,
                                           72, 28, [this, action] { (this->*action)(); });
    button->Visible = button->Enabled = true;
  }
  Scroll = new TWex_Scroll(this, 1);
  Scroll->UpButton->SetBounds(252, 217, 12, 12);
  Scroll->UpButton->Picture = FindKitPicture("WexB017U");
  Scroll->DownButton->SetBounds(252, 332, 12, 12);
  Scroll->DownButton->Picture = FindKitPicture("WexB017D");
  Scroll->Thumb->SetBounds(248, 235, 20, 20);
  Scroll->Thumb->Picture = FindKitPicture("Scr003");
  Scroll->Thumb->SetMin(240);
  Scroll->Thumb->SetMax(308);
  for (Twb_GrBasic* part : {static_cast<Twb_GrBasic*>(Scroll->UpButton),
                            static_cast<Twb_GrBasic*>(Scroll->DownButton),
                            static_cast<Twb_GrBasic*>(Scroll->Thumb)})
    part->Visible = part->Enabled = true;
  Scroll->SetPageSize(4);
  Scroll->OnChange = [this] { ShowItems(); };
  for (size_t k = 0; k < kPictures; ++k) {
    auto* picture = new TWex_ItemImage(this);
    // Four columns and three rows at a pitch of 40: k = 5 is column 1, row 1, and lands at (115,
    // 266). At a size of 42, neighbours overlap by 2 pixels.
    picture->SetBounds(75 + 40 * int32_t(k % 4), 226 + 40 * int32_t(k / 4), 42, 42);
    // Ids count from 1; UseItem takes the 1 off again.
    picture->Id = int32_t(k + 1);
    picture->Visible = true;
    picture->OnPressId = [this](int32_t id) { UseItem(id); };
    Pictures[k] = picture;
  }
}

TWex_SharkMenu::~TWex_SharkMenu() {
  delete Scroll;
}

void TWex_SharkMenu::Open() {
  ShowModalForm(this);
  const PetSharkRecord& shark = OwnPetShark();
  ShowAttributes();
  ShowTraining(shark.training, shark.points);
  ShowFullness(shark.fullness);
  // The colour counts from 1, so colour 3 takes entry 2. A colour outside 1..4 gives -1, and Paint
  // then draws no shark.
  SharkPicture = shark.colour >= 1 && shark.colour <= 4
                     ? FindKitPicture(kSharkMenuPictures[shark.colour - 1])
                     : -1;
  RebuildItems();
}

void TWex_SharkMenu::Close() {
  // Without this a pass cut short by closing would still count as running, and Feed would refuse
  // to start after the menu is reopened.
  if (Feeding) Feeding->Running = false;
  ShowWindow(this, false);
  // The modal place is given up only while this form still holds it, so another form that has
  // taken it over keeps it.
  if (MenuHandler && MenuHandler->Modal == this) MenuHandler->SetModal(0, nullptr);
}

void TWex_SharkMenu::ShowTraining(uint16_t training, uint8_t points) {
  Texts[kTraining] = std::to_string(training);
  Texts[kPoints] = std::to_string(points);
}

void TWex_SharkMenu::ShowFullness(uint8_t fullness) {
  Texts[kFullness] = std::to_string(fullness);
}

void TWex_SharkMenu::ShowAttributes() {
  const PetSharkRecord& shark = OwnPetShark();
  // Attribute i goes to line i, so the record's order must match the first lines of the enum.
  for (size_t i = 0; i < shark.attributes.size(); ++i)
    Texts[i] = std::to_string(shark.attributes[i]);
  Texts[kPoints] = std::to_string(shark.points);
}

// Hunger is tested before tiredness, and either one ends the call with a notice and no request. A
// fullness of 9 is refused and 10 passes; with 9 rounds done today another may start, with 10
// none.
void TWex_SharkMenu::StartGame(uint8_t done, const char* tired, uint8_t request, int32_t game) {
  if (OwnPetShark().fullness < kSharkHungry) return SharkNotice("鲨鱼肚子饿了，无法进行！");
  if (done >= kSharkTired) return SharkNotice(tired);
  SendSharkRequest(request);
  if (SceneCtrl) SceneCtrl->StartMiniGame(game);
  Close();
}

void TWex_SharkMenu::Train() {
  StartGame(OwnPetShark().trainingsToday, "鲨鱼今天已经很累了，不适宜再训练！", kSharkTrainRequest,
            kSharkTrainingGame);
}

void TWex_SharkMenu::Play() {
  StartGame(OwnPetShark().gamesToday, "鲨鱼今天已经很累了，不适宜再玩游戏！", kSharkPlayRequest,
            kSharkPlayGame);
}

void TWex_SharkMenu::Feed() {
  // A press during a running feeding is ignored, so a second request can't be confirmed from here
  // until the pass is over.
  if ((Feeding && Feeding->Running) || !OKCancelForm) return;
  OKCancelForm->Ask(0, "喂食一次需花费10000两。", [](bool confirmed, int32_t) {
    // The answer comes later, so the callback captures nothing and looks the menu up again through
    // the global.
    if (!confirmed || !SharkMenu) return;
    TWex_SharkMenu& menu = *SharkMenu;
    menu.Feeding = std::make_unique<TWex_Ani>(FindKitPicture("WexSAni1"), kSharkFeedWidth,
                                              kSharkFeedHeight, kSharkFeedFrames, 1);
    menu.Feeding->EndMode = kSharkOnePass;
    // The animation is placed in window coordinates taken at this moment, 5 pixels inside the
    // backdrop that Draw puts at (92, 75). It starts without waiting for a reply to the request.
    menu.Feeding->Start(menu.Left + 97, menu.Top + 80, kSharkFeedFrameMs, 0);
    SendSharkRequest(kSharkFeedRequest);
  });
}

void TWex_SharkMenu::OpenPoints() {
  OpenSharkPoints(TWex_SharkPoint::kFreePoints, 0, {});
}

void TWex_SharkMenu::Rename() {
  if (!TextInputForm) return;
  TextInputForm->AskText("请输入新的名字", [](bool confirmed, const std::string& name) {
    if (!confirmed) return;
    if (DirtyWords && DirtyWords->Contains(name)) {
      if (MessageForm) MessageForm->ShowMessage("请输入正确名称");
      return;
    }
    if (name.empty()) return SharkNotice("输入错误");
    // The new name is only sent; the record, from which Paint takes the name, is not changed here.
    SendSharkRequest(kSharkRenameRequest, name);
  });
}

void TWex_SharkMenu::Discard() {
  if (!OKCancelForm) return;
  OKCancelForm->Ask(0, "确定要抛弃鲨鱼", [](bool confirmed, int32_t) {
    if (!confirmed) return;
    SendSharkRequest(kSharkDiscardRequest);
    if (SharkMenu) SharkMenu->Close();
  });
}

void TWex_SharkMenu::RebuildItems() {
  Items.clear();
  if (wb_Role1) {
    // Going through the ids first groups the list by item, in the order of the table, rather than
    // by place in the bag.
    for (const uint16_t id : kSharkItemIds) {
      const int32_t bag = ItemBagOf(id);
      if (bag < 1 || bag > Twb_Role::kBags) continue;
      for (int32_t s = 0; s < wb_Role1->bagLen[size_t(bag)]; ++s) {
        const ItemSlot& slot = wb_Role1->bags[size_t(bag)][size_t(s)];
        if (slot.id != id || Items.size() >= kMaxItems) continue;
        // The slot's variant becomes the entry's kind, and s is kept so that MarkEntry can find
        // the piece in the bag again.
        Items.push_back({slot.id, slot.value, slot.variant, 0, s});
      }
    }
  }
  // Positions count rows of four, and the last row may scroll up to the top: 4 items give 0, 5
  // give 1, 13 give 3. An empty list gives -1 / 4, which truncates to 0.
  Scroll->MaxPosition = std::max(0, (int32_t(Items.size()) - 1) / 4);
  // A list that has shrunk may leave the position past its end, so it is pulled back before the
  // thumb is placed.
  if (Scroll->Position > Scroll->MaxPosition) Scroll->MoveTo(Scroll->MaxPosition);
  Scroll->PlaceThumb();
}

void TWex_SharkMenu::ShowItems() {
  for (size_t k = 0; k < kPictures; ++k) {
    // At position 2, picture k = 3 shows entry 11. Pictures past the end of the list are emptied
    // and disabled.
    const size_t index = size_t(4 * Scroll->Position) + k;
    TWex_ItemImage& picture = *Pictures[k];
    if (index >= Items.size()) {
      picture.SetItem(0, 0, 0, 0, 0);
      picture.Enabled = false;
      continue;
    }
    const SharkItemEntry& entry = Items[index];
    picture.SetItem(entry.id, 1, entry.kind, entry.value, entry.state);
    picture.Enabled = true;
  }
}

void TWex_SharkMenu::MarkEntry(int32_t index, uint8_t state) {
  if (index < 0 || size_t(index) >= Items.size()) return;
  SharkItemEntry& entry = Items[size_t(index)];
  entry.state = state;
  // The top bit of the slot's state is kept and the lower seven are replaced: 0x80 marked with 23
  // becomes 0x97.
  if (ItemSlot* slot = SharkBagSlot(entry)) slot->state = uint8_t((slot->state & 0x80) | state);
  ShowItems();
}

void TWex_SharkMenu::ClearInUse() {
  // With nothing selected the index is -1, which MarkEntry ignores.
  MarkEntry(Selected, 0);
}

void TWex_SharkMenu::UseItem(int32_t k) {
  // Cleared first, so that a press which ends early leaves no entry for ItemResult to remove.
  Selected = -1;
  const int32_t index = k - 1 + 4 * Scroll->Position;
  // k needs its own test: k = 0 at position 1 would give index 3, which could be a valid entry. A
  // proper press, k = 3 at position 2, gives 10.
  if (k < 1 || index < 0 || size_t(index) >= Items.size()) return;
  const SharkItemEntry& entry = Items[size_t(index)];
  const PetSharkRecord& shark = OwnPetShark();
  const std::string itemText = SharkItemText(entry.id, entry.value, entry.kind);
  // The two pills are checked against their counts and go on to the points form with the item's
  // text; the other items are sent to the server at once.
  if (entry.id == kSharkResetPill) {
    if (shark.resetPillsTaken == 1) return SharkNotice("你的鲨鱼已经服用过属性重整丹");
    OpenSharkPoints(TWex_SharkPoint::kResetPill, 0, itemText);
  } else if (entry.id == kSharkQiankunPill) {
    if (shark.qiankunPillsTaken > 9) return SharkNotice("你的鲨鱼已经吃过10颗鲨鱼乾坤丹...");
    OpenSharkPoints(TWex_SharkPoint::kQiankunPill, 1, itemText);
  } else {
    SendSharkRequest(kSharkUseItemRequest, itemText);
  }
  Selected = index;
  MarkEntry(index, kInUse);
}

void TWex_SharkMenu::ItemResult(uint8_t result) {
  if (result == 0) {
    if (Selected < 0 || size_t(Selected) >= Items.size()) return;
    // A copy, so the entry stays readable whatever happens to Items while the piece is removed.
    const SharkItemEntry entry = Items[size_t(Selected)];
    Selected = -1;
    if (wb_Role1) wb_Role1->RemoveItem(entry.id, entry.value, entry.kind, kInUse);
    PetSharkRecord& shark = OwnPetShark();
    // The counts are raised locally so that the limits in UseItem hold for the next press.
    if (entry.id == kSharkResetPill) ++shark.resetPillsTaken;
    if (entry.id == kSharkQiankunPill) ++shark.qiankunPillsTaken;
    return RebuildItems();
  }
  if (result > std::size(kSharkItemResults)) {
    WriteErrorLog("shark menu: item-use result " + std::to_string(result) + " unknown");
    return;
  }
  // Results start at 1 and the table at 0; zero was handled above, so the subtraction can't wrap.
  SharkNotice(kSharkItemResults[result - 1]);
  ClearInUse();
}

void TWex_SharkMenu::OnServer(uint8_t sub, std::string_view body) {
  MsgFieldReader reader(body);
  try {
    if (sub == 38) return ItemResult(reader.Byte());
    (sub == 39 ? OwnPetShark().valueA : OwnPetShark().valueB) = reader.Real();
  } catch (const RangeError& e) {
    WriteErrorLog("shark menu: message 172." + std::to_string(sub) + " dropped, " + e.what());
  }
}

void TWex_SharkMenu::Paint() {
  DrawKitPicture(background_, Left, Top, true);
  DrawKitText(0, Left + 66, Top + 180, 1, OwnPetShark().name, 14, 160, 0, 0xFFFF, 0);
  if (SharkPicture >= 0) DrawKitPicture(SharkPicture, Left + 139, Top + 45, true);
  for (size_t i = 0; i < Texts.size(); ++i) {
    DrawKitText(0, Left + 309, Top + 189 + 23 * int32_t(i), 1,
                std::string(kSharkLabels[i]) + Texts[i], 14, 200, 0, 0xFFFF, 0);
  }
}

void TWex_SharkMenu::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  DrawChildren(handler);
  if (!Feeding || !Feeding->Running) return;
  // Painted after the children, so the feeding covers the buttons and pictures it overlaps.
  DrawKitPicture(feedBackdrop_, Left + 92, Top + 75, true);
  // Drawn with the window, over the backdrop, not into the scene's frame picture below it.
  Feeding->Step();
  // Step may have just ended the pass, so Running is asked again before the frame is drawn.
  if (Feeding->Running)
    DrawKitPictureRect(Feeding->NamedPicture, Feeding->X, Feeding->Y, Feeding->SourceRect, true);
}

void OpenSharkMenu() {
  RegisteredForm(SharkMenu).Open();
}

bool SharkMenuOpen() {
  // Also false before the menu has first been made.
  return SharkMenu && SharkMenu->Visible;
}
