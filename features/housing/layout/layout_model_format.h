// The masks the model table's five masked header fields are stored under, shared with the
// content generator that writes the tables. Each field is stored as (value XOR mask).
#pragma once

#include <cstddef>
#include <cstdint>

namespace layout_model_format {

inline constexpr uint8_t kTypeMask = 0x5A;
inline constexpr uint32_t kField21Mask = 0x3C6EF372u;
inline constexpr uint32_t kField25Mask = 0x9E3779B9u;
inline constexpr uint8_t kWidthMask = 0xA7;
inline constexpr uint8_t kHeightMask = 0x6D;

inline constexpr size_t kPieceRecordSize = 9;
inline constexpr size_t kModelHeaderSize = 33;
inline constexpr size_t kModelPieceSize = 11;

}  // namespace layout_model_format
