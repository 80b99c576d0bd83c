// The saved layout plans of the fortress zones, "prlfile\Altar.dat" in the data folder: nine map
// blocks of ten named plans, each plan up to 1500 objects (model, anchor x, anchor y). The file
// is kept whole in memory while the layout window lives and written back whole.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

struct ZonePlanObject {
  uint16_t model = 0;  // 0: no object
  uint16_t x = 0, y = 0;
  bool operator==(const ZonePlanObject&) const = default;
};

class ZonePlansFile {
 public:
  static constexpr int32_t kBlocks = 9, kPlans = 10, kObjects = 1500;
  static constexpr size_t kNameBytes = 32;  // after the length byte
  static constexpr size_t kNamesSize = size_t(kBlocks) * kPlans * (1 + kNameBytes);
  static constexpr size_t kObjectsSize = size_t(kBlocks) * kPlans * kObjects * 6;
  static constexpr size_t kFileSize = kNamesSize + kObjectsSize;  // 812,970
  // The name every plan has until one is stored in it.
  static constexpr const char* kDefaultName = "清除总坛布置";

  // Every plan empty and named by default.
  ZonePlansFile();

  // The file's bytes, or the defaults when it does not exist. A shorter file keeps the whole
  // names and objects it holds and the defaults for the rest; bytes past the size are ignored;
  // both are logged. The file's name: FileName().
  void Read();
  // Writes the whole image so that a failure leaves the old file; false (and logged) then.
  bool Write() const;
  static std::string FileName();

  // The plan's name, at most 32 bytes. Block and plan outside the file give an empty name.
  std::string Name(int32_t block, int32_t plan) const;
  // Cut to 32 bytes, never within a double-byte character.
  void SetName(int32_t block, int32_t plan, std::string_view name);
  ZonePlanObject Object(int32_t block, int32_t plan, int32_t index) const;
  void SetObject(int32_t block, int32_t plan, int32_t index, const ZonePlanObject& object);
  // All 1500 objects of the plan become 0.
  void ClearObjects(int32_t block, int32_t plan);

  const std::string& Bytes() const { return image_; }
  static bool ValidPlan(int32_t block, int32_t plan) {
    return block >= 0 && block < kBlocks && plan >= 0 && plan < kPlans;
  }

 private:
  static size_t NameAt(int32_t block, int32_t plan);
  static size_t ObjectAt(int32_t block, int32_t plan, int32_t index);
  void SetDefaults();

  std::string image_;
};
