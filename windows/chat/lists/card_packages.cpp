/*
 * Runs the package choice from one table. ShowCardPackages fills the list and sets its OnChoose; a
 * chosen line becomes a confirmation whose kind is the line plus the list's base. The confirmed
 * kind reaches PackageConfirmed, where CardPackageOf turns it into the number for the sender. The
 * card texts wait in the list's Texts2 meanwhile, so the list must outlive the confirmation box.
 */
#include "windows/chat/lists/card_packages.h"

#include <vector>

#include "net/requests_role.h"
#include "ui/ports/shell_port.h"
#include "ui/wb_dialogs.h"
#include "windows/chat/lists/vorn_form.h"

namespace {

constexpr uint16_t kCardTitleColour = 0x001F, kCardLineColour = 0x0841;

struct CardList {
  uint8_t subCode;
  int32_t base;
  bool keeps;  // the card texts stay after a confirmed choice
  std::vector<const char*> packages;
};

#define BUNDLE "记忆天书(空)3本,腊八粥1碗,全套七彩装备试用版1套,"

// Built on the first call and unchanged after, so the pointers FindCardList returns stay valid.
const std::vector<CardList>& CardLists() {
  static const std::vector<CardList> kLists = {
      {104, 20, true, {"储值点数800点", "嬉戏Tarvel72天"}},
      {109, 25, false, {"天王保命丹 15颗", "记忆天书(空) 5本"}},
      {115, 30, false, {"三黄宝腊丹+召唤灵符", "典藏百宝卷"}},
      {118,
       40,
       false,
       {BUNDLE "挪动时空仪 1 个", BUNDLE "内力不减丹7颗", BUNDLE "九转灵宝丸10颗",
        BUNDLE "订书器5个+许愿红蛋1颗"}},
      {119, 35, false, {"火枪", "记忆天书(空)5本"}},
      {122, 45, false, {"负重袋,20支替身娃娃,脱胎换骨丹", "负重袋,20支替身娃娃,易筋洗髓丹"}},
      {123, 50, false, {"悟性丹", "福缘丹", "机敏丹", "定力丹", "胆识丹", "臂力丹", "根骨丹"}},
      {124, 60, false, {"日系护心镜", "月系护心镜", "星系护心镜"}},
      {125, 65, false, {"订书器 7个", "内力不减丹 30个"}},
      {126, 66, false, {"聚宝盒", "乾坤袋", "百纳袋", "霹雳腰包"}},
      {127,
       67,
       false,
       {"小孩招唤符+ 天王保命丹x10个", "小孩招唤符+ 三黄宝腊丹x10个",
        "小孩招唤符+ 内力不减丹x10个"}},
      {128,
       68,
       false,
       {"乾坤丹X 2 + 悟性丹", "乾坤丹X 2 + 福缘丹", "乾坤丹X 2 + 机敏丹", "乾坤丹X 2 + 定力丹",
        "乾坤丹X 2 + 胆识丹", "乾坤丹X 2 + 臂力丹", "乾坤丹X 2 + 根骨丹"}},
      {129, 69, false, {"百纳袋", "聚宝盒", "霹雳腰包"}},
      {130, 70, false, {"《天王保命丹 20颗+50点数》", "《记忆天书(满) 10本+50点数》"}},
      {131, 71, false, {"《天王保命丹 40颗+50点数》", "《记忆天书(满) 20本+50点数》"}},
      {132, 72, false, {"属性丹", "百纳袋", "乾坤袋", "霹雳腰包", "聚宝盒", "乾坤丹"}},
      {133, 73, false, {"百纳袋", "聚宝盒", "霹雳腰包"}},
      {134, 74, true, {"畅游30天", "储值点数"}},
      {135, 74, true, {"畅游30天", "储值点数"}},
      {136,
       30,
       false,
       {"悟性丹", "福缘丹", "机敏丹", "定力丹", "胆识丹", "臂力丹", "根骨丹", "百纳袋", "负重袋",
        "乾坤袋", "乾坤丹"}},
      {137, 10, false, {"《学点金牌 20面+50点数》", "《实战金牌 20面+50点数》"}},
  };
  return kLists;
}

#undef BUNDLE

const CardList* FindCardList(uint8_t subCode) {
  for (const CardList& card : CardLists()) {
    if (card.subCode == subCode) return &card;
  }
  return nullptr;
}

// Both lists have the same base and packages, which lets ChooseCardPlayDaysOrPoints use 134 for
// either.
bool PlayDaysList(uint8_t subCode) {
  return subCode == 134 || subCode == 135;
}

// The confirmed package goes to the card sender with the card texts, which most lists forget.
void PackageConfirmed(TVorn_Form& list, uint8_t subCode, int32_t kind) {
  const CardList* card = FindCardList(subCode);
  if (!card) return;
  list.Texts2.resize(2);
  if (RoleSender()) {
    RoleSender()->SendPointCard(list.Texts2[0], list.Texts2[1],
                                CardPackageOf(subCode, kind, list.Texts2[0]));
  }
  // Clearing comes after the send, which needs the texts. A cancelled box leaves them in place for
  // another choice.
  if (!card->keeps) list.Texts2.clear();
}

void AskPackage(int32_t kind, const std::string& text, TNumberAnswer continuation) {
  if (OKCancelForm) OKCancelForm->Ask(kind, text, std::move(continuation));
}

}  // namespace

