/*
 * Opens, runs and closes the one supply window held in SeaSupply. OpenSeaSupply turns a body into
 * records, and Fill turns these into row limits and starting amounts before the window goes modal.
 * From then on the editors' texts are the amounts themselves: the step buttons and Clamp rewrite
 * them, and Confirm and Paint compare them with Opening. Rows are counted from 1, the arrays from
 * 0. Close drops the window, so code that runs after it, or in a later answer to a question, must
 * not rely on the window's members.
 */
#include "features/sea/sea_supply.h"

#include <string>

#include "base/errors.h"
#include "base/file_log.h"
#include "base/port.h"
#include "features/sea/boat_manager.h"
#include "features/sea/yard/desk_requests.h"
#include "net/msg_fields.h"
#include "ui/add_button.h"
#include "ui/form_drop.h"
#include "ui/game_text_utils.h"
#include "ui/kit_draw.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/sea_port.h"
#include "ui/text_input_form.h"
#include "ui/wb_dialog_buttons.h"
#include "ui/wb_dialogs.h"
#include "windows/chat/lists/panel_values.h"
#include "world/role/own_role.h"

namespace {

constexpr const char* kSupplyNames[TVorn_SeaSupply::kRows] = {
    "粮食", "水手", "雷火弹", "迅雷弹", "火鸟弹", "天弓弹", "火炎弹", "霹雳弹"};
// Seven prices for the seven rows that can be bought; row 8 exists only in the aid window, which
// never reads this table.
constexpr int32_t kSupplyPrices[7] = {10, 500, 200, 400, 600, 700, 800};
// Indexed by ship kind less 1: a ship of kind 3 needs 50 sailors.
constexpr int32_t kSupplyMinimumCrew[8] = {10, 20, 50, 70, 140, 180, 20, 10};
constexpr int32_t kSupplyEditorTops[TVorn_SeaSupply::kRows] = {81, 116, 154, 189,
                                                               230, 265, 303, 337};
constexpr int32_t kSupplyButtonTops[TVorn_SeaSupply::kRows] = {79, 116, 152, 190,
                                                               229, 265, 302, 338};
constexpr int32_t kSupplyNameTops[TVorn_SeaSupply::kRows] = {82, 117, 155, 190,
                                                             230, 265, 303, 337};
constexpr uint16_t kSupplyHeadColour = 0x07FF, kSupplyNameColour = 0xFFFF;
constexpr uint16_t kSupplyPriceColour = 0xF800, kSupplyEditorColour = 0xFFE0;
constexpr int32_t kSupplyFoodRoom = 3, kSupplySailorRoom = 8, kSupplyAmmunitionRoom = 9;
constexpr int32_t kSupplyGhostShip = 7, kSupplyBlastShip = 8;
constexpr int32_t kSupplySailors = 2, kSupplyFirstAmmunition = 3, kSupplyLastBought = 7;
constexpr uint8_t kSupplyGiveUp = 2;
constexpr int32_t kSupplySailQuestion = 927;

// The request of each kind (1 before leaving port, 2 harbour, 3 aid, 4 harbour desk).
constexpr uint8_t kSupplyRequests[4] = {21, 26, 44, 21};

void SupplyNotice(const std::string& text) { Reach<ChatPort>().AddNotice(text, 0); }


// The amount an editor's text stands for: at most 7 digits; anything else counts 0.
int32_t SupplyValue(const std::string& text) {
  if (!IsAllDigits(text)) return 0;
  return std::stoi(text);
}

bool BuysSupplies(uint8_t kind) { return kind != 3; }

bool UsesPanelRooms(uint8_t kind) { return kind == 1 || kind == 4; }

TVorn_Editor* SupplyEditor(Twb_GrBasic* parent, int32_t row) {
  auto* editor = new TVorn_Editor(parent);
  editor->SetBounds(170, kSupplyEditorTops[row - 1], 64, 18);
  editor->FontColor = kSupplyEditorColour;
  editor->SetMaxLength(7);
  editor->SetText("0");
  editor->Id = row;
  editor->Visible = editor->Enabled = true;
  return editor;
}

template <class Button>
Button* SupplyButton(Twb_GrBasic* parent, const char* picture, int32_t left, int32_t top,
                     int32_t width, int32_t height) {
  auto* button = new Button(parent);
  button->Picture = FindKitPicture(picture);
  button->SetBounds(left, top, width, height);
  button->Visible = button->Enabled = true;
  return button;
}

void SupplyStep(Twb_GrBasic* parent, const char* picture, int32_t left, int32_t row,
                void (TVorn_SeaSupply::*step)(int32_t)) {
  auto* button =
      SupplyButton<Twb_AddButton>(parent, picture, left, kSupplyButtonTops[row - 1], 15, 15);
  button->Tag = uint32_t(row);
  // The click looks the window up in the global instead of keeping a pointer, so a click with no
  // window open does nothing.
  button->OnTagClick = [step](uint32_t tag, int32_t) {
    if (SeaSupply) (SeaSupply.get()->*step)(int32_t(tag));
  };
}

}  // namespace

