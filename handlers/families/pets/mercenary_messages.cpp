// Message 183, sub-codes 1 to 9: hiring, storing, listing, selecting, dismissing and the action
// mode of the own role's four mercenaries, and the mercenary companions of the men around.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/errors.h"
#include "base/globals.h"
#include "battle/stage/battle_screen.h"
#include "handlers/core/social/held_players.h"
#include "handlers/families/pets/pet_messages.h"
#include "ui/ports/battle_stage_port.h"
#include "ui/ports/housing_port.h"
#include "ui/ports/society_port.h"
#include "ui/wb_dialogs.h"
#include "world/men/man.h"
#include "world/men/managers/player_manager.h"
#include "world/role/own_role.h"
#include "world/role/pet_records.h"
#include "world/role/rules/battle_running.h"
#include "world/role/rules/text_checks.h"
#include "world/scene/scene_ctrl.h"

namespace {

// The first is a sub-code; the other two are modes of the mercenary window, so the equal 3s are
// unrelated.
constexpr uint8_t kShowList = 3, kMercCollecting = 2, kMercDismissing = 3;
constexpr size_t kCompanionNameBytes = 10;

void MercenaryBox(const std::string& text) {
  if (MessageForm) MessageForm->ShowMessage(text);
}

// Results 1 and 2 give their texts; others an empty box.
std::string ResultText(uint8_t result, const std::string& success, const std::string& failure) {
  return result == 1 ? success : result == 2 ? failure : std::string();
}

void Hired(FamilyBody& body) {
  body.Skip(1);
  const uint8_t result = body.Byte();
  const int32_t money = body.Int();
  const std::string name(body.Rest());
  // Both known results carry the current money, so a failed hire updates it too. Other results
  // leave it alone.
  if (result == 1 || result == 2) SetOwnMoney(money);
  if (result == 1 && wb_Role1) {
    // Records are numbered from 1. The first free one is only marked as used; its id, name and
    // values come with the next list. With all four in use nothing is marked, but the success text
    // still appears.
    for (int32_t n = 1; n <= kMercenaryRecords; ++n) {
      RoleMercenary& record = wb_Role1->mercenaries[size_t(n)];
      if (record.inUse != 0) continue;
      record.inUse = 1;
      break;
    }
  }
  MercenaryBox(ResultText(result, "雇用佣兵" + name + "成功" + "," + "欲使用佣兵请至佣兵商人处领取",
                          "雇用佣兵" + name + "失败" + "!"));
}

void Stored(FamilyBody& body) {
  const uint8_t result = body.Byte();
  // 0 means no mercenary is selected. Success is silent; only a failure gets a box.
  if (result == 1 && wb_Role1) wb_Role1->selectedMercenary = 0;
  if (result == 2) MercenaryBox("存放佣兵失败");
  // Runs for every result, so a refused storing ends the scene effect as well.
  FinishSceneEffect();
}

void EmptyListNotice() {
  // The wording follows what the window was opened for. Other modes give no notice, but the scene
  // effect is finished all the same.
  const uint8_t mode = Reach<HousingPort>().MercenaryFormMode();
  if (mode == kMercCollecting) PetNotice("目前无多余佣兵可供领取...", 0);
  if (mode == kMercDismissing) PetNotice("目前无佣兵可解雇", 0);
  FinishSceneEffect();
}

// Sub-codes 3 and 7: the records and the window's list rebuilt; 3 shows the window, 7 hides it.
void StoreList(uint8_t sub, FamilyBody& body) {
  // An empty body does not create the window, and sub-code 3 gives its notice only if one exists
  // already. A count of 0 is different: there the window is created first and its mode is then
  // asked.
  if (body.AtEnd()) {
    if (sub == kShowList && Reach<HousingPort>().MercenaryFormExists()) EmptyListNotice();
    return;
  }
  Reach<HousingPort>().CreateMercenaryForm();
  const uint8_t count = body.Byte();
  if (count == 0) {
    if (sub == kShowList) EmptyListNotice();
    return;
  }
  std::vector<MercenaryEntry> entries;
  for (uint8_t i = 0; i < count; ++i) {
    // A fifth entry has no record to go to. The four already read are handed to the window before
    // the throw, so the window matches the records filled so far.
    if (i == kMercenaryRecords) {
      Reach<HousingPort>().SetMercenaryEntries(entries);
      throw RangeError("mercenary list of " + std::to_string(count) +
                       " entries: only four records");
    }
    const uint8_t kindNumber = body.Byte();
    // Tested before the id is derived from it. As above, the entries read so far are kept.
    if (kindNumber < 1 || kindNumber > kHireableKinds) {
      Reach<HousingPort>().SetMercenaryEntries(entries);
      throw RangeError("mercenary kind number " + std::to_string(kindNumber));
    }
    MercenaryEntry entry;
    // Kind numbers start at 1, so number 1 gives kFirstHireableId itself and number 3 the id two
    // above it.
    entry.id = kFirstHireableId + kindNumber - 1;
    entry.name = body.TextL1();
    entry.kind = body.Byte();
    for (int32_t& value : entry.values) value = body.Id();
    entry.actionMode = body.Byte();
    if (wb_Role1) {
      // The list counts from 0 and the records from 1, so entry 0 fills record 1. The record takes
      // a shortened name, while the window's entry keeps the full one.
      RoleMercenary& record = wb_Role1->mercenaries[size_t(i) + 1];
      record.id = entry.id;
      record.name = CutText(entry.name, kRecordNameBytes);
      record.kind = entry.kind;
      record.values = entry.values;
      record.attribute = entry.actionMode;
      record.inUse = 1;
    }
    // Moved only after the record has been copied from it, since the move may empty the name.
    entries.push_back(std::move(entry));
  }
  Reach<HousingPort>().SetMercenaryEntries(entries);
  if (sub == kShowList)
    Reach<HousingPort>().ShowMode();
  else
    Reach<HousingPort>().HideMercenaryFormLater();
}

void Selected(FamilyBody& body) {
  const uint8_t number = body.Byte();
  // 0 is allowed and clears the selection; a number past the last record throws before anything is
  // stored.
  if (number > kMercenaryRecords) throw RangeError("mercenary record " + std::to_string(number));
  if (wb_Role1) wb_Role1->selectedMercenary = number;
}

void Dismissed(FamilyBody& body) {
  const uint8_t number = body.Byte();
  const uint8_t result = body.Byte();
  if (result == 1 && wb_Role1 && number >= 1 && number <= kMercenaryRecords) {
    uint8_t& selected = wb_Role1->selectedMercenary;
    // The selection has to follow the renumbering: with 3 selected, dismissing 2 makes it 2,
    // dismissing 3 makes it 0 and dismissing 4 leaves it at 3.
    if (selected == number)
      selected = 0;
    else if (selected > number)
      --selected;
    wb_Role1->RemoveMercenary(number);
  }
  MercenaryBox(ResultText(result, "解雇佣兵成功", "解雇佣兵失败"));
}

void ActionMode(FamilyBody& body) {
  const uint8_t mode = body.Byte();
  const uint8_t result = body.Byte();
  if (result == 1) {
    if (wb_Role1) wb_Role1->SetMercenaryFlag(mode);
    // A running battle is told at once, but only if its port answers; otherwise the mode is just
    // kept in the role.
    if (BattleState && Answers<BattleStagePort>)
      Reach<BattleStagePort>().SetOwnMercenaryBehaviour(mode);
  }
  MercenaryBox(ResultText(result, "更改佣兵属性成功", "更改佣兵属性失败"));
}

void Values(FamilyBody& body) {
  if (body.AtEnd()) return;
  const uint8_t kind = body.Byte();
  std::array<int32_t, 3> values{};
  for (int32_t& value : values) value = body.Int();
  if (!wb_Role1) return;
  Twb_Role& role = *wb_Role1;
  // Without a selected record the values are read and not stored.
  if (role.SelectedMercenaryRecord()) {
    role.SetMercenaryKind(kind);
    for (int32_t n = 1; n <= 3; ++n) role.SetMercenaryValue(n, values[size_t(n - 1)]);
  }
  if (!Reach<HousingPort>().MercenaryFormExists()) return;
  std::array<int32_t, 3> shown{};
  // The window gets what the role now holds, read back through its getters, not the numbers from
  // the message. The getters count from 1 and the array from 0.
  for (int32_t n = 1; n <= 3; ++n) shown[size_t(n - 1)] = role.GetMercenaryValue(n);
  Reach<HousingPort>().SetFirstEntryValues(role.GetMercenaryKind(), shown);
}

void Companions(FamilyBody& body) {
  while (!body.AtEnd()) {
    const int32_t id = body.Id();
    const uint16_t kind = body.Word();
    const std::string name = FixedText(body, kCompanionNameBytes);
    Twb_Man* man = ManOnMap(id);
    // The kind and the fixed 10-byte name are already read, so leaving out a man who is not on the
    // map keeps the next id in place.
    if (!man) continue;
    // Kind 0 removes the companion; any other kind attaches it under the given name.
    if (kind != 0)
      man->AttachCarriage(Twb_Man::kNamedCarriage, kind, name);
    else
      man->DetachCarriage(Twb_Man::kNamedCarriage);
  }
}

}  // namespace

// Expects the body to stand just past the sub-code. StoreList also takes the sub-code, because 3
// and 7 share their layout and differ in whether the window is shown.
void RunMercenaryCase(uint8_t sub, FamilyBody& body) {
  switch (sub) {
    case 1:
      return Hired(body);
    case 2:
      return Stored(body);
    case 3:
    case 7:
      return StoreList(sub, body);
    case 4:
      return Selected(body);
    case 5:
      return Dismissed(body);
    case 6:
      return ActionMode(body);
    case 8:
      return Values(body);
    case 9:
      return Companions(body);
    default:
      return;
  }
}
