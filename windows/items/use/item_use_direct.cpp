// The item-use families whose end is the plain use request (after conditions of their own), the
// ids that only add checks before the kind fallback, the ids that do nothing, and the
// advanced-skill pills that send their own requests.
#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>

#include "base/globals.h"
#include "net/msg_sender.h"
#include "net/requests_facilities.h"
#include "net/requests_family_misc.h"
#include "ui/ports/battle_port.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/sea_port.h"
#include "ui/ports/skills_port.h"
#include "windows/items/use/item_use_steps.h"
#include "windows/items/use/item_use_texts.h"
#include "world/men/man_manager.h"
#include "world/role/item_families.h"
#include "world/role/own_role.h"
#include "world/role/rules/battle_running.h"
#include "world/role/rules/item_rules.h"
#include "world/role/rules/item_use_checks.h"
#include "world/scene/stage_tables.h"

namespace {

// Turns a press on an item into its use request, a refusal text or a hand-over to a later step of
// the dispatch. UseDirectly takes the id and the number of the id switch being run: it tries the
// plain-use table first, then the function of that switch. These functions test the battle, the
// own man, the own role and the stage tables, and mostly end in UseAndHide, UseAndStay or Refuse.
// The UseNext they return steers the caller: kDone ends the press, kGoOn means no case held the
// id, and kKindFallback and kFromStep21 name the place where the dispatch resumes.
constexpr uint8_t kMockContest = 32, kSchoolContestKind = 10;
constexpr size_t kWeaponSlot = 6;

// ---- Plain use ----

// How a plain-use row ends: hide the inventory after the use, or leave it open.
enum class Ending : uint8_t { kHide, kStay };
// One row covers the ids first to last, both ends included, within one id switch; a single id has
// first equal to last.
struct PlainRow {
  int32_t idSwitch;
  uint16_t first, last;
  Ending ending;
};
// A row is matched on switch number and id together, so the same id can be plain in one switch and
// conditional in another: 63537 is used at once in switch 4, but has its own battle and party
// checks in ThirdSwitch. UseDirectly reads this table before the switch functions, so a row added
// here bypasses a case for the same id in the same switch.
constexpr PlainRow kPlainUse[] = {
    {1, 28409, 28410, Ending::kHide}, {1, 28421, 28421, Ending::kHide},
    {2, 28280, 28281, Ending::kHide}, {2, 28289, 28298, Ending::kHide},
    {2, 28306, 28308, Ending::kHide}, {2, 28310, 28310, Ending::kHide},
    {2, 37138, 37139, Ending::kHide}, {2, 37142, 37145, Ending::kHide},
    {2, 37149, 37151, Ending::kHide}, {2, 37157, 37157, Ending::kHide},
    {2, 37167, 37168, Ending::kHide}, {2, 37173, 37173, Ending::kHide},
    {2, 37183, 37184, Ending::kHide}, {2, 37193, 37196, Ending::kHide},
    {2, 37201, 37202, Ending::kHide}, {2, 37214, 37214, Ending::kHide},
    {3, 28274, 28274, Ending::kHide}, {3, 63066, 63066, Ending::kHide},
    {4, 58523, 58523, Ending::kHide}, {4, 63025, 63025, Ending::kHide},
    {4, 63056, 63056, Ending::kHide}, {4, 63532, 63532, Ending::kHide},
    {4, 63535, 63535, Ending::kHide}, {4, 63537, 63537, Ending::kHide},
    {4, 63551, 63552, Ending::kHide}, {4, 63578, 63578, Ending::kHide},
    {4, 63586, 63586, Ending::kHide}, {4, 63592, 63592, Ending::kHide},
    {4, 63598, 63598, Ending::kHide}, {5, 37880, 37880, Ending::kHide},
    {5, 48040, 48040, Ending::kHide}, {5, 48042, 48043, Ending::kHide},
    {5, 58589, 58589, Ending::kHide}, {5, 63561, 63562, Ending::kHide},
    {5, 28276, 28279, Ending::kStay}, {5, 37113, 37113, Ending::kStay},
    {5, 37117, 37121, Ending::kStay}, {5, 37126, 37129, Ending::kStay},
    {5, 37132, 37135, Ending::kStay}, {5, 28062, 28062, Ending::kStay},
    {5, 28269, 28269, Ending::kStay}, {5, 28273, 28273, Ending::kStay},
    {5, 28388, 28388, Ending::kStay}, {5, 29018, 29018, Ending::kStay},
    {5, 31082, 31082, Ending::kStay}, {5, 33035, 33035, Ending::kStay},
    {5, 35053, 35053, Ending::kStay}, {5, 40295, 40295, Ending::kStay},
    {5, 40332, 40332, Ending::kStay}, {5, 40781, 40781, Ending::kStay},
    {5, 48008, 48008, Ending::kStay}, {5, 58241, 58242, Ending::kStay},
    {5, 58596, 58602, Ending::kStay}, {5, 58637, 58637, Ending::kStay},
    {5, 63010, 63010, Ending::kStay}, {5, 63031, 63035, Ending::kStay},
    {5, 63044, 63044, Ending::kStay}, {5, 63531, 63531, Ending::kStay},
    {5, 63536, 63536, Ending::kStay}, {5, 63538, 63538, Ending::kStay},
};

// Switch 5's ids that do nothing at all.
constexpr IdRange kDoNothing[] = {{28206, 28215}, {31132, 31132}, {40331, 40331}, {40333, 40333},
                                  {40515, 40515}, {40840, 40840}, {58233, 58233}, {58494, 58494}};

// Checks nothing itself, so conditions must be settled before the call. The press counts as
// finished once the use is asked for.
UseNext UseAndHide(const UsePiece& piece) {
  UsePieceNow(piece);
  HideInventory();
  return UseNext::kDone;
}
UseNext UseAndStay(const UsePiece& piece) {
  UsePieceNow(piece);
  return UseNext::kDone;
}
// The argument is evaluated before the call, so HideAfter(Refuse(...)) refuses first, hides the
// inventory second and passes on what Refuse returned. With kKindFallback the inventory is already
// hidden when the dispatch continues.
UseNext HideAfter(UseNext next) {
  HideInventory();
  return next;
}
UseNext RefuseText(const std::string& text) {
  return Refuse(text.c_str());
}

// Uses and hides when the capacity takes the carried weight plus the margin.
UseNext UseWithRoom(const UsePiece& piece, int32_t margin) {
  // The full margin must still fit, and an exact fit passes: with capacity 100 and margin 10, a
  // carried weight of 90 is accepted and 91 is refused.
  if (CarryCapacityOf(*wb_Role1) < wb_Role1->GetItemsWeight() + margin)
    return Refuse("空间或负重不足");
  return UseAndHide(piece);
}

// Looks at guardian entries 1 and 2, where kind 0 marks a free one. Without the stage tables the
// answer is false, so the use is not held back.
bool BothGuardianSlotsUsed() {
  return StageTables && StageTables->guardians[1].kind != 0 && StageTables->guardians[2].kind != 0;
}

// Returns a reference into the own role's equipment, so wb_Role1 must be set, and the result
// follows later changes of the slot.
const EquipSlot& WornWeapon() {
  return wb_Role1->equip[kWeaponSlot];
}
}  // namespace

