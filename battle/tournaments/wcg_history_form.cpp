/*
 * Fills, scrolls and searches one window that shows a ranking list, a search for one player or a
 * list of personal records. ShowTable and ShowRecords first call LayOutPage, which sets the page
 * and empties the lists, then add their records and end with Recount, on whose counts scrolling
 * and painting rely. The record lists run in parallel: one index names the same record in all
 * five. On the search page the visible rows are servers, and the records are kept for Search to
 * match.
 */
#include "battle/tournaments/wcg_history_form.h"

#include <algorithm>
#include <utility>

#include "base/file_log.h"
#include "battle/tournaments/wcg_ranking_record.h"
#include "gfx/text_setting.h"
#include "ui/kit_draw.h"
#include "ui/kit_widget.h"
#include "ui/ports/chat_port.h"
#include "ui/server_ini.h"
#include "ui/wb_button.h"
#include "ui/wb_dialog_buttons.h"
#include "ui/wb_edit.h"
#include "ui/wb_scroll.h"
#include "world/role/rules/text_checks.h"
#include "world/scene/stage_tables.h"

namespace {

constexpr int32_t kWcgThumbTop = 84, kWcgTableRangeEnd = 320, kWcgSearchRangeEnd = 204;
constexpr int32_t kWcgTableRows = 14, kWcgSearchRows = 8;
constexpr int32_t kWcgButtonX = 300, kWcgTableDownY = 350, kWcgSearchDownY = 230;
constexpr int32_t kWcgRankingShown = 100, kWcgSearchFrom = 200;
constexpr size_t kWcgNameBytes = 16;
constexpr int32_t kWcgSearchLeft = 120, kWcgSearchTop = 160, kWcgSearchWidth = 70,
                  kWcgSearchHeight = 30;
constexpr int32_t kWcgEditorLeft = 40, kWcgEditorTop = 116, kWcgEditorWidth = 150,
                  kWcgEditorHeight = 32;
constexpr uint16_t kWcgEditorText = 0xFFE0;

void WcgNotice(const char* text) {
  Reach<ChatPort>().AddNotice(text, 0);
}

// The ranking table's entries in order, the first (slot 0) left unused.
template <class Visit>
void ForEachUsedRanking(Visit visit) {
  if (!StageTables) return;
  const auto& table = StageTables->rankings;
  // Unused entries are passed over without a call, so a visitor that counts its calls counts used
  // records only; returning false ends the walk early.
  for (size_t n = 1; n < table.size(); ++n) {
    const WcgRankingRecord record =
        ReadWcgRankingRecord(std::string_view(table[n].data(), table[n].size()));
    if (record.used && !visit(record)) return;
  }
}

TTal_WCGHistoryForm& OpenWcgHistoryForm() {
  if (!WcgHistoryForm) {
    WcgHistoryForm.Create();
    if (MenuHandler) MenuHandler->AddForm(WcgHistoryForm.get());
  }
  return *WcgHistoryForm;
}

}  // namespace

TTal_WCGHistoryForm::TTal_WCGHistoryForm() {
  SetBounds(280, 80, 300, 400);
  Visible = Enabled = true;
  SetBorderWidth(8);
  UseFrameSet2();
  Picture = FindKitPicture("ash004");
  NameField = FindKitPicture("sghost03");
  UpButton = MakeKitWidget<Twb_Button>(*this, "scr007", kWcgButtonX, 72, 12, 12);
  UpButton->OnClick = [this] { ScrollUp(); };
  DownButton = MakeKitWidget<Twb_Button>(*this, "scr008", kWcgButtonX, kWcgTableDownY, 12, 12);
  DownButton->OnClick = [this] { ScrollDown(); };
  CloseButton = MakeKitWidget<Twb_CloseButton>(*this, "cls002", kWcgButtonX, 6, 16, 16);
  CloseButton->OnClick = [this] { CloseWindow(); };
  SearchButton =
      MakeKitWidget<Twb_Button>(*this, TraditionalTextSetting == 0 ? "clrball7" : "clrball6",
                                kWcgSearchLeft, kWcgSearchTop, kWcgSearchWidth, kWcgSearchHeight);
  SearchButton->OnClick = [this] { Search(); };
  Thumb = MakeKitWidget<Twb_ScrollButton>(*this, "cser_2", 298, kWcgThumbTop, 15, 27);
  Thumb->Orientation = 1;
  Thumb->SetMin(kWcgThumbTop);
  Thumb->SetMax(kWcgTableRangeEnd);
  Thumb->OnMove = [this] { ThumbMoved(); };
  NameEditor = new Twb_Editor(this);
  NameEditor->Visible = true;
  NameEditor->SetBounds(kWcgEditorLeft, kWcgEditorTop, kWcgEditorWidth, kWcgEditorHeight);
  NameEditor->SetMaxLength(int32_t(kWcgNameBytes));
  NameEditor->SetFontColor(kWcgEditorText);
  NameEditor->SetBackColor(0);
}

