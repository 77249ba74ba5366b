#include "lumo/store.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "lumo/log.hpp"

namespace fs = std::filesystem;

namespace lumo {
namespace {

std::string errno_text() { return std::strerror(errno); }

// Fuzzing builds leave out the syncs, so that a million store writes take minutes, not hours.
#ifdef LUMO_STORE_WITHOUT_SYNC
constexpr bool sync_writes = false;
#else
constexpr bool sync_writes = true;
#endif

// write(2) until done.
bool write_all(int fd, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = ::write(fd, content.data(), content.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        content.remove_prefix(std::size_t(written));
    }
    return true;
}

// Moves a malformed store file out of the way, keeping it for whoever wants to rescue it.
Result<void> move_aside(const fs::path& file) {
    for (int n = 1; n < 1000; ++n) {
        const fs::path aside = file.string() + ".malformed-" + std::to_string(n);
        std::error_code error;
        if (fs::exists(aside, error)) continue;
        fs::rename(file, aside, error);
        if (error) return fail(ErrorCode::io, "cannot move aside " + file.string() + ": " + error.message());
        log(LogLevel::warn, "the store file " + file.string() + " was malformed; kept as " + aside.string());
        return {};
    }
    return fail(ErrorCode::io, "no free name to move aside " + file.string());
}

// The whole file; nullopt when it does not exist. Anything else that stops it being read whole (a
// folder in its place, an I/O error) is an error, and the file is left alone.
Result<std::optional<std::string>> read_whole_file(const fs::path& file) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return std::optional<std::string>{};
        return fail(ErrorCode::io, "cannot read " + file.string() + ": " + errno_text());
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return fail(ErrorCode::io, "cannot read " + file.string() + ": not a regular file");
    }
    std::string text;
    char buffer[65536];
    while (true) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            const std::string reason = errno_text();
            ::close(fd);
            return fail(ErrorCode::io, "cannot read " + file.string() + ": " + reason);
        }
        if (got == 0) break;
        text.append(buffer, std::size_t(got));
    }
    ::close(fd);
    return std::optional(std::move(text));
}

// The file's JSON object; nullopt when the file does not exist. Only a file read whole that is not one
// JSON object is moved aside.
Result<std::optional<nlohmann::ordered_json>> read_store_file(const fs::path& file) {
    auto text = read_whole_file(file);
    if (!text) return std::unexpected(text.error());
    if (!*text) return std::optional<nlohmann::ordered_json>{};
    auto parsed = nlohmann::ordered_json::parse(**text, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        if (auto moved = move_aside(file); !moved) return std::unexpected(moved.error());
        return std::optional<nlohmann::ordered_json>{};
    }
    return std::optional(std::move(parsed));
}

// Temporary files are "<store name>.tmp-<process id>-<counter>".
constexpr std::string_view temporary_marker = ".tmp-";

bool is_temporary_of(std::string_view name, std::string_view store_name) {
    if (!name.starts_with(store_name) || !name.substr(store_name.size()).starts_with(temporary_marker))
        return false;
    const auto numbers = name.substr(store_name.size() + temporary_marker.size());
    const auto dash = numbers.find('-');
    const auto digits = [](std::string_view text) {
        return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
    };
    return dash != std::string_view::npos && digits(numbers.substr(0, dash)) &&
           digits(numbers.substr(dash + 1));
}

// The lock every copy of the game takes on "<store name>.lock" to save. It is never removed: a copy
// that opened it just before would lock a file nobody else sees. The kernel releases it when the holder
// dies.
class StoreLock {
  public:
    // nullopt when `wait` is false and another copy holds the lock.
    static Result<std::optional<StoreLock>> take(const fs::path& store_file, bool wait) {
        std::error_code error;
        fs::create_directories(store_file.parent_path(), error);
        const std::string path = store_file.string() + ".lock";
        const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (fd < 0) return fail(ErrorCode::io, "cannot open the lock " + path + ": " + errno_text());
        while (::flock(fd, LOCK_EX | (wait ? 0 : LOCK_NB)) != 0) {
            if (errno == EINTR) continue;
            const int reason = errno;
            ::close(fd);
            if (reason == EWOULDBLOCK) return std::optional<StoreLock>{};
            return fail(ErrorCode::io, "cannot lock " + path + ": " + std::strerror(reason));
        }
        return std::optional(StoreLock(fd));
    }

