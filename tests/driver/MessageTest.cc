/*
 * Checks the reference counting of CountedRef and the fields that the message classes answer by
 * name. The count lives in the message, so handles of base and derived type share it, and the last
 * release deletes the object. For the fields, the tests look at both the return value of
 * getField() and the string it may have written, since the two do not always agree: a field can be
 * present but empty, or absent with a text.
 */
#include "driver/CountedRef.h"
#include "driver/ErrorMessages.h"
#include "tests/driver/TestMessages.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

TEST(CountedRef, CopiedThreeTimesDeletedAtTheFourthRelease) {
    int deletions = 0;
    // FieldMessage is given a counter for its deletion, so the test can see when the object goes
    // without touching it afterwards.
    CountedRef<Message> first(new FieldMessage({}, &deletions));
    EXPECT_EQ(first->referenceCount(), 1);
    CountedRef<Message> second(first);
    CountedRef<Message> third = second;
    // Starts empty and gets its reference by assignment, where second and third are
    // copy-constructed. Together with first this makes a count of 4.
    CountedRef<Message> fourth;
    fourth = third;
    EXPECT_EQ(first->referenceCount(), 4);
    // Pointers to the handles, because an array of copies would raise the count.
    CountedRef<Message>* handles[] = {&first, &second, &third, &fourth};
    for (int i = 0; i < 4; ++i) {
        // Checked before each release, so a deletion at the first, second or third one is noticed
        // at the right step.
        EXPECT_EQ(deletions, 0) << "before release " << i + 1;
        handles[i]->release();
        EXPECT_FALSE(*handles[i]);
    }
    EXPECT_EQ(deletions, 1);
    first.release(); // an empty handle releases nothing
    EXPECT_EQ(deletions, 1);
}

TEST(CountedRef, AssignmentMovesTheReferenceAndSelfAssignmentKeepsIt) {
    int oldDeleted = 0;
    int newDeleted = 0;
    CountedRef<Message> holder(new FieldMessage({}, &oldDeleted));
    CountedRef<Message> other(new FieldMessage({}, &newDeleted));
    // Assigns holder to itself by way of a reference. With a count of 1, letting go of the old
    // object before taking the new one would delete the very object being assigned.
    CountedRef<Message>& alias = holder;
    holder = alias;
    EXPECT_EQ(holder->referenceCount(), 1);
    EXPECT_EQ(oldDeleted, 0);

    // holder had the last reference to the first message, which is deleted here, while the second
    // goes from 1 to 2.
    holder = other;
    EXPECT_EQ(oldDeleted, 1);
    EXPECT_EQ(other->referenceCount(), 2);

    // Assigning an empty handle gives the reference back, from 2 to 1. An empty handle can also be
    // copied, and the copy is empty.
    holder = CountedRef<Message>();
    EXPECT_EQ(other->referenceCount(), 1);
    CountedRef<Message> copyOfEmpty(holder);
    EXPECT_FALSE(copyOfEmpty);

    // A move passes the reference on without raising the count. The single release that follows
    // must therefore delete the message.
    CountedRef<Message> moved(std::move(other));
    EXPECT_EQ(moved->referenceCount(), 1);
    moved.release();
    EXPECT_EQ(newDeleted, 1);
}

// A second count beside the first would show 1 here and lead to two deletions; the converted
// handle has to raise the one in the object to 2.
TEST(CountedRef, HandleOfADerivedClassSharesTheCount) {
    CountedRef<JavaMessage> derived(new JavaMessage(true, "x"));
    CountedRef<Message> base(derived);
    EXPECT_EQ(base.get(), derived.get());
    EXPECT_EQ(derived->referenceCount(), 2);
}

namespace {
struct FieldCase {
    const char* name;
    bool present;
    const char* value; // "keep" when the value is left alone
};

void expectFields(const Message& message, const std::vector<FieldCase>& cases) {
    for (const FieldCase& c : cases) {
        // The mark tells a string that was not written from one that was set to empty: a warning's
        // "error" field gives "", a missing field leaves "keep".
        std::string value = "keep";
        EXPECT_EQ(message.getField(c.name, &value), c.present) << c.name;
        EXPECT_EQ(value, c.value) << c.name;
    }
}

std::vector<std::string> namesOf(const Message& message) {
    // The entry already in the vector must survive, which shows that fieldNames() appends and does
    // not clear.
    std::vector<std::string> names{"before"};
    message.fieldNames(names);
    return names;
}
} // namespace

TEST(JavaMessage, FieldsOfAnErrorAndAWarning) {
    JavaMessage error(true, "bad thing");
    JavaMessage warning(false, "odd thing");
    // The "error" field is present for warnings too: its value, "t" or "", makes the difference.
    // Names are matched with their case, so "Message" is not found.
    expectFields(error, {{"message", true, "bad thing"},
                         {"error", true, "t"},
                         {"Message", false, "keep"},
                         {"file", false, "keep"}});
    expectFields(warning, {{"message", true, "odd thing"}, {"error", true, ""}});
    EXPECT_EQ(namesOf(error), (std::vector<std::string>{"before", "error", "message"}));
    EXPECT_EQ(error.className(), "JavaMessage");
}

