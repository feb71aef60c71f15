// One source file's result: its root list, its import dictionary and the
// dictionary of the classes it declares. The tree owns both dictionaries;
// the nodes belong to the node pool.
#pragma once

#include <string>

class Dictionary;
class Identifier;
class ImportDictionary;
class JavaParseEngine;
class LookupClient;
class Node;

class ParseTree {
public:
    ParseTree(Node* root, ImportDictionary* imports, Dictionary* userClasses);
    ParseTree(const ParseTree&) = delete;
    ParseTree& operator=(const ParseTree&) = delete;
    ~ParseTree();

    // The file's top-level list; none for a file without declarations or
    // abandoned after a syntax error.
    Node* root() const { return root_; }
    ImportDictionary* imports() const { return imports_; }
    Dictionary* userClasses() const { return userClasses_; }

    // Resolves the file; false once the engine's channel has counted an
    // error (from this file or any before it). A tree without root is
    // resolved at once. A file nested too deeply to be resolved, or to be
    // walked by the checks with room to spare, is abandoned: one line names
    // it and the tree loses its root, as after a syntax error.
    bool resolve(const std::string& fileName, JavaParseEngine& engine);
    // Offers the top-level declarations of that name until the client takes
    // one as final, then, in every case, the file's classes of that name.
    // True when the client is done.
    bool lookup(Identifier* name, LookupClient& client);

private:
    Node* root_;
    ImportDictionary* imports_;
    Dictionary* userClasses_;
};
