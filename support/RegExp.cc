#include "support/RegExp.h"

#include "platform/Process.h"
#include "support/StringUtil.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <unordered_set>

namespace {

// The compiled program is a run of nodes after a magic byte. A node is its
// opcode and a 16-bit offset to the next node (high byte first, 0 for none),
// followed by a zero-terminated operand for EXACTLY, ANYOF and ANYBUT. The
// operand of BRANCH, STAR and PLUS is the node right after them.
enum : unsigned char {
    END = 0,
    BOL = 1,
    EOL = 2,
    ANY = 3,
    ANYOF = 4,
    ANYBUT = 5,
    BRANCH = 6,
    BACK = 7,
    EXACTLY = 8,
    NOTHING = 9,
    STAR = 10,
    PLUS = 11,
    OPEN = 20,
    CLOSE = 30,
};

constexpr unsigned char magic = 0x9C;
constexpr int groupEntries = 30;
constexpr int groupLimit = 10; // group 0, the whole match, and nine groups
// Offsets are 16-bit, so a program must stay below this size.
constexpr long programLimit = 0x7fff;
// Above this many (node, position) pairs the failure memo is a hash set.
constexpr uint64_t memoBitLimit = uint64_t(1) << 27;
constexpr uint16_t noSlot = 0xffff;

const char* const metaCharacters = "^$.[()|?+*\\";

// Compile flags of a piece of pattern.
constexpr int worst = 0;
constexpr int hasWidth = 1;  // never matches the empty string
constexpr int simple = 2;    // one character, fit for STAR and PLUS
constexpr int starStart = 4; // starts with a piece under "*" or "?"

bool isRepeat(char c) {
    return c == '*' || c == '+' || c == '?';
}

} // namespace

struct RegExpProgram {
    // Offsets into the last subject; -1 where a group took no part.
    long start[groupEntries];
    long end[groupEntries];
    char firstChar = 0;
    bool anchored = false;
    long mustOffset = -1; // the longest literal every match must hold
    size_t mustLength = 0;
    std::unique_ptr<unsigned char[]> code;
    long size = 0;
    // For each node that a backtracking point starts from, its row in the
    // failure memo.
    std::unique_ptr<uint16_t[]> memoSlot;
    uint16_t memoRows = 0;

    long next(long node) const {
        long offset = (long(code[node + 1]) << 8) | code[node + 2];
        if (offset == 0)
            return -1;
        long target = code[node] == BACK ? node - offset : node + offset;
        return target > 0 && target < size ? target : -1;
    }
    const char* operand(long node) const { return reinterpret_cast<const char*>(&code[node + 3]); }
};

class RegExpRep {
public:
    RegExpRep(const char* pattern, RegExpErrorHandler handler)
        : pattern(pattern ? pattern : ""), handler(handler) {}

    void regerror(const char* message);
    void compile(const char* text);
    bool exec(bool haveSubject);
    bool substitute(const char* source, std::string& result);
    bool group(int n, std::string& text) const;

    int references = 1;
    std::string pattern;
    std::string lastSubject;
    RegExpErrorHandler handler;
    std::unique_ptr<RegExpProgram> program;

private:
    enum Outcome { failed, matched, broken };
    struct Choice {
        long node; // the BRANCH tried, or the STAR or PLUS node
        long position;
        long count; // characters taken by STAR or PLUS
        size_t trail;
    };
    struct Mark {
        int entry; // group number, plus groupEntries for an end
        long position;
    };

    Outcome attempt(long position);
    Outcome forward(long& node, long& position);
    bool backtrack(long& node, long& position);
    long repeat(long node, long position);
    long nextCount(long next, long base, long count, long least) const;
    bool known(long node, long position) const;
    void remember(long node, long position);

    // Matcher state, kept between calls to spare allocations.
    const char* subject_ = nullptr;
    long length_ = 0;
    std::vector<Choice> choices_;
    std::vector<Mark> trail_;
    // Whether the rest of the program failed from a node at a position;
    // it depends on nothing else, so each pair is explored once.
    bool memoReady_ = false;
    std::vector<uint64_t> memoBits_;
    std::unordered_set<uint64_t> memoSet_;
};

