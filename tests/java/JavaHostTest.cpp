/*
 * Drives HostBridge against a real Java machine and checks that texts, nulls, exceptions and
 * missing methods cross the border as the game expects. Each test hands a jar and a check to
 * withJava, which runs both in a child process and turns failures there into its exit code.
 * Replies to callbacks arrive through the scheduler, so answerTo updates it once before it looks.
 */
#include "engine/core/Scheduler.h"
#include "framework/host/HostBridge.h"

#include <gmock/gmock.h>
#include <jni.h>

namespace vellory {
namespace {

// The codes of the Java class beside this test.
constexpr HostAction kLastCall{1}, kNullAnswer{2}, kThrow{3}, kCodePoints{4}, kWatch{5}, kCountAlive{6}, kNullResult{7},
    kBrokenText{8};

constexpr auto send = HostBridge::callaction_void;
constexpr auto ask = HostBridge::callaction_retstr;

void startJava(const std::string& jar)
{
    // The options point into these strings, which must live until the machine is created. The
    // first option has Java check how JNI is used.
    std::string words[] = {"-Xcheck:jni", "-Djava.class.path=" JAR_FOLDER "/" + jar,
                           "-Djava.library.path=" LIBRARY_FOLDER};
    JavaVMOption options[] = {{words[0].data()}, {words[1].data()}, {words[2].data()}};
    JavaVMInitArgs arguments{JNI_VERSION_1_8, 3, options, JNI_FALSE};
    JavaVM* machine = nullptr;
    JNIEnv* env = nullptr;
    ASSERT_EQ(JNI_CreateJavaVM(&machine, reinterpret_cast<void**>(&env), &arguments), JNI_OK);
    // Finding the class runs its initialiser, which loads the game as a phone's activity does.
    ASSERT_NE(env->FindClass("rq/utils/RQUtils"), nullptr);
}

// A process can start one Java machine, so each case has a process of its own.
void withJava(const std::string& jar, void (*check)())
{
    // Failures in the child are not seen by the parent, so they become exit code 1. Leaving by
    // _Exit skips all cleanup, including the flushing of output, which is why that is done by
    // hand.
    const auto run = [&] {
        startJava(jar);
        check();
        std::fflush(nullptr);
        std::_Exit(testing::Test::HasFailure());
    };
    EXPECT_EXIT(run(), testing::ExitedWithCode(0), "");
}

std::string answerTo(HostAction type, const char* text)
{
    // This text remains if the callback does not run during the update, which tells silence from
    // an empty reply such as "9 ".
    std::string answer = "never came";
    HostBridge::callaction_void_callback(
        type, 9, text, [&](int result, const char* reply) { answer = std::to_string(result) + ' ' + reply; });
    Scheduler::getInstance().update(0);
    return answer;
}

TEST(JavaHost, CallsAndResultsKeepEveryCharacter)
{
    withJava("full-host.jar", [] {
        send(HostAction{12}, "裙子 👗");
        EXPECT_EQ(ask(kLastCall, ""), "12:裙子 👗");
        // The dress lies beyond 16 bits and must arrive as one code point, which JNI's modified
        // UTF-8 would not give. The stray byte is not UTF-8 and becomes fffd.
        EXPECT_EQ(ask(kCodePoints, "a裙👗\xff"), "[61, 88d9, 1f457, fffd]");
        EXPECT_EQ(answerTo(HostAction{30}, "👗"), "9 👗好🎀");
        // Halves of a pair that Java's strings may hold and UTF-8 cannot.
        EXPECT_EQ(ask(kBrokenText, "裙"), "?裙?");

        const std::string huge(1 << 22, 'x');
        send(HostAction{12}, huge);
        EXPECT_EQ(ask(kLastCall, ""), "12:" + huge);
    });
}

TEST(JavaHost, NullsAndExceptionsReadAsEmpty)
{
    withJava("full-host.jar", [] {
        EXPECT_EQ(ask(kNullAnswer, ""), "");
        // A null text still calls back, with the result and an empty string, whereas an exception
        // below brings no callback at all.
        EXPECT_EQ(answerTo(kNullResult, "text"), "9 ");
        EXPECT_EQ(ask(kThrow, ""), "");
        send(kThrow, "");
        EXPECT_EQ(answerTo(kThrow, ""), "never came");
        // JNI allows hardly any call while an exception is pending, so this works only if the
        // earlier ones were cleared.
        send(HostAction{13}, "still working");
        EXPECT_EQ(ask(kLastCall, ""), "13:still working");
    });
}

TEST(JavaHost, ManyCallsLeaveNoReferenceBehind)
{
    withJava("full-host.jar", [] {
        // Native code that does not return to Java keeps its local references until it deletes
        // them, so a leak in any of the three kinds of call would pile up here.
        for (int i = 0; i < 20000; ++i) {
            ASSERT_EQ(ask(kWatch, "text"), "text!");
            send(HostAction{12}, "text");
            ASSERT_EQ(answerTo(HostAction{30}, "text"), "9 text好🎀");
        }
        EXPECT_EQ(ask(kCountAlive, ""), "0");
    });
}

TEST(JavaHost, AHostWithoutTheMethodsIsSilent)
{
    withJava("bare-host.jar", [] {
        send(HostAction::HideBanner, "");
        EXPECT_EQ(ask(HostAction::GetStoreName, ""), "");
        EXPECT_EQ(answerTo(HostAction::PickPhoto, ""), "never came");
        // The type is recorded even though the host has no method to take the call.
        EXPECT_EQ(HostBridge::getLastActionCallbackType(), HostAction::PickPhoto);
    });
}

} // namespace
} // namespace vellory
