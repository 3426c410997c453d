#pragma once

#include <jni.h>

#include <optional>
#include <span>
#include <string>

// Java itself does the converting, because JNI's own "UTF-8" is a dialect that spells characters
// beyond U+FFFF differently and must never be given invalid bytes.

namespace kelvaro {

/// Nothing for a null string.
std::optional<std::string> toUtf8(JNIEnv& env, jstring text);

/// Local references; null, with an exception pending, when Java is out of memory.
jstring toJavaString(JNIEnv& env, const std::string& text);
jobjectArray toJavaStrings(JNIEnv& env, std::span<const std::string> texts);

} // namespace kelvaro