void RegExpRep::regerror(const char* message) {
    if (handler) {
        handler(message);
        return;
    }
    std::fprintf(stderr, "RegExpRep::regerror called: %s\n", message);
    std::fprintf(stderr, "\toriginal regex: '%s'\n", printableText(pattern).c_str());
    std::fprintf(stderr, "\tlast match: '%s'\n", printableText(lastSubject).c_str());
    std::fprintf(stderr, "exiting ...\n");
    platformExit(1);
}

namespace {

// Two passes over the pattern: the first only counts the program's size,
// the second writes it. Every step answers -1 once an error was reported.
class RegExpCompiler {
public:
    RegExpCompiler(RegExpRep& rep, const char* pattern) : rep_(rep), pattern_(pattern) {}

    std::unique_ptr<RegExpProgram> compile();

private:
    long reg(bool paren, int& flags);
    long branch(int& flags);
    long piece(int& flags);
    long atom(int& flags);
    long set();

    long fail(const char* message) {
        rep_.regerror(message);
        return -1;
    }
    void emit(unsigned char byte) {
        if (code_ && emit_ < capacity_)
            code_[emit_] = byte;
        ++emit_;
    }
    long node(unsigned char op) {
        long at = emit_;
        emit(op);
        emit(0);
        emit(0);
        return at;
    }
    // Puts an operator node in front of the operand that starts at `at`.
    void insert(unsigned char op, long at) {
        if (code_ && emit_ + 3 <= capacity_) {
            std::memmove(&code_[at + 3], &code_[at], size_t(emit_ - at));
            code_[at] = op;
            code_[at + 1] = 0;
            code_[at + 2] = 0;
        }
        emit_ += 3;
    }
    long next(long at) const {
        if (!code_ || at < 0 || at + 3 > capacity_)
            return -1;
        long offset = (long(code_[at + 1]) << 8) | code_[at + 2];
        if (offset == 0)
            return -1;
        long target = code_[at] == BACK ? at - offset : at + offset;
        return target > 0 && target < capacity_ ? target : -1;
    }
    // Links the last node of the chain that starts at `at` to `target`.
    void tail(long at, long target) {
        if (!code_ || at < 0 || at + 3 > capacity_)
            return;
        long scan = at;
        // A chain visits each node once; the bound only guards the walk.
        for (long t = next(scan), steps = 0; t >= 0 && steps < capacity_; t = next(scan), ++steps)
            scan = t;
        long offset = code_[scan] == BACK ? scan - target : target - scan;
        code_[scan + 1] = static_cast<unsigned char>((offset >> 8) & 0xff);
        code_[scan + 2] = static_cast<unsigned char>(offset & 0xff);
    }
    // The same for the operand chain of a BRANCH; nothing for other nodes.
    void operandTail(long at, long target) {
        if (code_ && at >= 0 && code_[at] == BRANCH)
            tail(at + 3, target);
    }