    StoreLock(StoreLock&& other) noexcept : m_fd(std::exchange(other.m_fd, -1)) {}
    StoreLock& operator=(StoreLock&&) = delete;
    StoreLock(const StoreLock&) = delete;
    StoreLock& operator=(const StoreLock&) = delete;
    ~StoreLock() {
        if (m_fd >= 0) ::close(m_fd);
    }

  private:
    explicit StoreLock(int fd) : m_fd(fd) {}
    int m_fd;
};

// Removes what saves killed half-way left behind. Every save writes its temporary file under the lock,
// so while this copy holds it no temporary file is in use; when another copy holds it, the files wait
// for the next start.
void remove_stale_temporaries(const fs::path& file) {
    const std::string store_name = file.filename().string();
    std::vector<fs::path> stale;
    std::error_code error;
    for (fs::directory_iterator it(file.parent_path(), error), end; !error && it != end;
         it.increment(error)) {
        std::error_code type_error;
        if (it->symlink_status(type_error).type() == fs::file_type::regular &&
            is_temporary_of(it->path().filename().string(), store_name)) {
            stale.push_back(it->path());
        }
    }
    if (stale.empty()) return;
    const auto lock = StoreLock::take(file, false);
    if (!lock || !*lock) return;
    std::size_t removed = 0;
    for (const auto& path : stale) removed += ::unlink(path.c_str()) == 0 ? 1 : 0;
    log(LogLevel::info,
        "removed " + std::to_string(removed) + " temporary files of unfinished saves of " + file.string());
}

}  // namespace

Result<fs::path> user_data_folder(std::string_view app_id) {
    // Relative values of XDG_DATA_HOME are invalid and must be ignored.
    if (const char* data_home = std::getenv("XDG_DATA_HOME"); data_home != nullptr && data_home[0] == '/') {
        return fs::path(data_home) / app_id;
    }
    const char* home = std::getenv("HOME");
    if (home == nullptr || home[0] != '/')
        return fail(ErrorCode::io, "neither XDG_DATA_HOME nor HOME is set");
    return fs::path(home) / ".local" / "share" / app_id;
}

Result<void> write_file_atomically(const fs::path& file, std::string_view content) {
    const fs::path folder = file.parent_path();
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) return fail(ErrorCode::io, "cannot create " + folder.string() + ": " + error.message());

    // Unique per process and call; O_EXCL refuses anything already there.
    static std::atomic<unsigned> counter = 0;
    const std::string temporary = (folder / (file.filename().string() + std::string(temporary_marker) +
                                             std::to_string(::getpid()) + "-" + std::to_string(counter++)))
                                      .string();

    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) return fail(ErrorCode::io, "cannot create " + temporary + ": " + errno_text());
    const bool written = write_all(fd, content) && (!sync_writes || ::fsync(fd) == 0);
    const std::string write_error = errno_text();
    ::close(fd);
    if (!written) {
        ::unlink(temporary.c_str());
        return fail(ErrorCode::io, "cannot write " + temporary + ": " + write_error);
    }
    if (::rename(temporary.c_str(), file.c_str()) != 0) {
        const std::string rename_error = errno_text();
        ::unlink(temporary.c_str());
        return fail(ErrorCode::io, "cannot replace " + file.string() + ": " + rename_error);
    }
    // The rename itself reaches the disk with the folder.
    const int dir = sync_writes ? ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC) : -1;
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return {};
}

Result<Store> Store::open(fs::path file) {
    remove_stale_temporaries(file);
    Store store(std::move(file));
    if (auto loaded = store.reload(); !loaded) return std::unexpected(loaded.error());
    return store;
}

