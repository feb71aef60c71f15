// Runs user rules over small Java sources as the driver does: the sources
// are parsed and resolved against the test class library, the rules are
// loaded from their bytes, and for each file the enforcer prepares the rules
// and walks the tree. The reports are rendered in the plain rule layout, so
// a test compares the lines a user sees.
#pragma once

#include "driver/MessageFormat.h"
#include "driver/MessageStrategy.h"
#include "driver/Strategies.h"
#include "frontend/JavaParseEngine.h"
#include "frontend/ParseTree.h"
#include "rules/SuppressList.h"
#include "tests/support/TestSupport.h"
#include "tests/userrules/RuleWriter.h"
#include "userrules/JavaRuleEnforcer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

struct JavaFile {
    std::string name;
    std::string text;
};

// The bytes of a rule file as the reader takes them.
inline bool loadRuleBytes(RuleEnforcer& enforcer, const std::string& bytes) {
    return enforcer.loadRuleData(reinterpret_cast<const unsigned char*>(bytes.data()),
                                 bytes.size());
}

// The rules of the tests are the seed corpus of the rule-file fuzz target,
// kept in tests/data/userrules/seeds: each seed must be what the writer
// writes now. With LINTARA_WRITE_RULE_SEEDS naming a directory, the seeds
// are written there instead.
inline void checkSeed(const std::string& name, const std::string& bytes) {
    if (const char* out = std::getenv("LINTARA_WRITE_RULE_SEEDS")) {
        std::ofstream(std::string(out) + "/" + name + ".rule", std::ios::binary) << bytes;
        return;
    }
    std::ifstream in(LINTARA_SOURCE_DIR "/tests/data/userrules/seeds/" + name + ".rule",
                     std::ios::binary);
    EXPECT_TRUE(in.good()) << "no seed " << name;
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()),
              bytes)
        << "seed " << name << " differs from the writer's rule";
}

class UserRuleHarness : public testing::Test {
protected:
    // The report of the rules over the files, each file checked in turn.
    std::string report(const std::vector<std::string>& rules, const std::vector<JavaFile>& files) {
        JavaRuleEnforcer enforcer;
        for (const std::string& bytes : rules)
            EXPECT_TRUE(loadRuleBytes(enforcer, bytes)) << "a rule did not load";
        return reportWith(enforcer, files);
    }
    std::string report(const std::string& rule, const std::string& java) {
        return report(std::vector<std::string>{rule}, {{"Test.java", java}});
    }

    std::string reportWith(JavaRuleEnforcer& enforcer, const std::vector<JavaFile>& files) {
        std::ostringstream out;
        StreamStrategy stream(&out, makeRuleLayout(""));
        JavaMessageStrategy channel(&stream);
        std::ostringstream parserOut;
        StreamStrategy parserStream(&parserOut, makeParserLayout());
        JavaMessageStrategy parserChannel(&parserStream);
        JavaParseEngine engine(parserChannel, true);
        engine.addClassPath(LINTARA_SOURCE_DIR "/tests/data/classlib/classes.jar");
        for (const JavaFile& file : files)
            engine.addSourceFile(dir.write(file.name, file.text));
        engine.setParserWarnings(false);
        EXPECT_TRUE(engine.run()) << parserOut.str();
        for (int i = 0; i < engine.numFiles(); ++i) {
            ParseTree* tree = engine.parseTree(i);
            if (tree == nullptr || tree->root() == nullptr)
                continue;
            enforcer.prepareRules();
            enforcer.enforce(engine.fileName(i), channel, suppressions, false, tree->root());
        }
        return out.str();
    }

    // One report in the plain rule layout, as the usual headers of the
    // writer's rule give it.
    static std::string reported(int line, const std::string& className, const std::string& text,
                                const std::string& item = "U1",
                                const std::string& file = "Test.java") {
        return "[" + file + ":" + std::to_string(line) + "] User rule " + item +
               "\n   Violation: RuleVexor item " + item + " in class " + className + "\n   " +
               text + "\n\n";
    }

    ScopedEnv noClassPath{"CLASSPATH", nullptr};
    TempDir dir;
    SuppressList suppressions;
};