    RegExpRep& rep_;
    const char* pattern_;
    const char* parse_ = nullptr;
    int groups_ = 1;
    unsigned char* code_ = nullptr;
    long capacity_ = 0;
    long emit_ = 0;
};

std::unique_ptr<RegExpProgram> RegExpCompiler::compile() {
    if (!pattern_) {
        rep_.regerror("NULL argument");
        return nullptr;
    }
    int flags = 0;
    parse_ = pattern_;
    emit(magic);
    if (reg(false, flags) < 0)
        return nullptr;
    if (emit_ >= programLimit) {
        rep_.regerror("regexp too big");
        return nullptr;
    }

    std::unique_ptr<RegExpProgram> program(new (std::nothrow) RegExpProgram);
    if (program)
        program->code.reset(new (std::nothrow) unsigned char[size_t(emit_)]);
    if (!program || !program->code) {
        rep_.regerror("out of space");
        return nullptr;
    }
    program->size = emit_;
    capacity_ = emit_;
    code_ = program->code.get();
    parse_ = pattern_;
    groups_ = 1;
    emit_ = 0;
    emit(magic);
    if (reg(false, flags) < 0)
        return nullptr;
    if (emit_ != capacity_) {
        rep_.regerror("internal disaster");
        return nullptr;
    }

    for (int i = 0; i < groupEntries; ++i)
        program->start[i] = program->end[i] = -1;
    // With one top-level alternative its first node may tell where a match
    // can start, and a literal on its main chain must be in every subject.
    long scan = 1;
    long after = program->next(scan);
    if (after >= 0 && code_[after] == END) {
        scan += 3;
        if (code_[scan] == EXACTLY)
            program->firstChar = program->operand(scan)[0];
        else if (code_[scan] == BOL)
            program->anchored = true;
        if (flags & starStart) {
            for (long steps = 0; scan >= 0 && steps < program->size;
                 scan = program->next(scan), ++steps) {
                if (code_[scan] != EXACTLY)
                    continue;
                size_t length = std::strlen(program->operand(scan));
                if (length >= program->mustLength) {
                    program->mustOffset = scan + 3;
                    program->mustLength = length;
                }
            }
        }
    }

    // Rows of the failure memo: the operands of BRANCH nodes and the nodes
    // after STAR and PLUS, where the matcher may come back to.
    program->memoSlot.reset(new (std::nothrow) uint16_t[size_t(program->size)]);
    if (!program->memoSlot) {
        rep_.regerror("out of space");
        return nullptr;
    }
    std::fill_n(program->memoSlot.get(), program->size, noSlot);
    auto addSlot = [&](long at) {
        if (at > 0 && at < program->size && program->memoSlot[at] == noSlot)
            program->memoSlot[at] = program->memoRows++;
    };
    for (long at = 1; at + 3 <= program->size;) {
        unsigned char op = code_[at];
        if (op == BRANCH)
            addSlot(at + 3);
        else if (op == STAR || op == PLUS)
            addSlot(program->next(at));
        at += 3;
        if (op == EXACTLY || op == ANYOF || op == ANYBUT)
            at += long(std::strlen(reinterpret_cast<const char*>(&code_[at]))) + 1;
    }
    return program;
}

// The whole pattern, or a group after its opening parenthesis: the
// alternatives, each linked to the closing node.
long RegExpCompiler::reg(bool paren, int& flags) {
    flags = hasWidth;
    long ret = -1;
    int number = 0;
    if (paren) {
        if (groups_ >= groupLimit)
            return fail("too many ()");
        number = groups_++;
        ret = node(static_cast<unsigned char>(OPEN + number));
    }
    int branchFlags = 0;
    long br = branch(branchFlags);
    if (br < 0)
        return -1;
    if (ret >= 0)
        tail(ret, br);
    else
        ret = br;
    if (!(branchFlags & hasWidth))
        flags &= ~hasWidth;
    flags |= branchFlags & starStart;
    while (*parse_ == '|') {
        ++parse_;
        br = branch(branchFlags);
        if (br < 0)
            return -1;
        tail(ret, br);
        if (!(branchFlags & hasWidth))
            flags &= ~hasWidth;
        flags |= branchFlags & starStart;
    }
    long ender =
        node(paren ? static_cast<unsigned char>(CLOSE + number) : static_cast<unsigned char>(END));
    tail(ret, ender);
    for (long scan = ret; scan >= 0; scan = next(scan))
        operandTail(scan, ender);
    if (paren) {
        if (*parse_ != ')')
            return fail("unmatched ()");
        ++parse_;
    } else if (*parse_ != '\0') {
        return fail(*parse_ == ')' ? "unmatched ()" : "junk on end");
    }
    return ret;
}

// One alternative: a BRANCH whose operand is the chain of pieces.
long RegExpCompiler::branch(int& flags) {
    flags = worst;
    long ret = node(BRANCH);
    long chain = -1;
    while (*parse_ != '\0' && *parse_ != '|' && *parse_ != ')') {
        int pieceFlags = 0;
        long latest = piece(pieceFlags);
        if (latest < 0)
            return -1;
        flags |= pieceFlags & hasWidth;
        if (chain < 0)
            flags |= pieceFlags & starStart;
        else
            tail(chain, latest);
        chain = latest;
    }
    if (chain < 0)
        node(NOTHING);
    return ret;
}

// An atom with an optional "*", "+" or "?".
long RegExpCompiler::piece(int& flags) {
    int atomFlags = 0;
    long ret = atom(atomFlags);
    if (ret < 0)
        return -1;
    char op = *parse_;
    if (!isRepeat(op)) {
        flags = atomFlags;
        return ret;
    }
    if (!(atomFlags & hasWidth) && op != '?')
        return fail("*+ operand could be empty");
    flags = op != '+' ? (worst | starStart) : (worst | hasWidth);

    if (op == '*' && (atomFlags & simple)) {
        insert(STAR, ret);
    } else if (op == '*') {
        // Loop: BRANCH(atom, BACK to the BRANCH) or BRANCH(NOTHING).
        insert(BRANCH, ret);
        operandTail(ret, node(BACK));
        operandTail(ret, ret);
        tail(ret, node(BRANCH));
        tail(ret, node(NOTHING));
    } else if (op == '+' && (atomFlags & simple)) {
        insert(PLUS, ret);
    } else if (op == '+') {
        // The atom, then BRANCH(BACK to the atom) or BRANCH(NOTHING).
        long loop = node(BRANCH);
        tail(ret, loop);
        tail(node(BACK), ret);
        tail(loop, node(BRANCH));
        tail(ret, node(NOTHING));
    } else {
        // BRANCH(atom) or BRANCH(NOTHING), both going on at the NOTHING.
        insert(BRANCH, ret);
        tail(ret, node(BRANCH));
        long join = node(NOTHING);
        tail(ret, join);
        operandTail(ret, join);
    }
    ++parse_;
    if (isRepeat(*parse_))
        return fail("nested *?+");
    return ret;
}

long RegExpCompiler::atom(int& flags) {
    flags = worst;
    char c = *parse_++;
    switch (c) {
    case '^':
        return node(BOL);
    case '$':
        return node(EOL);
    case '.':
        flags |= hasWidth | simple;
        return node(ANY);
    case '[': {
        long ret = set();
        if (ret >= 0)
            flags |= hasWidth | simple;
        return ret;
    }
    case '(': {
        int groupFlags = 0;
        long ret = reg(true, groupFlags);
        if (ret >= 0)
            flags |= groupFlags & hasWidth;
        return ret;
    }
    case '\0':
    case '|':
    case ')':
        --parse_; // never step past the terminating zero
        return fail("internal urp");
    case '?':
    case '+':
    case '*':
        return fail("?+* follows nothing");
    case '\\': {
        if (*parse_ == '\0')
            return fail("trailing \\");
        long ret = node(EXACTLY);
        emit(static_cast<unsigned char>(*parse_++));
        emit(0);
        flags |= hasWidth | simple;
        return ret;
    }
    default: {
        --parse_;
        size_t length = std::strcspn(parse_, metaCharacters);
        if (length == 0)
            return fail("internal disaster");
        // An operator after a run applies to its last character alone.
        if (length > 1 && isRepeat(parse_[length]))
            --length;
        flags |= hasWidth;
        if (length == 1)
            flags |= simple;
        long ret = node(EXACTLY);
        while (length-- > 0)
            emit(static_cast<unsigned char>(*parse_++));
        emit(0);
        return ret;
    }
    }
}

// After the opening bracket. Members are literal; x-y adds the characters
// from x to y, whatever they are; "]" or "-" first, and "-" last, are
// members.
long RegExpCompiler::set() {
    long ret;
    if (*parse_ == '^') {
        ret = node(ANYBUT);
        ++parse_;
    } else {
        ret = node(ANYOF);
    }
    if (*parse_ == ']' || *parse_ == '-')
        emit(static_cast<unsigned char>(*parse_++));
    while (*parse_ != '\0' && *parse_ != ']') {
        if (*parse_ != '-') {
            emit(static_cast<unsigned char>(*parse_++));
            continue;
        }
        ++parse_;
        if (*parse_ == ']' || *parse_ == '\0') {
            emit('-');
            continue;
        }
        // The start itself is already a member.
        int from = static_cast<unsigned char>(parse_[-2]) + 1;
        int to = static_cast<unsigned char>(*parse_);
        if (from > to + 1)
            return fail("invalid [] range");
        for (; from <= to; ++from)
            emit(static_cast<unsigned char>(from));
        ++parse_;
    }
    emit(0);
    if (*parse_ != ']')
        return fail("unmatched []");
    ++parse_;
    return ret;
}

} // namespace

