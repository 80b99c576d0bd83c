// The layout window's plan buttons until the saved plans are built.
#include "base/port.h"
#include "features/housing/layout/zone_work_form.h"

void TRusk_ZoneWorkForm::ReadPlanFile() {
  NotBuilt("ReadPlanFile");
}

void TRusk_ZoneWorkForm::SavePlanClick() {
  NotBuilt("SavePlanClick");
}

void TRusk_ZoneWorkForm::LoadPlanClick() {
  NotBuilt("LoadPlanClick");
}
