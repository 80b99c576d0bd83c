// The option procedures of the server and local lists whose work belongs to subsystems that are
// not built yet (ships, the medicine box and the rest).
// A list installs ListOptionProcedure(option); the procedure runs the option through the link
// that those subsystems fill, which by default does nothing.
#pragma once

#include <cstdint>

#include "base/globals.h"
#include "windows/chat/lists/vorn_form.h"

enum class ListOption : uint8_t {
  kConfirmShipPurchase,
  kBackToShipyard,
  kTakeOneSectGood,
  kAskSectGoodCount,
  kShowListItemInfo,
  kShowSectGoodTip,
  kUseMedicineChest,
  kTakeOneHerb,
  kAskHerbCount,
  kShowHerbTip,
  kHarbourMenu,
  kSectGoodsMenu,
  kConfirmAutoConnectWarning,
  kChooseMonthsToConvert,
  kHundredBagMenu,
};

class ListOptionLink {
 public:
  virtual ~ListOptionLink() = default;
  // `line` is the 1-based line number, or the 0-based index for hover options; 0 for buttons.
  virtual void Run(ListOption /*option*/, TVorn_Form& /*list*/, int32_t /*line*/) {}
};

inline Global<ListOptionLink> ListOptions;

// The procedure that runs the option on the shared list through the installed link.
ListProcedure ListOptionProcedure(ListOption option);
// The same for the list's buttons.
TNotifyEvent ListOptionButton(ListOption option);
