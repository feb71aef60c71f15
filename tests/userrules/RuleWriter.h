// Writes ".rule" files for the tests, following the byte grammar the reader
// reads: big-endian integers, doubles least significant byte first, texts as
// a 16-bit byte count and modified UTF-8, and component records of a class
// name ("vexor.rule." and the component) and a versioned body, each base
// class's part with its own version. Every builder answers the bytes of one
// record; versions can be set to write broken records, and a record of a
// version the reader refuses holds only what the reader reads of it.
#pragma once

#include <bit>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace rulewriter {

inline std::string byte(int value) {
    return std::string(1, static_cast<char>(value & 0xFF));
}

inline std::string integer(int32_t value) {
    const uint32_t word = static_cast<uint32_t>(value);
    return byte(int(word >> 24)) + byte(int(word >> 16)) + byte(int(word >> 8)) + byte(int(word));
}

inline std::string boolean(bool value) {
    return byte(value ? 1 : 0);
}

// One byte for 1 to 255; else 0 and three more, the four a big-endian int.
inline std::string version(int value) {
    if (value >= 1 && value <= 255)
        return byte(value);
    return byte(0) + byte(value >> 16) + byte(value >> 8) + byte(value);
}

inline std::string real(double value) {
    uint64_t bits = std::bit_cast<uint64_t>(value);
    std::string out;
    for (int i = 0; i < 8; ++i, bits >>= 8)
        out += byte(int(bits & 0xFF));
    return out;
}

// Characters 1 to 127 as one byte; 0 and 128 to 255 as two.
inline std::string utf(const std::string& text) {
    std::string body;
    for (char c : text) {
        const int code = static_cast<unsigned char>(c);
        if (code >= 1 && code <= 127)
            body += byte(code);
        else
            body += byte(0xC0 | code >> 6) + byte(0x80 | (code & 0x3F));
    }
    return byte(int(body.size()) >> 8) + byte(int(body.size())) + body;
}

// ---------------------------------------------------------------- expressions

inline std::string value(const std::string& op, const std::string& body) {
    return utf("vexor.expr.op." + op) + body;
}
inline std::string constant(double x) {
    return value("Constant", real(x));
}
inline std::string variable(const std::string& name, int leading = 1) {
    return value("Variable", integer(leading) + utf(name));
}
inline std::string binary(const std::string& op, const std::string& left,
                          const std::string& right) {
    return value(op, left + right);
}
// An expression record: the name, then the root when there is one.
inline std::string expression(const std::optional<std::string>& root, const std::string& name = "",
                              int leading = 1) {
    return integer(leading) + utf(name) + boolean(root.has_value()) + root.value_or("");
}

// ---------------------------------------------------------------- components

inline std::string rulePart(int v = 2) {
    return version(v);
}

inline std::string parentPart(const std::optional<std::string>& action,
                              const std::optional<std::string>& guard, int v = 1) {
    return version(v) + rulePart() + boolean(action.has_value()) + action.value_or("") +
           boolean(guard.has_value()) + guard.value_or("");
}

inline std::string propertyPart(const std::string& property, int v = 1) {
    return version(v) + rulePart() + utf(property);
}

inline std::string component(const std::string& name) {
    return utf("vexor.rule." + name);
}

struct Query {
    std::string component;
    std::string property;
};

inline std::string queries(const std::vector<Query>& list) {
    std::string out = integer(int(list.size()));
    for (const Query& query : list)
        out += query.component + utf(query.property);
    return out;
}

struct NodeSpec {
    std::vector<std::string> kinds = {};
    // The node-valued property of the parent it stands for, as a query.
    std::string property = "";
    std::vector<Query> queries = {};
    std::optional<std::string> action = std::nullopt;
    std::optional<std::string> guard = std::nullopt;
    std::optional<std::string> third = std::nullopt;
    bool all = false;
    // 6 when "all" is set, else 5.
    int version = 0;
};

inline std::string node(const NodeSpec& spec) {
    const int v = spec.version != 0 ? spec.version : spec.all ? 6 : 5;
    std::string out = component("NodeComponent") + version(v) + parentPart(spec.action, spec.guard);
    if (v == 6)
        out += boolean(spec.all);
    out += boolean(spec.third.has_value()) + spec.third.value_or("");
    out += utf(spec.property) + integer(int(spec.kinds.size()));
    for (const std::string& kind : spec.kinds)
        out += utf(kind);
    return out + queries(spec.queries);
}

inline std::string output(const std::string& text, int v = 3) {
    std::string out = component("OutputComponent") + version(v);
    if (v > 3)
        return out;
    return v < 3 ? out + rulePart() : out + rulePart() + utf(text);
}

inline std::string collector(const std::vector<Query>& counts,
                             const std::optional<std::string>& action = std::nullopt,
                             const std::optional<std::string>& guard = std::nullopt, int v = 1) {
    return component("CollectorComponent") + version(v) + parentPart(action, guard) +
           queries(counts);
}

inline std::string text(const std::string& property, const std::string& pattern, bool flag = true,
                        int v = 1) {
    std::string out = component("StringComponent") + version(v) + propertyPart(property);
    return v != 1 ? out : out + utf(pattern) + boolean(flag);
}

inline std::string number(const std::string& property, const std::string& expressionRecord,
                          int v = 2, bool present = true) {
    std::string out = component("NumberComponent") + version(v) + propertyPart(property);
    if (v != 2)
        return out;
    return present ? out + boolean(true) + expressionRecord : out + boolean(false);
}

inline std::string truth(const std::string& property, bool value, int v = 1) {
    std::string out = component("BooleanComponent") + version(v) + propertyPart(property);
    return v != 1 ? out : out + boolean(value);
}

inline std::string choice(const std::string& property, const std::vector<std::string>& choices,
                          int v = 1) {
    std::string out = component("ChoiceComponent") + version(v) + propertyPart(property);
    if (v != 1)
        return out;
    out += integer(int(choices.size()));
    for (const std::string& c : choices)
        out += utf(c);
    return out;
}

// A whole rule file.
struct RuleSpec {
    std::vector<std::pair<std::string, std::string>> headers = {};
    std::optional<std::string> root = std::nullopt;
    int version = 2;
};

inline std::string rule(const RuleSpec& spec) {
    std::string out = version(spec.version);
    if (spec.version == 2) {
        out += integer(int(spec.headers.size()));
        for (const auto& [key, valueText] : spec.headers)
            out += utf(key) + utf(valueText);
    }
    return out + utf("") + utf("") + integer(0) + integer(0) + boolean(spec.root.has_value()) +
           spec.root.value_or("");
}

// A version-2 rule with the usual headers.
inline std::string rule(const std::string& root, const std::string& item = "U1") {
    return rule(RuleSpec{{{"id", item}, {"Hdr", "User rule " + item}, {"Sev", "Violation"}}, root});
}

} // namespace rulewriter
