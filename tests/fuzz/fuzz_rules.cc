// Fuzzes the reader of ".rule" files: the input is one rule file. A failed
// load must leave no rule; a rule that loads then runs over a Java file of
// every construct, parsed once, with reports built in full, and the walk
// must end balanced. An invalid regular expression in a rule ends in
// FuzzExit with status 1, as every invalid pattern does.
#include "driver/Strategies.h"
#include "frontend/JavaParseEngine.h"
#include "frontend/ParseTree.h"
#include "platform/Process.h"
#include "rules/SuppressList.h"
#include "support/Files.h"
#include "tests/fuzz/FieldReadingStrategy.h"
#include "userrules/JavaRuleEnforcer.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

[[noreturn]] void fault(const char* what) {
    std::fprintf(stderr, "fuzz_rules: %s\n", what);
    std::abort();
}

const char* const source = R"(package fuzz.rules;
import java.util.Vector;
interface Shape { int SIDES = 3; double area(); }
interface Named extends Shape { String name(); }
abstract class Base implements Named {
    protected static final long BIG = 12L;
    private float ratio = 1.5f;
    public abstract double area();
    public String name() { return "base"; }
}
final class Square extends Base implements Shape, Runnable {
    private int side = 2;
    char c = 'x';
    boolean on = true;
    Object none = null;
    int[] cells = new int[4];
    Square(int side) { super(); this.side = side; }
    Square() { this(1); }
    public double area() { return side * side; }
    public void run() {
        int i = 0, j = -1;
        outer:
        for (i = 0; i < 10; i++) {
            while (j < i) { j += 2; if (j == 5) continue outer; }
            do { j--; } while (j > 0 && !on);
            switch (i % 3) { case 0: j = ~j; break; case 1: j <<= 1; default: j >>>= 1; }
            if (i >= 8) break outer; else j = i > 4 ? i : -i;
        }
        try { cells[i / 2] = (int) ratio(); } catch (RuntimeException e) { throw e; }
        finally { synchronized (this) { cells[0] |= 1; } }
        Object o = this instanceof Shape ? (Object) new Vector() : null;
        Runnable r = new Runnable() { public void run() { side ^= 1; } };
        String s = "a" + c + name();
        on = on || s.length() != 0;
    }
    private float ratio() { return ratio; }
    class Inner { double d = 2.0e3; }
}
)";

struct Checked {
    std::string name;
    Node* root;
};

// The Java file parsed once; its engine, and with it the trees, lives until
// the process ends.
class CheckedFiles {
public:
    CheckedFiles() : channel_(&sink_), engine_(channel_, true) {
        const std::filesystem::path dir =
            std::filesystem::temp_directory_path() / ("fuzz_rules_" + std::to_string(processId()));
        std::filesystem::create_directories(dir);
        const std::string path = (dir / "Square.java").string();
        std::ofstream(path, std::ios::binary) << source;
        engine_.addClassPath(LINTARA_SOURCE_DIR "/tests/data/classlib/classes.jar");
        engine_.addSourceFile(path);
        if (!engine_.run())
            fault("the Java file does not parse");
        for (int i = 0; i < engine_.numFiles(); ++i)
            if (ParseTree* tree = engine_.parseTree(i); tree != nullptr && tree->root() != nullptr)
                files.push_back({engine_.fileName(i), tree->root()});
        if (files.empty())
            fault("no tree to check");
    }

    std::vector<Checked> files;

private:
    FieldReadingStrategy sink_;
    JavaMessageStrategy channel_;
    JavaParseEngine engine_;
};

const std::vector<Checked>& checkedFiles() {
    static const CheckedFiles checked;
    return checked.files;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    checkedFiles();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FieldReadingStrategy sink;
    JavaMessageStrategy channel(&sink);
    static const SuppressList suppressions;
    JavaRuleEnforcer enforcer;
    bool loaded = false;
    try {
        loaded = enforcer.loadRuleData(data, size);
    } catch (const FuzzExit& e) {
        if (e.status != 1)
            fault("an exit other than status 1");
        return 0;
    }
    if (loaded != (enforcer.rules().size() == 1) || enforcer.rules().size() > 1)
        fault("the answer differs from the rules kept");
    if (!loaded)
        return 0;
    // A second copy of the rule, so rules meet each other in the dispatcher.
    enforcer.loadRuleData(data, size);
    for (const Checked& file : checkedFiles()) {
        enforcer.prepareRules();
        enforcer.enforce(file.name, channel, suppressions, false, file.root);
        if (enforcer.parentCount() != 0 || enforcer.inExpression() ||
            enforcer.insideFunction() != 0 || enforcer.currentNode() != nullptr)
            fault("the walk is not balanced");
    }
    return 0;
}
