// The scripted test server as a program: test_server [--step-timeout <ms>] <script> [<port>].
// It prints what it sends and receives, and ends when the client has closed after the last
// step: exit code 0 when the script played to its end, 1 when a step failed, 2 for a bad
// command line or script. Without --step-timeout a step waits for the player as long as it
// takes.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "platform/files.h"
#include "tools/test_server/test_server.h"

int main(int argc, char** argv) {
  int stepTimeoutMs = 0;
  if (argc >= 3 && std::string(argv[1]) == "--step-timeout") {
    stepTimeoutMs = std::atoi(argv[2]);
    argc -= 2;
    argv += 2;
  }
  if (argc < 2 || argc > 3 || stepTimeoutMs < 0) {
    std::fprintf(stderr, "usage: test_server [--step-timeout <ms>] <script> [<port>]\n");
    return 2;
  }
  std::string text, error;
  std::vector<ServerStep> steps;
  if (!platform::ReadWholeFile(argv[1], text) || !ParseServerScript(text, steps, error)) {
    std::fprintf(stderr, "test_server: %s: %s\n", argv[1],
                 error.empty() ? "cannot be read" : error.c_str());
    return 2;
  }
  ServerOptions options;
  options.port = argc == 3 ? std::atoi(argv[2]) : 7000;
  options.expectTimeoutMs = stepTimeoutMs;
  options.log = [](const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
  };
  try {
    TestServer server(std::move(steps), options);
    std::printf("listening on %s:%d and %s:%d\n", options.gatewayAddress.c_str(), server.Port(),
                server.GameAddress().c_str(), server.Port());
    std::fflush(stdout);
    if (!server.Run()) return 1;
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "test_server: %s\n", failure.what());
    return 2;
  }
  return 0;
}
