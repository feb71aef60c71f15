// Names bound against a real class path: the stub class library of the tests
// (tests/data/classlib), scanned by the global dictionary, behind an engine
// that answers both the parser's and the class path's questions the way the
// parse engine does.
#include "ParserTestEngine.h"
#include "semantic/ClassPathEngine.h"
#include "semantic/GlobalDictionary.h"
#include "support/Zip.h"
#include "tests/support/TestSupport.h"

namespace {

// Lets the parser resolve names against the stub class library, held in one dictionary that serves
// both engine interfaces. A name the parser asks for goes to the dictionary first; if it isn't
// there, the engine asks for a source file, which is only written down in requested and always
// refused. Messages go through a channel to a recorder, so tests can compare their texts. The
// fixture after it builds a new engine for each test and form of the library, parses a temporary
// file and then reads the tree.
class ClassLibEngine : public ParserEngine, public ClassPathEngine {
public:
    explicit ClassLibEngine(const std::string& entry) : channel_(&recorder_), global_(this) {
        global_.appendClassPath({entry});
    }

    JavaMessageStrategy& messages() const override { return channel_; }
    bool lookup(Identifier* name, LookupClient& client) override {
        return global_.lookup(name, client);
    }

    bool javadoc() const override { return true; }
    bool parserWarnings() const override { return true; }
    Identifier* lengthName() override { return Identifier::intern("length"); }
    // Tries the class path entries in order and stops at the first that yields a source. As
    // addSourceIfNewer() always refuses here, every entry is asked and the answer is false.
    bool findSource(Identifier* name) override {
        for (int i = 0; i < global_.numClassPathEntries(); ++i) {
            if (addClassSource(global_.classPathEntry(i), name))
                return true;
        }
        return false;
    }
    bool addClassSource(const std::string& directory, Identifier* name) override {
        std::string text = wcsToString(name->text());
        // A name that converts to an empty text is turned down before it can be recorded as a
        // request.
        return !text.empty() && addSourceIfNewer(directory, text);
    }
    UnresolvedUserType* packageSource(PackageDecl* package, Identifier* name) override {
        for (PackageDictList* cell = package->dictionaries(); cell; cell = cell->next) {
            if (addClassSource(cell->dictionary->fileunit().path(), name)) {
                // On success the placeholder goes into the package's dictionary, so that a later
                // lookup can find the name there. With sources always refused, this test engine
                // ends at the null below.
                auto* placeholder = new UnresolvedUserType(name);
                cell->dictionary->add(placeholder);
                return placeholder;
            }
        }
        return nullptr;
    }
    ReferenceType* classNamed(Identifier* name) override {
        FirstMatchClient client;
        global_.lookup(name, client);
        if (client.result() != nullptr)
            return asReferenceType(client.result());
        // The answer isn't needed: the call only asks for the source. An unknown name still gets a
        // placeholder, a new one each time, so the parser has a type to go on with.
        findSource(name);
        return new UnresolvedUserType(name);
    }
    ReferenceType* objectClass() override { return classNamed(Identifier::intern("Object")); }
    ReferenceType* stringClass() override { return classNamed(Identifier::intern("String")); }
    ReferenceType* classClass() override { return classNamed(Identifier::intern("Class")); }
    ImportDictionary* newImportDictionary() override { return new ImportDictionary(this); }
    void scanClassPath() override { global_.scan(); }
    bool lookupGlobal(Identifier* name, LookupClient& client) override {
        return global_.lookup(name, client);
    }
    PackageDecl* lookupPackage(const std::string& dotted) override {
        return global_.lookupPackage(dotted);
    }

    int verbosity() const override { return 0; }
    bool loadClassFiles() const override { return true; }
    bool parsing() const override { return true; }
    bool isSourceFile(const std::string&) const override { return false; }
    GlobalDictionary* globalDictionary() const override {
        // The interface wants a pointer that can change the dictionary from a const method. The
        // cast is valid because global_ itself is not const.
        return const_cast<GlobalDictionary*>(&global_);
    }
    bool addSourceIfNewer(const std::string& dir, const std::string& name) override {
        // Keeps the full path asked for, so a test can see which source was wanted without any
        // file being there.
        requested.push_back(dir + "/" + name);
        return false;
    }

    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (const SeenMessage& m : recorder_.messages)
            out.push_back(m.text);
        return out;
    }
    std::vector<std::string> requested;

private:
    // Members are built in the order they are declared. The recorder comes before the channel that
    // takes its address, and the dictionary, which is given the engine, comes last.
    RecordingStrategy recorder_;
    // Mutable because messages() is const but hands out a reference that can be changed.
    mutable JavaMessageStrategy channel_;
    GlobalDictionary global_;
};

