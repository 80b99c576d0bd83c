// End to end, the mail bird after a letter read without the mail list: once the read window
// closes, the bird answers its click again and the list the server then sends shows.
#include <string>
#include <vector>

#include "tests/support/bytes.h"
#include "tools/test_server/tests/client_fixture.h"

namespace {

class ClientMailBirdTest : public ClientTest {};

std::string Blanks(size_t n) {
  std::string hex = " x:";
  for (size_t i = 0; i < n; ++i) hex += "20";
  return hex;
}

// The bird asks for the mail; the server answers with a letter straight away (no list), which
// the read window shows; its close button closes it; the bird, still bringing mail, asks again
// and the list of the second answer opens.
TEST_F(ClientMailBirdTest, AfterALetterReadWithoutTheListTheBirdAsksAgain) {
  boxClicksUntil_ = 0;
  const int exitCode =
      Play(kLoginSteps +
               "enter-world 51 9001 300 400\n"
               "send 49\n"
               "send 63 l:5 b:1\n"
               "expect 56\n"
               "send 70 s1:Bob b:41 t:news" +
               Blanks(26) +
               " t:letterbody x:20\n"
               "expect 56\n"
               "send 62 s1:Amy b:1 t:hello" +
               Blanks(25) + "\n",
           {{300, "key 27"},
            {382, "move 690 530"},
            {384, "click 690 530"},
            {420, "shot read.bmp"},
            {422, "move 370 337"},
            {424, "click 370 337"},
            {440, "shot closed.bmp"},
            {442, "move 690 530"},
            {444, "click 690 530"},
            {480, "shot list.bmp"},
            {481, "key 27"},  // back: the per-role settings keep the bar's states for the next run
            {485, "quit"}});
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  EXPECT_EQ(Received(56), (std::vector<std::string>(2, Bytes{56}.str())));
  const Image read = Shot("read.bmp"), closed = Shot("closed.bmp"), list = Shot("list.bmp");
  const ClientDrawing drawing = Drawing();
  EXPECT_TRUE(drawing.Shows(read, "bok006s", 200, 60, Rect{0, 0, 30, 20})) << "the read window";
  EXPECT_FALSE(drawing.Shows(closed, "bok006s", 200, 60, Rect{0, 0, 30, 20})) << "closed";
  EXPECT_TRUE(drawing.Shows(list, "bok015s", 300, 60, Rect{0, 0, 40, 20})) << "the mail list";
}

}  // namespace
