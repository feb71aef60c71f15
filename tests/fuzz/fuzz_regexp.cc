// Fuzzes the regular-expression compiler, matcher and template expansion.
// Input: pattern, zero byte, subject, zero byte, template. The first
// byte's low bit chooses the default error handling (which ends in
// FuzzExit here) over a handler.
//
// Small inputs are also matched by a plain recursive matcher written from
// the syntax: both must agree on the error, the match and every group.
#include "platform/Process.h"
#include "support/RegExp.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Compiles and runs a pattern with RegExp and holds the outcome against a slow matcher kept simple
// enough to check by eye. The input is cut into pattern, subject and template, and check drives
// both sides; a disagreement aborts through fault. Reference turns the pattern into a tree of
// nodes, then walks it with callbacks that stand for the rest of the match, logging group
// boundaries as it goes. Compile errors arrive through keepError in lastError, which is shared
// state and must be cleared before each compile.
std::string lastError;
void keepError(const char* message) {
    lastError = message;
}

[[noreturn]] void fault(const char* what) {
    std::fprintf(stderr, "fuzz_regexp: %s\n", what);
    std::abort();
}

// The reference: a syntax tree and a continuation-passing matcher.
struct Node {
    // Group and Alternatives both hold branches; Alternatives is used only for the top of the
    // tree, which records no group.
    enum Kind { Char, Any, Set, Bol, Eol, Group, Alternatives } kind = Char;
    unsigned char c = 0;
    // Indexed by unsigned char, so each byte value has a slot.
    bool members[256] = {};
    bool negated = false;
    int group = 0;
    char op = 0; // '*', '+', '?' or 0
    // True when a match must consume at least one character. Operators * and + are refused on a
    // node without it, which keeps loop from repeating in place.
    bool width = false;
    bool simple = false;
    // The outer list holds the branches, the inner ones their pieces in order: ab|c gives a list
    // of two nodes and a list of one.
    std::vector<std::vector<std::unique_ptr<Node>>> alternatives;
};

// The text is compared with the library's own message, so the wording must match exactly.
struct ParseError {
    const char* message;
};
struct TooSlow {};

class Reference {
public:
    // Keeps a pointer into the caller's string, which must stay alive and unchanged until parse is
    // done.
    explicit Reference(const std::string& pattern) : p_(pattern.c_str()) {}

    std::unique_ptr<Node> parse() {
        std::unique_ptr<Node> top = reg(false);
        return top;
    }

    // Tries start positions from left to right, including the one past the last character, where
    // an empty match is still possible. The last callback accepts whatever end it is given, so the
    // first path found wins, not the longest. On failure whole and groups are left as they were.
    bool search(const Node& top, const std::string& subject, std::string& whole,
                std::vector<std::string>& groups) {
        s_ = subject;
        for (size_t start = 0; start <= s_.size(); ++start) {
            trail_.clear();
            size_t end = 0;
            if (alternativesOf(top, start, [&](size_t q) {
                    end = q;
                    return true;
                })) {
                long from[10], to[10];
                for (int i = 0; i < 10; ++i)
                    from[i] = to[i] = -1;
                // Reading the log backwards and keeping the first value seen gives each group its
                // last repetition. For (a|b)* on ab the log holds starts 0 and 1 and ends 1 and 2,
                // so group 1 is b. Keys of 10 and above are ends, lower ones are starts.
                for (size_t i = trail_.size(); i-- > 0;) {
                    long& entry =
                        trail_[i].first >= 10 ? to[trail_[i].first - 10] : from[trail_[i].first];
                    if (entry < 0)
                        entry = long(trail_[i].second);
                }
                whole = s_.substr(start, end - start);
                // Stops at the first group that took no part: (a)|(b) on b reports no groups,
                // although the second one matched.
                for (int i = 1; i < 10 && from[i] >= 0 && to[i] >= from[i]; ++i)
                    groups.push_back(s_.substr(size_t(from[i]), size_t(to[i] - from[i])));
                return true;
            }
        }
        return false;
    }

private:
    using Next = std::function<bool(size_t)>;

    std::unique_ptr<Node> reg(bool paren) {
        auto n = std::make_unique<Node>();
        n->kind = Node::Alternatives;
        if (paren) {
            // Numbers start at 1 and are given at the opening parenthesis, so in ((a)b) the outer
            // group is 1 and the inner 2. Nine groups fit; a tenth throws, which also keeps the
            // indexes in search within their ten slots.
            if (groups_ >= 10)
                throw ParseError{"too many ()"};
            n->kind = Node::Group;
            n->group = groups_++;
        }
        n->width = true;
        for (;;) {
            std::vector<std::unique_ptr<Node>> seq;
            bool width = false;
            while (*p_ != '\0' && *p_ != '|' && *p_ != ')') {
                seq.push_back(piece());
                width = width || seq.back()->width;
            }
            // One piece with width is enough for a branch, but every branch needs it: ab* has
            // width, a|b* has not, and an empty branch has none.
            n->width = n->width && width;
            n->alternatives.push_back(std::move(seq));
            if (*p_ != '|')
                break;
            ++p_;
        }
        if (paren) {
            if (*p_ != ')')
                throw ParseError{"unmatched ()"};
            ++p_;
        } else if (*p_ != '\0') {
            throw ParseError{*p_ == ')' ? "unmatched ()" : "junk on end"};
        }
        return n;
    }

