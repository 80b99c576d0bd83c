// The payment-page window: the QR picture of the Alipay or WeChat page for the account, with
// the account's points and their refresh.
#pragma once

#include <cstdint>

#include "base/stopwatch.h"
#include "ui/form_global.h"
#include "ui/wb_menu.h"

class Twb_CloseButton;
class Twb_ModalButton;

class Twb_PhoneRechargeForm : public Twb_Form {
 public:
  static constexpr uint8_t kAlipayMode = 2, kWeChatMode = 4;

  Twb_PhoneRechargeForm();
  void Paint() override;

  void Open();
  void Refresh();

  Twb_CloseButton* CloseButton = nullptr;
  Twb_ModalButton* RefreshButton = nullptr;
  uint8_t Mode = kAlipayMode;
  bool FirstRefresh = true;
};

inline FormGlobal<Twb_PhoneRechargeForm> PhoneRechargeForm;

// Shared by every opening of the window for the whole run.
inline NqvTime_New PointsRefreshWatch;
inline NqvTime_New PictureRetryWatch;

void ClosePhoneRechargeForm();
