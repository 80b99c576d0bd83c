// What the housing text input window does with its text, mode by mode, and its cancel.
#include <optional>
#include <string>
#include <string_view>

#include "base/port.h"
#include "base/text_utils.h"
#include "features/housing/house_input_form.h"
#include "net/requests_home.h"
#include "ui/form_drop.h"
#include "ui/ports/chat_port.h"
#include "ui/wb_edit.h"
#include "world/men/managers/player_manager.h"
#include "world/role/own_role.h"
#include "world/scene/services/home_handle.h"

namespace {

constexpr size_t kInPutSignBytes = 16;
constexpr uint8_t kInPutNoSign = 6, kInPutStallGoods = 30;
constexpr int32_t kInPutMostGoodsPrice = 6'000'000;
constexpr uint8_t kAuthoriseFurniture = 11, kWithdrawFurniture = 12;

void InPutNotice(const char* text) {
  Reach<ChatPort>().AddNotice(text, 0);
}

// The window leaves the window manager and is freed at its next tick; the global is empty at
// once, so a follow-up question opens a new window with an empty editor.
void DropInPutForm() {
  DropForm(InPutForm);
}

// [158][9][sign][text]: the sign chosen in the menu (0..5 give the bytes 1..6) with its name;
// "no sign" is the single byte 0, without a name.
void SendHouseSign(const Tmev_homeHandle& home, std::string_view text) {
  HomeRequests* sender = HomeSender();
  if (!sender) return;
  if (home.SignChoice >= kInPutNoSign) return sender->SendPlotInput9(0, {});
  sender->SendPlotInput9(uint8_t(home.SignChoice + 1), text);
}

// The names between commas, each as a length byte and its bytes; an empty text names nobody,
// two commas in a row name an empty name.
std::string FurnitureNameList(std::string_view text) {
  std::string list;
  if (text.empty()) return list;
  for (size_t start = 0;;) {
    const size_t comma = text.find(',', start);
    const std::string_view name =
        text.substr(start, comma == std::string_view::npos ? std::string_view::npos
                                                           : comma - start);
    list += char(uint8_t(name.size()));
    list += name;
    if (comma == std::string_view::npos) return list;
    start = comma + 1;
  }
}

// The role id of a player the client knows by that name, letters in any case.
std::optional<int32_t> KnownPlayerId(const std::string& name) {
  if (name.empty() || !PlayerManager) return std::nullopt;
  const Twb_Player* player = PlayerManager->GetPlayer(PlayerManager->GetIndexByName(name));
  if (!player) return std::nullopt;
  return player->id;
}

class InPutConfirm {
 public:
  InPutConfirm(Tmev_InPutForm& window, Tmev_homeHandle& home)
      : window_(window), home_(home), text_(window.Editor->RawText) {}

  void Run() {
    switch (home_.InputMode) {
      case 0: return AskRent();
      case 2: return SendNames();
      case 3: return SendRent();
      case 4: return SendSign();
      case 5: return SendGoodsPrice();
      case 6: return SendFee();
      case 7: return AskLandPrice();
      case 8: return SendLandPrice();
      default: return;
    }
  }

 private:
  // A price, rent or fee: digits alone, fitting a non-negative 32-bit number. Anything else is
  // refused with the editor cleared and the window open.
  std::optional<int32_t> Amount() {
    const std::optional<int32_t> amount = DecimalName(text_);
    if (amount) return amount;
    window_.Editor->Clear();
    InPutNotice("请输入正确数字");
    return std::nullopt;
  }
  // The typed name's player, or the window closed with the refusal.
  std::optional<int32_t> NamedPlayer() {
    const std::optional<int32_t> id = KnownPlayerId(text_);
    if (!id) {
      DropInPutForm();
      InPutNotice("查无此人或此人不在线上");
    }
    return id;
  }
  void AskNext(uint8_t mode) {
    DropInPutForm();
    home_.InputMode = mode;
    OpenHousingInput();
  }