class ParserClassLib : public ParserTest, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        ParserTest::SetUp();
        // GetParam() names one form of the same library, so the expectations in the tests must
        // hold for all of them.
        classes_ = std::make_unique<ClassLibEngine>(std::string(LINTARA_SOURCE_DIR) +
                                                    "/tests/data/classlib/" + GetParam());
    }
    void TearDown() override {
        // The order matters: the parser was given a reference to the engine and must go first. The
        // archives are closed only when the dictionary that was set up on them is gone.
        parser_.reset();
        classes_.reset();
        zip_close_all();
        ParserTest::TearDown();
    }

    bool parseWithClassPath(const std::string& source) {
        std::string path = testPath("Test.java");
        {
            // The inner block closes the file, so that all of it is written before the parser
            // opens it.
            std::ofstream out(path, std::ios::binary);
            out << source;
        }
        parser_ = std::make_unique<JavaParser>(*classes_);
        testing::internal::CaptureStderr();
        bool ok = parser_->parse(path);
        // Ends the capture begun above. Nothing may return between the two calls, or later output
        // to stderr would be swallowed.
        syntaxOutput = testing::internal::GetCapturedStderr();
        std::remove(path.c_str());
        return ok;
    }

    Node* member(const char* name) const {
        for (Node* m : items(firstType()->members())) {
            // Takes members of any kind, and the first with that name wins. Null means there is
            // none.
            if (m->getID() == id(name))
                return m;
        }
        return nullptr;
    }

    // As a member it is in place before SetUp() builds the engine and lasts until TearDown() has
    // destroyed it.
    ScopedEnv noClassPath_{"CLASSPATH", nullptr};
    std::unique_ptr<ClassLibEngine> classes_;
};

TEST_P(ParserClassLib, NamesBindToTheClassesOfTheLibrary) {
    // Covers several ways to a library class: Thread and String without an import, Vector through
    // "java.util.*", IOException through an import of its own, Integer by its full name, and Class
    // through a class literal.
    ASSERT_TRUE(parseWithClassPath("import java.util.*;\n"
                                   "import java.io.IOException;\n"
                                   "class A extends Thread implements Runnable {\n"
                                   "  String s = \"x\";\n"
                                   "  Vector v;\n"
                                   "  java.lang.Integer i;\n"
                                   "  IOException e;\n"
                                   "  Class c = int.class;\n"
                                   "  void f() { System.out.println(s); }\n"
                                   "}\n"));
    EXPECT_EQ(syntaxOutput, "");
    // The text after << is evaluated only when the check fails, so element 0 exists whenever it is
    // read.
    EXPECT_TRUE(classes_->texts().empty()) << classes_->texts()[0];
    auto* a = asLocalClass(firstType());
    ASSERT_NE(a, nullptr);
    RemoteUserType* thread = asRemoteUserType(a->superclass());
    ASSERT_NE(thread, nullptr);
    EXPECT_EQ(thread->getID(), id("Thread"));
    RemoteUserType* runnable = asRemoteUserType(a->interfaces()->item());
    ASSERT_NE(runnable, nullptr);
    EXPECT_TRUE(runnable->isInterface());

    auto* s = asFieldDecl(member("s"));
    RemoteUserType* string = asRemoteUserType(s->type());
    ASSERT_NE(string, nullptr);
    EXPECT_EQ(s->initializer()->type(), string) << "string literals have the class String";
    RemoteUserType* vector = asRemoteUserType(asFieldDecl(member("v"))->type());
    ASSERT_NE(vector, nullptr);
    EXPECT_EQ(vector->package()->getID(), id("util"));

    // A type written with its package is wrapped in a ScopedType and the class is its inner type,
    // while the simple names above give the class directly.
    ScopedType* integer = asScopedType(asFieldDecl(member("i"))->type());
    ASSERT_NE(integer, nullptr);
    EXPECT_EQ(integer->inner()->getID(), id("Integer"));
    EXPECT_EQ(integer->inner()->kind(), NodeKind::RemoteUserType);
    EXPECT_EQ(asRemoteUserType(asFieldDecl(member("e"))->type())->getID(), id("IOException"));
    EXPECT_EQ(asFieldDecl(member("c"))->initializer()->type()->getID(), id("Class"));

    auto* f = asNamedFunctionDecl(member("f"));
    auto* statement = asCompoundStmt(f->body()->statements()->item());
    auto* call = static_cast<ExplicitCallExpr*>(statement->expression());
    ASSERT_EQ(call->kind(), NodeKind::ExplicitCallExpr);
    // "System.out.println" is two nested references: the outer one has println as its member, not
    // yet resolved, and "System.out" as its qualifier, which in turn has the class System as
    // qualifier.
    ComponentRef* callee = asComponentRef(call->callee());
    ASSERT_NE(callee, nullptr);
    EXPECT_EQ(callee->member()->kind(), NodeKind::UnresolvedFunctionDecl);
    ComponentRef* out = asComponentRef(callee->qualifier());
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(out->qualifier()->kind(), NodeKind::RemoteUserType);
    EXPECT_EQ(out->qualifier()->getID(), id("System"));
    // The argument is the declaration of the field s itself, not a node that stands for its use.
    EXPECT_EQ(asNodeList(call->arguments())->item(), s);
}

