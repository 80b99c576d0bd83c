// The item action menu: the bonus form's mode 4 over the inventory's selection. Pin onto the
// shortcut bar, discard, system recycle, or count the pieces held.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "base/globals.h"
#include "base/item_classes.h"
#include "base/item_table.h"
#include "base/shared_random.h"
#include "net/request_bytes.h"
#include "net/requests_recreation.h"
#include "net/requests_role.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/housing_port.h"
#include "ui/ports/role_port.h"
#include "ui/ports/skills_port.h"
#include "ui/wb_dialogs.h"
#include "windows/chat/note_form.h"
#include "windows/items/bonus_form.h"
#include "windows/items/item_form.h"
#include "windows/items/scene_numbers.h"
#include "world/men/man_manager.h"
#include "world/role/item_families.h"
#include "world/role/own_role.h"
#include "world/role/rules/item_rules.h"

namespace {

constexpr uint16_t kPouchItem = 40943;
constexpr uint16_t kJailMapOfMenu = 1802;
constexpr int32_t kCountChannel = 16;
constexpr int32_t kDropSpread = 20, kDropOffset = 10;
// On the resource maps these pieces are always recycled, never dropped.
constexpr uint16_t kRecycleMaps[] = {9122, 9140, 9141};
// The bonus items whose counter the skill object lowers when the last one is recycled.
constexpr uint16_t kBonusCounterItems[] = {58396, 58397, 58398, 37147};
constexpr int32_t kBonusCounterStep = 100;
// Weapons of bag 1 recycled by id and value.
constexpr IdRange kValuedWeapons[] = {{11180, 11184}, {12181, 12185}, {13105, 13109},
                                      {14095, 14099}, {15119, 15123}, {15901, 15906},
                                      {18120, 18124}};

void MenuNotice(const char* text) {
  Reach<ChatPort>().AddNotice(text, 0);
}

// Bit 7 is ignored, so a state of 0x80 still counts as free; 4, a piece held in the hand, does
// not.
bool FreeState(const ItemSlot& piece) {
  return (piece.state & 0x7F) == 0;
}

// Pieces whose class forbids discarding may still be recycled: special gear of kind 2.
bool IsRecyclableItem(uint16_t id) {
  return GetSpecialGearKind(id) == 2;
}

// Whether a bag piece is one of the selection for the recycle list.
bool RecycleMatch(const Twb_ItemForm& form, int32_t bag, const ItemSlot& piece) {
  if (piece.id != form.SelId) return false;
  const bool sameValue = piece.value == form.SelValue;
  const bool sameCount = piece.variant == form.SelCount;
  const int32_t gear = GetSpecialGearKind(piece.id);
  // In bag 2 only gear of kind 1 must agree in value and count; the rest match by id alone.
  if (bag == 2) return gear != 1 || (sameValue && sameCount);
  if (bag == 1) {
    // Tested before the gear kind, so a listed weapon matches by value whatever its count.
    if (InRanges(kValuedWeapons, piece.id)) return sameValue;
    if (gear == 1 || gear == 2) return sameValue && sameCount;
  }
  return true;
}

// The pieces of the group's kind in its bag with that state.
int32_t PiecesInState(const RecycleGroup& group, uint8_t state) {
  const int32_t bag = ItemBagOf(group.id);
  if (bag < 1 || bag > 4) return 0;
  const auto& slots = wb_Role1->bags[size_t(bag)];
  return int32_t(std::count_if(
      slots.begin(), slots.begin() + wb_Role1->bagLen[size_t(bag)], [&](const ItemSlot& piece) {
        return piece.id == group.id && piece.value == group.value && piece.variant == group.count &&
               (piece.state & 0x7F) == state;
      }));
}

}  // namespace

