// The seam listing reads code, not text: words in comments, literals and preprocessor lines are
// no declarations, declarations may span lines, an implementer may derive through another class,
// and what tests override answers nothing.
#include "tools/seam_listing/seam_listing.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "tools/seam_listing/code_tokens.h"
#include "tools/seam_listing/listing_report.h"

namespace {

// A small source tree whose traps each aim at one scanning rule. Layout's return type has
// parentheses inside template arguments, which must not be taken for its parameter list, and its
// override has a braced value among the parameters and the keyword on a later line. ShellPane
// reaches PaneLink only through PaneBase. Window has a virtual function but no interface suffix,
// and RecordingSeam has the suffix but lies under tests, so neither is listed.
const std::vector<SourceFile> kTree = {
    {"ui/pane_link.h", R"code(
// A default stands for "not built yet": virtual void Commented() {}
#define HOOK(name) \
  virtual void name() {}
class PaneLink {
 public:
  virtual ~PaneLink() = default;
  virtual bool Shown() const { return false; }
  /* virtual void Blocked(); */
  // virtual void Noted() {}
  virtual std::map<int, std::function<void(std::pair<int, int>)>> Layout(
      int width,
      int height) const {
    if (width > height) {
      NotBuilt("virtual void InString() {");
      return {{'{', {}}};
    }
    return {};
  }
  virtual void Close() { NotBuilt(R"(Close "})"); }
  void Helper();
};
)code"},
    {"app/links/pane_links.cpp", R"code(
class PaneBase : public PaneLink {
 public:
  bool Shown() const final { return true; }
};
class ShellPane final : public ns::PaneBase {
  std::map<int, std::function<void(std::pair<int, int>)>>
  Layout(int width,
         int height = Size{1'000, 2}.width) const
      override;
};
class Window {
 public:
  virtual void Paint() {}
};
)code"},
    {"world/map_seam.h", R"code(
struct MapSeam {
  virtual void Close() {}
  virtual int Size() const;
  virtual int Size(int column) const;
};
)code"},
    {"ui/tests/pane_test.cpp", R"code(
struct RecordingSeam : PaneLink, MapSeam {
  void Close() override {}
  int Size() const override { return 0; }
  virtual void Recorded() {}
};
)code"},
};

// Shown is answered by PaneBase through "final" and Layout by ShellPane one level further down.
// Close stays waiting because only the test class overrides it.
TEST(SeamListingTest, CountsOperationsAnsweredByProductionImplementers) {
  const std::vector<InterfaceSeams> interfaces = ListSeams(kTree);
  ASSERT_EQ(interfaces.size(), 2u);
  EXPECT_EQ(interfaces[0].name, "PaneLink");
  EXPECT_EQ(interfaces[0].path, "ui/pane_link.h");
  // The destructor, the non-virtual Helper and the names in comments, the macro and the string
  // must all be absent here.
  EXPECT_EQ(interfaces[0].operations, (std::vector<std::string>{"Shown", "Layout", "Close"}));
  EXPECT_EQ(interfaces[0].waiting, (std::vector<std::string>{"Close"}));
  EXPECT_TRUE(interfaces[0].implemented);
  EXPECT_EQ(interfaces[1].name, "MapSeam");
  // The two Size overloads count as one operation.
  EXPECT_EQ(interfaces[1].operations, (std::vector<std::string>{"Close", "Size"}));
  EXPECT_EQ(interfaces[1].waiting, (std::vector<std::string>{"Close", "Size"}));
  EXPECT_FALSE(interfaces[1].implemented);
  EXPECT_TRUE(interfaces[1].implementedInTests);
}

// The totals follow from 3 + 2 operations, of which PaneLink has 2 answered and MapSeam none,
// leaving 1 + 2 waiting. MapSeam appears among the unimplemented with its tests-only mark, and
// Close is the one name both interfaces declare.
TEST(SeamListingTest, ReportsTotalsUnimplementedInterfacesAndSharedNames) {
  EXPECT_EQ(ListingReport(ListSeams(kTree)),
            "PaneLink (ui/pane_link.h): 3 operations, 2 answered, 1 waiting: Close\n"
            "MapSeam (world/map_seam.h): 2 operations, 0 answered, 2 waiting: Close, Size\n"
            "\n"
            "Summary: 2 interfaces, 5 operations, 2 answered, 3 waiting\n"
            "No implementer in production code (1): MapSeam (tests only)\n"
            "Operation names declared in more than one interface (1):\n"
            "  Close: PaneLink, MapSeam\n");
}

TEST(SeamListingTest, TokensLeaveOutCommentsLiteralsAndDirectives) {
  // The directive continues over a backslash, so "class Fake" belongs to it. The character literal
  // holds a double quote that must not open a string, and the raw string holds a quote and a
  // parenthesis that must not end it before its own delimiter.
  const std::string_view source =
      "#define A(x) \\\n  class Fake {\n"
      "int n = 1'000'000; char q = '\"'; auto s = u8\"virtual\"; // virtual\n"
      "auto r = R\"x(\" ) virtual)x\"; ns::Link* /* { */ l;";
  // A literal vanishes together with its prefix, which leaves "=" directly followed by ";" three
  // times. The number keeps its digit separators as one token.
  const std::vector<std::string_view> expected = {
      "int", "n",    "=", "1'000'000", ";", "char", "q",  "=",    ";", "auto", "s", "=",
      ";",   "auto", "r", "=",         ";", "ns",   "::", "Link", "*", "l",    ";"};
  EXPECT_EQ(CodeTokens(source), expected);
}

// The stack is found by its class name, ChatPort plus "Layers", not by its base. It overrides
// AddNotice, so only Colour is left over.
TEST(SeamListingTest, AStackOfTestAnswersMustForwardEveryOperationOfItsPort) {
  const std::vector<SourceFile> tree = {
      {"ui/ports/chat_port.h",
       "class ChatPort {\n public:\n  virtual void AddNotice() {}\n  virtual int Colour() const "
       "{ return 0; }\n};\n"},
      {"ui/ports/sea_port.h", "class SeaPort {\n public:\n  virtual void Sail() {}\n};\n"},
      {"app/screen_port.h", "class ScreenPort {\n public:\n  virtual void Draw() {}\n};\n"},
      {"tests/support/port_layers.cpp",
       "class ChatPortLayers final : public PortLayers<ChatPort> {\n public:\n  void AddNotice() "
       "override {}\n};\n"},
  };
  const std::vector<MissingForwarders> missing = MissingLayerForwarders(tree);
  ASSERT_EQ(missing.size(), 2u);  // the port outside a ports/ folder has no stack to check
  EXPECT_EQ(missing[0].port, "ChatPort");
  EXPECT_EQ(missing[0].operations, std::vector<std::string>{"Colour"});
  // SeaPort has no Layers class at all, so its single operation is reported.
  EXPECT_EQ(missing[1].port, "SeaPort");
  EXPECT_EQ(missing[1].operations, std::vector<std::string>{"Sail"});
}

}  // namespace
