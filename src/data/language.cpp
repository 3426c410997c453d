/*
 * Picks the English or Chinese text by reading the setting on each call, so a change of language
 * shows at the next lookup, while strings already returned stay as they were.
 */
#include "data/language.h"

#include "data/db_helper.h"
#include "data/game_setting.h"

namespace kelvaro {

bool Language::isChinese() {
    return GameSetting::getLanguage() == GameSetting::kChinese;
}

std::string Language::load(Msg id) {
    const auto* message = DBHelper::findDBData<MessageDBValue>(static_cast<int>(id));
    return message ? pick(message->english, message->chinese) : "";
}

std::string Language::loadWithNewLine(Msg id) {
    std::string text = load(id);
    findAndReplace(text, "\\n", "\n");
    return text;
}

std::string Language::pick(std::string_view english, std::string_view chinese) {
    return std::string(isChinese() ? chinese : english);
}

std::string Language::join(std::string_view first, std::string_view second) {
    return std::string(first).append(pick(" ", "")).append(second);
}

void Language::findAndReplace(std::string& text, std::string_view from, std::string_view to) {
    // An empty text is found at every position, so the loop below would not end.
    if (from.empty()) {
        return;
    }
    // Resumes behind the inserted text: "a" to "aa" turns "aba" into "aabaa" and stops.
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

} // namespace kelvaro
