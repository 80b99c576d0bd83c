// The scripted test server as a program: test_server <script> [<port>]. It prints what it sends
// and receives, and ends when the client has closed after the last step: exit code 0 when the
// script played to its end, 1 when a step failed, 2 for a bad command line or script.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "platform/files.h"
#include "tools/test_server/test_server.h"

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: test_server <script> [<port>]\n");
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
  options.log = [](const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
  };
  try {
    TestServer server(std::move(steps), options);
    std::printf("listening on %s:%d and %s:%d\n", options.gatewayAddress.c_str(), server.Port(),
                options.gameAddress.c_str(), server.Port());
    std::fflush(stdout);
    if (!server.Run()) return 1;
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "test_server: %s\n", failure.what());
    return 2;
  }
  return 0;
}
