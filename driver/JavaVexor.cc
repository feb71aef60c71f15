/*
 * Prepares a checking run, closes it and passes the sources on to the compiler. The constructor
 * registers the option names, readOptions fills the options and collects the source files, and
 * setOutputDevice uses those options to choose where reports go, so the calls must come in that
 * order. endRun puts a report file in its place and turns lost output into a false result. javac
 * joins the compiler, its arguments and the same source list into one shell command. Some
 * outcomes, such as printing the usage or failing to open the report file, end the process instead
 * of returning to the host.
 */
#include "driver/JavaVexor.h"

#include "driver/JavaVexorOptionReader.h"
#include "driver/MessageFormat.h"
#include "driver/MessageStrategy.h"
#include "driver/OstrelStrategy.h"
#include "driver/options.h"
#include "platform/Process.h"
#include "rules/RuleVisitor.h"
#include "support/Files.h"
#include "support/Signals.h"
#include "support/binmem_t.h"
#include "support/version.h"

#include <iostream>

namespace {

// The names the driver takes options for, with their flag (1: the value is
// normalised like a name). The value of "globalsuppressions" names a file,
// so it is kept as given: lowered and stripped of '-' and '_' it would name
// another file.
struct DriverOption {
    const char* name;
    int flag;
};
// Patterns, class paths and suppressed names have flag 0 because case, '-' and '_' matter in them:
// normalised, the pattern ^[A-Z][a-z_]*$ would turn into ^[az][az]*$.
const DriverOption driverOptions[] = {
    {"analyzeonly", 1},
    {"loadclassfiles", 1},
    {"suppressfile", 0},
    {"suppresspackage", 0},
    {"suppressparserwarnings", 1},
    {"classpath", 0},
    {"globalsuppressions", 0},
    {"ide", 1},
    {"usingide", 1},
    {"verbosity", 1},
    {"classnameregexp", 0},
    {"instancevariableregexp", 0},
    {"classvariableregexp", 0},
    {"methodregexp", 0},
    {"classmethodregexp", 0},
    {"localvariableregexp", 0},
    {"interfaceregexp", 0},
    {"methodparameterregexp", 0},
    {"exceptionregexp", 0},
    {"javadoc", 1},
    {"summaryreport", 1},
};

// A word of the compiler command that comes from a file name or an argument:
// quoted for the shell unless every character is one that the shell takes
// literally, so that no name can change what the command does.
std::string shellWord(const std::string& word) {
    static const char plain[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"
                                "_./:=+,@%-";
    // An empty word has to be quoted too, as '' in the command; left bare it would vanish and the
    // argument would be lost.
    if (!word.empty() && word.find_first_not_of(plain) == std::string::npos)
        return word;
    // Inside single quotes the shell takes everything literally except the quote itself. Each
    // quote in the word therefore closes the quoted part, adds an escaped quote and opens a new
    // part: it's.java becomes 'it'\''s.java'.
    std::string quoted = "'";
    for (char c : word) {
        if (c == '\'')
            quoted += "'\\''";
        else
            quoted += c;
    }
    return quoted + "'";
}

} // namespace

// The member argc is bound to the host's own variable, so that variable must outlive this object,
// and the host sees the count change when options are taken out.
JavaVexor::JavaVexor(int& argc, char** argv, bool fromVisualCafe)
    : argc(argc), argv(argv), fromVisualCafe(fromVisualCafe) {
    binmem_init();
    for (const DriverOption& option : driverOptions)
        registerOption(option.name, option.flag);
}

// A report file not yet put in its place (a run that did not end) leaves the
// old one as it was.
JavaVexor::~JavaVexor() = default;

// Off sets the system's default action; a handler that the host had installed before is not
// brought back.
void JavaVexor::trapSignal(bool on) {
    for (int signal : trappedSignals())
        set_signal_handler(signal, on ? exitOnSignal : defaultSignalAction());
}

void JavaVexor::readOptions() {
    setProductRegistryKey(std::string("SoftWare\\Torvane\\Lintara for Java\\") +
                          version_java_product());
    setOptionCompilerName("javac");
    {
        JavaVexorOptionReader reader(options);
        addToolAlias("ostrel");
        registerOstrelOptions();
        reader.read(argc, argv);
    }
    // The count includes the program name and is looked at after read has removed the options, so
    // a command line holding nothing but "-Zoi" and its value also ends in the banner.
    if (argc < 2) {
        printBanner();
        platformExit(0);
    }
    if (std::string(argv[1]) == "--") {
        printUsage();
        platformExit(0);
    }
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        // With "-classpath lib A.java" the list gets A.java alone. If the option is the last
        // argument, the extra step simply ends the loop.
        if (argument == "-classpath" || argument == "-bootclasspath") {
            // Its value is a class path for the compiler, not a source.
            ++i;
            continue;
        }
        if (argument.empty() || argument[0] != '-')
            sourceFiles.push_back(argument);
    }
}

