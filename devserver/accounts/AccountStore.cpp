/*
 * Keeps the accounts in one SQLite file, a row for each uid with the account as a JSON document.
 * The constructor first settles whether the file is absent or has to be a store already, and only
 * then lets SQLite lock and change it. LoadAll walks the rows, fetches each document through
 * ReadDocument and turns it into an Account with the serializers below; Save goes the other way
 * inside one transaction. SQLite result codes pass through Check, which throws a StoreError worded
 * by Explain.
 */
#include "devserver/accounts/AccountStore.h"

#include <fmt/format.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/platform/Files.h"

namespace lodestep::devserver {
namespace {

using Json = nlohmann::json;
using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

// Ends the refusals of a file that is no store with the same advice, so the owner learns that
// nothing in it was changed.
std::string NoStore(std::string_view what) {
    return fmt::format(
        "{}, so it holds no accounts; the server does not start on it and leaves it as it is "
        "(move it away to begin a new store)",
        what);
}

// An account takes a few kilobytes; the most that one can gather (300 relics, 50 friends, 50
// applications, its mail and tasks) stays far below this.
constexpr int kLargestDocument = 4 << 20;

struct AnyVisitor {
    void operator()(auto&&...) {}
};
template <typename T>
concept NamedRecord = requires(T record, AnyVisitor visit) {
    record.Stored(visit);
};
// Shuts out named records, because a type with both Stored and Fields would otherwise match both
// serializers below and not compile.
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
        // One Stored method serves both directions and so is not const; the writer takes its
        // values by const reference, which leaves the record unchanged.
        const_cast<T&>(record).Stored(write);
    }
    static void from_json(const json& document, T& record) {
        // A name missing from the document keeps the value that the record already has, so a
        // document stored before a field was added still loads. A value of the wrong type throws.
        auto read = [&](const char* name, auto& value) { value = document.value(name, value); };
        record.Stored(read);
    }
};

template <lodestep::devserver::WireRecord T>
struct adl_serializer<T> {
    static void to_json(json& document, const T& record) {
        // The first push_back turns the null document into an array. Position is the only key, so
        // the order of the calls in Fields is the stored format.
        auto write = [&](const auto&... values) { (document.push_back(values), ...); };
        const_cast<T&>(record).Fields(write);
    }
    static void from_json(const json& document, T& record) {
        size_t next = 0;
        // Takes elements in the order they were written: a record of two values reads elements 0
        // and 1. A shorter array makes at() throw, while surplus elements are ignored.
        auto read = [&](auto&... values) { (document.at(next++).get_to(values), ...); };
        record.Fields(read);
    }
};

}  // namespace nlohmann

