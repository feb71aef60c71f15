/*
 * Splits command lines into arguments and joins arguments back into text by the C run-time quoting
 * rules. Strings and response files are turned into streams, from which readArgument takes one
 * argument at a time and appends it to arguments_. The first word of a whole command line goes
 * through readProgramName instead, where backslashes are ordinary characters. quoteArgument writes
 * what readArgument undoes, so the two must change together. Reading adds to the list and does not
 * clear it first.
 */
#include "support/Argv.h"

#include "support/Files.h"

#include <sstream>

namespace {

bool isWhiteSpace(int c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// Skips white space; false when nothing follows it.
bool skipWhiteSpace(std::istream& in) {
    for (;;) {
        int c = in.peek();
        if (c == std::char_traits<char>::eof())
            return false;
        if (!isWhiteSpace(c))
            return true;
        in.get();
    }
}

} // namespace

std::string ArgvBase::quoteArgument(const std::string& text) {
    // The empty text needs quotes, or it would vanish between two blanks. Backslashes alone need
    // none, since they are special only before a double quote.
    bool plain = !text.empty();
    for (char c : text)
        if (c == '"' || isWhiteSpace(static_cast<unsigned char>(c)))
            plain = false;
    if (plain)
        return text;
    std::string quoted = "\"";
    std::size_t backslashes = 0;
    for (char c : text) {
        if (c == '\\') {
            ++backslashes;
            continue;
        }
        // A run of n backslashes before a quote becomes 2n + 1: one backslash and a quote are
        // written as three backslashes and a quote, which readArgument halves to one backslash and
        // a literal quote.
        if (c == '"')
            quoted.append(2 * backslashes + 1, '\\');
        else
            quoted.append(backslashes, '\\');
        backslashes = 0;
        quoted += c;
    }
    // Before the closing quote a run counts double.
    quoted.append(2 * backslashes, '\\');
    return quoted + "\"";
}

bool ArgvBase::readArgument(std::istream& in) {
    if (!skipWhiteSpace(in))
        return false;
    const int eof = std::char_traits<char>::eof();
    std::string argument;
    bool quoted = false;
    for (;;) {
        std::size_t backslashes = 0;
        while (in.peek() == '\\') {
            in.get();
            ++backslashes;
        }
        int c = in.peek();
        if (c == '"') {
            in.get();
            argument.append(backslashes / 2, '\\');
            // An odd run escapes the quote: three backslashes give one backslash and a literal
            // quote, while two give one backslash and a quote that opens or closes.
            if (backslashes % 2 == 1) {
                argument += '"';
                continue;
            }
            // A doubled quote inside quotes adds one quote and also ends the quoted part, because
            // the toggle below still runs.
            if (quoted && in.peek() == '"') {
                in.get();
                argument += '"';
            }
            quoted = !quoted;
            continue;
        }
        argument.append(backslashes, '\\');
        // The end of the input finishes the argument even inside open quotes.
        if (c == eof)
            break;
        in.get();
        if (isWhiteSpace(c) && !quoted)
            break;
        argument += static_cast<char>(c);
    }
    // Reached with an empty string for a bare pair of quotes, which counts as an argument.
    arguments_.push_back(argument);
    return true;
}

bool ArgvBase::readProgramName(std::istream& in) {
    if (!skipWhiteSpace(in))
        return false;
    const int eof = std::char_traits<char>::eof();
    std::string name;
    // The closing quote is consumed and the name ends there, so text directly behind it starts the
    // next argument.
    if (in.peek() == '"') {
        in.get();
        for (int c = in.get(); c != eof && c != '"'; c = in.get())
            name += static_cast<char>(c);
    } else {
        for (int c = in.peek(); c != eof && !isWhiteSpace(c); c = in.peek())
            name += static_cast<char>(in.get());
    }
    arguments_.push_back(name);
    return true;
}

Argv::Argv(const char* const* argv) {
    for (; argv != nullptr && *argv != nullptr; ++argv)
        arguments_.push_back(*argv);
}

Argv::Argv(const std::string& commandLine) {
    parseCommandLine(commandLine);
}

void Argv::readAll(std::istream& in) {
    while (readArgument(in)) {
    }
}

void Argv::readCommandLine(std::istream& in) {
    // The result can be ignored: when only white space is left, readAll finds nothing either.
    readProgramName(in);
    readAll(in);
}

void Argv::parseCommandLine(const std::string& commandLine) {
    std::istringstream in(commandLine);
    readCommandLine(in);
}

void Argv::parseArguments(const std::string& arguments) {
    std::istringstream in(arguments);
    readAll(in);
}

bool Argv::readResponseFile(const std::string& path) {
    std::FILE* file = openFileForReading(path);
    if (file == nullptr)
        return false;
    std::string text;
    std::string line;
    while (readTextLine(file, line)) {
        text += line;
        text += '\n';
    }
    std::fclose(file);
    // The lines are parsed as one text, so a line end separates arguments like a blank, but a
    // quoted argument may run over several lines.
    parseArguments(text);
    return true;
}

std::string Argv::toString() const {
    std::string text;
    for (std::size_t i = 0; i < arguments_.size(); ++i) {
        if (i > 0)
            text += ' ';
        text += quoteArgument(arguments_[i]);
    }
    return text;
}

std::string Argv::toCommandLine() const {
    if (arguments_.empty())
        return std::string();
    // The program name is not escaped, because readProgramName would keep added backslashes as
    // part of it.
    std::string text = "\"" + arguments_.front() + "\"";
    for (std::size_t i = 1; i < arguments_.size(); ++i)
        text += " " + quoteArgument(arguments_[i]);
    return text;
}
