// The QR pictures of the two payment pages: the page addresses of the logged-in account are
// encoded as QR symbols and drawn into 16-bit pictures in memory, which the named picture
// database shows under its two QR indexes.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "base/globals.h"

class TQRcodeManager {
 public:
  static constexpr int32_t kMargin = 2;      // quiet zone in modules on every side
  static constexpr int32_t kModuleSize = 4;  // pixels per module
  static constexpr int kAlipay = 0, kWeChat = 1;

  struct PaymentPage {
    std::string address;
    int32_t width = 0, height = 0;
    std::string rendered;  // the counted picture entry; empty until rendered
  };

  // Outside the game stage nothing is built and the answer is false.
  bool BuildPageAddresses();
  // Renders both pages, each on its own; true in the game stage even when one failed.
  bool RenderPictures();
  // Hands both pictures to the picture database once both are rendered; the loaded flag.
  bool LoadPictures();
  // The picture database's index of the page's picture; 0 while it has none.
  int32_t PictureIndex(int page) const;

  // Width, height, byte count and the RGB565 pixels of the address's QR symbol, black modules
  // on white; empty when it cannot be encoded.
  static std::string RenderAddress(const std::string& address);

  std::array<PaymentPage, 2> Pages;
  std::string UserText;
  bool Loaded = false;
};

inline Global<TQRcodeManager> QRcodeManager;

// The page's address for the server group and user; empty for the groups 301 to 400, which pay
// by prepaid card.
std::string PaymentPageAddress(int page, int32_t serverGroup, const std::string& user);
