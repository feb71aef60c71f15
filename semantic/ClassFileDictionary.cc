#include "semantic/ClassFileDictionary.h"

#include "driver/ErrorMessages.h"
#include "driver/Strategies.h"
#include "frontend/javanode.h"
#include "semantic/ClassPathEngine.h"
#include "semantic/GlobalDictionary.h"
#include "semantic/LookupClient.h"
#include "support/SharedState.h"

#include <climits>
#include <cstring>
#include <iostream>
#include <sstream>
#include <vector>

LINTARA_POOL_ALIGNED(ClassFileFieldDecl);
LINTARA_POOL_ALIGNED(ClassFileMethodDecl);

namespace {

// The class-file dictionary of a remote type: the one kind of dictionary
// with this bucket count, as every package dictionary has 256.
ClassFileDictionary* classFileDictionaryOf(ReferenceType* type) {
    RemoteUserType* remote = asRemoteUserType(type);
    if (remote == nullptr || remote->dictionary() == nullptr ||
        remote->dictionary()->bucketCount() != ClassFileDictionary::classBuckets)
        return nullptr;
    return static_cast<ClassFileDictionary*>(remote->dictionary());
}

// Offers the entries of one bucket chain named like the name; a placeholder
// is replaced in the chain by its declaration first.
bool offerResolving(NodeLink* chain, Identifier* name, LookupClient& client) {
    for (NodeLink* link = chain; link != nullptr; link = link->next) {
        Node* node = link->node();
        if (node == nullptr || node->getID() != name)
            continue;
        if (node->isA(NodeCategory::ClassFileMember)) {
            sharedStateChanges();
            node = static_cast<ClassFileMemberDecl*>(node)->resolve();
            link->item = node;
        }
        if (client.acceptAndRecord(node))
            return true;
    }
    return false;
}

// A class-file name's text after its last '/', else after its last '\'.
const char* simpleNameOf(const char* name, const char* end) {
    const char* start = name;
    for (const char* p = name; p < end; ++p) {
        if (*p == '/')
            start = p + 1;
    }
    if (start == name) {
        for (const char* p = name; p < end; ++p) {
            if (*p == '\\')
                start = p + 1;
        }
    }
    return start;
}

Type* classType(const char* name, const char* end, ClassFileDictionary* dictionary) {
    ClassPathEngine* engine = dictionary->engine();
    GlobalDictionary* global = engine->globalDictionary();
    std::string_view path(name, size_t(end - name));
    if (global != nullptr) {
        if (ReferenceType* type = asReferenceType(global->lookupPath(path)))
            return type;
    }
    const char* simple = simpleNameOf(name, end);
    Identifier* id = GlobalDictionary::internText(std::string_view(simple, size_t(end - simple)));
    FirstMatchClient client;
    engine->lookup(id, client);
    // A node of another kind (a package of that name) is no type either.
    if (ReferenceType* type = asReferenceType(client.result()))
        return type;
    std::ostringstream text;
    text << "Unable to find type " << path;
    engine->messages().print(makeErrorMessage(text));
    return new UnresolvedUserType(id);
}

Type* primitiveType(char c) {
    switch (c) {
    case 'B':
        return ByteType::theByte;
    case 'C':
        return CharType::theChar;
    case 'D':
        return DoubleType::theDouble;
    case 'F':
        return FloatType::theFloat;
    case 'J':
        return LongType::theLong;
    case 'S':
        return ShortType::theShort;
    case 'V':
        return VoidType::theVoid;
    case 'Z':
        return BooleanType::theBoolean;
    default:
        return IntType::theInt;
    }
}

} // namespace

Type* parseDescriptorType(const char* text, int& counter, ClassFileDictionary* dictionary) {
    const char* p = text;
    // Array levels are read in a loop rather than by recursion, so a
    // descriptor of many '[' cannot exhaust the stack.
    struct Level {
        const char* digits;
        size_t count;
        int32_t value;
    };
    std::vector<Level> levels;
    while (*p == '[') {
        ++p;
        Level level{p, 0, 0};
        while (*p >= '0' && *p <= '9') {
            int digit = *p - '0';
            level.value =
                level.value > (INT32_MAX - digit) / 10 ? INT32_MAX : level.value * 10 + digit;
            ++level.count;
            ++p;
        }
        levels.push_back(level);
    }

    Type* type;
    if (*p == '\0') {
        // The text ends where a type is due: nothing more is used.
        type = IntType::theInt;
    } else if (*p == 'L') {
        const char* name = p + 1;
        const char* end = name;
        while (*end != '\0' && *end != ';')
            ++end;
        type = classType(name, end, dictionary);
        p = *end == ';' ? end + 1 : end;
    } else {
        type = primitiveType(*p);
        ++p;
    }

    for (size_t i = levels.size(); i-- > 0;) {
        const Level& level = levels[i];
        IntConstant* dimension = nullptr;
        if (level.count > 0) {
            std::u16string digits(level.digits, level.digits + level.count);
            dimension = new IntConstant(level.value, digits.c_str());
        }
        type = new ArrayType(type, dimension);
    }
    counter += int(p - text);
    return type;
}

