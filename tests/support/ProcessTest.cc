/*
 * Runs real children, pipes and files through the process, pipe and descriptor classes and
 * compares what comes back with fixed results. Most children are `sh -c` with a short script,
 * whose exit code, signal or output is then checked. A pipe reads as ended once its last write end
 * is closed, so a test that reads to the end also closes the write ends held by this process.
 * Failures are checked by exception type and by the call name the exception carries, which is a
 * Windows API name such as CreateFileA.
 */
#include "support/Process.h"
#include "support/Exception.h"
#include "support/Pipe.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <thread>

namespace fs = std::filesystem;

namespace {
// The script is one argument of its own, so sh gets its spaces, quotes and dollar signs just as
// written.
Argv shell(const std::string& script) {
    Argv argv;
    argv.push_back("sh");
    argv.push_back("-c");
    argv.push_back(script);
    return argv;
}

// Everything up to the end of the pipe.
std::string readAll(FileDescriptor& fd) {
    std::string text;
    char piece[256];
    // A read of 0 bytes means the end and stops the loop. A piece may be shorter than the buffer,
    // so n and not the buffer's size is appended.
    while (std::size_t n = fd.read(piece, sizeof piece))
        text.append(piece, n);
    return text;
}

// Takes a temporary. Inside, fd has a name and is an lvalue, so the call goes to the overload
// above and does not recurse.
std::string readAll(FileDescriptor&& fd) {
    return readAll(fd);
}

// E is given by the caller and F deduced. An exception of a type other than E or its subclasses
// passes through to the test framework, so a test checks the type as well as the name.
template <class E, class F>
std::string thrownCall(F call) {
    try {
        call();
    } catch (const E& e) {
        return e.callName();
    }
    // Returned rather than reported here, so that a missing exception shows up as a mismatch in
    // the caller's comparison.
    return "nothing thrown";
}
} // namespace

TEST(ProcessTest, ExitCodesAndSignals) {
    // A child ended by signal n is expected to report base + n: the script that sends itself KILL,
    // signal 9, gives base + 9. In the scripts $$ is the shell's own process id.
    const unsigned long base = ProcessBase::signalledBase;
    struct Case {
        std::string script;
        bool signalled;
        unsigned long exitCode;
    } cases[] = {
        {"exit 0", false, 0},
        {"exit 3", false, 3},
        {"exit 255", false, 255},
        {"kill -KILL $$", true, base + 9},
        {"kill -TERM $$", true, base + 15},
        {"kill -SEGV $$", true, base + 11},
    };
    for (const Case& c : cases) {
        Process child(shell(c.script));
        // Holds even when the script has already ended, because the code stays stillActive until a
        // wait or poll has collected the child.
        EXPECT_EQ(child.exitCode(), ProcessBase::stillActive) << c.script;
        child.wait();
        EXPECT_TRUE(child.finished()) << c.script;
        EXPECT_FALSE(child.running()) << c.script;
        EXPECT_EQ(child.exitCode(), c.exitCode) << c.script;
        EXPECT_EQ(child.signalled(), c.signalled) << c.script;
        EXPECT_EQ(child.exited(), !c.signalled) << c.script;
        // Zero after a normal exit, whatever its code: "exit 3" gives exitCode 3 and
        // terminationCode 0, while a signalled child gives the same number for both.
        EXPECT_EQ(child.terminationCode(), c.signalled ? c.exitCode : 0) << c.script;
        EXPECT_EQ(Process::run(shell(c.script)), c.exitCode) << c.script;
    }
}

TEST(ProcessTest, PollDoesNotWaitAndKillEnds) {
    // exec puts sleep in the shell's place, so the kill reaches the sleeper itself and leaves no
    // second process behind.
    Process child(shell("exec sleep 30"));
    child.poll();
    EXPECT_TRUE(child.running());
    EXPECT_FALSE(child.finished());
    child.kill();
    child.wait();
    EXPECT_EQ(child.exitCode(), ProcessBase::signalledBase + 9);
    // Once it has ended, nothing is sent to its number again.
    child.kill();
    child.interrupt();
    child.stop(Timeout::fromMilliseconds(1));
}

