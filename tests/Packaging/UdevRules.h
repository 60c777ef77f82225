#pragma once

// A small model of udev's rule processing, enough to tell which devices a rules file tags and
// what it sets on them: match keys ACTION, SUBSYSTEM, KERNEL, DRIVER, ENV{} and ATTRS{} (of one
// parent device) with "==" and "!=", values as glob patterns with "|" alternatives; assignments
// TAG+=, ENV{}= and ATTR{}=; GOTO and LABEL.

#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace Zelmar::Test {

struct TUdevKey {
  std::string Name; // "ATTRS{idVendor}" and so on
  std::string Operator;
  std::string Value;
};

struct TUdevRule {
  int Line = 0;
  std::vector<TUdevKey> Keys;
};

// A device event: the device itself and the attributes of its USB parent.
struct TUdevEvent {
  std::string Action;
  std::string Subsystem;
  std::string Kernel;
  std::string Driver;
  std::map<std::string, std::string> ParentAttributes;
};

struct TUdevOutcome {
  std::set<std::string> Tags;
  std::map<std::string, std::string> Environment;
  std::map<std::string, std::string> Attributes; // written to the device itself
};

// Thrown for a line the model cannot read, naming it.
struct TUdevSyntaxError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

std::vector<TUdevRule> ParseUdevRules(const std::string& AText);
TUdevOutcome ApplyUdevRules(const std::vector<TUdevRule>& ARules, const TUdevEvent& AEvent);

} // namespace Zelmar::Test
