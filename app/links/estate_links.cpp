// The logistics centre's lists shown in the shared selection list, the per-role switch of the
// sect-merge invitations (option 28) and the treasure box window.
#include "app/links/estate_links.h"

#include <memory>

#include "app/game_set.h"
#include "handlers/families/estate/estate_seams.h"
#include "windows/chat/lists/vorn_form.h"
#include "windows/items/jewel_box.h"

namespace {

// Position, picture, title and text layout of one list kind. The rows of kLooks are picked by the
// enum's value, so their order must follow LogisticsList and a new kind needs a row of its own.
struct LogisticsLook {
  const char* picture;
  int32_t left, top, width, height;
  const char* title;
  uint16_t titleColour;
  uint8_t lineHeight;
  int16_t textTop;
  uint8_t mode;
};

// By LogisticsList.
constexpr LogisticsLook kLooks[] = {
    {"get003", 280, 85, 324, 382, "物流中心所有物品", 1397, 18, 0, 2},
    {"get003", 280, 85, 324, 382, "请选择欲存放物品", 1397, 18, 0, 2},
    {"get003", 280, 85, 324, 382, "请选择欲提领物品", 1397, 18, 0, 2},
    {"cwugon2", 280, 140, 326, 295, "玩家名单", 2113, 20, 58, 2},
    {"add001", 300, 200, 195, 194, "授权名单", 1397, 26, 58, 1},
};

class ShellLogisticsLists : public LogisticsListsSeam {
 public:
  void ShowList(LogisticsList kind, const std::vector<LogisticsLine>& lines) override {
    // The selection list is shared with other features, so a list already on screen is left alone
    // and this request is dropped.
    if (!SelectionList || SelectionList->Shown) return;
    const LogisticsLook& look = kLooks[size_t(kind)];
    TVorn_Form& list = *SelectionList;
    // The reset comes before the new look is written, so that it cannot undo the values set below.
    list.ResetLayout();
    list.SetBounds(look.left, look.top, look.width, look.height);
    list.BackPictureName = look.picture;
    list.Title = look.title;
    list.TitleColor = look.titleColour;
    list.LineHeight = look.lineHeight;
    list.SetTextTop(look.textTop);
    // -1 stands for no choice; ChosenLine() adds one and so reports 0 until a line is picked.
    list.ChosenLine = -1;
    for (const LogisticsLine& line : lines) {
      list.AddLine(line.text);
      // Text and item are appended in the same pass, which keeps both in the same order.
      list.Values.push_back(line.item);
    }
    list.ShowForm(look.mode);
  }
  void ReplaceLine(int32_t line, const std::string& text) override {
    if (SelectionList && line >= 1 && size_t(line) <= SelectionList->Lines.size()) {
      SelectionList->Lines[size_t(line - 1)] = text;
    }
  }
  int32_t ChosenLine() const override { return SelectionList ? SelectionList->ChosenLine + 1 : 0; }
};

class ShellWorldFeatures : public WorldFeaturesSeam {
 public:
  bool SectMergeInvitesOn() const override {
    // Without settings the invitations count as off.
    return GameSet && GameSet->Options[kSectMergeOption] != 0;
  }
  bool JewelBoxExists() const override { return bool(JewelBoxWindow); }
  void OpenJewelBox(const std::string& list) override { ::OpenJewelBox(list); }
  void FreeJewelBox() override {
    if (JewelBoxWindow) JewelBoxWindow->CloseForm();
  }

 private:
  static constexpr size_t kSectMergeOption = 28;
};

}  // namespace

void InstallEstateLinks() {
  LogisticsListsLink.Adopt(std::make_unique<ShellLogisticsLists>());
  WorldFeaturesLink.Adopt(std::make_unique<ShellWorldFeatures>());
}
