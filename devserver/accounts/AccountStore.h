// The accounts on disk: an SQLite table with one JSON document an account.
#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "devserver/accounts/Account.h"

struct sqlite3;
struct sqlite3_stmt;

namespace lodestep::devserver {

class StoreError : public std::runtime_error {
    using runtime_error::runtime_error;
};

// Every operation throws a StoreError that names the file.
class AccountStore {
public:
    // Holds the file against any second server. A new store is made only where there is no
    // file; an empty one, or one that is no store, is refused and left as it is.
    explicit AccountStore(const std::filesystem::path& file);

    // An account too large to load is logged and left out, and its row kept as it is.
    std::vector<Account> LoadAll();
    // Those rows, by uid, which a new account must not take.
    const std::vector<int>& RefusedRows() const { return m_RefusedRows; }
    // All of them or none.
    void Save(std::span<const Account* const> accounts);

private:
    sqlite3_stmt* Prepare(const char* sql);
    void Execute(const char* sql);
    void Check(int result);
    std::string Explain(int result) const;
    bool RequireStoreOrNothing() const;
    void RequireAccountsTable();
    // False for a document too large to load.
    bool ReadDocument(int row, std::string& text);
    void RequireDistinct(const std::vector<Account>& accounts, const std::vector<int>& rows) const;

    std::filesystem::path m_File;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_Database;
    std::vector<int> m_RefusedRows;
};

}  // namespace lodestep::devserver
