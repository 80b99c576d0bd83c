// The bounty hunter (NQV_PrizeHunterHandle): the licence and the posting of a bounty on a named
// player, with the client-side checks before each request; the server decides the rest. Two NPC
// services make it when missing; the licence's answer frees it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/globals.h"

class Twb_TextInputForm;

class NQV_PrizeHunterHandle {
 public:
  static constexpr uint16_t kLicence = 40147;

  // Makes its own amount box beside the shared text box and registers it.
  NQV_PrizeHunterHandle();
  // Unregisters and frees the amount box.
  ~NQV_PrizeHunterHandle();
  NQV_PrizeHunterHandle(const NQV_PrizeHunterHandle&) = delete;
  NQV_PrizeHunterHandle& operator=(const NQV_PrizeHunterHandle&) = delete;

  // The handle of the global, made when missing.
  static NQV_PrizeHunterHandle& Get();

  void BuyLicence();
  // The shared box asks the name, then the own box the amount.
  void AskTarget();
  void TargetEntered(bool confirmed, const std::string& text);
  void AmountEntered(bool confirmed, int32_t number);

  std::string TargetName;
  int32_t BountyAmount = 0;
  Twb_TextInputForm* AmountBox = nullptr;
};

inline Global<NQV_PrizeHunterHandle> PrizeHunterHandle;
