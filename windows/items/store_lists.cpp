/*
 * Carries out what the player picks in the store lists: taking goods from the medicine chest, the
 * sect's stock and the strongbox, storing into bank and logistics, and a few small menus.
 * RunStoreListOption leads an option to its function, while the strongbox and logistics lists get
 * their handlers directly. A list line is the shared key: line n stands for element n - 1 of
 * Lines, Values, Values2 and Texts2, whereas hover functions get an index from 0. Quantity prompts
 * switch the list's highlight off, and their answers check the line again, as the list may have
 * changed meanwhile. Herb and sect takes change the line at once, without waiting for the server.
 */
#include "windows/items/store_lists.h"

#include <algorithm>
#include <cstdio>

#include "base/globals.h"
#include "base/item_table.h"
#include "net/request_bytes.h"
#include "net/requests_facilities.h"
#include "net/requests_org.h"
#include "net/requests_recreation.h"
#include "net/requests_services.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/items_port.h"
#include "ui/ports/sea_port.h"
#include "ui/ports/shell_port.h"
#include "ui/ports/skills_port.h"
#include "ui/ports/society_port.h"
#include "ui/vorn_scroll.h"
#include "ui/wb_dialogs.h"
#include "windows/chat/lists/server_lists.h"
#include "windows/chat/lists/vorn_form.h"
#include "windows/items/extra_bag.h"
#include "windows/items/item_info_form.h"
#include "windows/items/strongbox_dialog.h"
#include "world/men/managers/player_manager.h"
#include "world/role/own_role.h"
#include "world/role/rules/item_rules.h"
#include "world/scene/services/high_level_skill.h"
#include "world/scene/store_states.h"

