// Before the rules of a batch of files are checked side by side, the classes
// their trees name (declared types, the types of expressions, superclasses,
// interfaces, thrown and caught types) are loaded with every ancestor and
// interface: what the rules ask of them then only reads. Whatever a rule
// asks beyond that stops it on its thread, and its file is checked on one
// thread (driver/JavaVexorRun.cc).
#pragma once

class Node;

void loadWhatRulesAsk(Node* root);
