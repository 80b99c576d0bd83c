// The layout model tables of the home and headquarters layouts: a piece table (one record per
// picture piece: anchor, frame count, depth bias) and a model table (each model a footprint and
// up to 51 pieces laid on the cells round its anchor). The model file stays open so that the
// editors can read one model at a time.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/files.h"

enum class LayoutTableKind : uint8_t { kHome, kHeadquarters };

struct LayoutPieceRecord {
  uint16_t number = 0;
  uint8_t anchorMode = 0;  // 0 or 1: how the picture sits on its cell
  uint8_t frames = 0;      // 2 or more: animated over that many consecutive pieces
  uint8_t depthBias = 0;   // taken off the piece's map y for its drawing depth
};

struct ModelPiece {
  uint16_t piece = 0;
  int32_t dx = 0, dy = 0;  // the piece's cell relative to the model's anchor cell
};

struct LayoutModel {
  static constexpr size_t kMaxPieces = 51;
  uint16_t number = 0;  // 0: no selection
  uint8_t type = 0;     // placement type, read by the editors
  uint8_t width = 0, height = 0;
  uint8_t pieceCount = 0;
  std::array<ModelPiece, kMaxPieces> pieces{};
};

class LayoutModelTables {
 public:
  static constexpr size_t kMaxPieceRecords = 2001, kMaxModels = 1000;

  explicit LayoutModelTables(LayoutTableKind kind) : kind_(kind) {}

  // Reads the piece table whole and the model table's offsets, keeping the model file open.
  // False (and nothing loaded) when a file is missing or breaks the limits; logged.
  bool Load(const std::string& piecePath, const std::string& modelPath);
  bool Loaded() const { return modelFile_.IsOpen(); }

  // The piece record of a piece number; record 0 for a number no record carries.
  const LayoutPieceRecord& Piece(uint16_t number) const;
  size_t PieceCount() const { return pieces_.size(); }

  // Reads a model (0..1000) into `model`, once: a model read before is copied from memory.
  // Model 0, an unreadable or malformed model: the empty model 0 (logged when malformed); false.
  bool LoadModel(uint16_t number, LayoutModel& model);

 private:
  bool LoadPieces(const std::string& path);
  bool LoadOffsets(const std::string& path);
  void Unload();
  bool ReadModel(uint16_t number, LayoutModel& model);

  LayoutTableKind kind_;
  std::vector<LayoutPieceRecord> pieces_;
  std::vector<uint16_t> pieceIndex_;    // 65,536 entries once loaded
  std::vector<uint64_t> modelOffsets_;  // N + 1 entries
  std::vector<LayoutModel> readModels_;  // by number; number 0 where not read yet
  uint64_t modelFileSize_ = 0;
  platform::File modelFile_;
};