namespace {

constexpr uint8_t kTakeHerb = 153, kTakeSectGood = 18, kSectGoodsList = 19;
constexpr int32_t kOneByteQuantity = 255;
// The item transfer window's kinds that store medicines and school goods.
constexpr uint8_t kMedicineChestWindow = 3, kSchoolStoreWindow = 4;
constexpr uint16_t kFindPersonItem = 48021;

void ListNotice(const std::string& text) {
  Reach<ChatPort>().AddNotice(text, 0);
}

std::string Padded(const std::string& text, int width) {
  char buffer[64];
  // Fills up with spaces on the right, counted in bytes: "abc" at width 12 gets nine. The buffer
  // cuts longer texts to 63 bytes.
  std::snprintf(buffer, sizeof buffer, "%-*s", width, text.c_str());
  return buffer;
}

bool LineIn(const TVorn_Form& list, int32_t line) {
  // Lines count from 1, so 0 and below mean no line. Both vectors are tested because callers go on
  // to read Values[line - 1] and write Lines[line - 1].
  return line >= 1 && size_t(line) <= list.Lines.size() && size_t(line) <= list.Values.size();
}

// The list modal again with its highlight, after a prompt.
void BackToList(TVorn_Form& list) {
  if (MenuHandler) MenuHandler->SetModal(1, &list);
  list.HoverHighlight = true;
}

bool ItemTipShownFor(const TVorn_Form& list, int32_t index) {
  // Keeps the hover functions from building the same tip again while it is already open for that
  // line.
  return ItemInfoForm && ItemInfoForm->Visible && index == list.HoverLine;
}

uint8_t MaxCountOf(uint16_t id) {
  uint16_t index = 0;
  return GetItemDef(id, index).MaxCount();
}

void AskCount(TVorn_Form& list, const std::string& prompt, TNumberAnswer answer) {
  // The highlight stays off while the number is typed; herb, sect and strongbox answers switch it
  // on again through BackToList.
  list.HoverHighlight = false;
  if (TextInputForm) TextInputForm->AskNumber(prompt, 0, std::move(answer));
}

std::string TakePrompt(uint16_t id, int32_t count) {
  return "请输入要提领「" + ItemName(id) + "」的数量" + "(1.." + std::to_string(count) + ")";
}

// ---- Medicine chest ----

void SendHerbTake(uint16_t id, int32_t count) {
  // The message body is four bytes, the id and the count as words; the builder's leading byte is
  // cut off.
  if (auto* sender = RecreationSender())
    sender->SendGameTableCommand(kTakeHerb,
                                 RequestBytes(0).Word(id).Word(uint16_t(count)).str().substr(1));
}

void TakeHerbs(TVorn_Form& list, int32_t line, uint16_t id, bool ok, int32_t number) {
  // Comes before the checks, so a cancelled or refused number also gives the list back to the
  // player.
  BackToList(list);
  // The id is compared with the line again: if the list changed during the prompt, the line could
  // now stand for another herb, and the wrong one would be taken.
  if (!ok || !wb_Role1 || wb_Role1->FindMedicineEntry(id) < 0 || !LineIn(list, line) ||
      list.Values[size_t(line - 1)] != id) {
    return;
  }
  const int32_t count = wb_Role1->GetMedicineCount(id);
  // A number above the stock is cut, not refused: with 5 held and 9 typed, 5 are taken and the
  // line goes.
  const int32_t take = std::min(number, count);
  if (take <= 0) return;
  if (take == count) {
    list.RemoveLine(line);
  } else {
    // Just the text changes, because Values holds the herb's id here and the count is read from
    // the role each time.
    list.Lines[size_t(line - 1)] = Padded(ItemName(id), 12) + "X" + std::to_string(count - take);
  }
  SendHerbTake(id, take);
}

// ---- Sect goods ----

struct SectGood {
  uint16_t id = 0, value = 0;
  uint8_t countByte = 0;
};

// Texts2 of a line: id "@" value "@" byte in decimal.
SectGood ParseSectGood(const std::string& text) {
  SectGood good;
  unsigned id = 0, value = 0, countByte = 0;
  // All three numbers must be there: "321@5@2" gives id 321, value 5 and count byte 2, while a
  // text with fewer leaves the good at zeros.
  if (std::sscanf(text.c_str(), "%u@%u@%u", &id, &value, &countByte) == 3) {
    good = {uint16_t(id), uint16_t(value), uint8_t(countByte)};
  }
  return good;
}

void SendSectTake(const SectGood& good, int32_t count) {
  if (!OrgSender()) return;
  RequestBytes data(0);
  // Seven bytes in this order: id and value as words, the count byte, and the number to take as a
  // word.
  data.Word(good.id).Word(good.value).Byte(good.countByte).Word(uint16_t(count));
  OrgSender()->SendFactionCommand(kTakeSectGood, data.str().substr(1));
}

bool SectLineIn(const TVorn_Form& list, int32_t line) {
  // Sect lines need a third vector, as the good itself is written in Texts2 and Values holds its
  // count.
  return LineIn(list, line) && size_t(line) <= list.Texts2.size();
}

// Takes `take` of the line's count: all of it removes the line, else the rest is written with
// the separator.
void TakeFromSectLine(TVorn_Form& list, int32_t line, int32_t take, const char* separator) {
  // The good and the count are read before the line is touched, since RemoveLine takes the line
  // away and the request still needs the good.
  const SectGood good = ParseSectGood(list.Texts2[size_t(line - 1)]);
  const int32_t count = list.Values[size_t(line - 1)];
  if (take == count) {
    list.RemoveLine(line);
  } else {
    list.Lines[size_t(line - 1)] =
        Padded(ItemName(good.id), 20) + separator + std::to_string(count - take);
    // Has to follow the text: the next take starts from this number. Taking 1 of 3 shows 2 and
    // stores 2; without this line the next take would start from 3 again.
    list.Values[size_t(line - 1)] = count - take;
  }
  SendSectTake(good, take);
}

// ---- Strongbox ----

void StrongBoxLineChosen(TVorn_Form& list, int32_t line) {
  // Keeps an index into the strongbox entries, not the line number; -1 stands for a line without
  // an entry.
  StrongBoxValues().chosenEntry =
      line >= 1 && size_t(line) <= list.Values2.size() ? list.Values2[size_t(line - 1)] : -1;
}

}  // namespace

