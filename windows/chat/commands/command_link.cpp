/*
 * Turns a PanelWindow value into the text it is logged under, and supplies the link object that
 * commands use. Commands() returns the installed CommandLink or, without one, a default object.
 * The default's OpenPanelWindow opens nothing: it passes the value to PanelWindowName and writes
 * the result to the client log. The name table and the enum are tied by position alone, so they
 * have to change together.
 */
#include "windows/chat/commands/command_link.h"

#include <iterator>

#include "base/file_log.h"

namespace {

// The enum value is the index: kMercenary is 0 and yields "Tvwo_MercenaryForm". A new enumerator
// needs its text at the same position here.
constexpr const char* kPanelWindowNames[] = {"Tvwo_MercenaryForm",
                                             "Tmev_homeAttForm",
                                             "TVorn_CasinoMenu",
                                             "porter storage",
                                             "TWex_Inlay",
                                             "TVorn_DrillWugon",
                                             "TTal_ThreeTurnRoleWugon",
                                             "Twb_InpowerForm",
                                             "TVorn_UseForce",
                                             "castration window",
                                             "TB_JPGAnim",
                                             "Twb_OrgRankForm",
                                             "TTal_ExpelGang",
                                             "StartZoneLayoutEdit",
                                             "TZUL_InquireDepotForm",
                                             "TInputEditForm",
                                             "organisation merge prompt",
                                             "Twb_DeleteRoleForm (school)",
                                             "Twb_DeleteRoleForm",
                                             "NQV_SellsHandle",
                                             "Twb_NewInfoForm",
                                             "Twb_MonthCardForm",
                                             "Twb_SelectRechargeForm",
                                             "TVorn_SendInvitation",
                                             "auction query",
                                             "Ttal_Inquire_QA",
                                             "TItem_Exchange",
                                             "TDay_Login",
                                             "NQV_BackHandle",
                                             "TForm3",
                                             "light-effect list",
                                             "pill-effect list",
                                             "TWex_store",
                                             "Q-pet trade pick",
                                             "public-enemy pick"};

// Compares the counts alone; two swapped names would still compile and log the wrong window.
static_assert(std::size(kPanelWindowNames) == size_t(PanelWindow::kCount));

}  // namespace

const char* PanelWindowName(PanelWindow window) {
  const size_t index = size_t(window);
  // kCount, or a number cast from outside the enum, gives an empty string instead of a read past
  // the table.
  return index < std::size(kPanelWindowNames) ? kPanelWindowNames[index] : "";
}

void CommandGameLink::OpenPanelWindow(PanelWindow window, int32_t /*arg*/) {
  WriteClientLog(std::string("not built: ") + PanelWindowName(window));
}

CommandGameLink& Commands() {
  // Built on the first call that finds no link and kept until the program ends. CommandLink is
  // tested on every call, so a link installed later takes effect from the next one.
  static CommandGameLink defaults;
  return CommandLink ? *CommandLink : defaults;
}
