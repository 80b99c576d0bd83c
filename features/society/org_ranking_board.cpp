/*
 * Turns the shared selection list into the ranking board: place, picture, headings and spacing are
 * set, the lines are added in the given order and the list is then shown. Without a selection list
 * nothing happens.
 */
#include "features/society/org_ranking_board.h"

#include "windows/chat/lists/vorn_form.h"

namespace {

constexpr int32_t kBoardLeft = 280, kBoardTop = 150, kBoardWidth = 217, kBoardHeight = 353;
constexpr uint16_t kBoardTitleColour = 31, kBoardHeaderColour = 0xF800;
constexpr uint32_t kBoardContext = 2113;
// One value serves as both the line height and the top of the text.
constexpr uint8_t kBoardLayout = 20;
constexpr uint8_t kBoardTextForm = 1;

}  // namespace

void ShowOrgRankingBoard(const std::vector<std::string>& lines) {
  if (!SelectionList) return;
  TVorn_Form& list = *SelectionList;
  list.SetBounds(kBoardLeft, kBoardTop, kBoardWidth, kBoardHeight);
  list.BackPictureName = "amuse21";
  list.Title = "天下第一帮 - 举荐值排名";
  list.TitleColor = kBoardTitleColour;
  list.Subtitle = "   名次      举荐值  组织名称";
  list.SubtitleColor = kBoardHeaderColour;
  list.LargeTitle = true;
  list.Context = kBoardContext;
  list.LineHeight = kBoardLayout;
  list.SetTextTop(kBoardLayout);
  for (const std::string& line : lines) list.AddLine(line);
  list.ShowForm(kBoardTextForm);
}
