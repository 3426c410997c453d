/*
 * Carries calls from the game to static Java methods, for the bridge and the music alike. Each
 * public method ends in call, which looks up the class and method, builds the argument, makes the
 * call and clears up after it. A failure at any step skips the rest and is not reported to the
 * caller.
 */
#include "platform/jni/java_side.h"

#include "platform/jni/java_strings.h"

#include <string_view>

namespace kelvaro {
namespace {

constexpr const char* kMusicClass = "com/zundora/kelvaro/Music";
constexpr jint kLocalReferences = 16;

} // namespace

template <class MakeArgument>
void JavaSide::call(const JavaMethod& method, MakeArgument makeArgument) {
    JNIEnv* env = nullptr;
    // GetEnv does not attach a thread, so a call from one the Java VM does not know is dropped
    // here.
    if (vm_.GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_4) != JNI_OK) {
        return;
    }
    // The frame frees the class, strings and arrays made inside it at once, instead of holding
    // them until the thread returns to Java.
    if (env->PushLocalFrame(kLocalReferences) == JNI_OK) {
        jclass type = env->FindClass(method.className);
        jmethodID id = type ? env->GetStaticMethodID(type, method.name, method.signature) : nullptr;
        const jvalue argument = id ? makeArgument(*env) : jvalue{};
        // Covers a missing class, a missing method and an argument that could not be built, since
        // each leaves an exception pending.
        if (!env->ExceptionCheck()) {
            env->CallStaticVoidMethodA(type, id, &argument);
        }
        env->PopLocalFrame(nullptr);
    }
    // Stands outside the frame's block because a failed PushLocalFrame leaves an exception too.
    env->ExceptionClear();
}

void JavaSide::callStatic(const JavaMethod& method, std::span<const std::string> strings) {
    call(method, [&](JNIEnv& env) {
        // The signature decides: "([Ljava/lang/String;)V" gets the strings as one array,
        // "(Ljava/lang/String;)V" only the first, so there must be at least one.
        const bool takesArray = std::string_view(method.signature).starts_with("([");
        return takesArray ? jvalue{.l = toJavaStrings(env, strings)}
                          : jvalue{.l = toJavaString(env, strings.front())};
    });
}

void JavaSide::callMusic(const char* name, const char* signature, jvalue argument) {
    call({kMusicClass, name, signature}, [&](JNIEnv& /*env*/) { return argument; });
}

void JavaSide::play(const std::string& track) {
    callStatic({kMusicClass, "play", "(Ljava/lang/String;)V"}, {&track, 1});
}

void JavaSide::stop() {
    callMusic("stop", "()V");
}

void JavaSide::pause() {
    callMusic("pause", "()V");
}

void JavaSide::resume() {
    callMusic("resume", "()V");
}

void JavaSide::setMusicVolume(float volume) {
    callMusic("setMusicVolume", "(F)V", {.f = volume});
}

void JavaSide::setEffectVolume(float volume) {
    callMusic("setEffectVolume", "(F)V", {.f = volume});
}

} // namespace kelvaro
