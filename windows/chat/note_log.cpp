// The message log: lines wrapped to the window's columns with their item links shown as names,
// 200 display lines and 200 whole messages kept, and the scrolling over them.
#include <algorithm>

#include "base/item_table.h"
#include "ui/kit_records.h"
#include "ui/ports/men_port.h"
#include "ui/ports/shell_port.h"
#include "ui/wb_scroll.h"
#include "windows/chat/note_form.h"

namespace {

constexpr int32_t kIndent = 4;
constexpr int32_t kThumbTop = 36;
constexpr uint8_t kRumourChannel = 9;
constexpr size_t kMarkerSize = 1 + kItemRefSize;

// The longest run of whole characters of at most n bytes.
int32_t CharBoundary(const std::string& text, int32_t n) {
  return int32_t(CutToColumns(text, n).size());
}

// The item's name; false when the item table holds no record of it.
bool LinkedItemName(uint16_t item, std::string& name) {
  uint16_t index = 0;
  const ItemDef& def = GetItemDef(item, index);
  if (index == 0) return false;
  name = def.Name();
  return true;
}

std::string LinkText(const std::string& name) {
  return "【" + name + "】";
}

// Where the next whole marker stands from `from` on; npos when there is none or the marker has
// fewer than five bytes behind it.
size_t NextMarker(const std::string& text, size_t from) {
  const size_t at = text.find('\0', from);
  if (at == std::string::npos || text.size() - at < kMarkerSize) return std::string::npos;
  return at;
}

bool ChatWraps(int32_t channel) {
  return channel < 10 || channel == 13;
}

}  // namespace

std::string Twb_NoteForm::ExpandItemLinks(const std::string& text, bool linkCheck) {
  CurrentLinkCount = 0;
  replacements_.clear();
  std::string expanded = text;
  int32_t shift = 0;  // expanded offset less raw offset, so far
  size_t from = 0;
  while (CurrentLinkCount < kMaxItemRefs) {
    const size_t at = NextMarker(expanded, from);
    if (at == std::string::npos) break;
    const ItemLinkRef ref = ItemRefAt(std::string_view(expanded).substr(at + 1, kItemRefSize));
    std::string shown;
    const int32_t rawAt = int32_t(at) - shift;
    if (!linkCheck || IsItemLinkListed(AnnouncedLinks, ref)) {
      std::string name;
      if (!LinkedItemName(ref.item, name)) {
        CurrentLinks[CurrentLinkCount] = {};
        break;
      }
      shown = LinkText(name);
      CurrentLinks[CurrentLinkCount++] = {shown, ref.item, int32_t(at), rawAt};
    }
    replacements_.push_back({int32_t(at), int32_t(shown.size()), rawAt});
    expanded.replace(at, kMarkerSize, shown);
    shift += int32_t(shown.size()) - int32_t(kMarkerSize);
    from = at + shown.size();
  }
  return expanded;
}

std::string Twb_NoteForm::ExpandLineLinks(const std::string& raw, bool linkCheck,
                                          LogLine& line) const {
  std::string shown = raw;
  size_t from = 0, count = 0;
  while (count < kLinksPerLine) {
    const size_t at = NextMarker(shown, from);
    if (at == std::string::npos) break;
    const ItemLinkRef ref = ItemRefAt(std::string_view(shown).substr(at + 1, kItemRefSize));
    std::string text;
    if (!linkCheck || IsItemLinkListed(AnnouncedLinks, ref)) {
      std::string name;
      if (!LinkedItemName(ref.item, name) || name.empty()) break;  // the rest stays as it is
      text = LinkText(name);
      line.links[count++] = {text, ref, int32_t(at) * CharWidth};
    }
    shown.replace(at, kMarkerSize, text);
    from = at + text.size();
  }
  return shown;
}

int32_t Twb_NoteForm::RawOffset(int32_t expanded) const {
  int32_t delta = 0;
  for (const Replacement& r : replacements_) {
    if (r.expandedAt + r.expandedLength > expanded) break;
    delta = r.rawAt + int32_t(kMarkerSize) - (r.expandedAt + r.expandedLength);
  }
  return expanded + delta;
}

int32_t Twb_NoteForm::ChatWrapPoint(const std::string& expanded) const {
  if (int32_t(expanded.size()) <= Columns) return 0;
  const int32_t cut = CharBoundary(expanded, Columns);
  for (uint8_t i = 0; i < CurrentLinkCount; ++i) {
    const MessageLink& link = CurrentLinks[i];
    const int32_t end = link.expandedAt + int32_t(link.text.size());
    if (link.expandedAt > cut) break;
    if (end <= cut) continue;
    // The link moves whole to the next line; one with only blanks before it, being wider than
    // a line, goes alone on its line.
    const bool blanksBefore = expanded.find_first_not_of(' ') >= size_t(link.expandedAt);
    return blanksBefore ? link.rawAt + int32_t(kMarkerSize) : link.rawAt;
  }
  return RawOffset(cut);
}

