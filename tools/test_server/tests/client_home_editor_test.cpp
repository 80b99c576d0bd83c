// End to end, rearranging a house: in the ground-floor interior the server's grant shows the
// layout alone with the arrangement window, whose list names the furniture kinds with the
// pieces left.
#include <string>

#include "tools/test_server/tests/client_fixture.h"

namespace {

class ClientHomeEditorTest : public ClientTest {};

// The kind list draws its lines in red (0xF800) from the window's corner (660, 70).
int RedListPixels(const Image& shot) {
  int red = 0;
  for (int y = 75; y < 260; ++y)
    for (int x = 660; x < 800; ++x) red += Rgb565Of(shot.At(x, y)) == 0xF800;
  return red;
}

TEST_F(ClientHomeEditorTest, TheGrantShowsTheArrangementWindowOverTheLayout) {
  const int exitCode =
      Play(kLoginSteps +
               "enter-world 51 23001 900 500\n"
               "arrive\n"
               "send 187 b:3 b:1 b:0 b:5 b:20 b:20\n"
               "send 187 b:1 w:23001 b:1 b:1 b:1 w:3\n",
           {{300, "shot home_before.bmp"}, {360, "shot home_editing.bmp"}, {380, "quit"}});
  const std::string logs = ClientLogs();
  EXPECT_EQ(exitCode, 0) << logs;
  for (const char* waiting : {"CountPlacedKinds", "BeginHomeArrangement", "DrawHomeEditing",
                              "TickHomeEditor", "SaveLayoutCopy"}) {
    EXPECT_EQ(logs.find(std::string("not built: ") + waiting), std::string::npos) << waiting;
  }
  const Image editing = Shot("home_editing.bmp");
  EXPECT_GT(RedListPixels(editing), 200) << "the kind names of the arrangement window";
}

}  // namespace