TEST(JavaMessage, MakersTakeTheStreamText) {
    struct Case {
        // A function pointer, so that both makers run through the same checks.
        CountedRef<Message> (*make)(std::ostringstream&);
        const char* error;
    } cases[] = {{makeErrorMessage, "t"}, {makeWarningMessage, ""}};
    for (const Case& c : cases) {
        std::ostringstream stream;
        stream << "Unable to open: " << 42;
        CountedRef<Message> message = c.make(stream);
        expectFields(*message, {{"message", true, "Unable to open: 42"}, {"error", true, c.error}});
        EXPECT_EQ(message->className(), "JavaMessage");
        EXPECT_EQ(stream.str(), "Unable to open: 42") << "the stream is left as it was";
    }
    // The text ends at the first null character: of "head", a null and "tail" only "head" reaches
    // the message.
    std::ostringstream cut;
    cut << "head" << '\0' << "tail";
    CountedRef<Message> message = makeMessage(false, cut);
    expectFields(*message, {{"message", true, "head"}, {"error", true, ""}});
}

namespace {
JavaRuleMessage ruleMessage(int line, const std::string& severity) {
    return JavaRuleMessage(false, "C:\\src\\Foo.java", line, "Foo", "1", "Avoid unused variables",
                           severity, "T");
}
} // namespace

TEST(JavaRuleMessage, FieldsAtAKnownAndAnUnknownLine) {
    JavaRuleMessage message = ruleMessage(12, "PV");
    expectFields(message, {{"file", true, "C:\\src\\Foo.java"},
                           {"line", true, "12"},
                           {"class", true, "Foo"},
                           {"item", true, "1"},
                           {"error description", true, "Avoid unused variables"},
                           {"ruleset", true, "Torvane"},
                           {"severity", true, "Possible Violation"},
                           {"message", true, "T"},
                           {"error", true, ""},
                           {"error body", false, "keep"},
                           {"ed", false, "keep"},
                           {"sev", false, "keep"}});
    expectFields(ruleMessage(-1, "PV"), {{"line", false, "unknown"}});
    expectFields(ruleMessage(0, "PV"), {{"line", true, "0"}});
    // The names of the rule message come before "error" and "message". "error body" is listed
    // although getField() answers false for it, so a listed name is no promise of a value.
    EXPECT_EQ(namesOf(message), (std::vector<std::string>{
                                    "before", "file", "line", "class", "item", "error description",
                                    "error body", "ruleset", "severity", "error", "message"}));
    EXPECT_EQ(message.className(), "JavaRuleMessage");
    JavaRuleMessage error(true, "f", 1, "", "", "", "I", "x");
    expectFields(error, {{"error", true, "t"}});
}

// A code and its digit lead to the same word: "PSV" and "4" both give "Possible Severe Violation".
TEST(JavaRuleMessage, SeverityCodesAndDigitsGiveTheirWords) {
    struct Case {
        const char* code;
        const char* word;
    } cases[] = {
        {"I", "Informational"},
        {"1", "Informational"},
        {"PV", "Possible Violation"},
        {"2", "Possible Violation"},
        {"V", "Violation"},
        {"3", "Violation"},
        {"PSV", "Possible Severe Violation"},
        {"4", "Possible Severe Violation"},
        {"SV", "Severe Violation"},
        {"5", "Severe Violation"},
    };
    for (const Case& c : cases)
        expectFields(ruleMessage(3, c.code), {{"severity", true, c.word}});
}

TEST(JavaRuleMessage, UnknownSeverityComplainsAtEveryRequest) {
    // The code has to match as a whole and in capitals, so "SVV" and "pv" are as unknown as the
    // empty string.
    for (const char* code : {"", "pv", "6", "SVV"}) {
        JavaRuleMessage message = ruleMessage(3, code);
        testing::internal::CaptureStderr();
        // The field is reported as present but the string is left alone. The complaint is written
        // again at the second request, hence two lines for two calls.
        expectFields(message, {{"severity", true, "keep"}, {"severity", true, "keep"}});
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  "severity code should be one of [I|PV|PSV|SV|PSV] \n"
                  "severity code should be one of [I|PV|PSV|SV|PSV] \n")
            << "code '" << code << "'";
    }
}

TEST(JavaMetricMessage, CountersInSixColumnsAndNoErrorField) {
    // Numbers are padded on the left to six columns, so 10 becomes four spaces and "10"; 1234567
    // is longer and stays whole. The arguments are in the order of the field names below, with the
    // lines before the files.
    JavaMetricMessage message(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 1234567, 42);
    expectFields(message, {{"numClasses", true, "     1"},
                           {"numFinalClasses", true, "     2"},
                           {"numInterfaces", true, "     3"},
                           {"numMethods", true, "     4"},
                           {"numFinalMethods", true, "     5"},
                           {"numStaticMethods", true, "     6"},
                           {"numStaticFinalMethods", true, "     7"},
                           {"numFields", true, "     8"},
                           {"numFinals", true, "     9"},
                           {"numStaticVar", true, "    10"},
                           {"numStaticFinalVar", true, "    11"},
                           {"numLinesParsed", true, "1234567"},
                           {"numFiles", true, "    42"},
                           {"error", false, "keep"},
                           {"message", false, "keep"},
                           {"numfiles", false, "keep"}});
    EXPECT_EQ(namesOf(message),
              (std::vector<std::string>{
                  "before", "numClasses", "numFinalClasses", "numInterfaces", "numMethods",
                  "numFinalMethods", "numStaticMethods", "numStaticFinalMethods", "numFields",
                  "numFinals", "numStaticVar", "numStaticFinalVar", "numLinesParsed", "numFiles"}));
    EXPECT_EQ(message.className(), "JavaMetricMessage");
}

TEST(Message, BaseHasNoFormatOfItsOwnAndAnswersStatusYes) {
    FieldMessage message({});
    // The qualified call reaches the version in Message itself, even where FieldMessage overrides
    // it. The handle it returns is empty, so code that formats a message must be ready for that.
    EXPECT_FALSE(message.Message::format());
    EXPECT_TRUE(message.status());
}
