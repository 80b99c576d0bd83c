// The item-use families that open choice and server lists, feature windows, questions and
// prompts.
#include "windows/items/use/item_use_windows.h"

#include <string>

#include "base/globals.h"
#include "base/item_table.h"
#include "net/commute.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/housing_port.h"
#include "ui/ports/items_port.h"
#include "ui/ports/men_port.h"
#include "ui/ports/role_port.h"
#include "ui/ports/skills_port.h"
#include "ui/ports/society_port.h"
#include "ui/text_input_form.h"
#include "ui/wb_cursor.h"
#include "ui/wb_dialogs.h"
#include "ui/wb_edit.h"
#include "windows/chat/commands/command_form.h"
#include "windows/chat/lists/choice_lists.h"
#include "windows/chat/lists/panel_answers.h"
#include "windows/chat/lists/panel_values.h"
#include "windows/chat/lists/server_lists.h"
#include "windows/items/bonus_form.h"
#include "windows/items/costume_form.h"
#include "windows/items/equipment_choice.h"
#include "windows/items/face_off_forms.h"
#include "windows/items/item_form.h"
#include "windows/items/item_info_records.h"
#include "windows/items/item_rules.h"
#include "windows/items/pets/pet_settings_dialog.h"
#include "windows/items/scene_numbers.h"
#include "windows/items/treasure_prompt.h"
#include "windows/items/use/ghost_form.h"
#include "windows/items/use/item_use_lists.h"
#include "windows/items/use/item_use_steps.h"
#include "windows/skills/guardian_forms.h"
#include "world/men/followers/teleport_effect.h"
#include "world/men/man_manager.h"
#include "world/ports/events_port.h"
#include "world/ports/trade_port.h"
#include "world/role/own_role.h"
#include "world/role/rules/battle_running.h"
#include "world/role/rules/item_rules.h"
#include "world/scene/scene_ctrl.h"
#include "world/scene/stage_tables.h"

