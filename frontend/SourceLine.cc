#include "frontend/SourceLine.h"

#include "support/Files.h"

#include <cstdio>

namespace {
// Skips one line end after a CR: the LF of a CR LF belongs to it.
void skipLineFeedAfterReturn(std::FILE* file) {
    int c = std::getc(file);
    if (c != '\n' && c != EOF)
        std::ungetc(c, file);
}
} // namespace

bool fetchSourceLine(std::string& text, SourceInfo position) {
    std::FILE* file = openFileForReading(position.file, "rb");
    if (file == nullptr)
        return false;
    // The lexer numbers lines at every CR, LF and CR LF; a line is counted
    // the same way here, or a file with CR line ends would quote the wrong
    // text.
    int c = std::getc(file);
    for (int skip = position.line() - 1; skip > 0 && c != EOF; c = std::getc(file)) {
        if (c == '\n') {
            --skip;
        } else if (c == '\r') {
            skipLineFeedAfterReturn(file);
            --skip;
        }
    }
    if (c == EOF) {
        std::fclose(file);
        return false;
    }
    std::string line;
    for (; c != EOF && c != '\n'; c = std::getc(file)) {
        if (c == '\r') {
            // The CR of a CR LF is part of the line; a CR alone ends it.
            int next = std::getc(file);
            if (next == '\n')
                line += '\r';
            break;
        }
        line += static_cast<char>(c);
    }
    std::fclose(file);
    text.swap(line);
    return true;
}
