/*
 * Walks one syntax tree and makes the classes it meets load before the rules look at them. The
 * visitor methods pass the types of declarations, functions and expressions to load(), then call
 * the base class method so that the walk goes on. From each class load() follows superclasses,
 * interfaces and, for some kinds, the enclosing class. The set of types already handled is shared
 * by the whole walk, so common ancestors are worked through once.
 */
#include "driver/RulePreload.h"

#include "frontend/SearchVisitor.h"
#include "frontend/javanode.h"
#include "semantic/UserType.h"

#include <unordered_set>
#include <vector>

namespace {

class TypeLoader : public SearchVisitor {
public:
    void visitVarDecl(VarDecl* decl) override {
        load(decl->type());
        SearchVisitor::visitVarDecl(decl);
    }
    void visitFieldDecl(FieldDecl* decl) override {
        load(decl->type());
        SearchVisitor::visitFieldDecl(decl);
    }
    void visitParmDecl(ParmDecl* decl) override {
        load(decl->type());
        SearchVisitor::visitParmDecl(decl);
    }
    void visitNamedFunctionDecl(NamedFunctionDecl* decl) override {
        loadFunction(decl);
        SearchVisitor::visitNamedFunctionDecl(decl);
    }
    void visitExplicitConstructorDecl(ExplicitConstructorDecl* decl) override {
        loadFunction(decl);
        SearchVisitor::visitExplicitConstructorDecl(decl);
    }
    void visitLocalClass(LocalClass* type) override {
        load(type);
        SearchVisitor::visitLocalClass(type);
    }
    void visitLocalInterface(LocalInterface* type) override {
        load(type);
        SearchVisitor::visitLocalInterface(type);
    }
    void visitAnonymousType(AnonymousType* type) override {
        load(type);
        SearchVisitor::visitAnonymousType(type);
    }
    void visitNewExpr(NewExpr* expr) override {
        load(expr->type());
        SearchVisitor::visitNewExpr(expr);
    }
    void visitCastExpr(CastExpr* expr) override {
        load(expr->type());
        SearchVisitor::visitCastExpr(expr);
    }
    void visitCondExpr(CondExpr* expr) override {
        load(expr->type());
        SearchVisitor::visitCondExpr(expr);
    }

protected:
    void visitBinaryExpr(BinaryExprNode* expr) override {
        load(expr->type());
        for (Node* operand : {expr->left(), expr->right()}) {
            // The type of the result alone would miss classes: comparing two objects gives a
            // boolean.
            if (operand != nullptr) {
                load(operand->type());
                // An operand can itself be a type node; then that type is loaded too. Otherwise
                // load() gets null and does nothing.
                load(operand->isA(NodeCategory::Type) ? static_cast<Type*>(operand) : nullptr);
            }
        }
        SearchVisitor::visitBinaryExpr(expr);
    }

private:
    void loadFunction(FunctionDecl* function) {
        load(function->type());
        for (NodeList* cell = function->parameters(); cell != nullptr; cell = cell->next())
            load(cell->item() != nullptr ? cell->item()->type() : nullptr);
        for (UserTypeList* cell = function->exceptions(); cell != nullptr; cell = cell->next())
            load(cell->item());
        if (UserType* owner = function->owner())
            load(owner);
    }

    // The type with its superclasses and interfaces, each entered once; on
    // a stack of its own, so no hierarchy is too deep.
    void load(Type* start) {
        if (start == nullptr)
            return;
        std::vector<Type*> pending{start};
        while (!pending.empty()) {
            Type* type = pending.back();
            pending.pop_back();
            // Peels scoped and array types down to what they wrap: an array of arrays of a class
            // takes two turns and leaves the class. A primitive at the bottom is dropped by the
            // next test.
            while (type != nullptr &&
                   (type->kind() == NodeKind::ScopedType || type->kind() == NodeKind::ArrayType))
                type = type->type();
            // The insertion both tests and marks. A type met before is skipped with its ancestors,
            // which were queued the first time, so the loop ends even if the links form a circle.
            if (type == nullptr || !type->isA(NodeCategory::ClassOrInterface) ||
                !seen_.insert(type).second)
                continue;
            auto* user = static_cast<UserType*>(type);
            // The operations that load a class from its class file.
            user->isInterface();
            // The results are thrown away; the calls matter for the loading they cause.
            user->getModifiers();
            if (ReferenceType* superclass = user->superclass())
                pending.push_back(superclass);
            for (UserTypeList* cell = user->interfaces(); cell != nullptr; cell = cell->next())
                pending.push_back(cell->item());
            const int kind = type->kind();
            // For these kinds the enclosing class is queued as well, and its own ancestors follow
            // when it is popped.
            if (kind == NodeKind::LocalClass || kind == NodeKind::LocalInterface ||
                kind == NodeKind::AnonymousType || kind == NodeKind::RemoteUserType) {
                if (UserType* enclosing =
                        static_cast<ClassOrInterfaceType*>(type)->enclosingClass())
                    pending.push_back(enclosing);
            }
        }
    }

    std::unordered_set<const Type*> seen_;
};

} // namespace

void loadWhatRulesAsk(Node* root) {
    if (root == nullptr)
        return;
    TypeLoader loader;
    root->accept(loader);
}