int32_t Twb_NoteForm::PlainWrapPoint(const std::string& raw) const {
  const int32_t budget = Columns - kIndent;
  if (budget >= int32_t(raw.size())) return 0;
  return CharBoundary(raw, budget);
}

void Twb_NoteForm::AddLogLine(const std::string& text, int32_t channel, bool linkCheck,
                              int32_t speaker) {
  const int32_t before = int32_t(Lines.size());
  std::string message = ExpandItemLinks(text, linkCheck);
  if (History.size() == kCapacity) {
    History.pop_front();
    for (LogLine& line : Lines) {
      if (line.message > 0) --line.message;
    }
  }
  History.push_back(message.substr(0, kHistoryBytes));

  const uint8_t logChannel = uint8_t(channel);
  int32_t lineSpeaker = channel == kRumourChannel ? -1 : speaker;
  std::string raw = text;
  // Every split lies beyond the indent of the line it cuts (a link wider than a line takes the
  // line alone), so the loop always ends.
  while (!raw.empty()) {
    const int32_t split = ChatWraps(channel) ? ChatWrapPoint(message) : PlainWrapPoint(raw);
    CurrentLinkCount = 0;
    if (split == 0 || split >= int32_t(raw.size())) {
      AppendLine(raw, logChannel, linkCheck, lineSpeaker);
      break;
    }
    AppendLine(raw.substr(0, size_t(split)), logChannel, linkCheck, lineSpeaker);
    raw = std::string(size_t(kIndent), ' ') + raw.substr(size_t(split));
    message = ExpandItemLinks(raw, linkCheck);
    lineSpeaker = -1;
  }
  if (FirstShown + Rows >= before) ScrollToEnd();
}

void Twb_NoteForm::AppendLine(const std::string& raw, uint8_t channel, bool linkCheck,
                              int32_t speaker) {
  LogLine line;
  line.text = ExpandLineLinks(raw, linkCheck, line);
  line.channel = channel;
  line.speaker = speaker;
  line.message = int32_t(History.size()) - 1;
  if (Lines.size() == kCapacity) Lines.pop_front();
  Lines.push_back(std::move(line));
}

void Twb_NoteForm::ClearLog() {
  Lines.clear();
  FirstShown = 0;
  if (Thumb) Thumb->Top = kThumbTop;
  CurrentLinkCount = 0;
  History.clear();
}

void Twb_NoteForm::ShowFriendOnline(int32_t playerId, uint8_t online) {
  if (playerId >= 100 && playerId <= 300) return;
  KitPlayer player;
  if (!Reach<MenPort>().FindPlayerById(playerId, player)) return;
  const std::vector<std::string> friends = Reach<ShellPort>().FriendNames();
  if (std::find(friends.begin(), friends.end(), player.name) == friends.end()) return;
  AddNotice("好友：" + player.name + (online == 1 ? "  上线罗！" : "  下线罗！"), 0);
}

// ---- Scrolling ----

void Twb_NoteForm::ThumbMoved() {
  const int32_t count = int32_t(Lines.size());
  if (!Thumb || Rows >= count) {
    FirstShown = 0;
    return;
  }
  FirstShown = (count - Rows) * (Thumb->Top - kThumbTop) / (Thumb->MaxPos - kThumbTop);
}

void Twb_NoteForm::PlaceScrollThumb() {
  const int32_t count = int32_t(Lines.size());
  if (Rows >= count) {
    if (Thumb) Thumb->Top = kThumbTop;
    FirstShown = 0;
    return;
  }
  if (!Thumb) return;
  const int32_t bottom = Thumb->MaxPos;
  Thumb->Top = std::min(bottom, kThumbTop + (bottom - kThumbTop) * FirstShown / (count - Rows));
}

void Twb_NoteForm::ScrollUp() {
  if (FirstShown >= 1) --FirstShown;
  PlaceScrollThumb();
}

void Twb_NoteForm::ScrollDown() {
  if (FirstShown < int32_t(Lines.size()) - Rows) ++FirstShown;
  PlaceScrollThumb();
}

void Twb_NoteForm::ScrollToEnd() {
  FirstShown = std::max(0, int32_t(Lines.size()) - Rows);
  PlaceScrollThumb();
}