// A record takes 3 bytes for kind 1 and 5 for the others. The list is cleared first but may hold
// the records read so far when the result is false, so callers must drop it then. A row that comes
// twice is accepted, and Fill lets the later one win.
bool ReadSupplyRecords(uint8_t kind, std::string_view body, std::vector<SupplyRecord>& records) {
  records.clear();
  MsgFieldReader reader(body);
  try {
    while (!reader.AtEnd()) {
      SupplyRecord record;
      record.row = reader.Byte();
      record.first = reader.Word();
      if (kind != 1) record.second = reader.Word();
      // Fill indexes its arrays with row - 1 unchecked, so the range is settled here.
      if (record.row < 1 || record.row > TVorn_SeaSupply::kRows) {
        WriteClientLog("sea supply: row " + std::to_string(record.row) + " unknown; body dropped");
        return false;
      }
      if (records.size() == size_t(TVorn_SeaSupply::kRows)) {
        WriteClientLog("sea supply: more than 8 records; body dropped");
        return false;
      }
      records.push_back(record);
    }
  } catch (const RangeError&) {
    WriteClientLog("sea supply: a record is cut short; body dropped");
    return false;
  }
  return true;
}

// Kinds other than 3 get seven rows; their eighth editor pointer stays null, so loops over the
// editors run to RowCount and not to kRows.
TVorn_SeaSupply::TVorn_SeaSupply(uint8_t kind) : Kind(kind), RowCount(kind == 3 ? 8 : 7) {
  SetBounds(200, 25, 399, 507);
  background_ = FindKitPicture("seaf10");
  for (int32_t row = 1; row <= RowCount; ++row) {
    Editors[size_t(row - 1)] = SupplyEditor(this, row);
    SupplyStep(this, "seaf13", 244, row, &TVorn_SeaSupply::Plus);
    SupplyStep(this, "seaf14", 263, row, &TVorn_SeaSupply::Minus);
  }
  SupplyButton<Twb_Button>(this, "seaf11", 115, 387, 64, 28)->OnClick = [this] { Confirm(); };
  SupplyButton<Twb_Button>(this, "seaf12", 225, 387, 64, 28)->OnClick = [this] { Reset(); };
  // Before leaving port the captain must confirm: kind 1 has no close button.
  if (kind != 1) {
    SupplyButton<Twb_CloseButton>(this, "seaf20", 317, 5, 23, 23)->OnClick = [this] { Leave(); };
  }
  Visible = Enabled = true;
}

std::string TVorn_SeaSupply::Text(int32_t row) const { return Editors[size_t(row - 1)]->RawText; }

void TVorn_SeaSupply::SetText(int32_t row, const std::string& text) {
  Editors[size_t(row - 1)]->SetText(text);
}

void TVorn_SeaSupply::Fill(const std::vector<SupplyRecord>& records) {
  // Opening is the base that increases are counted from, while Floor is the lowest amount a buyer
  // may set.
  const auto opening = [this](int32_t row, int32_t amount) {
    Floor[size_t(row - 1)] = amount;
    Opening[size_t(row - 1)] = uint16_t(amount);
    SetText(row, std::to_string(amount));
  };
  for (const SupplyRecord& record : records) {
    const size_t i = size_t(record.row - 1);
    // For an aid, first is the most the other ship can take and second what already counts against
    // it: 500 and 120 leave room for 380. Opening stays 0 here, so the whole amount typed counts
    // as an increase.
    if (Kind == 3) {
      Maximum[i] = record.first;
      Floor[i] = record.second;
    } else if (record.row != TVorn_SeaSupply::kRows) {
      // The body of kind 2 carries limit and amount, that of kind 1 the amount alone; row 8 has no
      // editor in these windows and is passed over.
      if (Kind == 2) Maximum[i] = record.first;
      opening(record.row, Kind == 2 ? record.second : record.first);
    }
  }
  if (Kind == 3) {
    for (int32_t row = 1; row <= kRows; ++row) {
      OwnRemainder[size_t(row - 1)] = Reach<SeaPort>().PanelSupplyCount(uint8_t(row));
    }
  }
  if (Kind == 4) {
    for (int32_t row = 1; row <= kSupplyLastBought; ++row) {
      opening(row, Reach<SeaPort>().PanelSupplyCount(uint8_t(row)));
    }
  }
  if (Kind == 2 || Kind == 3) {
    // All ammunition shares one room, taken from the first row with a limit other than 0: limits
    // 0, 0, 300 give 300. With none, the room stays 0.
    for (int32_t row = kSupplyFirstAmmunition; row <= kSupplyLastBought; ++row) {
      if (Maximum[size_t(row - 1)] == 0) continue;
      AmmunitionRoom = Maximum[size_t(row - 1)];
      break;
    }
  }
  ShowModalForm(this);
}