std::optional<nlohmann::json> Store::get(std::string_view key) const {
    const auto it = m_entries.find(key);
    if (it == m_entries.end()) return std::nullopt;
    return nlohmann::json(*it);
}

void Store::set(std::string key, nlohmann::json value) {
    m_deleted.erase(key);
    m_changed.insert(key);
    m_entries[std::move(key)] = nlohmann::ordered_json(value);
}

bool Store::has(std::string_view key) const { return m_entries.contains(key); }

bool Store::erase(std::string_view key) {
    const auto it = m_entries.find(key);
    if (it == m_entries.end()) return false;
    m_entries.erase(it);
    if (const auto changed = m_changed.find(key); changed != m_changed.end()) m_changed.erase(changed);
    m_deleted.emplace(key);
    return true;
}

// Deletes the keys this copy knows; what another copy adds meanwhile stays.
void Store::clear() {
    for (const auto& key : keys()) erase(key);
}

std::vector<std::string> Store::keys() const {
    std::vector<std::string> out;
    for (const auto& [key, value] : m_entries.items()) out.push_back(key);
    return out;
}

std::vector<nlohmann::json> Store::values() const {
    std::vector<nlohmann::json> out;
    for (const auto& value : m_entries) out.emplace_back(value);
    return out;
}

Result<void> Store::reload() {
    auto read = read_store_file(m_file);
    if (!read) return std::unexpected(read.error());
    m_entries = read->value_or(nlohmann::ordered_json::object());
    m_changed.clear();
    m_deleted.clear();
    return {};
}

Result<void> Store::save() {
    const auto lock = StoreLock::take(m_file, true);
    if (!lock) return std::unexpected(lock.error());
    auto on_disk = read_store_file(m_file);
    if (!on_disk) return std::unexpected(on_disk.error());
    // A file gone or malformed (moved aside by now) leaves this copy's entries as the base.
    auto merged = std::move(*on_disk).value_or(m_entries);
    for (const auto& key : m_deleted) merged.erase(key);
    for (const auto& [key, value] : m_entries.items()) {
        if (m_changed.contains(key)) merged[key] = value;
    }
    const std::string text =
        merged.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
    if (auto written = write_file_atomically(m_file, text); !written) return written;
    m_entries = std::move(merged);
    m_changed.clear();
    m_deleted.clear();
    return {};
}

bool StoreCollection::valid_name(std::string_view name) {
    if (name.empty() || name.size() > 128 || name.front() == '.' || !name.ends_with(".json")) return false;
    return std::ranges::all_of(name, [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
               c == '_' || c == '.';
    });
}

Result<nlohmann::json> StoreCollection::with_store(
    std::string_view name, const std::function<Result<nlohmann::json>(Store&)>& work) {
    std::lock_guard lock(m_mutex);
    auto store = loaded(name);
    if (!store) return std::unexpected(store.error());
    return work(**store);
}

bool StoreCollection::is_loaded(std::string_view name) const {
    std::lock_guard lock(m_mutex);
    return m_stores.contains(name);
}

void StoreCollection::save_pending() {
    std::lock_guard lock(m_mutex);
    for (auto& [name, store] : m_stores) {
        if (!store->has_pending_changes()) continue;
        if (auto saved = store->save(); !saved)
            log(LogLevel::error, "store " + name + ": " + saved.error().message);
    }
}

Result<Store*> StoreCollection::loaded(std::string_view name) {
    if (!valid_name(name))
        return fail(ErrorCode::invalid_argument, "not a store file name: " + std::string(name));
    if (m_folder.empty()) return fail(ErrorCode::io, "no per-user data folder for the store");
    if (const auto it = m_stores.find(name); it != m_stores.end()) return it->second.get();
    auto store = Store::open(m_folder / name);
    if (!store) return std::unexpected(store.error());
    auto [it, inserted] = m_stores.emplace(std::string(name), std::make_unique<Store>(std::move(*store)));
    return it->second.get();
}

}  // namespace lumo