    std::unique_ptr<Node> piece() {
        std::unique_ptr<Node> a = atom();
        char op = *p_;
        if (op != '*' && op != '+' && op != '?')
            return a;
        // An operand that may be empty can be made optional but not repeated, so ^? passes while
        // (a*)* throws.
        if (!a->width && op != '?')
            throw ParseError{"*+ operand could be empty"};
        a->op = op;
        a->width = op == '+';
        ++p_;
        if (*p_ == '*' || *p_ == '+' || *p_ == '?')
            throw ParseError{"nested *?+"};
        return a;
    }

    // Consumes a character without checking for the end; the loop in reg calls piece only when one
    // is there that is neither | nor a closing parenthesis.
    std::unique_ptr<Node> atom() {
        auto n = std::make_unique<Node>();
        char c = *p_++;
        n->width = n->simple = true;
        switch (c) {
        case '^':
            n->kind = Node::Bol;
            n->width = n->simple = false;
            return n;
        case '$':
            n->kind = Node::Eol;
            n->width = n->simple = false;
            return n;
        case '.':
            n->kind = Node::Any;
            return n;
        case '(': {
            std::unique_ptr<Node> g = reg(true);
            g->simple = false;
            return g;
        }
        case '?':
        case '+':
        case '*':
            throw ParseError{"?+* follows nothing"};
        case '\\':
            if (*p_ == '\0')
                throw ParseError{"trailing \\"};
            n->c = static_cast<unsigned char>(*p_++);
            return n;
        case '[': {
            n->kind = Node::Set;
            if (*p_ == '^') {
                n->negated = true;
                ++p_;
            }
            unsigned char previous = 0;
            auto add = [&](unsigned char m) {
                n->members[m] = true;
                previous = m;
            };
            // A ] or - in first place, also after ^, is a member: []a] matches ] or a.
            if (*p_ == ']' || *p_ == '-')
                add(static_cast<unsigned char>(*p_++));
            while (*p_ != '\0' && *p_ != ']') {
                // A - is literal before the closing bracket, as in [a-]. The end of a range can
                // start the next one, so [a-c-e] covers a to e.
                if (*p_ == '-' && previous != 0 && p_[1] != ']' && p_[1] != '\0') {
                    unsigned char to = static_cast<unsigned char>(p_[1]);
                    if (previous > to)
                        throw ParseError{"invalid [] range"};
                    // The counter is an int because an unsigned char would wrap at 255 and never
                    // pass an upper end of 255.
                    for (int m = previous; m <= to; ++m)
                        n->members[m] = true;
                    previous = to;
                    p_ += 2;
                } else {
                    add(static_cast<unsigned char>(*p_++));
                }
            }
            if (*p_ != ']')
                throw ParseError{"unmatched []"};
            ++p_;
            return n;
        }
        default:
            n->c = static_cast<unsigned char>(c);
            return n;
        }
    }

    void step() {
        // The budget covers the whole search, not one start position, since the counter is not
        // reset between them.
        if (++steps_ > 300000)
            throw TooSlow{};
    }

    // One match of the atom itself, ignoring its operator.
    bool once(const Node& n, size_t pos, const Next& next) {
        step();
        switch (n.kind) {
        case Node::Char:
            // Success needs the rest of the pattern to succeed too; a false from next sends the
            // caller back to its other choices.
            return pos < s_.size() && static_cast<unsigned char>(s_[pos]) == n.c && next(pos + 1);
        case Node::Any:
            return pos < s_.size() && next(pos + 1);
        case Node::Set:
            // A negated set still needs a character, so it fails at the end of the subject.
            return pos < s_.size() && n.members[static_cast<unsigned char>(s_[pos])] != n.negated &&
                   next(pos + 1);
        case Node::Bol:
            return pos == 0 && next(pos);
        case Node::Eol:
            return pos == s_.size() && next(pos);
        case Node::Group: {
            size_t mark = trail_.size();
            // The start is logged before the body and the end before the rest runs. If the rest
            // fails, the end is dropped and the body may try another way; if the body gives up,
            // the start goes too.
            trail_.push_back({n.group, pos});
            bool ok = alternativesOf(n, pos, [&](size_t q) {
                size_t inner = trail_.size();
                trail_.push_back({n.group + 10, q});
                if (next(q))
                    return true;
                trail_.resize(inner);
                return false;
            });
            if (!ok)
                trail_.resize(mark);
            return ok;
        }
        case Node::Alternatives:
            return alternativesOf(n, pos, next);
        }
        return false;
    }

