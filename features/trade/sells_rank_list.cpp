// The ranks of the own items waiting in the channels' queues: one list per channel as the
// server reported them, merged under channel headers for the pop-up and kept up to date while
// the sales move on.
#include <algorithm>
#include <charconv>
#include <cstdio>

#include "features/trade/sells_handle.h"
#include "features/trade/sells_main_form.h"

namespace {

// A rank line is both the shown text and the stored record. RankName and RankOf cut it at these
// widths, so they must agree with the 22 and 3 in RankLine's format.
constexpr size_t kRankNameWidth = 22, kRankWidth = 3;
constexpr const char* kChannelNumerals[] = {"一", "二", "三", "四"};

std::string_view TrimSpaces(std::string_view text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string_view RankName(std::string_view line) {
  return TrimSpaces(line.substr(0, std::min(line.size(), kRankNameWidth)));
}

// The rank the line shows; 0 when it shows none.
int32_t RankOf(std::string_view line) {
  // A line that ends within the name column has no rank. Text that does not parse also leaves the
  // 0 set below.
  if (line.size() <= kRankNameWidth) return 0;
  const std::string_view text = TrimSpaces(line.substr(kRankNameWidth, kRankWidth));
  int32_t rank = 0;
  std::from_chars(text.data(), text.data() + text.size(), rank);
  return rank;
}

std::string ChannelHeader(int32_t channel) {
  const std::string title = std::string("第") + kChannelNumerals[channel - 1] + "频道";
  char line[64];
  std::snprintf(line, sizeof line, "%-21s顺位", title.c_str());
  return line;
}

}  // namespace

std::string NQV_SellsMainForm::RankLine(std::string_view name, int32_t rank) {
  char line[128];
  std::snprintf(line, sizeof line, "%-22.*s%3s", int(std::min<size_t>(name.size(), 100)),
                name.data(), std::to_string(rank).c_str());
  return line;
}

void NQV_SellsMainForm::ClearRanks() {
  for (auto& lines : ChannelRanks) lines.clear();
}

void NQV_SellsMainForm::AddRank(int32_t channel, std::string_view name, int32_t rank) {
  if (channel < 1 || channel > int32_t(ChannelRanks.size())) return;
  ChannelRanks[size_t(channel - 1)].push_back(RankLine(name, rank));
}

void NQV_SellsMainForm::BuildRankList() {
  MergedRanks.clear();
  HeaderIndex.fill(-1);
  // HeaderIndex holds positions in the merged list. With two items in channel 2 and one in channel
  // 4 it becomes {-1, 0, -1, 3} and the list has five lines.
  for (int32_t channel = 1; channel <= int32_t(ChannelRanks.size()); ++channel) {
    const std::vector<std::string>& lines = ChannelRanks[size_t(channel - 1)];
    if (lines.empty()) continue;
    HeaderIndex[size_t(channel - 1)] = int32_t(MergedRanks.size());
    MergedRanks.push_back(ChannelHeader(channel));
    MergedRanks.insert(MergedRanks.end(), lines.begin(), lines.end());
  }
}

void NQV_SellsMainForm::ShowRankPopup() {
  RefreshRankPopup();
  if (RankPop) RankPop->PopupAt(270, 410);
}

void NQV_SellsMainForm::RefreshRankPopup() {
  BuildRankList();
  if (!RankPop) return;
  RankPop->SetItemCount(int32_t(MergedRanks.size()));
  RankPop->PlaceThumb();
}

void NQV_SellsMainForm::UpdateRanks(int32_t channel, std::string_view name) {
  if (channel < 1 || channel > int32_t(ChannelRanks.size())) return;
  // -1 means the channel had no items at the last BuildRankList, so an update has an effect only
  // after the list has been built.
  if (HeaderIndex[size_t(channel - 1)] == -1) return;
  std::vector<std::string>& lines = ChannelRanks[size_t(channel - 1)];
  if (!name.empty()) {
    // The item is about to be auctioned: it comes first.
    const auto line = std::find_if(lines.begin(), lines.end(),
                                   [&](const std::string& l) { return RankName(l) == name; });
    // An unknown name or a line already at rank 0 stays as it is.
    if (line == lines.end() || RankOf(*line) == 0) return;
    *line = RankLine(RankName(*line), 1);
    return RefreshRankPopup();
  }
  // ClearRanks empties the lists but leaves HeaderIndex alone, so an empty list can get this far.
  if (lines.empty()) return;
  std::vector<std::string> advanced;
  for (const std::string& line : lines) {
    const int32_t rank = RankOf(line);
    // The default is one step forward, and the queue position overrides it when the name is found
    // exactly once past place 0. Rank 4 with queue place 2 becomes 2; with no clear match it
    // becomes 3.
    int32_t next = rank - 1;
    if (rank >= 2 && rank <= 6) {
      const int32_t place = QueuePositionOf(channel, RankName(line));
      if (place >= 1) next = place;
    }
    // Rank 1 moves to 0 and stays listed. A line at 0 would become -1 and is dropped here.
    if (next >= 0) advanced.push_back(RankLine(RankName(line), next));
  }
  lines = std::move(advanced);
  RefreshRankPopup();
}

int32_t NQV_SellsMainForm::QueuePositionOf(int32_t channel, std::string_view name) {
  if (!SellsHandle || channel < 1 || channel > NQV_SellsHandle::kChannels) return 0;
  const auto& queue = SellsHandle->Sales[size_t(channel - 1)].Queue;
  int32_t found = 0, matches = 0;
  for (size_t j = 0; j < queue.size(); ++j) {
    if (queue[j].ItemName != name) continue;
    found = int32_t(j);
    ++matches;
  }
  // Two entries of the same name cannot be told apart, so the caller gets 0 and falls back to
  // counting down.
  return matches == 1 ? found : 0;
}
