/*
 * Fills one list window from message fields or from built-in menu tables and then shows it.
 * ShowServerList picks a builder by code and sub-code. A list builder first writes a ListLook
 * through Apply, then installs the click and hover procedures, adds the lines and calls ShowForm;
 * steps such as revealing buttons or setting the line height come after that call. What a
 * procedure needs later travels with the line, as a number in Values and a string in Texts2.
 * SchoolNamePrompt stands apart: it opens a text input form and leaves the list alone.
 */
#include "windows/chat/lists/server_lists.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "base/errors.h"
#include "base/item_table.h"
#include "net/msg_fields.h"
#include "ui/kit_records.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/men_port.h"
#include "ui/ports/role_port.h"
#include "ui/ports/sea_port.h"
#include "ui/ports/shell_port.h"
#include "ui/ports/society_port.h"
#include "ui/text_input_form.h"
#include "ui/vorn_scroll.h"
#include "ui/wb_dialog_buttons.h"
#include "windows/chat/lists/card_packages.h"
#include "windows/chat/lists/child_lists.h"
#include "windows/chat/lists/list_options.h"
#include "windows/chat/lists/notice_lists.h"
#include "windows/chat/lists/sect_lists.h"
#include "windows/chat/lists/vorn_form.h"
#include "world/role/rules/item_rules.h"

