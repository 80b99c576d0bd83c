/*
 * Applies the server's results for house and land deals, turning each into a notice text, a money
 * update or a window. RunHouseDeal picks a handler by sub-code, and the handler reads the body
 * strictly front to back, so the order of the reads is the message layout. Numbered results get
 * their text from ResultText. Money normally arrives as a new total that replaces the one in
 * wb_Role1; an accepted rent is the exception and is added. The offers of sub-codes 11 and 35 also
 * set the TradeKind of HomeHandle before the answer window opens.
 */
#include "handlers/families/estate/house_deals.h"

#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
#include <vector>

#include "base/globals.h"
#include "handlers/core/social/held_players.h"
#include "ui/ports/housing_port.h"
#include "ui/ports/items_port.h"
#include "world/men/managers/player_manager.h"
#include "world/role/own_role.h"
#include "world/role/rules/battle_running.h"
#include "world/scene/scene_ctrl.h"
#include "world/scene/services/home_handle.h"

namespace house188 {

// The text of a result numbered from `first`; an empty text for the others.
std::string ResultText(uint8_t result, uint8_t first, std::span<const char* const> texts) {
  // The first test keeps the index from going negative. With first 1 and two texts, results 1 and
  // 2 give texts[0] and texts[1], while 0 and 3 give an empty text.
  return result >= first && result - first < int(texts.size()) ? texts[result - first] : "";
}

// Replaces the role's total rather than adding to it; without a role the value is dropped.
void SetMoney(int32_t money) {
  if (wb_Role1) wb_Role1->money = uint32_t(money);
}

// Money is never negative: a negative value drops the message.
int32_t Money(FamilyBody& body) {
  return body.Id();
}

void LandBought(FamilyBody& body) {
  body.Skip(3);
  // The money is read on success alone, so a refusal leaves the role's total as it was.
  if (body.Byte() != 1) return Notice("买地失败");
  SetMoney(Money(body));
  Notice("此空地已经被你买起来了");
}

void HouseBuilt(FamilyBody& body) {
  body.Skip(4);
  const uint8_t result = body.Byte();
  // Success is 0 here, not 1 as in LandBought, and kTexts is therefore numbered from 0.
  if (result == 0) SetMoney(Money(body));
  static constexpr const char* kTexts[] = {"此空地已经被你建造房屋了", "此空地不属于你的",
                                           "此房屋款式不能在此空地建造 请注意家的种类及家的方向",
                                           "你的金钱不足, 购买失败", "房屋已经存在"};
  Notice(ResultText(result, 0, kTexts));
}

// What a sale to the system brought: to the role and to the bank.
std::string SaleProceeds(const char* head, FamilyBody& body) {
  // Two separate statements fix the order, role first and bank second. Inside one + expression the
  // two reads could run in either order and swap the amounts.
  const int32_t toRole = Money(body);
  const int32_t toBank = Money(body);
  return head + std::to_string(toRole) + "两加到你身上" + std::to_string(toBank) + "两加到钱庄";
}

void HouseSold(FamilyBody& body) {
  body.Skip(2);
  const uint8_t result = body.Byte();
  if (result != 0) {
    static constexpr const char* kTexts[] = {"你不是屋主 交易失败", "此屋出租中...... 交易失败"};
    return Notice(ResultText(result, 1, kTexts));
  }
  // The proceeds stand before the new total in this body, so the text must be built before
  // SetMoney reads on. LandSold has the opposite order.
  const std::string text = SaleProceeds("你的房屋已成功卖给系统  ", body);
  SetMoney(Money(body));
  Reach<HousingPort>().CloseHouseCard();
  Notice(text);
}

void HousePermit(FamilyBody& body, const char* head, const char* full) {
  body.Skip(2);
  const uint8_t result = body.Byte();
  // The name has no length of its own: it is everything left in the body, so it must be the last
  // read.
  const std::string name(body.Rest());
  if (result == 1) return Notice(head + name + "成功");
  if (result == 2) return Notice(head + name + full);
  Notice(result == 3 ? "查无此人或此人不在线上" : "");
}

void HousePermitList(FamilyBody& body) {
  body.Skip(2);
  const bool flag = body.Byte() == 1;
  std::vector<std::string> names;
  while (!body.AtEnd()) names.push_back(body.TextL1());
  Reach<HousingPort>().FillPermitList(flag, names, true);
}

void HouseOrgPermit(FamilyBody& body) {
  body.Skip(2);
  static constexpr const char* kTexts[] = {"授权给组织成功", "取消授权给组织成功"};
  Notice(ResultText(body.Byte(), 1, kTexts));
}

void Signboard(FamilyBody& body) {
  body.Skip(2);
  static constexpr const char* kNames[] = {"门派招牌",   "武器店招牌", "杂货店招牌",
                                           "防具店招牌", "木工所招牌", "食堂招牌"};
  // Board 0 means no signboard, 1 to 6 index kNames from 1, and a higher number leads to an empty
  // notice.
  const uint8_t board = body.Byte();
  if (board == 0) return Notice("你的家目前没有放置招牌");
  const std::string name = ResultText(board, 1, kNames);
  Notice(name.empty() ? "" : "招牌放置成功, 目前的招牌是" + name);
}

// A rent (sub-code 11, trade kind 0) or plot sale (35, kind 1, with the plot number) offer to
// answer; none in a battle.
void TradeQuestion(FamilyBody& body, bool landSale) {
  if (BattleRunning()) return;
  const uint16_t map = body.Word();
  // Only a plot sale carries this byte. Reading it for a rent would shift both values after it by
  // one byte.
  const uint8_t plot = landSale ? body.Byte() : 0;
  // The answer carries both back: a negative one drops the offer, as no request may hold it.
  const int32_t partnerId = body.Id();
  const int32_t price = body.Id();
  // Set after both reads, so a dropped offer leaves the previous kind in place.
  if (HomeHandle) HomeHandle->TradeKind = landSale ? 1 : 0;
  Reach<HousingPort>().OpenTradeAnswer(map, partnerId, plot, price);
}

void HouseTradeValues(FamilyBody& body) {
  body.Skip(4);
  // The amount stands before the answer byte, so it is read even when the tenant refused and it
  // goes unused.
  const int32_t money = Money(body);
  if (body.Byte() != 1) return Notice("租贷人已拒绝 此房屋已租贷失败");
  // This amount is the rent itself, not a new total: a role with 500 and a rent of 200 ends with
  // 700.
  if (wb_Role1) wb_Role1->money += uint32_t(money);
  Notice("租贷人已同意 此房屋已租贷成功");
}

void HouseNotice13(FamilyBody& body) {
  body.Skip(2);
  static constexpr const char* kTexts[] = {"你不是屋主 无法出租此屋", "此屋已经出租 无法出租此屋",
                                           "屋主尚未清空家俱 无法出租此屋",
                                           "屋主尚未缴清房贷 无法出租此屋"};
  Notice(ResultText(body.Byte(), 1, kTexts));
}

void HouseTaxPaid(FamilyBody& body) {
  body.Skip(2);
  const uint8_t result = body.Byte();
  const uint8_t periods = body.Byte();
  // Stored before the result is looked at, so a failed payment updates the remaining periods too.
  if (HomeHandle) HomeHandle->LoanPeriodsLeft = periods;
  if (result == 0) return Notice("你的房税贷已成功缴纳贷款期数剩" + std::to_string(periods) + "期");
  static constexpr const char* kTexts[] = {"你不是屋主 交易失败", "你的金钱不足, 缴税失败",
                                           " 无法提前付款 交易失败", "已经付清"};
  Notice(ResultText(result, 1, kTexts));
}

// "today" in the game's calendar, every value counted from 1.
std::string GameDate() {
  if (!SceneCtrl) return "今天日期: ";
  const Twb_SceneCtrl& s = *SceneCtrl;
  char text[96];
  // The scene counts from 0, so a stored month of 0 prints as 1. The size argument keeps the text
  // within the buffer.
  std::snprintf(text, sizeof text, "今天日期: %d年%d月%d日%d时%d刻", s.gameYear + 1,
                s.gameMonth + 1, s.gameDay + 1, s.gameHour + 1, s.gameEighth + 1);
  return text;
}

void HouseLoanPaid(FamilyBody& body) {
  body.Skip(2);
  const uint8_t result = body.Byte();
  // Result 3 is taken out first because its text needs the current date. The empty entry in kTexts
  // holds its place, so that result 4 still finds the last text.
  if (result == 3) return Notice(GameDate() + " 无法提前付款 交易失败");
  static constexpr const char* kTexts[] = {"你的房税贷已成功缴纳", "你不是屋主 交易失败",
                                           "你的金钱不足, 缴贷失败", "", "房贷尚未缴完前 不用缴税"};
  Notice(ResultText(result, 0, kTexts));
}

void LandSold(FamilyBody& body) {
  body.Skip(3);
  const uint8_t result = body.Byte();
  if (result != 1) return Notice(result == 2 ? "你的空地卖给系统失败" : "");
  // The new total comes before the two proceeds here, so it is kept aside until SaleProceeds has
  // read them.
  const int32_t money = Money(body);
  const std::string text = SaleProceeds("你的空地已成功卖给系统  ", body);
  SetMoney(money);
  Notice(text);
}

void TradeValues36(FamilyBody& body) {
  const Twb_Player* player = HeldPlayer(body.Int());
  // A player who is not held gives an empty name, and the notice then starts with the answer
  // itself.
  const std::string name = player ? player->name : std::string();
  const int32_t money = Money(body);
  if (body.Byte() != 1) return Notice(name + "对方已拒绝 此空地卖出失败");
  // Unlike the rent in HouseTradeValues, this value replaces the role's total.
  SetMoney(money);
  Notice(name + "已同意 此空地已成功卖出");
}

void Notice37(FamilyBody& body) {
  body.Skip(3);
  static constexpr const char* kTexts[] = {"你已成功缴纳地税", "非地主 缴纳地税失败",
                                           "你的金钱不足 缴纳地税失败", "无法提前预缴"};
  Notice(ResultText(body.Byte(), 0, kTexts));
}

}  // namespace house188

void RunHouseDeal(uint8_t sub, FamilyBody& body) {
  using namespace house188;
  // A sub-code without a case, such as 10, does nothing here.
  switch (sub) {
    case 1:
      return LandBought(body);
    case 2:
      return HouseBuilt(body);
    case 3:
      return HouseSold(body);
    case 4:
      return HousePermit(body, "授权给", "失败(满额)");
    case 5:
      return HousePermit(body, "取消授权给", "失败(此人未被授权)");
    case 6:
      return body.Skip(2), Notice("你已经取消授权给所有人");
    case 7:
      return HousePermitList(body);
    case 8:
      return HouseOrgPermit(body);
    case 9:
      return Signboard(body);
    case 11:
      return TradeQuestion(body, false);
    case 12:
      return HouseTradeValues(body);
    case 13:
      return HouseNotice13(body);
    case 14:
      return HouseTaxPaid(body);
    case 15:
      return HouseLoanPaid(body);
    case 32:
      return LandSold(body);
    case 35:
      return TradeQuestion(body, true);
    case 36:
      return TradeValues36(body);
    case 37:
      return Notice37(body);
  }
}