// ----------------------------------------------------------- placeholders

ClassFileMemberDecl::ClassFileMemberDecl(Identifier* name, int index,
                                         ClassFileDictionary* dictionary)
    : NamedDecl(name, SourceInfo("", -1)), index_(index), dictionary_(dictionary) {}

bool ClassFileMemberDecl::isA(int category) const {
    return category == NodeCategory::Declaration || category == NodeCategory::ClassFileMember;
}

const char16_t* ClassFileMemberDecl::nameText() const {
    return name() != nullptr ? name()->text() : u"";
}

Node* ClassFileFieldDecl::resolve() {
    field_info* record = dictionary()->reader().field(index());
    const char* descriptor = record != nullptr ? record->descriptor() : "";
    int used = 0;
    Type* type = parseDescriptorType(descriptor, used, dictionary());
    auto* field = new FieldDecl(name(), type, position());
    if (record != nullptr)
        field->setModifiers(record->accessFlags());
    delete this;
    return field;
}

Node* ClassFileMethodDecl::resolve() {
    method_info* record = dictionary()->reader().method(index());
    const char* descriptor = record != nullptr ? record->descriptor() : "";
    bool constructor = record != nullptr && record->name()[0] == '<';
    UserType* owner = dictionary()->type();
    const SourceInfo position = this->position();
    Identifier* name = this->name();
    FunctionDecl* function;

    if (descriptor[0] != '(') {
        function = new NamedFunctionDecl(owner, name, IntType::theInt, nullptr, nullptr, nullptr,
                                         position);
    } else {
        NodeList* parameters = nullptr;
        NodeList* last = nullptr;
        const char* p = descriptor + 1;
        while (*p != '\0' && *p != ')') {
            int used = 0;
            Type* type = parseDescriptorType(p, used, dictionary());
            p += used;
            auto* cell = new NodeList(new ParmDecl(nullptr, type, position));
            if (last == nullptr)
                parameters = cell;
            else
                last->setNext(cell);
            last = cell;
        }
        if (*p == ')') {
            if (constructor) {
                function =
                    new ExplicitConstructorDecl(owner, parameters, nullptr, nullptr, position);
            } else {
                int used = 0;
                Type* result = parseDescriptorType(p + 1, used, dictionary());
                function = new NamedFunctionDecl(owner, name, result, parameters, nullptr, nullptr,
                                                 position);
            }
            function->setModifiers(record->accessFlags());
        } else {
            function = new NamedFunctionDecl(owner, name, IntType::theInt, parameters, nullptr,
                                             nullptr, position);
        }
    }
    delete this;
    return function;
}

// ----------------------------------------------------------------- reader

attribute_info* ClassFileDictionaryReader::newAttribute(int nameIndex) {
    cp_info* entry = constant(nameIndex);
    if (entry == nullptr) {
        badIndex(unsigned(nameIndex));
        return nullptr;
    }
    if (entry->tag() != 1) {
        report("Bad attribute: type " + std::to_string(entry->tag()));
        return nullptr;
    }
    const char* name = entry->str();
    if (std::strncmp(name, "SourceFile", 10) == 0)
        return make<SourceFile_attribute>(name);
    if (std::strncmp(name, "ConstantValue", 13) == 0)
        return make<ConstantValue_attribute>(name);
    return make<attribute_info>(name);
}

// ------------------------------------------------------------- dictionary

ClassFileDictionary::ClassFileDictionary(ClassPathEngine* engine, RemoteUserType* type,
                                         const Fileunit& unit)
    : LoadableDictionary(engine, type != nullptr ? type->name() : nullptr, unit, classBuckets),
      engine_(engine), type_(type) {}

ClassFile& ClassFileDictionary::reader() {
    if (reader_ == nullptr)
        reader_ = std::make_unique<ClassFileDictionaryReader>(engine_->messages());
    return *reader_;
}

void ClassFileDictionary::report(const std::string& text) {
    engine_->messages().print(CountedRef<Message>(new JavaMessage(true, text)));
}

ReferenceType* ClassFileDictionary::findClass(const char* name) {
    GlobalDictionary* global = engine_->globalDictionary();
    return global != nullptr ? asReferenceType(global->lookupPath(name)) : nullptr;
}

