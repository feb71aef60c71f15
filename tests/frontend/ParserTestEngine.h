// A stand-in for the parse engine in parser tests: a class path made of
// whatever classes and packages a test declares, a record of every source
// the parser asked to list, and the messages of the parser channel.
#pragma once

#include "driver/Strategies.h"
#include "frontend/JavaParser.h"
#include "frontend/ParserEngine.h"
#include "frontend/ParserMessages.h"
#include "frontend/javanode.h"
#include "semantic/Dictionary.h"
#include "semantic/ImportDictionary.h"
#include "semantic/LookupClient.h"
#include "support/Files.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

// One message as the channel's output strategy saw it, fields read at once.
struct SeenMessage {
    std::string className;
    bool error;
    std::string text;
    std::string line;
    std::string sourceLine;
    std::string file;
};

class RecordingStrategy : public MessageStrategy {
public:
    void print(CountedRef<Message> message) override {
        SeenMessage seen;
        seen.className = message->className();
        std::string value;
        seen.error = !message->getField("error", &value) || !value.empty();
        message->getField("message", &seen.text);
        message->getField("line", &seen.line);
        message->getField("sourceline", &seen.sourceLine);
        message->getField("file", &seen.file);
        messages.push_back(seen);
        kept.push_back(message);
    }
    std::vector<SeenMessage> messages;
    std::vector<CountedRef<Message>> kept;
};

class TestEngine : public ParserEngine {
public:
    TestEngine() : channel_(&recorder_), global_(nullptr, Fileunit(), 256) {}
    ~TestEngine() override = default;

    JavaMessageStrategy& messages() const override { return channel_; }
    bool javadoc() const override { return javadoc_; }
    bool parserWarnings() const override { return warnings_; }
    Identifier* lengthName() override { return Identifier::intern("length"); }

    bool findSource(Identifier* name) override {
        searched.push_back(wcsToString(name->text()));
        return sources.count(wcsToString(name->text())) != 0;
    }
    bool addClassSource(const std::string& directory, Identifier* name) override {
        std::string path = directory + "/" + wcsToString(name->text()) + ".java";
        listedAt.push_back(path);
        return sources.count(path) != 0;
    }
    UnresolvedUserType* packageSource(PackageDecl*, Identifier* name) override {
        if (sources.count(wcsToString(name->text())) == 0)
            return nullptr;
        return new UnresolvedUserType(name);
    }
    ReferenceType* classNamed(Identifier* name) override {
        FirstMatchClient client;
        global_.lookup(name, client);
        if (ReferenceType* type = asReferenceType(client.result()))
            return type;
        findSource(name);
        return new UnresolvedUserType(name);
    }
    ReferenceType* objectClass() override {
        if (object_ == nullptr)
            object_ = classNamed(Identifier::intern("Object"));
        return object_;
    }
    ReferenceType* stringClass() override {
        if (string_ == nullptr)
            string_ = classNamed(Identifier::intern("String"));
        return string_;
    }
    ReferenceType* classClass() override {
        if (class_ == nullptr)
            class_ = classNamed(Identifier::intern("Class"));
        return class_;
    }
    bool lookup(Identifier* name, LookupClient& client) override {
        return global_.lookup(name, client);
    }

    ImportDictionary* newImportDictionary() override { return new ImportDictionary(nullptr); }
    void scanClassPath() override { ++scans; }
    bool lookupGlobal(Identifier* name, LookupClient& client) override {
        return global_.lookup(name, client);
    }
    PackageDecl* lookupPackage(const std::string& dotted) override {
        PackageDecl* deepest = nullptr;
        for (size_t end = 0; end != std::string::npos;) {
            end = dotted.find('.', end + 1);
            auto it = packages_.find(dotted.substr(0, end));
            if (it == packages_.end())
                break;
            deepest = it->second;
        }
        return deepest;
    }

    void setJavadoc(bool on) { javadoc_ = on; }
    void setParserWarnings(bool on) { warnings_ = on; }