namespace lodestep::devserver {

AccountStore::AccountStore(const std::filesystem::path& file)
    : m_File(file), m_Database(nullptr, &sqlite3_close) {
    // Checked before SQLite sees the file: it would take an empty one for a new database, and
    // delete the log beside it.
    const bool isThere = RequireStoreOrNothing();
    sqlite3* database = nullptr;
    // The create flag is given only when no file was found, so a store that vanishes after the
    // check is an error and not silently replaced by an empty one.
    const int result =
        sqlite3_open_v2(file.c_str(), &database,
                        SQLITE_OPEN_READWRITE | (isThere ? 0 : SQLITE_OPEN_CREATE), nullptr);
    // SQLite may hand out a connection even when opening fails, so it is owned before the result
    // is checked and gets closed if Check throws.
    m_Database.reset(database);
    Check(result);
    // Until the file has proved a store, closing it writes nothing back.
    sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // Set before the first query, so that locks, once taken, are held until the connection closes
    // and not dropped after each transaction.
    Execute("PRAGMA locking_mode = EXCLUSIVE");
    if (isThere) {
        // Has to come before the statements below, which would switch the journal of a foreign
        // database and add an accounts table to it.
        RequireAccountsTable();
    }
    sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    // A committed log entry outlives the process, however that ends.
    Execute(
        "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
        "CREATE TABLE IF NOT EXISTS accounts (uin INTEGER PRIMARY KEY, document TEXT NOT NULL)");
}

// A new store is made only where there is no file: one that cannot be read as a store may hold
// the players' accounts, and is left as it is for its owner to look at.
bool AccountStore::RequireStoreOrNothing() const {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(m_File, error);
    if (!std::filesystem::exists(status)) {
        return false;
    }
    if (!std::filesystem::is_regular_file(status)) {
        throw StoreError(fmt::format("{}: {}", m_File.string(), NoStore("it is not a file")));
    }
    // Only a size that was really read as zero counts as empty; a failure to read it does not.
    if (std::filesystem::file_size(m_File, error) == 0 && !error) {
        throw StoreError(fmt::format("{}: {}", m_File.string(), NoStore("the file is empty")));
    }
    return true;
}

void AccountStore::RequireAccountsTable() {
    const Statement find(
        Prepare("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'accounts'"),
        &sqlite3_finalize);
    // A row means the table is there. Finishing without one passes Check and gets the message
    // below, while any other code is thrown by Check itself.
    const int result = sqlite3_step(find.get());
    if (result != SQLITE_ROW) {
        Check(result);
        throw StoreError(fmt::format("{}: {}", m_File.string(),
                                     NoStore("the database has no table of accounts")));
    }
}

std::vector<Account> AccountStore::LoadAll() {
    const Statement select(Prepare("SELECT uin FROM accounts ORDER BY uin"), &sqlite3_finalize);
    std::vector<Account> accounts;
    // Runs parallel to accounts: accounts[i] was read from row rows[i]. A refused row goes into
    // neither.
    std::vector<int> rows;
    m_RefusedRows.clear();
    int result = SQLITE_OK;
    while ((result = sqlite3_step(select.get())) == SQLITE_ROW) {
        const int row = sqlite3_column_int(select.get(), 0);
        const auto unusable = [&](std::string_view why) {
            return StoreError(fmt::format("{}: row {}: {}", m_File.string(), row, why));
        };
        std::string text;
        if (!ReadDocument(row, text)) {
            // The row stays in the table, so its uid is still taken; a later Save of a new account
            // under it would replace the document.
            m_RefusedRows.push_back(row);
            continue;
        }
        std::string failure;
        const std::optional<Json> document = ParseJson(text, &failure);
        if (!document) {
            // Unlike an oversized document, one that cannot be parsed or converted stops the whole
            // load.
            throw unusable(failure);
        }
        try {
            accounts.push_back(document->get<Account>());
        } catch (const Json::exception& error) {
            throw unusable(error.what());
        }
        rows.push_back(row);
    }
    // The loop ends on any code but a row, so without this a read error halfway would pass for a
    // shorter list of accounts.
    Check(result);
    RequireDistinct(accounts, rows);
    return accounts;
}

// The row's length is read before its bytes, so an oversized one is never fetched.
bool AccountStore::ReadDocument(int row, std::string& text) {
    sqlite3_blob* opened = nullptr;
    // The uin column is the INTEGER PRIMARY KEY and therefore the rowid that sqlite3_blob_open
    // asks for.
    const int result =
        sqlite3_blob_open(m_Database.get(), "main", "accounts", "document", row, 0, &opened);
    const std::unique_ptr<sqlite3_blob, decltype(&sqlite3_blob_close)> blob(opened,
                                                                            &sqlite3_blob_close);
    if (result != SQLITE_OK) {
        throw StoreError(
            fmt::format("{}: row {}: {}", m_File.string(), row, sqlite3_errmsg(m_Database.get())));
    }
    const int size = sqlite3_blob_bytes(blob.get());
    // The limit is 4,194,304 bytes, and a document of exactly that size is still loaded.
    if (size > kLargestDocument) {
        Log::Error(
            "{}: the account of row {} holds {} bytes, more than the {} an account may; it is "
            "left out, and kept as it is, while the others are served",
            m_File.string(), row, size, DescribeSize(kLargestDocument));
        return false;
    }
    text.resize(static_cast<size_t>(size));
    Check(sqlite3_blob_read(blob.get(), text.data(), size, 0));
    return true;
}

// A login or uid held twice would have the server answer one player with the other's account.
void AccountStore::RequireDistinct(const std::vector<Account>& accounts,
                                   const std::vector<int>& rows) const {
    const auto describe = [&](size_t index) {
        return fmt::format("row {} (uid {}, login \"{}\")", rows[index], accounts[index].m_Uin,
                           accounts[index].m_Login);
    };
    // Each map leads from a value to the index of the first account that has it, so the error can
    // name both rows. Rows differ by primary key, yet the uid compared here comes from inside the
    // document and may repeat.
    std::map<int, size_t> byUin;
    std::map<std::string, size_t, std::less<>> byLogin;
    for (size_t index = 0; index < accounts.size(); ++index) {
        const auto [uin, isNewUin] = byUin.emplace(accounts[index].m_Uin, index);
        const auto [login, isNewLogin] = byLogin.emplace(accounts[index].m_Login, index);
        if (!isNewUin || !isNewLogin) {
            // When both values repeat, the uid is the one reported.
            throw StoreError(fmt::format("{}: {} and {} have the same {}", m_File.string(),
                                         describe(isNewUin ? login->second : uin->second),
                                         describe(index), isNewUin ? "login" : "uid"));
        }
    }
}

void AccountStore::Save(std::span<const Account* const> accounts) {
    const Statement replace(Prepare("REPLACE INTO accounts VALUES (?, ?)"), &sqlite3_finalize);
    // Stands outside the try block: if it fails, there is no transaction to roll back.
    Execute("BEGIN");
    try {
        for (const Account* account : accounts) {
            // Invalid UTF-8 is written as replacement characters. By default dump would throw a
            // JSON exception, which the handler below does not catch, and the transaction would
            // stay open.
            const std::string text =
                Json(*account).dump(-1, ' ', false, Json::error_handler_t::replace);
            Check(sqlite3_bind_int(replace.get(), 1, account->m_Uin));
            // SQLite makes its own copy, since text is gone after this pass. The length can be
            // left to the terminator because JSON escapes a null character.
            Check(sqlite3_bind_text(replace.get(), 2, text.c_str(), -1, SQLITE_TRANSIENT));
            Check(sqlite3_step(replace.get()));
            // A statement that has been stepped must be reset before new values can be bound for
            // the next account.
            Check(sqlite3_reset(replace.get()));
        }
        Execute("COMMIT");
    } catch (const StoreError&) {
        // Called directly and its result ignored: through Execute, a failing rollback would throw
        // and hide the error that led here.
        sqlite3_exec(m_Database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

// The caller owns the statement and has to finalize it, which the callers here do by wrapping it
// at once.
sqlite3_stmt* AccountStore::Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(m_Database.get(), sql, -1, &statement, nullptr));
    return statement;
}

void AccountStore::Execute(const char* sql) {
    Check(sqlite3_exec(m_Database.get(), sql, nullptr, nullptr, nullptr));
}

void AccountStore::Check(int result) {
    // SQLITE_ROW counts as a failure here, so code that expects rows handles that result before
    // calling this.
    if (result != SQLITE_OK && result != SQLITE_DONE) {
        throw StoreError(fmt::format("{}: {}", m_File.string(), Explain(result)));
    }
}

// SQLite says "disk I/O error" or "unable to open" when it may not write a file beside the store.
std::string AccountStore::Explain(int result) const {
    // A bare file name has no parent path; its folder is the current one.
    const std::filesystem::path folder = m_File.parent_path().empty() ? "." : m_File.parent_path();
    const auto isReadOnly = [](const std::filesystem::path& path) {
        // A path that does not exist is not read-only, as with a store that is yet to be created.
        return access(path.c_str(), W_OK) != 0 && errno != ENOENT;
    };
    // The folder and file are tried before the code is looked at, because the code alone would not
    // tell the owner what to change.
    if (isReadOnly(folder)) {
        return fmt::format("the folder {} is read-only", folder.string());
    }
    if (isReadOnly(m_File)) {
        return "the file is read-only";
    }
    if (result == SQLITE_NOTADB) {
        return NoStore("it is no database");
    }
    return sqlite3_errstr(result);
}

}  // namespace lodestep::devserver