void RegExpRep::compile(const char* text) {
    program = RegExpCompiler(*this, text).compile();
}

bool RegExpRep::known(long node, long position) const {
    if (!memoReady_)
        return false;
    uint16_t row = program->memoSlot[node];
    if (row == noSlot)
        return false;
    uint64_t key = uint64_t(row) * uint64_t(length_ + 1) + uint64_t(position);
    if (!memoBits_.empty())
        return (memoBits_[key >> 6] >> (key & 63)) & 1;
    return memoSet_.count(key) != 0;
}

void RegExpRep::remember(long node, long position) {
    uint16_t row = program->memoSlot[node];
    if (row == noSlot)
        return;
    uint64_t cells = uint64_t(program->memoRows) * uint64_t(length_ + 1);
    if (!memoReady_) {
        memoReady_ = true;
        memoSet_.clear();
        if (cells <= memoBitLimit)
            memoBits_.assign(size_t((cells + 63) / 64), 0);
        else
            memoBits_.clear();
    }
    uint64_t key = uint64_t(row) * uint64_t(length_ + 1) + uint64_t(position);
    if (!memoBits_.empty())
        memoBits_[key >> 6] |= uint64_t(1) << (key & 63);
    else
        memoSet_.insert(key);
}

// How many characters from the position the one-character node takes.
long RegExpRep::repeat(long node, long position) {
    const char* s = subject_ + position;
    const char* op = program->operand(node);
    long count = 0;
    switch (program->code[node]) {
    case ANY:
        return length_ - position;
    case EXACTLY:
        while (s[count] == op[0] && s[count] != '\0')
            ++count;
        return count;
    case ANYOF:
        while (s[count] != '\0' && std::strchr(op, s[count]))
            ++count;
        return count;
    case ANYBUT:
        while (s[count] != '\0' && !std::strchr(op, s[count]))
            ++count;
        return count;
    default:
        regerror("internal foulup");
        return -1;
    }
}