// Defined outside the unnamed namespaces, so it has external linkage, unlike the helpers around
// it. FifthSwitchUse asks it for 37111, 37112 and 37115.
bool WearsAncientWeapon() {
  if (!StageTables) return false;
  const EquipSlot& weapon = WornWeapon();
  // Records are counted from 1 to 20, and entry 0 is not read. Item id and weapon number must both
  // match, so the right item with another number does not count.
  for (size_t i = 1; i <= 20; ++i) {
    // A record with item id 0 is skipped; otherwise a weapon slot holding id 0 and value 0 would
    // match a blank record.
    const WeaponRecord& r = StageTables->upgradableWeapons[i];
    if (r.itemId != 0 && r.itemId == weapon.id && r.weaponNumber == weapon.value) return true;
  }
  return false;
}

namespace {

// The worn weapon's value is the number of raised weapon 1 or 2.
bool WearsRaisedWeapon() {
  // Unlike WearsAncientWeapon, this compares the slot's value alone and ignores the item id. Entry
  // 0 is stepped over and number 0 is rejected, so a weapon with value 0 never passes.
  if (!StageTables) return false;
  const uint16_t value = WornWeapon().value;
  return std::any_of(
      StageTables->raisedWeapons.begin() + 1, StageTables->raisedWeapons.end(),
      [value](const WeaponRecord& r) { return r.weaponNumber != 0 && r.weaponNumber == value; });
}

// The art each special-art manual teaches.
struct ManualArt {
  uint16_t item;
  const char* art;
};
constexpr ManualArt kManualArts[] = {{58451, "3809"}, {58452, "3879"}, {57981, "4247"},
                                     {58662, "4021"}, {58663, "3827"}, {58664, "4019"},
                                     {58665, "4018"}, {58666, "4010"}, {58667, "4020"}};

// The pill number n counts from 0 here but from 1 in the request: 28256 is stored as pill 0 and
// sent as 1. The pill is stored even when there is no sender, and the inventory is hidden in
// either case.
void SendPill(int32_t n, const UsePiece& piece) {
  Reach<SkillsPort>().StorePill(n, piece.id, piece.value, piece.count);
  if (MsgSender) {
    FacilitySender()->SendSkillBook80(uint8_t(n + 1), 1, {piece.id, piece.value, piece.count});
  }
  HideInventory();
}

// Last of the three lookups of switch 5. Each group maps its ids to a small number, which then
// serves the running check, the refusal text and the request alike, so the offsets must stay in
// step with the ports' numbering.
UseNext UsePill(const UseContext& use) {
  const UsePiece& piece = use.piece;
  const uint16_t id = piece.id;
  if (InRange(id, 28216, 28218) || id == 28282) {
    // 28216 to 28218 become bonuses 0 to 2, and the separate id 28282 becomes 3. The request
    // carries k + 1, so 28282 is sent as 4.
    const int32_t k = id == 28282 ? 3 : id - 28216;
    if (Reach<SkillsPort>().BonusRunning(k)) return RefuseText(BonusRefusal(k));
    if (MsgSender) FacilitySender()->SendSkillBook74(uint8_t(k + 1), 1);
    return HideAfter(UseNext::kDone);
  }
  // The counter is picked by id - 28219 (0 to 2), while the command carries one raw byte of id -
  // 28218 (1 to 3), not a printed digit. A count of 2 already refuses, and the inventory stays
  // open after a successful press.
  if (InRange(id, 28219, 28221)) {
    if (Reach<SkillsPort>().TonicCount(id - 28219) >= 2) return Refuse("只能吃两颗唷");
    if (MsgSender) MiscFamilySender()->SendSeaZoneCommand(9, std::string(1, char(id - 28218)));
    return UseNext::kDone;
  }
  if (InRange(id, 28249, 28251)) {
    // Contests are told apart so that the refusal names the right one; kinds 6 and 18 share a
    // text. These checks come before the running checks, so a contest refusal wins when both
    // apply.
    if (use.battleKind == 6 || use.battleKind == 18) return Refuse("武林大会,无法食用此丹药");
    if (use.battleKind == kSchoolContestKind) return Refuse("门派比武,无法食用此丹药");
    if (use.battleKind == kMockContest) return Refuse("模拟比武,无法食用此丹药");
    // Gives pills 7, 8 and 9. This group also waits for a running tonic effect, which the other
    // pill groups do not test.
    const int32_t n = id - 28242;
    if (Reach<SkillsPort>().PillRunning(n)) return RefuseText(PillRefusal(n));
    if (Reach<SkillsPort>().TonicEffectRunning()) return Refuse("丹药药效中...");
    SendPill(n, piece);
    return UseNext::kDone;
  }
  if (id == 28254 || id == 58525 || id == 58524) {
    if (id == 58524 && OwnManInParty()) return Refuse("组队状态下不可使用此物品");
    // 28254 is pill 5, 58524 is pill 6 and 58525 is pill 10. The party restriction above applies
    // to 58524 alone.
    const int32_t n = id == 28254 ? 5 : id == 58524 ? 6 : 10;
    if (Reach<SkillsPort>().PillRunning(n)) return RefuseText(PillRefusal(n));
    SendPill(n, piece);
    return UseNext::kDone;
  }
  // Pill 0 excludes both itself and pill 12, the number 28311 is stored under. The two checks are
  // separate so that the refusal speaks of the pill that is actually running.
  if (id == 28256) {
    if (Reach<SkillsPort>().PillRunning(0)) return RefuseText(PillRefusal(0));
    if (Reach<SkillsPort>().PillRunning(12)) return RefuseText(PillRefusal(12));
    SendPill(0, piece);
    return UseNext::kDone;
  }
  if (id == 28311) {
    if (Reach<SkillsPort>().PillRunning(0)) return RefuseText(PillRefusal(0));
    // Stored as pill 12 without SendPill: no skill-book request goes out here and the inventory is
    // left alone, because the kind fallback carries on with the item.
    Reach<SkillsPort>().StorePill(12, piece.id, piece.value, piece.count);
    return UseNext::kKindFallback;
  }
  if (InRange(id, 58514, 58517)) {
    if (id == 58515 && use.battle) return Refuse("战斗中不能使用此物品");
    // Gives pills 1 to 4; of these, 58515 is the one barred in battle.
    const int32_t n = id - 58513;
    if (Reach<SkillsPort>().PillRunning(n)) return RefuseText(PillRefusal(n));
    SendPill(n, piece);
    return UseNext::kDone;
  }
  return UseNext::kGoOn;
}

UseNext SecondSwitch(const UseContext& use) {
  const UsePiece& piece = use.piece;
  const Twb_Role& role = *wb_Role1;
  switch (piece.id) {
    case 28283:
      // The limit itself refuses: 99999999 still allows the use, 100000000 does not. The next case
      // applies the same bound to worldExp.
      return role.fame < 100000000 ? UseAndHide(piece) : Refuse("名声已达100000000!");
    case 28284:
      return role.worldExp < 100000000 ? UseAndHide(piece) : Refuse("江湖历练已达100000000!");
    case 28319:
    case 28356: {
      const int32_t hours = piece.id == 28319 ? 2500 : 2000;
      return OnlineHoursAtLeast(hours) ? UseAndHide(piece) : Refuse("累计在线时间不足！");
    }
    case 37162:
      if (BothGuardianSlotsUsed()) return HideAfter(Refuse("守护神数量已达上限"));
      UsePieceNow(piece);
      // The two bytes go out after the use request, and nothing is sent when there is no sender.
      // The char casts are needed because 0x8C does not fit a signed char, and a braced list
      // rejects such a narrowing.
      if (MsgSender) MsgSender->SendRaw({char(0x31), char(0x8C)});
      return HideAfter(UseNext::kDone);
    case 37254:
      // Both branches meet in the same ending, so the inventory is hidden and the press is
      // finished even when the companion item 37255 is absent.
      if (role.HasItem(37255, 0, 1)) {
        UsePieceNow(piece);
      } else {
        Refuse("需有「武学宝盒」才能开启");
      }
      return HideAfter(UseNext::kDone);
    default:
      break;
  }
  if (InRange(piece.id, 31195, 31218)) {
    return OnlineHoursAtLeast(1500) ? UseAndHide(piece) : Refuse("累计在线时间不足！");
  }
  // An organisation id of 0 means the role belongs to none. Here the refusal also hides the
  // inventory, unlike the online-hours refusal above.
  if (InRange(piece.id, 37152, 37155)) {
    if (role.GetOrgId() != 0) return UseAndHide(piece);
    return HideAfter(Refuse("你不属于任何组织,无法使用此功能"));
  }
  return UseNext::kGoOn;
}

UseNext ThirdSwitch(const UseContext& use) {
  const UsePiece& piece = use.piece;
  const Twb_Role& role = *wb_Role1;
  switch (piece.id) {
    case 37169:
      // Without item 41004 the press is not refused; it is passed on through kFromStep21.
      return role.HasItem(41004, 0, 1) ? UseAndHide(piece) : UseNext::kFromStep21;
    case 37174:
    case 37175:
    case 37176:
    case 63062:
      return UseWithRoom(piece, 10);
    case 37182:
      return UseWithRoom(piece, 61);
    case 63067:
      return OwnManInParty() ? Refuse("组队状况下,不能使用此指令") : UseAndHide(piece);
    case 63534:
    case 63537:
      // These two ids are never used here: they are either refused or passed on through
      // kFromStep21. The battle check comes first, so its text is shown to a man who is both in
      // battle and in a party.
      if (use.battle) return Refuse("战斗中不能使用此物品");
      if (OwnManInParty()) return Refuse("组队状态下不可使用此物品");
      return UseNext::kFromStep21;
    case 63065:
      // Either sign of a running use refuses: the flag at 1 or held item 23062. It is tested
      // before the merchant check, so a non-merchant with the flag set reads the "already in use"
      // text.
      if (role.itemUse.merchantItemFlag == 1 || role.heldItemId == 23062) {
        return Refuse("已经在使用中...");
      }
      return IsMerchantKind(OwnManRoleKind()) ? UseAndHide(piece) : Refuse("非商人不能用...");
    case 44069:
      // Tests the weapon's item id, not its value. The use then goes through UseBagItem with bag 4
      // fixed and the pressed slot, instead of UsePieceNow.
      if (!InRange(WornWeapon().id, 15901, 15906)) return Refuse("需装备养成武器");
      wb_Role1->UseBagItem(4, piece.slot, 0);
      return HideAfter(UseNext::kDone);
    case 28263: {
      // Missing stage tables count as capacity 0, so the press goes on. From 50 upwards it ends
      // without a text.
      const int32_t capacity = StageTables ? StageTables->skillCapacity : 0;
      return capacity > 49 ? UseNext::kDone : UseNext::kFromStep21;
    }
    default:
      return UseNext::kGoOn;
  }
}

// The margins differ by group: 60 for 37170 to 37172, and 5 for 63593 and 63594. The weight rule
// itself is in UseWithRoom.
UseNext FourthSwitch(const UseContext& use) {
  switch (use.piece.id) {
    case 37170:
    case 37171:
    case 37172:
      return UseWithRoom(use.piece, 60);
    case 63593:
    case 63594:
      return UseWithRoom(use.piece, 5);
    default:
      return UseNext::kGoOn;
  }
}

UseNext JadeItem(const UsePiece& piece) {
  // One flag blocks all four jade ids. Only 63064 gets a text of its own; 48034, 48037 and 58636
  // share the other.
  if (StageTables && StageTables->jadeFlag) {
    return Refuse(piece.id == 63064 ? "精致玄玉效用仍在" : "七彩玄玉效用仍在");
  }
  const char* notice = piece.id == 48034   ? "使用七彩玄玉"
                       : piece.id == 48037 ? "使用小七彩玄玉"
                       : piece.id == 58636 ? "使用玄玉"
                                           : "使用精致玄玉";
  // The notice is added before the use request and does not wait for an answer to it.
  Reach<ChatPort>().AddNotice(notice, 0);
  return UseAndHide(piece);
}

// Switch 5's ids with conditions that end in the use request.
UseNext FifthSwitchUse(const UseContext& use) {
  const UsePiece& piece = use.piece;
  Twb_Role& role = *wb_Role1;
  const uint16_t id = piece.id;
  // Worked out from the own man's look, whereas 63065 in ThirdSwitch asks for his role kind; the
  // two sources should not be swapped without checking both groups of ids.
  const bool merchantLook = IsMerchantKind(OwnManLook());
  switch (id) {
    case 63585:
      return use.battle ? Refuse("战斗中不能使用此物品") : UseAndStay(piece);
    case 28199:
    case 28200:
    case 48023:
    case 48029:
      // In battle the item is not used, yet the inventory is still hidden and the press ends
      // without a text.
      if (!use.battle) UsePieceNow(piece);
      return HideAfter(UseNext::kDone);
    case 31134:
      if (use.battle) return Refuse("战斗中无法使用轻盈之烟");
      if (OwnManRides()) return Refuse("骑马无法使用轻盈之烟");
      return UseAndHide(piece);
    case 40825:
    case 40826:
      // The riding test is the reverse of the case above: these ids need the mount that 31134
      // refuses.
      return OwnManRides() ? UseAndStay(piece) : Refuse("无马匹跟随");
    case 37111:
    case 37112:
    case 37115:
      // In battle the press is swallowed silently, before the weapon is looked at, so no weapon
      // refusal appears there.
      if (use.battle) return UseNext::kDone;
      return WearsAncientWeapon() ? UseAndStay(piece) : Refuse("请先装备上古武器");
    case 44048:
    case 44049:
    case 44050:
      if (use.battle) return UseNext::kDone;
      if (!WearsRaisedWeapon()) return Refuse("请先装备属性武器");
      role.UseBagItem(4, piece.slot, 0);
      return UseNext::kDone;
    case 44087:
      role.UseBagItem(4, piece.slot, 0);
      return UseNext::kDone;
    case 58212: {
      const Twb_Man* own = GetOwnMan();
      // A missing own man is treated as not being captain. Whichever branch runs, the inventory is
      // hidden and the press is done, so the results of the inner Refuse calls are dropped on
      // purpose of that shared ending.
      if (own && role.itemUse.shipCaptainManId == own->Id()) {
        if (use.battle) {
          Refuse("战斗中不能使用");
        } else if (Reach<SeaPort>().OwnShipKind() == 7) {
          Refuse("幽灵船不能修复");
        } else {
          UsePieceNow(piece);
        }
      } else {
        Refuse("你不是船长，无法使用");
      }
      return HideAfter(UseNext::kDone);
    }
    case 58593:
      if (role.itemUse.merchantItemFlag == 1) return Refuse("已经在使用中...");
      return merchantLook ? UseAndHide(piece) : Refuse("非商人不能用...");
    case 58641:
      // The merchant check comes before the flag here, the opposite of 58593, which changes the
      // text shown when both conditions fail.
      if (!merchantLook) return Refuse("此角色无法使用...");
      if (role.itemUse.merchantItemFlag == 1) return Refuse("已经在使用中...");
      // The flag is set locally at once, without waiting for an answer, so a second press of
      // 58641, or one of 58593 or 63065, is refused from then on.
      role.itemUse.merchantItemFlag = 1;
      return UseAndStay(piece);
    case 58638:
    case 58639:
    case 58640:
    case 58642:
    case 63023:
    case 63522:
    case 63533:
    case 63583:
    case 63584:
      // The condition is turned round compared with 58641: these ids are for roles whose look is
      // not a merchant's.
      return merchantLook ? Refuse("此角色无法使用...") : UseAndStay(piece);
    case 48034:
    case 48037:
    case 58636:
    case 63064:
      return JadeItem(piece);
    default:
      break;
  }
  if (InRange(id, 58603, 58635)) {
    if (!use.battle) return Refuse("非战斗中,无法使用");
    if (Reach<BattlePort>().ClayFigureCounter() != 0) return Refuse("绝学泥偶效用仍在");
    // An empty string means the check passed; other text is the refusal to show. The special books
    // and manuals below follow the same convention.
    if (const std::string refusal = CheckBattleItemUse(id); !refusal.empty()) {
      return RefuseText(refusal);
    }
    UsePieceNow(piece);
    // The port is given the item id itself, after the use request and only when the three checks
    // above have passed.
    Reach<BattlePort>().SetClayFigure(id);
    return UseNext::kDone;
  }
  if (InRange(id, 58652, 58661) || id == 58998) {
    if (const std::string refusal = CheckSpecialBookUse(id); !refusal.empty()) {
      return RefuseText(refusal);
    }
    // The number of learned skills must be below 50, so a role with 49 may still use the book and
    // one with 50 may not.
    return role.skillCount < 50 ? UseAndHide(piece) : Refuse("可以学习的特殊武功已经满了");
  }
  // The table links the manual's item id to the art that CheckManualLearn is asked about: 58451,
  // for example, is checked as art "3809". An id not in the table falls through to the next range.
  const auto manual = std::find_if(std::begin(kManualArts), std::end(kManualArts),
                                   [id](const ManualArt& m) { return m.item == id; });
  if (manual != std::end(kManualArts)) {
    if (use.battle) return Refuse("战斗中不能使用此物品");
    if (const std::string refusal = CheckManualLearn(manual->art); !refusal.empty()) {
      return RefuseText(refusal);
    }
    return UseAndHide(piece);
  }
  if (InRange(id, 63040, 63043)) {
    return use.battle ? Refuse("战斗中不能使用此物品") : UseAndHide(piece);
  }
  return UseNext::kGoOn;
}

// Switch 5's ids that only add checks before the kind fallback.
UseNext FifthSwitchChecks(const UseContext& use) {
  Twb_Role& role = *wb_Role1;
  const uint16_t id = use.piece.id;
  const UseNext fallback = UseNext::kKindFallback;
  switch (id) {
    case 48020:
      if (!use.battle) return UseAndHide(use.piece);
      // A true answer from CheckItemUseScene ends the press; false lets the item go on to the kind
      // fallback. Outside battle 48020 never reaches this check, as it is used at once.
      return CheckItemUseScene(1) ? UseNext::kDone : fallback;
    case 28011:
      return CheckItemUseScene(1) ? UseNext::kDone : fallback;
    case 28171:
      // Scene check 1 runs only if check 0 did not already stop the item.
      return CheckItemUseScene(0) || CheckItemUseScene(1) ? UseNext::kDone : fallback;
    case 48017:
      return CheckItemUseScene(use.battle ? 2 : 0) ? UseNext::kDone : fallback;
    case 28054:
    case 28164:
    case 28390:
      return HideAfter(fallback);
    case 28055:
    case 28056:
    case 28267:
    case 28268:
    case 28331:
      // The mock-contest bar belongs to 28268 alone, while the school-contest bar below covers the
      // whole group.
      if (id == 28268 && use.battleKind == kMockContest) return Refuse("模拟比武,无法使用");
      if (use.battleKind == kSchoolContestKind) return Refuse("门派竞技中无法使用此道具");
      return fallback;
    case 28169:
      return role.conditions[12] != 0 ? fallback : Refuse("没有中生死符");
    case 28172:
    case 31907:
      // The limit is exclusive: a value of 30 in condition 9 still lets the item through, 31
      // refuses it.
      if (role.conditions[9] > 30) return Refuse("昏迷中......");
      if (!use.battle) {
        for (size_t i = 0; i < role.conditions.size(); ++i) {
          // Outside battle the conditions are zeroed locally before the fallback runs, except
          // entry 17, which keeps its value. In battle nothing is cleared here.
          if (i != 17) role.conditions[i] = 0;
        }
      }
      return fallback;
    case 28203:
      return InRange(OwnManMap(), 13000, 13185) ? fallback : Refuse("此场景不能使用「练功丹」");
    case 28270:
    case 30004:
      return use.battle ? fallback : Refuse("非战斗中,无法使用");
    case 28271:
      return use.battle ? fallback : Refuse("非战斗中,无法使用");
    case 28272:
      if (!use.battle) return Refuse("非战斗中,无法使用");
      // In these three kinds of battle the press ends without a text, unlike the pills in UsePill,
      // which name the contest.
      if (use.battleKind == 6 || use.battleKind == kSchoolContestKind ||
          use.battleKind == kMockContest) {
        return UseNext::kDone;
      }
      return fallback;
    case 28389: {
      // One basic skill above level 0 is enough to refuse.
      const bool learned = std::any_of(role.basicSkills.begin(), role.basicSkills.end(),
                                       [](const BasicSkill& s) { return s.level > 0; });
      if (learned) return Refuse("已拥有基本武功，无法使用此物品");
      const int32_t sum = role.strength + role.courage + role.insight + role.fortune +
                          role.composure + role.agility + role.constitution;
      // The seven attributes are added up, and a total of exactly 145 still passes.
      if (sum > 145) return Refuse("初始属性错误，不能使用");
      return HideAfter(fallback);
    }
    case 28166:
    case 28178:
    case 28179:
    case 28180:
    case 28181:
    case 28182:
    case 28183:
    case 28184:
      return use.battle ? Refuse("战斗中不能使用此物品") : fallback;
    default:
      return UseNext::kGoOn;
  }
}

UseNext FifthSwitch(const UseContext& use) {
  // Tested before the three lookups, so an id in this list stops here even if one of them gains a
  // case for it.
  if (InRanges(kDoNothing, use.piece.id)) return UseNext::kDone;
  UseNext next = FifthSwitchUse(use);
  // A lookup runs only if the one before it returned kGoOn. An id present in two of them is
  // therefore decided by the earlier one, and kGoOn leaves this function only when none held it.
  if (next == UseNext::kGoOn) next = FifthSwitchChecks(use);
  if (next == UseNext::kGoOn) next = UsePill(use);
  return next;
}

}  // namespace

// The id switch number chooses both the table rows and the function. Switch 1 has table rows but
// no function, so its other ids return kGoOn, as does a number outside 1 to 5.
UseNext UseDirectly(const UseContext& use, int32_t idSwitch) {
  const uint16_t id = use.piece.id;
  for (const PlainRow& row : kPlainUse) {
    if (row.idSwitch == idSwitch && id >= row.first && id <= row.last) {
      return row.ending == Ending::kHide ? UseAndHide(use.piece) : UseAndStay(use.piece);
    }
  }
  switch (idSwitch) {
    case 2:
      return SecondSwitch(use);
    case 3:
      return ThirdSwitch(use);
    case 4:
      return FourthSwitch(use);
    case 5:
      return FifthSwitch(use);
    default:
      return UseNext::kGoOn;
  }
}