TEST(ProcessTest, StopEndsAChildThatIgnoresItsSignals) {
    for (bool ignores : {false, true}) {
        Pipe ready;
        // The echo comes after the trap, so once the line has been read the signals are known to
        // be ignored. Ignored signals stay ignored across exec, which makes sleep deaf as well.
        NewProcessArgs args(
            shell(std::string(ignores ? "trap '' INT TERM; " : "") + "echo ready; exec sleep 30"));
        // With a process group of its own, a signal sent to the child's group cannot reach the
        // test program.
        args.setStandardOutput(ready.writeEnd()).setNewProcessGroup(true);
        Process child(args);
        // Were this copy left open, the read below would hang instead of reporting the end if the
        // child died before its echo.
        ready.writeEnd().close();
        FileDescriptor end = ready.readEnd();
        // Exactly "ready" and its newline; no terminating zero is stored.
        char line[6];
        ASSERT_EQ(end.read(line, sizeof line), sizeof line);
        child.stop(Timeout::fromMilliseconds(100));
        EXPECT_TRUE(child.signalled());
        // A child that listens ends by the interrupt or the request to
        // terminate (the interrupt may be ignored where the test runs); a
        // deaf one is killed.
        if (ignores) {
            EXPECT_EQ(child.exitCode(), ProcessBase::signalledBase + 9);
        } else {
            EXPECT_TRUE(child.exitCode() == ProcessBase::signalledBase + 2 ||
                        child.exitCode() == ProcessBase::signalledBase + 15)
                << child.exitCode();
        }
        end.close();
    }
}

TEST(ProcessTest, ChildStreamsThroughAPipe) {
    Pipe output;
    // The order is fixed: the child writes to both streams, then blocks in read until the parent
    // sends a line. read strips the newline, so the last printf gives "back" alone.
    NewProcessArgs args(shell("printf 'to out'; printf 'to err' >&2; read line; printf \"$line\""));
    Pipe input;
    args.setStandardOutput(output.writeEnd())
        .setStandardError(output.writeEnd())
        .setStandardInput(input.readEnd());
    Process child(args);
    // The child has its own copy by now. While this one is open the parent counts as a writer too,
    // and readAll would never see the end.
    output.writeEnd().close();
    input.readEnd().close();
    FileDescriptor in = input.writeEnd();
    EXPECT_TRUE(in.write("back\n", 5));
    in.close();
    FileDescriptor out = output.readEnd();
    EXPECT_EQ(readAll(out), "to outto errback");
    EXPECT_TRUE(out.eof());
    out.close();
    child.wait();
    EXPECT_EQ(child.exitCode(), 0u);
}

// A megabyte through a pipe arrives whole: every write goes out in full.
TEST(ProcessTest, WriteSendsEveryByte) {
    Pipe pipe;
    // One MiB is more than a pipe holds by default on Linux, so the write must stop and resume.
    // That is also why the reader needs its own thread: without it the write would never finish.
    std::string sent(1 << 20, 'x');
    // Marks spread through the x's make a lost or shifted piece visible. The second falls on byte
    // 4093, and 4093 % 26 is 11, so it is 'l'.
    for (std::size_t i = 0; i < sent.size(); i += 4093)
        sent[i] = static_cast<char>('a' + i % 26);
    std::string received;
    std::thread reader([&] { received = readAll(pipe.readEnd()); });
    FileDescriptor in = pipe.writeEnd();
    EXPECT_TRUE(in.write(sent.data(), sent.size()));
    // Ends the reader's loop, so it must come before the join, which would otherwise wait for
    // good.
    in.close();
    reader.join();
    pipe.readEnd().close();
    EXPECT_EQ(received, sent);
}

// A pipe whose reader has gone fails the write; the process goes on.
TEST(ProcessTest, WritingToAPipeWithoutReaderThrows) {
    Pipe pipe;
    pipe.readEnd().close();
    FileDescriptor in = pipe.writeEnd();
    // Tries a single byte and a size no pipe takes at once. Such a write raises SIGPIPE, whose
    // default action would end the test program. The temporary string lives until the write has
    // returned.
    for (std::size_t size : {std::size_t(1), std::size_t(1) << 20})
        EXPECT_EQ(thrownCall<IOException>([&] { in.write(std::string(size, 'x').data(), size); }),
                  "WriteFile");
    in.close();
    // The next pipe works as before.
    Pipe next;
    FileDescriptor out = next.writeEnd();
    EXPECT_TRUE(out.write("ok", 2));
    out.close();
    FileDescriptor back = next.readEnd();
    EXPECT_EQ(readAll(back), "ok");
    back.close();
}

