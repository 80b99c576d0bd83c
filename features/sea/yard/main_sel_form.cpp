/*
 * Runs the desk's choice window in two modes: a short fixed menu set by the place code, or the
 * ship market, a scrolling list of ships sent by the server. FillChoices loads the rows, Draw and
 * RowAt use the same layout so that the row seen is the row hit, and MouseDown passes it to
 * ActOnMarketRow or ActOnDeskRow. In the market RowTexts, ShipIds, Prices and NameLengths are
 * parallel lists: one index means one ship, so ReadShip and RemoveShip change all four together.
 * The scroll bar is made in market mode only.
 */
#include "features/sea/yard/main_sel_form.h"

#include <array>
#include <cstdio>

#include "base/errors.h"
#include "base/file_log.h"
#include "base/port.h"
#include "base/text_utils.h"
#include "features/sea/ship_types.h"
#include "features/sea/yard/desk_requests.h"
#include "features/trade/unregister_window.h"
#include "net/msg_fields.h"
#include "ui/kit_draw.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/shell_port.h"
#include "ui/vorn_scroll.h"
#include "ui/wb_dialog_buttons.h"
#include "ui/wb_dialogs.h"
#include "windows/chat/lists/vorn_form.h"

namespace {

struct MainSelLook {
  Rect bounds;  // left, top, width, height
  const char* background;
  const char* closePicture;
  uint16_t normal;
  uint8_t firstRowOffset;
};

// By kind 1..3.
constexpr std::array<MainSelLook, 3> kMainSelLooks{{
    {{280, 45, 335, 436}, "seaf01", "seaf08", 0x001F, 135},
    {{280, 45, 335, 436}, "seaf06", "seaf08", 0x07FF, 135},
    {{280, 15, 399, 507}, "seaf17", "seaf20", 0xFFFF, 100},
}};
constexpr uint16_t kMainSelHighlightText = 0xFFFF, kMainSelHighlightBack = 0x001F;
constexpr uint16_t kMarketHeadColour = 0x07FF;

// The pitch spreads a short menu over the window's height: from a first offset of 135, two rows 95
// apart stand at 135 and 230, and five rows 38 apart end at 287.
struct DeskRows {
  uint8_t pitch;
  std::vector<const char*> rows;
};

// By place code 1..5; the market's rows come from the server.
const std::array<DeskRows, 5>& DeskRowTable() {
  // Built on first use, since the vectors own heap memory and cannot sit in a constexpr table like
  // kMainSelLooks.
  static const std::array<DeskRows, 5> table{{
      {21, {}},
      {63, {"造 新 船", "改    造", "修    理"}},
      {47, {"领船出海", "买    船", "卖    船", "补    给"}},
      {95, {"补    给", "修    理"}},
      {38, {"领船出海", "买    船", "卖    船", "补    给", "寄卖船只"}},
  }};
  return table;
}

const MainSelLook& LookOfKind(uint8_t kind) {
  // An unknown kind gets the look of kind 1 instead of reading outside the table.
  return kMainSelLooks[kind >= 1 && kind <= 3 ? kind - 1 : 0];
}

std::string MarketColumn(const char* format, const std::string& text) {
  // The format pads to the column width but does not cut: the 32 spare bytes cover the widest
  // padding, 16, and the terminator, while a longer text passes whole and pushes the later columns
  // right.
  std::string out(text.size() + 32, '\0');
  const int n = std::snprintf(out.data(), out.size(), format, text.c_str());
  out.resize(n > 0 ? size_t(n) : 0);
  return out;
}

void MainSelNotice(const char* text) {
  Reach<ChatPort>().AddNotice(text, 0);
}

}  // namespace

TVorn_MainSelForm::TVorn_MainSelForm(uint8_t kind, uint8_t placeCode)
    : Kind(kind), PlaceCode(placeCode) {
  const MainSelLook& look = LookOfKind(kind);
  // The look keeps width and height in right and bottom, so kind 1 reaches from x 280 to 615.
  SetBounds(look.bounds.left, look.bounds.top, look.bounds.right, look.bounds.bottom);
  Enabled = Visible = true;
  background_ = FindKitPicture(look.background);
  NormalColor = look.normal;
  HighlightText = kMainSelHighlightText;
  HighlightBack = kMainSelHighlightBack;
  FirstRowOffset = look.firstRowOffset;
  if (placeCode >= 1 && placeCode <= 5) {
    RowPitch = DeskRowTable()[placeCode - 1].pitch;
  } else {
    WriteClientLog("shipyard desk: place code " + std::to_string(placeCode) + " has no rows");
  }
  CloseButton = new Twb_CloseButton(this);
  CloseButton->Picture = FindKitPicture(look.closePicture);
  CloseButton->SetBounds(296, 1, 23, 23);
  CloseButton->Visible = CloseButton->Enabled = true;
  CloseButton->OnClick = [this] { Close(); };
  if (Market()) {
    ScrollBar = new TVorn_ScrollBar(*this);
    ScrollBar->SetBounds(360, 87, 15, 360);
  }
}

