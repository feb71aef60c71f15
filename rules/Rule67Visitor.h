// Rule 46: a local variable that the body of a for statement assigns,
// increments or decrements, and that the condition or update of that for
// statement, or of one met before it in the file, mentions. Each variable is
// reported once per file, at the line of the expression statement last met
// inside a for statement.
#pragma once

#include "rules/RuleVisitor.h"

#include <unordered_map>
#include <unordered_set>
#include <vector>

class Rule67Visitor : public RuleVisitor {
public:
    Rule67Visitor(std::string fileName, JavaMessageStrategy& channel,
                  const SuppressList& suppressions, bool numericSeverity);

    void visitForStmt(ForStmt* stmt) override;
    void visitCompoundStmt(CompoundStmt* stmt) override;
    // A declaration or a use; the initializer is never walked.
    void visitVarDecl(VarDecl* decl) override;
    // Changes: the target of "=" (compound assignments do not count) and
    // the operand of ++ and --.
    void visitModifyExpr(ModifyExpr* expr) override;
    void visitPreDecrementExpr(PreDecrementExpr* expr) override;
    void visitPostDecrementExpr(PostDecrementExpr* expr) override;
    void visitPreIncrementExpr(PreIncrementExpr* expr) override;
    void visitPostIncrementExpr(PostIncrementExpr* expr) override;
    // A change inside a comparison or a boolean operator does not count.
    void visitInstanceOfExpr(InstanceOfExpr* expr) override;
    void visitTruthAndExpr(TruthAndExpr* expr) override;
    void visitTruthOrExpr(TruthOrExpr* expr) override;
    void visitLTExpr(LTExpr* expr) override;
    void visitLEExpr(LEExpr* expr) override;
    void visitGTExpr(GTExpr* expr) override;
    void visitGEExpr(GEExpr* expr) override;
    void visitEQExpr(EQExpr* expr) override;
    void visitNEExpr(NEExpr* expr) override;
    // Neither the array nor the index of an array access is walked.
    void visitArrayRef(ArrayRef* expr) override;

protected:
    void visitBinaryExpr(BinaryExprNode* expr) override;

private:
    void walkTest(BinaryExprNode* expr);
    void walkChanged(Node* operand);
    // Lets the part of a for header accept with collecting as given.
    void walkHeaderPart(Node* part, bool collect);

    // Every variable met while the conditions and updates of the file's for
    // statements were collected, numbered in the order first met. The set
    // only grows, so the control variables of the for bodies being walked
    // are those numbered below the set's size when the innermost body began.
    std::unordered_map<const VarDecl*, size_t> collected_;
    std::vector<size_t> controlCounts_;
    std::unordered_set<const VarDecl*> reported_;
    bool inFor_ = false;
    bool inBody_ = false;
    bool notInTest_ = true;
    bool inTarget_ = false;
    bool collecting_ = false;
    bool skipNextBinary_ = false;
};
