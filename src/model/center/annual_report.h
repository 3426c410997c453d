#pragma once

#include "data/save_records.h"
#include "engine/core/ref.h"

namespace kelvaro {

/// One year's monthly profits.
class AnnualReport : public Counted, public AnnualReportSaveData {
public:
    static Ref<AnnualReport> create(const AnnualReportSaveData& record = {}) {
        return makeRef<AnnualReport>(record);
    }

    explicit AnnualReport(const AnnualReportSaveData& record) : AnnualReportSaveData(record) {}

    const AnnualReportSaveData& getDataStruct() const { return *this; }
    int getYearProfit() const;
    /// The largest profit or loss of a month, without its sign.
    int getMaxAmount() const;
};

} // namespace kelvaro