// ---- Medicine chest ----

void UseMedicineChest(TVorn_Form&, int32_t line) {
  if (line == 1) return Reach<SocietyPort>().OpenStockWindow(kMedicineChestWindow, {});
  // An empty chest is reported from the role's own data, without asking the server for a list.
  if (!wb_Role1 || wb_Role1->MedicineChestEmpty()) return ListNotice("药箱是空的");
  ShowServerList(255, 103, {});
}

void TakeOneHerb(TVorn_Form& list, int32_t line) {
  if (!LineIn(list, line) || !wb_Role1) return;
  const uint16_t id = uint16_t(list.Values[size_t(line - 1)]);
  // The list may still show a herb that the role no longer holds; then neither the line nor the
  // server is touched.
  if (wb_Role1->FindMedicineEntry(id) < 0) return;
  const int32_t count = wb_Role1->GetMedicineCount(id);
  if (count == 1) {
    list.RemoveLine(line);
  } else {
    list.Lines[size_t(line - 1)] = Padded(ItemName(id), 12) + "x " + std::to_string(count - 1);
  }
  SendHerbTake(id, 1);
}

void AskHerbCount(TVorn_Form& list, int32_t line) {
  if (!LineIn(list, line) || !wb_Role1) return;
  const uint16_t id = uint16_t(list.Values[size_t(line - 1)]);
  // The answer holds a reference to the list, which must therefore still exist when the prompt
  // ends. The id goes along so that TakeHerbs can tell whether the line still means the same herb.
  AskCount(list, TakePrompt(id, wb_Role1->GetMedicineCount(id)),
           [&list, line, id](bool ok, int32_t n) { TakeHerbs(list, line, id, ok, n); });
}

void ShowHerbTip(TVorn_Form& list, int32_t index) {
  // The index counts from 0, unlike the line numbers of the take functions, so it is used without
  // subtracting 1.
  if (index < 0 || size_t(index) >= list.Values.size() || ItemTipShownFor(list, index)) return;
  const uint16_t id = uint16_t(list.Values[size_t(index)]);
  Reach<ItemsPort>().ShowItemInfo(id, 0, -1, list.Left + 440, list.Top + 200, MaxCountOf(id));
}

// ---- Sect goods ----

void SectGoodsMenu(TVorn_Form&, int32_t line) {
  if (line == 1) return Reach<SocietyPort>().OpenStockWindow(kSchoolStoreWindow, {});
  if (auto* sender = OrgSender()) sender->SendFactionCommand(kSectGoodsList, {});
}

void TakeOneSectGood(TVorn_Form& list, int32_t line) {
  if (SectLineIn(list, line)) TakeFromSectLine(list, line, 1, "x ");
}

void AskSectGoodCount(TVorn_Form& list, int32_t line) {
  if (!SectLineIn(list, line)) return;
  const SectGood good = ParseSectGood(list.Texts2[size_t(line - 1)]);
  // The good is parsed here for the prompt's text alone; the answer takes just the line and reads
  // it anew.
  AskCount(list, TakePrompt(good.id, list.Values[size_t(line - 1)]),
           [&list, line](bool ok, int32_t n) {
             BackToList(list);
             if (!ok || !SectLineIn(list, line)) return;
             // Limited by the count that the line has now, which may differ from the one the
             // prompt showed.
             const int32_t take = std::min(n, list.Values[size_t(line - 1)]);
             if (take > 0) TakeFromSectLine(list, line, take, "X");
           });
}

void ShowSectGoodTip(TVorn_Form& list, int32_t index) {
  if (index < 0 || size_t(index) >= list.Texts2.size() || ItemTipShownFor(list, index)) return;
  const SectGood good = ParseSectGood(list.Texts2[size_t(index)]);
  Reach<ItemsPort>().ShowItemInfo(good.id, good.value, -1, 210, 80, good.countByte);
}

// ---- Strongbox ----

