#include "features/sea/panel/ctrl_boat.h"

void TVorn_CtrlBoat::Paint() {}

void TVorn_CtrlBoat::Draw(Twb_MenuHandler& handler) {
  DrawChildren(handler);
}
