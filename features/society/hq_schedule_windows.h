// The two read-only headquarters windows of one frame: TVorn_ViewOrgFightDay, each
// headquarters' holder and next opening to attack, and TVorn_IntegrationRankOrg, the
// headquarters points ranking ("总坛巅峰榜") of up to 700 organisations, nine ranks a page.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "features/society/org_column_list.h"
#include "ui/form_global.h"
#include "ui/wb_menu.h"

class Twb_CloseButton;
class Twb_ScrollButton;

// The frame both share: the background, the close button and a thumb from 100 to 305.
class TVorn_HqFrame : public Twb_Form {
 public:
  static constexpr int32_t kThumbTop = 100, kThumbBottom = 305;

  TVorn_HqFrame();

  void Draw(Twb_MenuHandler& handler) override;
  virtual void Close() = 0;

  // The texts drawn over the background, in window coordinates.
  virtual std::vector<OrgListText> Texts() const = 0;

  Twb_CloseButton* CloseButton = nullptr;
  Twb_ScrollButton* Thumb = nullptr;

 protected:
  void ShowModal();
  // The three headers at y 95 and their dashes at y 107.
  static void AddHeaders(std::vector<OrgListText>& texts, const char* first, const char* third);
};

class TVorn_ViewOrgFightDay : public TVorn_HqFrame {
 public:
  // Eight records of [separator:1][opening time: 8-byte double]; whole records are read.
  void ShowSchedule(std::string_view data);
  void Close() override;
  std::vector<OrgListText> Texts() const override;

  std::array<std::string, 8> Times;
};

class TVorn_IntegrationRankOrg : public TVorn_HqFrame {
 public:
  static constexpr int32_t kRanks = 700, kPageRanks = 9;

  TVorn_IntegrationRankOrg();

  // Records of [organisation id:4][points:4] for ranks 1, 2, ...; whole records are read, one
  // with a negative value leaves its rank empty.
  void ShowRanking(std::string_view data);
  void Close() override;
  std::vector<OrgListText> Texts() const override;
  void ThumbMoved();
  void SeatThumb();

  // (organisation id, points) by rank - 1; 0 when empty.
  std::array<std::pair<int32_t, int32_t>, kRanks> Ranks{};
  int32_t RankCount = 0;  // the ranks read
  int32_t TopRank = 0;    // the first shown, counted from 0
};

inline FormGlobal<TVorn_ViewOrgFightDay> ViewOrgFightDay;
inline FormGlobal<TVorn_IntegrationRankOrg> IntegrationRankOrg;
