#include "app/account/qr_code_manager.h"

#include <qrencode.h>

#include <cstdio>
#include <memory>

#include "app/main_form.h"
#include "app/stage_ctrl.h"
#include "base/byte_order.h"
#include "base/file_log.h"
#include "base/item_numbers.h"
#include "base/text_utils.h"
#include "gfx/cache_pic_db.h"
#include "gfx/qr_pictures.h"
#include "handlers/core/login_state.h"
#include "platform/codepage.h"

namespace {

// The payment service answers beside the demonstration server.
constexpr const char* kPaymentHost = "http://127.0.0.1";
constexpr uint16_t kDark = 0x0000, kLight = 0xFFFF;

struct PagePaths {
  const char* alipay;
  const char* weChat;
};
// By band of the server group; band 0 (no band) pays as band 2.
constexpr PagePaths kPaths[5] = {
    {"/Pay/index/index/gsid/%d/user/%s", "/Pay/Index/windex/gsid/%d/user/%s"},
    {"/RbPay/index/index/gsid/%d/user/%s", "/RbPay/Index/windex/gsid/%d/user/%s"},
    {"/Pay/index/index/gsid/%d/user/%s", "/Pay/Index/windex/gsid/%d/user/%s"},
    {"/Tmpay/index/index/gsid/%d/user/%s", "/Tmpay/Index/windex/gsid/%d/user/%s"},
    {nullptr, nullptr},
};

bool InGameStage() {
  return StageCtrl && StageCtrl->CurrentStage == 3;
}

std::string WithoutLineBreaks(std::string text) {
  for (size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at)) {
    text.erase(at, 2);
  }
  return text;
}

struct QrFree {
  void operator()(QRcode* code) const { QRcode_free(code); }
};

}  // namespace

std::string PaymentPageAddress(int page, int32_t serverGroup, const std::string& user) {
  const PagePaths& paths = kPaths[LevelBand(serverGroup)];
  const char* path = page == TQRcodeManager::kAlipay ? paths.alipay : paths.weChat;
  if (!path) return {};
  char text[512];
  std::snprintf(text, sizeof text, path, int(serverGroup), user.c_str());
  return kPaymentHost + std::string(text);
}

bool TQRcodeManager::BuildPageAddresses() {
  if (!InGameStage()) return false;
  const std::string launcherAccount = MainForm ? MainForm->Launch.account : std::string();
  UserText = AccountForm(StageCtrl ? StageCtrl->AccountText() : std::string(), launcherAccount);
  for (int page : {kAlipay, kWeChat}) {
    Pages[size_t(page)].address =
        PaymentPageAddress(page, LoginState ? LoginState->recordValue : 0, UserText);
  }
  return true;
}

std::string TQRcodeManager::RenderAddress(const std::string& address) {
  const std::string utf8 = platform::GbkToUtf8(WithoutLineBreaks(address));
  const std::unique_ptr<QRcode, QrFree> code(
      QRcode_encodeString(utf8.c_str(), 1, QR_ECLEVEL_L, QR_MODE_8, 1));
  if (!code || code->width <= 0) return {};
  const int32_t modules = code->width;
  const int32_t side = (modules + 2 * kMargin) * kModuleSize;
  const size_t byteCount = size_t(side) * size_t(side) * 2;
  std::string entry(12 + byteCount, '\0');
  StoreLe32(entry.data(), uint32_t(side));
  StoreLe32(entry.data() + 4, uint32_t(side));
  StoreLe32(entry.data() + 8, uint32_t(byteCount));
  char* pixels = entry.data() + 12;
  for (int32_t y = 0; y < side; ++y) {
    for (int32_t x = 0; x < side; ++x) {
      const int32_t row = y / kModuleSize - kMargin, column = x / kModuleSize - kMargin;
      const bool dark = row >= 0 && row < modules && column >= 0 && column < modules &&
                        (code->data[row * modules + column] & 1) != 0;
      StoreLe16(pixels + 2 * (size_t(y) * size_t(side) + size_t(x)), dark ? kDark : kLight);
    }
  }
  return entry;
}

bool TQRcodeManager::RenderPictures() {
  if (!InGameStage()) return false;
  for (PaymentPage& page : Pages) {
    page.rendered = RenderAddress(page.address);
    if (page.rendered.empty()) {
      WriteErrorLog("TQRcodeManager.RenderPictures: a payment page cannot be encoded");
      page.width = page.height = 0;
      continue;
    }
    page.width = page.height = int32_t(LoadLe32(page.rendered.data()));
  }
  return true;
}

bool TQRcodeManager::LoadPictures() {
  if (Pages[kAlipay].rendered.empty() || Pages[kWeChat].rendered.empty()) return Loaded;
  for (int page : {kAlipay, kWeChat}) {
    QrPictureEntries[size_t(page)] = std::move(Pages[size_t(page)].rendered);
    Pages[size_t(page)].rendered.clear();
  }
  Loaded = true;
  return true;
}

int32_t TQRcodeManager::PictureIndex(int page) const {
  if (!Loaded || !CachePicDB) return 0;
  return page == kAlipay ? CachePicDB->QrIndex1 : CachePicDB->QrIndex2;
}
