// The procedures of the treasure, training-dummy, travel, goods and expel kinds.
#include <array>
#include <cstdint>
#include <string>

#include "base/globals.h"
#include "base/id_ranges.h"
#include "base/item_table.h"
#include "base/shared_random.h"
#include "net/requests_org.h"
#include "net/requests_role.h"
#include "net/requests_work.h"
#include "ui/ports/men_port.h"
#include "ui/ports/role_port.h"
#include "ui/vorn_scroll.h"
#include "ui/wb_dialogs.h"
#include "ui/wb_menu.h"
#include "windows/chat/lists/choice_list_steps.h"
#include "windows/chat/lists/choice_lists.h"
#include "windows/chat/lists/choice_options.h"
#include "windows/chat/lists/choice_tables.h"
#include "windows/chat/lists/vorn_form.h"
#include "windows/items/face_off_forms.h"
#include "world/role/own_role.h"
#include "world/scene/map/map_rules.h"
#include "world/scene/scene_ctrl.h"

namespace choice {

namespace {

// Tags are a base plus the 1-based line, so treasures use 11..16 and dummies 12..17. The ranges
// overlap, which is harmless because each question has its own answer procedure.
constexpr int32_t kTreasureTag = 10, kDummyTag = 11, kMemoryPoints = 10;
constexpr int32_t kLightSkillOfShoes = 1305, kLightStepAction = 5, kDummyTarget = 12020;
constexpr int32_t kPieceLimit = 300;

// Travel is refused also on the maps 6460..6462 and 17108, where items stay usable.
constexpr IdRange kNoTravelOnly[] = {{6460, 6462}, {17108, 17108}};

// Gives 0 while there is no scene, so the map checks then run on map number 0.
uint16_t SceneNumber() {
  return SceneCtrl ? SceneCtrl->mapNumber : 0;
}

bool TravelRefused(uint16_t scene) {
  return MapBarsItemsAndTravel(scene) || InRanges(kNoTravelOnly, scene);
}

void TreasureConfirmed(int32_t tag) {
  Send(Bytes({0x9B, 0x38, tag - kTreasureTag}));
  ClearAttached(false);
}

// Acts only on tags 12..17 and when the context holds a bag slot, -1 standing for none. The list
// is cleared in either case.
void TrainingDummyConfirmed(int32_t tag) {
  if (tag >= 12 && tag <= 17 && SelectionList && int32_t(SelectionList->Context) != -1) {
    if (wb_Role1) wb_Role1->UseBagItem(3, int32_t(SelectionList->Context), 0);
    if (auto* sender = RoleSender()) {
      RoleRequests::FieldAction action;
      // Tag 12, the first line, gives 12020 + 12 - 11 = 12021.
      action.opponent = kDummyTarget + tag - kDummyTag;
      action.s1 = 1;
      action.s2 = 1;
      action.random = SharedRandom(99999);
      sender->SendFieldAction(action);
    }
    SelectionList->Context = 0;
  }
  ClearAttached(false);
}

// Dereferences wb_Role1 unchecked, so the caller must test it first. The three conditions are
// tried in turn, and the first that fails shows its message and ends the attempt before anything
// is sent.
void ThirdTransmigration() {
  Twb_Role& role = *wb_Role1;
  if (role.meridiansFreed == 0) return Tell("尚未舒精活脉");
  if (role.thirdTransformChosen != 0) return Tell("选项不符,你已完成人物三转");
  if (!Reach<RolePort>().CanThirdTransmigrate()) return Tell("条件不足");
  Send(Bytes({0x9B, 0x38, 0x07}));
  // Without a RoleLookForm the flag is set here, which makes the check above refuse a second
  // attempt.
  if (!RoleLookForm) role.thirdTransformChosen = 1;
  OpenRoleLookPicker(role.roleKind, role.look, 3);
}

void TransmigrationTreasureConfirmed(int32_t tag) {
  if (tag == 1) {
    if (wb_Role1) ThirdTransmigration();
  } else if (tag == 2 || tag == 3) {
    Send(Bytes({0x9B, 0x38, tag + 6}));
  }
  ClearAttached(false);
}

// Runs for both answers. Only an OK with a line still in the list reports the name and removes the
// line, but the modal call at the end happens either way.
void ExpelConfirmed(bool ok, int32_t line) {
  if (!SelectionList) return;
  TVorn_Form& list = *SelectionList;
  const size_t index = size_t(line - 1);
  if (ok && line >= 1 && index < list.Lines.size()) {
    // The name is copied before RemoveLine, since the line's texts may change with it.
    const std::string name = TextAt(list.Texts2, line - 1);
    if (SceneCtrl) SceneCtrl->pendingMemberName = name;
    if (auto* sender = OrgSender()) sender->SendOrgReport(0, name);
    list.RemoveLine(line);
  }
  if (MenuHandler) MenuHandler->SetModal(1, &list);
}

}  // namespace

void ChooseTreasure(int32_t line) {
  if (line < 1 || line > 6) return;
  Confirm(line + kTreasureTag, std::string("确定选择「") + kTreasureNames[size_t(line - 1)] + "」",
          TreasureConfirmed);
}

void ChooseTrainingDummy(int32_t line) {
  if (line < 1 || line > 6) return;
  Confirm(line + kDummyTag,
          std::string("确定选择「") + kDummyLevels[size_t(line - 1)] + "级" + "练功木偶" + "」",
          TrainingDummyConfirmed);
}

void WalkingShoesChosen(int32_t line) {
  if (line == 1) {
    if (auto* sender = WorkSender()) sender->SendUseForce(5, 0);
    return;
  }
  if (line != 2 && line != 3) return;
  if (Reach<RolePort>().ActiveLightSkill() != kLightSkillOfShoes) return;
  const uint16_t scene = SceneNumber();
  if (CheckMapRestriction(scene, kLightStepAction)) return;
  if (line == 3 && TravelRefused(scene)) return Tell("此场景无法使用此物品");
  // Kind 9 receives one byte holding the line number, 2 or 3, followed by the first hidden text.
  // That text is copied out first, so it does not depend on the list while the new kind is shown.
  const std::string payload = SelectionList ? TextAt(SelectionList->Texts2, 0) : std::string();
  ShowChoiceList(9, std::string(1, char(line)) + payload);
}

// The scene is checked before the question is asked, so a place that cannot be remembered never
// reaches the confirmation.
void RememberPointChosen(int32_t line) {
  if (line < 1 || line > kMemoryPoints) return;
  if (!Reach<RolePort>().CanRememberScene(SceneNumber())) return Tell("无法记忆这个地点");
  Confirm(line, "您想记忆这个地点吗？", [](int32_t n) { Send(Bytes({0x99, 0x1F, n})); });
}

// Asks no question: the chosen point is handed to the role port first, then the request goes out.
void TravelPointChosen(int32_t line) {
  if (line < 1 || line > kMemoryPoints) return;
  Reach<RolePort>().KeepChosenMemoryPoint(line);
  Send(Bytes({0x99, 0x20, line}));
}

void ChooseWeaponToCrystallise(int32_t line) {
  if (!SelectionList) return;
  Confirm(line - 1, Question(TextAt(SelectionList->Texts2, line - 1)), [](int32_t i) {
    if (!SelectionList) return;
    const TVorn_Form& list = *SelectionList;
    Send(Bytes({0x9B, 0x3E}) + Word(ValueAt(list.Values, i)) + Word(ValueAt(list.Values2, i)) +
         Bytes({ValueAt(list.Values3, i)}));
    ClearAttached(true);
  });
}

// Weight and piece count are checked before the question and not again in the answer. Reaching the
// capacity exactly is allowed: with 990 carried of 1000, an item of 10 passes and one of 11 is
// refused. At 300 pieces the purchase is refused.
void ChooseVirtualGoods(int32_t line) {
  if (!SelectionList || !wb_Role1) return;
  const int32_t id = ValueAt(SelectionList->Values, line - 1);
  uint16_t index = 0;
  const int32_t weight = GetItemDef(uint16_t(id), index).Weight();
  if (wb_Role1->GetItemsWeight() + weight > CarryCapacityOf(*wb_Role1)) {
    return Tell("空间或负重不足");
  }
  if (wb_Role1->CountCarriedPieces(false) >= kPieceLimit) return Tell("空间不足");
  Confirm(line - 1, "确定购买「" + TextAt(SelectionList->Texts2, line - 1) + "」？", [](int32_t i) {
    if (!SelectionList) return;
    Send(Bytes({0x31, 0x3E}) + Word(ValueAt(SelectionList->Values, i)));
    ClearAttached(true);
  });
}

// Choosing the own name is silently ignored. The 1-based line goes along unchanged, as
// ExpelConfirmed expects it.
void ChooseMemberToExpel(int32_t line) {
  if (!SelectionList || !OKCancelForm) return;
  const std::string name = TextAt(SelectionList->Texts2, line - 1);
  if (wb_Role1 && name == wb_Role1->GetName()) return;
  OKCancelForm->Ask(line, "确定要开除「" + name + "」", ExpelConfirmed);
}

void ChooseTransmigrationTreasure(int32_t line) {
  if (line < 1 || line > 3) return;
  Confirm(line, std::string("确定选择「") + kTransmigrationNames[size_t(line - 1)] + "」",
          TransmigrationTreasureConfirmed);
}

void ChooseDrawPrize(int32_t line) {
  if (!SelectionList) return;
  Confirm(line + 10, Question(TextAt(SelectionList->Texts2, line - 1)), [](int32_t tag) {
    if (!SelectionList) return;
    Send(Bytes({0x31, 0x45}) + Word(ValueAt(SelectionList->Values, tag - 11)));
    ClearAttached(false);
  });
}

void ChooseIsland(int32_t line) {
  if (line < 1 || line > 4) return;
  Confirm(line + 10, Question(kIslands[size_t(line - 1)]), [](int32_t tag) {
    Send(Bytes({0x31, 0x48, tag - 10}));
    ClearAttached(false);
  });
}

}  // namespace choice
