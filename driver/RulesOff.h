// The rules-off file: the rule numbers, one per line, of built-in rules that
// do not run. TREVIK_RULESOFF_PATH names it; it is read once per process, at
// the first check.
#pragma once

#include <string>

class RuleVisitor;

// False when an entry of the file is exactly the rule number text.
bool isRuleOn(const std::string& ruleNumber);
bool isRuleOn(const RuleVisitor& rule);

// At most this many entries are kept; the rest of the file is not read.
const int rulesOffLimit = 1000;

// For tests only: forgets the table, so that the next check reads the
// environment and the file again as at the start of a process.
void resetRulesOff();
