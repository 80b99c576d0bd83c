// The item-use families that hand the item to the mouse for a place or a man on the map, start
// the advanced skills' tools, open the composition choosers with a tool, or send a request of
// their own instead of the use request.
#include <cstdint>
#include <optional>
#include <string>

#include "base/globals.h"
#include "base/now_time.h"
#include "net/msg_sender.h"
#include "net/requests_work.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/housing_port.h"
#include "ui/ports/scene_port.h"
#include "ui/ports/sea_port.h"
#include "ui/ports/skills_port.h"
#include "ui/wb_cursor.h"
#include "windows/chat/commands/command_actions.h"
#include "windows/chat/commands/command_form.h"
#include "windows/items/compose/compose_categories.h"
#include "windows/items/compose/compose_chooser.h"
#include "windows/items/item_form.h"
#include "windows/items/use/item_use_steps.h"
#include "windows/items/use/item_use_tools.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/role/own_role.h"
#include "world/role/own_role_id.h"
#include "world/role/role_routines.h"
#include "world/role/rules/item_rules.h"
#include "world/scene/map/map_ctrl.h"
#include "world/scene/services/placed_objects.h"

namespace {

// Carries out the item-use families that aim at the map, start an advanced-skill tool, open a
// composition chooser or send a request of their own. UseTargetFamily offers the family to the
// map-target, composition and direct-request handlers in turn; each returns false for a family it
// does not know, and UseAdvancedTool comes last. The handlers share the own role and the cursor. A
// target pick ends in a later click, so whatever its callback needs is captured or remembered
// beforehand. UseCarriedItemOnMan accepts kinds 70 and 71, the numbers of the two cursors that
// carry an item id to the mouse.
constexpr uint8_t kHeldState = 4, kAdvancedHeldState = 0x11;
// Least time, on the wb_NowTime clock, between two requests of the kItemRequest138 family.
constexpr uint32_t kMarryItemGapMs = 5000;
constexpr int32_t kDuelTicketCursor = 105;

void SetPieceState(const UsePiece& piece, uint8_t state) {
  // A missing role or a piece outside bags 1 to 4 and the slot range is silently ignored, which
  // keeps the array access below in bounds.
  if (!wb_Role1 || piece.bag < 1 || piece.bag > 4 || piece.slot < 0 ||
      piece.slot >= Twb_Role::kBagSlots) {
    return;
  }
  uint8_t& s = wb_Role1->bags[size_t(piece.bag)][size_t(piece.slot)].state;
  // Bit 7 survives and the low seven bits are replaced: 0x80 with state 0x11 becomes 0x91, and a
  // later state of 0 brings it back to 0x80.
  s = uint8_t((s & 0x80) | state);
}

// Has no role check of its own, so it may only run after UseTargetFamily has tested wb_Role1. The
// value goes into a signed 16-bit field.
void SetTargetItem(const UsePiece& piece) {
  wb_Role1->targetItemId = piece.id;
  wb_Role1->targetItemValue = int16_t(piece.value);
  wb_Role1->targetItemVariant = piece.count;
}

// Loads the cursor file (under the program folder) into screen cursor n and shows it.
void LoadCursor(int32_t n, const char* file) {
  if (!Cursor) return;
  Cursor->LoadScreenSlot(n, file);
  Cursor->SetCursorKind(n);
}

// Starts a pick with no callback; ItemNumber is then the only trace of the item. Throwing and snow
// building pass 0, the cursor 70 and 71 families pass the item id.
void PickWithoutContinuation(uint16_t id) {
  if (!Cursor) return;
  Cursor->ItemNumber = id;
  Cursor->BeginTargetPick(nullptr);
}

void Busy() {
  if (Cursor) Cursor->SetCommandMode(true);
}

// Building and fire making go on only when this is 0.
int32_t SceneKind() {
  return Reach<ScenePort>().Scene().mode;
}

void ToolNotice(const char* text) {
  Reach<ChatPort>().AddNotice(text, 0);
}

// ---- Map targets ----

void ThrowItem(const UsePiece& piece) {
  // One index picks both the verb and the cursor: 58107 gives 0, 58109 gives 1, every other id of
  // the family gives 2.
  const int32_t which = piece.id == 58107 ? 0 : piece.id == 58109 ? 1 : 2;
  static constexpr const char* kVerbs[] = {"进行雪球pk", "放鞭炮", "丢水球"};
  static constexpr const char* kCursors[] = {"cursor\\cur60_02.ani", "cursor\\cur63_02.ani",
                                             "cursor\\cur68_02.ani"};
  static constexpr const char* kBlocks[] = {"", "骑马不能", "坐马车不能", "航海不能",
                                            "目前状态不能"};
  // Without the item form the action counts as unblocked.
  const int32_t block = ItemForm ? ItemForm->GetActionBlock(1) : 0;
  // The notice joins reason and verb: block 1 with item 58107 reads "骑马不能进行雪球pk". A value outside
  // 0 to 4 shows nothing and starts no pick, but the inventory still closes.
  if (block >= 1 && block <= 4) {
    ToolNotice((std::string(kBlocks[block]) + kVerbs[which]).c_str());
  } else if (block == 0) {
    LoadCursor(57, kCursors[which]);
    PickWithoutContinuation(0);
  }
  HideInventory();
}

// Snowman and sand castle share this path and the same cursor file. Once the pick runs, the cursor
// slot, 59 or 102, is what tells them apart, so the two numbers must stay different.
void BuildOnSnow(const UsePiece& piece, const char* refusal, int32_t cursor) {
  if (wb_Role1->GetOrgId() == 0) {
    ToolNotice("你不是组织成员");
  } else if (SceneKind() != 0) {
    ToolNotice(refusal);
  } else {
    LoadCursor(cursor, "cursor\\Cur61_02.ani");
    PickWithoutContinuation(0);
  }
  (void)piece;
  HideInventory();
}

// The own role's placed object of the kind stands on the map.
bool OwnPlacedObject(uint8_t kind) {
  // A negative index means none was found. Without a manager the answer is false, so the
  // one-at-a-time refusals do not apply.
  return ItemNpcManager && ItemNpcManager->FindItemNpc(OwnRoleId(), kind) >= 0;
}

// Item 44232 is the pumpkin and any other id of the family is the peace tree; they count as placed
// kinds 2 and 5, so one of each may stand at the same time.
void PlantItem(const UsePiece& piece) {
  const bool pumpkin = piece.id == 44232;
  if (wb_Role1->lifeSkills[8].level <= 4) {
    ToolNotice("农夫技能等级必须5级以上");
  } else if (wb_Role1->GetOrgId() == 0) {
    ToolNotice("你不是组织成员");
  } else if (OwnPlacedObject(pumpkin ? 2 : 5)) {
    ToolNotice(pumpkin ? "只能同时种一株南瓜" : "只能同时种一颗和平树");
  } else {
    LoadCursor(54, "cursor\\Cur44_01.ani");
    if (Cursor) {
      // The flag is captured by value because the callback runs after this function has returned.
      Cursor->BeginTargetPick([pumpkin](int32_t, TShiftState) {
        pumpkin ? Reach<HousingPort>().PumpkinPlacePicked() : Reach<HousingPort>().TreePlacePicked();
      });
    }
    // The pick callback passes no item on, so the piece has to be remembered before the click
    // arrives.
    RememberPiece(piece);
  }
  HideInventory();
}

// Returns true after it has already told the player why, so Campfire and RoastMeat only need to
// close the inventory.
bool CampfireRefused() {
  if (SceneKind() != 0) {
    ToolNotice("此地不能生火");
    return true;
  }
  if (Reach<ScenePort>().OnFerry() || Reach<SeaPort>().ShipMember()) {
    ToolNotice("目前状态无法生火");
    return true;
  }
  return false;
}

void Campfire() {
  if (!CampfireRefused()) {
    // Kind 1 is the campfire; a second one is refused while the first still stands.
    if (OwnPlacedObject(1)) {
      ToolNotice("你已经有一个营火堆");
    } else {
      ToolNotice("找个好地方，起个火烤肉去罗");
      LoadCursor(51, "cursor\\Cur56_02.ani");
      if (Cursor)
        Cursor->BeginTargetPick([](int32_t, TShiftState) { Reach<HousingPort>().FirePlacePicked(); });
    }
  }
  HideInventory();
}

void RoastMeat() {
  if (!CampfireRefused()) {
    ToolNotice("放置营火堆上即可烤肉");
    if (Cursor) {
      // Slot 51 is also used by Campfire with another picture, so it is loaded again here before
      // it is shown.
      Cursor->LoadScreenSlot(51, "cursor\\Cur57_02.ani");
      Cursor->LoadScreenSlot(52, "cursor\\Cur58_02.ani");
      Cursor->SetCursorKind(51);
      // The meat is grilled by a press on an existing campfire: the pick itself has no end.
      Cursor->BeginTargetPick(nullptr);
    }
  }
  HideInventory();
}

// True means the family belongs here, even if it was refused or nothing happened; it keeps
// UseTargetFamily from trying the other handlers.
bool UseMapTarget(ItemFamily family, const UseContext& use) {
  const UsePiece& piece = use.piece;
  switch (family) {
    case ItemFamily::kPlacedItem:
      // In battle the use is swallowed without a notice and the inventory stays open.
      if (use.battle) return true;
      LoadCursor(44, "cursor\\cur46_01.ani");
      if (Cursor) {
        Cursor->SetCommandArgs(piece.id, piece.value, piece.count);
        Cursor->CancelCarry();
        // LoadCursor already showed slot 44; setting it again after CancelCarry makes sure 44 is
        // the kind left in place.
        Cursor->SetCursorKind(44);
      }
      Busy();
      HideInventory();
      return true;
    case ItemFamily::kPickWithCursor71:
      LoadCursor(71, "cursor\\cur24_02.ani");
      PickWithoutContinuation(piece.id);
      HideInventory();
      return true;
    case ItemFamily::kPickWithCursor70:
      LoadCursor(70, "cursor\\cur62_02.ani");
      PickWithoutContinuation(piece.id);
      HideInventory();
      return true;
    case ItemFamily::kBusyCursor56:
      LoadCursor(56, "cursor\\Cur59_02.ani");
      // This family has no target pick: the cursor only goes into command mode.
      Busy();
      HideInventory();
      return true;
    case ItemFamily::kThrowItem:
      ThrowItem(piece);
      return true;
    case ItemFamily::kSnowman:
      BuildOnSnow(piece, "此地不能堆雪人", 59);
      return true;
    case ItemFamily::kSandCastle:
      BuildOnSnow(piece, "此地不能堆沙堡", 102);
      return true;
    case ItemFamily::kPlantItem:
      PlantItem(piece);
      return true;
    case ItemFamily::kCampfire:
      Campfire();
      return true;
    case ItemFamily::kRoastMeat:
      RoastMeat();
      return true;
    case ItemFamily::kSparChallenge:
      // The duel ticket's cursor tells the spar continuation to ask with the ticket.
      BeginPanelPick(kDuelTicketCursor, [] { SparPicked(CursorKind()); });
      return true;
    case ItemFamily::kFireworkEffect:
      // No pick follows: the firework goes off where the mouse is now, and the piece is used at
      // once.
      FireAtMouse();
      Reach<ScenePort>().MarkMapEffect();
      UsePieceNow(piece);
      HideInventory();
      return true;
    default:
      return false;
  }
}

// ---- Tools of the advanced skills ----

// The grade chosen from the inventory and from the shortcut bar.
struct Prospect {
  uint16_t tools[3];
  int32_t resource, grade, barGrade;
};

// In each row the second id is the first plus 55 and the third is 52 more, as in 45201, 45256,
// 45308. Only the row of 45210 has different grades: 0 from the inventory, 1 from the bar.
constexpr Prospect kProspects[] = {
    {{45201, 45256, 45308}, 6, 1, 1},  {{45202, 45257, 45309}, 6, 2, 2},
    {{45203, 45258, 45310}, 6, 3, 3},  {{45206, 45261, 45313}, 1, 1, 1},
    {{45207, 45262, 45314}, 1, 2, 2},  {{45208, 45263, 45315}, 1, 3, 3},
    {{45210, 45265, 45317}, 10, 0, 1}, {{45221, 45276, 45328}, 9, 1, 1},
    {{45222, 45277, 45329}, 9, 2, 2},  {{45223, 45278, 45330}, 9, 3, 3},
};

// A negative quickSlot marks a piece used from the inventory.
bool FromBar(const UsePiece& piece) {
  return piece.quickSlot >= 0;
}

// Two groups of three ids have cursors of their own; for the rest the picture depends on whether
// the item came from the shortcut bar.
const char* SowingCursor(const UsePiece& piece) {
  const uint16_t id = piece.id;
  if (id == 45204 || id == 45259 || id == 45311) return "cursor\\cur08_03.ani";
  if (id == 45211 || id == 45266 || id == 45318) return "cursor\\cur14_03.ani";
  return FromBar(piece) ? "cursor\\cur01_04.ani" : "cursor\\cur01_03.ani";
}

// kGoOn means the family is not held here. kKindFallback means the step was done but the caller
// should still go on, which UseTargetFamily passes out as kGoOn.
UseNext UseAdvancedTool(ItemFamily family, const UseContext& use) {
  const UsePiece& piece = use.piece;
  switch (family) {
    case ItemFamily::kWorkTool:
      SetPieceState(piece, kAdvancedHeldState);
      TakeUpTool(piece);
      HideInventory();
      Reach<SkillsPort>().SetWorkMode(1);
      return UseNext::kDone;
    case ItemFamily::kSeed: {
      if (OwnManInParty()) return Refuse("组队中 不能工作");
      // The id holds both grade and seed number: 59640 lies in the second range, so it is grade 2
      // and seed 59640 - 59633 = 7; 59670 is grade 3 and seed 4.
      const int32_t grade = piece.id <= 59630 ? 1 : piece.id <= 59663 ? 2 : 3;
      const int32_t seed = piece.id - (grade == 1 ? 59600 : grade == 2 ? 59633 : 59666);
      // Tested before the piece is marked, so a refusal leaves the bag state and the tool in hand
      // as they were.
      if (!Reach<SkillsPort>().CanPlant(seed, 9, grade))
        return Refuse("此进阶技能等级不足 无法种植");
      SetPieceState(piece, kAdvancedHeldState);
      TakeUpTool(piece);
      HideInventory();
      Reach<SkillsPort>().SetWorkMode(2);
      return UseNext::kDone;
    }
    case ItemFamily::kProspecting:
      if (Reach<ScenePort>().OnFerry()) return Refuse("在渡轮上无法探勘");
      RememberPiece(piece);
      // No id occurs twice in the table, so at most one choice is made even though the loops run
      // to the end; an unlisted id makes none.
      for (const Prospect& p : kProspects) {
        for (uint16_t tool : p.tools) {
          if (tool == piece.id)
            Reach<SkillsPort>().ChooseProspecting(p.resource,
                                                  FromBar(piece) ? p.barGrade : p.grade);
        }
      }
      HideInventory();
      return UseNext::kDone;
    case ItemFamily::kSowing:
      // Sowing writes the held item straight into the role and leaves the piece's bag state alone,
      // unlike the work tools and seeds above.
      wb_Role1->heldItemId = piece.id;
      wb_Role1->heldItemValue = piece.value;
      wb_Role1->heldItemVariant = piece.count;
      LoadCursor(63, SowingCursor(piece));
      Busy();
      HideInventory();
      return UseNext::kDone;
    case ItemFamily::kRestoreList:
      Reach<SkillsPort>().ShowRestoreList(piece.id, piece.value, piece.count);
      HideInventory();
      return UseNext::kKindFallback;
    case ItemFamily::kInviteToWork:
      RememberPiece(piece);
      // The flag is set before the pick starts, so it is in place when InviteToWork runs.
      if ((piece.id == 45416 || piece.id == 45436) && CommandForm) CommandForm->InviteFlag = true;
      if (Cursor) {
        Cursor->SetCursorKind(6);
        Cursor->BeginTargetPick([](int32_t, TShiftState) { Reach<SkillsPort>().InviteToWork(); });
      }
      HideInventory();
      return UseNext::kKindFallback;
    case ItemFamily::kTrainingItem:
      if (use.battle) return Refuse("战斗中不能使用此物品");
      RememberPiece(piece);
      // The start time is set before the practice call, here and for the life skills below.
      Reach<SkillsPort>().SetStartTime(wb_NowTime);
      Reach<SkillsPort>().PractiseWithBook(piece.id);
      HideInventory();
      return UseNext::kDone;
    case ItemFamily::kSkillBookTraining:
      if (use.battle) return Refuse("战斗中不能使用此物品");
      // Each refusal returns before the piece is remembered, so a refused book leaves an earlier
      // remembered piece in place.
      if (Reach<ScenePort>().OnFerry()) return Refuse("目前状态不能修练");
      if (OwnManRides()) return Refuse("骑马中不能使用修练书");
      RememberPiece(piece);
      Reach<SkillsPort>().SetStartTime(wb_NowTime);
      Reach<SkillsPort>().PractiseLifeSkill(piece.id);
      HideInventory();
      return UseNext::kDone;
    default:
      return UseNext::kGoOn;
  }
}

// ---- Composition tools ----

// The advanced skill (a record of the role's advanced-skill table) a chooser tool needs; -1
// for the tools that need none. From the shortcut bar 45411 and 45431 need skill G.
int32_t NeededAdvancedSkill(const UsePiece& piece) {
  constexpr int32_t kSkillG = 9;
  const uint16_t id = piece.id;
  // This must come before the table, whose range 45409 to 45411 would otherwise give 45411 record
  // 4 instead of 9.
  if (FromBar(piece) && (id == 45411 || id == 45431)) return kSkillG;
  // The ranges include both ends. Each row is followed by its twin 20 ids higher with the same
  // record, as 45412-45413 and 45432-45433.
  static constexpr struct {
    uint16_t first, last;
    int32_t record;
  } kNeeds[] = {{45404, 45404, 0}, {45424, 45424, 0}, {45419, 45419, 1},  {45439, 45439, 1},
                {45412, 45413, 2}, {45432, 45433, 2}, {45409, 45411, 4},  {45429, 45431, 4},
                {45402, 45402, 5}, {45422, 45422, 5}, {45414, 45414, 6},  {45434, 45434, 6},
                {45406, 45407, 9}, {45426, 45427, 9}, {45418, 45418, 10}, {45438, 45438, 10}};
  for (const auto& need : kNeeds) {
    if (id >= need.first && id <= need.last) return need.record;
  }
  return -1;
}

bool UseComposeTool(ItemFamily family, const UsePiece& piece) {
  // The chooser reads the tool as the role's target item; no target pick starts.
  const auto begin = [&piece] {
    // The held state lasts only while the chooser is being opened; finish sets it back to 0.
    SetPieceState(piece, kHeldState);
    SetTargetItem(piece);
  };
  const auto finish = [&piece](bool itemAction) {
    HideInventory();
    // WorkSender is reached only after MsgSender has been found to exist.
    if (itemAction && MsgSender) WorkSender()->SendItemAction(piece.id, piece.value, piece.count);
    SetPieceState(piece, 0);
  };
  switch (family) {
    case ItemFamily::kComposeCategories:
      begin();
      // Item 45020 opens the categories of 45006, while the target item and the item action still
      // carry 45020.
      OpenCategoryChooser(piece.id == 45020 ? 45006 : piece.id);
      finish(true);
      return true;
    case ItemFamily::kComposeChooser: {
      const int32_t record = NeededAdvancedSkill(piece);
      // A record of -1 skips the test. Item 45412 needs record 2 at level 1 or more; the refusal
      // comes before begin, so there is no state to undo.
      if (record >= 0 && wb_Role1->lifeSkills[size_t(record)].level == 0) {
        Refuse("技能等级不足..");
        return true;
      }
      begin();
      OpenComposeChooser(piece.id);
      // Tools 45017 and 40145 open the same chooser but send no item action.
      finish(piece.id != 45017 && piece.id != 40145);
      return true;
    }
    case ItemFamily::kComposeChooserPlain:
      begin();
      OpenComposeChooser(piece.id);
      finish(false);
      return true;
    case ItemFamily::kPoisonBowl:
      // Level 60 is the first that passes.
      if (wb_Role1->basicSkills[8].level <= 59) {
        Refuse("基毒等级未达六十级，不能使用蛊毒钵");
        return true;
      }
      begin();
      OpenComposeChooser(piece.id);
      finish(false);
      return true;
    case ItemFamily::kHengshanChooser: {
      // This case marks the piece before its school test, so the refusal below has to clear the
      // mark itself.
      SetPieceState(piece, kHeldState);
      const uint16_t school = wb_Role1->GetSchool();
      // School 19 passes, and so do 0 and numbers above 99; the other schools from 1 to 99 are
      // refused.
      if (school != 19 && school >= 1 && school <= 99) {
        Refuse("你不是恒山派");
        HideInventory();
        SetPieceState(piece, 0);
        return true;
      }
      SetTargetItem(piece);
      OpenComposeChooser(piece.id);
      finish(false);
      return true;
    }
    default:
      return false;
  }
}

// ---- Direct requests ----

bool UseDirectRequest(ItemFamily family, const UseContext& use) {
  const UsePiece& piece = use.piece;
  // May be null; each case then skips its request but still does its local steps.
  Twb_MsgSender* sender = MsgSender.get();
  // Id and value go low byte first, then the count: an id of 0x1234 begins 34 12. The brace form
  // keeps zero bytes inside the string.
  const std::string pieceBytes{char(piece.id & 0xFF), char(piece.id >> 8), char(piece.value & 0xFF),
                               char(piece.value >> 8), char(piece.count)};
  switch (family) {
    case ItemFamily::kGameTableByte: {
      static constexpr uint16_t kIds[] = {40774, 31062, 40917, 58110, 31080};
      // The byte sent is the position in kIds plus one, so 40917 sends 3; reordering the list
      // would change the requests.
      for (uint8_t k = 0; k < 5; ++k) {
        if (kIds[k] == piece.id && sender)
          sender->SendGameTableCommand(3, std::string(1, char(k + 1)));
      }
      if (piece.id == 40917) ToolNotice("祝端午节愉快...");
      Reach<ScenePort>().MarkMapEffect();
      HideInventory();
      return true;
    }
    case ItemFamily::kGameTable4:
      if (sender) sender->SendGameTableCommand(4, {});
      HideInventory();
      return true;
    case ItemFamily::kGameTableItem:
      if (sender) sender->SendGameTableCommand(8, pieceBytes);
      RememberPiece(piece);
      HideInventory();
      return true;
    case ItemFamily::kShipItem:
      if (Reach<SeaPort>().SailingCaptain()) {
        if (sender) sender->SendGameTableCommand(10, pieceBytes);
      } else {
        ToolNotice("在船上是船长才能使用");
      }
      HideInventory();
      return true;
    case ItemFamily::kItemCommand152: {
      // kIds and kSubs run in parallel: 48019 sends sub-command 8 and 37268 sends 17. A new item
      // needs an entry at the same place in both.
      static constexpr uint16_t kIds[] = {58011, 48019, 58425, 31161, 63018,
                                          63020, 63022, 63021, 63019, 37268};
      static constexpr uint8_t kSubs[] = {1, 8, 9, 10, 12, 13, 14, 15, 16, 17};
      for (size_t i = 0; i < std::size(kIds); ++i) {
        if (kIds[i] != piece.id) continue;
        if (sender)
          sender->SendItemCommand152(std::string{char(kSubs[i]), '\0', char(piece.count)});
        // The piece leaves the bag before the server answers.
        wb_Role1->RemoveItem(piece.id, piece.value, piece.count, 0);
      }
      HideInventory();
      return true;
    }
    case ItemFamily::kBeggarService: {
      const Twb_Man* own = GetOwnMan();
      if (use.battle) {
        ToolNotice("战斗中不能使用");
      } else if (own && wb_Role1->GetSchool() == 26) {
        // Only map numbers divisible by 1000 pass: 3000 does, 3001 does not.
        if (OwnManMap() % 1000 != 0) {
          ToolNotice("必须在野外才能使用");
        } else if (sender) {
          sender->SendServiceRequest(4);
        }
      } else {
        ToolNotice("非丐帮");
      }
      HideInventory();
      return true;
    }
    case ItemFamily::kItemRequest138: {
      // The time of the last request lives in the command form, so without that form there is no
      // waiting time.
      uint32_t* last = CommandForm ? &CommandForm->LastMarryItemTime : nullptr;
      // Zero stands for no request yet. With the last one at 10000, a use at 14999 is dropped
      // silently and one at 15000 is sent.
      if (last && *last != 0 && wb_NowTime - *last < kMarryItemGapMs) return true;
      if (sender) sender->SendMarryItem(piece.id, piece.value, piece.count);
      if (last) *last = wb_NowTime;
      HideInventory();
      return true;
    }
    case ItemFamily::kTeamItem:
      if (use.battle) return true;
      // Item 48013 asks for proof 5, any other id of the family for proof 6.
      if (sender) piece.id == 48013 ? sender->SendItemProof5() : sender->SendItemProof6();
      HideInventory();
      return true;
    case ItemFamily::kItemRequest64:
      if (sender) sender->SendUseItem64();
      HideInventory();
      return true;
    case ItemFamily::kLandCommand:
      if (CommandForm) CommandForm->LandFlag = true;
      if (sender) sender->SendLandCommand();
      Reach<HousingPort>().SetHomeRequestFlag();
      HideInventory();
      return true;
    default:
      return false;
  }
}

}  // namespace