void JavaVexor::printBanner() const {
    std::cerr << "Lintara for Java " << version_java_product() << " (" << options.patchLevel
              << ") \n"
              << "Copyright (c) Torvane. All rights reserved.\n";
    printSupportBanner(std::cerr);
    // argv[0] may be null when the host passes no arguments at all; an empty name then takes its
    // place.
    std::cerr << "For more info, type \"" << baseName(argv[0] != nullptr ? argv[0] : "")
              << " --\"\n";
    std::cerr.flush();
}

void JavaVexor::printUsage() const {
    std::cerr << "Usage: " << baseName(argv[0] != nullptr ? argv[0] : "") << " [options] ...\n"
              << "    -classpath string    Paths to search in addition to CLASSPATH\n"
              << "    -Zoi option          Use given option for customization\n"
              << "    -Zop file            Use given file for customization\n"
              << "    -Zvm                 Verbose mode\n";
    std::cerr.flush();
}

void JavaVexor::setOutputDevice() {
    const std::string& device = options.reportFile;
    // Checked before anything is opened, so a refused device leaves no report file behind.
    if (device != "ostrel" && fromVisualCafe) {
        // A console has no message box: its text goes to standard error.
        std::cerr << "Lintara For Java: When running Lintara For Java from Visual Cafe you must "
                     "send your report to Ostrel.  See the Lintara For Java Control Panel to set "
                     "this option"
                  << std::endl;
        platformExit(0);
    }
    CountedRef<MessageFormat> ruleLayout = makeRuleLayout(options.usingIde);
    std::ostream* stream = nullptr;
    if (device == "ostrel") {
        // On this path stream and reportStream stay null, so endRun has no stream error to ask
        // about.
        mainStrategy = std::make_unique<OstrelStrategy>(toolName, "", 10, argc, argv);
        numericSeverity = false;
    } else if (device == "stdout") {
        stream = &std::cout;
    } else if (device == "stderr") {
        stream = &std::cerr;
    } else {
        // Reports that cannot reach their file are not quietly lost.
        std::string reason;
        // A null result means failure, with the cause in reason. Stopping here spares the user a
        // whole run whose report has nowhere to go.
        reportFile = ReportFile::open(device, options.reportOverwrite, reason);
        if (!reportFile) {
            std::cerr << "Unable to open report file " << device << ": " << reason << std::endl;
            platformExit(1);
        }
        // The strategy gets a plain pointer to a stream that reportFile owns. reportFile is
        // declared before mainStrategy in the class, so it is destroyed after it.
        stream = reportFile.get();
        if (options.reportBanner)
            std::cerr << "** " << toolName << " messages will be written to " << device << " **"
                      << std::endl;
    }
    if (stream != nullptr) {
        auto strategy = std::make_unique<StreamStrategy>(stream, ruleLayout);
        // Taken before the move, which hands over ownership but leaves the object at the same
        // address. mainStrategy remains the owner.
        reportStream = strategy.get();
        mainStrategy = std::move(strategy);
    }
    errorStrategy = std::make_unique<StreamStrategy>(&std::cerr, makeParserLayout());
    summaryStrategy = std::make_unique<StreamStrategy>(&std::cerr, makeSummaryLayout());
}

std::string JavaVexor::compilerCommand() const {
    std::string command = options.compiler;
    for (const std::string& argument : compilerArgs)
        command += " " + shellWord(argument);
    command += " " + options.compilerFlags + " ";
    for (std::size_t i = 0; i < sourceFiles.size(); ++i) {
        if (i > 0)
            command += ' ';
        command += shellWord(sourceFiles[i]);
    }
    return command;
}

void JavaVexor::javac() {
    if (!options.analyzeOnly) {
        const std::string command = compilerCommand();
        if (verbosity >= 1)
            std::cerr << "sending to Compiler:\n" << command << std::endl;
        runShell(command);
    }
    sleepSeconds(1);
}

// The report file is committed even when checked is false, so whatever was reported before the
// failure still reaches the user.
bool JavaVexor::endRun(bool checked) {
    bool written = true;
    if (reportFile) {
        std::string reason;
        if (!reportFile->commit(reason)) {
            std::cerr << "Unable to write report file " << options.reportFile << ": " << reason
                      << std::endl;
            written = false;
        }
    } else if (reportStream != nullptr) {
        // Reached for standard output and standard error; for a file, the result of commit
        // decides. Zero means that no write failed.
        if (int error = reportStream->writeError()) {
            std::cerr << "Unable to write the report to "
                      << (options.reportFile == "stdout" ? "standard output" : "standard error")
                      << ": " << systemErrorText(error) << std::endl;
            written = false;
        }
    }
    // Called on its own line, not inside the final condition, so that it runs even after an
    // earlier failure.
    if (!resultsFileWritten())
        written = false;
    return checked && written;
}

// The separator is put between entries, not before the first: "a" and then "b" give "a;b".
void JavaVexor::appendClassPath(const std::string& entry) {
    if (!classPath.empty())
        classPath += ';';
    classPath += entry;
}
