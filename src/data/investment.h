#pragma once

#include "data/db_helper.h"
#include "data/language.h"

namespace kelvaro {

/// An investment that is for sale or being made.
class Investment : public Counted, public InvestmentData {
public:
    static Ref<Investment> create(const InvestmentDBValue* record) {
        return record ? makeRef<Investment>(*record) : nullptr;
    }

    explicit Investment(const InvestmentData& data) : InvestmentData(data) {}

    /// In the current language.
    std::string getDescription() const {
        return Language::pick(englishDescription, chineseDescription);
    }
};

} // namespace kelvaro
