#include "app/account/phone_recharge_form.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "app/account/account_widgets.h"
#include "app/account/qr_code_manager.h"
#include "base/globals.h"
#include "net/extension_requests.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/men_port.h"
#include "ui/ports/role_port.h"
#include "ui/wb_button.h"
#include "ui/wb_dialog_buttons.h"
#include "world/role/role_sync_info.h"

namespace {

constexpr uint32_t kPhoneRefreshMs = 5000;
constexpr uint32_t kPictureRetryMs = 5000;
constexpr uint16_t kPhoneTextColour = 0x0841, kNoPointsColour = 0xF800;

}  // namespace

Twb_PhoneRechargeForm::Twb_PhoneRechargeForm() {
  SetupSmallWindow(*this, 242, 188, 300, 240, "add002");
  CloseButton = AddButton<Twb_CloseButton>(*this, "cls002", 270, 10, 16, 16);
  CloseButton->OnClick = ClosePhoneRechargeForm;
  RefreshButton = AddButton<Twb_ModalButton>(*this, "shuaxin", 116, 196);
  RefreshButton->OnClick = [this] { Refresh(); };
}

void Twb_PhoneRechargeForm::Paint() {
  DrawWidenedBackground(*this);
  const uint32_t points = Reach<RolePort>().StoredValuePoints();
  char line[32];
  std::snprintf(line, sizeof line, "点数:%u", unsigned(points));
  DrawWindowText(*this, 190, 206, line, points != 0 ? kPhoneTextColour : kNoPointsColour);
  int page = -1;
  if (Mode == kAlipayMode) {
    DrawWindowText(*this, 105, 15, "支 付 宝", kPhoneTextColour, 200, true);
    page = TQRcodeManager::kAlipay;
  } else if (Mode == kWeChatMode) {
    DrawWindowText(*this, 115, 15, "微   信", kPhoneTextColour, 200, true);
    page = TQRcodeManager::kWeChat;
  }
  if (page < 0 || !QRcodeManager) return;
  if (const int32_t picture = QRcodeManager->PictureIndex(page)) {
    DrawKitPicture(picture, Left + 79, Top + 48, false);
    return;
  }
  // A picture that could not be built is tried again now and then while the page shows.
  if (!PictureRetryWatch.Passed(kPictureRetryMs)) return;
  PictureRetryWatch.Start();
  if (TopUpFlags != 0 && QRcodeManager->RenderPictures()) {
    QRcodeManager->LoadPictures();
  }
}

void Twb_PhoneRechargeForm::Open() {
  OpenModal(*this, nullptr);
}

void Twb_PhoneRechargeForm::Refresh() {
  if (!FirstRefresh && !PointsRefreshWatch.Passed(kPhoneRefreshMs)) {
    Reach<ChatPort>().AddNotice("还未到刷新时间", 0);
    return;
  }
  FirstRefresh = false;
  PointsRefreshWatch.Start();
  SendCardRefresh();
}

void ClosePhoneRechargeForm() {
  if (!PhoneRechargeForm) return;
  CloseModal(*PhoneRechargeForm);
  PhoneRechargeForm.FreeLater();
}