namespace {

// 16-bit colours with five bits of red, six of green and five of blue: 0xF800 is full red, 0x001F
// full blue, and 0x07FF fills green and blue for cyan.
constexpr uint16_t kCyan = 0x07FF, kYellow = 0xFFE0, kDark = 0x0841, kBlue = 0x001F,
                   kOrange = 0xFE04, kPink = 0xF81F, kGreen = 0x0540, kRed = 0xF800, kNavy = 0x0015,
                   kWhite = 0xFFFF;
// Must be tested before a position is narrowed to an unsigned type; cast to uint8_t, -1 would turn
// into position 255.
constexpr int32_t kKeep = -1;
// Passed to ShowForm: the column lists use kListMode, the menus and short texts kTextMode.
constexpr uint8_t kTextMode = 1, kListMode = 2;

struct ListBounds {
  int32_t left = 0, top = 0, width = 0, height = 0;
};

// The settings a kind writes after the bounds; kKeep leaves a position as the reset left it.
struct ListLook {
  // The looks below are filled by position, so the order of these fields matters: a field inserted
  // in the middle shifts the values after it. A shorter initialiser leaves the rest at these
  // defaults, as kNotices does with bounds and picture alone.
  ListBounds bounds;
  // Null leaves the list's current background picture in place.
  const char* picture = nullptr;
  const char* title = "";
  uint16_t titleColor = kBlue;
  bool largeTitle = false;
  int32_t titleLeft = kKeep, titleTop = kKeep;
  // An empty header leaves both the text and its colour on the list untouched; its position is
  // still written unless it is kKeep.
  const char* header1 = "";
  uint16_t header1Color = kYellow;
  int32_t header1Left = kKeep, header1Top = kKeep;
  const char* header2 = "";
  uint16_t header2Color = kYellow;
  int32_t header2Left = kKeep, header2Top = kKeep;
  int32_t lineLeft = 0;
  uint16_t lineColor = kBlue;
  bool hover = true;
};

// Copies a look onto the list before the lines are added. Title, title colour and size, line
// position, line colour and hover are written unconditionally, while picture, headers and
// positions can be skipped. A builder that derives something from the window's bounds, or makes
// its title from data, has to do so after this call.
void Apply(TVorn_Form& list, const ListLook& look) {
  list.SetBounds(look.bounds.left, look.bounds.top, look.bounds.width, look.bounds.height);
  if (look.picture) list.BackPictureName = look.picture;
  list.Title = look.title;
  list.TitleColor = look.titleColor;
  list.LargeTitle = look.largeTitle;
  // Positions narrow to uint8_t here, so a look must stay within 0 to 255; a left of 300 would
  // wrap to 44. The second header's top is the exception, with 16 bits.
  if (look.titleLeft != kKeep) list.TitleLeft = uint8_t(look.titleLeft);
  if (look.titleTop != kKeep) list.TitleTop = uint8_t(look.titleTop);
  if (*look.header1) {
    list.Subtitle = look.header1;
    list.SubtitleColor = look.header1Color;
  }
  if (look.header1Left != kKeep) list.SubtitleLeft = uint8_t(look.header1Left);
  if (look.header1Top != kKeep) list.SubtitleTop = uint8_t(look.header1Top);
  if (*look.header2) {
    list.Note = look.header2;
    list.NoteColor = look.header2Color;
  }
  if (look.header2Left != kKeep) list.NoteLeft = uint8_t(look.header2Left);
  if (look.header2Top != kKeep) list.NoteTop = uint16_t(look.header2Top);
  list.LineLeft = uint8_t(look.lineLeft);
  list.LineColor = look.lineColor;
  list.HoverHighlight = look.hover;
}

// `format` must hold exactly one %s conversion. Widths count bytes, not characters: "%-16s" with
// "abc" adds 13 spaces, while a multi-byte character uses up several of the 16. Results longer
// than 255 bytes are cut off.
std::string Format(const char* format, const std::string& text) {
  char buffer[256];
  std::snprintf(buffer, sizeof buffer, format, text.c_str());
  return buffer;
}

// Widening to int64_t makes a uint8_t field print as a number and not as a character: 7 gives "7".
std::string Number(int64_t value) {
  return std::to_string(value);
}

// Pushes one entry to Values and one to Texts2 for the line, so a line's index finds its number
// and second text as well. Adding a line to the list directly would shift both against the text.
void AddLine(TVorn_Form& list, const std::string& text, int32_t value,
             const std::string& text2 = {}) {
  list.AddLine(text);
  list.Values.push_back(value);
  list.Texts2.push_back(text2);
}

void AddLines(TVorn_Form& list, std::initializer_list<const char*> lines) {
  for (const char* line : lines) AddLine(list, line, 0);
}

// One of the two extra buttons: its place and its click.
struct ListButton {
  int32_t left = 0, top = 0;
  // May be empty, as for the second button of WarningMenu, which is not revealed there.
  TNotifyEvent click;
};

// Places and wires the two extra buttons.
void PlaceButtons(TVorn_Form& list, const ListButton& first, const ListButton& second) {
  // Sets places and clicks without making the buttons visible; a builder calls this before
  // ShowForm and ShowButtons after it.
  list.OkButton->SetLeft(first.left).SetTop(first.top);
  list.OnOk = first.click;
  list.CancelButton->SetLeft(second.left).SetTop(second.top);
  list.OnCancel = second.click;
}

// After showing: the first button (and the second with `both`) appears; `hideClose` hides the
// close button.
void ShowButtons(TVorn_Form& list, bool both, bool hideClose) {
  // Leaves the second button and the close button as they are when `both` or `hideClose` is false,
  // so it can't be used to undo an earlier call.
  list.OkButton->SetVisible(true);
  if (both) list.CancelButton->SetVisible(true);
  if (hideClose) list.CloseButton->SetVisible(false);
}

ListProcedure Option(ListOption option) {
  return ListOptionProcedure(option);
}

// The closure holds the list by reference and is stored in that same list, so it must not be kept
// anywhere that outlives the list.
ListProcedure TalkToLinePlayer(TVorn_Form& list) {
  return [&list](int32_t line) { list.TalkToLinePlayer(line); };
}
ListProcedure TalkToLinePlayer2(TVorn_Form& list) {
  return [&list](int32_t line) { list.TalkToLinePlayer2(line); };
}
// A procedure of this list that acts on the list itself.
ListProcedure On(TVorn_Form& list, void (*procedure)(TVorn_Form&, int32_t)) {
  // Binds the list to a two-argument procedure so that it fits the one-argument slots OnChoose and
  // OnHover.
  return [&list, procedure](int32_t line) { procedure(list, line); };
}

TNotifyEvent CloseClick(TVorn_Form& list) {
  return [&list] { list.CloseList(); };
}

// ---- Server lists ----

const ListLook kBounty{{290, 85, 260, 350},
                       "add010",
                       "悬赏名单",
                       kCyan,
                       true,
                       kKeep,
                       kKeep,
                       "姓名",
                       kYellow,
                       48,
                       kKeep,
                       "累积悬赏金额",
                       kYellow,
                       128,
                       kKeep,
                       10,
                       kWhite,
                       false};

// Derives a single-column look from the bounty list's, keeping its bounds, picture and colours.
// Clearing header2 makes Apply skip the amount heading.
ListLook GmLook(const char* title) {
  ListLook look = kBounty;
  look.title = title;
  look.header1Left = 64;
  look.header2 = "";
  look.lineLeft = 26;
  return look;
}

// Reads name and amount pairs until the data ends. No option procedure is installed, so the lines
// are for reading.
void BountyList(TVorn_Form& list, MsgFieldReader& data) {
  Apply(list, kBounty);
  while (!data.AtEnd()) {
    const std::string name = data.TextL1();
    const int32_t amount = data.Int();
    // The amount is right-aligned in nine places after the 16-place name and two spaces, so 1500
    // becomes five spaces and "1500" and the digits line up.
    AddLine(list, Format("%-16s", name) + "  " + Format("%9s", Number(amount)), 0);
  }
  list.ShowForm(kListMode);
}

// Serves two messages with the same layout, a run of names. With `gameMasters` the names are
// filtered and get no choose procedure; without it every name is listed and choosing one goes to
// TalkToLinePlayer.
void NameList(TVorn_Form& list, MsgFieldReader& data, const char* title, bool gameMasters) {
  Apply(list, GmLook(title));
  if (!gameMasters) list.OnChoose = TalkToLinePlayer(list);
  while (!data.AtEnd()) {
    const std::string name = data.TextL1();
    KitPlayer player;
    // The id is looked at only after the lookup has filled `player`. Ids 100 and 300 pass, 99 and
    // 301 don't, and a name that isn't found is dropped. The name has already been read, so
    // skipping keeps the reader at the next record.
    if (gameMasters &&
        (!Reach<MenPort>().FindPlayerByName(name, player) || player.id < 100 || player.id > 300)) {
      continue;
    }
    AddLine(list, name, 0);
  }
  list.ShowForm(kListMode);
}

// Indexed by kind minus 1; the range check in ShipEquipment has to match the number of names here.
constexpr const char* kShipKindNames[] = {"小艇", "快艇",       "虎级战船", "龙级战船",
                                          "楼船", "铁甲大战船", "幽灵快艇", "爆炸船"};

void ShipEquipment(TVorn_Form& list, MsgFieldReader& data) {
  const uint8_t kind = data.Byte();
  // An unknown kind returns before Apply, so the list keeps its former state and isn't shown. The
  // check also guards the name lookup: kind 1 reads entry 0, kind 8 entry 7.
  if (kind < 1 || kind > 8) return;
  const std::string shipName = data.TextL1();
  Apply(list, ListLook{{350, 45, 335, 436},
                       "seaf06",
                       "",
                       kCyan,
                       false,
                       16,
                       46,
                       "船上装备",
                       kYellow,
                       48,
                       kKeep,
                       "耐久度",
                       kYellow,
                       232,
                       kKeep,
                       46,
                       kWhite,
                       false});
  // Set after Apply, which writes the look's empty title. The text is composed from the message,
  // and a ListLook holds just a pointer to its title.
  list.Title = Format("%-14s", kShipKindNames[kind - 1]) + shipName;
  const TVorn_ScrollBar& bar = *list.ScrollBar;
  // Uses the list's Left and Top, so it has to follow Apply. `bar` is the very scroll bar being
  // moved; its old Top, Width and Height are read before the call changes them.
  list.ScrollBar->SetBounds(list.Left - 53, list.Top + bar.Top + 25, bar.Width, bar.Height - 40);
  PlaceButtons(list, {80, 385, ListOptionButton(ListOption::kConfirmShipPurchase)},
               {200, 385, ListOptionButton(ListOption::kBackToShipyard)});
  while (!data.AtEnd()) {
    // The first byte of each three-byte record isn't shown, but must be read to reach the
    // equipment and durability bytes.
    data.Byte();
    const uint8_t equipment = data.Byte();
    const uint8_t durability = data.Byte();
    AddLine(list,
            Format("%-25s", Reach<SeaPort>().ShipEquipmentName(equipment)) +
                Format("%4s", Number(durability)),
            0);
  }
  list.ShowForm(kListMode);
  ShowButtons(list, true, true);
}

// Both variants read the same records. The apprentice list keeps those whose `formal` byte is 0
// and leads to ExpelTrainee; the member list keeps formal and informal members alike and marks the
// informal ones.
void SchoolMembers(TVorn_Form& list, MsgFieldReader& data, bool apprentices) {
  Reach<ChatPort>().ClearPendingListRequest();
  Apply(list, ListLook{{150, 50, 570, 449},
                       "lote06",
                       apprentices ? "门派见习生名单" : "门派成员名单",
                       kDark,
                       true,
                       kKeep,
                       24,
                       "姓名            师承师父            位阶封号",
                       kYellow,
                       64,
                       55,
                       "",
                       kYellow,
                       kKeep,
                       kKeep,
                       30,
                       kWhite,
                       true});
  if (apprentices) {
    // Choosing a trainee raises a question about that line, so the list has to stay open behind
    // it.
    list.CloseOnChoose = false;
    list.OnChoose = On(list, ExpelTrainee);
  } else {
    list.OnChoose = TalkToLinePlayer2(list);
  }
  while (!data.AtEnd()) {
    const int32_t id = data.Int();
    const std::string master = data.TextL1();
    const uint8_t formal = data.Byte();
    KitPlayer player;
    // The name and rank title come from the player record, not from the message, so an id that
    // isn't found can't be shown and is skipped. The three fields are read before this test to
    // keep the records aligned.
    if (!Reach<MenPort>().FindPlayerById(id, player) || (apprentices && formal != 0)) continue;
    std::string line = Format("%-20s", player.name) + Format("%-20s", master) + player.rankTitle;
    if (!apprentices && formal == 0) line += "(见习生)";
    // The player's id is stored for the apprentice list alone; member lines carry 0.
    AddLine(list, line, apprentices ? id : 0);
  }
  list.ShowForm(kListMode);
}

// Takes names and ranks from the message itself, so a member whose player record isn't found still
// gets a line, unlike in SchoolMembers.
void SchoolRoster(TVorn_Form& list, MsgFieldReader& data) {
  Apply(list, ListLook{{285, 85, 295, 326},
                       "cwugon2",
                       "门派人员清单",
                       kDark,
                       true,
                       kKeep,
                       24,
                       "姓名          位阶封号",
                       kBlue,
                       64,
                       55,
                       "(※见习生)",
                       kWhite,
                       176,
                       72,
                       30,
                       kDark,
                       true});
  list.OnHover = On(list, ShowOnlineMark);
  list.OnChoose = TalkToLinePlayer2(list);
  // The leading word is read just to get past it; the loop runs until the data ends and needs no
  // count.
  data.Word();
  while (!data.AtEnd()) {
    const std::string name = data.Field(17);
    const std::string rank = data.Field(9);
    const uint8_t formal = data.Byte();
    KitPlayer player;
    const bool known = Reach<MenPort>().FindPlayerByName(name, player);
    // A found player's line stores its own 1-based number, the others 0. The size is taken before
    // the line is added, so the first line gets 0 + 1 = 1.
    AddLine(list, Format("%-18s", name) + rank + (formal == 0 ? "(※)" : ""),
            known ? int32_t(list.Lines.size()) + 1 : 0);
  }
  list.ShowForm(kListMode);
}

// The goods lists: a sorted work list, its scroll bar on the right.
void GoodsWindow(TVorn_Form& list, int32_t left) {
  // Shared by SchoolGoods and MedicineBox, which differ in the left edge and in the procedures
  // they install afterwards.
  Apply(list, ListLook{{left, 85, 411, 368},
                       "get003",
                       "按右键可输入数量",
                       kOrange,
                       false,
                       kKeep,
                       22,
                       "",
                       kYellow,
                       kKeep,
                       kKeep,
                       "",
                       kYellow,
                       kKeep,
                       kKeep,
                       45,
                       kWhite,
                       true});
  // Left and right choice both keep the window open, so several goods can be taken in a row.
  list.CloseOnChoose = list.CloseOnRightChoose = false;
  list.ScrollBar->SetBounds(361, list.ScrollBar->Top, 15, list.Height - 87);
}

struct SortedLine {
  // The key decides the order and isn't displayed; `text2` and `value` end up in the list's Texts2
  // and Values.
  std::string key, text, text2;
  int32_t value = 0;
};

// Sorts the caller's vector in place by comparing keys as text. That matches numeric order because
// the keys are zero-padded: "00009" sorts before "00010", whereas "9" would sort after "10". Equal
// keys keep the order they arrived in.
void AddSorted(TVorn_Form& list, std::vector<SortedLine>& lines) {
  std::stable_sort(lines.begin(), lines.end(),
                   [](const SortedLine& a, const SortedLine& b) { return a.key < b.key; });
  for (const SortedLine& line : lines) AddLine(list, line.text, line.value, line.text2);
}

void SchoolGoods(TVorn_Form& list, MsgFieldReader& data) {
  GoodsWindow(list, 340);
  // Without this right the goods can still be viewed and hovered, but no take procedure is
  // installed. SchoolGoodsMenu words its second entry by the same test.
  if (Reach<SocietyPort>().MayHandOutSchoolGoods()) {
    list.OnChoose = Option(ListOption::kTakeOneSectGood);
    list.OnRightChoose = Option(ListOption::kAskSectGoodCount);
  }
  list.OnHover = Option(ListOption::kShowSectGoodTip);
  // Here the count governs the loop, so bytes after the last counted record are ignored and 0
  // shows an empty list. The records are collected first, so data that ends too soon throws before
  // a line has been added.
  const uint16_t count = data.Word();
  std::vector<SortedLine> lines;
  for (uint16_t i = 0; i < count; ++i) {
    const uint16_t item = data.Word();
    const uint16_t value = data.Word();
    const uint8_t kind = data.Byte();
    const uint16_t amount = data.Word();
    char key[32];
    // Orders by item, then value, kind and amount. Item 12, value 3, kind 1, amount 40 gives
    // "000120000300100040". The widths cover the largest 16-bit and 8-bit values, so the key has
    // 18 digits and fits the buffer.
    std::snprintf(key, sizeof key, "%.5d%.5d%.3d%.5d", item, value, kind, amount);
    // The second text packs what identifies the stack, "12@3@1" for item 12, value 3, kind 1,
    // while the line's number holds the amount.
    lines.push_back({key, Format("%-20s", ItemName(item)) + "X " + Number(amount),
                     Number(item) + "@" + Number(value) + "@" + Number(kind), amount});
  }
  AddSorted(list, lines);
  list.ShowForm(kListMode);
  list.MoveScrollBar(-2, -28);
}

// Also the starting point for WarningList, which copies it and changes the title and headers; a
// new size or picture here affects both windows.
const ListLook kPardon{{175, 85, 500, 379},
                       "sghost01",
                       "请选择要特赦的人",
                       kDark,
                       true,
                       kKeep,
                       kKeep,
                       "姓名           处罚项目          尚余时间",
                       kYellow,
                       64,
                       kKeep,
                       "",
                       kYellow,
                       kKeep,
                       kKeep,
                       15,
                       kWhite,
                       true};

void PardonList(TVorn_Form& list, MsgFieldReader& data) {
  static constexpr const char* kPenalties[] = {"", "关监狱", "无法学习武功", "无法使用门频"};
  Apply(list, kPardon);
  // PardonMember asks for confirmation, so the list must survive the choice.
  list.CloseOnChoose = false;
  list.OnChoose = On(list, PardonMember);
  data.Word();
  while (!data.AtEnd()) {
    const int32_t id = data.Int();
    const std::string name = data.Field(17);
    const uint8_t penalty = data.Byte();
    const uint8_t minutes = data.Byte();
    // A penalty above 3 falls back to entry 0, the blank name, so an unexpected byte can't index
    // past the table. The member's id goes with the line for PardonMember.
    AddLine(list,
            Format("%-20s", name) + Format("%-20s", kPenalties[penalty <= 3 ? penalty : 0]) +
                Format("%-4s", Number(minutes)) + "分",
            id);
  }
  list.ShowForm(kListMode);
}

void WarningList(TVorn_Form& list, MsgFieldReader& data) {
  ListLook look = kPardon;
  look.title = "门派警告黑名单";
  look.titleTop = 20;
  look.header1 = "姓名           警告函数量        同意开除票数 /";
  look.header1Top = 50;
  // Continues the first header on a second row: header1 ends in "/" at top 50, and this text names
  // the figure after the slash at top 70.
  look.header2 = "      师辈们本日最高上线人数";
  look.header2Left = 250;
  look.header2Top = 70;
  Apply(list, look);
  list.CloseOnChoose = false;
  list.OnChoose = On(list, VoteExpel);
  // Kept for the whole list: it is the figure after the slash on every line. The word after it is
  // skipped.
  const uint16_t elders = data.Word();
  data.Word();
  while (!data.AtEnd()) {
    const int32_t id = data.Int();
    const std::string name = data.Field(17);
    const uint8_t warnings = data.Byte();
    const uint16_t votes = data.Word();
    const uint8_t mayVote = data.Byte();
    // With 3 votes and 7 elders the line ends in "3/7". The second text is "1" when the message
    // lets the player vote on this member and "0" otherwise; the number is the member's id.
    AddLine(list,
            Format("%-20s", name) + Format("%7s", "") + Format("%-13s", Number(warnings)) +
                Format("%6s", Number(votes)) + "/" + Number(elders),
            id, mayVote != 0 ? "1" : "0");
  }
  list.ShowForm(kListMode);
}

void PenaltyList(TVorn_Form& list, MsgFieldReader& data) {
  // The position in this table is the bit number in the penalties byte, so the order must not
  // change.
  static constexpr const char* kNames[] = {"PK 值", "同门相残", "不准吃荤", "煞气", "善恶值"};
  Apply(list, ListLook{{175, 85, 500, 379},
                       "sghost01",
                       "将被处罚的名单",
                       kDark,
                       true,
                       kKeep,
                       kKeep,
                       "姓名            处罚项目",
                       kYellow,
                       68,
                       kKeep,
                       "",
                       kYellow,
                       kKeep,
                       kKeep,
                       20,
                       kWhite,
                       false});
  list.ScrollBar->SetBounds(list.Width - 25, 70, 15, list.Height - 110);
  // The decision covers the list as a whole, so it hangs on two buttons and no choose procedure is
  // installed.
  PlaceButtons(list, {170, 330, [&list] { ConfirmPunishList(list); }},
               {290, 330, CloseClick(list)});
  data.Word();
  while (!data.AtEnd()) {
    data.Int();
    const std::string name = data.Field(17);
    const uint8_t penalties = data.Byte();
    std::string joined;
    // Joins the names of the set bits with commas: 5 is binary 00101, bits 0 and 2, giving "PK
    // 值,不准吃荤". Bits 5 to 7 are ignored, and 0 leaves the name alone on the line.
    for (int bit = 0; bit < 5; ++bit) {
      if (!(penalties & (1 << bit))) continue;
      if (!joined.empty()) joined += ",";
      joined += kNames[bit];
    }
    AddLine(list, Format("%-18s", name) + joined, 0);
  }
  list.ShowForm(kListMode);
  ShowButtons(list, true, true);
}

// A date-time as days since 1899-12-30, "yyyy/m/d , hh:mm:ss"; empty outside years 1 to 9999.
std::string FormatDateTime(double value) {
  // -693593 is 1 January of year 1 and 2958466 is 1 January of year 10000. Rejecting infinities,
  // NaN and huge values first also keeps the conversions to integers below defined.
  if (!std::isfinite(value) || value < -693593.0 || value >= 2958466.0) return {};
  // Rounding down, not towards zero, keeps the time part positive before the epoch: -1.25 splits
  // into day -2 and 0.75 of a day, which is 18:00.
  const double wholeDays = std::floor(value);
  int64_t seconds = std::llround((value - wholeDays) * 86400.0);
  // Rounding can yield a full 86400 seconds. 1.999999 has 86399.91 seconds, rounded to 86400, so
  // the day moves on to 2 and the time becomes 00:00:00.
  int64_t days = int64_t(wholeDays) + seconds / 86400;
  seconds %= 86400;
  // Civil date from days since 1970-01-01.
  days -= 25569;
  // Moves the origin to 1 March of year 0. With years starting in March the leap day falls at the
  // end of a year, so month lengths follow one pattern. 1970-01-01 enters as 0 and becomes 719468.
  days += 719468;
  // The calendar repeats after 400 years, or 146097 days. 719468 lies in era 4, with 135080 days
  // left over in `doe`.
  const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
  const int64_t doe = days - era * 146097;
  // Takes out the leap days before dividing by 365, so the last day of a leap year stays in its
  // year. 135080 gives year 369 of the era and, below, day 306 of that year.
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  // Months count from March as 0, and five months in a row from March span 153 days. Day 306 gives
  // month 10, which is January, and day 1.
  const int64_t mp = (5 * doy + 2) / 153;
  const int64_t day = doy - (153 * mp + 2) / 5 + 1;
  const int64_t month = mp < 10 ? mp + 3 : mp - 9;
  // January and February belong to the year that began the March before, hence the extra 1: 369 +
  // 4 * 400 + 1 = 1970.
  const int64_t year = yoe + era * 400 + (month <= 2 ? 1 : 0);
  char text[128];
  std::snprintf(text, sizeof text, "%lld/%lld/%lld , %.2lld:%.2lld:%.2lld", (long long)year,
                (long long)month, (long long)day, (long long)(seconds / 3600),
                (long long)(seconds / 60 % 60), (long long)(seconds % 60));
  return text;
}

void PregnancyDates(TVorn_Form& list, MsgFieldReader& data) {
  Apply(list, ListLook{{300, 180, 264, 180},
                       "cwugon7",
                       "",
                       kBlue,
                       false,
                       kKeep,
                       kKeep,
                       "",
                       kYellow,
                       kKeep,
                       kKeep,
                       "",
                       kYellow,
                       kKeep,
                       kKeep,
                       15,
                       kBlue,
                       false});
  // Both values are read before the first line is added, so data that is too short leaves no
  // half-filled text. A date outside the accepted range shows as a blank line under its caption.
  const double start = data.Real();
  const double due = data.Real();
  AddLine(list, "怀孕开始的时间_", 0);
  AddLine(list, FormatDateTime(start), 0);
  AddLine(list, "", 0);
  AddLine(list, "预产期_", 0);
  AddLine(list, FormatDateTime(due), 0);
  list.ShowForm(kTextMode);
  list.SetTextTop(20);
}

// ---- Fixed menus ----

// What a fixed menu installs as its option procedure, made for the list.
using MenuProcedure = std::function<ListProcedure(TVorn_Form&)>;

// These three helpers put off making the procedure until a menu is shown, because the menu table
// is built once and doesn't know the list. This one needs no list, so it ignores the argument.
MenuProcedure ByLink(ListOption option) {
  return [option](TVorn_Form&) { return Option(option); };
}
// For procedures that act on the list: the list passed in when the menu is shown is the one bound.
MenuProcedure OnList(void (*procedure)(TVorn_Form&, int32_t)) {
  return [procedure](TVorn_Form& list) { return On(list, procedure); };
}
MenuProcedure Plain(void (*procedure)(int32_t)) {
  return [procedure](TVorn_Form&) { return ListProcedure(procedure); };
}

// One row of the menu table. The lines carry no number or second text of their own, so the
// procedure tells the choices apart by line index, and reordering `lines` changes what a choice
// means.
struct FixedMenu {
  ListLook look;
  std::vector<const char*> lines;
  MenuProcedure procedure;
  int32_t lineHeight = 0;  // set after showing when not 0
  int32_t textTop = 0;
};

const ListLook kNotices{{302, 228, 196, 144}, "add004"};
const ListLook kBox{{290, 115, 274, 184},
                    "cwugon1",
                    "",
                    kBlue,
                    true,
                    kKeep,
                    kKeep,
                    "",
                    kYellow,
                    kKeep,
                    kKeep,
                    "",
                    kYellow,
                    kKeep,
                    kKeep,
                    89};
const ListLook kMidwife{{280, 100, 290, 340}, "Child02", "产婆功能", kPink, true};
const ListLook kMonths{{290, 160, 238, 200}, "add003", "请选择要转的月数", kDark};

// Takes the look by value, so the shared base such as kBox or kMidwife stays unchanged while
// bounds and picture are reused.
ListLook Titled(ListLook look, const char* title, uint16_t colour, bool large) {
  look.title = title;
  look.titleColor = colour;
  look.largeTitle = large;
  return look;
}

// Line height and text top are set after ShowForm; 0 in the table skips the call and leaves what
// the list has at that point.
void ShowFixedMenu(TVorn_Form& list, const FixedMenu& menu) {
  Apply(list, menu.look);
  list.OnChoose = menu.procedure(list);
  for (const char* line : menu.lines) AddLine(list, line, 0);
  list.ShowForm(kTextMode);
  if (menu.lineHeight) list.SetLineHeight(uint8_t(menu.lineHeight));
  if (menu.textTop) list.SetTextTop(int16_t(menu.textTop));
}

// Returns a pointer into a static table, valid for the rest of the run, or null when the sub-code
// has no row; LocalMenu then goes on to the menus that need code of their own.
const FixedMenu* FindFixedMenu(uint8_t subCode) {
  static const std::vector<std::pair<uint8_t, FixedMenu>> kMenus = {
      {100, {kNotices, {"被杀公告", "杀人公告"}, OnList(DeathNoticeKindChosen), 30, 50}},
      {102,
       {Titled(kBox, "使用药箱", kGreen, true),
        {"1.存放药材", "2.提领药材"},
        ByLink(ListOption::kUseMedicineChest)}},
      {105,
       {ListLook{{290, 115, 274, 184}, "cwugon1"},
        {"卖    船", "买    船"},
        ByLink(ListOption::kHarbourMenu),
        0,
        67}},
      {110,
       {kMidwife,
        {"接生", "育婴中心", "取消怀孕状态", "查询预产期", "小孩送给系统"},
        Plain(MidwifeService)}},
      {112,
       {Titled(kMidwife, "选择技能", kGreen, true),
        {"伐木", "采矿", "农夫", "捕鱼", "停止工作"},
        Plain(ChooseChildWork)}},
      {113,
       {ListLook{{290, 150, 238, 200}, "add003", "战斗辅助", kDark, true},
        {"设定捡取物品", "设定补气值", "设定补内力值"},
        Plain(ChildAssistantSetting)}},
      {114, {kMonths, {"1 个月", "3 个月"}, ByLink(ListOption::kChooseMonthsToConvert)}},
      {116,
       {Titled(kMonths, "育婴中心", kPink, true),
        {"探视未成年小孩", "接回小孩", "寄放小孩"},
        OnList(NurseryService)}},
      {120,
       {Titled(kMonths, "设定资源归放处", kNavy, true),
        {"小孩身上", "钱庄", "保险箱"},
        Plain(ChildResourcePlace)}},
      {121,
       {Titled(kBox, "百纳袋", kGreen, true),
        {"1.存放物品", "2.取出物品"},
        ByLink(ListOption::kHundredBagMenu)}},
      {138,
       {kNotices,
        {"查询防沉迷系统累积时间", "查询离线自修剩余时间  "},
        Plain(ChooseTimeQuery),
        30,
        50}},
  };
  for (const auto& [code, menu] : kMenus) {
    if (code == subCode) return &menu;
  }
  return nullptr;
}

void FriendsOnline(TVorn_Form& list) {
  ListLook look = GmLook("线上好友");
  look.lineLeft = 15;
  Apply(list, look);
  list.OnChoose = TalkToLinePlayer2(list);
  // Friends who aren't found are listed too; the online mark depends on whether the player lookup
  // by name succeeds.
  for (const std::string& name : Reach<ShellPort>().FriendNames()) {
    KitPlayer player;
    AddLine(
        list,
        Format("%-16s", name) + (Reach<MenPort>().FindPlayerByName(name, player) ? " 上线中" : ""),
        0);
  }
  list.ShowForm(kListMode);
}

void MedicineBox(TVorn_Form& list) {
  GoodsWindow(list, 280);
  list.OnChoose = Option(ListOption::kTakeOneHerb);
  list.OnRightChoose = Option(ListOption::kAskHerbCount);
  list.OnHover = Option(ListOption::kShowHerbTip);
  std::vector<SortedLine> lines;
  for (const KitItemCount& slot : Reach<RolePort>().MedicineBox()) {
    // Empty slots of the box are passed over, so a line's index is not a slot number; the item id
    // stored with the line identifies the herb.
    if (slot.item == 0 || slot.count == 0) continue;
    char key[16];
    // Sorts by item and then by count: item 7 with count 30 gives "0000700030".
    std::snprintf(key, sizeof key, "%.5d%.5d", slot.item, slot.count);
    lines.push_back(
        {key, Format("%-12s", ItemName(slot.item)) + "x " + Number(slot.count), "", slot.item});
  }
  AddSorted(list, lines);
  list.ShowForm(kListMode);
  list.MoveScrollBar(-2, -28);
}

void SchoolGoodsMenu(TVorn_Form& list) {
  Apply(list, Titled(kBox, "门派物品", kDark, true));
  list.OnChoose = Option(ListOption::kSectGoodsMenu);
  AddLine(list, "1.存入门派物品", 0);
  // The label alone changes with the right to hand out goods; both wordings lead to the same
  // option procedure.
  AddLine(list, Reach<SocietyPort>().MayHandOutSchoolGoods() ? "2.提领门派物品" : "2.查看门派物品",
          0);
  list.ShowForm(kTextMode);
}

void SchoolNamePrompt(MsgFieldReader& data) {
  static constexpr const char* kPrompts[] = {"请输入要警告门派人员的名字",
                                             "请输入要取消警告门派人员的名字",
                                             "请输入门派弟子的姓名", "请输入继位者的名字"};
  // One prompt at a time: while an input form exists, a further message is dropped and the pending
  // request stays as it was.
  if (ListTextInputForm) return;
  data.Word();
  std::vector<std::string> names;
  while (!data.AtEnd()) {
    names.push_back(data.Field(17));
    // Leaves out the rest of the record: 17 + 10 = 27 bytes, the size of a SchoolRoster record
    // with its name, rank and one byte.
    data.Skip(10);
  }
  // Copied before the pending request is cleared at the end; the answer callback captures this
  // copy, so the reply still carries the request it belongs to.
  const int32_t request = Reach<ChatPort>().PendingListRequest();
  TVorn_TextInputForm& form = ListTextInputForm.Create(uint8_t(0));
  if (MenuHandler) MenuHandler->AddForm(&form);
  form.Entries = names;
  form.Pop->SetItemCount(int32_t(names.size()));
  // Requests 1 to 4 pick prompts 0 to 3, so 3 asks "请输入门派弟子的姓名". Another number opens the form
  // with an empty prompt.
  form.AskText(request >= 1 && request <= 4 ? kPrompts[request - 1] : "",
               [request](uint8_t ok, const std::string& name) {
                 Reach<ChatPort>().AnswerNamePrompt(request, ok, name);
               });
  Reach<ChatPort>().ClearPendingListRequest();
}

void WarningMenu(TVorn_Form& list) {
  Apply(list, ListLook{{285, 85, 295, 326},
                       "cwugon2",
                       "！警告！",
                       kRed,
                       true,
                       kKeep,
                       kKeep,
                       "",
                       kYellow,
                       kKeep,
                       kKeep,
                       "",
                       kYellow,
                       kKeep,
                       kKeep,
                       30,
                       kBlue,
                       false});
  // The second button gets default coordinates and no click, and ShowButtons below leaves it
  // unrevealed.
  PlaceButtons(list, {120, 280, ListOptionButton(ListOption::kConfirmAutoConnectWarning)}, {});
  // The sentences are broken by hand to suit the window's width, with two spaces before a
  // continued line; changing the wording means breaking them again.
  AddLines(list,
           {"1.自动连线将储存您的帐号及密", "  码，若因此发生任何问题，本", "  公司概不负责！",
            "2.使用自动连线上线后角色发生", "  任何问题，本公司概不负责！",
            "3.只有系统断线时才会自动连线！", "4.只有开采系技能才会自动连线！"});
  list.ShowForm(kTextMode);
  list.SetLineHeight(25);
  ShowButtons(list, false, true);
}

void ChildPurchase(TVorn_Form& list) {
  Apply(list, ListLook{{270, 40, 317, 449},
                       "lote04",
                       "购买物品",
                       kCyan,
                       false,
                       kKeep,
                       kKeep,
                       "物品名称         购买数量",
                       kYellow,
                       64,
                       kKeep,
                       "",
                       kYellow,
                       kKeep,
                       kKeep,
                       25,
                       kWhite,
                       true});
  // The list serves as a shopping form: choosing a line asks for a count, so it stays open until
  // the buttons or the close button are used.
  list.CloseOnChoose = false;
  list.OnChoose = On(list, AskChildBuyCount);
  list.OnHover = Option(ListOption::kShowListItemInfo);
  PlaceButtons(list, {75, 415, [&list] { SendChildShopping(list); }},
               {195, 415, [&list] { ClearChildShopping(list); }});
  for (uint16_t item : Reach<ShellPort>().QuickBuyItems()) {
    uint16_t index = 0;
    const ItemDef& def = GetItemDef(item, index);
    // Lines start with a count of 0, both in the visible column and in the middle of the second
    // text: id 12 of kind 1 gives "12@0@1". The two must agree when a count changes.
    AddLine(list, Format("%-20s", def.Name()) + Format("%10s", "0"), item,
            Number(def.Id()) + "@0@" + Number(def.Kind()));
  }
  int32_t load = 0, items = 0;
  Reach<SocietyPort>().ChildLoad(load, items);
  // The child's load figures are stored on the list itself, since they concern the whole purchase
  // and not a single line.
  list.Context = uint32_t(load);
  list.Context2 = items;
  list.ShowForm(kListMode);
  ShowButtons(list, true, false);
}

void TakeChildHome(TVorn_Form& list, MsgFieldReader& data) {
  Apply(list, ListLook{{285, 85, 295, 326},
                       "cwugon2",
                       "接回小孩",
                       kPink,
                       true,
                       kKeep,
                       kKeep,
                       "",
                       kYellow,
                       kKeep,
                       kKeep,
                       "",
                       kYellow,
                       kKeep,
                       kKeep,
                       45,
                       kBlue,
                       true});
  list.OnChoose = On(list, TakeBackChild);
  data.Skip(3);
  // The rest is text made of state, child and text, joined by "@#@". The parts are views into the
  // message and are copied into strings when the lines are added.
  std::string_view rest = data.Rest();
  std::vector<std::string_view> parts;
  while (!rest.empty()) {
    // "1@#@12@#@Ann" splits into three parts. Without a further separator the remainder is the
    // last part, and a separator at the very end adds no empty part, because the loop stops once
    // nothing is left.
    const size_t end = rest.find("@#@");
    parts.push_back(rest.substr(0, end));
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 3);
  }
  // Checked before lines are added, so an incomplete group rejects the whole message. Empty data
  // gives no parts, passes the test and shows an empty list.
  if (parts.size() % 3 != 0) {
    throw RangeError("children to take home: a group of state, child and text cut short");
  }
  for (size_t i = 0; i < parts.size(); i += 3) {
    int32_t child = 0;
    // Reads the leading digits: "12x" gives 12, and text without a leading digit gives 0. Capping
    // at 65535 after each digit keeps the next step at 655359 or less, so a long run of digits
    // can't overflow.
    for (char c : parts[i + 1]) {
      if (c < '0' || c > '9') break;
      child = std::min(child * 10 + (c - '0'), 65535);
    }
    // The group's order changes here: its third part is the visible text, the child number goes
    // into Values and the state into Texts2.
    AddLine(list, std::string(parts[i + 2]), child, std::string(parts[i]));
  }
  list.ShowForm(kTextMode);
}

