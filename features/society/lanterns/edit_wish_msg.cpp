/*
 * Builds the wish-writing window and turns what was typed into one request. Open makes the form
 * when none exists and gives it focus and modality. The OK button's handler joins the memo's lines
 * and pairs them with the lantern number that WhishLightHandler holds in its writing field at that
 * moment. The window keeps no copy of that number, so a set of lanterns replaced meanwhile is
 * noticed when the wish is sent.
 */
#include "features/society/lanterns/edit_wish_msg.h"

#include <string>

#include "base/file_log.h"
#include "features/society/forget_window.h"
#include "features/society/lanterns/wish_light_handler.h"
#include "features/society/org_pictures.h"
#include "gfx/simplified_chinese.h"
#include "net/requests_facilities.h"
#include "ui/kit_draw.h"
#include "ui/ports/chat_port.h"
#include "ui/vorn_memo.h"
#include "ui/wb_button.h"

namespace {

constexpr uint8_t kMemoLineBytes = 30;
constexpr int32_t kWishRows = 6;

// The memo's own limit holds one line; a wish holds at most 100 bytes over all its lines, so a
// character that would pass them is refused, a double-byte one at its first byte.
class WishMemo final : public TVorn_Memo {
 public:
  using TVorn_Memo::TVorn_Memo;
  void CharInput(uint16_t code) override {
    // A trail byte passes unchecked because its lead byte was let in with room for two. After a
    // refused lead byte the flag stays unset, so with 99 bytes held 0xD4 and then 0xB8 each count
    // as 2 and are refused, while a following 'b' fits as byte 100.
    if (!AwaitTrail) {
      size_t bytes = 0;
      for (const std::string& line : Lines) bytes += line.size();
      const size_t typed = uint8_t(code & 0xFF) < 0x80 ? 1 : 2;
      if (bytes + typed > size_t(Tmev_EditWishMsg::kWishBytes)) return;
    }
    TVorn_Memo::CharInput(code);
  }
};

}  // namespace

Tmev_EditWishMsg::Tmev_EditWishMsg() {
  SetBounds(214, 209, 353, 217);
  Enabled = true;
  Background = OrgPicture("org016");
  const bool simplified = IsSimplifiedChinese(0);
  Overlay1 = simplified ? -1 : FindKitPicture("wish1");
  Overlay2 = FindKitPicture(simplified ? "wish3" : "wish2");
  OkButton = new Twb_Button(this);
  OkButton->Picture = OrgPicture("org007");
  OkButton->SetBounds(154, 169, 48, 20);
  OkButton->OnClick = [this] { SendWish(); };
  Memo = new WishMemo(this);
  Memo->SetBounds(49, 57, 252, 100);
  Memo->SetMaxLength(kWishBytes);
  Memo->LineMax = kMemoLineBytes;
  Memo->MaxRow = kWishRows;
}

void Tmev_EditWishMsg::Open() {
  if (!MenuHandler) return;
  if (!EditWishMsg) MenuHandler->AddForm(&EditWishMsg.Create());
  MenuHandler->ShowForm(EditWishMsg.get(), true);
  MenuHandler->SetFocus(EditWishMsg->Memo);
  MenuHandler->SetModal(1, EditWishMsg.get());
}

void Tmev_EditWishMsg::SendWish() {
  std::string wish;
  // The lines are joined with nothing between them and no trimming: "peace " and "on earth " give
  // "peace on earth ".
  for (const std::string& line : Memo->Lines) wish += line;
  if (wish.empty()) return Reach<ChatPort>().AddNotice("你还没许愿啊", 0);
  // A reset of the lanterns while the wish was written leaves no granted lantern to send to.
  const uint8_t lantern = WhishLightHandler ? WhishLightHandler->writing : 0;
  if (lantern == 0) {
    WriteErrorLog("EditWishMsg: no granted lantern, wish dropped");
  } else if (FacilityRequests* sender = FacilitySender()) {
    sender->SendWishText(lantern, wish);
  }
  Close();
}

void Tmev_EditWishMsg::Close() {
  ForgetWindow(this);
  // SendWish gets here from inside the OK button's own handler, and the button belongs to this
  // window, so freeing it at once would destroy objects still in use.
  if (EditWishMsg.get() == this) EditWishMsg.FreeLater();
}

void Tmev_EditWishMsg::Paint() {
  DrawKitPicture(Background, Left, Top, true);
  DrawKitPicture(Overlay1, Left + 18, Top + 18, true);
  DrawKitPicture(Overlay2, Left + 98, Top + 17, true);
}

void Tmev_EditWishMsg::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  DrawChildren(handler);
}
