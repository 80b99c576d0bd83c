// The server's reports to the sailing panel: the sub-codes of message 186 that the panel takes
// whole. Each case reads its whole body first and changes the panel only when the body is sound.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/errors.h"
#include "base/file_log.h"
#include "base/port.h"
#include "features/sea/boat.h"
#include "features/sea/boat_manager.h"
#include "features/sea/panel/crew_steps.h"
#include "features/sea/panel/ctrl_boat.h"
#include "features/sea/panel/invit_man.h"
#include "features/sea/panel/panel_ship.h"
#include "features/sea/sea_supply.h"
#include "net/msg_fields.h"
#include "ui/ports/sea_port.h"
#include "ui/wb_dialogs.h"
#include "world/role/own_role.h"
#include "world/scene/scene_ctrl.h"

namespace panel_messages {

constexpr int32_t kMoneyAttribute = 60;
constexpr int32_t kSetSailQuestion = 927;

using PanelCase = void (*)(TVorn_CtrlBoat& panel, MsgFieldReader& body, std::string_view rest);
// The handler gets the same bytes twice: a reader that moves through the typed fields, and rest,
// which still starts right after the sub-code however much was read.
struct PanelRow {
  uint8_t sub;
  PanelCase run;
};

// The body's records as a list, at most `limit` of them; more is a fault of the message.
template <typename Read>
auto ReadRecords(MsgFieldReader& body, size_t limit, Read read) {
  std::vector<decltype(read(body))> records;
  while (!body.AtEnd()) {
    // Checked before the read, so a list of exactly limit records passes and one more throws
    // before the caller has changed anything.
    if (records.size() == limit) throw RangeError("more records than the panel holds");
    records.push_back(read(body));
  }
  return records;
}

// Supply records [index 1..8:1][count:2].
std::vector<std::pair<uint8_t, uint16_t>> ReadSupplies(MsgFieldReader& body) {
  // The index is read in its own statement because C++ leaves the order of function arguments
  // open; two reads inside one call could swap the fields.
  auto records = ReadRecords(body, TVorn_CtrlBoat::kSupplyKinds, [](MsgFieldReader& field) {
    const uint8_t index = field.Byte();
    return std::pair<uint8_t, uint16_t>(index, field.Word());
  });
  // TakeSupplies subtracts 1 from the index without a check of its own and relies on this range.
  for (const auto& [index, count] : records) {
    if (index < 1 || index > TVorn_CtrlBoat::kSupplyKinds)
      throw RangeError("supply index outside 1..8");
  }
  return records;
}

// Index 1 goes to Supplies[0]. Kinds without a record keep their old count, and for a repeated
// index the last record wins. ApplySupplies then works out the shown figures again.
void TakeSupplies(TVorn_CtrlBoat& panel, const std::vector<std::pair<uint8_t, uint16_t>>& records) {
  for (const auto& [index, count] : records) panel.Supplies[size_t(index - 1)] = count;
  panel.ApplySupplies();
}

// Crew records [man id:4]: each man not yet aboard takes the first free entry.
void TakeCrew(TVorn_CtrlBoat& panel, int32_t manId) {
  // Entries are counted from 1 and 0 means none. Leaving here for a known man lets the same list
  // arrive twice without using up a second entry or resetting his post.
  if (panel.FindCrewSlot(manId) != 0) return;
  const int32_t entry = panel.FindFreeCrewSlot();
  if (entry == 0) {
    WriteClientLog("sailing panel: crew full; man " + std::to_string(manId) + " not taken");
    return;
  }
  panel.Crew[size_t(entry - 1)] = {manId, CrewPlayerName(manId), kPostStandby};
}

// Any answer other than 1 is a refusal and ends in a notice. An acceptance adds the name to the
// invitation window if that is open; the man gets no crew entry until ManBoarded or CrewList
// reports him.
void InvitationAnswer(TVorn_CtrlBoat&, MsgFieldReader& body, std::string_view) {
  const int32_t man = body.Id();
  const uint8_t answer = body.Byte();
  const std::string name = CrewPlayerName(man);
  if (answer != 1) {
    CrewNotice(name + "不愿意上你的船");
    return;
  }
  if (InvitManGetOnShip) InvitManGetOnShip->AddName(name);
  CrewNotice(name + "愿意跟你一起遨游大海");
}

void ManBoarded(TVorn_CtrlBoat& panel, MsgFieldReader& body, std::string_view) {
  const int32_t man = body.Id();
  if (PanelAtSea() || man == CrewOwnManId()) return;
  TakeCrew(panel, man);
  // Looked up again because TakeCrew gives no result: 0 here means the crew was full, and then the
  // man is neither marked aboard nor announced.
  const int32_t entry = panel.FindCrewSlot(man);
  if (entry == 0) return;
  const std::string& name = panel.Crew[size_t(entry - 1)].name;
  MarkManAboard(man, PanelShipId());
  if (CrewOnCaptainsClient() && InvitManGetOnShip) InvitManGetOnShip->AddName(name);
  CrewNotice(name + "已经登上船");
}

void ManLeft(TVorn_CtrlBoat& panel, MsgFieldReader& body, std::string_view) {
  const int32_t man = body.Id();
  MarkManAboard(man, 0);
  // The own man was put ashore, so the whole voyage ends on this client. The branch must return,
  // because EndVoyage can free the panel that the lines below use.
  if (man == CrewOwnManId()) {
    EnterPortOfSea();
    panel.EndVoyage();  // the panel is gone from here on
    CrewNotice("船长请你下船");
    return;
  }
  const std::string name = CrewPlayerName(man);
  if (InvitManGetOnShip) InvitManGetOnShip->RemoveName(name);
  panel.RemoveFromPostLists(man);
  if (const int32_t entry = panel.FindCrewSlot(man)) panel.Crew[size_t(entry - 1)] = CrewEntry{};
  CrewNotice(name + "已经离开船");
}

void PostsAssigned(TVorn_CtrlBoat& panel, MsgFieldReader& body, std::string_view) {
  const uint8_t result = body.Byte();
  // The records are read even when the result is a failure, so a malformed body is dropped as a
  // whole instead of first showing the failure notice.
  auto records = ReadRecords(body, TVorn_CtrlBoat::kCrewSize, [](MsgFieldReader& field) {
    const int32_t man = field.Id();
    return std::pair<int32_t, uint8_t>(man, field.Byte());
  });
  if (result != 1) {
    CrewNotice("分配工作失败");
    return;
  }
  panel.AssignPosts(records);
}

void ShipCourse(TVorn_CtrlBoat&, MsgFieldReader& body, std::string_view) {
  const uint16_t heading = body.Word();
  const uint16_t x = body.Word();
  const uint16_t y = body.Word();
  const uint8_t facing = body.Byte();
  // Tested after all fields are read and before the boat is touched, so a bad facing leaves
  // heading and course as they were.
  if (facing > 7) throw RangeError("facing outside 0..7");
  TVorn_Boat* own = PanelOwnShip();
  if (!own) return;
  own->heading = heading;
  own->direction = facing;
  // The captain's client takes over heading and facing but not the course point; the other clients
  // set their boat's course from the message.
  if (!CrewOnCaptainsClient()) own->SetCourse(x, y);
}

// Mast 1..4 selects row 0..3. The angle is kept as sent, while the mast list shows the heading
// that HeadingOfAngle derives from it, so both must be set together.
void SailAngle(TVorn_CtrlBoat& panel, MsgFieldReader& body, std::string_view) {
  const uint8_t mast = body.Byte();
  const uint16_t angle = body.Word();
  if (mast < 1 || mast > TVorn_CtrlBoat::kMastRows) throw RangeError("mast outside 1..4");
  panel.Sails[size_t(mast - 1)].angle = angle;
  panel.MastList[size_t(mast - 1)].value = panel.HeadingOfAngle(angle);
}

// State 1 starts the voyage through LeavePort; any other value ends it. EndVoyage stands last
// because it can free the panel.
void PortState(TVorn_CtrlBoat& panel, MsgFieldReader& body, std::string_view) {
  if (body.Byte() == 1) {
    panel.LeavePort();
    return;
  }
  if (!CrewOnCaptainsClient() && SceneCtrl && SceneCtrl->savedSceneMode == 1) EnterPortOfSea();
  panel.EndVoyage();
}

void LeftOwnBoat(TVorn_CtrlBoat& panel, MsgFieldReader&, std::string_view) {
  if (BoatManager) BoatManager->LeaveOwnBoat();
  // Close can free the panel at once, so nothing may use it after this call.
  panel.Close();
}

// This list only adds men: those already aboard keep their entry and post, and a man missing from
// the list is not removed.
void CrewList(TVorn_CtrlBoat& panel, MsgFieldReader& body, std::string_view) {
  const auto men = ReadRecords(body, TVorn_CtrlBoat::kCrewSize,
                               [](MsgFieldReader& field) { return field.Id(); });
  for (const int32_t man : men) TakeCrew(panel, man);
}

void CrewPosts(TVorn_CtrlBoat& panel, MsgFieldReader& body, std::string_view) {
  // Here the post comes before the man, the reverse of the records in PostsAssigned, so the two
  // readers can't be shared.
  const auto records = ReadRecords(body, TVorn_CtrlBoat::kCrewSize, [](MsgFieldReader& field) {
    const uint8_t post = field.Byte();
    return std::pair<uint8_t, int32_t>(post, field.Id());
  });
  for (const auto& [post, man] : records) {
    const int32_t entry = panel.FindCrewSlot(man);
    // A post for a man without a crew entry is skipped; the other records still count.
    if (entry == 0) continue;
    panel.Crew[size_t(entry - 1)].name = CrewPlayerName(man);
    panel.Crew[size_t(entry - 1)].post = post;
  }
}

// Before leaving port: the captain buys supplies, invites men or is asked to set sail.
void VoyageSupplies(TVorn_CtrlBoat& panel, MsgFieldReader& body, std::string_view rest) {
  const auto records = ReadSupplies(body);
  // Only the captain's client opens a window or asks a question. The supplies are taken on every
  // client at the end, whichever branch ran.
  if (CrewOnCaptainsClient() && SceneCtrl) {
    const uint16_t map = SceneCtrl->mapNumber;
    if (SceneCtrl->sceneMode == 1 || (map >= 9853 && map <= 9856)) {
      OpenSeaSupply(1, rest);
    } else if (SceneCtrl->sceneMode == 0 && panel.ShipType == 1) {
      if (OKCancelForm) {
        OKCancelForm->Ask(kSetSailQuestion, "确定要出海吗？", [](bool confirmed, int32_t) {
          if (BoatManager)
            BoatManager->ConfirmSetSail(confirmed, Reach<SeaPort>().PanelPartsText());
        });
      }
    } else if (SceneCtrl->sceneMode == 0) {
      OpenInvitManGetOnShip();
    }
  }
  TakeSupplies(panel, records);
}

void MoneyAndSupplies(TVorn_CtrlBoat& panel, MsgFieldReader& body, std::string_view) {
  const int32_t money = body.Int();
  // Read before the money is set, so a bad supply record leaves the money unchanged as well.
  const auto records = ReadSupplies(body);
  if (wb_Role1) wb_Role1->SetAttribute(kMoneyAttribute, money);
  TakeSupplies(panel, records);
}

// The panel's durability is set even when the own boat is not there. With unlessSunk, a boat
// already in the sunk state gets the new hull number but BoatManager->SetHull is not called for
// it; ShipState asks for this, Repaired does not.
void SetOwnHull(TVorn_CtrlBoat& panel, uint16_t durability, bool unlessSunk) {
  panel.Durability = durability;
  TVorn_Boat* own = PanelOwnShip();
  if (!own) return;
  own->hull = int16_t(durability);
  if (BoatManager && !(unlessSunk && own->state == kBoatSunk))
    BoatManager->SetHull(*own, int16_t(durability), panel.MaxDurability);
}

void Repaired(TVorn_CtrlBoat& panel, MsgFieldReader& body, std::string_view) {
  const int32_t man = body.Id();
  const uint16_t durability = body.Word();
  SetOwnHull(panel, durability, false);
  CrewNotice(CrewPlayerName(man) + "辛苦修复船只，耐久度为 " + std::to_string(durability));
}

void Reload(TVorn_CtrlBoat& panel, MsgFieldReader& body, std::string_view) {
  const uint8_t cannon = body.Byte();
  const uint8_t time = body.Byte();
  // Cannon 1 belongs to post kPostCannonFirst, cannon 2 to the next one. A client whose man does
  // not hold that cannon ignores the report.
  if (!panel.HoldsCannon || panel.OwnCannonPost != cannon + kPostCannonFirst - 1) return;
  // Times 1 to 5 count as they are, 6 gives 3 seconds, and anything else gives 5. So 4 stays 4,
  // while 0 and 7 both become 5.
  const int16_t seconds = time >= 1 && time <= 5 ? time : time == 6 ? 3 : 5;
  panel.StartReloadBar(seconds);
}

void Wind(TVorn_CtrlBoat& panel, MsgFieldReader& body, std::string_view) {
  panel.SetWindAngle(body.Word());
}

// The hint of command 2 names what the button will do next: moor after state 1, weigh anchor after
// any other. In the second case the ship's position is also stored.
void Anchor(TVorn_CtrlBoat& panel, MsgFieldReader& body, std::string_view) {
  if (body.Byte() == 1) {
    panel.SetCommandHint(2, "停泊");
    return;
  }
  panel.SetCommandHint(2, "起锚");
  panel.RememberPosition();
}

void Sails(TVorn_CtrlBoat& panel, MsgFieldReader& body, std::string_view) {
  // The message's sense is turned round here: 1 means the sails are set, so the flag becomes
  // false.
  panel.SailsFurled = body.Byte() != 1;
}

void Rowing(TVorn_CtrlBoat& panel, MsgFieldReader& body, std::string_view) {
  panel.Rowing = body.Byte() == 1;
}

void AidSupplies(TVorn_CtrlBoat&, MsgFieldReader&, std::string_view rest) {
  OpenSeaSupply(3, rest);
}

// Food and sailors go to both the stored and the shown values, so the two agree without
// ApplySupplies, which would set the fourth figure back to 0.
void ShipState(TVorn_CtrlBoat& panel, MsgFieldReader& body, std::string_view) {
  const uint16_t food = body.Word();
  const uint16_t sailors = body.Word();
  const uint8_t fourth = body.Byte();
  const uint16_t durability = body.Word();
  panel.Supplies[0] = panel.ShownFood = food;
  panel.Supplies[1] = panel.ShownSailors = sailors;
  panel.ShownFourth = fourth;
  SetOwnHull(panel, durability, true);
}

void Ammunition(TVorn_CtrlBoat& panel, MsgFieldReader& body, std::string_view) {
  // The counts are collected locally first, so a body that fails midway changes no supply.
  std::array<uint16_t, TVorn_CtrlBoat::kAmmunitionKinds> counts{};
  for (uint16_t& count : counts) count = body.Word();
  uint32_t total = 0;
  for (size_t kind = 0; kind < counts.size(); ++kind) {
    // Ammunition follows food and sailors in Supplies, so the first kind lands at index 2.
    panel.Supplies[kind + 2] = counts[kind];
    total += counts[kind];
  }
  panel.ShownAmmunition = uint16_t(total);
  panel.SelectFirstAmmunition();
}

void DeckWalk(TVorn_CtrlBoat& panel, MsgFieldReader& body, std::string_view) {
  const int32_t man = body.Id();
  // The two words are read and dropped; this keeps the check that the body is long enough.
  body.Word();
  body.Word();
  if (!panel.StandsBy || man == CrewOwnManId()) return;
  // The men's deck positions and their walk on the deck come with the deck scene.
  NotBuilt("WalkOnDeckTo");
}

constexpr PanelRow kPanelRows[] = {
    {16, InvitationAnswer}, {18, ManBoarded},
    {19, ManLeft},          {20, PostsAssigned},
    {23, ShipCourse},       {24, SailAngle},
    {25, PortState},        {26, LeftOwnBoat},
    {31, CrewList},         {32, CrewPosts},
    {33, VoyageSupplies},   {41, MoneyAndSupplies},
    {43, Repaired},         {50, Reload},
    {61, Wind},             {70, Anchor},
    {71, Sails},            {72, Rowing},
    {73, AidSupplies},      {74, ShipState},
    {76, Ammunition},       {81, DeckWalk},
};
// Sub-codes 21, 22 and 54 reach the panel too and change nothing in it.

}  // namespace panel_messages

// The first byte is the sub-code and picks the row. An empty body or a sub-code without a row is
// passed over silently, while a RangeError from a handler is logged and goes no further.
void TVorn_CtrlBoat::HandleShipMessage(std::string_view body) {
  if (body.empty()) return;
  const uint8_t sub = uint8_t(body[0]);
  for (const panel_messages::PanelRow& row : panel_messages::kPanelRows) {
    if (row.sub != sub) continue;
    MsgFieldReader reader(body.substr(1));
    try {
      row.run(*this, reader, body.substr(1));
    } catch (const RangeError& fault) {
      WriteClientLog("sailing panel: message 186." + std::to_string(sub) + " dropped (" +
                     fault.what() + ")");
    }
    // Leaves without touching a member, because ManLeft, PortState and LeftOwnBoat can free this
    // very panel while their handler runs.
    return;
  }
}