// Codes 181, 185 and 191 need a matching sub-code as well; 191 leaves this switch for the one
// below. An unmatched pair returns without touching the list.
void ServerList(TVorn_Form& list, uint8_t code, uint8_t subCode, MsgFieldReader& data) {
  switch (code) {
    case 115:
      return BountyList(list, data);
    case 121:
      return NameList(list, data, "GM上线人员", true);
    case 144:
      return NameList(list, data, "观看新手导师名单", false);
    case 181:
      if (subCode == 107) ShipEquipment(list, data);
      return;
    case 185:
      if (subCode == 46 || subCode == 47) SchoolMembers(list, data, subCode == 47);
      return;
    case 191:
      break;
    default:
      return;
  }
  switch (subCode) {
    case 8:
      return SchoolRoster(list, data);
    case 17:
      return SchoolGoods(list, data);
    case 24:
      return PardonList(list, data);
    case 43:
      return WarningList(list, data);
    case 49:
      return PenaltyList(list, data);
    case 63:
      return PregnancyDates(list, data);
    case 64:
      Apply(list, ListLook{{290, 130, 274, 184}, "cwugon1", "设定监护人", kDark, true});
      list.OnChoose = ChooseGuardian;
      AddLines(list, {"1.父亲", "2.母亲", "3.系统"});
      list.ShowForm(kTextMode);
      // Done after ShowForm, as with the buttons elsewhere; with the close button hidden, the
      // three lines are what the window offers.
      list.CloseButton->SetVisible(false);
      return;
    default:
      return;
  }
}

