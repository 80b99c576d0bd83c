/*
 * Reads the piece table into memory, but takes only model offsets from the model file and decodes
 * single models on request. Load runs LoadPieces and LoadOffsets and drops everything when either
 * fails. LoadModel then answers from the cache or lets ReadModel seek to the offset, check the
 * sizes against the file and decode the record. The table kind fixed at construction steers the
 * decoding: home tables get a depth correction and two exchanged pieces, headquarters tables take
 * some placement types from the model number.
 */
#include "features/housing/layout/layout_models.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "base/byte_order.h"
#include "base/file_log.h"
#include "features/housing/layout/layout_model_format.h"

namespace {

namespace fmt = layout_model_format;

// Home pieces drawn 16 pixels further back than their table says.
constexpr uint16_t kDeeperHomePieces[] = {113, 114, 201, 207, 212, 213, 219};
constexpr uint8_t kHomeDeeperBy = 16;
constexpr uint16_t kSwappedHomePieceA = 443, kSwappedHomePieceB = 444;
constexpr size_t kModelLengthSize = 4, kModelCountSize = 2;

struct HeadquartersModelTypes {
  uint16_t first, last;
  uint8_t type;
};
// Both ends are inclusive and the ranges do not overlap: model 104 gets type 1, model 105 type 7.
// A model outside them keeps the type from its header.
constexpr HeadquartersModelTypes kHeadquartersTypes[] = {
    {98, 104, 1}, {109, 159, 1}, {105, 108, 7}};

void LogLayoutTables(const std::string& path, const char* why) {
  char line[512];
  std::snprintf(line, sizeof line, "layout tables: %s: %s", path.c_str(), why);
  WriteClientLog(line);
}

}  // namespace

// Unloading first keeps old and new tables from mixing. The second Unload drops the pieces already
// read when the model file fails.
bool LayoutModelTables::Load(const std::string& piecePath, const std::string& modelPath) {
  Unload();
  if (LoadPieces(piecePath) && LoadOffsets(modelPath)) return true;
  Unload();
  return false;
}

// The cached models must go with the offsets, or LoadModel would answer with models of the
// previous file.
void LayoutModelTables::Unload() {
  pieces_.clear();
  pieceIndex_.clear();
  modelOffsets_.clear();
  readModels_.clear();
  modelFileSize_ = 0;
  modelFile_.Close();
}

bool LayoutModelTables::LoadPieces(const std::string& path) {
  std::string bytes;
  if (!platform::ReadWholeFile(path, bytes)) {
    LogLayoutTables(path, "cannot be read");
    return false;
  }
  const size_t count = bytes.size() / fmt::kPieceRecordSize;  // a partial record is ignored
  if (count > kMaxPieceRecords) {
    LogLayoutTables(path, "more than 2001 piece records");
    return false;
  }
  pieces_.resize(count);
  // One slot for each 16-bit number, so Piece can index without a range check.
  pieceIndex_.assign(65536, 0);
  for (size_t i = 0; i < count; ++i) {
    const char* r = bytes.data() + i * fmt::kPieceRecordSize;
    LayoutPieceRecord& piece = pieces_[i];
    piece.number = LoadLe16(r);
    piece.anchorMode = uint8_t(r[2]);
    piece.frames = uint8_t(r[3]);
    piece.depthBias = uint8_t(r[4]);
    // Where two records carry the same number, the later one is found.
    pieceIndex_[piece.number] = uint16_t(i);
    if (kind_ == LayoutTableKind::kHome &&
        std::find(std::begin(kDeeperHomePieces), std::end(kDeeperHomePieces), piece.number) !=
            std::end(kDeeperHomePieces)) {
      piece.depthBias = uint8_t(piece.depthBias + kHomeDeeperBy);
    }
  }
  return true;
}

