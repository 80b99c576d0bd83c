/*
 * Turns a list kind and its data text into a filled selection list on screen. ShowChoiceList picks
 * FillRoleKind or FillKind; the filler sets up the window through Begin, stores what the kind
 * needs in Context and OnChoose, and adds the lines, and only a true result leads to ShowForm. The
 * record readers walk the text as packed bytes, with 16-bit numbers low byte first. The option
 * procedures later work from Context and the attached values, so a change to either must be made
 * on both sides. Kind 44 leaves this path before the list is touched.
 */
#include "windows/chat/lists/choice_lists.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>

#include "base/byte_order.h"
#include "base/globals.h"
#include "base/shared_random.h"
#include "ui/ports/men_port.h"
#include "ui/ports/net_port.h"
#include "ui/ports/shell_port.h"
#include "ui/server_ini.h"
#include "windows/chat/lists/choice_list_steps.h"
#include "windows/chat/lists/choice_options.h"
#include "windows/chat/lists/choice_role_lists.h"
#include "windows/chat/lists/choice_tables.h"
#include "windows/chat/lists/list_companions.h"
#include "windows/chat/lists/vorn_form.h"
#include "world/ports/events_port.h"
#include "world/scene/map/map_rules.h"

namespace choice {

namespace {

// Record sizes in bytes: a memory point is map, X and Y as three words, a draw prize is an id word
// and a points word, a usage record is an id word, a count byte and a limit byte.
constexpr size_t kMemoryRecord = 6, kDrawRecord = 4, kUsageRecord = 4, kMemberBytes = 16;
constexpr size_t kTreasureBytes = 10, kTransmigrationBytes = 4;
constexpr int32_t kSlotPositions = 18;

struct OutdoorMap {
  uint16_t map;
  const char* name;
};
constexpr OutdoorMap kOutdoorMaps[] = {
    {1000, "野外1"},    {2000, "野外2"}, {3000, "野外3"},  {4000, "野外4"}, {5000, "京城外"},
    {6000, "西域"},     {7000, "野外7"}, {8000, "扬州外"}, {9000, "大漠"},  {9151, "东北"},
    {9350, "西伯利亚"}, {9351, "云南"},  {9352, "新疆"}};

// The table is searched first, so its maps get these names whatever GetObjectName holds for them.
// MemoryPointLines takes an empty result as a point without a record.
std::string PlaceName(uint16_t map) {
  for (const OutdoorMap& m : kOutdoorMaps) {
    if (m.map == map) return m.name;
  }
  return GetObjectName(map);
}

std::string Count(uint8_t first, uint8_t second) {
  return std::to_string(first) + "/" + std::to_string(second);
}

// Kinds 1 and 15: the treasure lines with their count pairs, the last line without.
template <size_t N>
void TreasureLines(TVorn_Form& list, const std::array<const char*, N>& lines,
                   std::string_view counts, bool lock) {
  // Each line but the last takes two bytes, so counts must hold at least 2 * (N - 1) bytes; the
  // length is not checked here. Bytes 3 and 5 give "3/5".
  for (size_t i = 0; i + 1 < N; ++i) {
    const uint8_t first = uint8_t(counts[i * 2]), second = uint8_t(counts[i * 2 + 1]);
    AddLine(list, lines[i] + Count(first, second));
    // A line is locked once the first count has reached the second: 5/5 locks, 4/5 does not. i
    // serves as the line index, so the treasure lines have to be the first in the list.
    if (lock && first >= second) list.LineLocked[i] = true;
  }
  AddLine(list, lines[N - 1]);
}

void MemoryPointLines(TVorn_Form& list, std::string_view records) {
  if (records.size() % kMemoryRecord != 0) LogBadText(9, "a trailing part record");
  int32_t n = 0;
  // Only whole records are read: 14 bytes give two lines, and the last 2 bytes are left out after
  // the log line.
  for (size_t at = 0; at + kMemoryRecord <= records.size(); at += kMemoryRecord) {
    const char* record = records.data() + at;
    const uint16_t map = LoadLe16(record);
    // The number also counts points without a name, so it stays equal to the record's position in
    // the text.
    const std::string number = std::to_string(++n) + ".";
    const std::string name = PlaceName(map);
    if (name.empty()) {
      AddLine(list, number + "无纪录", 0);
      continue;
    }
    AddLine(list,
            Padded("%-14s", number + name) +
                Padded("%-8s", "X:" + std::to_string(LoadLe16(record + 2))) +
                Padded("%-8s", "Y:" + std::to_string(LoadLe16(record + 4))),
            map);
  }
}

// Kinds 19 and 46.
void UsageLines(TVorn_Form& list, int32_t kind, std::string_view records) {
  if (records.size() % kUsageRecord != 0) LogBadText(kind, "a trailing part record");
  for (size_t at = 0; at + kUsageRecord <= records.size(); at += kUsageRecord) {
    const char* record = records.data() + at;
    const uint8_t count = uint8_t(record[2]), limit = uint8_t(record[3]);
    // A limit of 0 is shown as N: count 2 with limit 0 reads "2/N".
    const std::string limitText = limit == 0 ? "N" : std::to_string(limit);
    AddLine(list, "  " + Padded("%-26s", ItemName(LoadLe16(record))) + std::to_string(count) + "/" +
                      limitText);
  }
}

// Kind 14: [rank][length][name]; a name past the end stops the list unshown.
bool MemberLines(TVorn_Form& list, std::string_view records) {
  size_t at = 0;
  while (at < records.size()) {
    // Both header bytes must be there before they are read; the second check then covers the name.
    // A record with length 4 takes 6 bytes in all.
    if (at + 2 > records.size()) return false;
    const uint8_t rank = uint8_t(records[at]), length = uint8_t(records[at + 1]);
    if (at + 2 + length > records.size()) return false;
    const std::string name(records.substr(at + 2, length));
    // The bare name goes along as the attached text, because the line itself also carries the
    // rank.
    AddLine(list, "第" + std::to_string(rank) + "位阶" + "  " + name, 0, 0, 0, name);
    at += 2 + size_t(length);
  }
  return true;
}

// Each 4-byte record gives one numbered line. The item id and the bare name are attached, so a
// choice need not take the line text apart. Points bytes 2C 01 are shown as 300.
void DrawPrizeLines(TVorn_Form& list, std::string_view records) {
  if (records.size() % kDrawRecord != 0) LogBadText(16, "a trailing part record");
  int32_t n = 0;
  for (size_t at = 0; at + kDrawRecord <= records.size(); at += kDrawRecord) {
    const uint16_t id = LoadLe16(records.data() + at);
    const std::string name = ItemName(id);
    AddLine(list,
            std::to_string(++n) + "." + name + " (" + "「每格」所需点数:" +
                std::to_string(LoadLe16(records.data() + at + 2)) + "点" + ")",
            id, 0, 0, name);
  }
}

// Kind 18: false when the server list cannot be read.
bool ServerLines(TVorn_Form& list) {
  if (!ReadServerList(list)) return false;
  const std::string current = Reach<NetPort>().ConnectedAddress();
  for (size_t i = 0; i < list.ServerPairs.size(); ++i) {
    const auto& [name, key] = list.ServerPairs[i];
    // Blank pairs get no line, yet i still counts them, so the attached i + 1 is the place in
    // ServerPairs: with the second of three pairs blank, the second line carries 3.
    if (name.empty() && key.empty()) continue;
    AddLine(list, key == current ? name + " (※目前)" : name, int32_t(i + 1));
  }
  return true;
}

// Kind 44: 18 prize positions holding every value 1..10, shuffled by ten swaps, handed on as
// the slot toy's activity message.
void HandSlotToyPrizes() {
  std::array<int32_t, kSlotPositions> values{};
  // The first ten positions take 1..10 in order and the other eight are drawn at random. The swaps
  // below only move values, so none of the ten can get lost.
  for (int32_t i = 0; i < kSlotPositions; ++i)
    values[size_t(i)] = i < 10 ? i + 1 : SharedRandom(10) + 1;
  for (int32_t swap = 0; swap < 10; ++swap) {
    // Both draws may give the same position, which changes nothing, and which of the two is drawn
    // first does not alter the outcome of the swap.
    std::swap(values[size_t(SharedRandom(kSlotPositions))],
              values[size_t(SharedRandom(kSlotPositions))]);
  }
  // The message is "s" and 18 groups of four bytes, 73 bytes in all. Each group is 1, the id's low
  // byte, its high byte and 1.
  std::string payload = "s";
  for (int32_t value : values) {
    const uint16_t id = kSlotToyPrizes[size_t(value - 1)];
    payload += {char(1), char(id & 0xFF), char(id >> 8), char(1)};
  }
  Reach<ShellPort>().HandleActivityMessage(payload);
}

template <size_t N>
void FixedLines(TVorn_Form& list, const std::array<const char*, N>& lines) {
  for (const char* line : lines) AddLine(list, line);
}

template <size_t N>
void ItemLines(TVorn_Form& list, const std::array<uint16_t, N>& ids) {
  for (uint16_t id : ids) AddLine(list, ItemName(id), id);
}

// The kinds filled from fixed texts or the caller's text; false when nothing is to be shown.
bool FillKind(TVorn_Form& list, uint8_t kind, std::string_view text) {
  int32_t number = 0;
  // A failure logs first and then yields false through the comma operator. Kinds 14 and 18 can
  // fail after Begin has already changed the list; the others test their text before it.
  switch (kind) {
    case 1:
      // TreasureLines reads the counts by index without a check, so the length has to be tested
      // here.
      if (text.size() < kTreasureBytes) return LogBadText(kind, "shorter than 10 bytes"), false;
      Begin(list, 1, "宝藏      剩余次数/总数", 50);
      list.LockLines = true;
      list.OnChoose = ChooseTreasure;
      TreasureLines(list, kTreasureLines, text, true);
      return true;
    case 2:
      if (!ParseDecimal(text, number)) return LogBadText(kind, "no decimal number"), false;
      Begin(list, 1, "请选择练功木偶", 30);
      // The number waits in Context until a line is chosen; ListContext reads it back with its
      // sign.
      list.Context = uint32_t(number);
      list.OnChoose = ChooseTrainingDummy;
      for (size_t i = 0; i < kDummyLevels.size(); ++i) {
        AddLine(list,
                std::string(kDummyLevels[i]) + "级" + "练功木偶" + "  (" + kDummyTexts[i] + ")");
      }
      return true;
    case 3:
      Begin(list, 2, "请选择要兑换的奖品", 30);
      list.OnChoose = ChoosePrizeOfTen;
      ItemLines(list, kPrizesOfTen);
      return true;
    case 4:
    case 26:
      // Only kind 4 reads a number: ChoosePrizeOfTen passes the line picked there, and
      // ChoosePairedPrize sends it ahead of the second choice. Kind 26 ignores its text, and its
      // procedure sends 1 in that place.
      if (kind == 4 && !ParseDecimal(text, number))
        return LogBadText(kind, "no decimal number"), false;
      Begin(list, 3, "请选择要兑换的奖品", 30);
      if (kind == 4) list.Context = uint32_t(number);
      list.OnChoose = kind == 4 ? ChoosePairedPrize : ChoosePairedPrizeB;
      ItemLines(list, kPairedPrizes);
      return true;
    case 5:
      Begin(list, 1, "请选择武器类别", 50);
      list.OnChoose = ChooseWeaponKind;
      for (size_t i = 0; i < kWeaponKinds.size(); ++i) {
        AddLine(list, std::to_string(i + 1) + "." + kWeaponKinds[i]);
      }
      return true;
    case 8:
      Begin(list, 3, "凌波微步", 30, true);
      list.OnChoose = WalkingShoesChosen;
      FixedLines(list, kWalkingShoesLines);
      // The text travels with the first line only. Entry 0 of Texts2 exists because AddLine pushes
      // one for each line, so this has to stay after FixedLines.
      list.Texts2[0] = std::string(text);
      return true;
    case 9: {
      // An empty text gives mode 0, which is refused below, so text.substr(1) is reached only with
      // at least one byte.
      const uint8_t mode = text.empty() ? 0 : uint8_t(text[0]);
      if (mode != 2 && mode != 3) return LogBadText(kind, "no remember or travel byte"), false;
      Begin(list, 2, mode == 2 ? "记忆此地" : "前往此记忆点", 30, true);
      list.OnChoose = mode == 2 ? RememberPointChosen : TravelPointChosen;
      MemoryPointLines(list, text.substr(1));
      return true;
    }
    case 11: {
      const size_t at = text.find('@');
      int32_t uses = 0;
      // "3@1200" gives 3 uses for the subtitle and 1200 for Context. Both parts must be whole
      // numbers.
      if (at == std::string_view::npos || !ParseDecimal(text.substr(0, at), uses) ||
          !ParseDecimal(text.substr(at + 1), number)) {
        return LogBadText(kind, "no decimal number"), false;
      }
      Begin(list, 2, "Ｑ宝商人呼叫卷", 30);
      SetSubtitle(list, "剩余使用次数:" + std::to_string(uses), 146);
      list.SubtitleTop = 50;
      list.Context = uint32_t(number);
      list.OnChoose = ChooseQPetService;
      FixedLines(list, kPetServices);
      return true;
    }
    case 12:
      Begin(list, 3, "更改外号及名称", 20, true);
      list.OnChoose = ChooseNameChange;
      FixedLines(list, kNameChangeLines);
      return true;
    case 13:
      Begin(list, 5, "虚拟物品兑换", 50);
      SetSubtitle(list, "物品名称             所需点数       剩余数量", 54);
      // No lines are added here: the text is kept whole, and ShowChoiceList calls RebuildTabList
      // after ShowForm.
      list.RawListText = std::string(text);
      list.OnHover = [](int32_t index) {
        if (SelectionList) ShowLineItemTip(*SelectionList, index);
      };
      list.OnChoose = ChooseVirtualGoods;
      return true;
    case 14:
      Begin(list, 6, "请选取所要「开除」的帮众", 30, true);
      // Begin sets both colours itself, so these must follow it; here the two are swapped.
      list.TitleColor = kDark;
      list.LineColor = kBlue;
      list.TitleTop = 24;
      list.SubtitleTop = 55;
      list.CloseOnChoose = false;
      list.OnChoose = ChooseMemberToExpel;
      if (!MemberLines(list, text)) return LogBadText(kind, "a name past the end"), false;
      return true;
    case 15:
      if (text.size() < kTransmigrationBytes)
        return LogBadText(kind, "shorter than 4 bytes"), false;
      Begin(list, 1, "宝藏      使用次数/总数", 50);
      list.OnChoose = ChooseTransmigrationTreasure;
      TreasureLines(list, kTransmigrationLines, text, false);
      return true;
    case 16:
      Begin(list, 1, "Tarvel戳戳乐", 20, true);
      SetSubtitle(list, "请选择「戳戳乐」的「头奖」物品", 50);
      list.OnChoose = ChooseDrawPrize;
      DrawPrizeLines(list, text);
      return true;
    case 17:
      Begin(list, 3, "请选择欲前往岛屿", 30, true);
      list.OnChoose = ChooseIsland;
      FixedLines(list, kIslands);
      list.Texts2[0] = std::string(text);
      return true;
    case 18:
      Begin(list, 4, "转伺服器", 20, true);
      SetSubtitle(list, "请选择即将「移民」到哪台伺服器", 16);
      list.OnChoose = ChooseTransferServer;
      if (!ServerLines(list)) return LogBadText(kind, "no readable server.ini"), false;
      return true;
    case 19:
    case 46:
      Begin(list, 1, kind == 19 ? "特殊物品使用纪录" : "特殊物品领取纪录", 20, true);
      SetSubtitle(
          list, kind == 19 ? "物品名               已用/可用" : "物品名              已领取/可领取",
          50);
      UsageLines(list, kind, text);
      return true;
    case 20:
      Begin(list, 2, "队伍成员", 30, true);
      // The text is cut into 16-byte fields. substr stops at the end of the text, so a shorter
      // last piece still gets its line. No OnChoose is set for this kind.
      for (size_t at = 0; at < text.size(); at += kMemberBytes) {
        AddLine(list, std::string(text.substr(at, kMemberBytes)));
      }
      return true;
    case 22:
      Begin(list, 3, "原料储藏箱", 20, true);
      list.OnChoose = MaterialBoxChosen;
      FixedLines(list, kMaterialBoxLines);
      return true;
    case 25: {
      if (!ParseDecimal(text, number)) return LogBadText(kind, "no decimal number"), false;
      // Numbers 37122..37124 stand for boxes 0..2: 37123 becomes 1, which picks the title and goes
      // into Context.
      const int32_t box = number - 37122;
      if (box < 0 || box > 2) return LogBadText(kind, "not a storage box"), false;
      Begin(list, 3, kStorageBoxNames[size_t(box)], 20, true);
      list.Context = uint32_t(box);
      list.OnChoose = StorageBoxChosen;
      FixedLines(list, kStorageBoxLines);
      return true;
    }
    default:
      return false;
  }
}

// Mode 1 (a short text menu) or 2 (a scrolling list) of each kind shown.
uint8_t ModeOf(uint8_t kind) {
  switch (kind) {
    case 13:
    case 14:
    case 16:
    case 18:
    case 19:
    case 46:
    case 7:
    case 10:
    case 21:
    case 23:
    case 27:
    case 28:
    case 29:
      return kListMode;
    default:
      // Kinds 37..43 are the life skill lists; a kind named in neither place gets the text menu.
      return kind >= 37 && kind <= 43 ? kListMode : kTextMode;
  }
}

}  // namespace

}  // namespace choice

void ShowChoiceList(uint8_t kind, std::string_view text) {
  using namespace choice;
  // Kind 44 needs no list, so it is handled before the check for one.
  if (kind == 44) return HandSlotToyPrizes();
  if (!SelectionList) return;
  TVorn_Form& list = *SelectionList;
  // Each kind must reach the filler that knows it: FillKind answers an unknown kind with false,
  // but FillRoleKind would treat it as a life skill list.
  const bool filled =
      IsRoleKind(kind) ? FillRoleKind(list, kind, text) : FillKind(list, kind, text);
  if (!filled) return;
  list.ShowForm(ModeOf(kind));
  // SpecialView is assigned after ShowForm, so that call still sees the old value. For kind 13
  // both view and tab are in place before RebuildTabList runs.
  if (kind == 6) list.SpecialView = 1;
  if (kind == 13) {
    list.SpecialView = 2;
    list.ChosenTab = 1;
    RebuildTabList(list, 1);
  }
}
