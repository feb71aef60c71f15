// Helpers of the engine and resolver tests: Java sources written into a
// directory of the test, parsed and resolved by a parse engine on the test
// class library, every message of the parser channel kept as it was seen.
#pragma once

#include "../support/TestSupport.h"
#include "driver/MessageStrategy.h"
#include "driver/Strategies.h"
#include "frontend/JavaParseEngine.h"
#include "frontend/ParseTree.h"
#include "frontend/SearchVisitor.h"
#include "frontend/javanode.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// The helpers live in a namespace of their own: test programs link the
// helpers of other test folders too.
namespace resolvetest {

// One message, its fields read when it was printed (a resolver message reads
// its position from the resolver, which moves on).
struct SeenMessage {
    std::string className;
    bool error = false;
    std::string text;
    std::string file;
    std::string line;
};

class RecordingStrategy : public MessageStrategy {
public:
    void print(CountedRef<Message> message) override {
        SeenMessage seen;
        seen.className = message->className();
        std::string value;
        seen.error = !message->getField("error", &value) || !value.empty();
        message->getField("message", &seen.text);
        message->getField("file", &seen.file);
        message->getField("line", &seen.line);
        messages.push_back(seen);
    }
    std::vector<SeenMessage> messages;
};

inline std::string testClassLibrary() {
    return LINTARA_SOURCE_DIR "/tests/data/classlib/classes.jar";
}

// Each test has its own directory and engine; the engine takes the pools
// and gives them back when the test ends, which frees every node.
class EngineTest : public testing::Test {
protected:
    // Writes a source (or any file) below the test's directory.
    std::string write(const std::string& name, const std::string& text) {
        std::filesystem::path path = std::filesystem::path(dir.path()) / name;
        std::filesystem::create_directories(path.parent_path());
        return dir.write(name, text);
    }
    std::string path(const std::string& name) const { return dir.file(name); }

    JavaParseEngine& newEngine(bool loadClassFiles = true) {
        engine.reset();
        engine = std::make_unique<JavaParseEngine>(channel, loadClassFiles);
        return *engine;
    }

    // An engine on the test class library (and the given class path), with
    // the files of the test's directory listed; the run's result.
    bool run(const std::vector<std::string>& files, bool warnings = true,
             const std::string& classPath = std::string()) {
        JavaParseEngine& e = newEngine();
        e.addClassPath(testClassLibrary());
        if (!classPath.empty())
            e.addClassPath(classPath);
        for (const std::string& file : files)
            e.addSourceFile(path(file));
        e.setParserWarnings(warnings);
        return e.run();
    }

    // The texts of the messages, in order.
    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (const SeenMessage& m : recorder.messages)
            out.push_back(m.text);
        return out;
    }

    // The tree of the listed file of that name.
    Node* root(const std::string& file) const {
        for (int i = 0; i < engine->numFiles(); ++i) {
            if (engine->fileName(i) == path(file))
                return engine->parseTree(i) ? engine->parseTree(i)->root() : nullptr;
        }
        return nullptr;
    }

    ScopedEnv noClassPath{"CLASSPATH", nullptr};
    TempDir dir;
    RecordingStrategy recorder;
    JavaMessageStrategy channel{&recorder};
    std::unique_ptr<JavaParseEngine> engine;
};

// Calls the function for every node of a kind that the walker of the rules
// reaches.
class KindFinder : public SearchVisitor {
public:
    KindFinder(int kind, std::function<void(Node*)> found)
        : kind_(kind), found_(std::move(found)) {}
    void visitVarDecl(VarDecl* node) override {
        note(node);
        SearchVisitor::visitVarDecl(node);
    }
    void visitExplicitCallExpr(ExplicitCallExpr* node) override {
        note(node);
        SearchVisitor::visitExplicitCallExpr(node);
    }
    void visitNewExpr(NewExpr* node) override {
        note(node);
        SearchVisitor::visitNewExpr(node);
    }

private:
    void note(Node* node) {
        if (node->kind() == kind_)
            found_(node);
    }
    int kind_;
    std::function<void(Node*)> found_;
};

// The local variable of that name in the tree; none when there is none.
inline VarDecl* findVariable(Node* root, const char* name) {
    VarDecl* found = nullptr;
    Identifier* id = Identifier::intern(name);
    KindFinder finder(NodeKind::VarDecl, [&](Node* node) {
        if (found == nullptr && node->getID() == id)
            found = static_cast<VarDecl*>(node);
    });
    if (root != nullptr)
        root->accept(finder);
    return found;
}

// The simple name of the class that declares the function.
inline std::string nameOfOwner(FunctionDecl* function) {
    UserType* owner = function->owner();
    return owner != nullptr && owner->name() != nullptr ? wcsToString(owner->name()->text())
                                                        : std::string();
}

// Every node of that kind the walker reaches, in source order.
inline std::vector<Node*> findAll(Node* root, int kind) {
    std::vector<Node*> found;
    KindFinder finder(kind, [&](Node* node) { found.push_back(node); });
    if (root != nullptr)
        root->accept(finder);
    return found;
}

} // namespace resolvetest