namespace {

// Runs the item-use families that open a list, a window, a question or a text prompt.
// UseWindowFamily tries the list, feature, question and prompt handlers until one answers
// something other than kNotHeld, and leaves the remaining families to UseSelectionFamily.
// Questions and prompts return at once and the real use follows in their callback, so the slot or
// piece travels as the tag, in a capture, or is stored through a port first. A refusal also counts
// as kDone, while kGoOn hands the item back to the caller for further steps.
constexpr uint16_t kJailMapOfDrill = 1802;
constexpr int32_t kMostFedShown = 250;
// Counts bytes of the item name, not characters.
constexpr size_t kFeedNameBytes = 64;
// Indexes into the role's basicSkills.
constexpr uint8_t kBasicPoison = 8, kBasicMedicine = 9;
// The item transfer window's kind that pairs poisons.
constexpr uint8_t kPoisonWindow = 2;
// The modes of the practice window for the drill items, in id order.
struct DrillMode {
  uint16_t id;
  uint8_t mode;
};
// The mode does not follow from the position: 28348 has mode 10 and 37849 after it has mode 9.
constexpr DrillMode kDrillModes[] = {{28285, 3}, {28286, 4}, {28287, 5},  {28288, 6},
                                     {28309, 7}, {28344, 8}, {28348, 10}, {37849, 9},
                                     {58495, 0}, {63554, 1}, {63576, 2}};
// The treasure map item's spot: map 9806 at (8736, 2304).
constexpr char kTreasureMapSpot[] = "\x4E\x26\x20\x22\x00\x09";

FamilyAnswer FamilyDone() {
  return FamilyAnswer::kDone;
}
// Answers kDone so that no other handler tries the refused item. The inventory is left as it is,
// unlike in the cases that refuse and then run on to HideUnlessBar.
FamilyAnswer RefuseFamily(const char* text) {
  Refuse(text);
  return FamilyAnswer::kDone;
}

// The text goes along with the list and holds what its answer needs, such as the item id or the
// bag slot; it may be empty.
void ShowItemChoice(const UsePiece& piece, int32_t kind, const std::string& text) {
  ShowChoiceList(uint8_t(kind), text);
  HideUnlessBar(piece);
}

// The portable bank and server list 121 are refused on these two maps.
bool SpecialUniformMap() {
  const uint16_t map = SceneNumber();
  return map == 1744 || map == 1755;
}

// The tag comes back as the second argument of the answer, which is how a slot reaches the confirm
// functions. Without the form nothing is asked and the answer is dropped.
void AskItemQuestion(int32_t tag, const std::string& question, TNumberAnswer answer) {
  if (OKCancelForm) OKCancelForm->Ask(tag, question, std::move(answer));
}

void AskItemText(const std::string& prompt, TTextAnswer answer) {
  if (TextInputForm) TextInputForm->AskText(prompt, std::move(answer));
}

// The chooser of a question with a key item: the question, else the refusal; hidden either way.
FamilyAnswer AskWithKey(const UsePiece& piece, uint16_t key, int32_t tag, const char* question,
                        TNumberAnswer answer, const char* missing) {
  // The count only decides whether to ask; no key item is taken here.
  if (wb_Role1->CountItemById(key) > 0) {
    AskItemQuestion(tag, question, std::move(answer));
  } else {
    Refuse(missing);
  }
  HideUnlessBar(piece);
  return FamilyDone();
}

// The graduation tokens: merchants and roles without a school are refused; the school kind
// decides between the question and the refusal.
FamilyAnswer UseGraduationToken(const UsePiece& piece, bool lifelong) {
  if (IsMerchantKind(OwnManRoleKind())) return RefuseFamily("商人,不能使用此指令");
  const uint16_t school = wb_Role1->GetSchool();
  if (school == 0) return RefuseFamily("你没有门派 无法使用此指令");
  // The ordinary token asks for schools up to 100, the lifelong one from 100 up: 50 passes only
  // the first, 150 only the second, and 100 passes both.
  const bool asks = lifelong ? school > 99 : school < 101;
  if (!asks) {
    return RefuseFamily(lifelong ? "您是NPC终身门派,不可使用此物品"
                                 : "您是玩家门派,不可使用此物品");
  }
  // The question's tag is 0 and cannot carry the slot, so the slot is stored before asking.
  Reach<ChatPort>().RememberSlot(piece.slot);
  AskItemQuestion(0, "确定使用毕业令吗？", ConfirmUseFromPanel);
  HideUnlessBar(piece);
  return FamilyDone();
}

// The learning-point and aura questions: the refusal when the value is on the wrong side, else
// the question with the piece's slot.
struct PointQuestion {
  ItemFamily family;
  bool below;  // refuse when the value is below the limit (else above it)
  int32_t limit;
  const char* refusal;
  const char* question;
  void (*answer)(bool, int32_t);
  // True compares the role's baleful value, false its studyPoints.
  bool aura;
};
// A limit itself always passes. The upper limits 55200 and 40200 leave room for 10000 and 25000
// points up to 65200, the value the kLearnStore row asks for.
constexpr PointQuestion kPointQuestions[] = {
    {ItemFamily::kLearnMinus10k, true, 10000, "学点为10000以上才能记忆", "确定现在要记忆学点吗？",
     ConfirmUseLearnMinus10k, false},
    {ItemFamily::kLearnPlus10k, false, 55200, "学点为55200以下才能记忆", "确定现在要把学点取出？",
     ConfirmUseLearnPlus10k, false},
    {ItemFamily::kLearnMinus25k, true, 25000, "学点为25000以上才能记忆", "确定现在要记忆学点吗？",
     ConfirmUseLearnMinus25k, false},
    {ItemFamily::kLearnPlus25k, false, 40200, "学点为40200以下才能记忆", "确定现在要把学点取出？",
     ConfirmUseLearnPlus25k, false},
    {ItemFamily::kLearnStore, true, 65200, "学点为65200才能记忆", "确定现在要记忆学点吗？",
     ConfirmUseLearnPoints, false},
    {ItemFamily::kLearnDraw, false, 0, "学点为零才能使用", "确定现在要把学点取出？",
     ConfirmUseLearnPoints, false},
    {ItemFamily::kAuraStore, true, 500000, "煞气需大于500000才能储存", "确定现在要储存煞气吗？",
     ConfirmUseStoreAura, true},
    {ItemFamily::kAuraDraw, false, 500000, "煞气需小于500000才能使用", "确定现在要把煞气取出？",
     ConfirmUseDrawAura, true},
};

FamilyAnswer AskPointQuestion(const PointQuestion& row, const UsePiece& piece) {
  // Both fields are widened to one signed type, so comparing with the signed limit involves no
  // unsigned conversion.
  const int64_t value = row.aura ? int64_t(wb_Role1->baleful) : int64_t(wb_Role1->studyPoints);
  // For kLearnMinus10k a value of 9999 is refused and 10000 is asked about; for kLearnDraw any
  // value above 0 is refused.
  const bool refused = row.below ? value < row.limit : value > row.limit;
  if (refused) {
    Refuse(row.refusal);
  } else {
    // The bag slot is the tag, so the confirm function learns which piece was meant.
    AskItemQuestion(piece.slot, row.question, row.answer);
  }
  HideUnlessBar(piece);
  return FamilyDone();
}

FamilyAnswer AskSunflowerManual(const UsePiece& piece) {
  const Twb_Role& role = *wb_Role1;
  // Only the first failing condition is reported, so the order of the tests decides which message
  // the player sees.
  const char* refusal = nullptr;
  if (role.CheckSkillLevel(3004, 0, 2)) {
    refusal = "已有葵花宝典武功";
  } else if (role.courage <= 29) {
    // The tests are written as upper bounds of failure: courage must be 30, insight 40, agility
    // 50, worldExp 46000 and basic skill 5 level 100, and the online time must exceed 192000.
    refusal = "胆识不足";
  } else if (role.insight <= 39) {
    refusal = "悟性不足";
  } else if (role.agility <= 49) {
    refusal = "机敏不足";
  } else if (role.worldExp <= 45999) {
    refusal = "江湖历练不足";
  } else if (role.basicSkills[5].level <= 99) {
    refusal = "基本内功不足";
  } else if (OnlineTime() <= 192000) {
    refusal = "上线时数不足";
  }
  if (refusal) {
    Refuse(refusal);
  } else if (role.castrated) {
    // A role already castrated uses the manual at once. Otherwise the question comes first, and
    // its OK only presses the panel button; the piece is not used here.
    UsePieceNow(piece);
  } else {
    AskItemQuestion(0, "欲练神功，引刀自宫", [](bool ok, int32_t) {
      // OK runs the command panel's castration button.
      if (ok && CommandForm) CommandForm->ButtonClicked(3011);
    });
  }
  HideUnlessBar(piece);
  return FamilyDone();
}

FamilyAnswer AskPetFeeding(const UseContext& use) {
  const UsePiece& piece = use.piece;
  // Without a pet, in battle or without the input form the use ends silently.
  if (Reach<ChatPort>().PetId() == 0 || use.battle || !TextInputForm) return FamilyDone();
  // FeedingAmountEntered is handed no piece, so it is remembered before the number is asked for.
  RememberPiece(piece);
  // The offered range ends at the number of free matching pieces but never above 250: 300 held
  // shows "1..250", 12 held shows "1..12".
  const int32_t held = std::min<int32_t>(
      kMostFedShown, wb_Role1->CountFreeItemByIdValue(piece.id, piece.value, piece.count));
  TextInputForm->AskNumber("请输入『" + ItemName(piece.id).substr(0, kFeedNameBytes) +
                               "』的喂养数量" + " 1.." + std::to_string(held),
                           0, FeedingAmountEntered);
  return FamilyDone();
}

FamilyAnswer OpenLittleGhost(const UseContext& use) {
  // In battle the item goes back to the caller instead of ending here.
  if (use.battle) return FamilyAnswer::kGoOn;
  // The inventory closes only if the ghost item was really used.
  if (UseGhostItem()) HideUnlessBar(use.piece);
  return FamilyDone();
}

FamilyAnswer OpenDrillWindow(const UsePiece& piece) {
  const Twb_Man* own = GetOwnMan();
  // An own man with an id from 71 to 400 gets no window and no message.
  if (own && own->Id() >= 71 && own->Id() <= 400) return FamilyDone();
  if (OwnManMap() == kJailMapOfDrill) return RefuseFamily("此处无法修练武功");
  // While the cursor is in command mode or a scene effect is busy the use is dropped silently.
  if ((Cursor && Cursor->CommandMode) || (SceneCtrl && SceneCtrl->effectBusy)) return FamilyDone();
  // No id is listed twice, so at most one window opens.
  for (const DrillMode& row : kDrillModes) {
    if (row.id == piece.id) Reach<SkillsPort>().OpenDrillWugon(row.mode);
  }
  HideUnlessBar(piece);
  return FamilyDone();
}

FamilyAnswer AskTeleportPlace(const UsePiece& piece) {
  // Item 58117 on map 1624 skips the usual teleport test, but only while a battle is running; all
  // three conditions must hold.
  const bool skipTest = piece.id == 58117 && SceneNumber() == 1624 && BattleRunning();
  if (!skipTest && !Reach<RolePort>().CanUseTeleportItem()) return FamilyDone();
  // The form is created on first use and added to the menu handler only then, so later uses do not
  // register it again.
  if (!ListTextInputForm) {
    TVorn_TextInputForm& form = ListTextInputForm.Create(5);
    if (MenuHandler) MenuHandler->AddForm(&form);
  }
  // Item 48022 has its own answer function; the flag is captured by value because the text arrives
  // after this call has ended.
  const bool third = piece.id == 48022;
  ListTextInputForm->AskText("请选择欲到达之地点", [third](uint8_t ok, const std::string& text) {
    third ? OnTeleportPlaceTyped3(ok != 0, text) : OnTeleportPlaceTyped(ok != 0, text);
  });
  // Count and id are stored because the typed-place functions receive only the text and whether it
  // was confirmed.
  Reach<ChatPort>().SetUsedItemKind(piece.count);
  Reach<ChatPort>().SetBarItem(piece.id);
  HideUnlessBar(piece);
  return FamilyAnswer::kGoOn;
}

FamilyAnswer UseQuestionFamily(ItemFamily family, const UseContext& use) {
  const UsePiece& piece = use.piece;
  switch (family) {
    case ItemFamily::kClassicKey:
    case ItemFamily::kClassicGoldKey: {
      // The line number serves as the question's tag and tells the callback which of the two keys
      // was used. Since the tag is taken, the slot goes into the capture.
      const int32_t line = family == ItemFamily::kClassicKey ? 0 : 1;
      const int32_t slot = piece.slot;
      return AskWithKey(
          piece, 37156, line,
          line == 0 ? "确定使用「经典秘钥」开启宝箱吗？" : "确定使用「经典金钥」开启宝箱吗？",
          [slot](bool ok, int32_t tag) { ConfirmShowPictureByLine(ok, tag, slot); },
          "需有「经典秘宝」才能开启");
    }
    case ItemFamily::kUltimateKey: {
      const int32_t slot = piece.slot;
      const char* question = piece.id == 37198 ? "确定使用「究极金钥」开启宝箱吗？"
                             : piece.id == 37199 ? "确定使用「究极银钥」开启宝箱吗？"
                                                 : "确定使用「黄金钥匙」开启宝箱吗？";
      // Item 37333 is answered by a separate confirm function; 37198 and 37199 share one and
      // differ only in the question.
      const bool third = piece.id == 37333;
      return AskWithKey(
          piece, 37197, 0, question,
          [slot, third](bool ok, int32_t) {
            third ? ConfirmShowPicture3(ok, slot) : ConfirmShowPicture1(ok, slot);
          },
          "需有「究极宝盒」才能开启");
    }
    case ItemFamily::kGraduationToken:
      return UseGraduationToken(piece, false);
    case ItemFamily::kLifeGraduationToken:
      return UseGraduationToken(piece, true);
    case ItemFamily::kRestoreDoll:
      if (use.battle) return FamilyDone();
      if (!WearsAncientWeapon()) return RefuseFamily("请先装备上古武器");
      // The tag is a shortcut slot in one branch and a bag slot in the other, which is why each
      // has its own confirm function.
      if (piece.quickSlot >= 0) {
        AskItemQuestion(piece.quickSlot, "确定使用还原娃娃?",
                        [](bool ok, int32_t tag) { ConfirmRestoreDollFromBar(ok, uint32_t(tag)); });
      } else {
        AskItemQuestion(piece.slot, "确定使用还原娃娃?",
                        [](bool ok, int32_t tag) { ConfirmRestoreDoll(ok, uint32_t(tag)); });
      }
      return FamilyDone();
    case ItemFamily::kSunflowerManual:
      return AskSunflowerManual(piece);
    case ItemFamily::kDollWagon:
      if (wb_Role1->CountItemById(40270) < 20) {
        Refuse("身上需有20只替身娃娃");
      } else {
        // ConfirmDollCart gets only the yes or no, so the piece must be remembered before the
        // question opens.
        RememberPiece(piece);
        AskItemQuestion(0, "确定要将替身娃娃集合为娃娃车吗?",
                        [](bool ok, int32_t) { ConfirmDollCart(ok); });
      }
      HideUnlessBar(piece);
      return FamilyDone();
    case ItemFamily::kMemoryBooks:
    case ItemFamily::kMiddleMemoryBooks: {
      // The larger book needs eight of item 58182, the middle one four of 63524.
      const bool full = family == ItemFamily::kMemoryBooks;
      if (wb_Role1->CountItemById(full ? 58182 : 63524) < (full ? 8 : 4)) {
        return RefuseFamily(full ? "记忆天书(满)不足！" : "中记忆天书(满)不足！");
      }
      Reach<ChatPort>().RememberSlot(piece.slot);
      AskItemQuestion(0,
                      full ? "确定将八本记忆天书(满)与一本武学全书(空)转换为一本武学全书(满)？"
                           : "确定将四本中记忆天书(满)与一本武学秘本(空)转换为一本武学秘本(满)？",
                      ConfirmUseFromPanel);
      HideUnlessBar(piece);
      return FamilyDone();
    }
    default:
      // The learning-point and aura families are found in their table, so another of them needs
      // only a row there.
      for (const PointQuestion& row : kPointQuestions) {
        if (row.family == family) return AskPointQuestion(row, piece);
      }
      return FamilyAnswer::kNotHeld;
  }
}

FamilyAnswer UsePromptFamily(ItemFamily family, const UseContext& use) {
  const UsePiece& piece = use.piece;
  switch (family) {
    case ItemFamily::kFireworkText:
      // In battle the firework prompt is swallowed, while the person search below goes back to the
      // caller with kGoOn.
      if (use.battle) return FamilyDone();
      AskItemText("请输入烟火要产生的字(最多8个字)", [](bool ok, const std::string& text) {
        Reach<HousingPort>().FireworkTextEntered(ok, text);
      });
      break;
    case ItemFamily::kWishText:
      // The text form is shared with other prompts, so the length is set just before this one
      // opens.
      if (TextInputForm && TextInputForm->TextEditor) TextInputForm->TextEditor->SetMaxLength(32);
      AskItemText("请输入你的许愿语", [](bool ok, const std::string& text) {
        Reach<HousingPort>().WishTextEntered(ok, text);
      });
      break;
    case ItemFamily::kFindPerson:
      if (use.battle) return FamilyAnswer::kGoOn;
      // Stored before the prompt opens, because the callback passes on only the typed name.
      Reach<ChatPort>().SetUsedItemKind(piece.count);
      AskItemText("请输入要寻找的人", [](bool ok, const std::string& text) {
        Reach<ItemsPort>().FindPersonEntered(ok, text);
      });
      break;
    case ItemFamily::kHuntTarget:
      // The hunt item is saved first for the same reason: HuntNameEntered receives only the name.
      Reach<RolePort>().SetHuntItem(piece.id, piece.value, piece.count);
      AskItemText("输入要追杀的玩家名字", [](bool ok, const std::string& text) {
        Reach<HousingPort>().HuntNameEntered(ok, text);
      });
      if (Cursor) Cursor->QuickSlot = 255;
      break;
    case ItemFamily::kTeleportPlaces:
      return AskTeleportPlace(piece);
    case ItemFamily::kPetFeeding:
      return AskPetFeeding(use);
    case ItemFamily::kReinforcement:
      AskPetReinforcement();
      // Leaves the inventory as it is and lets the caller go on.
      return FamilyAnswer::kGoOn;
    default:
      return FamilyAnswer::kNotHeld;
  }
  HideUnlessBar(piece);
  return FamilyDone();
}

// A case that breaks closes the inventory, unless used from the bar, and answers kDone. A case
// that returns decides both for itself.
FamilyAnswer UseFeatureFamily(ItemFamily family, const UseContext& use) {
  const UsePiece& piece = use.piece;
  switch (family) {
    case ItemFamily::kBeautifyCardReader:
      if (use.battle) return RefuseFamily("战斗中不能使用");
      // With the reader already open the piece is not used up a second time.
      if (Reach<ItemsPort>().CardReaderOpen()) return FamilyDone();
      Reach<ItemsPort>().OpenCardReader();
      UsePieceNow(piece);
      break;
    case ItemFamily::kStallWindow:
      // The flag separates the plain stall from the trading one below, which also needs a trading
      // level above 0.
      Reach<TradePort>().OpenStallWindow(false);
      HideUnlessBar(piece);
      return FamilyAnswer::kGoOn;
    case ItemFamily::kTradeStallWindow:
      if (Reach<RolePort>().TradingLevel() == 0) return RefuseFamily("商道等级不足");
      Reach<TradePort>().OpenStallWindow(true);
      HideUnlessBar(piece);
      return FamilyAnswer::kGoOn;
    case ItemFamily::kQuizWindow:
      if (Commute && Commute->useSecondary) return FamilyDone();
      // The window gets 4 when the inventory mode flag is set, else 3, and it is opened before the
      // request is sent.
      Reach<EventsPort>().OpenQuizWindow(Reach<ItemsPort>().InventoryModeFlag() ? 4 : 3);
      if (Commute) Commute->Send(std::string{'\x31', '\xAF', '\x02'});
      break;
    case ItemFamily::kLogoutStudy:
      Reach<SkillsPort>().FillLogoutStudy();
      break;
    case ItemFamily::kGuardianDeity:
      if (use.battle) return RefuseFamily("战斗中不能使用此物品");
      // If no window opens for this item the inventory stays and the caller goes on.
      if (!OpenGuardianWindow(piece.id)) return FamilyAnswer::kGoOn;
      break;
    case ItemFamily::kFlowerWindow:
      // The whole state byte must be 0, so a piece with only bit 7 set is turned away as well.
      if (piece.state != 0) return FamilyDone();
      Reach<SocietyPort>().OpenFlowerWindow(piece.id);
      break;
    case ItemFamily::kSkyLantern:
      if (piece.state != 0) return FamilyDone();
      Reach<SocietyPort>().OpenSkyLantern(piece.id);
      break;
    case ItemFamily::kFaceOff:
      // One token anywhere in the count is enough to refuse.
      if (wb_Role1->CountItemById(40785) > 0) return RefuseFamily("请先卸下盟主令牌");
      if (piece.state != 0) return FamilyDone();
      // The inventory is closed before the picker opens, so this case returns instead of breaking.
      HideUnlessBar(piece);
      OpenRoleLookPicker(OwnManRoleKind(), OwnManLook(), 1);
      return FamilyDone();
    case ItemFamily::kMazeMapFocus:
      Reach<ChatPort>().ShowMazeMap();
      break;
    case ItemFamily::kOrgStock:
      // Level 20 is the first that passes. The refusal still closes the inventory, and a stock
      // window already open is left alone.
      if (wb_Role1->basicSkills[kBasicPoison].level <= 19) {
        Refuse("基本毒术需达20级以上");
      } else if (!Reach<SocietyPort>().StockWindowOpen()) {
        Reach<SocietyPort>().OpenStockWindow(kPoisonWindow, {});
      }
      break;
    case ItemFamily::kLittleGhost:
      return OpenLittleGhost(use);
    case ItemFamily::kStoneMaker:
      Reach<SkillsPort>().OpenStoneMaker();
      break;
    case ItemFamily::kPortableBank:
      if (wb_Role1->itemUse.moneyLock) return RefuseFamily("钱装上锁，请开通手机锁");
      if (SpecialUniformMap()) return RefuseFamily("特殊场景不能使用此物品");
      if (use.battle) return FamilyDone();
      // The slot is handed over before the bank opens, so it is known from the start.
      Reach<MenPort>().SetPortableBankSlot(piece.slot);
      Reach<TradePort>().OpenPortableBank();
      break;
    case ItemFamily::kCostumeList:
    case ItemFamily::kCostumeListBySource: {
      Reach<ChatPort>().SetUsedItemKind(piece.count);
      // The by-source family derives the source from the id, so 58013 would give 2. The plain
      // family uses 200 when the role's costume flag is 1 and otherwise 100.
      const int32_t source = family == ItemFamily::kCostumeListBySource ? piece.id - 58011
                             : wb_Role1->itemUse.costumeFlag == 1       ? 200
                                                                        : 100;
      OpenCostumeList(source, 0, piece.count, piece.quickSlot);
      break;
    }
    case ItemFamily::kRepairBox:
      // An open box or a battle skips the opening but still closes the inventory.
      if (Reach<ItemsPort>().RepairBoxOpen() || use.battle) break;
      Reach<ItemsPort>().OpenRepairBox(piece.id,
                                       piece.id >= 58536 && piece.id <= 58538 ? 1 : piece.count);
      break;
    case ItemFamily::kBonusForm:
      // Items 58006 and 58116 give form kinds 5 and 6, any other id 7; a form already open is
      // kept.
      if (!BonusForm) OpenBonusForm(piece.id == 58006 ? 5 : piece.id == 58116 ? 6 : 7, {});
      break;
    case ItemFamily::kTreasurePrompt:
      if (TreasurePrompt) break;
      // The slot is stored before the prompt opens, since the call itself passes only the spot.
      Panel().lastItem = uint16_t(piece.slot);
      // The length is given explicitly because the fifth byte is zero and would end the string
      // early.
      OpenTreasurePrompt(std::string_view(kTreasureMapSpot, 6), 1);
      break;
    case ItemFamily::kNpcTalk:
      if (use.battle) return RefuseFamily("战斗中不能使用");
      // A talk already open is not started again, but the used item's kind is updated either way.
      if (!Reach<EventsPort>().NpcTalkOpen()) Reach<EventsPort>().SetTalk(5, "", 0);
      Reach<ChatPort>().SetUsedItemKind(piece.count);
      break;
    case ItemFamily::kAlchemyHelp:
      Reach<SkillsPort>().OpenExplainForm();
      break;
    case ItemFamily::kPortableMenus:
      if (use.battle) return RefuseFamily("战斗中不能使用此物品");
      Reach<TradePort>().OpenPortableMenu(piece.id);
      UsePieceNow(piece);
      break;
    case ItemFamily::kMiniGame:
      HideUnlessBar(piece);
      Reach<ChatPort>().SetMiniGameFlag();
      if (SceneCtrl) SceneCtrl->StartMiniGame(50);
      return FamilyDone();
    case ItemFamily::kLearnPointReset:
      // The comma runs RefuseFamily for its message only; the value returned is kGoOn.
      if (!IsMerchantKind(OwnManLook())) return RefuseFamily("使用条件不符"), FamilyAnswer::kGoOn;
      // The bag slot is released only if the window opened; the second step runs in both cases.
      if (Reach<SkillsPort>().OpenLearnPointReset())
        Reach<RolePort>().ReleaseBagSlot(piece.bag, piece.slot);
      Reach<SkillsPort>().LearnPointResetStep2();
      break;
    case ItemFamily::kSchoolManual:
      if (ItemForm) ItemForm->CheckSchoolManual(piece.id);
      break;
    case ItemFamily::kDrillWindow:
      return OpenDrillWindow(piece);
    case ItemFamily::kPanelFunction8019:
      // The item presses a panel button (the panel maps it to the quiz scores); it is not used up.
      if (CommandForm) CommandForm->ButtonClicked(8019);
      return FamilyDone();
    default:
      return FamilyAnswer::kNotHeld;
  }
  HideUnlessBar(piece);
  return FamilyDone();
}

// In the choice lists the text names the item by id or by bag slot, depending on what the answer
// has to find again.
FamilyAnswer UseListOpeners(ItemFamily family, const UseContext& use) {
  const UsePiece& piece = use.piece;
  const uint16_t id = piece.id;
  switch (family) {
    case ItemFamily::kChoiceListById:
      // Consecutive ids map to consecutive list kinds: 28299 opens kind 37 and 28301 kind 39.
      ShowItemChoice(piece, 37 + (id - 28299), std::to_string(id));
      return FamilyDone();
    case ItemFamily::kChoiceListBySlot:
      ShowItemChoice(piece, id == 37136 ? 27 : 28, std::to_string(piece.slot));
      return FamilyDone();
    case ItemFamily::kGuardianChoiceList:
      // With no stage tables, or with both guardian entries of kind 0, there is nothing to choose
      // and the caller goes on.
      if (!StageTables ||
          (StageTables->guardians[1].kind == 0 && StageTables->guardians[2].kind == 0)) {
        return FamilyAnswer::kGoOn;
      }
      ShowItemChoice(piece, 36, {});
      return FamilyDone();
    case ItemFamily::kTreasureBoxChoiceList:
      // The box item is noted in the role before the list opens, because the list itself gets an
      // empty text.
      wb_Role1->activity.boxModeItem = id;
      ShowChoiceList(44, {});
      Reach<TradePort>().SetLabaSlot(piece.bag, piece.slot);
      HideUnlessBar(piece);
      return FamilyDone();
    case ItemFamily::kSlotChoiceList:
      if (use.battle) return RefuseFamily("战斗中不能使用此物品");
      ShowItemChoice(piece, 2, std::to_string(piece.slot));
      return FamilyDone();
    case ItemFamily::kAncientWeaponChoiceList:
      if (use.battle) return FamilyDone();
      if (!WearsAncientWeapon()) return RefuseFamily("请先装备上古武器");
      // This list leaves the inventory open, unlike its neighbours.
      ShowChoiceList(24, {});
      return FamilyDone();
    case ItemFamily::kContestChoiceList:
      if (use.battle) return RefuseFamily("战斗中不能使用此物品");
      ShowItemChoice(piece, 25, std::to_string(id));
      return FamilyDone();
    case ItemFamily::kChoiceList10:
      ShowItemChoice(piece, 10, {});
      return FamilyDone();
    case ItemFamily::kChoiceList11:
      // Count and slot are joined with "@": a count of 3 in slot 12 gives "3@12".
      ShowItemChoice(piece, 11, std::to_string(piece.count) + "@" + std::to_string(piece.slot));
      return FamilyDone();
    case ItemFamily::kPartyChoiceList:
      if (OwnManInParty()) return RefuseFamily("组队状态下不可使用此物品");
      ShowItemChoice(piece, 17, {});
      return FamilyDone();
    case ItemFamily::kGuardianLists:
      if (id == 37284) {
        ShowGuardianPietyList();
      } else {
        ShowGuardianLevelList();
      }
      break;
    case ItemFamily::kServerList121:
      if (use.battle) return RefuseFamily("战斗中不能使用此物品");
      if (SpecialUniformMap()) return RefuseFamily("特殊场景不能使用此物品");
      ShowServerList(255, 121, {});
      break;
    case ItemFamily::kServerList110:
      if (use.battle) return FamilyAnswer::kGoOn;
      ShowServerList(255, 110, {});
      // The piece is used as soon as the list is requested; lists 121 and 102 do not use it here.
      UsePieceNow(piece);
      break;
    case ItemFamily::kServerList102: {
      const uint16_t school = wb_Role1->GetSchool();
      // School 19 passes, as do 0 and numbers above 99. The medicine skill is tested only after
      // the school and must be at least 80.
      if (school != 19 && school >= 1 && school <= 99) {
        Refuse("你不是恒山派");
      } else if (wb_Role1->basicSkills[kBasicMedicine].level > 79) {
        ShowServerList(255, 102, {});
      } else {
        Refuse("基本医术必须80级以上");
      }
      break;
    }
    case ItemFamily::kEquipmentChoice:
      ShowEquipmentChoice(id);
      break;
    default:
      return FamilyAnswer::kNotHeld;
  }
  HideUnlessBar(piece);
  return FamilyDone();
}

}  // namespace

// A use from the shortcut bar has a quickSlot of 0 or more and leaves the inventory window as the
// player had it.
void HideUnlessBar(const UsePiece& piece) {
  if (piece.quickSlot < 0) HideInventory();
}

FamilyAnswer UseWindowFamily(ItemFamily family, const UsePiece& piece) {
  // The handlers use wb_Role1 without testing it, so this check has to come first.
  if (!wb_Role1) return FamilyAnswer::kNotHeld;
  const UseContext use = MakeUseContext(piece);
  // No family has a case in two of these handlers, so at most one of them acts. kGoOn ends the
  // search just as kDone does.
  for (auto* part : {UseListOpeners, UseFeatureFamily, UseQuestionFamily, UsePromptFamily}) {
    const FamilyAnswer answer = part(family, use);
    if (answer != FamilyAnswer::kNotHeld) return answer;
  }
  return UseSelectionFamily(family, piece);
}