// Steps 2 to 5 of the clamp: an own row above its room comes down to it (never below the
// floor) and warns once until another row warns.
void TVorn_SeaSupply::CapOwnRow(int32_t row, int32_t value, int32_t room, const char* overload,
                                int32_t shown) {
  if (value <= room) return;
  const int32_t floor = Floor[size_t(row - 1)];
  // A room of 600 turns 900 into 600; with a room of only 100 and a floor of 200 the row goes to
  // 200.
  SetText(row, std::to_string(room < floor ? floor : room));
  if (LastWarned == row) return;
  SupplyNotice(kSupplyNames[row - 1] + std::string(overload) + std::to_string(shown));
  LastWarned = uint8_t(row);
}

// Steps 6 and 7: an aid above what the other ship takes goes back to 0; above what the own
// ship holds it takes the own remainder.
void TVorn_SeaSupply::CapAidRow(int32_t row, int32_t value, int32_t room,
                                const std::string& overRoom, const std::string& overOwn) {
  const size_t i = size_t(row - 1);
  const int32_t held = Reach<SeaPort>().PanelSupplyCount(uint8_t(row));
  if (value > room) {
    SetText(row, "0");
    OwnRemainder[i] = held;
    SupplyNotice(overRoom);
  } else if (value > held) {
    SetText(row, std::to_string(OwnRemainder[i]));
    OwnRemainder[i] = 0;
    SupplyNotice(overOwn);
  } else {
    // With 100 held, an aid of 30 leaves 70, which Paint shows in the last column.
    OwnRemainder[i] = held - value;
  }
}

int32_t TVorn_SeaSupply::OtherAmmunition(int32_t row) const {
  int32_t sum = 0;
  // RowCount brings in row 8 for an aid, since that row shares the ammunition room there.
  for (int32_t other = kSupplyFirstAmmunition; other <= RowCount; ++other) {
    if (other != row) sum += SupplyValue(Text(other));
  }
  return sum;
}

// An empty text becomes 0, then a buyer's amount under the floor is raised to it, and only after
// that do the rooms count. An aid skips the floor step because its Floor holds what already fills
// the other ship, not a lowest amount.
void TVorn_SeaSupply::Clamp(int32_t row) {
  if (row < 1 || row > RowCount) return;
  if (Text(row).empty()) SetText(row, "0");
  const int32_t value = SupplyValue(Text(row));
  const size_t i = size_t(row - 1);
  const std::string name = kSupplyNames[i];
  if (BuysSupplies(Kind) && value < Floor[i]) return SetText(row, std::to_string(Floor[i]));
  const bool ammunition = row >= kSupplyFirstAmmunition;
  if (Kind == 3) {
    if (!ammunition) {
      return CapAidRow(row, value, Maximum[i] - Floor[i], "援助" + name + "，已超载对方能容纳的最大量",
                       "援助" + name + "，已超载我方的最大量");
    }
    // A room of 300 with 120 and 30 in other rows leaves 150 for this one.
    const int32_t left = AmmunitionRoom - OtherAmmunition(row);
    return CapAidRow(row, value, left, "援助" + name + "已超载，上限是" + std::to_string(left),
                     "援助" + name + "超过我方物资数量");
  }
  if (ammunition) {
    const int32_t room = Kind == 2 ? AmmunitionRoom
                                   : Reach<SeaPort>().PanelPartRoom(kSupplyAmmunitionRoom);
    // The cap is what the other ammunition rows leave, but the notice names the whole room.
    return CapOwnRow(row, value, room - OtherAmmunition(row), "已超载，弹药室总置入量是", room);
  }
  const int32_t room =
      Kind == 2 ? Maximum[i]
                : Reach<SeaPort>().PanelPartRoom(row == 1 ? kSupplyFoodRoom : kSupplySailorRoom);
  CapOwnRow(row, value, room, "已超载，上限是", room);
}

