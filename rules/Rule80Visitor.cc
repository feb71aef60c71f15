#include "rules/Rule80Visitor.h"

#include "frontend/javanode.h"
#include "support/Files.h"

#include <cstdio>
#include <string_view>

namespace {

// The first line of the file that holds the text "java.lang", counting lines
// as the lexer does (CR, LF and CR LF each end one); the file's last line
// when no line holds it; 1 when the file is empty or cannot be read.
int firstLineNamingJavaLang(const std::string& fileName) {
    static constexpr std::string_view wanted = "java.lang";
    std::FILE* file = openFileForReading(fileName, "rb");
    if (file == nullptr)
        return 1;
    // The text holds no line end, so a match lies within one line; its
    // first letter occurs in it only once, so a failed match starts again
    // at that letter or before the next.
    int line = 1;
    int lastLine = 1;
    bool afterReturn = false;
    std::size_t matched = 0;
    char buffer[65536];
    std::size_t count;
    while ((count = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
        for (std::size_t i = 0; i < count; ++i) {
            const char c = buffer[i];
            // The LF of a CR LF belongs to the line the CR ended.
            if (c == '\n' && afterReturn) {
                afterReturn = false;
                continue;
            }
            afterReturn = c == '\r';
            lastLine = line;
            if (c == '\n' || c == '\r') {
                ++line;
                matched = 0;
                continue;
            }
            if (c == wanted[matched])
                ++matched;
            else
                matched = c == wanted[0] ? 1 : 0;
            if (matched == wanted.size()) {
                std::fclose(file);
                return line;
            }
        }
    }
    std::fclose(file);
    return lastLine;
}

} // namespace

Rule80Visitor::Rule80Visitor(std::string fileName, JavaMessageStrategy& channel,
                             const SuppressList& suppressions, bool numericSeverity)
    : RuleVisitor(std::move(fileName), channel, suppressions, numericSeverity) {
    description("Don't explicitly import package java.lang");
    ruleNumber("59");
    severity("I");
}

// Only the file's imports are examined.
void Rule80Visitor::visitLocalClass(LocalClass*) {}

void Rule80Visitor::visitImportDecl(ImportDecl* decl) {
    const std::string name = decl->getID() == nullptr ? "" : sourceText(decl->getID()->text());
    const std::string_view text(name);
    // java.lang.ref and java.lang.reflect must be imported.
    if (text.starts_with("java.lang.ref") || !text.starts_with("java.lang"))
        return;
    warningAt(SourceInfo(fileName(), reportLine()), "Remove import statement for \"" + name + "\"");
}

int Rule80Visitor::reportLine() {
    if (line_ == 0)
        line_ = firstLineNamingJavaLang(fileName());
    return line_;
}