// The largest count from `count` down to `least` worth trying for STAR or
// PLUS: a literal that follows must start right there; -1 for none.
long RegExpRep::nextCount(long next, long base, long count, long least) const {
    char nextChar = program->code[next] == EXACTLY ? program->operand(next)[0] : '\0';
    for (; count >= least; --count) {
        if (nextChar != '\0' && subject_[base + count] != nextChar)
            continue;
        if (!known(next, base + count))
            return count;
    }
    return -1;
}

// Runs the nodes until END (matched), a failure (failed), or an error.
RegExpRep::Outcome RegExpRep::forward(long& node, long& position) {
    const unsigned char* code = program->code.get();
    for (;;) {
        if (node < 0) {
            regerror("corrupted pointers");
            return broken;
        }
        long next = program->next(node);
        unsigned char op = code[node];
        switch (op) {
        case BOL:
            if (position != 0)
                return failed;
            break;
        case EOL:
            if (position != length_)
                return failed;
            break;
        case ANY:
            if (position >= length_)
                return failed;
            ++position;
            break;
        case EXACTLY: {
            const char* literal = program->operand(node);
            size_t size = std::strlen(literal);
            if (size_t(length_ - position) < size ||
                std::memcmp(subject_ + position, literal, size) != 0)
                return failed;
            position += long(size);
            break;
        }
        case ANYOF:
            if (position >= length_ || !std::strchr(program->operand(node), subject_[position]))
                return failed;
            ++position;
            break;
        case ANYBUT:
            if (position >= length_ || std::strchr(program->operand(node), subject_[position]))
                return failed;
            ++position;
            break;
        case NOTHING:
        case BACK:
            break;
        case BRANCH: {
            if (next < 0 || code[next] != BRANCH) {
                next = node + 3; // a single alternative leaves no choice
                break;
            }
            long alternative = node;
            while (alternative >= 0 && code[alternative] == BRANCH &&
                   known(alternative + 3, position))
                alternative = program->next(alternative);
            if (alternative < 0 || code[alternative] != BRANCH)
                return failed;
            choices_.push_back({alternative, position, 0, trail_.size()});
            next = alternative + 3;
            break;
        }
        case STAR:
        case PLUS: {
            if (next < 0) {
                regerror("corrupted pointers");
                return broken;
            }
            long most = repeat(node + 3, position);
            if (most < 0)
                return broken;
            long count = nextCount(next, position, most, op == STAR ? 0 : 1);
            if (count < 0)
                return failed;
            choices_.push_back({node, position, count, trail_.size()});
            position += count;
            break;
        }
        case END:
            return matched;
        default:
            if (op > OPEN && op < OPEN + groupLimit) {
                trail_.push_back({op - OPEN, position});
            } else if (op > CLOSE && op < CLOSE + groupLimit) {
                trail_.push_back({op - CLOSE + groupEntries, position});
            } else {
                regerror("memory corruption");
                return broken;
            }
            break;
        }
        node = next;
    }
}

