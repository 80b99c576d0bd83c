#include "features/sea/yard/do_ship_item.h"

#include "gfx/simplified_chinese.h"
#include "ui/form_drop.h"
#include "ui/kit_draw.h"
#include "ui/wb_dialog_buttons.h"
#include "windows/items/picture_button.h"

TVorn_DoShipItem::TVorn_DoShipItem() {
  SetBounds(200, 25, 399, 507);
  const bool simplified = IsSimplifiedChinese(0);
  HireButton = MakePictureButton(this, FindKitPicture(simplified ? "seaf34s" : "seaf34"), 115, 387,
                                 64, 28, [this] { Hire(); });
  MakeButton = MakePictureButton(this, FindKitPicture(simplified ? "seaf35s" : "seaf35"), 225, 387,
                                 64, 28, [this] { MakeSelf(); });
  PageUpButton =
      MakePictureButton(this, FindKitPicture("seaf15"), 51, 423, 39, 37, [this] { PageUp(); });
  PageDownButton =
      MakePictureButton(this, FindKitPicture("seaf16"), 310, 423, 39, 37, [this] { PageDown(); });
  CloseButton = new Twb_CloseButton(this);
  CloseButton->SetBounds(317, 5, 23, 23);
  CloseButton->Picture = FindKitPicture("seaf20");
  CloseButton->OnClick = [this] { Close(); };
}

void TVorn_DoShipItem::Paint() {}
void TVorn_DoShipItem::Draw(Twb_MenuHandler& handler) { Twb_Form::Draw(handler); }
void TVorn_DoShipItem::MouseDown(TShiftState, int32_t, int32_t) {}
void TVorn_DoShipItem::Open() { ShowModalForm(this); }
void TVorn_DoShipItem::Close() {
  if (DoShipItem.get() == this) DropForm(DoShipItem);
}
void TVorn_DoShipItem::PageUp() {}
void TVorn_DoShipItem::PageDown() {}
void TVorn_DoShipItem::Hire() {}
void TVorn_DoShipItem::MakeSelf() {}
bool TVorn_DoShipItem::HasMaterials() const { return true; }
bool TVorn_DoShipItem::HasSkills() const { return true; }
void TVorn_DoShipItem::OnWorkerPicked(bool, const std::string&) {}
void TVorn_DoShipItem::OnWage(bool, int32_t) {}
void TVorn_DoShipItem::CopyParts() {}

TVorn_DoShipItem& OpenDoShipItem() {
  TVorn_DoShipItem& window = RegisteredForm(DoShipItem);
  window.Open();
  return window;
}