// Food and sailors go up by 100, the other rows by 10. Clamp then cuts the result to the limits,
// so a step near the top may add less.
void TVorn_SeaSupply::Plus(int32_t row) {
  if (row < 1 || row > RowCount) return;
  const bool ammunition = row >= kSupplyFirstAmmunition && row <= kSupplyLastBought;
  const bool panel = Reach<SeaPort>().PanelExists();
  const int32_t panelType = panel ? Reach<SeaPort>().PanelShipKind() : 0;
  if (ammunition && (Panel().pendingValue == kSupplyGhostShip || panelType == kSupplyGhostShip)) {
    return SupplyNotice("幽灵船不能补给弹药");
  }
  if (ammunition && panelType == kSupplyBlastShip) return SupplyNotice("爆炸船不能补给弹药");
  const std::string text = Text(row);
  if (!IsAllDigits(text)) return SetText(row, "0");
  SetText(row, std::to_string(SupplyValue(text) + (row <= kSupplySailors ? 100 : 10)));
  Clamp(row);
}

// Goes down by 10, by 1 when fewer than 10 remain above the floor, and then stops: with floor 5,
// 27 goes to 17, 7, 6 and 5.
void TVorn_SeaSupply::Minus(int32_t row) {
  if (row < 1 || row > RowCount) return;
  const std::string text = Text(row);
  if (!text.empty() && !IsAllDigits(text)) return SetText(row, "0");
  if (text == "0") return;
  const int32_t floor = Kind == 3 ? 0 : Floor[size_t(row - 1)];
  int32_t value = SupplyValue(text);
  if (value - 10 >= floor) {
    value -= 10;
  } else if (value - 1 >= floor) {
    value -= 1;
  }
  SetText(row, std::to_string(value));
  // Clamp is not called on the way down, so the remainder has to be renewed here.
  if (Kind == 3) {
    OwnRemainder[size_t(row - 1)] = Reach<SeaPort>().PanelSupplyCount(uint8_t(row)) - value;
  }
}

// Ship kinds outside 1..8 have no minimum and pass. For kind 3, 49 sailors are refused and 50
// accepted.
bool TVorn_SeaSupply::CheckSailors(int32_t count) {
  const int32_t type = Reach<SeaPort>().PanelShipKind();
  if (type < 1 || type > 8 || count >= kSupplyMinimumCrew[type - 1]) return false;
  SupplyNotice("水手数不足(或水手室不够)，最小需要" + std::to_string(kSupplyMinimumCrew[type - 1]));
  return true;
}

void TVorn_SeaSupply::Confirm() {
  if (LastEdited != -1) Clamp(LastEdited);
  int32_t zeros = 0;
  // One row can reach 9999999 times 800, about 8 billion, so the sum needs 64 bits.
  int64_t cost = 0;
  std::string records;
  for (int32_t row = 1; row <= RowCount; ++row) {
    if (Text(row).empty()) SetText(row, "0");
    if (Text(row) == "0") ++zeros;
    // Food raised from 200 to 350 counts as 150: 1500 in cost and one record with row 1 and 150.
    const int32_t increase = SupplyValue(Text(row)) - Opening[size_t(row - 1)];
    if (BuysSupplies(Kind)) cost += int64_t(increase) * kSupplyPrices[row - 1];
    if (increase <= 0) continue;
    // The request carries each increase in two bytes; a larger one would arrive wrapped.
    if (increase > 0xFFFF) {
      WriteClientLog("sea supply: the increase of row " + std::to_string(row) +
                     " does not fit its field; nothing sent");
      return;
    }
    records += char(row);
    records += MsgPackWord(uint16_t(increase));
  }
  // Calls Close, not Leave, so a refused purchase does not lead on to the sailing question. The
  // window is dropped here, and both callers return at once.
  const auto giveUp = [this] {
    if (Kind == 1) SendDeskRequest(18, std::string(1, char(kSupplyGiveUp)));
    Close();
  };
  if (BuysSupplies(Kind) && cost > int64_t(wb_Role1 ? wb_Role1->money : 0)) {
    SupplyNotice("钱不够");
    return giveUp();
  }
  if (UsesPanelRooms(Kind) && CheckSailors(SupplyValue(Text(kSupplySailors)))) return giveUp();
  if (!records.empty()) {
    if (Kind == 3) {
      // pendingValue must be read before Leave, as Close clears it.
      records = MsgPackInt(Panel().pendingValue) + records;
      Panel().pendingValue = 0;
    }
    SendDeskRequest(kSupplyRequests[Kind - 1], records);
    return Leave();
  }
  // The rows show whole amounts, so seven zeros mean that the ship holds none of these supplies,
  // not just that nothing was bought.
  if (zeros == kSupplyLastBought && Kind != 3 && OKCancelForm) {
    OKCancelForm->Ask(0, "倘若不补给任何物资，船身会动不了，确定不补给吗？", [](bool ok, int32_t) {
      if (!SeaSupply) return;
      if (ok) return SeaSupply->Leave();
      if (MenuHandler) MenuHandler->SetModal(1, SeaSupply.get());
    });
    return;
  }
  Leave();
}