void TTal_WCGHistoryForm::ClearLists() {
  Texts.clear();
  Servers.clear();
  Ranks.clear();
  Wins.clear();
  Losses.clear();
  ServerList.clear();
}

// The rank is passed separately because the ranking page numbers rows by position, while the other
// pages show the rank stored in the record. The server name is cut as ReadServerList cuts it, or
// Search could not match the two.
void TTal_WCGHistoryForm::AddRecord(std::string text, const WcgRankingRecord& record,
                                    int32_t rank) {
  Texts.push_back(std::move(text));
  Servers.push_back(TruncateServerName(record.server));
  Ranks.push_back(rank);
  Wins.push_back(record.wins);
  Losses.push_back(record.losses);
}

void TTal_WCGHistoryForm::LayOutPage(int32_t page) {
  // ThumbRangeEnd reads CurrentPage, so the page is set before the thumb's range.
  CurrentPage = page;
  const bool search = page == kSearchPage;
  RowsPerView = search ? kWcgSearchRows : kWcgTableRows;
  Thumb->SetMax(ThumbRangeEnd());
  DownButton->SetTop(search ? kWcgSearchDownY : kWcgTableDownY);
  // The search controls are hidden by their size, as the page's rows draw over their place.
  if (search) {
    SearchButton->SetBounds(kWcgSearchLeft, kWcgSearchTop, kWcgSearchWidth, kWcgSearchHeight);
    NameEditor->SetBounds(kWcgEditorLeft, kWcgEditorTop, kWcgEditorWidth, kWcgEditorHeight);
  } else {
    SearchButton->SetBounds(kWcgSearchLeft, kWcgSearchTop, 0, 0);
    NameEditor->SetBounds(kWcgEditorLeft, kWcgEditorTop, 0, 0);
  }
  // A refill starts at the list's top, so no row past a shorter list is shown.
  ScrollOffset = 0;
  // Both are indices into the lists emptied next, so neither may outlive them.
  SearchResult = kNoSearch;
  SelectedServer = kNoServer;
  ClearLists();
}

void TTal_WCGHistoryForm::ShowTable(int32_t page, int32_t limit) {
  if (page != kRankingPage && page != kSearchPage) return;
  LayOutPage(page);
  if (page == kRankingPage) {
    int32_t number = 0;
    ForEachUsedRanking([&](const WcgRankingRecord& r) {
      // With a limit of 100 the hundredth record gets number 100, and the next visit stops the
      // walk before anything is added.
      if (number >= limit) return false;
      ++number;
      AddRecord(TruncateServerName(r.server) + "  " + r.player, r, number);
      return true;
    });
  } else {
    ForEachUsedRanking([&](const WcgRankingRecord& r) {
      // The text is the bare player name here, without the server in front, because Search
      // compares it with the typed name.
      AddRecord(r.player, r, r.rank);
      return true;
    });
    ReadServerList();
  }
  Recount();
  if (MenuHandler)
    MenuHandler->SetFocus(page == kSearchPage ? static_cast<Twb_GrBasic*>(NameEditor) : this);
}

// Only whole records count: 150 bytes hold two of 59, so an announced 3 is logged and two are
// shown. A negative count is logged too and shows none.
void TTal_WCGHistoryForm::ShowRecords(int32_t count, std::string_view records) {
  LayOutPage(kRecordsPage);
  const size_t present = records.size() / kRankingRecordSize;
  if (count < 0 || size_t(count) > present) {
    WriteClientLog("personal records: " + std::to_string(count) + " announced, " +
                   std::to_string(present) + " present");
  }
  const size_t shown = std::min(present, size_t(std::max(count, 0)));
  for (size_t n = 0; n < shown; ++n) {
    const WcgRankingRecord r =
        ReadWcgRankingRecord(records.substr(n * kRankingRecordSize, kRankingRecordSize));
    AddRecord(TruncateServerName(r.server) + "  " + r.player, r, r.rank);
  }
  Recount();
  if (MenuHandler) MenuHandler->SetFocus(this);
}

void TTal_WCGHistoryForm::ReadServerList() {
  ServerList.clear();
  const auto entries = ReadServerIni(SIZE_MAX);
  if (!entries) {
    WriteClientLog("ranking window: server.ini cannot be read, no server to choose");
    return;
  }
  // An entry without a star still gets a row, which keeps row numbers equal to positions in the
  // entries read.
  for (const ServerIniEntry& e : *entries)
    ServerList.push_back(e.starred ? TruncateServerName(e.name) : std::string());
}

