// A user library as a user would build one against libtevo: its entry point
// says on standard output that it was called, and a rule of its own reports
// every class of the file through the rule base, so that its reports take
// the road of built-in ones (suppression, results file, report levels).
#include "driver/Strategies.h"
#include "frontend/Node.h"
#include "rules/RuleVisitor.h"
#include "rules/SuppressList.h"
#include "semantic/UserType.h"
#include "support/Files.h"

#include <cstdio>
#include <string>

namespace {

class ClassProbe : public RuleVisitor {
public:
    ClassProbe(std::string fileName, JavaMessageStrategy& channel, const SuppressList& suppressions,
               bool numericSeverity)
        : RuleVisitor(std::move(fileName), channel, suppressions, numericSeverity) {
        description("Classes seen by the user library");
        ruleNumber("90");
        severity("PV");
    }

    void visitLocalClass(LocalClass* type) override {
        pushClassName(type);
        setSourceInfo(type->sourceInfo());
        warning("a class of " + baseName(fileName()));
        popClassName();
        RuleVisitor::visitLocalClass(type);
    }
};

} // namespace

extern "C" void runUserVisitors(Node* root, std::string fileName, JavaMessageStrategy& channel,
                                const SuppressList& suppressions, bool numericSeverity) {
    std::printf("user library: %s\n", baseName(fileName).c_str());
    std::fflush(stdout);
    ClassProbe probe(fileName, channel, suppressions, numericSeverity);
    root->accept(probe);
}
