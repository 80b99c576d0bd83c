// The furniture kinds a house can be furnished with: each a run of consecutive model numbers
// (its variants) under one name, and how many pieces of it the house still has to place.
#pragma once

#include <array>
#include <cstdint>

struct HomeFurnitureKind {
  uint16_t firstModel = 0;
  uint16_t variants = 0;
  uint16_t available = 0;
};

class HomeCatalogue {
 public:
  static constexpr int32_t kKinds = 22;

  HomeCatalogue() { Init(); }

  // First models and variant counts from the fixed table; every available count 0.
  void Init();
  // The kind's name (GBK); empty for an index outside 0..21.
  static const char* Name(int32_t kind);
  // The model group of a model by the fixed rule: fours from 1 up to 69..72, then 73..74, and
  // 75, 76, 77 alone; 0 for any other model.
  static uint16_t KindFirstModel(uint16_t model);
  // The index of the kind whose first model this is; -1 for none.
  int32_t IndexOfFirstModel(uint16_t firstModel) const;
  // The first model of the kind whose variants hold the model; 0 for none.
  uint16_t FirstModelHolding(uint16_t model) const;

  std::array<HomeFurnitureKind, kKinds> kinds{};
};