// Both fills arrive with the offset at 0, so 5 rows give 5 shown and 100 give a full view.
// Scrolling down stops while the view is still full, so RowsShown needs no new count on a scroll.
void TTal_WCGHistoryForm::Recount() {
  RowCount = int32_t(CurrentPage == kSearchPage ? ServerList.size() : Texts.size());
  RowsShown = RowCount < ScrollOffset + RowsPerView ? RowCount - ScrollOffset : RowsPerView;
  PlaceThumb();
}

int32_t TTal_WCGHistoryForm::ThumbRangeEnd() const {
  return CurrentPage == kSearchPage ? kWcgSearchRangeEnd : kWcgTableRangeEnd;
}

void TTal_WCGHistoryForm::PlaceThumb() {
  // With 100 rows and 14 a view, 86 are hidden, and offsets 0 to 86 share the track's 320 - 84 =
  // 236 pixels. A list that fits keeps the thumb at the top and gives ScaleSpan no range of zero.
  const int32_t hidden = RowCount - RowsPerView;
  Thumb->Top = hidden <= 0
                   ? kWcgThumbTop
                   : kWcgThumbTop + ScaleSpan(ThumbRangeEnd() - kWcgThumbTop, ScrollOffset, hidden);
}

void TTal_WCGHistoryForm::ScrollUp() {
  if (ScrollOffset <= 0) return;
  --ScrollOffset;
  PlaceThumb();
}

void TTal_WCGHistoryForm::ScrollDown() {
  if (ScrollOffset >= RowCount - RowsPerView) return;
  ++ScrollOffset;
  PlaceThumb();
}

void TTal_WCGHistoryForm::ThumbMoved() {
  const int32_t hidden = RowCount - RowsPerView;
  if (hidden <= 0) return;
  // The inverse of PlaceThumb, which is not called here: the thumb stays where it was dragged.
  ScrollOffset = ScaleSpan(hidden, Thumb->Top - kWcgThumbTop, ThumbRangeEnd() - kWcgThumbTop);
}

int32_t TTal_WCGHistoryForm::ServerRowAt(int32_t x, int32_t y) const {
  // Rows are 16 pixels high in steps of 21, so row 2 starts at Top + 122 and the gap below it
  // belongs to no row.
  for (int32_t i = 0; i < RowsShown; ++i) {
    const Rect row{Left + 240, Top + 80 + 21 * i, Left + 300, Top + 96 + 21 * i};
    if (row.Contains(x, y)) return i;
  }
  return -1;
}

void TTal_WCGHistoryForm::MouseDown(TShiftState, int32_t x, int32_t y) {
  if (CurrentPage != kSearchPage) return;
  // A click beside the rows drops the selection. The offset is added so that the choice names the
  // server, not the screen row: row 3 at offset 5 is entry 8, and stays chosen while the list
  // scrolls.
  SelectedServer = kNoServer;
  if (const int32_t row = ServerRowAt(x, y); row >= 0) SelectedServer = row + ScrollOffset;
}

void TTal_WCGHistoryForm::Search() {
  SearchResult = kNoSearch;
  // Each missing half has its own notice, both when both are missing.
  const bool noServer = SelectedServer == kNoServer, noName = NameEditor->RawText.empty();
  if (noServer) WcgNotice("请选择伺服器");
  if (noName) WcgNotice("请输入正确名称");
  if (noServer || noName) return;
  // Stays in place unless the loop finds a match. A hit clears the chosen server and the name for
  // the next search; a miss leaves both to be corrected.
  SearchResult = kNotFound;
  const std::string& server = ServerList[size_t(SelectedServer)];
  for (size_t n = 0; n < Texts.size(); ++n) {
    if (Texts[n] != NameEditor->RawText || Servers[n] != server) continue;
    SelectedServer = kNoServer;
    NameEditor->Clear();
    SearchResult = int32_t(n);
    return;
  }
}

void TTal_WCGHistoryForm::CloseWindow() {
  ClearLists();
  if (MenuHandler) {
    if (MenuHandler->Modal == this) MenuHandler->SetModal(0, nullptr);
    MenuHandler->RemoveForm(this);
  }
  // Freed later, because the close button's handler is still running inside this form.
  if (WcgHistoryForm.get() == this) WcgHistoryForm.FreeLater();
}

bool WcgHistoryFormOpen() {
  return bool(WcgHistoryForm);
}

void ShowWcgRankings(int32_t count) {
  if (count < kWcgSearchFrom) {
    OpenWcgHistoryForm().ShowTable(TTal_WCGHistoryForm::kRankingPage, kWcgRankingShown);
  } else {
    OpenWcgHistoryForm().ShowTable(TTal_WCGHistoryForm::kSearchPage, count);
  }
}

void ShowWcgRecords(int32_t count, std::string_view records) {
  OpenWcgHistoryForm().ShowRecords(count, records);
}
