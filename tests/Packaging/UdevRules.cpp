/*
 * Models udev rule files for tests. ParseUdevRules turns each non-blank, non-comment line into a
 * rule holding its keys and its line number. ApplyUdevRules first records the rule index of every
 * LABEL, then walks the rules in order. Each rule whose match keys all hold applies its
 * assignments to one outcome, and a GOTO jumps ahead to its label. Later rules' ENV{} match keys
 * read the environment set by earlier ones. Anything outside the model raises TUdevSyntaxError
 * naming the line.
 */
#include "UdevRules.h"

#include <fnmatch.h>

#include <regex>
#include <sstream>

namespace Zelmar::Test {
namespace {

[[noreturn]] void Refuse(int ALine, const std::string& AWhat) {
  throw TUdevSyntaxError("line " + std::to_string(ALine) + ": " + AWhat);
}

// The pattern is split on '|', and each alternative is a shell glob matched with fnmatch and no
// flags. An empty pattern yields no alternative, so it matches nothing.
bool MatchesPattern(const std::string& APattern, const std::string& AValue) {
  std::stringstream Alternatives(APattern);
  std::string Alternative;
  while (std::getline(Alternatives, Alternative, '|'))
    if (fnmatch(Alternative.c_str(), AValue.c_str(), 0) == 0) return true;
  return false;
}

// For "ENV{FOO}" with prefix "ENV", this is substr(4, 8 - 3 - 2) = "FOO". It assumes the name ends
// with '}'.
std::string Braced(const std::string& AName, const std::string& APrefix) {
  return AName.substr(APrefix.size() + 1, AName.size() - APrefix.size() - 2);
}

bool IsMatchKey(const TUdevKey& AKey) { return AKey.Operator == "==" || AKey.Operator == "!="; }

// The value a match key compares with; false when the event has none.
bool EventValue(const TUdevKey& AKey, const TUdevEvent& AEvent, const TUdevOutcome& AOutcome,
                std::string& AValue, int ALine) {
  const std::string& Name = AKey.Name;
  if (Name == "ACTION")
    AValue = AEvent.Action;
  else if (Name == "SUBSYSTEM")
    AValue = AEvent.Subsystem;
  else if (Name == "KERNEL")
    AValue = AEvent.Kernel;
  else if (Name == "DRIVER")
    AValue = AEvent.Driver;
  else if (Name.starts_with("ENV{")) {
    const auto Found = AOutcome.Environment.find(Braced(Name, "ENV"));
    if (Found == AOutcome.Environment.end()) return false;
    AValue = Found->second;
  } else if (Name.starts_with("ATTRS{")) {
    const auto Found = AEvent.ParentAttributes.find(Braced(Name, "ATTRS"));
    if (Found == AEvent.ParentAttributes.end()) return false;
    AValue = Found->second;
  } else {
    // An unknown match key throws, so a rule the model cannot judge never silently passes or
    // fails.
    Refuse(ALine, "no model of the match key " + Name);
  }
  return true;
}

bool Matches(const TUdevRule& ARule, const TUdevEvent& AEvent, const TUdevOutcome& AOutcome) {
  for (const TUdevKey& Key : ARule.Keys) {
    if (!IsMatchKey(Key)) continue;
    std::string Value;
    const bool Present = EventValue(Key, AEvent, AOutcome, Value, ARule.Line);
    const bool Equal = Present && MatchesPattern(Key.Value, Value);
    // A missing value counts as unequal, so "!=" holds for an absent ENV or ATTRS while "=="
    // fails. A rule fails as soon as one key's result differs from what its operator asks.
    if (Equal != (Key.Operator == "==")) return false;
  }
  return true;
}

} // namespace

std::vector<TUdevRule> ParseUdevRules(const std::string& AText) {
  // NAME or NAME{attribute}, an operator, a quoted value, then a comma or the line's end.
  static const std::regex KeyPattern(
      R"re(^\s*([A-Z_]+(\{[A-Za-z0-9_]+\})?)\s*(==|!=|\+=|=)\s*"([^"]*)"\s*(,|$))re");
  std::vector<TUdevRule> Rules;
  std::stringstream Lines(AText);
  std::string Line;
  // Numbers count every line, blank and comment lines included, so an error names the line of the
  // file.
  for (int Number = 1; std::getline(Lines, Line); ++Number) {
    const auto First = Line.find_first_not_of(" \t");
    if (First == std::string::npos || Line[First] == '#') continue;
    TUdevRule Rule;
    Rule.Line = Number;
    std::string Rest = Line.substr(First);
    std::smatch Key;
    // The pattern is anchored with '^', so keys are taken one after another from the start of
    // Rest, each ending at a comma or at the line's end.
    while (!Rest.empty() && std::regex_search(Rest, Key, KeyPattern)) {
      Rule.Keys.push_back({Key[1], Key[3], Key[4]});
      Rest = Key.suffix();
    }
    // Any non-blank text left over, such as an unquoted value, makes the whole text fail. So every
    // rule kept has at least one key.
    if (Rest.find_first_not_of(" \t") != std::string::npos) Refuse(Number, "cannot read " + Rest);
    Rules.push_back(Rule);
  }
  return Rules;
}

TUdevOutcome ApplyUdevRules(const std::vector<TUdevRule>& ARules, const TUdevEvent& AEvent) {
  // If a label appears twice, the later rule's index wins.
  std::map<std::string, size_t> Labels;
  for (size_t Index = 0; Index < ARules.size(); ++Index)
    for (const TUdevKey& Key : ARules[Index].Keys)
      if (Key.Name == "LABEL") Labels[Key.Value] = Index;

  TUdevOutcome Outcome;
  for (size_t Index = 0; Index < ARules.size(); ++Index) {
    const TUdevRule& Rule = ARules[Index];
    // Matching sees the outcome built so far, so an ENV{} match can depend on an earlier rule's
    // assignment.
    if (!Matches(Rule, AEvent, Outcome)) continue;
    for (const TUdevKey& Key : Rule.Keys) {
      if (IsMatchKey(Key) || Key.Name == "LABEL") continue;
      if (Key.Name == "TAG" && Key.Operator == "+=")
        Outcome.Tags.insert(Key.Value);
      else if (Key.Name.starts_with("ENV{") && Key.Operator == "=")
        Outcome.Environment[Braced(Key.Name, "ENV")] = Key.Value;
      else if (Key.Name.starts_with("ATTR{") && Key.Operator == "=")
        Outcome.Attributes[Braced(Key.Name, "ATTR")] = Key.Value;
      else if (Key.Name == "GOTO") {
        const auto Label = Labels.find(Key.Value);
        if (Label == Labels.end()) Refuse(Rule.Line, "no LABEL " + Key.Value);
        // The loop's ++Index then moves past the label's rule. Keys after the GOTO in this rule
        // are still applied.
        Index = Label->second; // the label's own line assigns nothing
      } else {
        // Other assignment forms, such as TAG= or ATTR{}+=, throw rather than being ignored.
        Refuse(Rule.Line, "no model of " + Key.Name + Key.Operator);
      }
    }
  }
  return Outcome;
}

} // namespace Zelmar::Test
