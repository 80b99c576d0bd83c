// The cross-server battles' ranking and personal-record window (TTal_WCGHistoryForm): the
// ranking list, the search for one player's record by server and name, and a list of personal
// records. The activity message opens and fills it; its close button frees it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ui/form_global.h"
#include "ui/wb_menu.h"

class Twb_Button;
class Twb_CloseButton;
class Twb_Editor;
class Twb_ScrollButton;
struct WcgRankingRecord;

class TTal_WCGHistoryForm final : public Twb_Form {
 public:
  enum Page : int32_t { kRankingPage = 0, kSearchPage = 1, kRecordsPage = 2 };
  static constexpr int32_t kNoSearch = -2, kNotFound = -1, kNoServer = -1;

  TTal_WCGHistoryForm();

  void Paint() override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // Pages 0 and 1 from the stage controller's ranking table: page 0 lists the first `limit`
  // used entries numbered in table order, page 1 keeps every used entry for the search and
  // lists the servers of "server.ini".
  void ShowTable(int32_t page, int32_t limit);
  // Page 2: the records (59 bytes each) in the bytes; a count past them reads those present.
  void ShowRecords(int32_t count, std::string_view records);
  void Search();
  void CloseWindow();
  // The servers of "server.ini": each line's text before its first "*" (empty without one).
  void ReadServerList();
  void ScrollUp();
  void ScrollDown();
  void ThumbMoved();

  int32_t CurrentPage = kRankingPage;
  int32_t RowsPerView = 14;
  // One entry a record: the row's text (page 1: the player's name), its cut server name, rank,
  // wins and losses.
  std::vector<std::string> Texts, Servers;
  std::vector<int32_t> Ranks, Wins, Losses;
  std::vector<std::string> ServerList;  // page 1's rows
  int32_t ScrollOffset = 0, RowsShown = 0, RowCount = 0;
  int32_t SelectedServer = kNoServer;
  int32_t SearchResult = kNoSearch;  // else the index of the record found

  Twb_Button* UpButton = nullptr;
  Twb_Button* DownButton = nullptr;
  Twb_CloseButton* CloseButton = nullptr;
  Twb_Button* SearchButton = nullptr;
  Twb_ScrollButton* Thumb = nullptr;
  Twb_Editor* NameEditor = nullptr;
  int32_t NameField = -1;

 private:
  void ClearLists();
  void AddRecord(std::string text, const WcgRankingRecord& record, int32_t rank);
  // The page's rows per view, thumb range and down button; the search controls shown on page 1
  // alone; the list back at its top.
  void LayOutPage(int32_t page);
  void Recount();
  void PlaceThumb();
  int32_t ThumbRangeEnd() const;
  // The server row (0 .. rows shown - 1) whose rectangle holds the point, or -1.
  int32_t ServerRowAt(int32_t x, int32_t y) const;
  void PaintSearchPage();
  void PaintTablePage();
};

inline FormGlobal<TTal_WCGHistoryForm> WcgHistoryForm;

bool WcgHistoryFormOpen();
// The ranking table's `count` records stored: the window, created when none is open, shows the
// ranking page with the first 100 below 200 records, else the search page.
void ShowWcgRankings(int32_t count);
// A list of personal records: the window, created when none is open, shows them on page 2.
void ShowWcgRecords(int32_t count, std::string_view records);
