// The launcher's command line: the gateway to connect to, the names shown in the caption, the
// account and password for the login window and the agreement switch.
#pragma once

#include <cstdint>
#include <string>

struct LaunchOptions {
  std::string gatewayAddress;
  int32_t gatewayPort = 0;
  std::string loginServerName;
  std::string gatewayServerName;
  std::string account;
  std::string password;  // never logged; wiped on every way out of the program
  bool showContract = false;
};

// Scans the arguments after the program name, option names in any letter case; a value
// option at the end takes an empty value. The password's argument is blanked in argv at once.
// False unless both "-gwsip" and a numeric "-gwsport" were given.
bool ReadCommandLine(int argc, char** argv, LaunchOptions& options);

// Overwrites the text's bytes before emptying it.
void WipeText(std::string& text);