  void AskRent() {
    const std::optional<int32_t> tenant = NamedPlayer();
    if (!tenant) return;
    home_.NamedRoleId = *tenant;
    AskNext(3);
  }
  void AskLandPrice() {
    const std::optional<int32_t> buyer = NamedPlayer();
    if (!buyer) return;
    home_.LandBuyerId = *buyer;
    if (wb_Role1 && *buyer == wb_Role1->roleId) {
      DropInPutForm();
      return InPutNotice("输入错误 不能卖地给自己");
    }
    AskNext(8);
  }

  void SendNames() {
    HomeRequests* sender = HomeSender();
    if (home_.MenuKind == 0 || home_.MenuKind == 1) {
      DropInPutForm();
      if (!sender) return;
      return home_.MenuKind == 0 ? sender->SendHomeInput4(text_) : sender->SendHomeInput5(text_);
    }
    const bool authorise = home_.InputSubMode == 1, withdraw = home_.InputSubMode == 2;
    if (home_.MenuKind != 3 || !(authorise || withdraw)) return;
    const std::string names = FurnitureNameList(text_);
    if (names.empty()) return;
    DropInPutForm();
    if (sender) {
      sender->SendHomeCommand157(authorise ? kAuthoriseFurniture : kWithdrawFurniture,
                                 char(home_.FurnitureSlot) + names);
    }
  }

  void SendRent() {
    const std::optional<int32_t> rent = Amount();
    if (!rent) return;
    home_.RentPrice = *rent;
    DropInPutForm();
    if (HomeRequests* sender = HomeSender()) sender->SendLoanAmount(home_.NamedRoleId, *rent);
  }

  // Sent once also for an empty name: closing does not send it a second time.
  void SendSign() {
    if (text_.size() > kInPutSignBytes) return InPutNotice("输入错误 最多8个中文字");
    DropInPutForm();
    SendHouseSign(home_, text_);
  }

  void SendGoodsPrice() {
    const std::optional<int32_t> price = Amount();
    if (!price) return;
    if (home_.GoodsCount >= kInPutStallGoods) return InPutNotice("贩卖摊已经超重 无法再放置东西");
    DropInPutForm();
    if (*price > kInPutMostGoodsPrice) return InPutNotice("贩卖摊单一物品最多卖6百万");
    if (HomeRequests* sender = HomeSender()) {
      sender->SendSaleStallItem(uint8_t(home_.GoodsCount + 1),
                                {home_.GoodsItemId, home_.GoodsValue, home_.GoodsKind}, *price);
    }
  }

  void SendFee() {
    const std::optional<int32_t> fee = Amount();
    if (!fee) return;
    if (HomeRequests* sender = HomeSender()) {
      if (home_.FurnitureKind == 7 || home_.FurnitureKind == 8) sender->SendHomeInput32(*fee);
      if (home_.FurnitureKind == 22) sender->SendHomeInput31(*fee);
    }
    home_.FurnitureSlot = 0;
    DropInPutForm();
  }

  void SendLandPrice() {
    const std::optional<int32_t> price = Amount();
    if (!price) return;
    home_.LandPrice = *price;
    DropInPutForm();
    if (HomeRequests* sender = HomeSender()) {
      sender->SendHomeTrade26(home_.SelectedMap, uint8_t(home_.SelectedPlot & 0xFF),
                              home_.LandBuyerId, *price);
    }
  }

  Tmev_InPutForm& window_;
  Tmev_homeHandle& home_;
  const std::string text_;
};

}  // namespace

void Tmev_InPutForm::Confirm() {
  if (HomeHandle) InPutConfirm(*this, *HomeHandle).Run();
}

void Tmev_InPutForm::Close() {
  if (HomeHandle && HomeHandle->InputMode == 4 && Editor->RawText.empty())
    SendHouseSign(*HomeHandle, {});
  if (InPutForm.get() == this) DropInPutForm();
}
