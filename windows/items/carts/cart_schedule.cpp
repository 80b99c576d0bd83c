/*
 * Works out a station's timetable from constant tables and the scene's hour. Open fills the pop-up
 * list, whose pick goes through ChooseEntry to ShowTimed for a capital departure or ShowLine for a
 * coach or ferry; both leave parallel StopLines and TimeLines, with Title, Note and Shown, for
 * Paint to draw. FirstLine is the scroll position shared by the buttons, the thumb and Paint, and
 * goes back to 0 whenever another line is shown. Station must be set before any of this, since
 * AtPort and the hour choice read it.
 */
#include "windows/items/carts/cart_schedule.h"

#include <span>
#include <string>
#include <utility>

#include "ui/kit_draw.h"
#include "ui/wb_button.h"
#include "ui/wb_scroll.h"
#include "windows/chat/colours.h"
#include "windows/items/carts/travel_window.h"
#include "world/scene/carts/cart_lines.h"
#include "world/scene/scene_ctrl.h"

namespace {

constexpr const char* kDoubleHours[12] = {"子", "丑", "寅", "卯", "辰", "巳",
                                          "午", "未", "申", "酉", "戌", "亥"};

constexpr const char* kCapitalNote = "(每日的丑时到酉时，每隔一个时辰发一班车)";
constexpr const char* kCoachNote = "(每日的丑时到戌时，每隔一个时辰发一班车)";
constexpr const char* kFerryNote = "(每日的丑时到戌时，每隔半个时辰发一艘船)";

// Each coach route's arrival at its stops: the eighth of the double-hour, and how many
// double-hours after the departure's.
struct StopArrival {
  uint8_t eighth, hours;
};
// Hours add to the departure's: {5, 1} on a coach leaving in double-hour 3 reads double-hour 4,
// eighth 5.
constexpr StopArrival kRoute1Arrivals[] = {{0, 0}, {1, 0}, {2, 0}, {5, 0}, {6, 0},
                                           {0, 1}, {2, 1}, {5, 1}, {0, 2}, {1, 2}};
constexpr StopArrival kRoute2Arrivals[] = {{0, 0}, {1, 0}, {4, 0}, {7, 0}, {1, 1},
                                           {3, 1}, {4, 1}, {6, 1}, {0, 2}, {2, 2}};
constexpr StopArrival kRoute3Arrivals[] = {{2, 0}, {3, 0}, {4, 0}, {5, 0}, {7, 0}, {0, 1},
                                           {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {7, 1}};
constexpr StopArrival kRoute4Arrivals[] = {{2, 0}, {3, 0}, {4, 0}, {5, 0}, {7, 0}, {0, 1},
                                           {1, 1}, {2, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}};
// Route r is found at r - 1; the ferries, routes 5 and 6, have no row here, so FillCoachLines
// takes routes 1 to 4 only.
constexpr std::span<const StopArrival> kArrivals[4] = {kRoute1Arrivals, kRoute2Arrivals,
                                                       kRoute3Arrivals, kRoute4Arrivals};

constexpr int32_t kCapitalDepartures = 9;  // double-hours 1 to 9
// The list holds nine departures of each capital line first, entries 0 to 17, so the coach lines
// are 18 and 19.
constexpr int32_t kFirstCoachEntry = 2 * kCapitalDepartures;

// The double-hour's name; nothing outside 0 to 11.
std::string HourName(int32_t h) {
  return h >= 0 && h < 12 ? kDoubleHours[h] : "";
}

std::string StopLine(int32_t number, const char* stop) {
  return std::to_string(number) + "." + stop;
}

// The stations where a coach of the line leaves in the double-hour before the current one.
bool LeftAnHourAgo(int32_t kind, int32_t station) {
  switch (kind) {
    case 3:
      return station == 3 || station == 6 || station == 7 || station == 8 || station == 11;
    case 4:
      return station == 1 || station == 9 || station == 10 || station == 13;
    default:
      return false;
  }
}

uint8_t CurrentDoubleHour() {
  // Without a scene the hour counts as 0, which ShowLine turns into double-hour 1.
  return SceneCtrl ? SceneCtrl->gameHour : 0;
}

}  // namespace

TVorn_CartSchedule::TVorn_CartSchedule() {
  SetBounds(290, 85, 260, 350);
  SetBorderWidth(8);
  UseFrameSet2();
  Picture = FindKitPicture("add010");
  LineList = std::make_unique<TVorn_CartSchedulePop>();
  LineList->OnPick = [this](int32_t entry) { ChooseEntry(entry); };
  ArrowButton = MakeTravelButton(this, "ivt005", {200, 46, 217, 66},
                                 [this] { LineList->PopupAt(Left + 94, Top + 73); });
  CloseButton = MakeTravelButton(this, "cls002", {223, 5, 239, 21}, [this] { Close(); });
  UpButton = MakeTravelButton(this, "scr007", {230, 140, 242, 152}, [this] { ScrollUp(); });
  DownButton = MakeTravelButton(this, "scr008", {230, 318, 242, 330}, [this] { ScrollDown(); });
  Thumb = new Twb_ScrollButton(this);
  Thumb->SetBounds(231, kThumbTop, 10, 10);
  Thumb->Picture = FindKitPicture("scr005");
  Thumb->Orientation = 1;
  Thumb->MinPos = kThumbTop;
  Thumb->MaxPos = kThumbBottom;
  Thumb->OnMove = [this] { TrackThumb(); };
}

TVorn_CartSchedule::~TVorn_CartSchedule() {
  RemoveTravelLists(*this);
}

void TVorn_CartSchedule::Open(int32_t station) {
  Station = station;
  std::vector<std::string> entries;
  if (AtPort()) {
    // Set here because ShowLine leaves Highlight alone for a ferry: station 14 lights the first
    // stop, 15 and 16 the second.
    Highlight = station == 14 ? 1 : 2;
    ShowLine(5);
    entries = {FindCartLine(5)->name, FindCartLine(6)->name};
  } else {
    for (int32_t route = 1; route <= 2; ++route) {
      for (int32_t h = 1; h <= kCapitalDepartures; ++h)
        entries.push_back(std::string(FindCartLine(route)->name) + "(" + HourName(h) + ")");
    }
    // Route 4 goes before route 3: entry 18 becomes kind 3, which ShowLine maps to route 4, and
    // entry 19 becomes kind 4 for route 3.
    entries.push_back(FindCartLine(4)->name);
    entries.push_back(FindCartLine(3)->name);
  }
  LineList->SetEntries(std::move(entries));
  ResetScroll();
  ShowModalForm(this);
}

void TVorn_CartSchedule::ChooseEntry(int32_t entry) {
  // At a port entries 0 and 1 are the ferries, kinds 5 and 6; elsewhere the same numbers are
  // capital departures.
  if (AtPort() && (entry == 0 || entry == 1)) {
    ShowLine(entry + 5);
  } else if (entry == kFirstCoachEntry || entry == kFirstCoachEntry + 1) {
    ShowLine(entry - 15);
  } else {
    ShowTimed(entry);
  }
}

void TVorn_CartSchedule::FillCoachLines(int32_t route, int32_t h) {
  const CartLine& line = *FindCartLine(route);
  const std::span<const StopArrival> arrivals = kArrivals[route - 1];
  StopLines.clear();
  TimeLines.clear();
  // Stops and times are pushed in pairs, as Paint indexes both by the length of StopLines; the
  // shorter table ends the list.
  for (size_t k = 0; k < arrivals.size() && k < line.stations.size(); ++k) {
    StopLines.push_back(StopLine(int32_t(k) + 1, line.stations[k]));
    // The callers' limits keep the hour within 11: a capital line leaves by 9 and adds at most 2,
    // a coach by 10 and adds at most 1.
    TimeLines.push_back("约 " + HourName(h + arrivals[k].hours) + "时 " +
                        std::to_string(arrivals[k].eighth) + " 刻");
  }
  Highlight = StationPositionOnLine(Station, route);
  Shown = route;
}

void TVorn_CartSchedule::ShowTimed(int32_t entry) {
  if (entry < 0 || entry >= kFirstCoachEntry) return;
  const bool first = entry < kCapitalDepartures;
  // Entry 9 gives 9 - 8 = 1, so both lines count their departures from double-hour 1 to 9.
  const int32_t h = first ? entry + 1 : entry - (kCapitalDepartures - 1);
  Title = std::string(first ? "京华上行" : "京衡下行") + "(" + HourName(h) + ")";
  Note = kCapitalNote;
  FillCoachLines(first ? 1 : 2, h);
  ResetScroll();
}

void TVorn_CartSchedule::ShowLine(int32_t kind) {
  const int32_t c = CurrentDoubleHour();
  if (kind == 3 || kind == 4) {
    const int32_t route = kind == 3 ? 4 : 3;
    Title = FindCartLine(route)->name;
    Note = kCoachNote;
    int32_t h = c;
    // The step back comes before the wrap: at double-hour 11 a station where a coach left an hour
    // ago shows the departure of 10, the others show that of 1, and a step from 1 to 0 also
    // becomes 1.
    if (h > 0 && LeftAnHourAgo(kind, Station)) --h;
    if (h == 0 || h > 10) h = 1;
    FillCoachLines(route, h);
  } else if (kind == 5 || kind == 6) {
    const CartLine& line = *FindCartLine(kind);
    Title = line.name;
    Note = kFerryNote;
    // Double-hours 0 and 11 have no ferry, so the times of double-hour 1 are shown.
    const std::string hour = "约 " + HourName(c == 0 || c == 11 ? 1 : c) + "时";
    // The far port's second eighth: one later towards the south port.
    const bool southern = Station == 15 || (Station == 14 && kind == 6);
    const char* eighths[2] = {"0,4", southern ? "3,7" : "3,6"};
    // Double-hour 10 has one sailing, so only the first time of each pair remains.
    if (c == 10) eighths[0] = "0", eighths[1] = "3";
    StopLines = {StopLine(1, line.stations[0]), StopLine(2, line.stations[1])};
    TimeLines = {hour + eighths[0] + "刻", hour + eighths[1] + "刻"};
    Shown = kind;
  } else {
    return;
  }
  ResetScroll();
}

void TVorn_CartSchedule::ResetScroll() {
  FirstLine = 0;
  PlaceThumb();
}

void TVorn_CartSchedule::PlaceThumb() {
  const int32_t hidden = LineCount() - kShownLines;
  Thumb->Top =
      hidden <= 0 ? kThumbTop : kThumbTop + (kThumbBottom - kThumbTop) * FirstLine / hidden;
}

void TVorn_CartSchedule::ScrollUp() {
  if (FirstLine <= 0) return;
  --FirstLine;
  PlaceThumb();
}

void TVorn_CartSchedule::ScrollDown() {
  if (FirstLine >= LineCount() - kShownLines) return;
  ++FirstLine;
  PlaceThumb();
}

void TVorn_CartSchedule::TrackThumb() {
  const int32_t hidden = LineCount() - kShownLines;
  if (hidden <= 0) return;
  // The inverse of PlaceThumb, rounded down: with 3 hidden lines a thumb at 230 gives 3 * 72 / 142
  // = 1, and the last position needs the thumb at 300.
  FirstLine = hidden * (Thumb->Top - kThumbTop) / (kThumbBottom - kThumbTop);
}

void TVorn_CartSchedule::Close() {
  CloseTravelWindow(*this, CartSchedule);
}

void TVorn_CartSchedule::Paint() {
  DrawKitPicture(Picture, Left, Top, false);
  const int32_t track = FindKitPicture("scr004");
  DrawKitPictureRect(track, Left + 239, Top + 165, Rect{0, 0, 10, 40}, false);
  DrawKitPictureRect(track, Left + 239, Top + 205, Rect{0, 180, 10, 296}, false);
  const int32_t frame = FindKitPicture("yes003");
  DrawKitPictureRect(frame, Left + 90, Top + 48, Rect{0, 0, 106, 32}, false);
  DrawKitPictureRect(frame, Left + 196, Top + 48, Rect{124, 0, 158, 32}, false);
  const auto text = [this](int32_t size, int32_t x, int32_t y, const std::string& line,
                           uint16_t colour, int32_t width) {
    DrawKitText(size, Left + x, Top + y, 1, line, 18, width, 0, colour, 0);
  };
  text(2, 64, 15, AtPort() ? "渡轮时刻表" : "马车时刻表", colour::kYellow, Width);
  text(1, 20, 56, "查询路线", colour::kYellow, Width);
  text(1, 101, 56, Title, colour::kCyan, Width);
  text(1, 15, 85, Note, colour::kWhite, 240);
  if (Shown != 0) text(1, 145, 130, "到站时间", colour::kYellow, Width);
  for (int32_t i = 0; i < kShownLines && FirstLine + i < LineCount(); ++i) {
    const size_t line = size_t(FirstLine + i);
    // Highlight counts from 1, so 0 matches no line and none is red.
    const uint16_t colour = int32_t(line) + 1 == Highlight ? colour::kRed : colour::kCyan;
    text(1, 15, 160 + 25 * i, StopLines[line], colour, Width);
    text(1, 135, 160 + 25 * i, TimeLines[line], colour, Width);
  }
}

void OpenCartSchedule(int32_t station) {
  if (MakeTravelWindow(CartSchedule)) CartSchedule->Open(station);
}
