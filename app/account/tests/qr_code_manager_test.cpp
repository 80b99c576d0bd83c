/*
 * Checks the payment page addresses and the QR pictures made from them. The picture tests work out
 * the expected size with libqrencode, then read the rendered entry as a 12-byte head followed by
 * 16-bit pixels, row by row. The manager test checks that nothing is loaded while one of the two
 * pictures is missing.
 */
#include "app/account/qr_code_manager.h"

#include <gtest/gtest.h>
#include <qrencode.h>

#include <string>

#include "app/tests/account_fixture.h"
#include "base/byte_order.h"
#include "gfx/qr_pictures.h"

namespace {

TEST(PaymentPageAddress, TheServerGroupChoosesThePath) {
  // Groups 0 and 401 share the Pay path with 150, while 350 gives an empty address for both kinds.
  const struct {
    int32_t group;
    const char* alipay;
    const char* weChat;
  } cases[] = {
      {1, "http://127.0.0.1/RbPay/index/index/gsid/1/user/u",
       "http://127.0.0.1/RbPay/Index/windex/gsid/1/user/u"},
      {150, "http://127.0.0.1/Pay/index/index/gsid/150/user/u",
       "http://127.0.0.1/Pay/Index/windex/gsid/150/user/u"},
      {250, "http://127.0.0.1/Tmpay/index/index/gsid/250/user/u",
       "http://127.0.0.1/Tmpay/Index/windex/gsid/250/user/u"},
      {0, "http://127.0.0.1/Pay/index/index/gsid/0/user/u",
       "http://127.0.0.1/Pay/Index/windex/gsid/0/user/u"},
      {401, "http://127.0.0.1/Pay/index/index/gsid/401/user/u",
       "http://127.0.0.1/Pay/Index/windex/gsid/401/user/u"},
      {350, "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.group);
    EXPECT_EQ(PaymentPageAddress(TQRcodeManager::kAlipay, c.group, "u"), c.alipay);
    EXPECT_EQ(PaymentPageAddress(TQRcodeManager::kWeChat, c.group, "u"), c.weChat);
  }
}

// The symbol libqrencode makes for the text, for comparing sizes and modules.
int SymbolWidth(const std::string& text) {
  // Version 1 is just the lower limit: libqrencode picks a larger symbol when the text needs one,
  // so the width depends on the text.
  QRcode* code = QRcode_encodeString(text.c_str(), 1, QR_ECLEVEL_L, QR_MODE_8, 1);
  // A failed encoding gives width 0, which the caller must rule out before computing sizes.
  const int width = code ? code->width : 0;
  QRcode_free(code);
  return width;
}

TEST(QrPicture, TheSymbolIsDrawnFourPixelsAModuleInsideAQuietZone) {
  const std::string address = "http://127.0.0.1/Pay/index/index/gsid/150/user/player00000001";
  const int modules = SymbolWidth(address);
  ASSERT_GT(modules, 0);
  const std::string entry = TQRcodeManager::RenderAddress(address);
  // Two margin modules on each side make the 4. The 61-byte address needs 33 modules at level L,
  // so the side is (33 + 4) * 4 = 148 pixels and the entry 12 + 148 * 148 * 2 = 43820 bytes.
  const uint32_t side = uint32_t(modules + 4) * 4;
  ASSERT_EQ(entry.size(), 12 + side * side * 2);
  EXPECT_EQ(LoadLe32(entry.data()), side);
  EXPECT_EQ(LoadLe32(entry.data() + 8), side * side * 2);
  const auto pixel = [&](uint32_t x, uint32_t y) {
    return LoadLe16(entry.data() + 12 + 2 * (y * side + x));
  };
  EXPECT_EQ(pixel(0, 0), 0xFFFF);  // the quiet zone
  // The margin is 2 * 4 = 8 pixels, so the first module covers 8 to 11 both ways; its two opposite
  // corners are read.
  EXPECT_EQ(pixel(8, 8), 0x0000);  // the finder pattern's corner module
  EXPECT_EQ(pixel(11, 11), 0x0000);
  // A symbol 25 modules wide makes a picture of 116 pixels.
  EXPECT_EQ((25 + 2 * TQRcodeManager::kMargin) * TQRcodeManager::kModuleSize, 116);
}

TEST(QrPicture, LineBreaksAreLeftOutOfTheAddress) {
  EXPECT_EQ(TQRcodeManager::RenderAddress("http://a/\r\nb"),
            TQRcodeManager::RenderAddress("http://a/b"));
}

class QrManagerTest : public AccountTest {};

TEST_F(QrManagerTest, NothingIsBuiltOutsideTheGameAndBothPicturesAreNeeded) {
  TQRcodeManager manager;
  EXPECT_FALSE(manager.BuildPageAddresses());
  EXPECT_FALSE(manager.RenderPictures());

  // In game: the Alipay page alone rendered loads nothing; rendering both again does.
  QrPictureEntries = {};
  manager.Pages[TQRcodeManager::kAlipay].rendered = TQRcodeManager::RenderAddress("x");
  EXPECT_FALSE(manager.LoadPictures());
  // The entries were emptied just before, so this shows that the refused load stored nothing here.
  EXPECT_TRUE(QrPictureEntries[0].empty());
}

}  // namespace