bool UseCarriedItemOnMan(void* object, int32_t kind, uint16_t item) {
  const Twb_Man* man = DrawnAs<Twb_Man>(object, MapObjectKind::kMan);
  // False means nothing was sent or removed. The own man is no valid target, and kinds other than
  // 70 and 71 do not belong here.
  if (!man || man->IsOwnMan() || !wb_Role1 || (kind != 70 && kind != 71)) return false;
  // The effect names the item by the byte its new pieces take from its definition.
  SendQuickItemOnMan(*man, kind == 70 ? 11 : 18, ItemDefaultVariant(item));
  // The shortcut slot and the bag are updated right after sending, without waiting for an answer.
  if (Cursor) wb_Role1->ClearQuickSlot(Cursor->QuickSlot);
  wb_Role1->RemoveItemsById(item, 0, 1);
  return true;
}

FamilyAnswer UseTargetFamily(ItemFamily family, const UsePiece& piece) {
  const UseContext use = MakeUseContext(piece);
  // The handlers below use wb_Role1 without testing it again, so this check must stay ahead of
  // them.
  if (!wb_Role1) return FamilyAnswer::kNotHeld;
  // The chain stops at the first handler that knows the family, so a family's side effects happen
  // once.
  if (UseMapTarget(family, use) || UseComposeTool(family, piece) || UseDirectRequest(family, use)) {
    return FamilyAnswer::kDone;
  }
  switch (UseAdvancedTool(family, use)) {
    case UseNext::kGoOn:
      return FamilyAnswer::kNotHeld;
    case UseNext::kKindFallback:
      return FamilyAnswer::kGoOn;
    default:
      return FamilyAnswer::kDone;
  }
}
