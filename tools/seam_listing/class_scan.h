// The classes a C++ source defines, as far as the seam listing needs them: the name, the bases
// and the member functions that are virtual or override one of a base.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct MemberFunction {
  std::string name;
  bool declaredVirtual = false;  // "virtual" written before the name
  bool overrides = false;        // "override" or "final" after the parameters
};

struct ClassDefinition {
  std::string name;
  std::vector<std::string> bases;  // unqualified, without template arguments
  std::vector<MemberFunction> functions;
};

// Every class and struct defined in `source`, nested ones included, in the order they open.
std::vector<ClassDefinition> ScanClasses(std::string_view source);
