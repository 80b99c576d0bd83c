/*
 * Counts the conversion items in one of the role's bags, asks the player whether to convert, and
 * sends the request on yes. Opening makes the holder, which counts and then asks; the answer
 * arrives later through a callback that captures nothing, so it works whether or not the holder
 * still exists.
 */
#include "windows/skills/learn_point_convert.h"

#include <algorithm>
#include <string>

#include "net/requests_family_misc.h"
#include "ui/ports/chat_port.h"
#include "ui/wb_dialogs.h"
#include "world/role/own_role.h"

namespace {

constexpr uint8_t kLearnConvertSub = 1;
constexpr size_t kLearnConversionBag = 3;

void LearnNotice(const char* text) {
  Reach<ChatPort>().AddNotice(text, 0);
}

}  // namespace

void TClrLearnPt::CheckItems() {
  if (wb_Role1) {
    const Twb_Role& role = *wb_Role1;
    const auto& bag = role.bags[kLearnConversionBag];
    for (int32_t i = 0; i < role.bagLen[kLearnConversionBag]; ++i) {
      const auto found = std::ranges::find(kItems, bag[size_t(i)].id);
      // Counts are added to and not reset, which holds because CheckItems is called only once per
      // holder, right after Create.
      if (found != kItems.end()) ++counts[size_t(found - kItems.begin())];
    }
  }
  if (std::ranges::none_of(counts, [](int32_t n) { return n > 0; })) {
    return LearnNotice("未持有该道具");
  }
  if (OKCancelForm) {
    OKCancelForm->AskWithString("", "确定要转换?",
                                [](bool yes, const std::string&) { ConvertConfirmed(yes); });
  }
}

void OpenLearnPointConversion() {
  if (LearnPointHolder) return;
  LearnPointHolder.Create();
  LearnPointHolder->CheckItems();
}

void ReleaseLearnPointHolder() {
  LearnPointHolder.Free();
}

void ConvertConfirmed(bool confirmed) {
  if (!confirmed) return LearnNotice("取消转换");
  if (MiscFamilyRequests* sender = MiscFamilySender()) sender->SendConvert(kLearnConvertSub);
  LearnNotice("开始转换");
}