uint8_t CardPackageOf(uint8_t subCode, int32_t kind, const std::string& cardNumber) {
  const CardList* card = FindCardList(subCode);
  if (!card) return 0;
  // Undoes the shift of ChooseCardPackage: the third line of list 118, base 40, was asked as kind
  // 43 and gives 3.
  if (!PlayDaysList(subCode)) return uint8_t(kind - card->base);
  if (kind != 75) return 0;
  return cardNumber.size() > 10 ? 255 : 1;
}

std::string CardPackageText(uint8_t subCode, int32_t line) {
  const CardList* card = FindCardList(subCode);
  if (!card || line < 1 || size_t(line) > card->packages.size()) return {};
  return std::string("确定选择「") + card->packages[size_t(line) - 1] + "」";
}

bool ShowCardPackages(TVorn_Form& list, uint8_t subCode, std::string_view card) {
  const CardList* cardList = FindCardList(subCode);
  if (!cardList) return false;
  list.SetBounds(280, 150, 353, 217);
  list.BackPictureName = "amuse21";
  list.Title = "请选择要储值的方式";
  list.TitleColor = kCardTitleColour;
  list.LineLeft = 30;
  list.LineColor = kCardLineColour;
  list.HoverHighlight = true;
  if (PlayDaysList(subCode)) {
    list.OnChoose = [&list](int32_t line) { ChooseCardPlayDaysOrPoints(list, line); };
    if (Reach<ShellPort>().AnyEditionFlag()) {
      list.AddLine("1.『储值点数』");
    } else {
      list.AddLine("1.『畅游30天』");
      list.AddLine("2.『储值点数』");
    }
  } else {
    list.OnChoose = [&list, subCode](int32_t line) { ChooseCardPackage(list, subCode, line); };
    int32_t number = 0;
    for (const char* package : cardList->packages) {
      list.AddLine(std::to_string(++number) + "." + package);
    }
  }
  list.Values.assign(list.Lines.size(), 0);
  // "123@#@abc" gives 123 and abc. Without the separator the whole text becomes the card number
  // and the password is empty.
  const size_t split = card.find("@#@");
  list.Texts2 = {std::string(card.substr(0, split)), split == std::string_view::npos
                                                         ? std::string()
                                                         : std::string(card.substr(split + 3))};
  list.ShowForm(1);
  return true;
}

void ChooseCardPackage(TVorn_Form& list, uint8_t subCode, int32_t line) {
  const CardList* card = FindCardList(subCode);
  if (!card) return;
  AskPackage(line + card->base, CardPackageText(subCode, line),
             [&list, subCode](bool ok, int32_t kind) {
               if (ok) PackageConfirmed(list, subCode, kind);
             });
}

void ChooseCardPlayDaysOrPoints(TVorn_Form& list, int32_t line) {
  if (Reach<ShellPort>().AnyEditionFlag()) line = 2;
  // The 74 must match the base of lists 134 and 135 and the 75 tested in CardPackageOf.
  AskPackage(line + 74, CardPackageText(134, line), [&list](bool ok, int32_t kind) {
    if (ok) PackageConfirmed(list, 134, kind);
  });
}
