// The layout model tables: the piece table and index, the models and their checks.
#include "features/housing/layout/layout_models.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/file_log.h"
#include "features/housing/tests/layout_table_bytes.h"
#include "platform/files.h"
#include "tests/support/temp_dir.h"

namespace {

using layout_bytes::Model;
using layout_bytes::ModelTable;
using layout_bytes::PieceRecord;

class LayoutModelsTest : public ::testing::Test {
 protected:
  bool LoadTables(LayoutModelTables& tables, const std::string& pieces, const std::string& models) {
    return tables.Load(dir.Write("p.pkb", pieces), dir.Write("m.pkb", models));
  }
  // Model 1 of two pieces, model 2 of the swapped pieces 443 and 444, model 3 empty.
  std::vector<Model> SampleModels() const {
    return {Model{}, Model{5, 2, 3, {{213, 1, -2}, {7, 0, 0}}},
            Model{1, 1, 1, {{444, 0, 0}, {443, 1, 0}}}, Model{}};
  }

  TempDir dir;
};

// size div 9 records; an absent number resolves to record 0; the later of two records wins;
// the home table pushes some pieces back by 16, the headquarters table does not.
TEST_F(LayoutModelsTest, ThePieceTableAndItsIndex) {
  const std::string pieces = PieceRecord(5, 0, 1, 3) + PieceRecord(213, 1, 4, 10) +
                             PieceRecord(9, 0, 1, 1) + PieceRecord(9, 1, 2, 7) + "\x01\x02\x03\x04";
  LayoutModelTables home(LayoutTableKind::kHome), zone(LayoutTableKind::kHeadquarters);
  ASSERT_TRUE(LoadTables(home, pieces, ModelTable(SampleModels())));
  ASSERT_TRUE(LoadTables(zone, pieces, ModelTable(SampleModels())));
  EXPECT_EQ(home.PieceCount(), 4u);
  EXPECT_EQ(home.Piece(1234).number, 5) << "absent: record 0";
  EXPECT_EQ(home.Piece(213).depthBias, 26);
  EXPECT_EQ(home.Piece(213).anchorMode, 1);
  EXPECT_EQ(home.Piece(213).frames, 4);
  EXPECT_EQ(zone.Piece(213).depthBias, 10);
  EXPECT_EQ(home.Piece(9).depthBias, 7) << "the later record";
}

// The masked header fields come back; the home reader exchanges 443 and 444, the headquarters
// reader does not and takes the placement type from the model's number range.
TEST_F(LayoutModelsTest, ModelsReadByKind) {
  const std::string pieces = PieceRecord(1, 0, 1, 0);
  std::vector<Model> models(110);
  models[2] = SampleModels()[2];
  models[1] = SampleModels()[1];
  models[100] = Model{3, 1, 1, {}};
  models[106] = Model{3, 1, 1, {}};
  LayoutModelTables home(LayoutTableKind::kHome), zone(LayoutTableKind::kHeadquarters);
  ASSERT_TRUE(LoadTables(home, pieces, ModelTable(models)));
  ASSERT_TRUE(LoadTables(zone, pieces, ModelTable(models)));

  LayoutModel m;
  ASSERT_TRUE(home.LoadModel(1, m));
  EXPECT_EQ(m.number, 1);
  EXPECT_EQ(m.type, 5);
  EXPECT_EQ(m.width, 2);
  EXPECT_EQ(m.height, 3);
  ASSERT_EQ(m.pieceCount, 2);
  EXPECT_EQ(m.pieces[0].piece, 213);
  EXPECT_EQ(m.pieces[0].dx, 1);
  EXPECT_EQ(m.pieces[0].dy, -2);

  ASSERT_TRUE(home.LoadModel(2, m));
  EXPECT_EQ(m.pieces[0].piece, 443);
  EXPECT_EQ(m.pieces[1].piece, 444);
  ASSERT_TRUE(zone.LoadModel(2, m));
  EXPECT_EQ(m.pieces[0].piece, 444);

  for (const auto& [number, home3, zone3] : {std::tuple{100, 3, 1}, {106, 3, 7}, {2, 1, 1}}) {
    ASSERT_TRUE(home.LoadModel(uint16_t(number), m));
    EXPECT_EQ(m.type, home3) << number;
    ASSERT_TRUE(zone.LoadModel(uint16_t(number), m));
    EXPECT_EQ(m.type, zone3) << number;
  }
}

// Model 0 is no selection whatever the file holds; numbers past the table give it too.
TEST_F(LayoutModelsTest, ModelZeroAndUnknownNumbersSelectNothing) {
  std::vector<Model> models = SampleModels();
  models[0] = Model{4, 2, 2, {{7, 0, 0}}};
  LayoutModelTables home(LayoutTableKind::kHome);
  ASSERT_TRUE(LoadTables(home, PieceRecord(7, 0, 1, 0), ModelTable(models)));
  LayoutModel m;
  m.pieceCount = 9;
  for (const uint16_t number : {0, 4, 5, 1000, 65535}) {
    EXPECT_FALSE(home.LoadModel(number, m)) << number;
    EXPECT_EQ(m.number, 0) << number;
    EXPECT_EQ(m.pieceCount, 0) << number;
  }
  LayoutModelTables missing(LayoutTableKind::kHome);
  EXPECT_FALSE(missing.Load(dir / "none.pkb", dir / "none2.pkb"));
  EXPECT_FALSE(missing.LoadModel(1, m));
  EXPECT_EQ(missing.Piece(7).number, 0);
}

// A model table cut at any length: either refused whole (cut in its length table) or every
// model that lies whole before the cut reads as it was and the others as model 0.
TEST_F(LayoutModelsTest, ModelTablesCutAnywhere) {
  const std::string whole = ModelTable(SampleModels());
  const std::string pieces = PieceRecord(7, 0, 1, 0);
  const size_t model1End = 2 + 4 * 4 + layout_bytes::ModelRecord(SampleModels()[0]).size() +
                           layout_bytes::ModelRecord(SampleModels()[1]).size();
  for (size_t length = 0; length < whole.size(); ++length) {
    LayoutModelTables home(LayoutTableKind::kHome);
    if (!LoadTables(home, pieces, whole.substr(0, length))) {
      EXPECT_LT(length, 2u + 4 * 4) << length;
      continue;
    }
    LayoutModel m;
    EXPECT_EQ(home.LoadModel(1, m), length >= model1End) << length;
    EXPECT_FALSE(home.LoadModel(2, m) && length < whole.size() - 33) << length;
    EXPECT_EQ(m.pieceCount == 0, m.number == 0) << length;
  }
}

// Tables beyond the limits: 1001 models or 2002 piece records refuse the files; a model of 52
// pieces, or one whose length runs it outside the file, is model 0.
TEST_F(LayoutModelsTest, TablesBeyondTheirLimits) {
  TempDir logs;
  OpenClientLogs(logs.Path());
  const std::string piece = PieceRecord(7, 0, 1, 0);
  LayoutModelTables home(LayoutTableKind::kHome);
  EXPECT_FALSE(LoadTables(home, piece, ModelTable(std::vector<Model>(1001))));
  EXPECT_FALSE(home.Loaded());
  EXPECT_TRUE(LoadTables(home, piece, ModelTable(std::vector<Model>(1000))));

  std::string manyPieces;
  for (int i = 0; i < 2002; ++i) manyPieces += PieceRecord(uint16_t(i), 0, 1, 0);
  EXPECT_FALSE(LoadTables(home, manyPieces, ModelTable(SampleModels())));
  EXPECT_TRUE(LoadTables(home, manyPieces.substr(0, 2001 * 9), ModelTable(SampleModels())));

  std::vector<Model> models = SampleModels();
  models[1].pieces.assign(52, ModelPiece{7, 0, 0});
  models[2].pieces.assign(51, ModelPiece{7, 0, 0});
  ASSERT_TRUE(LoadTables(home, piece, ModelTable(models)));
  LayoutModel m;
  EXPECT_FALSE(home.LoadModel(1, m));
  EXPECT_EQ(m.number, 0);
  EXPECT_TRUE(home.LoadModel(2, m));
  EXPECT_EQ(m.pieceCount, 51);

  // Model 1's length claims 4 GB: model 2 and later start outside the file.
  std::string table = ModelTable(SampleModels());
  StoreLe32(table.data() + 2 + 4, 0xFFFFFFF0u);
  ASSERT_TRUE(LoadTables(home, piece, table));
  EXPECT_TRUE(home.LoadModel(1, m));
  EXPECT_FALSE(home.LoadModel(2, m));
  EXPECT_EQ(m.number, 0);

  const std::string logFile = ClientLogFile->FileName();
  CloseClientLogs();
  std::string log;
  ASSERT_TRUE(platform::ReadWholeFile(logFile, log));
  for (const char* line : {"more than 1000 models", "more than 2001 piece records",
                           "model 1 lies outside the file or is malformed",
                           "model 2 lies outside the file or is malformed"})
    EXPECT_NE(log.find(line), std::string::npos) << line << "\n" << log;
}

}  // namespace