bool LayoutModelTables::LoadOffsets(const std::string& path) {
  if (!modelFile_.Open(path, platform::File::Mode::Read)) {
    LogLayoutTables(path, "cannot be opened");
    return false;
  }
  // A negative size becomes 0; cast directly it would turn huge and defeat the bounds checks in
  // ReadModel.
  modelFileSize_ = uint64_t(std::max<int64_t>(modelFile_.Size(), 0));
  uint8_t countBytes[kModelCountSize];
  if (!modelFile_.ReadExact(countBytes, sizeof countBytes)) {
    LogLayoutTables(path, "cut before the model count");
    return false;
  }
  const uint16_t n = LoadLe16(countBytes);
  if (n > kMaxModels) {
    LogLayoutTables(path, "more than 1000 models");
    return false;
  }
  std::string lengths(size_t(n) * kModelLengthSize, '\0');
  if (!modelFile_.ReadExact(lengths.data(), lengths.size())) {
    LogLayoutTables(path, "cut inside the length table");
    return false;
  }
  modelOffsets_.resize(size_t(n) + 1);
  // Running sums: with two lengths, 44 and 55, the data starts at 2 + 8 = 10 and the entries are
  // 10, 54 and 109. The sums are 64-bit, so adding 32-bit lengths cannot wrap.
  modelOffsets_[0] = kModelCountSize + lengths.size();
  for (size_t k = 1; k <= n; ++k)
    modelOffsets_[k] = modelOffsets_[k - 1] + LoadLe32(lengths.data() + (k - 1) * kModelLengthSize);
  return true;
}

const LayoutPieceRecord& LayoutModelTables::Piece(uint16_t number) const {
  static const LayoutPieceRecord kNone;
  if (pieces_.empty()) return kNone;
  return pieces_[pieceIndex_[number]];
}

bool LayoutModelTables::LoadModel(uint16_t number, LayoutModel& model) {
  model = LayoutModel();
  if (number == 0 || !Loaded()) return false;
  char why[64];
  if (number >= modelOffsets_.size()) {
    std::snprintf(why, sizeof why, "model %d is not in the table", int(number));
  } else if (number < readModels_.size() && readModels_[number].number == number) {
    // A slot counts as filled only when it holds its own number; the cache is empty until the
    // first successful read. Failures are not kept, so a bad model is read and logged again at
    // each request.
    model = readModels_[number];
    return true;
  } else if (ReadModel(number, model)) {
    readModels_.resize(modelOffsets_.size());
    readModels_[number] = model;
    return true;
  } else {
    model = LayoutModel();
    std::snprintf(why, sizeof why, "model %d lies outside the file or is malformed", int(number));
  }
  LogLayoutTables("model table", why);
  return false;
}

bool LayoutModelTables::ReadModel(uint16_t number, LayoutModel& model) {
  const uint64_t offset = modelOffsets_[number];
  uint8_t header[fmt::kModelHeaderSize];
  if (offset + sizeof header > modelFileSize_ || !modelFile_.Seek(int64_t(offset)) ||
      !modelFile_.ReadExact(header, sizeof header)) {
    return false;
  }
  const uint8_t count = header[32];
  // The limit keeps the read below inside the stack buffer of 51 x 11 bytes.
  if (count > LayoutModel::kMaxPieces) return false;
  // Three pieces, for example, need 33 + 3 x 11 = 66 bytes from the offset on.
  if (offset + sizeof header + count * fmt::kModelPieceSize > modelFileSize_) return false;
  uint8_t pieces[LayoutModel::kMaxPieces * fmt::kModelPieceSize];
  if (!modelFile_.ReadExact(pieces, count * fmt::kModelPieceSize)) return false;

  model.number = number;
  model.type = header[0] ^ fmt::kTypeMask;
  model.width = header[29] ^ fmt::kWidthMask;
  model.height = header[30] ^ fmt::kHeightMask;
  model.pieceCount = count;
  for (size_t i = 0; i < count; ++i) {
    const uint8_t* r = pieces + i * fmt::kModelPieceSize;
    ModelPiece& piece = model.pieces[i];
    piece.piece = LoadLe16(r);
    piece.dx = LoadLeI32(r + 2);
    piece.dy = LoadLeI32(r + 6);
    if (kind_ != LayoutTableKind::kHome) continue;
    // The two tests must stay exclusive: as separate ifs, 443 would become 444 and then 443 again.
    if (piece.piece == kSwappedHomePieceA) {
      piece.piece = kSwappedHomePieceB;
    } else if (piece.piece == kSwappedHomePieceB) {
      piece.piece = kSwappedHomePieceA;
    }
  }
  if (kind_ == LayoutTableKind::kHeadquarters) {
    for (const HeadquartersModelTypes& range : kHeadquartersTypes)
      if (number >= range.first && number <= range.last) model.type = range.type;
  }
  return true;
}