void TVorn_MainSelForm::FillChoices(std::string_view data) {
  if (Market()) {
    NameLengths.clear();
    // ReadShip takes one record off the front of data per call; a cut record empties data and ends
    // the loop, keeping the ships read before it.
    while (!data.empty() && ReadShip(data)) {
    }
    ScrollBar->SetCount(int32_t(RowTexts.size()));
    PartTable = LoadShipItems();
  } else if (PlaceCode >= 1 && PlaceCode <= 5) {
    for (const char* row : DeskRowTable()[PlaceCode - 1].rows) RowTexts.emplace_back(row);
  }
  if (MenuHandler) {
    MenuHandler->SetFocus(this);
    MenuHandler->SetModal(1, this);
  }
}

bool TVorn_MainSelForm::ReadShip(std::string_view& data) {
  MsgFieldReader reader(data);
  uint8_t id = 0, type = 0;
  int32_t price = 0;
  std::string name;
  // All fields are read before anything is stored, so a record cut short leaves the four lists
  // equally long.
  try {
    id = reader.Byte();
    type = reader.Byte();
    price = reader.Int();
    name = reader.TextL1();
  } catch (const RangeError&) {
    WriteClientLog("ship market: a ship record cut short after " +
                   std::to_string(data.size()) + " bytes ends the list");
    data = {};
    return false;
  }
  data = reader.Rest();
  const char* typeName = ShipTypeName(type);
  if (!*typeName) WriteClientLog("ship market: ship type " + std::to_string(type) + " unknown");
  // Fixed columns for names of up to 16 bytes: name in 0 to 15, two blanks, type in 18 to 27,
  // price right-aligned in 28 to 37. ActOnMarketRow and OfferStands cut the name back out of the
  // first 16 bytes, so a change here must be made there too.
  RowTexts.push_back(MarketColumn("%-16s", name) + "  " + MarketColumn("%-10s", typeName) +
                     MarketColumn("%10s", std::to_string(price)));
  // The padding hides the name's real length, which OnBoughtShipNamed needs to send the name
  // unpadded.
  NameLengths.push_back(int32_t(name.size()));
  ShipIds.push_back(id);
  Prices.push_back(price);
  return true;
}

void TVorn_MainSelForm::AddShip(std::string_view record) {
  if (!Market()) return;
  ReadShip(record);
  ScrollBar->SetCount(int32_t(RowTexts.size()));
}

void TVorn_MainSelForm::RemoveShip(uint8_t shipId) {
  for (size_t i = 0; i < ShipIds.size(); ++i) {
    if (ShipIds[i] != shipId) continue;
    const auto at = std::ptrdiff_t(i);
    RowTexts.erase(RowTexts.begin() + at);
    ShipIds.erase(ShipIds.begin() + at);
    Prices.erase(Prices.begin() + at);
    NameLengths.erase(NameLengths.begin() + at);
    if (ScrollBar) ScrollBar->SetCount(int32_t(RowTexts.size()));
    return;
  }
}

std::string TVorn_MainSelForm::PartName(uint8_t partId) const {
  for (const ShipItemRecord& record : PartTable) {
    if (record.id == partId) return record.name;
  }
  return {};
}

void TVorn_MainSelForm::Close() {
  // Place code 1 is what OpenShipMarket passes, so this tells the server when that market list
  // closes.
  if (Kind == kShipMarket && PlaceCode == 1) SendDeskRequest(kMarketClosed);
  UnregisterWindow(this);
  if (MainSelForm.get() == this) MainSelForm.FreeLater();
}

int32_t TVorn_MainSelForm::RowAt(int32_t x, int32_t y) const {
  const int32_t from = Left + (Market() ? 40 : 135), to = Left + (Market() ? 350 : 224);
  if (x < from || x > to) return -1;
  const int32_t first = Market() ? ScrollBar->Position : 0;
  const int32_t shown = Market() ? ScrollBar->ShownLines : int32_t(RowTexts.size());
  for (int32_t r = 0; r < shown; ++r) {
    const int32_t top = Top + FirstRowOffset + r * RowPitch;
    // Scroll position plus screen line: at Position 10 the fourth line is entry 13. The size test
    // below keeps blank lines under a short list from being hit.
    const int32_t entry = first + r;
    if (y >= top && y < top + 16 && entry < int32_t(RowTexts.size())) return entry;
  }
  return -1;
}

void TVorn_MainSelForm::Paint() {
  DrawKitPicture(background_, Left, Top, true);
  if (!Market()) return;
  constexpr std::array<std::pair<int32_t, const char*>, 3> kHeads{
      {{40, "船名"}, {182, "等级"}, {310, "价钱"}}};
  for (const auto& [x, head] : kHeads) {
    DrawKitText(0, Left + x, Top + 60, 1, head, 20, 200, 0, kMarketHeadColour, 0);
  }
}

