// Real Java 1.1 code by others, resolved against the full class library:
// without parser warnings nothing is reported and nothing is left unsettled;
// with them, the warnings are the checked-in list.
#include "ResolveCensus.h"
#include "ResolveTestSupport.h"
#include "tests/support/CorpusSupport.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

using namespace resolvetest;

class CorpusResolve : public EngineTest {
protected:
    void SetUp() override {
        if (std::string why = corpusUnavailable(library_); !why.empty())
            GTEST_SKIP() << why;
    }

    // One folder's files with its source roots on the class path, in the
    // order of its list or in the reverse order.
    bool runFolder(const std::string& folder, bool warnings, bool reversed = false) {
        const std::string base = corpusRoot + folder + "/";
        JavaParseEngine& e = newEngine();
        e.addClassPath(library_);
        for (const std::string& root : readNonEmptyLines(base + "SOURCEROOTS"))
            e.addClassPath(base + root);
        std::vector<std::string> files = readNonEmptyLines(base + "FILES");
        if (reversed)
            std::reverse(files.begin(), files.end());
        for (const std::string& file : files)
            e.addSourceFile(base + file);
        e.setParserWarnings(warnings);
        return e.run();
    }

    std::string library_;
};

TEST_F(CorpusResolve, ResolvesWithoutMessagesOrPlaceholders) {
    int files = 0;
    int lines = 0;
    ResolveCensus census;
    for (const char* folder : corpusFolders) {
        recorder.messages.clear();
        ASSERT_TRUE(runFolder(folder, false)) << folder;
        for (const SeenMessage& m : recorder.messages)
            ADD_FAILURE() << folder << ": " << m.file << ":" << m.line << ": " << m.text;
        for (int i = 0; i < engine->numFiles(); ++i) {
            ParseTree* tree = engine->parseTree(i);
            ASSERT_NE(tree, nullptr) << engine->fileName(i);
            EXPECT_NE(tree->root(), nullptr) << engine->fileName(i);
            census.walk(tree->root());
        }
        census.forgetNodes();
        files += engine->numFiles();
        lines += engine->linesParsed();
    }
    RecordProperty("files", files);
    RecordProperty("lines", lines);
    std::ostringstream findings;
    for (const std::string& finding : census.findings)
        findings << "\n  " << finding;
    // Interface constants used through library classes (JScrollPane's
    // VERTICAL_SCROLLBAR_ALWAYS, JTextField's LEFT, JTabbedPane's BOTTOM,
    // declared in ScrollPaneConstants and SwingConstants) are found too.
    EXPECT_EQ(census.unresolvedTypes, 0) << findings.str();
    EXPECT_EQ(census.unresolvedFunctions, 0) << findings.str();
    EXPECT_EQ(census.unresolvedFields, 0) << findings.str();
    EXPECT_EQ(census.unknownTyped, 0) << findings.str();
    // Throws clauses are not resolved: the types the parser could not bind
    // there (exception classes of the sources declared in other files)
    // stay placeholders; rules read them by name.
    EXPECT_EQ(census.unresolvedThrows, 150);
}

// The warnings were read by hand; the list (sorted) shows what the resolver
// reports on this clean code, whatever the order of the files: now nothing,
// since anonymous classes of interfaces extend Object.
TEST_F(CorpusResolve, WarningsAreTheCheckedInList) {
    const std::string listFile = LINTARA_SOURCE_DIR "/tests/data/resolver/corpus-warnings.txt";
    std::vector<std::string> expected = readNonEmptyLines(listFile);
    std::sort(expected.begin(), expected.end());
    for (bool reversed : {false, true}) {
        SCOPED_TRACE(reversed ? "files in the reverse order" : "files in the listed order");
        std::vector<std::string> seen;
        for (const char* folder : corpusFolders) {
            recorder.messages.clear();
            ASSERT_TRUE(runFolder(folder, true, reversed)) << folder;
            const std::string base = corpusRoot + folder + "/";
            for (const SeenMessage& m : recorder.messages) {
                std::string file = m.file.compare(0, base.size(), base) == 0
                                       ? std::string(folder) + "/" + m.file.substr(base.size())
                                       : m.file;
                std::string text;
                for (char c : m.text)
                    text += c == '\n'   ? std::string("\\n")
                            : c == '\t' ? std::string("\\t")
                                        : std::string(1, c);
                seen.push_back(file + ":" + m.line + ": " + text);
            }
        }
        std::sort(seen.begin(), seen.end());
        if (!reversed && std::getenv("LINTARA_WRITE_CORPUS_WARNINGS") != nullptr) {
            std::ofstream out(listFile);
            for (const std::string& line : seen)
                out << line << "\n";
        }
        EXPECT_EQ(seen, expected);
    }
}

} // namespace