// Goes back to the latest choice with an untried way on; what was tried
// there failed and is remembered so.
bool RegExpRep::backtrack(long& node, long& position) {
    const unsigned char* code = program->code.get();
    while (!choices_.empty()) {
        Choice& choice = choices_.back();
        trail_.resize(choice.trail);
        if (code[choice.node] == BRANCH) {
            remember(choice.node + 3, choice.position);
            long alternative = program->next(choice.node);
            while (alternative >= 0 && code[alternative] == BRANCH &&
                   known(alternative + 3, choice.position))
                alternative = program->next(alternative);
            if (alternative >= 0 && code[alternative] == BRANCH) {
                choice.node = alternative;
                node = alternative + 3;
                position = choice.position;
                return true;
            }
        } else {
            long next = program->next(choice.node);
            remember(next, choice.position + choice.count);
            long count = nextCount(next, choice.position, choice.count - 1,
                                   code[choice.node] == STAR ? 0 : 1);
            if (count >= 0) {
                choice.count = count;
                node = next;
                position = choice.position + count;
                return true;
            }
        }
        choices_.pop_back();
    }
    return false;
}

RegExpRep::Outcome RegExpRep::attempt(long start) {
    for (int i = 0; i < groupEntries; ++i)
        program->start[i] = program->end[i] = -1;
    choices_.clear();
    trail_.clear();
    long node = 1;
    long position = start;
    for (;;) {
        Outcome outcome = forward(node, position);
        if (outcome == broken)
            return broken;
        if (outcome == matched)
            break;
        if (!backtrack(node, position))
            return failed;
    }
    // The latest mark of a group on the way taken wins, so a group inside a
    // repetition reports its last round.
    for (size_t i = trail_.size(); i-- > 0;) {
        const Mark& mark = trail_[i];
        long& entry = mark.entry >= groupEntries ? program->end[mark.entry - groupEntries]
                                                 : program->start[mark.entry];
        if (entry < 0)
            entry = mark.position;
    }
    program->start[0] = start;
    program->end[0] = position;
    return matched;
}

