#include "features/society/org_member_form.h"

#include "ui/kit_draw.h"

namespace {

constexpr int32_t kVisibleMembers = 14;
constexpr char kTitle[] = "组 织 成 员 名 单";
constexpr uint8_t kOutlined = 1;

}  // namespace

void Tvwo_OrgMemberForm::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Tvwo_AirLightList::Draw(handler);
  // After the list, not before it: the list's background is opaque under the title and would
  // cover it.
  DrawKitText(2, Left + 184, Top + 40, 0, kTitle, 24, 24 * int32_t(sizeof kTitle - 1), 0, 0xFFE0,
              kOutlined);
}

void ShowOrgMemberList(const std::vector<std::string>& lines) {
  if (!OrgMemberForm) {
    OrgMemberForm.Create();
    if (MenuHandler) MenuHandler->AddForm(OrgMemberForm.get());
  }
  Tvwo_OrgMemberForm& list = *OrgMemberForm;
  list.SetLeft(90);
  list.SetTop(60);
  list.Lines = lines;
  list.SecondColumn.clear();
  list.VisibleLines = kVisibleMembers;
  list.ShowList(ListPurpose::kMembers);
}
