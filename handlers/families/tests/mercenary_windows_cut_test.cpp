// The mercenary lists (183.3, 183.7, 183.8) and the authorised-name lists (188.7, 187.9) read by
// the built windows: each body whole and cut at every length, before and after the windows
// exist. A cut body is dropped or does what its whole records allow; nothing reads past its end
// and the windows stay sound. And the organisation line that the house list's flag byte sets.
#include <gtest/gtest.h>

#include <string>

#include "features/housing/housing_answers.h"
#include "features/housing/mercenary_form.h"
#include "features/housing/permit_list_form.h"
#include "handlers/core/receive_dispatch.h"
#include "handlers/tests/social_fixture.h"
#include "tests/support/bytes.h"
#include "ui/wb_menu.h"

namespace {

class MercenaryWindowsCutTest : public SocialTest {
 protected:
  void SetUp() override {
    SocialTest::SetUp();
    InstallHousingAnswers();
  }
  static std::string CutMercenary(uint8_t kindNumber, const std::string& name) {
    return Bytes{kindNumber}.U8(uint8_t(name.size())).Raw(name).U8(4).I32(1).I32(2).I32(3).U8(6).str();
  }
};

TEST_F(MercenaryWindowsCutTest, ListBodiesCutAtEveryLength) {
  const std::string mercenaries[] = {
      Bytes{3, 2}.Raw(CutMercenary(1, "甲")).Raw(CutMercenary(10, "乙")).str(),
      Bytes{7, 1}.Raw(CutMercenary(2, "丙")).str(),
      Bytes{8, 9}.I32(100).I32(200).I32(300).str(),
  };
  const std::string names[] = {
      Bytes{7}.U16(21000).U8(1).U8(3).Raw("Ann").U8(0).U8(2).Raw("Bo").str(),
  };
  const std::string furniture[] = {
      Bytes{9, 1, 1, 3}.Raw("Cyd").U8(1).Raw("D").str(),
  };
  struct Family {
    uint8_t code;
    const std::string* bodies;
    size_t count;
  } families[] = {{183, mercenaries, std::size(mercenaries)},
                  {188, names, std::size(names)},
                  {187, furniture, std::size(furniture)}};
  for (int pass = 0; pass < 2; ++pass) {
    for (const Family& f : families) {
      for (size_t b = 0; b < f.count; ++b) {
        const std::string& body = f.bodies[b];
        for (size_t length = 1; length <= body.size(); ++length) {
          DispatchLogged(f.code, body.substr(0, length));
          if (MenuHandler) MenuHandler->Tick();
        }
      }
    }
  }
  ASSERT_TRUE(MercenaryForm);
  // The last list was 183.7's whole one, then 183.8 raised its values.
  ASSERT_EQ(MercenaryForm->Records.size(), 1u);
  EXPECT_EQ(MercenaryForm->Records[0].name, "丙");
  EXPECT_EQ(MercenaryForm->Records[0].kindId, 43002);
  ASSERT_TRUE(PermitFriListForm);
  for (const std::string& name : PermitFriListForm->Names) {
    EXPECT_TRUE(name == "Ann" || name.empty() || name == "Bo" || name == "Cyd" || name == "D")
        << "only whole names are listed: " << name;
  }
  EXPECT_TRUE(PermitFriListForm->OrganisationAuthorised);
}

// Only a flag byte of 1 authorises the organisation; another value leaves the line as it was.
TEST_F(MercenaryWindowsCutTest, OnlyAFlagByteOfOneAuthorisesTheOrganisation) {
  const struct {
    uint8_t flag;
    const char* line;
  } cases[] = {{2, "~你尚未授权给你的组织~"},
               {1, "~你已经授权给你的组织~"},
               {0, "~你已经授权给你的组织~"},
               {255, "~你已经授权给你的组织~"}};
  for (const auto& c : cases) {
    DispatchLogged(188, Bytes{7}.U16(21000).U8(c.flag).U8(3).Raw("Ann").str());
    ASSERT_TRUE(PermitFriListForm);
    EXPECT_STREQ(PermitFriListForm->OrganisationLine(), c.line) << int(c.flag);
  }
  EXPECT_EQ(PermitFriListForm->Names.size(), 4u);
  EXPECT_EQ(PermitFriListForm->ShownLines, 4);
}

}  // namespace