bool ClassFileDictionary::readClassFile() {
    const Fileunit& unit = fileunit();
    if (engine_->verbosity() >= 2) {
        if (!unit.entry().empty())
            std::cerr << "loading " << unit.entry() << " (" << unit.path() << ")\n";
        else
            std::cerr << "loading " << unit.path() << "\n";
    }
    ClassFile& file = reader();
    if (!file.load(unit)) {
        report("Unable to read .class file: " + unit.path());
        return false;
    }

    for (int i = 0; i < file.methodCount(); ++i) {
        const char* name = file.method(i)->name();
        // The class initializer is no member.
        if (name[0] == '<' && name[1] == 'c')
            continue;
        Identifier* id;
        if (name[0] == '<') {
            // Constructors are named after the class.
            const char* className = file.thisClass()->str();
            const char* end = className + std::strlen(className);
            const char* simple = className;
            for (const char* p = className; p < end; ++p) {
                if (*p == '/')
                    simple = p + 1;
            }
            id = GlobalDictionary::internText(std::string_view(simple, size_t(end - simple)));
        } else {
            id = GlobalDictionary::internText(name);
        }
        add(new ClassFileMethodDecl(id, i, this));
    }
    for (int i = 0; i < file.fieldCount(); ++i)
        add(new ClassFileFieldDecl(GlobalDictionary::internText(file.field(i)->name()), i, this));

    if (const char* super = file.superClassName()) {
        superClass_ = findClass(super);
        if (superClass_ == nullptr) {
            GlobalDictionary* global = engine_->globalDictionary();
            if (engine_->parsing() && global != nullptr) {
                // The super class may yet come from a source on the class
                // path; every entry is tried.
                for (int i = 0; i < global->numClassPathEntries(); ++i)
                    engine_->addSourceIfNewer(global->classPathEntry(i), super);
            } else {
                std::ostringstream text;
                text << "Cannot find super " << super << " for class " << name();
                report(text.str());
            }
        }
    }

    return true;
}

void ClassFileDictionary::findInterfaces() {
    ClassFile& file = reader();
    UserTypeList* last = nullptr;
    for (int i = 0; i < file.interfaceCount(); ++i) {
        const char* interfaceName = file.interfaceName(i);
        ReferenceType* found = findClass(interfaceName);
        if (found == nullptr) {
            std::ostringstream text;
            text << "Cannot find interface " << interfaceName << " for class " << name();
            report(text.str());
            continue;
        }
        auto* cell = new UserTypeList(found);
        if (last == nullptr)
            interfaces_ = cell;
        else
            last->setNext(cell);
        last = cell;
    }
}

void ClassFileDictionary::inheritFrom(ReferenceType* super) {
    ClassFileDictionary* from = classFileDictionaryOf(super);
    // A super class still being read is this class itself or one of its
    // subclasses: the hierarchy is cyclic, and the link is left out.
    if (from == nullptr || from == this || !from->isLoaded())
        return;
    // A loaded dictionary gains no members, so following the super's chain
    // at each lookup sees what links to its buckets taken now would.
    linkedSuper_ = from;
}

void ClassFileDictionary::load() {
    sharedStateChanges();
    if (fileunit().isEmpty() || isLoaded() || loading_)
        return;
    // Loading a class loads its chain of class-file ancestors first. The
    // chain is read in a loop, so a long chain does not deepen the stack;
    // each dictionary is marked as loading before its ancestors are
    // looked at, so a cycle ends at the first class met again.
    std::vector<ClassFileDictionary*> chain;
    ClassFileDictionary* next = this;
    while (next != nullptr) {
        next->loading_ = true;
        if (!next->readClassFile()) {
            // Unreadable: it stays unloaded and the next use reads again.
            next->loading_ = false;
            break;
        }
        chain.push_back(next);
        ClassFileDictionary* super = classFileDictionaryOf(next->superClass_);
        next = super != nullptr && !super->isLoaded() && !super->loading_ ? super : nullptr;
    }
    // A class's interfaces are looked for once its ancestors are loaded, so
    // the reports of the chain come in the order of a load that follows
    // each super class as soon as it is found.
    for (size_t i = chain.size(); i-- > 0;) {
        ClassFileDictionary* dictionary = chain[i];
        dictionary->inheritFrom(dictionary->superClass_);
        dictionary->findInterfaces();
        dictionary->setLoaded(true);
        dictionary->loading_ = false;
    }
}

ReferenceType* ClassFileDictionary::superClass() {
    if (!isLoaded())
        load();
    return superClass_;
}

UserTypeList* ClassFileDictionary::interfaces() {
    if (!isLoaded())
        load();
    return interfaces_;
}

JavaModifiers ClassFileDictionary::accessFlags() const {
    return isLoaded() && reader_ != nullptr ? reader_->accessFlags() : JavaModifiers();
}

bool ClassFileDictionary::lookup(Identifier* name, LookupClient& client) {
    if (name == nullptr)
        return false;
    int i = name->hash() & (classBuckets - 1);
    for (ClassFileDictionary* d = this; d != nullptr; d = d->linkedSuper_) {
        if (offerResolving(d->bucket(i), name, client))
            return true;
    }
    return false;
}

bool ClassFileDictionary::lookupOwn(Identifier* name, LookupClient& client) {
    if (name == nullptr)
        return false;
    return offerResolving(bucket(name->hash() & (classBuckets - 1)), name, client);
}