void ShowStrongBoxList() {
  if (!SelectionList) return;
  TVorn_Form& list = *SelectionList;
  // The selection list is shared with other uses, so old lines go first and the looks and handlers
  // needed here are set anew.
  list.ClearLines();
  list.SetBounds(280, 85, 382, 324);
  list.BackPictureName = "get003";
  list.Title = "请选择欲提领物品";
  list.TitleColor = 1397;
  // The list has to stay open after a choice, because the dialog or number prompt works on the
  // chosen line and a cancel comes back to it.
  list.CloseOnChoose = list.CloseOnRightChoose = false;
  list.OnChoose = [&list](int32_t line) { WithdrawStrongBoxLine(list, line); };
  list.OnRightChoose = [&list](int32_t line) { AskStrongBoxCount(list, line); };
  list.OnHover = [&list](int32_t index) { ShowStoredItemTip(list, index); };
  list.ChosenLine = -1;
  const std::vector<StrongBoxEntry>& entries = StrongBoxValues().entries;
  for (size_t i = 0; i < entries.size(); ++i) {
    const StrongBoxEntry& e = entries[i];
    if (e.count == 0) continue;
    list.AddLine(Padded(e.name, 24) + "x " + std::to_string(e.count));
    list.Values.push_back(e.id);
    // The entry a line stands for: entries without pieces have no line.
    list.Values2.push_back(int32_t(i));
  }
  list.ShowForm(2);
  list.SetLineHeight(18);
}

void WithdrawStrongBoxLine(TVorn_Form& list, int32_t line) {
  // The dialog call passes just its kind; which entry is meant is left in StrongBoxValues.
  StrongBoxLineChosen(list, line);
  OpenStrongBoxDialog(Tmev_ApplyStrongBox::kWithdrawOne);
  list.HoverHighlight = false;
}

void AskStrongBoxCount(TVorn_Form& list, int32_t line) {
  StrongBoxLineChosen(list, line);
  const StrongBoxEntry* entry = StrongBoxValues().Chosen();
  if (!entry) return;
  // The quantity travels in one byte.
  const int32_t most = std::min<int32_t>(entry->count, kOneByteQuantity);
  AskCount(list, "您将提领" + entry->name + "  请输入数量 1.." + std::to_string(most),
           [](bool ok, int32_t n) { CheckStrongBoxCount(ok, n); });
}

void CheckStrongBoxCount(bool ok, int32_t number) {
  // Kept before the checks, so after a refusal this is still the last number typed, and it counts
  // as an order just when the dialog opens below.
  StrongBoxValues().quantity = number;
  const StrongBoxEntry* entry = StrongBoxValues().Chosen();
  // Looks the list up anew, as it may be gone by the time the number comes in.
  const auto back = [] {
    if (SelectionList) BackToList(*SelectionList);
  };
  if (!ok || number <= 0 || !entry) return back();
  // Both limits lead to the same notice: 300 is refused even with 400 stored, because it does not
  // fit in one byte.
  if (entry->count < number || number > kOneByteQuantity) {
    ListNotice("您没有那么多 " + entry->name + " 请重新输入");
    return back();
  }
  OpenStrongBoxDialog(Tmev_ApplyStrongBox::kWithdrawCount);
}

// ---- Bank and logistics ----

void ShowStoredItemTip(TVorn_Form& list, int32_t index) {
  if (index < 0 || size_t(index) >= list.Values.size() || ItemTipShownFor(list, index)) return;
  const uint16_t id = uint16_t(list.Values[size_t(index)]);
  Reach<ItemsPort>().ShowItemInfo(id, 0, -1, list.Left - 100, list.Top, MaxCountOf(id));
}

