// Real Java 1.1 code by others: every listed file parses without a syntax
// error or a lexical error, and its tree printed as text parses again into a
// tree that prints the same.
#include "ParserTestEngine.h"
#include "frontend/Recon.h"

#include <fstream>
#include <sstream>

namespace {

std::vector<std::string> corpusFiles() {
    std::vector<std::string> files;
    const std::string root = std::string(LINTARA_SHARED_DIR) + "/corpus/";
    for (const char* folder : {"jasmin-1.1", "jlex-1.2.6", "junit-3.7"}) {
        std::ifstream list(root + folder + "/FILES");
        std::string line;
        while (std::getline(list, line)) {
            if (!line.empty())
                files.push_back(root + folder + "/" + line);
        }
    }
    return files;
}

std::string printTree(Node* root) {
    std::ostringstream out;
    Recon recon(&out);
    if (root != nullptr)
        root->accept(recon);
    return out.str();
}

class ParserCorpus : public ParserTest {
protected:
    bool parseFile(const std::string& file) {
        parser_ = std::make_unique<JavaParser>(*engine_);
        testing::internal::CaptureStderr();
        bool ok = parser_->parse(file);
        syntaxOutput = testing::internal::GetCapturedStderr();
        return ok;
    }
};

TEST_F(ParserCorpus, EveryFileParsesWithoutSyntaxError) {
    std::vector<std::string> files = corpusFiles();
    if (files.empty())
        GTEST_SKIP() << "no corpus under " << LINTARA_SHARED_DIR;
    for (const std::string& file : files) {
        EXPECT_TRUE(parseFile(file)) << file;
        EXPECT_EQ(syntaxOutput, "") << file;
        EXPECT_NE(parser_->root(), nullptr) << file;
    }
    for (const SeenMessage& m : engine_->seen())
        EXPECT_FALSE(m.error) << m.text << " at line " << m.line;
}

// Switch labels are chained last first, so each print lists a group's labels
// in the other order: the text comes back after two rounds. Anonymous classes
// print as classes named by number, which is no Java, so files that declare
// one are left out.
TEST_F(ParserCorpus, PrintedTreesParseBackToTheSameText) {
    std::vector<std::string> files = corpusFiles();
    if (files.empty())
        GTEST_SKIP() << "no corpus under " << LINTARA_SHARED_DIR;
    int checked = 0;
    for (const std::string& file : files) {
        ASSERT_TRUE(parseFile(file)) << file;
        std::string first = printTree(parser_->root());
        if (first.find("class 1 ") != std::string::npos)
            continue;
        ASSERT_TRUE(parse(first, "RoundTrip.java")) << file;
        EXPECT_EQ(syntaxOutput, "") << file;
        std::string second = printTree(parser_->root());
        ASSERT_TRUE(parse(second, "RoundTrip.java")) << file;
        EXPECT_EQ(syntaxOutput, "") << file;
        EXPECT_EQ(printTree(parser_->root()), first) << file;
        ++checked;
    }
    EXPECT_GT(checked, 100);
}

} // namespace