// Buying rows go back to the floor, which Fill set to the opening amount; an aid goes back to 0
// with the whole stock as remainder.
void TVorn_SeaSupply::Reset() {
  for (int32_t row = 1; row <= RowCount; ++row) {
    const size_t i = size_t(row - 1);
    if (Kind == 3) {
      SetText(row, "0");
      OwnRemainder[i] = Reach<SeaPort>().PanelSupplyCount(uint8_t(row));
    } else {
      SetText(row, std::to_string(Floor[i]));
    }
  }
}

void TVorn_SeaSupply::Leave() {
  // Kind and ship kind are copied first because Close drops the window; no member may be touched
  // after it.
  const uint8_t kind = Kind;
  const int32_t type = kind == 1 ? Reach<SeaPort>().PanelShipKind() : 0;
  Close();
  if (kind != 1) return;
  if (type != 1 && type != kSupplyBlastShip) return Reach<SeaPort>().OpenInvitationAboard();
  if (!OKCancelForm) return;
  OKCancelForm->Ask(kSupplySailQuestion, "确定要出海吗？", [](bool ok, int32_t) {
    // The panel's parts are read when the answer comes, not when the question is put.
    if (BoatManager) BoatManager->ConfirmSetSail(ok, Reach<SeaPort>().PanelPartsText());
  });
}

void TVorn_SeaSupply::Close() {
  Panel().pendingValue = 0;
  DropForm(SeaSupply);
}

void TVorn_SeaSupply::Paint() {
  DrawKitPicture(background_, Left, Top, true);
  DrawKitText(0, Left + 65, Top + 59, 1, "补给品", 18, 64, 0, kSupplyHeadColour, 0);
  if (Kind == 3) {
    DrawKitText(0, Left + 170, Top + 59, 1, "援助数量", 18, 64, 0, kSupplyHeadColour, 0);
    DrawKitText(0, Left + 290, Top + 59, 1, "我船数量", 18, 64, 0, kSupplyHeadColour, 0);
  } else {
    DrawKitText(0, Left + 180, Top + 59, 1, "数  量", 18, 48, 0, kSupplyHeadColour, 0);
    DrawKitText(0, Left + 300, Top + 59, 1, "价  格", 18, 48, 0, kSupplyHeadColour, 0);
  }
  for (int32_t row = 1; row <= RowCount; ++row) {
    const size_t i = size_t(row - 1);
    const int32_t y = Top + kSupplyNameTops[i];
    DrawKitText(0, Left + 57, y, 1, kSupplyNames[i], 18, 64, 0, kSupplyNameColour, 0);
    // A buyer sees the cost of the increase, not the unit price: 150 more food shows 1500.
    const int64_t shown = Kind == 3 ? OwnRemainder[i]
                                    : int64_t(SupplyValue(Text(row)) - Opening[i]) *
                                          kSupplyPrices[i];
    DrawKitText(0, Left + 295, y, 1, std::to_string(shown), 18, 96, 0, kSupplyPriceColour, 0);
  }
}

void OpenSeaSupply(uint8_t kind, std::string_view body) {
  if (kind < 1 || kind > 4) {
    WriteClientLog("sea supply: kind " + std::to_string(kind) + " unknown");
    return;
  }
  std::vector<SupplyRecord> records;
  if (kind != 4 && !ReadSupplyRecords(kind, body, records)) return;
  // Only one window fits the global, so the old one goes before the new one is created; Fill comes
  // last because it ends by making the form modal.
  CloseSeaSupply();
  SeaSupply.Create(kind);
  if (MenuHandler) MenuHandler->AddForm(SeaSupply.get());
  SeaSupply->Fill(records);
}

void CloseSeaSupply() {
  if (SeaSupply) SeaSupply->Close();
}