    // A package of the class path, with its parents, each with one
    // dictionary of its own.
    PackageDecl* addPackage(const std::string& dotted) {
        auto it = packages_.find(dotted);
        if (it != packages_.end())
            return it->second;
        size_t dot = dotted.rfind('.');
        PackageDecl* parent =
            dot == std::string::npos ? nullptr : addPackage(dotted.substr(0, dot));
        Identifier* name =
            Identifier::intern(dot == std::string::npos ? dotted : dotted.substr(dot + 1));
        auto* package = new PackageDecl(parent, name);
        Dictionary* holder = parent ? dictionaryOf(parent) : &global_;
        holder->add(package);
        package->addDictionary(new PackageDictionary(nullptr, name, Fileunit(), package, holder));
        packages_[dotted] = package;
        return package;
    }
    // A class of the class path: in its package, or found by a plain name
    // lookup when it has none.
    LocalClass* addClass(const std::string& name, PackageDecl* package = nullptr) {
        auto* cls = new LocalClass(package, Identifier::intern(name), "classpath", 1);
        (package ? dictionaryOf(package) : &global_)->add(cls);
        return cls;
    }
    static Dictionary* dictionaryOf(PackageDecl* package) {
        return package->dictionaries()->dictionary;
    }

    const std::vector<SeenMessage>& seen() const { return recorder_.messages; }
    void clearMessages() {
        recorder_.messages.clear();
        recorder_.kept.clear();
    }
    const std::vector<CountedRef<Message>>& kept() const { return recorder_.kept; }
    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (const SeenMessage& m : recorder_.messages)
            out.push_back(m.text);
        return out;
    }

    std::set<std::string> sources;
    std::vector<std::string> searched;
    std::vector<std::string> listedAt;
    int scans = 0;

private:
    RecordingStrategy recorder_;
    mutable JavaMessageStrategy channel_;
    Dictionary global_;
    std::map<std::string, PackageDecl*> packages_;
    ReferenceType* object_ = nullptr;
    ReferenceType* string_ = nullptr;
    ReferenceType* class_ = nullptr;
    bool javadoc_ = true;
    bool warnings_ = true;
};

// Tests that parse: the pools are taken for the test and given back after,
// which frees every node and identifier the test made.
class ParserTest : public testing::Test {
protected:
    void SetUp() override {
        NodePool::instance().addUser();
        IdentifierTable::instance().addUser();
        engine_ = std::make_unique<TestEngine>();
    }
    void TearDown() override {
        parser_.reset();
        engine_.reset();
        for (const std::string& path : files_)
            std::remove(path.c_str());
        NodePool::instance().removeUser();
        IdentifierTable::instance().removeUser();
    }

    // Writes the source to a file of the test and parses it with a new
    // parser; answers parse's result. stderr is captured in syntaxOutput.
    bool parse(const std::string& source, const std::string& name = "Test.java") {
        std::string path = testPath(name);
        {
            std::ofstream out(path, std::ios::binary);
            out << source;
        }
        files_.push_back(path);
        parser_ = std::make_unique<JavaParser>(*engine_);
        testing::internal::CaptureStderr();
        bool ok = parser_->parse(path);
        syntaxOutput = testing::internal::GetCapturedStderr();
        return ok;
    }

    // A file of this test: tests run in parallel processes (and other
    // checkouts may run the same tests at once), so every test of every
    // process writes files of its own.
    static std::string testPath(const std::string& name) {
        const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
        std::string prefix = std::string(info->test_suite_name()) + "." + info->name() + "." +
                             std::to_string(processId()) + ".";
        for (char& c : prefix) {
            if (c == '/')
                c = '_';
        }
        return testing::TempDir() + prefix + name;
    }

    // The root list as a vector of its items.
    std::vector<Node*> rootItems() const {
        std::vector<Node*> items;
        for (NodeList* cell = asNodeList(parser_->root()); cell != nullptr; cell = cell->next())
            items.push_back(cell->item());
        return items;
    }

    static std::vector<Node*> items(NodeList* list) {
        std::vector<Node*> out;
        for (NodeList* cell = list; cell != nullptr; cell = cell->next())
            out.push_back(cell->item());
        return out;
    }
    static std::vector<Node*> items(StmtList* list) {
        std::vector<Node*> out;
        for (StmtList* cell = list; cell != nullptr; cell = cell->next())
            out.push_back(cell->item());
        return out;
    }
    static std::string text(Identifier* name) {
        return name ? wcsToString(name->text()) : std::string("(none)");
    }
    static std::string text(const char16_t* wide) { return wcsToString(wide); }
    static Identifier* id(const char* text) { return Identifier::intern(text); }

    // The first top-level class or interface.
    ClassOrInterfaceType* firstType() const {
        for (Node* item : rootItems()) {
            if (item &&
                (item->kind() == NodeKind::LocalClass || item->kind() == NodeKind::LocalInterface))
                return static_cast<ClassOrInterfaceType*>(item);
        }
        return nullptr;
    }

    std::unique_ptr<TestEngine> engine_;
    std::unique_ptr<JavaParser> parser_;
    std::string syntaxOutput;

private:
    std::vector<std::string> files_;
};
