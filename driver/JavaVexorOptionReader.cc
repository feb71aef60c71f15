/*
 * Turns an option key and its words into a change of the driver's options record. A call first
 * passes a filter on the tool name, then a chain of exact comparisons on the key, which stores
 * text, sets a switch, parses a number, inserts into a set or fills a naming list. Suppressions go
 * to the record's global list, singly from the words or in bulk from a file read during the call.
 * A later plain value replaces an earlier one, while sets and suppressions collect, and a key that
 * matches nothing is dropped without a message.
 */
#include "driver/JavaVexorOptionReader.h"

#include "driver/JavaVexorOptions.h"
#include "support/Files.h"

#include <cstdio>

namespace {

void reportBadSetting() {
    std::fputs("error in suppressions, check the lintara for java registry settings\n", stderr);
}

// "on", "true" and "yes" set the option, "off", "false" and "no" clear it,
// letter case aside; any other word leaves it and is reported.
void setBoolean(bool& option, const std::string& word) {
    for (const char* on : {"on", "true", "yes"})
        if (equalsIgnoreCase(word, on)) {
            option = true;
            return;
        }
    for (const char* off : {"off", "false", "no"})
        if (equalsIgnoreCase(word, off)) {
            option = false;
            return;
        }
    reportBadSetting();
}

std::string firstOrEmpty(const std::vector<std::string>& words) {
    return words.empty() ? std::string() : words[0];
}

// The blank depends on the text so far, not on the position: leading empty words leave no blank,
// while "a", "", "b" gives two blanks between the letters.
std::string joined(const std::vector<std::string>& words) {
    std::string text;
    for (const std::string& word : words) {
        if (!text.empty())
            text += ' ';
        text += word;
    }
    return text;
}

} // namespace

// Only the address of the record is kept, so the record must outlive the reader.
JavaVexorOptionReader::JavaVexorOptionReader(JavaVexorOptions& options)
    : OptionReader("LintaraJava"), options_(&options) {}

JavaVexorOptionReader::~JavaVexorOptionReader() = default;

void JavaVexorOptionReader::option(const std::string& tool, const std::string& name,
                                   const std::vector<std::string>& words) {
    JavaVexorOptions& o = *options_;
    const bool reportKey =
        name == "reportfile" || name == "reportbanner" || name == "reportoverwrite";
    if (tool != "lintarajava" && !(tool.empty() && reportKey))
        return;
    const bool hasWord = !words.empty();
    const std::string word = firstOrEmpty(words);

    // There is no check for a word here, so the key alone stores an empty name; "usingide" and
    // "classpath" behave the same way.
    if (name == "reportfile")
        o.reportFile = word;
    else if (name == "reportbanner") {
        if (hasWord)
            setBoolean(o.reportBanner, word);
    } else if (name == "reportoverwrite") {
        if (hasWord)
            setBoolean(o.reportOverwrite, word);
    } else if (name == "analyzeonly") {
        if (hasWord)
            setBoolean(o.analyzeOnly, word);
    } else if (name == "compiler") {
        if (hasWord)
            o.compiler = word;
    } else if (name == "compileracronym") {
        if (hasWord)
            o.compilerAcronym = word;
    } else if (name == "compilerflags") {
        if (hasWord)
            o.compilerFlags = word;
    } else if (name == "errorformat") {
        if (hasWord)
            o.errorFormat = word;
    } else if (name == "loadclassfiles") {
        if (hasWord)
            setBoolean(o.loadClassFiles, word);
    } else if (name == "summaryreport") {
        if (hasWord)
            setBoolean(o.summaryReport, word);
    } else if (name == "verbosity") {
        // Text that does not start with a number gives 0 and so still overwrites the level: "3x"
        // stores 3, "high" stores 0.
        if (hasWord)
            o.verbosity = leadingDecimalNumber(word);
    } else if (name == "javadoc") {
        if (hasWord)
            setBoolean(o.javadoc, word);
    } else if (name == "usingide") {
        o.usingIde = word;
    } else if (name == "suppressparserwarnings") {
        if (hasWord)
            setBoolean(o.suppressParserWarnings, word);
    } else if (name == "classpath") {
        o.classPath = word;
    } else if (name == "globalsuppressions") {
        // A file name with blanks arrives as several words and is put together again with single
        // blanks. The file is read at once, so its entries land between those of the suppress
        // options before and after it.
        if (hasWord)
            o.readGlobalSuppressions(joined(words));
    } else if (name == "patchlevel") {
        if (words.size() == 3)
            o.patchLevel = words[0] + " " + words[1] + " " + words[2];
    } else if (name == "suppress" || name == "unsuppress") {
        suppression(name == "unsuppress", words);
    } else if (name == "suppressfile") {
        if (hasWord)
            o.suppressFile.insert(word);
    } else if (name == "suppresspackage") {
        if (hasWord) {
            std::string package = word;
            for (char& c : package)
                if (c == '.')
                    c = '\\';
            o.suppressPackage.insert(package);
        }
    } else if (name == "suppresswarning") {
        if (hasWord)
            o.suppressWarning.insert(word);
    } else if (name == "tempdirectory") {
        if (hasWord)
            o.tempDirectory = word;
    } else if (name == "architecturename") {
        if (hasWord)
            o.architectureName = word;
    } else if (name == "installdir") {
        if (hasWord)
            o.installDir = word;
    } else if (std::vector<std::string>* list = o.naming.listFor(name)) {
        *list = words;
    }
}

// Builds one entry from key and pattern pairs and adds it to the global list. No words at all, or
// "all" as the first word, leaves the four patterns at "*"; words after "all" are not looked at.
void JavaVexorOptionReader::suppression(bool unsuppress, const std::vector<std::string>& words) {
    std::string item = "*", file = "*", className = "*", type = "*";
    if (!words.empty() && words[0] != "all") {
        // Pairs need an even count. With "item 12 file" the last key has no pattern, and nothing
        // is added, not even the complete pair. The check also keeps words[i + 1] below within
        // range.
        if (words.size() % 2 != 0) {
            reportBadSetting();
            return;
        }
        for (std::size_t i = 0; i < words.size(); i += 2) {
            const std::string& key = words[i];
            const std::string& pattern = words[i + 1];
            if (key == "item")
                item = pattern;
            else if (key == "file")
                file = pattern;
            else if (key == "class")
                className = pattern;
            else if (key == "type")
                type = pattern;
            else {
                // An unknown key discards the patterns read so far and turns the entry into an
                // unsuppression, which is still added after the loop. Pairs that follow fill their
                // fields again: "colour red item 12" ends with item 12 and "*" for the rest.
                unsuppress = true;
                item = file = className = type = "*";
                reportBadSetting();
            }
        }
    }
    // The four patterns are all strings, so the compiler would not notice two of them swapped; the
    // order is item, file, class, type.
    options_->globalSuppressions.add(item, unsuppress, file, className, type);
}
