/*
 * Carries the bridge's calls to static methods of one Java class through JNI, and brings that
 * class's results back to HostBridge. Each call makes a short-lived JavaVisit, which finds the
 * current thread's environment, opens a frame for local references, converts the text, calls Java
 * and copies the answer out. Visits share s_machine, which is set when the library loads and again
 * on each callback. A failure on the way ends in an empty text, not in an exception.
 */
#include "framework/host/JavaHost.h"

#include "engine/core/Immortal.h"
#include "framework/host/HostBridge.h"
#include "framework/utils/DebugLog.h"

#include <jni.h>

#include <utility>

namespace vellory {

namespace {

// The exported callback below spells this class in its own name, so the two must change together.
constexpr const char* kHostClass = "rq/utils/RQUtils";
constexpr jint kJniVersion = JNI_VERSION_1_6;

JavaVM* s_machine = nullptr;

// One visit to Java. Every local reference made during it is deleted when it ends.
class JavaVisit {
public:
    JavaVisit()
    {
        constexpr jint kLocalReferences = 16;
        // GetEnv also fails on a thread that is not attached to Java. The visit does not attach
        // it, so its calls then do nothing.
        if (!s_machine || s_machine->GetEnv(reinterpret_cast<void**>(&m_env), kJniVersion) != JNI_OK)
            m_env = nullptr;
        else if (m_env->PushLocalFrame(kLocalReferences) != JNI_OK)
            std::exchange(m_env, nullptr)->ExceptionClear();
    }
    JavaVisit(const JavaVisit&) = delete;
    ~JavaVisit()
    {
        // References die here, so results must leave a visit as std::string.
        if (m_env)
            m_env->PopLocalFrame(nullptr);
    }

    /// Calls a static method of the host class with the numbers and then the text.
    template <class Result, class... Numbers>
    std::string callHost(Result (JNIEnv::*call)(jclass, jmethodID, ...), const char* name, const char* signature,
                         std::string_view text, Numbers... numbers)
    {
        // Each step runs only if the one before gave a result, because JNI lookups must not run
        // with an exception pending. Even an empty text becomes a Java object, so a null argument
        // means failure.
        const jclass host = m_env ? m_env->FindClass(kHostClass) : nullptr;
        const jmethodID method = host ? m_env->GetStaticMethodID(host, name, signature) : nullptr;
        const jobject argument = method ? toJava(text) : nullptr;
        if (!argument) {
            clearException();
            return {};
        }

        jobject answer = nullptr;
        if constexpr (std::is_void_v<Result>)
            (m_env->*call)(host, method, static_cast<jint>(numbers)..., argument);
        else
            answer = (m_env->*call)(host, method, static_cast<jint>(numbers)..., argument);
        // The answer may be used only once no exception is pending. After a void call it is still
        // null and gives an empty text.
        if (!clearException())
            return fromJava(answer);
        debugLog(name, "the host threw an exception");
        return {};
    }

    // JNI's own "UTF" calls speak a modified UTF-8 that garbles characters outside the basic plane and trusts its
    // input, so texts cross as bytes and Java's strings do the converting.

    std::string fromJava(jobject text)
    {
        if (!m_env || !text)
            return {};
        const jmethodID getBytes = m_env->GetMethodID(stringClass(), "getBytes", "(Ljava/lang/String;)[B");
        const auto bytes = static_cast<jbyteArray>(m_env->CallObjectMethod(text, getBytes, charsetName()));
        if (clearException())
            return {};
        std::string copy(m_env->GetArrayLength(bytes), '\0');
        m_env->GetByteArrayRegion(bytes, 0, static_cast<jsize>(copy.size()), reinterpret_cast<jbyte*>(copy.data()));
        return copy;
    }

private:
    jobject toJava(std::string_view text)
    {
        const auto size = static_cast<jsize>(text.size());
        const jbyteArray bytes = m_env->NewByteArray(size);
        // The error left pending here is cleared by callHost when it sees the null.
        if (!bytes)
            return nullptr;
        m_env->SetByteArrayRegion(bytes, 0, size, reinterpret_cast<const jbyte*>(text.data()));
        const jclass string = stringClass();
        const jmethodID construct = m_env->GetMethodID(string, "<init>", "([BLjava/lang/String;)V");
        const jobject made = m_env->NewObject(string, construct, bytes, charsetName());
        return clearException() ? nullptr : made;
    }

    jclass stringClass() { return m_env->FindClass("java/lang/String"); }
    jstring charsetName() { return m_env->NewStringUTF("UTF-8"); }

    bool clearException()
    {
        // Accepts a missing environment, since callHost comes here in that case too.
        const bool thrown = m_env && m_env->ExceptionCheck();
        if (thrown)
            m_env->ExceptionClear();
        return thrown;
    }

    JNIEnv* m_env = nullptr;
};

} // namespace

JavaHost& JavaHost::getInstance()
{
    return immortal<JavaHost>();
}

void JavaHost::perform(HostAction action, std::string_view text)
{
    // The temporary visit lasts to the end of the statement, after the call has finished.
    JavaVisit().callHost(&JNIEnv::CallStaticVoidMethod, "cpp_actionvoid", "(ILjava/lang/String;)V", text, action);
}

std::string JavaHost::answer(HostAction action, std::string_view text)
{
    return JavaVisit().callHost(&JNIEnv::CallStaticObjectMethod, "cpp_action_retstring",
                                "(ILjava/lang/String;)Ljava/lang/String;", text, action);
}

void JavaHost::request(HostAction action, int tag, std::string_view text)
{
    JavaVisit().callHost(&JNIEnv::CallStaticVoidMethod, "cpp_actionvoid_callback", "(IILjava/lang/String;)V", text,
                         action, tag);
}

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* machine, void*)
{
    s_machine = machine;
    return kJniVersion;
}

extern "C" JNIEXPORT void JNICALL Java_rq_utils_RQUtils_cppcallback(JNIEnv* env, jclass, jint result, jstring data,
                                                                    jint action)
{
    // Takes the machine from the calling environment, so the visit on the next line has one in any
    // case.
    env->GetJavaVM(&s_machine);
    // This visit ends before the handler runs, so its frame is not held open meanwhile. Null data
    // becomes an empty text.
    const std::string text = JavaVisit().fromJava(data);
    HostBridge::onHostResult(result, text, action);
}

} // namespace vellory
