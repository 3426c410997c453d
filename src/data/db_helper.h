#pragma once

#include "data/table_records.h"
#include "engine/core/ref.h"

#include <tuple>
#include <vector>

namespace kelvaro {

/// A table record as a shared object. Its users read the fields directly.
template <class Data>
class TableValue : public Counted, public Data {
public:
    using Record = Data;

    static Ref<TableValue> create(const Data& data) { return makeRef<TableValue>(data); }

    explicit TableValue(const Data& data) : Data(data) {}
};

using StaffDBValue = TableValue<StaffData>;
using EventDBValue = TableValue<EventData>;
using ActionDBValue = TableValue<ActionData>;
using PostDBValue = TableValue<PostData>;
using InvestmentDBValue = TableValue<InvestmentData>;
using GameTypeDBValue = TableValue<GameTypeData>;
using GameComboDBValue = TableValue<GameComboData>;
using ClientDBValue = TableValue<ClientData>;
using ArcadeGameDBValue = TableValue<ArcadeGameData>;
using DevelopDBValue = TableValue<DevelopData>;
using UpgradeDBValue = TableValue<UpgradeData>;
using MessageDBValue = TableValue<MessageData>;

/// In file order. A table whose file is missing is empty.
template <class Value>
using Table = std::vector<Ref<Value>>;

/// The game database: the twelve read-only tables, loaded on first use. Each is read from its copy
/// in the writable directory, which is made once and then wins over the packaged file.
class DBHelper {
public:
    static const DBHelper& getInstance();
    /// For a process that starts the game more than once.
    static void clearInstance();

    /// The first record with that key, or null. The record's type names its table:
    /// `findDBData<StaffDBValue>(id)`.
    template <class Value>
    static Value* findDBData(int key) {
        for (Value* value : getTable<Value>()) {
            if (value->getKey() == key) {
                return value;
            }
        }
        return nullptr;
    }

    template <class Value>
    static const Table<Value>& getTable() {
        return std::get<Table<Value>>(getInstance().tables_);
    }

    DBHelper();

private:
    std::tuple<Table<StaffDBValue>, Table<EventDBValue>, Table<ActionDBValue>, Table<PostDBValue>,
               Table<InvestmentDBValue>, Table<GameTypeDBValue>, Table<GameComboDBValue>,
               Table<ClientDBValue>, Table<ArcadeGameDBValue>, Table<DevelopDBValue>,
               Table<UpgradeDBValue>, Table<MessageDBValue>>
        tables_;
};

} // namespace kelvaro