void AskBankStoreCount(TVorn_Form& list, int32_t line) {
  if (!LineIn(list, line) || line > 100) return;
  const uint16_t id = uint16_t(list.Values[size_t(line - 1)]);
  uint16_t index = 0;
  const uint8_t itemClass = GetItemDef(id, index).ItemClass();
  // Tested before the prompt, so the player does not type a number for an item whose class is
  // refused.
  if (itemClass == 9 || itemClass == 12) return ListNotice("此物品不能放入物流中心");
  std::string name;
  int32_t count = 0;
  // The line doubles as the record number, so the list has to show the storage records in their
  // own order, starting from 1.
  if (!Reach<SkillsPort>().StorageRecord(line, name, count)) return;
  AskCount(list, "您将存入" + name + "  请输入数量 1.." + std::to_string(count),
           [line](bool ok, int32_t n) { Reach<SkillsPort>().BankStoreAnswered(ok, n, line); });
}

void AskLogisticsCount(TVorn_Form& list, int32_t line) {
  if (!LineIn(list, line) || line > 500) return;
  std::string name;
  int32_t count = 0;
  if (!Reach<SkillsPort>().StorageRecord(line, name, count)) return;
  // The answer carries the line and not the list, so it does not depend on the list still being
  // there.
  AskCount(list, "您将存入" + name + "  请输入数量 1.." + std::to_string(count),
           [line](bool ok, int32_t n) { Reach<SkillsPort>().LogisticsStoreAnswered(ok, n, line); });
}

void ChooseLogisticsPermitter(TVorn_Form& list, int32_t line) {
  // The same list is refilled as a menu of two actions, whose line numbers mean something else;
  // the chosen person has to be remembered apart from them.
  list.Context3 = uint32_t(line);
  list.BackPictureName = "add009";
  list.SetBounds(300, 200, 194, 133);
  list.Title = "请选择";
  list.TitleColor = 1397;
  list.LargeTitle = true;
  list.TitleTop = 22;
  list.LineColor = 31;
  // From here on a chosen line means an action and no longer a person.
  list.OnChoose = [&list](int32_t n) { LogisticsPermitterAction(list, n); };
  list.AddLine("领取物品");
  list.AddLine("删除授权人");
  list.ShowForm(1);
  list.SetLineHeight(26);
  list.SetTextTop(66);
}

void LogisticsPermitterAction(TVorn_Form& list, int32_t line) {
  if (!HighLevelSkillController || !FacilitySender()) return;
  const std::vector<std::string>& names = HighLevelSkillController->permitters;
  const uint32_t chosen = list.Context3;
  // Checked against the present names, because the remembered number may lie past the end if the
  // names changed since; 0 would reach in front of the first one.
  if (chosen < 1 || chosen > names.size()) return;
  const std::string& name = names[chosen - 1];
  if (line == 1) FacilitySender()->SendLogisticsCollect(name);
  if (line == 2) FacilitySender()->SendLogisticsDropPermitter(name);
}

void InstallLogisticsProcedures(TVorn_Form& list, LogisticsList kind) {
  const auto tip = [&list](int32_t index) { ShowStoredItemTip(list, index); };
  switch (kind) {
    case LogisticsList::kOwnCentre:
      list.OnHover = tip;
      return;
    case LogisticsList::kOtherCentre:
      list.OnHover = tip;
      // The quantity prompt works on a line of this list, so a right choice must not close it.
      list.CloseOnRightChoose = false;
      list.OnRightChoose = [&list](int32_t line) { AskLogisticsCount(list, line); };
      return;
    case LogisticsList::kBankToStore:
      list.OnHover = tip;
      list.CloseOnRightChoose = false;
      list.OnRightChoose = [&list](int32_t line) { AskBankStoreCount(list, line); };
      return;
    case LogisticsList::kPermitters:
      list.OnChoose = [&list](int32_t line) { ChooseLogisticsPermitter(list, line); };
      return;
    default:
      return;
  }
}

// ---- Small menus ----

void HarbourMenu(TVorn_Form& list, int32_t line) {
  if (!RecreationSender()) return;
  if (line == 1) {
    list.Values.push_back(156);
    RecreationSender()->SendShipCommand(27, {});
  } else if (line == 2) {
    RecreationSender()->SendShipCommand(66, {});
  }
}

