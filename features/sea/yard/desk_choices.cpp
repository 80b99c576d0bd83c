// What a click on a desk's service row does: the shipyard desk, the harbour desks with and
// without consignment, and the harbour service desk.
#include <string>

#include "base/port.h"
#include "features/sea/sea_supply.h"
#include "features/sea/yard/desk_requests.h"
#include "features/sea/yard/do_new_boat.h"
#include "features/sea/yard/main_sel_form.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/sea_port.h"
#include "ui/wb_dialogs.h"
#include "world/men/boarding_refusal.h"
#include "world/role/own_role.h"

namespace {

constexpr uint32_t kShipPrice = 200000;
constexpr uint8_t kBuyingFishingLevel = 5;
constexpr size_t kFishingSkill = 9;  // life skill 10

void DeskNotice(const char* text) {
  Reach<ChatPort>().AddNotice(text, 0);
}

void ShipyardRow(int32_t row) {
  if (row == 0) return OpenNewBoatOrder();
  // Row 1 refits; any other row reaching this line asks for a repair.
  SendDeskRequest(row == 1 ? kRefitShip : kRepairShip);
}

// Returns whether the window stays open.
bool HarbourRow(TVorn_MainSelForm& desk, int32_t row) {
  switch (row) {
    case 0:
      // A non-null result is the text to show, and the request isn't sent.
      if (const char* refusal = BoardingRefusal()) {
        DeskNotice(refusal);
      } else {
        SendDeskRequest(kTakeShipOut);
      }
      return false;
    case 1: {
      const Twb_Role* role = wb_Role1.get();
      // Money is tested before the skill, so a role lacking both sees just the money notice.
      if (!role || role->money < kShipPrice) {
        DeskNotice("钱不够");
      } else if (role->lifeSkills[kFishingSkill].level < kBuyingFishingLevel) {
        DeskNotice("捕鱼技能不足");
      } else if (TextInputForm) {
        TextInputForm->AskText("请输入船名", [](bool ok, const std::string& name) {
          // The callback looks up the global form instead of capturing desk, so an answer that
          // comes after the desk has gone is dropped.
          if (MainSelForm) MainSelForm->OnShipNamed(ok, name);
        });
      }
      // The desk stays open in each case, after a refusal as well as while the name is being
      // asked.
      return true;
    }
    case 2:
      SendDeskRequest(kSellShip);
      return false;
    case 3:
      SendDeskRequest(kSupplyShip);
      return false;
    default:  // 4, with consignment only
      // The desk closes itself here, so true keeps ActOnDeskRow from closing it a second time.
      desk.Close();
      Reach<ChatPort>().ShowServerList(255, 105, {});
      return true;
  }
}

void ServiceDeskRow(int32_t row) {
  if (row == 1) return SendDeskRequest(kRepairShip);
  // Any open supply window is closed before the panel test decides between opening it anew and
  // asking the server.
  CloseSeaSupply();
  if (Reach<SeaPort>().PanelExists()) {
    OpenSeaSupply(4, {});
  } else {
    SendDeskRequest(kSupplyShip);
  }
}

}  // namespace

void TVorn_MainSelForm::ActOnDeskRow(int32_t row) {
  switch (PlaceCode) {
    case 2:
      Close();
      return ShipyardRow(row);
    case 3:
    case 5:
      if (!HarbourRow(*this, row)) Close();
      return;
    case 4:
      ServiceDeskRow(row);
      return Close();
    default:
      return;
  }
}
