// End to end, the replay: the client logs for each step of its event script the checksum of the
// frame shown when the step is played, and two runs of one script show the same frames at the
// steps whose frames follow from the script alone.
#include <cstddef>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/files.h"
#include "tools/test_server/tests/client_fixture.h"

namespace {

class ClientReplayTest : public ClientTest {
 protected:
  // The client's step lines ("event script step n, tick t: frame x"), in order.
  std::vector<std::string> StepFrames() const {
    std::string errors;
    platform::ReadWholeFile(Program() + "stderr.txt", errors);
    std::vector<std::string> lines;
    std::istringstream in(errors);
    for (std::string line; std::getline(in, line);) {
      if (line.starts_with("event script step ")) lines.push_back(line);
    }
    return lines;
  }
};

std::string FrameOf(const std::string& line) {
  const size_t at = line.find(": frame ");
  return at == std::string::npos ? "" : line.substr(at);
}

// The intro and the login window until the login is pressed: the same frames on both runs. From
// the server's first answer on a frame may show the tick at which a message came in (a man idling
// since his arrival, a walk the server answers) and the clock's minute, which the script does not
// fix, so the steps in the world are only seen logged, each with its frame.
TEST_F(ClientReplayTest, TwoRunsOfOneScriptShowTheSameFramesUntilTheServerAnswers) {
  boxClicksUntil_ = 0;
  const std::string server = kLoginSteps +
                             "enter-world 51 1001 800 600\n"
                             "arrive\n";
  const EventSteps steps = {
      {200, "click 300 250"}, {300, "key 113"}, {330, "move 500 400"}, {360, "quit"}};
  ASSERT_EQ(Play(server, steps), 0) << ClientLogs();
  const std::vector<std::string> first = StepFrames();
  ASSERT_EQ(Play(server, steps), 0) << ClientLogs();
  const std::vector<std::string> second = StepFrames();

  // The fixture's three login steps (ticks 5, 30, 32) and the four above, each logged once.
  ASSERT_EQ(first.size(), 7u) << ClientLogs();
  ASSERT_EQ(second.size(), 7u) << ClientLogs();
  EXPECT_TRUE(first[2].starts_with("event script step 2, tick 32: frame ")) << first[2];
  for (size_t i = 0; i < first.size(); ++i) EXPECT_NE(FrameOf(first[i]), "") << first[i];
  for (size_t i = 0; i <= 2; ++i) EXPECT_EQ(second[i], first[i]);
  const std::set<std::string> frames = {FrameOf(first[0]), FrameOf(first[2]), FrameOf(first[3]),
                                        FrameOf(first[5])};
  EXPECT_EQ(frames.size(), 4u) << "the intro, the login window, the map, the party name asked";
}

}  // namespace
