/*
 * Shows the authorised names as a modal list with a scroll track. FillPermitFriList is the way in:
 * it appends a batch through Fill and, when asked, calls ShowList, which fixes the counts the
 * drawing loop runs on. Batches can therefore gather over several calls before one showing.
 */
#include "features/housing/permit_list_form.h"

#include "ui/form_drop.h"
#include "ui/kit_draw.h"
#include "ui/wb_button.h"
#include "ui/wb_dialog_buttons.h"
#include "ui/wb_scroll.h"

namespace {

constexpr int32_t kPermitThumbMin = 78, kPermitThumbMax = 300, kPermitUpTop = 60;
constexpr uint16_t kPermitCyan = 0x07FF, kPermitYellow = 0xFFE0, kPermitWhite = 0xFFFF;
constexpr const char kPermitOrgOn[] = "~你已经授权给你的组织~";
constexpr const char kPermitOrgOff[] = "~你尚未授权给你的组织~";

}  // namespace

Tmev_PermitFriListForm::Tmev_PermitFriListForm() {
  LayOutListPanel(kPermitUpTop, kPermitThumbMin, kPermitThumbMax);
  track_ = FindKitPicture("scr004");
  PageLines = kRows;
  for (Twb_GrBasic* part : {static_cast<Twb_GrBasic*>(CloseButton),
                            static_cast<Twb_GrBasic*>(UpButton),
                            static_cast<Twb_GrBasic*>(DownButton),
                            static_cast<Twb_GrBasic*>(Thumb)}) {
    part->Visible = part->Enabled = true;
  }
  Enabled = true;
}

void Tmev_PermitFriListForm::Fill(bool organisationAuthorised,
                                  const std::vector<std::string>& names) {
  // A false argument leaves an earlier true standing, so the order of several batches does not
  // matter.
  if (organisationAuthorised) OrganisationAuthorised = true;
  Names.insert(Names.end(), names.begin(), names.end());
}

void Tmev_PermitFriListForm::ShowList() {
  LineCount = int32_t(Names.size());
  // With 30 names and TopLine 0 this gives 12. With TopLine 20 it gives 30, not the 10 that
  // remain, so Draw also needs its own bound on Names.
  ShownLines = TopLine + kRows <= LineCount ? kRows : LineCount;
  ShowModalForm(this);
}

void Tmev_PermitFriListForm::Close() {
  Names.clear();
  DropForm(PermitFriListForm);
}

const char* Tmev_PermitFriListForm::OrganisationLine() const {
  return OrganisationAuthorised ? kPermitOrgOn : kPermitOrgOff;
}

void Tmev_PermitFriListForm::Paint() {
  DrawKitPicture(Picture, Left, Top, true);
  DrawKitPictureRect(track_, Left + 239, Top + 85, Rect{0, 0, 10, 40}, true);
  // The second piece starts at 125 = 85 + 40, exactly where the first ends.
  DrawKitPictureRect(track_, Left + 239, Top + 125, Rect{0, 100, 10, 296}, true);
  DrawKitText(2, Left + 76, Top + 15, 1, "授权名单", 20, 224, 0, kPermitCyan, 0);
  // The figure uses one text for both cases, which works because the two have equally many
  // characters; the - 1 leaves out the terminating null.
  DrawKitText(0, Left + 40, Top + 50, 1, OrganisationLine(), 0, 12 * int32_t(sizeof kPermitOrgOff - 1), 0, kPermitYellow, 0);
  DrawKitText(0, Left + 18, Top + 72, 1, "授 权 人 姓 名", 0, 168, 0, kPermitCyan, 0);
}

void Tmev_PermitFriListForm::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  // Names appended since the list was shown count only from the next showing; a top line past
  // the names draws nothing.
  for (int32_t i = 0; i < ShownLines && TopLine + i < int32_t(Names.size()); ++i) {
    DrawKitText(0, Left + 18, Top + 92 + 21 * i, 1, Names[size_t(TopLine + i)], 20, 128, 0,
                kPermitWhite, 0);
  }
  DrawChildren(handler);
}

void FillPermitFriList(bool organisationAuthorised, const std::vector<std::string>& names,
                       bool show) {
  Tmev_PermitFriListForm& window = RegisteredForm(PermitFriListForm);
  window.Fill(organisationAuthorised, names);
  if (show) window.ShowList();
}
