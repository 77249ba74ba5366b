#pragma once

// The key-value store: one JSON object per store file, written with two-space indentation.

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "lumo/result.hpp"

namespace lumo {

// $XDG_DATA_HOME/<app id> when XDG_DATA_HOME is an absolute path, else $HOME/.local/share/<app id>.
Result<std::filesystem::path> user_data_folder(std::string_view app_id);

// Writes `content` to a temporary file beside `file`, flushes it to disk and renames it over `file`, so
// a crash leaves either the old or the new file, never half of one.
Result<void> write_file_atomically(const std::filesystem::path& file, std::string_view content);

// One copy of a store file. Several copies, in this process or in other running copies of the game, may
// share the file: each save takes a lock on "<name>.lock" beside it, reads the file again and writes it
// back with only this copy's own changes and deletions applied, so no copy undoes another's saves.
class Store {
  public:
    // Reads the file: a missing file gives an empty store; a file that is not one JSON object is moved
    // aside (to "<name>.malformed-<n>") and an empty store opened in its place. Temporary files that
    // saves killed half-way left beside it are removed first, unless another copy is saving just then.
    static Result<Store> open(std::filesystem::path file);

    std::optional<nlohmann::json> get(std::string_view key) const;
    void set(std::string key, nlohmann::json value);
    bool has(std::string_view key) const;
    bool erase(std::string_view key);  // whether the key was there
    void clear();
    std::vector<std::string> keys() const;
    std::vector<nlohmann::json> values() const;
    std::size_t size() const { return m_entries.size(); }
    const nlohmann::ordered_json& entries() const { return m_entries; }

    // Reads the file again, dropping unsaved changes.
    Result<void> reload();
    // Under the lock: reads the file, applies this copy's changes since its last save or reload, writes
    // the result atomically and takes it as this copy's entries. A failure keeps the changes pending.
    Result<void> save();
    bool has_pending_changes() const { return !m_changed.empty() || !m_deleted.empty(); }

  private:
    explicit Store(std::filesystem::path file) : m_file(std::move(file)) {}

    std::filesystem::path m_file;
    nlohmann::ordered_json m_entries = nlohmann::ordered_json::object();
    // Keys this copy set or deleted since its last save or reload; a key is in at most one of them.
    std::set<std::string, std::less<>> m_changed;
    std::set<std::string, std::less<>> m_deleted;
};

// The stores of one data folder, by file name, each loaded on first use and kept for the application's
// life. Thread-safe.
class StoreCollection {
  public:
    // An empty folder (none could be found) makes every store fail to load.
    explicit StoreCollection(std::filesystem::path folder) : m_folder(std::move(folder)) {}

    // A plain file name: letters, digits, "-", "_" and ".", ending in ".json", not starting with ".".
    static bool valid_name(std::string_view name);

    // Runs `work` on the named store under the collection's lock, loading the store first when needed.
    Result<nlohmann::json> with_store(std::string_view name,
                                      const std::function<Result<nlohmann::json>(Store&)>& work);

    bool is_loaded(std::string_view name) const;

    // Saves every store with pending changes; failures are logged, not raised.
    void save_pending();

  private:
    Result<Store*> loaded(std::string_view name);

    std::filesystem::path m_folder;
    mutable std::mutex m_mutex;
    std::map<std::string, std::unique_ptr<Store>, std::less<>> m_stores;
};

}  // namespace lumo