void TVorn_Bonus::ChooseActionLine(int32_t line) {
  Twb_ItemForm* form = ItemForm.get();
  if (!form || !wb_Role1) return;
  if (line == 1) {
    if (!form->CanPinSelected()) return;
    Close();
    if (TextInputForm) {
      // The prompt outlives this menu, so its callback captures nothing and looks up ItemForm
      // again when the number arrives.
      TextInputForm->AskNumber(PinPrompt, 0, [](bool ok, int32_t count) {
        if (ItemForm) ItemForm->PinSelectedCount(ok, count);
      });
    }
    return;
  }
  if (line == 4) {
    if (NoteForm) {
      char text[160];
      std::snprintf(text, sizeof text, "您身上目前有「%s」个「%s」", HeldCountText.c_str(),
                    ItemName(form->SelId).c_str());
      NoteForm->AddLogLine(text, kCountChannel, false, -1);
    }
    Close();
    return;
  }
  // The remaining lines go on from here. Now Choice counts and not the line, because the checks
  // may turn a drop into a recycle.
  if (!PassDiscardChecks()) return;
  const bool recycling = Choice == 3;
  uint16_t index = 0;
  const uint8_t itemClass = GetItemDef(form->SelId, index).ItemClass();
  const bool droppable = itemClass != 4 && itemClass != 5 && itemClass != 8 && itemClass != 9;
  // Classes 4, 5, 8 and 9 cannot be dropped, but gear of kind 2 among them may still be recycled:
  // such a piece is refused with Choice 2 and let through with Choice 3.
  if (!droppable && !(recycling && IsRecyclableItem(form->SelId))) {
    MenuNotice("此物品无法丢弃");
    Close();
    return;
  }
  // Hidden, not closed: CountEntered is called on this form later and still reads Choice.
  SetVisible(false);
  if (TextInputForm) {
    TextInputForm->AskNumber(recycling ? RecyclePrompt : DropPrompt, 0,
                             [](bool ok, int32_t number) {
                               if (BonusForm) BonusForm->CountEntered(ok, number);
                             });
  }
}

bool TVorn_Bonus::PassDiscardChecks() {
  const Twb_ItemForm& form = *ItemForm;
  const uint16_t map = OwnManMap();
  // Must come before the Choice == 2 test below: once turned into a recycle, the piece no longer
  // falls under the rule on spots kept clear.
  if (std::find(std::begin(kRecycleMaps), std::end(kRecycleMaps), map) != std::end(kRecycleMaps) &&
      form.SelId >= 44002 && form.SelId <= 44007) {
    Choice = 3;
  }
  if (RefuseActivatedItem(form.SelId, form.SelValue, form.SelCount)) return false;
  if (map == kJailMapOfMenu) return false;
  const ItemSideStates states = Reach<RolePort>().States();
  const char* refusal = nullptr;
  if (states.matchRunning) {
    refusal = "比赛中无法丢弃物品";
  } else if (form.SelId == kPouchItem && wb_Role1->HasPocketItems()) {
    refusal = "请先卸下霹雳腰包上的东西";
  } else if (Choice == 2 && Reach<HousingPort>().SpotKeptClear()) {
    refusal = "请留口饭给别人吧";
  }
  if (!refusal) return true;
  MenuNotice(refusal);
  Close();
  return false;
}

void TVorn_Bonus::CountEntered(bool ok, int32_t number) {
  Twb_ItemForm* form = ItemForm.get();
  if (!ok || !form) return Close();
  if (Choice == 2) {
    if (Reach<RolePort>().States().dropLocked) return Close();
    // The limit applies to the number typed, before it is cut to SelOffered, so too high a number
    // is refused even when fewer pieces are on offer.
    if (number > kMostDropped) {
      MenuNotice("一次最多只能丢弃50个");
      return Close();
    }
    if (number <= 0) return Close();
    number = std::min(number, form->SelOffered);
    // Asks for room for the whole lot at once, after the cut to SelOffered: in a scene of kind 0
    // with 690 items lying, 9 more fit and 10 do not.
    if (form->CanDropHere(number)) {
      DropItems(number);
      if (form->SelId == kPouchItem) form->ShowLayout(Twb_ItemForm::kPlainLayout);
    } else {
      MenuNotice("地上物太多，暂时无法丢弃");
    }
    return Close();
  }
  if (Choice == 3 && form->SelId != kPouchItem && number > 0) {
    number = std::min(number, form->SelOffered);
    // SelOffered carries the chosen number across the confirm dialog: the callback captures
    // nothing, and RecycleConfirmed reads the number back from the form.
    form->SelOffered = number;
    if (OKCancelForm) {
      char question[160];
      std::snprintf(question, sizeof question, "确定要系统回收「%s」物品%d个",
                    ItemName(form->SelId).c_str(), int(number));
      OKCancelForm->Ask(0, question, [](bool confirmed, int32_t) { RecycleConfirmed(confirmed); });
    }
  }
  Close();
}

