/*
 * Converts text between UTF-8 and Java strings by way of byte arrays, leaving the encoding to the
 * String class. The byte arrays carry their length, so a zero byte inside the text does not end
 * it. The functions create local references and do not delete them, so callers that convert a lot
 * need a local frame, as JavaSide pushes.
 */
#include "platform/jni/java_strings.h"

namespace kelvaro {
namespace {

constexpr const char* kStringClass = "java/lang/String";
constexpr const char* kCharset = "UTF-8";

} // namespace

std::optional<std::string> toUtf8(JNIEnv& env, jstring text) {
    jstring charset = text ? env.NewStringUTF(kCharset) : nullptr;
    // Covers both a null text, with no exception pending, and a charset name that could not be
    // created, with one.
    if (!charset) {
        return std::nullopt;
    }
    jmethodID getBytes =
        env.GetMethodID(env.GetObjectClass(text), "getBytes", "(Ljava/lang/String;)[B");
    auto* bytes = static_cast<jbyteArray>(env.CallObjectMethod(text, getBytes, charset));
    // Has to come before the array is touched, as bytes means nothing after a throw.
    if (env.ExceptionCheck()) {
        return std::nullopt;
    }
    const jsize length = env.GetArrayLength(bytes);
    std::string result(length, '\0');
    env.GetByteArrayRegion(bytes, 0, length, reinterpret_cast<jbyte*>(result.data()));
    return result;
}

jstring toJavaString(JNIEnv& env, const std::string& text) {
    const auto length = static_cast<jsize>(text.size());
    jbyteArray bytes = env.NewByteArray(length);
    jstring charset = bytes ? env.NewStringUTF(kCharset) : nullptr;
    if (!charset) {
        return nullptr;
    }
    env.SetByteArrayRegion(bytes, 0, length, reinterpret_cast<const jbyte*>(text.data()));
    jclass type = env.FindClass(kStringClass);
    jmethodID constructor = env.GetMethodID(type, "<init>", "([BLjava/lang/String;)V");
    return static_cast<jstring>(env.NewObject(type, constructor, bytes, charset));
}

jobjectArray toJavaStrings(JNIEnv& env, std::span<const std::string> texts) {
    const auto count = static_cast<jsize>(texts.size());
    jobjectArray array = env.NewObjectArray(count, env.FindClass(kStringClass), nullptr);
    // A failed allocation skips the loop and returns null, while an empty span returns an array of
    // length 0.
    for (jsize i = 0; array && i < count; ++i) {
        jstring text = toJavaString(env, texts[i]);
        // An exception is pending by now, so no more JNI calls may be made to fill the array.
        if (!text) {
            return nullptr;
        }
        env.SetObjectArrayElement(array, i, text);
    }
    return array;
}

} // namespace kelvaro