TEST(ProcessTest, RunCapturingOutput) {
    TempDir temp;
    // Points temporary files at a fresh directory, so the place of the output file can be checked
    // below.
    ScopedEnv tmpdir("TMPDIR", temp.path().c_str());
    unsigned long code = 0;
    const std::string file =
        Process::runCapturingOutput(shell("echo out; echo err >&2; exit 4"), code);
    EXPECT_EQ(code, 4u);
    EXPECT_EQ(fs::path(file).parent_path(), fs::path(temp.path()));
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    // Both streams go to one file, so the text stands in the order in which the script wrote it.
    EXPECT_EQ(fileContents(file), "out\nerr\n");
}

TEST(ProcessTest, FailuresThrowWithTheCallsName) {
    TempDir dir;
    const std::string existing = dir.write("there.txt", "old");
    EXPECT_EQ(thrownCall<SysException>([] { Process("no-such-program-here"); }), "CreateProcessA");
    EXPECT_EQ(thrownCall<IOException>([&] {
                  // Create with exclusive demands a new file, so an existing one is an error and
                  // is not opened.
                  FileDescriptor::open(existing, OpenArgs().setCreate(true).setExclusive(true));
              }),
              "CreateFileA");
    EXPECT_EQ(thrownCall<IOException>([&] { FileDescriptor::open(dir.file("missing")); }),
              "CreateFileA");
    EXPECT_EQ(thrownCall<IOException>([&] { FileDescriptor::open(dir.path()); }), "CreateFileA");
    EXPECT_EQ(thrownCall<IOException>([] {
                  char byte;
                  FileDescriptor(-1).read(&byte, 1);
              }),
              "ReadFile");
    // A process is not its own child, so the wait has to fail rather than block for ever.
    EXPECT_EQ(thrownCall<SysException>([] { Process::current().wait(); }), "WaitForSingleObject");
}

TEST(ProcessTest, OpeningFiles) {
    TempDir dir;
    const std::string path = dir.write("f.txt", "hello");
    // after is what a file holding "hello" contains once "HI" is written. Without truncation two
    // bytes are replaced, giving "HIllo"; with it only "HI" is left; appending gives "helloHI".
    struct Case {
        OpenArgs how;
        std::string after;
    } cases[] = {
        {OpenArgs(), "HIllo"},
        {OpenArgs().setTruncate(true), "HI"},
        {OpenArgs().setCreate(true), "HIllo"},
        {OpenArgs().setCreate(true).setTruncate(true), "HI"},
        {OpenArgs().setAppend(true).setAccess(1), "helloHI"},
    };
    for (const Case& c : cases) {
        dir.write("f.txt", "hello");
        FileDescriptor fd = FileDescriptor::open(path, c.how);
        EXPECT_TRUE(fd.write("HI", 2));
        fd.close();
        EXPECT_EQ(fileContents(path), c.after);
    }
    FileDescriptor fresh =
        FileDescriptor::open(dir.file("new.txt"), OpenArgs().setCreate(true).setExclusive(true));
    EXPECT_TRUE(fresh.write("abcdef", 6));
    EXPECT_EQ(fresh.tell(), 6);
    // From offset 2 the first read takes "cd" and stops at 4. Only "ef" is left, so the read of
    // eight bytes returns 2.
    fresh.seek(2);
    char two[2];
    EXPECT_EQ(fresh.read(two, 2), 2u);
    EXPECT_EQ(std::string(two, 2), "cd");
    char rest[8];
    EXPECT_EQ(fresh.read(rest, sizeof rest), 2u);
    // Reaching the last byte is not enough: eof turns true only after a read has returned 0.
    EXPECT_FALSE(fresh.eof());
    EXPECT_EQ(fresh.read(rest, sizeof rest), 0u);
    EXPECT_TRUE(fresh.eof());
    EXPECT_TRUE(fresh.isInheritable());
    fresh.setInheritable(false);
    EXPECT_FALSE(fresh.isInheritable());
    EXPECT_FALSE(fresh.isTerminal());
    FileDescriptor copy = fresh.dup();
    // The copy is inheritable although the original no longer is; the setting is not carried over.
    EXPECT_TRUE(copy.isInheritable());
    // Duplicated descriptors share one offset, which the reads above left at the end of the file.
    copy.seek(0);
    std::FILE* stream = copy.stdioFile("r");
    ASSERT_NE(stream, nullptr);
    char all[7] = {};
    EXPECT_EQ(std::fread(all, 1, 6, stream), 6u);
    EXPECT_EQ(std::string(all), "abcdef");
    std::fclose(stream);
    fresh.close();
}

