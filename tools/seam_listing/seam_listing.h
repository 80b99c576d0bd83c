// Which operations of the hook interfaces the client answers. An interface is a class of
// production code whose name ends in Link, Seam, Hooks, Sources or Port and that declares virtual
// operations of its own; their default bodies stand for what is not built yet. An operation is
// answered when a class of production code deriving from the interface, directly or through
// other classes, overrides it; code under a tests/ or bench/ folder answers nothing.
#pragma once

#include <string>
#include <vector>

struct SourceFile {
  std::string path;  // from the source root, '/'-separated
  std::string text;
};

struct InterfaceSeams {
  std::string name;
  std::string path;
  std::vector<std::string> operations;  // by name, overloads once, in declaration order
  std::vector<std::string> waiting;     // the operations no production class overrides
  bool implemented = false;             // a production class derives from it
  bool implementedInTests = false;      // a test or benchmark class derives from it
};

// The interfaces of `files`, ordered by path and then by position in their file.
std::vector<InterfaceSeams> ListSeams(const std::vector<SourceFile>& files);

// For each port (an interface of a ports/ folder), the operations that the tests' stack of
// answers for it, the class named <Port>Layers, does not forward; a port without a stack has all
// of them. Ports whose stack forwards everything are left out.
struct MissingForwarders {
  std::string port;
  std::vector<std::string> operations;
};
std::vector<MissingForwarders> MissingLayerForwarders(const std::vector<SourceFile>& files);
