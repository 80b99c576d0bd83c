// The presses on the zone's special objects outside the editing: beds, cabinets and guardian
// beasts.
#include "features/events/holy_beast.h"
#include "features/housing/layout/zone_edit.h"
#include "features/housing/layout/zone_layout.h"
#include "net/requests_services.h"
#include "net/requests_work.h"
#include "ui/wb_dialogs.h"
#include "windows/skills/holy_menu.h"

namespace {

constexpr uint8_t kOpenCabinet = 9, kRest = 6;

void ConfirmZoneRest() {
  if (ServiceRequests* sender = ServiceSender()) sender->SendServiceRequest(kRest);
}

// A cabinet's request names its kind: 0 the locked ones (72, 80), 1 the open ones (73, 74).
void OpenZoneCabinet(bool locked) {
  // The flag and the request count in opposite ways: a locked cabinet sets the flag to 1 but sends
  // kind 0.
  if (ZoneLayout) ZoneLayout->cabinetFlag = locked ? 1 : 0;
  const char kind = locked ? 0 : 1;
  // The length is given because kind 0 is a zero byte, which would otherwise read as the end of
  // the text.
  if (WorkRequests* sender = WorkSender()) sender->SendComposeRequest(kOpenCabinet, 0, {&kind, 1});
}

}  // namespace

void ClickZoneObject(uint16_t model) {
  switch (model) {
    case 3:
    case 33:
    case 34:
    case 35:
      if (OKCancelForm) {
        // The request goes out only from the answer, and only when it is a yes.
        OKCancelForm->Ask(0, "是否要休息？", [](bool confirmed, int32_t) {
          if (confirmed) ConfirmZoneRest();
        });
      }
      return;
    case 72:
    case 80:
      return OpenZoneCabinet(true);
    case 73:
    case 74:
      return OpenZoneCabinet(false);
    default:
      break;
  }
  // Does nothing while either of the two beast windows exists, so a second press opens no second
  // menu.
  if (TRusk_KBuildingNPC::IsBeast(model) && !HolyGrowItem && !HolyMenu) OpenHolyMenu(model);
}

uint16_t ZoneModuleModel(const void* object) {
  if (!object || !ZoneLayout) return 0;
  // Compares addresses only, so `object` is never read through and may be of another type.
  for (const auto& module : ZoneLayout->building->modules)
    if (module && module.get() == object) return module->model;
  return 0;
}
