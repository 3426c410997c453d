#include "data/db_helper.h"

#include "data/record_file.h"

#include <optional>

namespace kelvaro {
namespace {

std::optional<DBHelper> dbHelper;

void copyData(std::string_view file) {
    const Files& files = director().getFiles();
    if (const auto packaged = files.readAsset(file)) {
        std::ignore = files.replace(file, *packaged);
    }
}

// Where no first-run copy can be written, the packaged file serves this run.
std::string readTableFile(std::string_view file) {
    const Files& files = director().getFiles();
    if (!files.exists(file)) {
        copyData(file);
    }
    const auto copy = files.read(file);
    return copy ? *copy : files.readAsset(file).value_or("");
}

template <class Value>
void loadTable(Table<Value>& table) {
    using Record = typename Value::Record;
    const std::string bytes = readTableFile(Record::kFile);
    std::int32_t announced = 0;
    readRecord(bytes, announced);
    const std::int64_t count = std::int64_t{announced} - (Record::kSkipsLast ? 1 : 0);

    // Whatever the count says, the record in which the file ends is the last.
    for (std::size_t offset = sizeof announced; offset < bytes.size() && std::ssize(table) < count;
         offset += sizeof(Record)) {
        Record record;
        readRecord(std::string_view(bytes).substr(offset), record);
        table.push_back(Value::create(record));
    }
}

} // namespace

const DBHelper& DBHelper::getInstance() {
    return dbHelper ? *dbHelper : dbHelper.emplace();
}

void DBHelper::clearInstance() {
    dbHelper.reset();
}

DBHelper::DBHelper() {
    std::apply([](auto&... table) { (loadTable(table), ...); }, tables_);
}

} // namespace kelvaro
