#pragma once

#include "data/fixed_text.h"

#include <generated/message_ids.h>

#include <string>
#include <string_view>

namespace kelvaro {

/// Texts in the language that is set at the moment of asking.
class Language {
public:
    static bool isChinese();

    /// Empty when the message table has no such text.
    static std::string load(Msg id);
    /// Also turns a backslash and an n into a line break.
    static std::string loadWithNewLine(Msg id);

    /// The English or the Chinese of a pair.
    static std::string pick(std::string_view english, std::string_view chinese);
    template <std::size_t EnglishWidth, std::size_t ChineseWidth>
    static std::string pick(const FixedText<EnglishWidth>& english,
                            const FixedText<ChineseWidth>& chinese) {
        return pick(english.str(), chinese.str());
    }

    /// For any record or object that has an `englishName` and a `chineseName`.
    template <class Named>
    static std::string nameOf(const Named& named) {
        return pick(named.englishName, named.chineseName);
    }

    /// Two parts of a sentence: with a blank between them in English, with none in Chinese.
    static std::string join(std::string_view first, std::string_view second);

    /// What was put in is never searched again; an empty `from` changes nothing.
    static void findAndReplace(std::string& text, std::string_view from, std::string_view to);
};

} // namespace kelvaro
