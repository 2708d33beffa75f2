#include "devserver/accounts/AccountStore.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <nlohmann/json.hpp>

namespace lodestep::devserver {
namespace {

using Json = nlohmann::json;
using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

struct AnyVisitor {
    void operator()(auto&&...) {}
};
template <typename T>
concept NamedRecord = requires(T record, AnyVisitor visit) {
    record.Stored(visit);
};
template <typename T>
concept WireRecord = !NamedRecord<T> && requires(T record, AnyVisitor visit) {
    record.Fields(visit);
};

}  // namespace
}  // namespace lodestep::devserver

namespace nlohmann {

// A named record is stored as an object, a wire record as the array of its values.
template <lodestep::devserver::NamedRecord T>
struct adl_serializer<T> {
    static void to_json(json& document, const T& record) {
        document = json::object();
        auto write = [&](const char* name, const auto& value) { document[name] = value; };
        const_cast<T&>(record).Stored(write);
    }
    static void from_json(const json& document, T& record) {
        auto read = [&](const char* name, auto& value) { value = document.value(name, value); };
        record.Stored(read);
    }
};

template <lodestep::devserver::WireRecord T>
struct adl_serializer<T> {
    static void to_json(json& document, const T& record) {
        auto write = [&](const auto&... values) { (document.push_back(values), ...); };
        const_cast<T&>(record).Fields(write);
    }
    static void from_json(const json& document, T& record) {
        size_t next = 0;
        auto read = [&](auto&... values) { (document.at(next++).get_to(values), ...); };
        record.Fields(read);
    }
};

}  // namespace nlohmann

namespace lodestep::devserver {

AccountStore::AccountStore(const std::filesystem::path& file)
    : m_File(file), m_Database(nullptr, &sqlite3_close) {
    sqlite3* database = nullptr;
    const int result = sqlite3_open(file.c_str(), &database);
    m_Database.reset(database);
    Check(result);
    // A committed log entry outlives the process, however that ends.
    Execute(
        "PRAGMA locking_mode = EXCLUSIVE; PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
        "CREATE TABLE IF NOT EXISTS accounts (uin INTEGER PRIMARY KEY, document TEXT NOT NULL)");
}

std::vector<Account> AccountStore::LoadAll() {
    const Statement select(Prepare("SELECT document FROM accounts ORDER BY uin"),
                           &sqlite3_finalize);
    std::vector<Account> accounts;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(select.get())) == SQLITE_ROW) {
        const auto* text = sqlite3_column_text(select.get(), 0);
        try {
            accounts.push_back(
                Json::parse(text, text + sqlite3_column_bytes(select.get(), 0)).get<Account>());
        } catch (const Json::exception& error) {
            throw StoreError(fmt::format("{}: {}", m_File.string(), error.what()));
        }
    }
    Check(result);
    return accounts;
}

void AccountStore::Save(std::span<const Account* const> accounts) {
    const Statement replace(Prepare("REPLACE INTO accounts VALUES (?, ?)"), &sqlite3_finalize);
    Execute("BEGIN");
    try {
        for (const Account* account : accounts) {
            const std::string text =
                Json(*account).dump(-1, ' ', false, Json::error_handler_t::replace);
            Check(sqlite3_bind_int(replace.get(), 1, account->m_Uin));
            Check(sqlite3_bind_text(replace.get(), 2, text.c_str(), -1, SQLITE_TRANSIENT));
            Check(sqlite3_step(replace.get()));
            Check(sqlite3_reset(replace.get()));
        }
        Execute("COMMIT");
    } catch (const StoreError&) {
        sqlite3_exec(m_Database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

sqlite3_stmt* AccountStore::Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(m_Database.get(), sql, -1, &statement, nullptr));
    return statement;
}

void AccountStore::Execute(const char* sql) {
    Check(sqlite3_exec(m_Database.get(), sql, nullptr, nullptr, nullptr));
}

void AccountStore::Check(int result) {
    if (result != SQLITE_OK && result != SQLITE_DONE) {
        throw StoreError(fmt::format("{}: {}", m_File.string(), sqlite3_errstr(result)));
    }
}

}  // namespace lodestep::devserver
