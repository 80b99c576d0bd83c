#include "features/trade/trade_answers.h"

#include <memory>

#include "base/port.h"
#include "features/trade/body_guard_handle.h"
#include "features/trade/portable_menus.h"
#include "features/trade/post_office.h"
#include "world/ports/trade_port.h"

namespace {

class TradeAnswers final : public TradePort {
 public:
  // ---- Escort agency, post office and the portable menus ----
  bool FreeEscortHandle() override {
    const bool existed = bool(BodyGaurdHandle);
    BodyGaurdHandle.Free();
    return existed;
  }
  bool FreePostHandle() override {
    const bool existed = bool(PostOfficeHandle);
    PostOfficeHandle.Free();
    return existed;
  }
  bool JobOpen(DeliveryJob job) const override {
    return job == DeliveryJob::kEscort ? bool(BodyGaurdHandle) : bool(PostOfficeHandle);
  }
  // The work item the handler found last: handed in, it leaves the bags when paid.
  ItemKey ConsignedItem(DeliveryJob job) const override {
    if (job == DeliveryJob::kEscort) return BodyGaurdHandle ? BodyGaurdHandle->WorkItem : ItemKey{};
    return PostOfficeHandle ? PostOfficeHandle->WorkItem : ItemKey{};
  }
  void FreeJob(DeliveryJob job) override {
    if (job == DeliveryJob::kEscort) {
      BodyGaurdHandle.Free();
    } else {
      PostOfficeHandle.Free();
    }
  }
  void OpenPostOffice() override { GetPostOfficeHandle(); }
  void HandInPostGoods() override { GetPostOfficeHandle().HandInWorkItem(); }
  void ShowEscortGoods() override {
    SetCommandPanelReady(false);
    GetBodyGaurdHandle(NQV_BodyGaurdHandle::kConsign).OpenConsignWindow();
  }
  void SendEscortQuery() override {
    GetBodyGaurdHandle(NQV_BodyGaurdHandle::kCollect).AskConsignedItems();
  }
  void OfferParcelJob() override { GetBodyGaurdHandle(NQV_BodyGaurdHandle::kWork).OfferJobs(); }
  void HandInEscortGoods() override {
    GetBodyGaurdHandle(NQV_BodyGaurdHandle::kHandIn).HandInWorkItem();
  }
  void OfferEscortJob() override {
    NQV_BodyGaurdHandle& handle = BodyGaurdHandle.Create(NQV_BodyGaurdHandle::kWork);
    if (handle.CanCarryValuables()) handle.OfferValuableJobs();
  }
  void OpenPortableMenu(uint16_t id) override { OpenPortableServiceMenu(id); }
};

}  // namespace

void InstallTradeAnswers() {
  AdoptAnswer<TradePort>(std::make_unique<TradeAnswers>());
}