void LocalMenu(TVorn_Form& list, uint8_t subCode, MsgFieldReader& data) {
  // The table is searched first, so a sub-code added to both the table and the switch would get
  // the table's menu.
  if (const FixedMenu* menu = FindFixedMenu(subCode)) return ShowFixedMenu(list, *menu);
  switch (subCode) {
    case 101:
      return FriendsOnline(list);
    case 103:
      return MedicineBox(list);
    case 106:
      return SchoolGoodsMenu(list);
    case 107:
      return SchoolNamePrompt(data);
    case 108:
      return WarningMenu(list);
    case 111:
      return ChildPurchase(list);
    case 117:
      return TakeChildHome(list, data);
    default:
      // Sub-codes not handled above are passed on to the card packages together with the unread
      // data.
      ShowCardPackages(list, subCode, data.Rest());
      return;
  }
}

}  // namespace

// Entry point for server messages and local menus. Without a selection list the call does nothing,
// apart from the name prompt.
void ShowServerList(uint8_t code, uint8_t subCode, std::string_view data) {
  MsgFieldReader reader(data);
  if (code == 255) {
    // Tested before SelectionList because the prompt has a form of its own and must work when no
    // list exists.
    if (subCode == 107) return SchoolNamePrompt(reader);  // not the list
    if (SelectionList) LocalMenu(*SelectionList, subCode, reader);
    return;
  }
  if (SelectionList) ServerList(*SelectionList, code, subCode, reader);
}
