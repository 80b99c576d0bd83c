// The procedures of the lists through which the player puts goods into a store or takes them
// out (medicine chest, sect goods, extra bag, strongbox, bank and logistics, porter), and of the
// small menus beside them (harbour, ship purchase, automatic-connection warning, monthly fee,
// owl, finding a player). Most store lists stay open while the player works in them: a left
// click takes one piece, a right click asks for a quantity, a resting pointer shows the item.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "ui/ports/chat_port.h"
#include "windows/chat/lists/list_options.h"

class TVorn_Form;

// Runs the option when it is one of these lists'; false for the others.
bool RunStoreListOption(ListOption option, TVorn_Form& list, int32_t line);

// Medicine chest.
void UseMedicineChest(TVorn_Form& list, int32_t line);
void TakeOneHerb(TVorn_Form& list, int32_t line);
void AskHerbCount(TVorn_Form& list, int32_t line);
void ShowHerbTip(TVorn_Form& list, int32_t index);
// Sect goods.
void SectGoodsMenu(TVorn_Form& list, int32_t line);
void TakeOneSectGood(TVorn_Form& list, int32_t line);
void AskSectGoodCount(TVorn_Form& list, int32_t line);
void ShowSectGoodTip(TVorn_Form& list, int32_t index);

// The strongbox's withdrawal list from the stage controller's strongbox records (server message
// 185 sub-code 36 fills them): one line per entry with pieces.
void ShowStrongBoxList();
void WithdrawStrongBoxLine(TVorn_Form& list, int32_t line);
void AskStrongBoxCount(TVorn_Form& list, int32_t line);
void CheckStrongBoxCount(bool ok, int32_t number);

// The bank and logistics lists.
void ShowStoredItemTip(TVorn_Form& list, int32_t index);
void AskBankStoreCount(TVorn_Form& list, int32_t line);
void AskLogisticsCount(TVorn_Form& list, int32_t line);
// The list of those who let the role use their logistics centre: a line asks what to do with
// that permitter (the list is filled anew with the two actions), and the action names him.
void ChooseLogisticsPermitter(TVorn_Form& list, int32_t line);
void LogisticsPermitterAction(TVorn_Form& list, int32_t line);
// The procedures a logistics list of that kind reacts with, installed after its fill.
void InstallLogisticsProcedures(TVorn_Form& list, LogisticsList kind);

// The small menus.
void HarbourMenu(TVorn_Form& list, int32_t line);
void ConfirmShipPurchase(TVorn_Form& list);
void BackToShipyard(TVorn_Form& list);
void ConfirmAutoConnectWarning(TVorn_Form& list);
void ChooseMonthsToConvert(int32_t line);
// The owl's list (item 58384): lines 1-3 send it out for a resource, line 4 calls it back.
void ChooseOwlSearch(int32_t line);
// The name typed for the player-finding item; the use byte of the item in use.
void FindPersonEntered(const std::string& name, uint8_t useByte);
