/*
 * Gives ShellPort the default answers that need more than a one-line body: a log line for a panel
 * window that cannot open yet, and the starting chat colours and channel flags. They read only
 * constant tables and keep no state, so a subclass can override any one of them without touching
 * the others.
 */
#include "ui/ports/shell_port.h"

#include <iterator>
#include <string>

#include "base/file_log.h"

namespace {

// Indexed by the enum's numeric value, so the order must follow PanelWindow: kInlay is 4 and finds
// "TWex_Inlay".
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
                                             "Twb_DeleteRoleForm (school)",
                                             "Twb_DeleteRoleForm",
                                             "Twb_DeleteRoleForm (skills)",
                                             "Twb_DeleteRoleForm (castration)",
                                             "NQV_SellsHandle",
                                             "Twb_NewInfoForm",
                                             "Twb_MonthCardForm",
                                             "Twb_SelectRechargeForm",
                                             "TVorn_SendInvitation",
                                             "Ttal_Inquire_QA",
                                             "TItem_Exchange",
                                             "TDay_Login",
                                             "NQV_BackHandle",
                                             "TForm3",
                                             "light-effect list",
                                             "pill-effect list",
                                             "TWex_store",
                                             "public-enemy pick"};

// The array takes its size from its initialisers, so a forgotten name fails here; two swapped
// names would still compile.
static_assert(std::size(kPanelWindowNames) == size_t(PanelWindow::kCount));

}  // namespace

const char* PanelWindowName(PanelWindow window) {
  const size_t index = size_t(window);
  // kCount or a stray cast value gives an empty string rather than null, which the concatenation
  // in OpenPanelWindow relies on.
  return index < std::size(kPanelWindowNames) ? kPanelWindowNames[index] : "";
}

void ShellPort::OpenPanelWindow(PanelWindow window, int32_t /*arg*/) {
  WriteClientLog(std::string("not built: ") + PanelWindowName(window));
}

uint16_t ShellPort::ChannelColour(int32_t slot) const {
  // The sign is tested before the cast, since -1 as size_t would be a huge index. Slot 7 gives
  // 0xF816, slot 8 gives 0.
  return slot >= 0 && slot < int32_t(kDefaultChannelColours.size())
             ? kDefaultChannelColours[size_t(slot)]
             : 0;
}

std::array<uint8_t, 13> ShellPort::ChannelFlags() const {
  std::array<uint8_t, 13> flags;
  flags.fill(1);
  // Index is channel number minus one, so these are channels 8 and 10.
  flags[7] = flags[9] = 0;  // the auction and word-lottery channels start off
  return flags;
}

// Unlike ChannelFlags, the index here is the channel number itself, 0 to 7.
std::array<uint8_t, 8> ShellPort::HotKeyFlags() const {
  std::array<uint8_t, 8> flags;
  flags.fill(1);
  return flags;
}