void TVorn_MainSelForm::DrawRow(int32_t row, int32_t screenRow, uint16_t text,
                                uint16_t back) const {
  const int32_t y = Top + FirstRowOffset + screenRow * RowPitch;
  DrawKitText(0, Left + (Market() ? 40 : 135), y, back == 0 ? 1 : 0, RowTexts[size_t(row)], 20,
              Market() ? 350 : 144, back, text, 0);
}

void TVorn_MainSelForm::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  const int32_t hot = RowAt(handler.MouseX, handler.MouseY);
  const int32_t first = Market() ? ScrollBar->Position : 0;
  const int32_t shown = Market() ? ScrollBar->ShownLines : int32_t(RowTexts.size());
  for (int32_t r = 0; r < shown && first + r < int32_t(RowTexts.size()); ++r) {
    const int32_t row = first + r;
    if (row == hot) {
      DrawRow(row, r, HighlightText, HighlightBack);
    } else {
      DrawRow(row, r, NormalColor, 0);
    }
    // Marks the selected row when the pointer is elsewhere, drawing over the normal text just put
    // there.
    if (row == SelectedRow) DrawRow(row, r, HighlightText, HighlightBack);
  }
  DrawChildren(handler);
}

void TVorn_MainSelForm::MouseDown(TShiftState, int32_t x, int32_t y) {
  const int32_t row = RowAt(x, y);
  if (row < 0) return;
  SelectedRow = row;
  if (Market()) return ActOnMarketRow(row);
  ActOnDeskRow(row);
}

void TVorn_MainSelForm::ActOnMarketRow(int32_t row) {
  // Id and name are remembered for OfferStands, because AddShip and RemoveShip can change the rows
  // after the pick.
  BuyingId = ShipIds[size_t(row)];
  BuyingName = TrimBlanks(std::string_view(RowTexts[size_t(row)]).substr(0, 16));
  SendDeskRequest(kMarketShipPicked, std::string(1, char(BuyingId)));
}

bool TVorn_MainSelForm::OfferStands() const {
  if (SelectedRow < 0 || SelectedRow >= int32_t(RowTexts.size())) return false;
  const std::string listed = TrimBlanks(std::string_view(RowTexts[size_t(SelectedRow)]).substr(0, 16));
  // A removed row moves the later ones up under an unchanged SelectedRow: with row 2 picked and
  // row 0 removed, index 2 is the next ship. Comparing id and name catches that.
  return ShipIds[size_t(SelectedRow)] == BuyingId && listed == BuyingName;
}

void TVorn_MainSelForm::OnShipNamed(bool ok, const std::string& text) {
  // Cancelling, an empty name and a refused one all reach Close as well; only an allowed name is
  // sent.
  if (ok && !text.empty()) {
    if (Reach<ShellPort>().CheckNameAllowed(text)) {
      SendDeskRequest(kBuyShip, text);
    } else {
      MainSelNotice("请输入适当的文字");
    }
  }
  Close();
}

void TVorn_MainSelForm::OnBoughtShipNamed(bool ok, const std::string& text) {
  if (!ok) {
    if (MenuHandler && SelectionList) MenuHandler->SetModal(1, SelectionList.get());
    return;
  }
  if (TrimBlanks(text).empty()) return;
  if (!Reach<ShellPort>().CheckNameAllowed(text)) return MainSelNotice("请输入适当的文字");
  // The row may have gone (sold) while the name was typed.
  if (SelectedRow < 0 || SelectedRow >= int32_t(RowTexts.size())) {
    WriteClientLog("ship market: the named ship's row is gone");
    return MainSelNotice("船已售出");
  }
  const size_t row = size_t(SelectedRow);
  const size_t length = size_t(NameLengths[row]);
  // Id, length, listed name, then the new name to the end, at most 16 bytes of it. The length
  // marks where the first name stops: id 5 listed as ABC and renamed XY gives 05 03 41 42 43 58
  // 59.
  std::string data(1, char(ShipIds[row]));
  data += char(uint8_t(length));
  data += RowTexts[row].substr(0, length);
  data += text.substr(0, 16);
  SendDeskRequest(kMarketShipNamed, data);
  if (SelectionList) SelectionList->CloseList();
  if (MenuHandler) MenuHandler->SetModal(1, this);
}

void OpenMainSelection(uint8_t kind, uint8_t placeCode) {
  // An open window of either mode is kept as it is, unlike in OpenShipMarket.
  if (MainSelForm) return;
  TVorn_MainSelForm& window = MainSelForm.Create(kind, placeCode);
  if (MenuHandler) MenuHandler->AddForm(&window);
  window.FillChoices({});
}

void OpenShipMarket(std::string_view records) {
  if (MainSelForm) {
    // A new list replaces the open window without calling Close, so no kMarketClosed is sent for
    // the old one.
    UnregisterWindow(MainSelForm.get());
    MainSelForm.FreeLater();
  }
  TVorn_MainSelForm& window = MainSelForm.Create(TVorn_MainSelForm::kShipMarket, uint8_t(1));
  if (MenuHandler) MenuHandler->AddForm(&window);
  window.FillChoices(records);
}