TEST_P(ParserClassLib, AClassWithoutExtendsGetsTheLibrarysObject) {
    ASSERT_TRUE(parseWithClassPath("class A { Object o = new Runnable() { }; }"));
    RemoteUserType* object = asRemoteUserType(asLocalClass(firstType())->superclass());
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->getID(), id("Object"));
    auto* anonymous = asLocalClass(member("1"));
    ASSERT_NE(anonymous, nullptr);
    // An interface from the library stays the superclass, unlike one declared in the same file,
    // which moves to interfaces().
    EXPECT_EQ(anonymous->superclass()->getID(), id("Runnable"));
}

TEST_P(ParserClassLib, TheFilesOwnPackageIsImported) {
    // There is no import here: Hashtable can be found only because the file belongs to java.util
    // itself.
    ASSERT_TRUE(parseWithClassPath("package java.util;\nclass Mine { Hashtable h; }"));
    std::vector<Node*> all = rootItems();
    ASSERT_EQ(all.size(), 2u);
    auto* package = asPackageDecl(all[0]);
    ASSERT_NE(package, nullptr);
    EXPECT_EQ(package->getID(), id("util"));
    ASSERT_NE(package->parent(), nullptr);
    EXPECT_EQ(package->parent()->getID(), id("java"));
    auto* mine = asLocalClass(all[1]);
    EXPECT_EQ(mine->package(), package);
    EXPECT_EQ(asFieldDecl(mine->members()->item())->type()->kind(), NodeKind::RemoteUserType);
    EXPECT_TRUE(classes_->texts().empty());
}

TEST_P(ParserClassLib, AnUnknownMemberOfALibraryPackageLooksForItsSource) {
    EXPECT_TRUE(parseWithClassPath("class A { java.util.Nope n; }"));
    // parse() still answers true, so its result alone doesn't show that the tree is gone. The null
    // root and the recorded message do.
    EXPECT_EQ(parser_->root(), nullptr);
    EXPECT_EQ(classes_->texts(),
              std::vector<std::string>{"Unsupported field \"Nope\" in package java.util"});
    ASSERT_FALSE(classes_->requested.empty());
    // Only the last five characters are compared, because the directory in front differs with the
    // form of the library.
    EXPECT_EQ(classes_->requested.back().substr(classes_->requested.back().size() - 5), "/Nope");
}

// Runs each test three times, with the library as a directory, a jar and a zip archive.
INSTANTIATE_TEST_SUITE_P(LibraryForms, ParserClassLib,
                         testing::Values("classes", "classes.jar", "classes-stored.zip"));

} // namespace
