/*
 * Checks how errors are worded and how the process ends after them, then the exit handler table
 * and two text helpers. Paths that end the process run in a child through EXPECT_EXIT, which
 * matches the exit status and the standard error text. The handler table is shared by the whole
 * process, so each test that fills it must empty it again.
 */
#include "support/Diagnostics.h"
#include "support/Exception.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <sstream>

TEST(Exception, PrintOfRaiseExitShowsExitModule) {
    try {
        raiseExit(3);
        FAIL() << "raiseExit returned";
    } catch (const Exception& e) {
        std::ostringstream out;
        out << e;
        EXPECT_EQ(out.str(), std::string("exit.cc:112: generic exception\n") + exitModuleId + "\n");
        EXPECT_EQ(e.toString(), out.str());
    }
}

TEST(Exception, SharedErrorObjectsAndDescriptions) {
    // Asking twice for one code gives the same object, so errors can be compared by pointer.
    EXPECT_EQ(WindowsError::get(6), WindowsError::get(6));
    EXPECT_NE(WindowsError::get(6), WindowsError::get(5));
    EXPECT_EQ(CError::get(ENOENT), CError::get(ENOENT));
    IOException io("x.cc", 1, "id", "ReadFile", WindowsError::get(6));
    // The Windows text keeps its own line end in the description; the C library's text has none.
    EXPECT_EQ(io.description(), "ReadFile: The handle is invalid.\r\n");
    SysException sys("x.cc", 1, "id", "open", CError::get(ENOENT));
    EXPECT_EQ(sys.description(), std::string("open: ") + std::strerror(ENOENT));
}

TEST(ExceptionDeathTest, WindowsErrorWithoutTextEndsWithStatusOne) {
    EXPECT_EXIT(
        WindowsError::get(999999)->description(), testing::ExitedWithCode(1),
        "WindowsError.cc\\(49\\): generic exception\n.*WindowsError.cc,v .*\nPlease contact");
}

TEST(Diagnostics, ErrorfAtLayout) {
    testing::internal::CaptureStderr();
    errorf_at("RegistryKey.cc", 219, "@(#)id", "Bad root %s\n", "HKEY_X");
    std::string text = testing::internal::GetCapturedStderr();
    EXPECT_EQ(text, std::string("RegistryKey.cc(219): Bad root HKEY_X\n@(#)id\n") + supportFooter);
}

TEST(DiagnosticsDeathTest, FatalPaths) {
    // The patterns are anchored at both ends, so nothing may follow the message, not even the
    // footer that errorf_at prints.
    EXPECT_EXIT(fatalf("gone %d\n", 7), testing::ExitedWithCode(1), "^gone 7\n$");
    EXPECT_EXIT(fatalf_at("a.cc", 9, "ID", "x\n"), testing::ExitedWithCode(1),
                "^a.cc\\(9\\): x\nID\n");
}

TEST(Diagnostics, FatalErrorWritesThenThrows) {
    testing::internal::CaptureStderr();
    EXPECT_THROW(fatal_error("out of %s", "memory"), Exception);
    // The line end is added by fatal_error, as the format has none.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "out of memory\n");
}

namespace {
// Records the calls at file level, because a handler is a plain function and can capture nothing.
std::string order;
void handlerA(int) {
    order += "A";
}
void handlerB(int) {
    order += "B";
}
void handlerC(int) {
    order += "C";
}
} // namespace

TEST(ExitHandlers, CountsSlotsAndOrder) {
    ASSERT_EQ(addExitHandler(handlerA), 1);
    // Adding a handler again raises its count, so it takes as many removals as additions to drop
    // it.
    ASSERT_EQ(addExitHandler(handlerA), 1);
    removeExitHandler(handlerA); // still registered once
    ASSERT_EQ(addExitHandler(handlerB), 1);
    ASSERT_EQ(addExitHandler(handlerC), 1);
    removeExitHandler(handlerB); // C moves into B's slot
    // The last slot runs first: with A and C left, the text is "CA". The handlers run in the
    // child, so the parent must still remove its own.
    EXPECT_EXIT(
        {
            order.clear();
            runExitHandlers();
            fprintf(stderr, "%s", order.c_str());
            exit(0);
        },
        testing::ExitedWithCode(0), "^CA$");
    removeExitHandler(handlerA);
    removeExitHandler(handlerC);
}

// Each N gives a function with its own address, hence a slot of its own.
template <int N>
void slotHandler(int) {}

template <int... I>
int fillSlots(std::integer_sequence<int, I...>) {
    // Every successful add returns 1, so the sum counts the handlers accepted.
    return (addExitHandler(slotHandler<I>) + ...);
}
template <int... I>
void emptySlots(std::integer_sequence<int, I...>) {
    (removeExitHandler(slotHandler<I>), ...);
}

TEST(ExitHandlers, ThirtyThirdDistinctHandlerIsRefused) {
    // Reaching 32 needs an empty table at the start; a handler left by an earlier test would lower
    // the sum.
    EXPECT_EQ(fillSlots(std::make_integer_sequence<int, 32>()), 32);
    EXPECT_EQ(addExitHandler(handlerA), 0);
    emptySlots(std::make_integer_sequence<int, 32>());
    EXPECT_EQ(addExitHandler(handlerA), 1);
    removeExitHandler(handlerA);
}

TEST(TextHelpers, FormatWithCommas) {
    struct Case {
        int value;
        const char* text;
    } cases[] = {{0, "0"},
                 {999, "999"},
                 {-1000, "-1,000"},
                 {1234567, "1,234,567"},
                 {INT_MIN, "-2,147,483,648"},
                 {1000, "1,000"}};
    // The sign is not a digit to group, so -1000 has one comma. INT_MIN has no positive
    // counterpart in an int, which makes it the edge case for negative values.
    for (const Case& c : cases) {
        char buffer[32];
        formatWithCommas(buffer, c.value);
        EXPECT_STREQ(buffer, c.text) << c.value;
    }
}

TEST(TextHelpers, NormalizeName) {
    EXPECT_EQ(normalize_name("Report-File_Name"), "reportfilename");
    // An array, not a pointer to a literal, since the text is rewritten where it stands and
    // shrinks from 16 characters to 14.
    char buffer[] = "Load_Class-Files";
    normalize_name_in_place(buffer);
    EXPECT_STREQ(buffer, "loadclassfiles");
}
