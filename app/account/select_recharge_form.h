// The top-up chooser of the command panel: the point card, Alipay or WeChat.
#pragma once

#include "base/globals.h"
#include "ui/wb_menu.h"

class Twb_ModalButton;

class Twb_SelectRechargeForm : public Twb_Form {
 public:
  Twb_SelectRechargeForm();
  void Paint() override;
  void Open();

  Twb_ModalButton* PointCardButton = nullptr;
  Twb_ModalButton* AlipayButton = nullptr;
  Twb_ModalButton* WeChatButton = nullptr;
};

inline Global<Twb_SelectRechargeForm> SelectRechargeForm;

void OpenPointCardTopUp();
void OpenAlipayTopUp();
void OpenWeChatTopUp();