bool RegExpRep::exec(bool haveSubject) {
    if (program) {
        for (int i = 0; i < groupEntries; ++i)
            program->start[i] = program->end[i] = -1;
    }
    if (!haveSubject || !program) {
        regerror("NULL parameter");
        return false;
    }
    if (program->code[0] != magic) {
        regerror("corrupted program");
        return false;
    }
    subject_ = lastSubject.c_str();
    length_ = long(lastSubject.size());
    memoReady_ = false;
    if (program->mustOffset >= 0 &&
        !std::strstr(subject_, reinterpret_cast<const char*>(&program->code[program->mustOffset])))
        return false;

    if (program->anchored)
        return attempt(0) == matched;
    if (program->firstChar != '\0') {
        for (const char* s = std::strchr(subject_, program->firstChar); s;
             s = std::strchr(s + 1, program->firstChar)) {
            Outcome outcome = attempt(long(s - subject_));
            if (outcome != failed)
                return outcome == matched;
        }
        return false;
    }
    for (long position = 0; position <= length_; ++position) {
        Outcome outcome = attempt(position);
        if (outcome != failed)
            return outcome == matched;
    }
    return false;
}

bool RegExpRep::group(int n, std::string& text) const {
    long from = program->start[n];
    long to = program->end[n];
    if (from < 0 || to < from || size_t(to) > lastSubject.size())
        return false;
    text.assign(lastSubject, size_t(from), size_t(to - from));
    return true;
}

bool RegExpRep::substitute(const char* source, std::string& result) {
    if (!source) {
        regerror("NULL parm to regsub");
        return false;
    }
    if (program->code[0] != magic) {
        regerror("damaged regexp fed to regsub");
        return false;
    }
    // The result is formed in a buffer of the template's length + 1024
    // bytes, its terminating zero included; what does not fit is dropped.
    size_t room = std::strlen(source) + 1023;
    std::string out;
    std::string text;
    for (const char* s = source; *s != '\0';) {
        char c = *s++;
        int number = -1;
        if (c == '&')
            number = 0;
        else if (c == '\\' && *s >= '0' && *s <= '9')
            number = *s++ - '0';
        if (number < 0) {
            if (c == '\\' && (*s == '\\' || *s == '&'))
                c = *s++;
            if (out.size() < room)
                out += c;
        } else if (group(number, text)) {
            if (text.find('\0') != std::string::npos) {
                regerror("damaged match string");
                return false;
            }
            out.append(text, 0, std::min(text.size(), room - out.size()));
        }
    }
    result = out;
    return true;
}

RegExp::RegExp(const char* pattern, RegExpErrorHandler handler) : rep_(nullptr) {
    std::unique_ptr<RegExpRep> rep(new (std::nothrow) RegExpRep(pattern, handler));
    if (!rep)
        return;
    rep->compile(pattern);
    rep_ = rep.release();
}

RegExp::RegExp(const std::string& pattern, RegExpErrorHandler handler)
    : RegExp(pattern.c_str(), handler) {}

RegExp::RegExp(const RegExp& other) : rep_(other.rep_) {
    if (rep_)
        ++rep_->references;
}

RegExp& RegExp::operator=(const RegExp& other) {
    if (other.rep_)
        ++other.rep_->references;
    if (rep_ && --rep_->references == 0)
        delete rep_;
    rep_ = other.rep_;
    return *this;
}

RegExp::~RegExp() {
    if (rep_ && --rep_->references == 0)
        delete rep_;
}

bool RegExp::match(const char* subject) {
    if (!rep_)
        return false;
    if (subject)
        rep_->lastSubject = subject;
    if (!rep_->program)
        return false;
    return rep_->exec(subject != nullptr);
}

bool RegExp::match(const char* subject, std::string& whole, std::vector<std::string>& groups) {
    if (!match(subject))
        return false;
    rep_->group(0, whole);
    std::string text;
    for (int n = 1; n < groupEntries && rep_->group(n, text); ++n)
        groups.push_back(text);
    return true;
}

void RegExp::substitute(const char* templateText, std::string& result) {
    if (rep_ && rep_->program)
        rep_->substitute(templateText, result);
}

bool RegExp::valid() const {
    return rep_ && rep_->program;
}

std::string RegExp::pattern() const {
    return rep_ ? rep_->pattern : std::string();
}
