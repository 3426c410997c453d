// All that libkelvaro.so exports. docs/java-side.md is the contract.

#include "platform/jni/java_side.h"
#include "platform/jni/java_strings.h"
#include "shell/app/application.h"
#include "shell/title/naming_bridge.h"

#include <fmt/format.h>

#include <memory>

using namespace kelvaro;

namespace {

// What the exported functions share. It lives on the heap at a fixed address, because the platform
// keeps pointers to java. The members fill in order: java on loading, platform in nativeConfigure,
// application in the first nativeInit.
struct Library {
    explicit Library(JavaVM& vm) : java(vm) {}

    JavaSide java;
    std::optional<Platform> platform;
    /// From the first surface on.
    std::optional<Application> application;
};

// Never destroyed: the process may exit while the GL thread is in the middle of a frame.
Library* library = nullptr;

// Leaves an exception that is already pending in place, since JNI forbids FindClass at that point
// and the earlier one tells more. The throw only takes effect when the native function returns to
// Java, so callers return right after it.
void throwJava(JNIEnv& env, const char* className, const char* message) {
    if (jclass type = env.ExceptionCheck() ? nullptr : env.FindClass(className)) {
        env.ThrowNew(type, message);
    }
}

} // namespace

extern "C" {

// The Java VM calls this while loading the library, before any other export can run, which is why
// the others use the pointer without a check.
JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    library = std::make_unique<Library>(*vm).release();
    return JNI_VERSION_1_4;
}

JNIEXPORT void Java_com_zundora_kelvaro_KelvaroAndroid_openNamingDialog(JNIEnv* env,
                                                                        jobject /*activity*/,
                                                                        jstring name) {
    // This takes in the dialog's answer and opens nothing itself. A null name, or one that fails
    // to convert, delivers nothing.
    if (const std::optional<std::string> text = toUtf8(*env, name)) {
        fmt::print(stderr, "kelvaro: the naming dialog has answered\nkelvaro: name: {}\n", *text);
        deliverCenterName(*text);
    }
}

JNIEXPORT void Java_com_zundora_kelvaro_KelvaroRenderer_nativeConfigure(JNIEnv* env,
                                                                        jobject /*renderer*/,
                                                                        jstring assetDirectory,
                                                                        jstring writableDirectory,
                                                                        jstring deviceLanguage) {
    // One JavaSide serves both as the music output and as the bridge to Java.
    Platform platform{.music = &library->java, .java = &library->java};
    for (const auto& [field, text] : {std::pair{&platform.assetDirectory, assetDirectory},
                                      {&platform.writableDirectory, writableDirectory},
                                      {&platform.deviceLanguage, deviceLanguage}}) {
        const std::optional<std::string> value = toUtf8(*env, text);
        if (!value) {
            // If the conversion failed with an exception of its own, such as running out of
            // memory, that one stays and this one is not thrown.
            throwJava(*env, "java/lang/NullPointerException", "nativeConfigure takes no null");
            return;
        }
        *field = *value;
    }
    // Stored only once all three texts have converted, so a failed call leaves the earlier
    // configuration whole. An application that already runs keeps the copy it was built with.
    library->platform = platform;
}

JNIEXPORT void Java_com_zundora_kelvaro_KelvaroRenderer_nativeInit(JNIEnv* env,
                                                                   jobject /*renderer*/, jint width,
                                                                   jint height) {
    if (!library->platform) {
        throwJava(*env, "java/lang/IllegalStateException", "nativeConfigure comes first");
        return;
    }
    // Built once and then kept, so a new surface reaches the running game instead of starting
    // another.
    if (!library->application) {
        library->application.emplace(*library->platform);
    }
    library->application->nativeInit(width, height);
}

JNIEXPORT void Java_com_zundora_kelvaro_KelvaroRenderer_nativeRender(JNIEnv* /*env*/,
                                                                     jobject /*renderer*/,
                                                                     jfloat elapsed) {
    if (library->application) {
        // The frame runs before the drawing, so the picture shows the state this frame has just
        // produced. Before the first surface there is no application, and the call does nothing.
        library->application->runFrame(elapsed);
        library->application->draw();
    }
}

JNIEXPORT void Java_com_zundora_kelvaro_KelvaroRenderer_nativeTouch(JNIEnv* /*env*/,
                                                                    jobject /*renderer*/,
                                                                    jint phase, jint id, jfloat x,
                                                                    jfloat y) {
    // The order is part of the contract with Java, which sends the index: 0 began, 1 moved, 2
    // ended, 3 cancelled.
    constexpr TouchPhase kPhases[] = {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended,
                                      TouchPhase::Cancelled};
    // Checked before the array is indexed, so a phase such as -1 or 4 is dropped.
    if (library->application && phase >= 0 && phase < std::ssize(kPhases)) {
        library->application->postTouch(kPhases[phase], id, {x, y});
    }
}

JNIEXPORT void Java_com_zundora_kelvaro_KelvaroRenderer_nativePause(JNIEnv* /*env*/,
                                                                    jobject /*renderer*/) {
    // The activity may pause before a surface has ever come, and then there is no game to tell.
    if (library->application) {
        library->application->didEnterBackground();
    }
}

JNIEXPORT void Java_com_zundora_kelvaro_KelvaroRenderer_nativeResume(JNIEnv* /*env*/,
                                                                     jobject /*renderer*/) {
    if (library->application) {
        library->application->willEnterForeground();
    }
}

} // extern "C"
