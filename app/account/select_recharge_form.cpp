/*
 * Builds the top-up chooser and opens the page behind its three buttons. The point card goes
 * straight to its own form, while Alipay and WeChat share one payment form and pass through
 * OpenPaymentPage, which first tests the mode's bit in TopUpFlags. The target forms are created on
 * first use and stay in their globals for later openings.
 */
#include "app/account/select_recharge_form.h"

#include "app/account/account_widgets.h"
#include "app/account/phone_recharge_form.h"
#include "app/account/use_point_card_form.h"
#include "net/byte_helpers.h"
#include "ui/ports/chat_port.h"
#include "ui/wb_button.h"
#include "world/role/role_sync_info.h"

namespace {

// Opens the payment page of the mode when its channel is open.
void OpenPaymentPage(uint8_t mode, const char* closedNotice) {
  if (!MaskTest16(TopUpFlags, mode)) {
    Reach<ChatPort>().AddNotice(closedNotice, 0);
    return;
  }
  if (!PhoneRechargeForm) MenuHandler->AddForm(&PhoneRechargeForm.Create());
  // The form is kept between openings, so the mode of an earlier channel has to be replaced before
  // Open runs.
  PhoneRechargeForm->Mode = mode;
  PhoneRechargeForm->Open();
}

}  // namespace

Twb_SelectRechargeForm::Twb_SelectRechargeForm() {
  SetupSmallWindow(*this, 242, 188, 150, 50, "add002");
  PointCardButton = AddButton<Twb_ModalButton>(*this, "dianka", 20, 160);
  PointCardButton->OnClick = OpenPointCardTopUp;
  AlipayButton = AddButton<Twb_ModalButton>(*this, "an_zhifubao", 86, 160, 65, 20);
  AlipayButton->OnClick = OpenAlipayTopUp;
  WeChatButton = AddButton<Twb_ModalButton>(*this, "an_weixin", 168, 160);
  WeChatButton->OnClick = OpenWeChatTopUp;
}

void Twb_SelectRechargeForm::Paint() {
  DrawBackground(*this);
  DrawWindowText(*this, 60, 70, "充 值 选 择", 0x0841, 200, true);
}

void Twb_SelectRechargeForm::Open() {
  OpenModal(*this, AlipayButton);
}

void OpenPointCardTopUp() {
  // No channel flag is tested here, so the point card page opens whatever TopUpFlags holds.
  if (!UsePointCardForm) MenuHandler->AddForm(&UsePointCardForm.Create());
  UsePointCardForm->Open();
}

void OpenAlipayTopUp() {
  OpenPaymentPage(Twb_PhoneRechargeForm::kAlipayMode, "支付宝充值功能暂时未开放");
}

void OpenWeChatTopUp() {
  OpenPaymentPage(Twb_PhoneRechargeForm::kWeChatMode, "微信充值功能暂时未开放");
}
