/*
 * Fills the shared selection list with a titled ranking, one row per given line in the order
 * received, and then shows it.
 */
#include "windows/org_ranking_board.h"

#include "windows/vorn_form.h"

namespace {

constexpr int32_t kLeft = 280, kTop = 150, kWidth = 217, kHeight = 353;
constexpr uint16_t kTitleColour = 31, kHeaderColour = 0xF800;
constexpr uint32_t kBoardValue = 2113;
// Serves as both row height and text top, so changing it moves both.
constexpr uint8_t kLayout = 20;
constexpr uint8_t kTextForm = 1;

}  // namespace

void ShowOrgRankingBoard(const std::vector<std::string>& lines) {
  // The list is not created here; without one the lines are dropped.
  if (!SelectionList) return;
  TVorn_Form& list = *SelectionList;
  list.SetBounds(kLeft, kTop, kWidth, kHeight);
  list.BackPictureName = "amuse21";
  list.Title = "天下第一帮 - 举荐值排名";
  list.TitleColor = kTitleColour;
  list.Subtitle = "   名次      举荐值  组织名称";
  list.SubtitleColor = kHeaderColour;
  list.LargeTitle = true;
  list.Context = kBoardValue;
  list.LineHeight = kLayout;
  list.SetTextTop(kLayout);
  for (const std::string& line : lines) list.AddLine(line);
  list.ShowForm(kTextForm);
}