void TVorn_Bonus::DropItems(int32_t count) {
  const Twb_ItemForm& form = *ItemForm;
  const Twb_Man* own = GetOwnMan();
  if (!wb_Role1 || !own || !RoleSender() || form.SelPage < 1 || form.SelPage > 4) return;
  const int32_t bag = form.SelPage;
  const bool exact = bag <= 2 && GetSpecialGearKind(form.SelId) == 1;
  RequestBytes entries(13);
  int32_t taken = 0;
  for (int32_t slot = 0; slot < wb_Role1->bagLen[size_t(bag)] && taken < count; ++slot) {
    const ItemSlot& piece = wb_Role1->bags[size_t(bag)][size_t(slot)];
    if (piece.id != form.SelId || !FreeState(piece)) continue;
    if (exact && (piece.value != form.SelValue || piece.variant != form.SelCount)) continue;
    // Each piece gets its own spot around the man, kept from going below 0: at x 4 a roll of 2
    // gives 4 + 2 - 10 = -4, which becomes 0.
    const int32_t x = std::max(0, own->GetX() + SharedRandom(kDropSpread) - kDropOffset);
    const int32_t y = std::max(0, own->GetY() + SharedRandom(kDropSpread) - kDropOffset);
    entries.Word(piece.id)
        .Word(piece.value)
        .Byte(piece.variant)
        .Word(uint16_t(x))
        .Word(uint16_t(y));
    ++taken;
  }
  // The builder begins with its opening byte, 13, which substr(1) cuts off so that only the
  // entries are passed on; with nothing taken, no request goes out.
  if (taken > 0) RoleSender()->SendBonusData(entries.str().substr(1));
}

std::vector<RecycleGroup> BuildRecycleList(int32_t n) {
  std::vector<RecycleGroup> groups;
  const Twb_ItemForm* form = ItemForm.get();
  if (!form || !wb_Role1 || form->SelPage < 1 || form->SelPage > 4 || n <= 0) return groups;
  const int32_t bag = form->SelPage;
  std::vector<std::string> keys;
  for (int32_t slot = 0; slot < wb_Role1->bagLen[size_t(bag)]; ++slot) {
    const ItemSlot& piece = wb_Role1->bags[size_t(bag)][size_t(slot)];
    const uint8_t state = piece.state & 0x7F;
    if ((state != 0 && state != 4) || !RecycleMatch(*form, bag, piece)) continue;
    char key[16];
    // Zero-padded fields of 5, 5 and 3 digits make text order equal number order and, with the
    // closing zero, fit the 16 bytes: id 11180, value 7 and variant 2 give "1118000007002".
    std::snprintf(key, sizeof key, "%05u%05u%03u", unsigned(piece.id), unsigned(piece.value),
                  unsigned(piece.variant));
    keys.emplace_back(key);
  }
  std::sort(keys.begin(), keys.end());
  // Cut only after sorting, so the lowest values and counts go first and equal pieces stand
  // together for merging: keys A, A, B with n of 2 become one group of 2 pieces.
  keys.resize(std::min(keys.size(), size_t(n)));
  for (size_t i = 0; i < keys.size(); ++i) {
    if (i > 0 && keys[i] == keys[i - 1]) {
      ++groups.back().pieces;
      continue;
    }
    const std::string& key = keys[i];
    groups.push_back({uint16_t(std::stoi(key.substr(0, 5))), uint16_t(std::stoi(key.substr(5, 5))),
                      uint8_t(std::stoi(key.substr(10, 3))), 1});
  }
  return groups;
}

void RecycleConfirmed(bool ok) {
  if (!ok || !ItemForm || !wb_Role1) return;
  const uint16_t id = ItemForm->SelId;
  // The list is built from the bag as it is now, so pieces that left it while the dialog was open
  // are not named.
  const std::vector<RecycleGroup> groups = BuildRecycleList(ItemForm->SelOffered);
  if (groups.empty()) return;
  RequestBytes request('#');
  for (const RecycleGroup& group : groups) {
    request.Word(group.id).Word(group.value).Byte(group.count).Word(group.pieces);
    // Free pieces go first, then those held in the hand.
    const int32_t free = std::min<int32_t>(group.pieces, PiecesInState(group, 0));
    // The free count above is taken before this removal changes the bag: of 5 pieces with 3 free,
    // 3 go from state 0 and the other 2 from state 4.
    wb_Role1->RemoveItemCount(group.id, group.value, group.count, 0, free);
    wb_Role1->RemoveItemCount(group.id, group.value, group.count, 4, group.pieces - free);
  }
  if (auto* sender = RecreationSender()) sender->SendCartCommand(request.str());
  // Counted after the removals, so the bonus counter goes down only when no piece of the id is
  // left.
  const bool lastGone = wb_Role1->CountItemById(id) == 0;
  if (lastGone && std::find(std::begin(kBonusCounterItems), std::end(kBonusCounterItems), id) !=
                      std::end(kBonusCounterItems)) {
    Reach<SkillsPort>().AddItemBonus(id, -kBonusCounterStep);
  }
}
