/*
 * Extends the item-use fixture with recipes and the compose chooser. SetUp points DataRoot at a
 * temporary directory, and WriteRecipes puts the recipe file there and loads the table from it.
 * That has to happen before a test opens the chooser on those recipes. ChooserOn then brings the
 * chooser to one product, and Listed reads back which products it offers.
 */
#include "windows/tests/compose_fixture.h"

#include <memory>

#include "gfx/wb_file.h"
#include "tests/support/port_layers.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/role_port.h"
#include "ui/ports/shell_port.h"
#include "ui/ports/skills_port.h"
#include "ui/wb_cursor.h"
#include "world/ports/events_port.h"
#include "world/role/own_role.h"

int32_t FakeComposeLink::MaterialStoreCount(uint16_t) const {
  return -1;
}

namespace {

struct LearningSkills final : public SkillsPort {
  // Any skill at any level counts as practised, so no recipe is held back by this check.
  bool HasPracticeLevel(int32_t, int32_t, int32_t) const override { return true; }
};

}  // namespace

void ComposeTest::SetUp() {
  ItemUseTest::SetUp();
  savedRoot_ = DataRoot;
  DataRoot = dir_.Path();
  compose_ = &LayerAnswer<RolePort, ChatPort, ShellPort, EventsPort, SeaPort>(
      std::make_unique<FakeComposeLink>());
  role_->shen = 100;
  Practising = false;
}

void ComposeTest::TearDown() {
  DataRoot = savedRoot_;
  ItemUseTest::TearDown();
}

void ComposeTest::WriteRecipes(const std::vector<ComposeRecipe>& recipes) {
  std::string file;
  // Packed recipes follow one another with no header or count, in the order given.
  for (const ComposeRecipe& r : recipes) file += PackRecipe(r);
  dir_.Write("dat/cmpnent.dat", file);
  RecipeTable.Create(dir_.Path());
}

ComposeRecipe ComposeTest::Recipe(uint16_t product,
                                  std::vector<std::pair<uint16_t, int32_t>> materials,
                                  int32_t skill, uint16_t level) {
  ComposeRecipe r;
  r.productId = product;
  // A recipe has five material slots, and pairs beyond the fifth are dropped. Materials {7, 2} and
  // {9, 1} fill slots 0 and 1; the skill uses only slot 0.
  for (size_t i = 0; i < materials.size() && i < 5; ++i) {
    r.materialIds[i] = materials[i].first;
    r.materialCounts[i] = materials[i].second;
  }
  r.skillIds[0] = skill;
  r.skillLevels[0] = level;
  return r;
}

TRusk_ComChooseForm2& ComposeTest::ChooserOn(uint16_t value, uint16_t product) {
  TRusk_ComChooseForm2& chooser = OpenComposeChooser(value);
  for (int32_t i = 0; i < chooser.LineCount(); ++i) {
    if (chooser.ProductIds[size_t(i)] == product) {
      chooser.ProductList->Selected = i % TRusk_ComChooseForm2::kLinesPerPage;
      chooser.TopPage = i / TRusk_ComChooseForm2::kLinesPerPage;
      chooser.ChooseLine(i);
    }
  }
  // A product that the list does not offer is shown directly.
  if (chooser.ProductId != product) chooser.ShowRecipe(product);
  return chooser;
}

void ComposeTest::LearnEverything() {
  LayerAnswer<SkillsPort>(std::make_unique<LearningSkills>());
}

std::vector<uint16_t> ComposeTest::Listed() const {
  std::vector<uint16_t> ids;
  // Without an open chooser the result is empty, the same as for a chooser with no lines.
  if (!ComposeChooser) return ids;
  for (int32_t i = 0; i < ComposeChooser->LineCount(); ++i)
    ids.push_back(ComposeChooser->ProductIds[size_t(i)]);
  return ids;
}