TEST(ProcessTest, NamedPipes) {
    TempDir runtime;
    // Needed for the pipes to work at all: the end of this test shows that a directory its group
    // may enter is refused.
    fs::permissions(runtime.path(), fs::perms::owner_all, fs::perm_options::replace);
    ScopedEnv xdg("XDG_RUNTIME_DIR", runtime.path().c_str());
    // The client may come first: it waits for the pipe to be made.
    std::string received;
    std::thread client([&] {
        FileDescriptor fd = Pipe::openNamed("talk", 1);
        fd.write("over the pipe", 13);
        fd.close();
    });
    FileDescriptor server = Pipe::createNamed("talk");
    received = readAll(server);
    server.close();
    client.join();
    EXPECT_EQ(received, "over the pipe");
    // Connected, the name is free again.
    EXPECT_FALSE(fs::exists(runtime.file("pipe/talk")));
    EXPECT_EQ(fs::status(runtime.file("pipe")).permissions(), fs::perms::owner_all);

    // A name that is not one of this user's pipes is refused; so is a name
    // that would leave the directory.
    std::ofstream(runtime.file("pipe/plain")) << "not a pipe";
    EXPECT_EQ(thrownCall<IOException>([] { Pipe::openNamed("plain", 0); }), "WaitNamedPipe");
    EXPECT_EQ(thrownCall<IOException>([] { Pipe::createNamed("plain"); }), "CreateNamedPipeA");
    // A pipe another user made (only root can set that up here).
    const std::string theirs = runtime.file("pipe/theirs");
    // For a user who may not change owners, chown fails, run returns a nonzero code and the check
    // is skipped.
    if (Process::run(Argv("sh -c \"mkfifo " + theirs + " && chown 65534 " + theirs + "\"")) == 0) {
        EXPECT_EQ(thrownCall<IOException>([] { Pipe::openNamed("theirs", 2); }), "WaitNamedPipe");
    }
    EXPECT_EQ(thrownCall<IOException>([] { Pipe::createNamed("../escape"); }), "CreateNamedPipeA");
    EXPECT_EQ(thrownCall<IOException>([] { Pipe::openNamed("..", 0); }), "WaitNamedPipe");
    EXPECT_FALSE(fs::exists(runtime.file("escape")));

    // A runtime directory that others may enter holds no pipes.
    fs::permissions(runtime.path(), fs::perms::owner_all | fs::perms::group_exec,
                    fs::perm_options::replace);
    EXPECT_EQ(thrownCall<IOException>([] { Pipe::createNamed("late"); }), "CreateNamedPipeA");
    EXPECT_FALSE(fs::exists(runtime.file("pipe/late")));
}

// This process is seen running, and a stop that finds it still running
// ends it as a kill does.
TEST(ProcessTest, TheCurrentProcessIsRunning) {
    Process self = Process::current();
    EXPECT_TRUE(self.running());
    self.poll();
    EXPECT_FALSE(self.finished());
    EXPECT_EQ(self.exitCode(), ProcessBase::stillActive);
    EXPECT_GT(self.pid(), 0);
    self.interrupt();
    // EXPECT_EXIT runs the statement in a child process, so it is the child that ends, by a normal
    // exit with status 1 and not by a signal.
    EXPECT_EXIT(Process::current().stop(Timeout::fromMilliseconds(10)), testing::ExitedWithCode(1),
                "");
}

TEST(ProcessTest, Timeouts) {
    EXPECT_EQ(Timeout::fromSeconds(2).milliseconds(), 2000u);
    EXPECT_EQ(Timeout::fromSeconds(2), Timeout::fromMilliseconds(2000));
    // Order goes by duration and not by the unit a timeout was made from: 999 milliseconds are
    // less than one second.
    EXPECT_LT(Timeout::fromMilliseconds(999), Timeout::fromSeconds(1));
    EXPECT_GE(Timeout(5), Timeout(5));
    EXPECT_NE(Timeout(5), Timeout(6));
    EXPECT_GT(Timeout(7), Timeout(6));
    EXPECT_LE(Timeout(6), Timeout(7));
}
