#include "features/sea/panel/ctrl_boat.h"

void TVorn_CtrlBoat::SetAmmunitionPicture() {}
