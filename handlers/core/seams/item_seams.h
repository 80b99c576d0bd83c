// What the own role's item messages tell subsystems that are not built yet, or windows above
// handlers/: the stage controller's quick-slot filler, the NPC talk window, the escort agency's
// and the post office's job objects and the attribute-pill window. Each is a seam of
// family_seams.h: the defaults do nothing and stand for "no such object", until the
// subsystem installs itself in the link.
#pragma once

#include <cstdint>

#include "base/globals.h"
#include "handlers/families/family_seams.h"
#include "world/role/role_link.h"

// Twb_StageCtrl.FillQuickSlots: up to `count` free pieces of the item go into quick-use slots.
class QuickSlotFillerSeam {
 public:
  virtual ~QuickSlotFillerSeam() = default;
  virtual void FillQuickSlots(uint16_t /*id*/, int32_t /*count*/) {}
};
inline Global<QuickSlotFillerSeam> QuickSlotFillerLink;
inline QuickSlotFillerSeam& QuickSlotFiller() {
  return SeamOf(QuickSlotFillerLink);
}

// Twb_TalkForm, the NPC dialogue window.
class NpcTalkSeam {
 public:
  virtual ~NpcTalkSeam() = default;
  virtual void HideTalkForm() {}
  // The window's text: the dialogue text the server sent.
  virtual void SetText(const std::string& /*text*/) {}
};
inline Global<NpcTalkSeam> NpcTalkLink;
inline NpcTalkSeam& NpcTalk() {
  return SeamOf(NpcTalkLink);
}

// NQV_BodyGaurdHandle and NQV_PostOfficeHandle, the delivery jobs: each, while it exists, holds
// the key of the item it consigned; freeing the post office's also removes its work window.
enum class DeliveryJob : uint8_t { kEscort, kPost };
class DeliveryJobSeam {
 public:
  virtual ~DeliveryJobSeam() = default;
  virtual bool JobOpen(DeliveryJob /*job*/) const { return false; }
  virtual ItemKey ConsignedItem(DeliveryJob /*job*/) const { return {}; }
  virtual void FreeJob(DeliveryJob /*job*/) {}
};
inline Global<DeliveryJobSeam> DeliveryJobLink;
inline DeliveryJobSeam& DeliveryJobs() {
  return SeamOf(DeliveryJobLink);
}

// NQVTransmigration, the attribute-pill window: OpenForm makes a new window, registered and
// shown; each of the seven values is set as shown and starting value; CloseForm hides,
// unregisters and frees it.
class AttributePillSeam {
 public:
  virtual ~AttributePillSeam() = default;
  virtual void OpenForm() {}
  virtual void SetValue(int32_t /*index*/, uint8_t /*value*/) {}
  virtual void SetMode(uint8_t /*mode*/) {}
  virtual void SetOption(uint8_t /*option*/) {}
  virtual void CloseForm() {}
};
inline Global<AttributePillSeam> AttributePillLink;
inline AttributePillSeam& AttributePill() {
  return SeamOf(AttributePillLink);
}
