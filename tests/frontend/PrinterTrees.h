// Small trees built by hand for the printer tests, the way the parser would
// build them: names in expressions are the declaration nodes themselves.
#pragma once

#include "TreeFixture.h"

#include "frontend/Recon.h"
#include "frontend/javanode.h"

#include <cstdint>
#include <initializer_list>
#include <sstream>
#include <string>

// Builds small Java trees by hand and turns them into text, so that printer tests can compare
// whole strings. The static helpers make declarations, constants, lists and statements, which a
// test nests and hands to full(), where a Recon visitor writes them. Nodes are passed by pointer,
// so one node can stand both where it is declared and where it is used. Members and initializers
// can be set after creation, which lets a tree refer back to itself.
class PrinterTest : public TreeTest {
protected:
    static SourceInfo at() { return SourceInfo("T.java", 1); }

    // Text written by a printer in full mode (nodeToString is names only).
    static std::string full(Node* node) {
        std::ostringstream text;
        Recon printer(&text);
        node->accept(printer);
        return text.str();
    }

    static VarDecl* var(const char* name, Type* type = IntType::theInt,
                        Node* initializer = nullptr) {
        auto* v = new VarDecl(id(name), type, at());
        v->setInitializer(initializer);
        return v;
    }
    static FieldDecl* field(const char* name, Type* type, uint32_t modifiers = 0,
                            Node* initializer = nullptr) {
        auto* f = new FieldDecl(id(name), type, at());
        f->setModifiers(JavaModifiers(modifiers));
        f->setInitializer(initializer);
        return f;
    }
    static ParmDecl* parm(const char* name, Type* type) {
        return new ParmDecl(id(name), type, at());
    }
    static IntConstant* num(int value) {
        // The constant takes its spelling as well as its value, so the ASCII digits are widened
        // one by one: 7 becomes u"7".
        std::u16string text;
        for (char c : std::to_string(value))
            text += static_cast<char16_t>(c);
        return new IntConstant(value, text.c_str());
    }
    static LocalClass* cls(const char* name, uint32_t modifiers = 0) {
        auto* c = new LocalClass(nullptr, id(name), "T.java", 1);
        c->setModifer(JavaModifiers(modifiers));
        return c;
    }
    // A class with one field, so that a body written by mistake shows.
    static LocalClass* classWithBody(const char* name) {
        LocalClass* c = cls(name);
        c->setMembers(list({field("inside", IntType::theInt)}));
        return c;
    }
    // A modifiers argument replaces the default, so a caller that passes one has to include the
    // Interface bit itself.
    static LocalInterface* iface(const char* name, uint32_t modifiers = JavaModifiers::Interface) {
        auto* i = new LocalInterface(nullptr, id(name), "T.java", 1);
        i->setModifer(JavaModifiers(modifiers));
        return i;
    }

    // Lists in order; built from the front so that no append walks the list.
    template <class Cell>
    static Cell* chain(std::initializer_list<Node*> items) {
        // For {a, b} the cell of b is made first and then a in front of it. An empty list gives
        // null, and null items keep their cells.
        Cell* head = nullptr;
        for (auto it = items.end(); it != items.begin();) {
            --it;
            head = new Cell(*it, head);
        }
        return head;
    }
    static NodeList* list(std::initializer_list<Node*> items) { return chain<NodeList>(items); }
    static StmtList* stmts(std::initializer_list<Node*> items) { return chain<StmtList>(items); }
    static InitializerList* inits(std::initializer_list<Node*> items) {
        return chain<InitializerList>(items);
    }
    // Has its own loop because chain() takes Node pointers and this list holds ReferenceType
    // pointers.
    static UserTypeList* types(std::initializer_list<ReferenceType*> items) {
        UserTypeList* head = nullptr;
        for (auto it = items.end(); it != items.begin();) {
            --it;
            head = new UserTypeList(*it, head);
        }
        return head;
    }
    // Keeps the order given, while the parser puts the last label first; write the labels in chain
    // order.
    static NodeLink* labels(std::initializer_list<Label*> items) {
        NodeLink* head = nullptr;
        for (auto it = items.end(); it != items.begin();) {
            --it;
            head = new NodeLink(*it, head);
        }
        return head;
    }

    static CompoundStmt* exprStmt(Node* expression) { return new CompoundStmt(expression, at()); }
    // No statements means a null list, as the parser leaves it for an empty switch body.
    static BlockStmt* block(std::initializer_list<Node*> statements) {
        return new BlockStmt(statements.size() ? stmts(statements) : nullptr, at());
    }
};