void ConfirmShipPurchase(TVorn_Form& list) {
  // Asked again at the moment of the confirmation, so that no name is requested for a ship that
  // has gone in the meantime.
  if (!Reach<SeaPort>().ShipyardOfferStands()) {
    ListNotice("船已售出");
    return BackToShipyard(list);
  }
  if (TextInputForm) {
    TextInputForm->AskText("请为你买下的船取名", [](bool ok, const std::string& name) {
      Reach<SeaPort>().NameBoughtShip(ok, name);
    });
  }
}

void BackToShipyard(TVorn_Form& list) {
  list.CloseList();
  Reach<SeaPort>().ShipyardModal();
}

void ConfirmAutoConnectWarning(TVorn_Form& list) {
  list.CloseList();
  Reach<ShellPort>().DisplayModesModal();
}

void ChooseMonthsToConvert(int32_t line) {
  if (!ServiceSender()) return;
  if (line == 1) ServiceSender()->SendText127(std::string{char(0x02)});
  if (line == 2) ServiceSender()->SendText127(std::string{char(0x02), char(0x03)});
}

void ChooseOwlSearch(int32_t line) {
  if (!wb_Role1 || line < 1 || line > 4) return;
  const bool out = wb_Role1->owlOut != 0;
  if (line == 4 && !out) return ListNotice("你的枭又没有出去");
  if (line != 4 && out) return ListNotice("你的枭已经在外面罗");
  ListNotice(line == 4 ? "枭回来罗" : "枭出去罗");
  Reach<SkillsPort>().KeepOwlErrand(line);
  if (auto* sender = FacilitySender()) sender->SendOwlReturn(uint8_t(line));
}

void FindPersonEntered(const std::string& name, uint8_t useByte) {
  // A missing player manager is treated like a name that is not found.
  const Twb_Player* player =
      PlayerManager ? PlayerManager->GetPlayer(PlayerManager->GetIndexByName(name)) : nullptr;
  if (!player) return ListNotice("此人目前不在线上");
  if (auto* sender = RecreationSender()) {
    // Five bytes: the player's id in four and the use byte.
    sender->SendGunCommand(
        14, RequestBytes(0).Raw32(uint32_t(player->id)).Byte(useByte).str().substr(1));
  }
  // Reached just for a player who was found, so a wrong name does not cost the item. It leaves the
  // bag at once, without waiting for an answer.
  if (wb_Role1) wb_Role1->RemoveItem(kFindPersonItem, 0, ItemDefaultVariant(kFindPersonItem), 0);
}

// The result tells whether the option belongs to this group, not whether the action succeeded: a
// refused take returns true as well. For the two tip options the line argument carries the hover
// index, counted from 0.
bool RunStoreListOption(ListOption option, TVorn_Form& list, int32_t line) {
  switch (option) {
    case ListOption::kUseMedicineChest:
      UseMedicineChest(list, line);
      return true;
    case ListOption::kTakeOneHerb:
      TakeOneHerb(list, line);
      return true;
    case ListOption::kAskHerbCount:
      AskHerbCount(list, line);
      return true;
    case ListOption::kShowHerbTip:
      ShowHerbTip(list, line);
      return true;
    case ListOption::kSectGoodsMenu:
      SectGoodsMenu(list, line);
      return true;
    case ListOption::kTakeOneSectGood:
      TakeOneSectGood(list, line);
      return true;
    case ListOption::kAskSectGoodCount:
      AskSectGoodCount(list, line);
      return true;
    case ListOption::kShowSectGoodTip:
      ShowSectGoodTip(list, line);
      return true;
    case ListOption::kHundredBagMenu:
      HundredBagMenu(line);
      return true;
    case ListOption::kHarbourMenu:
      HarbourMenu(list, line);
      return true;
    case ListOption::kConfirmShipPurchase:
      ConfirmShipPurchase(list);
      return true;
    case ListOption::kBackToShipyard:
      BackToShipyard(list);
      return true;
    case ListOption::kConfirmAutoConnectWarning:
      ConfirmAutoConnectWarning(list);
      return true;
    case ListOption::kChooseMonthsToConvert:
      ChooseMonthsToConvert(line);
      return true;
    default:
      return false;
  }
}