    // Branches are tried in order and the first that lets the rest succeed wins, so a|ab on ab
    // matches just a.
    bool alternativesOf(const Node& n, size_t pos, const Next& next) {
        for (const auto& seq : n.alternatives) {
            size_t mark = trail_.size();
            if (sequence(seq, 0, pos, next))
                return true;
            trail_.resize(mark);
        }
        return false;
    }

    // The callbacks capture by reference, which holds because they run before the frame that made
    // them returns.
    bool sequence(const std::vector<std::unique_ptr<Node>>& seq, size_t i, size_t pos,
                  const Next& next) {
        if (i == seq.size())
            return next(pos);
        return repeated(*seq[i], pos, [&](size_t q) { return sequence(seq, i + 1, q, next); });
    }

    // Greedy: tries one more repetition before going on. For a*a on aa it first takes both
    // letters, the last a fails, and it gives one back.
    bool loop(const Node& n, size_t pos, const Next& next) {
        step();
        size_t mark = trail_.size();
        if (once(n, pos, [&](size_t q) { return loop(n, q, next); }))
            return true;
        trail_.resize(mark);
        return next(pos);
    }

    bool repeated(const Node& n, size_t pos, const Next& next) {
        if (n.op == 0)
            return once(n, pos, next);
        if (n.op == '?') {
            size_t mark = trail_.size();
            if (once(n, pos, next))
                return true;
            trail_.resize(mark);
            return next(pos);
        }
        if (n.op == '*')
            return loop(n, pos, next);
        return once(n, pos, [&](size_t q) { return loop(n, q, next); });
    }

    const char* p_;
    int groups_ = 1;
    std::string s_;
    // Group boundaries of the path being tried, in order; failing branches cut it back to the
    // length they found.
    std::vector<std::pair<int, size_t>> trail_;
    long steps_ = 0;
};

void check(const std::string& pattern, const std::string& subject, const std::string& templ,
           bool useHandler) {
    lastError.clear();
    RegExp re(pattern, useHandler ? keepError : nullptr);
    bool compiled = re.valid();
    // A valid pattern must leave no message and an invalid one must leave some.
    if (compiled != lastError.empty())
        fault("validity and error report disagree");

    std::string whole = "-";
    std::vector<std::string> groups;
    bool matched = re.match(subject, whole, groups);
    if (matched != re.match(subject))
        fault("the two match forms disagree");
    if (matched) {
        if (subject.find(whole) == std::string::npos || groups.size() > 9)
            fault("match text not from the subject");
        for (const auto& g : groups) {
            if (subject.find(g) == std::string::npos)
                fault("group text not from the subject");
        }
    }
    std::string result;
    re.substitute(templ, result);
    if (result.size() > templ.size() + 1023)
        fault("substitution past its buffer");

    // Exercises copy construction and then assignment over an object that is already filled.
    RegExp copy(re);
    copy = re;
    if (copy.pattern() != pattern.c_str())
        fault("copy lost the pattern");

    // Without the handler there is no message to compare, and long inputs would cost the
    // backtracking reference too much.
    if (!useHandler || pattern.size() > 40 || subject.size() > 24)
        return;
    Reference reference(pattern);
    std::unique_ptr<Node> top;
    try {
        top = reference.parse();
    } catch (const ParseError& e) {
        if (compiled || lastError != e.message)
            fault("compile errors differ");
        return;
    }
    if (!compiled)
        fault("the library refused a pattern the reference accepts");
    std::string refWhole;
    std::vector<std::string> refGroups;
    bool refMatched;
    try {
        refMatched = reference.search(*top, subject, refWhole, refGroups);
    } catch (const TooSlow&) {
        // Running out of steps says nothing about the match, so the comparison is dropped rather
        // than failed.
        return;
    }
    if (refMatched != matched)
        fault("match results differ");
    // The texts count only after a match; otherwise whole still holds its placeholder.
    if (matched && (refWhole != whole || refGroups != groups))
        fault("match texts differ");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    bool useHandler = (data[0] & 1) == 0;
    std::string rest(reinterpret_cast<const char*>(data + 1), size - 1);
    size_t first = rest.find('\0');
    std::string pattern = rest.substr(0, first);
    std::string subject;
    std::string templ;
    if (first != std::string::npos) {
        size_t second = rest.find('\0', first + 1);
        // Without a second zero the subject runs to the end and the template stays empty. Only the
        // template can contain zero bytes, so the reference may read the pattern as a terminated
        // string.
        subject = rest.substr(first + 1, second == std::string::npos ? second : second - first - 1);
        if (second != std::string::npos)
            templ = rest.substr(second + 1);
    }
    try {
        check(pattern, subject, templ, useHandler);
    } catch (const FuzzExit&) {
        // An error without a handler ends the process in normal builds.
    }
    return 0;
}
