/*
 * Applies the child sub-codes to the role, the held players and the society windows.
 * RunChildSubCode finds the row whose range holds the sub-code and runs its handler, which reads
 * the fields from the body in the order they were sent and passes them on, often to SocietyPort. A
 * child on the map is addressed by a slot looked up from its id, the kid registry by the id
 * itself, so the state handlers update both. Naming runs in two steps: NamingAsked keeps a key in
 * FamilyStates and opens the prompt, and AskChildName sends that key back with the name.
 */
#include "handlers/families/child_messages.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/display_text.h"
#include "base/errors.h"
#include "base/file_log.h"
#include "base/globals.h"
#include "handlers/core/name_checks.h"
#include "handlers/core/social/held_players.h"
#include "handlers/core/sub_code_tables.h"
#include "handlers/families/family_state.h"
#include "net/msg_fields.h"
#include "net/requests_mail.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/items_port.h"
#include "ui/ports/society_port.h"
#include "ui/wb_button.h"
#include "ui/wb_dialogs.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/men/managers/player_manager.h"
#include "world/role/own_role.h"
#include "world/role/own_role_id.h"
#include "world/role/rules/item_rules.h"

namespace {

// A role with id 1234 has the child 30001234; ParentOf subtracts the same offset to get back to
// 1234.
constexpr int64_t kChildIdOffset = 30000000;
constexpr int32_t kRoleMoneyCode = 60, kRoleFameCode = 61;
// The state PiecesGiven passes to RemoveItem on its second try, after state 0 found nothing to
// remove.
constexpr uint8_t kMarkedState = 20;
constexpr size_t kOwnChildRecord = 1777, kChildSkillsTable = 24;
constexpr size_t kChildRecord = 39, kKidRecord = 35;
// Child states. The two out states are handled alike through IsOut; working is the one that needs
// its work started and stopped.
constexpr uint8_t kWorking = 4, kOutA = 5, kOutB = 6, kStopped = 7;
constexpr uint8_t kToolPage = 3, kInfoPage = 2;
constexpr uint8_t kSeeChild = 1, kChildGoesBack = 2;
constexpr uint8_t kNamingCommand = 23;

bool IsOwnChild(int32_t child) {
  // The sum is made in 64 bits, so a large role id cannot overflow before the comparison.
  return int64_t(child) == int64_t(OwnRoleId()) + kChildIdOffset;
}

int32_t ParentOf(int32_t child) {
  return int32_t(int64_t(child) - kChildIdOffset);
}

bool IsOut(uint8_t state) {
  return state == kOutA || state == kOutB;
}

// A piece as the child sub-codes send it: [item:2][value:2][variant:1].
struct Piece {
  uint16_t item;
  uint16_t value;
  uint8_t variant;
};

// Consumes five bytes. The reads go through locals in the order sent, which is the order of the
// struct's fields.
Piece ReadPiece(FamilyBody& body) {
  const uint16_t item = body.Word();
  const uint16_t value = body.Word();
  const uint8_t variant = body.Byte();
  return {item, value, variant};
}

// The whole records of a list; a short last one is left with a log line.
std::string WholeRecords(std::string_view data, size_t size, const char* list) {
  // With 39-byte records, 80 bytes leave a rest of 2: 78 bytes are returned and 2 are logged. An
  // empty list gives an empty string and no log line.
  const size_t rest = data.size() % size;
  if (rest != 0)
    WriteClientLog(std::string(list) + ": a short last record of " + std::to_string(rest) +
                   " bytes left");
  return std::string(data.substr(0, data.size() - rest));
}

// [n:2][n ids:4]; a count larger than the ids sent drops the message before any is used.
std::vector<int32_t> CountedIds(FamilyBody& body) {
  const uint16_t n = body.Word();
  // Three ids announced with 10 bytes left need 12, so this throws. The product is made in size_t,
  // and the check stands before the loop so that no partial list reaches a caller.
  if (size_t(n) * 4 > body.Remaining())
    throw RangeError("id list of " + std::to_string(n) + " ids cut short");
  std::vector<int32_t> ids;
  for (uint16_t i = 0; i < n; ++i) ids.push_back(body.Id());
  return ids;
}

// Opens the prompt with AskChildName as its continuation and takes the cancel button away.
// AskChildName shows the button again once the prompt is finished, and calls back here when the
// name is not accepted.
void AskForChildName() {
  if (!TextInputForm) return;
  TextInputForm->AskText("请为小孩取名", AskChildName);
  if (TextInputForm->CancelButton) TextInputForm->CancelButton->SetVisible(false);
}

// ---- Pregnancy and birth ----

void Birth(uint8_t, FamilyBody& body) {
  const uint8_t sex = body.Byte();
  // A code other than 1 or 2 shows no text, but the pregnancy is still ended below.
  if (sex == 2) Notice("恭喜你生了一个漂亮的女儿");
  if (sex == 1) Notice("恭喜你生了一个胖嘟嘟的儿子");
  if (!wb_Role1) return;
  // Whoever carried the child loses the mark: the own man, else the spouse.
  const int32_t mother = wb_Role1->pregnantSince != 0 ? OwnRoleId() : wb_Role1->spouseId;
  // The mother was chosen from pregnantSince above, so clearing it must come after that choice.
  // The held player and the mark on the map are separate copies and are cleared on their own.
  if (mother == OwnRoleId()) wb_Role1->pregnantSince = 0;
  if (Twb_Player* player = HeldPlayer(mother)) player->pregnant = 0;
  if (ManManager) ManManager->HidePregnancyMark(mother);
}

// The date is told even without a role; storing it and ending the pregnancy need one. The role's
// own field and the player manager's mark are both cleared.
void PregnancyAllowed(uint8_t, FamilyBody& body) {
  const double allowed = body.Real();
  Notice(DateTimeToText(allowed) + "之后,才能再怀孕");
  if (!wb_Role1) return;
  wb_Role1->pregnancyAllowedAt = allowed;
  wb_Role1->pregnantSince = 0;
  if (PlayerManager) PlayerManager->ClearPregnant({OwnRoleId()});
}

void PregnancyDates(uint8_t, FamilyBody& body) {
  const double allowed = body.Real();
  const double since = body.Real();
  if (!wb_Role1) return;
  wb_Role1->pregnancyAllowedAt = allowed;
  wb_Role1->pregnantSince = since;
  // A start of 0 means no pregnancy, so the mark is shown for a real date alone. Nothing is hidden
  // here when the date is 0.
  if (since != 0 && ManManager) ManManager->ShowPregnancyMark(OwnRoleId());
}

void Pregnant(uint8_t sub, FamilyBody& body) {
  // The list is read and checked before the manager is tested, so a cut list throws either way.
  // Sub-code 99 marks the players and 100, the other one in this row, clears them.
  const std::vector<int32_t> ids = CountedIds(body);
  if (!PlayerManager) return;
  if (sub == 99)
    PlayerManager->MarkPregnant(ids);
  else
    PlayerManager->ClearPregnant(ids);
}

// ---- The own child's record and bags ----

void ChildName(uint8_t, FamilyBody& body) {
  const int32_t child = body.Id();
  // The name has no length field: whatever follows the id is the name.
  Reach<SocietyPort>().SetChildName(child, std::string(body.Rest()));
}

void GivenAway(uint8_t, FamilyBody& body) {
  const int32_t fame = body.Id();
  const int32_t money = body.Id();
  if (wb_Role1) {
    wb_Role1->SetAttribute(kRoleFameCode, fame);
    wb_Role1->SetAttribute(kRoleMoneyCode, money);
  }
  Notice("已成功将小孩送给系统");
}

void OwnChild(uint8_t, FamilyBody& body) {
  // 1777 bytes is the minimum. A longer record passes, and everything in the body is handed on.
  if (body.Remaining() < kOwnChildRecord)
    throw RangeError("own child record of " + std::to_string(body.Remaining()) + " bytes");
  Reach<SocietyPort>().LoadOwnChildDetail(std::string(body.Rest()));
}

void ChildSkills(uint8_t, FamilyBody& body) {
  if (body.Remaining() < kChildSkillsTable)
    throw RangeError("child skills of " + std::to_string(body.Remaining()) + " bytes");
  Reach<SocietyPort>().SetOwnSkills(std::string(body.Rest()));
  // The skills are stored first so that the page opens on them. A menu whose kind is not 0 stays
  // as it is.
  if (Reach<SocietyPort>().ChildMenuKind() == 0) Reach<SocietyPort>().OpenChildMenu(kInfoPage);
}

// The role gives pieces to the child: a piece shown in a quick-use slot goes when no free one is
// left.
void PiecesGiven(uint8_t, FamilyBody& body) {
  // Asked before the loop, since reading the pieces uses up the body. An empty message tells
  // nothing.
  if (!body.AtEnd()) Notice("放置物品成功");
  while (!body.AtEnd()) {
    const Piece p = ReadPiece(body);
    Reach<SocietyPort>().AddItem(p.item, p.value, p.variant);
    if (wb_Role1 && !wb_Role1->RemoveItem(p.item, p.value, p.variant, 0))
      wb_Role1->RemoveItem(p.item, p.value, p.variant, kMarkedState);
  }
}

// The reverse of PiecesGiven: each piece goes to the role in state 0, then leaves the child
// through the same FindChildItem call that PieceRemoved makes.
void PiecesTaken(uint8_t, FamilyBody& body) {
  if (!body.AtEnd()) Notice("取出物品成功");
  while (!body.AtEnd()) {
    const Piece p = ReadPiece(body);
    if (wb_Role1) wb_Role1->AddItem(p.item, p.value, p.variant, 0);
    Reach<SocietyPort>().FindChildItem(1, p.item, p.value, p.variant);
  }
}

// [1 byte][records [item:2][count:2]]: count new pieces of each item.
void ItemsAdded(uint8_t, FamilyBody& body) {
  body.Skip(1);
  Reach<SocietyPort>().AddItemCounts(std::string(body.Rest()));
}

// [money:4][1 byte][records]: the child sold the pieces marked for sale.
void MarkedSold(uint8_t, FamilyBody& body) {
  const int32_t money = body.Int();
  if (wb_Role1) wb_Role1->SetAttribute(kRoleMoneyCode, money);
  body.Skip(1);
  Reach<SocietyPort>().RemoveSoldList(std::string(body.Rest()));
}

// The message names just the item, so the value is taken as 0 and the variant from the item's
// default.
void PiecePickedUp(uint8_t, FamilyBody& body) {
  const uint16_t item = body.Word();
  const std::string name = TabledItemName(item);
  Reach<SocietyPort>().AddItem(item, 0, ItemDefaultVariant(item));
  Notice("小孩捡到" + name);
}

// Tells the drop and changes no bag; PieceRemoved is the handler that touches the child's pieces.
void PieceDropped(uint8_t, FamilyBody& body) {
  Notice(TabledItemName(body.Word()) + "掉落地上");
}

// Adds the piece to the child alone: unlike PiecesGiven, it takes nothing from the role and shows
// no notice.
void PieceAdded(uint8_t, FamilyBody& body) {
  const Piece p = ReadPiece(body);
  Reach<SocietyPort>().AddItem(p.item, p.value, p.variant);
}

void PieceRemoved(uint8_t, FamilyBody& body) {
  const Piece p = ReadPiece(body);
  Reach<SocietyPort>().FindChildItem(1, p.item, p.value, p.variant);
}

void VariantChanged(uint8_t, FamilyBody& body) {
  const Piece p = ReadPiece(body);
  const uint8_t to = body.Byte();
  // The message sends the old variant inside the piece and the new one after it, while SetItemKind
  // takes the new one first.
  Reach<SocietyPort>().SetItemKind(p.item, p.value, to, p.variant);
}

// ---- Tools ----

void CheckToolKind(uint8_t kind) {
  // The tool page is given kind - 1, so 1 to 9 become 0 to 8; a kind of 0 would wrap to 255 in a
  // byte.
  if (kind < 1 || kind > 9) throw RangeError("child tool of kind " + std::to_string(kind));
}

void ToolTaken(uint8_t, FamilyBody& body) {
  const int32_t child = body.Id();
  const Piece p = ReadPiece(body);
  const uint8_t kind = body.Byte();
  // Another player's child has just its worn look updated, and its kind is not range-checked here.
  // The own child's tool goes on to the record and, when the tool page is showing, to that page
  // too.
  if (!IsOwnChild(child))
    return Reach<SocietyPort>().SetWear(child, p.item, kind, p.variant, p.value);
  CheckToolKind(kind);
  Reach<SocietyPort>().Equip(child, p.item, kind, p.variant, p.value);
  if (Reach<SocietyPort>().ChildMenuKind() == kToolPage)
    Reach<SocietyPort>().EquipDone(p.item, p.value, uint8_t(kind - 1), p.variant);
}

void ToolPutDown(uint8_t, FamilyBody& body) {
  const int32_t child = body.Id();
  const Piece p = ReadPiece(body);
  const uint8_t kind = body.Byte();
  if (!IsOwnChild(child)) {
    // For other children these three kinds are the ones cleared, with item 0 standing for nothing
    // worn; other kinds change nothing.
    if (kind == 1 || kind == 3 || kind == 6) Reach<SocietyPort>().SetWear(child, 0, kind, 0, 0);
    return;
  }
  CheckToolKind(kind);
  Reach<SocietyPort>().Unequip(child, p.item, kind, p.variant, p.value);
  if (Reach<SocietyPort>().ChildMenuKind() == kToolPage)
    Reach<SocietyPort>().UnequipDone(uint8_t(kind - 1), p.variant);
}

// ---- The children on the map ----

void ChildState(uint8_t, FamilyBody& body) {
  const int32_t child = body.Id();
  const uint8_t state = body.Byte();
  const int32_t slot = Reach<SocietyPort>().IndexOfChild(child);
  // A child without a slot on the map is ignored altogether, so its registry entry is not changed
  // either.
  if (slot < 0) return;
  Reach<SocietyPort>().SetChildState(slot, state);
  Reach<SocietyPort>().SetKidState(child, state);
  if (IsOut(state)) Reach<SocietyPort>().StartWhirl(slot, kSeeChild);
  // Work is started here for the own child alone; another player's working child has its state
  // stored and nothing more.
  if (state == kWorking && IsOwnChild(child)) Reach<SocietyPort>().StartWork(slot);
}

// The child comes back to its parent: from the map it walks back, from work it stops.
void ChildBack(uint8_t, FamilyBody& body) {
  const int32_t child = body.Id();
  // The registry is reset before the slot is looked up, so it changes even when the child cannot
  // be placed on the map.
  Reach<SocietyPort>().SetKidState(child, 0);
  int32_t slot = Reach<SocietyPort>().IndexOfChild(child);
  const bool held = slot >= 0;
  // A child not yet on the map is placed beside its parent, and the slot that gives is used below.
  // It can still be negative, and then the slot steps are skipped.
  if (!held) slot = Reach<SocietyPort>().PlaceNearOwner(child, -1);
  if (slot >= 0) {
    // Read before the reset to 0 at the end of this block, because the state decides between the
    // whirl and stopping the work.
    const uint8_t state = Reach<SocietyPort>().ChildState(slot);
    if (IsOut(state)) {
      Reach<SocietyPort>().StartWhirl(slot, kChildGoesBack);
      // A child placed a moment ago already stands by its parent, so just one that was held before
      // is moved.
      if (held) Reach<SocietyPort>().PlaceNearOwner(child, slot);
    }
    if (state == kWorking) Reach<SocietyPort>().StopChildWork(slot);
    Reach<SocietyPort>().SetChildState(slot, 0);
  }
  // Runs whether or not a slot was found; the parent has to be on the map.
  if (Twb_Man* parent = ManOnMap(ParentOf(child))) parent->childFollows = 1;
}

void ChildRemoved(uint8_t, FamilyBody& body) {
  const int32_t child = body.Id();
  // The child goes by its id, with no slot lookup. Its parent's mark is cleared if that player is
  // held.
  Reach<SocietyPort>().RemoveChild(child);
  if (Twb_Player* parent = HeldPlayer(ParentOf(child))) parent->childMark = 0;
}

void WorkStopped(uint8_t, FamilyBody& body) {
  const int32_t child = body.Id();
  const int32_t slot = Reach<SocietyPort>().IndexOfChild(child);
  if (slot < 0) return;
  // The old state is tested before it is overwritten with kStopped, so the work is stopped only
  // for a child that was working.
  if (Reach<SocietyPort>().ChildState(slot) == kWorking) Reach<SocietyPort>().StopChildWork(slot);
  Reach<SocietyPort>().SetChildState(slot, kStopped);
  Reach<SocietyPort>().EndChildWorkMode();
  if (IsOwnChild(child)) Notice("工具或种子用完，小孩停止做技能");
  Reach<SocietyPort>().SetKidState(child, kStopped);
}

void OtherChildren(uint8_t, FamilyBody& body) {
  // The first two bytes are not used; the number of children follows from the length, 39 bytes
  // each.
  body.Skip(2);
  Reach<SocietyPort>().LoadChildList(WholeRecords(body.Rest(), kChildRecord, "children of the map"));
}

void KidMoved(uint8_t, FamilyBody& body) {
  // Read into a local first: two reads inside one argument list would have no fixed order.
  const int32_t child = body.Id();
  Reach<SocietyPort>().RouteChanged(child, body.Word());
}

void Kids(uint8_t, FamilyBody& body) {
  // As in OtherChildren the leading two bytes are passed over, but these records are 35 bytes long
  // and go to the away list.
  body.Skip(2);
  Reach<SocietyPort>().LoadAwayList(WholeRecords(body.Rest(), kKidRecord, "kid registry"));
}

// Without an own child the registry's entry of it is left as it is.
void OwnChildState(uint8_t, FamilyBody& body) {
  const uint8_t state = body.Byte();
  const auto own = int32_t(int64_t(OwnRoleId()) + kChildIdOffset);
  if (Reach<SocietyPort>().IndexOfChild(own) < 0) return;
  Reach<SocietyPort>().SetOwnChildState(state);
  Reach<SocietyPort>().SetKidState(own, kStopped);
}

// ---- Windows, lists and settings ----

void ChildCard(uint8_t, FamilyBody& body) {
  // An open card is left alone and the new content is dropped.
  if (Reach<SocietyPort>().ChildCardOpen()) return;
  const uint32_t tag = Reach<ChatPort>().SelectionListTag();
  // The tag is narrowed to one byte for LoadChildren, so 256 would arrive there as 0; it is
  // refused instead.
  if (tag > 255) throw RangeError("child card with the list's tag " + std::to_string(tag));
  Reach<SocietyPort>().LoadChildren(uint8_t(tag), std::string(body.Rest()));
}

// Entries count just while the card is open, so they have to arrive after ChildCard has opened it.
void CardEntries(uint8_t, FamilyBody& body) {
  if (Reach<SocietyPort>().ChildCardOpen())
    Reach<SocietyPort>().LoadVisits(std::string(body.Rest()));
}

void NamingAsked(uint8_t, FamilyBody& body) {
  // Stored before the prompt opens, because AskChildName reads it when the answer comes, after
  // this body is gone.
  FamilyStates().childNamingKey = body.Word();
  AskForChildName();
}

void KeepResources(uint8_t, FamilyBody& body) {
  // 1 turns the setting on and any other byte turns it off. Switching off is stored without a
  // notice.
  const bool on = body.Byte() == 1;
  Reach<SocietyPort>().SetKeepResources(on ? 1 : 0);
  if (on) Notice("设定技能要保留的资源 完成");
}

void PickUp(uint8_t, FamilyBody& body) {
  Reach<SocietyPort>().SetPickUp(body.Byte() == 1 ? 1 : 0);
}

void CloseList(uint8_t, FamilyBody&) {
  if (Reach<ChatPort>().SelectionListVisible()) Reach<ChatPort>().CloseSelectionList();
}

void ResourcePlace(uint8_t, FamilyBody& body) {
  static constexpr const char* kTexts[] = {"设定资源放置小孩身上 完成", "设定资源放置钱庄 完成",
                                           "设定资源放置保险箱 完成"};
  const uint8_t place = body.Byte();
  // Places 0, 1 and 2 index the three texts; a higher one is ignored instead of reading past the
  // array.
  if (place < 3) Notice(kTexts[place]);
}

// The sub-codes that only tell: their text.
struct ChildNotice {
  uint8_t sub;
  const char* text;
};
constexpr ChildNotice kChildNotices[] = {
    {86, "设定技能要保留的资源 完成"},
    {87, "设定战斗时要捡的物品 完成"},
    {97, "小孩空间或负重不足"},
    {102, "输入密码或暗码错误"},
};

// A sub-code routed here needs an entry in kChildNotices too, or nothing is told.
void Told(uint8_t sub, FamilyBody&) {
  for (const ChildNotice& n : kChildNotices)
    if (n.sub == sub) Notice(n.text);
}

// Both ends of a range are inclusive and no two ranges overlap, so the order of rows does not
// affect the result. Sub-codes 63, 64, 88 and 89 have no row.
constexpr SubCodeRow kChildRows[] = {
    {61, 61, Birth},           {62, 62, PregnancyAllowed},
    {65, 65, ChildName},       {66, 66, GivenAway},
    {67, 67, ChildCard},       {68, 68, OwnChild},
    {69, 69, PiecesGiven},     {70, 70, PiecesTaken},
    {71, 71, ToolTaken},       {72, 72, ToolPutDown},
    {73, 73, ChildSkills},     {74, 74, ItemsAdded},
    {75, 75, MarkedSold},      {76, 76, ChildState},
    {77, 77, ChildBack},       {78, 78, ChildRemoved},
    {79, 79, WorkStopped},     {80, 80, PiecePickedUp},
    {81, 81, PieceDropped},    {82, 82, OtherChildren},
    {83, 83, KidMoved},        {84, 84, CardEntries},
    {85, 85, NamingAsked},     {86, 87, Told},
    {90, 90, KeepResources},   {91, 91, PickUp},
    {92, 92, PieceAdded},      {93, 93, PieceRemoved},
    {94, 94, OwnChildState},   {95, 95, PregnancyDates},
    {96, 96, CloseList},       {97, 97, Told},
    {98, 98, VariantChanged},  {99, 100, Pregnant},
    {101, 101, Kids},          {102, 102, Told},
    {103, 103, ResourcePlace},
};

}  // namespace

// A sub-code without a row falls out of the loop and is ignored, with nothing read from the body.
void RunChildSubCode(uint8_t sub, FamilyBody& body) {
  for (const SubCodeRow& row : kChildRows) {
    if (sub >= row.first && sub <= row.last) return row.run(sub, body);
  }
}

void AskChildName(bool confirmed, const std::string& text) {
  // Returning here leaves the cancel button hidden. An answer that was not confirmed skips the
  // check and sends nothing.
  if (confirmed && (text.empty() || !CheckNameAllowed(text))) {
    Notice("请输入适当的名字");
    return AskForChildName();
  }
  if (confirmed && MailSender()) {
    const uint16_t key = FamilyStates().childNamingKey;
    MailSender()->SendChildCommand(kNamingCommand, MsgPackWord(key) + text);
  }
  // Undoes the hiding done by AskForChildName, so the form's next question can be cancelled again.
  if (TextInputForm && TextInputForm->CancelButton) TextInputForm->CancelButton->SetVisible(true);
}

// The table has static storage, so the span stays valid for the whole run.
std::span<const SubCodeRow> ChildRows() {
  return kChildRows;
}
