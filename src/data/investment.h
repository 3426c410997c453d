#pragma once

#include "data/db_helper.h"

namespace kelvaro {

/// An investment that is for sale or being made.
class Investment : public Counted, public InvestmentData {
public:
    static Ref<Investment> create(const InvestmentDBValue* record) {
        return record ? makeRef<Investment>(*record) : nullptr;
    }

    explicit Investment(const InvestmentData& data) : InvestmentData(data) {}
};

} // namespace kelvaro
