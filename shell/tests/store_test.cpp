/*
 * Tests the JSON-file key-value Store and the commands that drive it. Store::open loads the file:
 * it moves a malformed file aside, fails on a file it cannot read, and removes its own stale
 * temporary files unless another copy holds the lock. set, erase and clear change only memory.
 * save takes the lock, merges this copy's changes into the current file contents, and renames a
 * new file over the old one. Several copies of one file therefore keep each other's saves.
 * StoreCommands drives the same store through the dispatcher, the way the page calls it.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "lumo/dispatcher.hpp"
#include "lumo/store.hpp"
#include "test_context.hpp"

namespace {

namespace fs = std::filesystem;
using lumo::Store;
using lumo::testing::TempFolder;

// Reads in binary so that exact bytes, including newlines, can be compared.
std::string read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Opening the stream truncates any earlier content before writing.
void write(const fs::path& file, std::string_view content) {
    std::ofstream(file, std::ios::binary) << content;
}

// Sorted so that comparisons do not depend on the order in which the directory lists its entries.
std::vector<std::string> names_in(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::ranges::sort(names);
    return names;
}

// Keys keep the order of their first set: setting wendel.settings again replaces the value but
// leaves it ahead of wendel.save.
TEST(Store, RoundTripsThroughTheFile) {
    TempFolder folder;
    const fs::path file = folder.path() / "game.json";
    {
        auto store = Store::open(file);
        ASSERT_TRUE(store);
        EXPECT_EQ(store->size(), 0u);
        store->set("wendel.settings", "{\"locale\":\"de-DE\"}");
        store->set("wendel.save", "{\"version\":1}");
        store->set("wendel.settings", "{\"locale\":\"ru-RU\"}");
        EXPECT_TRUE(store->has_pending_changes());
        ASSERT_TRUE(store->save());
        EXPECT_FALSE(store->has_pending_changes());
    }
    auto again = Store::open(file);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->keys(), (std::vector<std::string>{"wendel.settings", "wendel.save"}));
    // Values come back as JSON strings holding the text that was set, not as parsed objects.
    EXPECT_EQ(again->get("wendel.settings"), nlohmann::json("{\"locale\":\"ru-RU\"}"));
    EXPECT_FALSE(again->get("wendel.tips"));
    EXPECT_TRUE(again->erase("wendel.save"));
    // erase reports whether the key existed, so a second erase returns false.
    EXPECT_FALSE(again->erase("wendel.save"));
    EXPECT_EQ(again->size(), 1u);
}

// The file is one object, indented by two spaces and ending in a newline, with each value written
// as a JSON string of its text.
TEST(Store, WritesOneObjectWithTwoSpaceIndentationAndRecordsAsStrings) {
    TempFolder folder;
    const fs::path file = folder.path() / "game.json";
    auto store = Store::open(file);
    ASSERT_TRUE(store);
    store->set("wendel.settings", "{\"theme\":\"dark\",\"voiceVolume\":0.8}");
    store->set("wendel.voiced", "[\"hint.1\"]");
    ASSERT_TRUE(store->save());
    EXPECT_EQ(read(file),
              "{\n"
              "  \"wendel.settings\": \"{\\\"theme\\\":\\\"dark\\\",\\\"voiceVolume\\\":0.8}\",\n"
              "  \"wendel.voiced\": \"[\\\"hint.1\\\"]\"\n"
              "}\n");
}

TEST(Store, SavesAtomicallyByReplacingTheFile) {
    TempFolder folder;
    const fs::path file = folder.path() / "game.json";
    write(file, "{\"old\": \"record\"}");
    struct stat before {};
    ASSERT_EQ(::stat(file.c_str(), &before), 0);

    auto store = Store::open(file);
    ASSERT_TRUE(store);
    store->set("new", "record");
    ASSERT_TRUE(store->save());

    struct stat after {};
    ASSERT_EQ(::stat(file.c_str(), &after), 0);
    // A new file was renamed over the old one rather than the old one rewritten in place, and no
    // temporary file stays behind; the lock file stays for the next save.
    EXPECT_NE(before.st_ino, after.st_ino);
    EXPECT_EQ(names_in(folder.path()), (std::vector<std::string>{"game.json", "game.json.lock"}));
    // The record that was already in the file survives next to the new one, because open loaded it
    // before the set.
    EXPECT_EQ(nlohmann::json::parse(read(file)), (nlohmann::json{{"old", "record"}, {"new", "record"}}));
}

// A directory in the file's place makes the save fail with io while the unsaved changes stay
// pending. The lock file appears, but no temporary file is left behind.
TEST(Store, AFailedSaveReportsItKeepsTheChangesAndLeavesNoTemporaryFile) {
    TempFolder folder;
    const fs::path file = folder.path() / "game.json";
    auto store = Store::open(file);
    ASSERT_TRUE(store);
    store->set("record", "value");
    fs::create_directory(file);  // the file's place is taken: neither read again nor replaced
    const auto saved = store->save();
    ASSERT_FALSE(saved);
    EXPECT_EQ(saved.error().code, lumo::ErrorCode::io);
    EXPECT_TRUE(store->has_pending_changes());
    EXPECT_EQ(names_in(folder.path()), (std::vector<std::string>{"game.json", "game.json.lock"}));
    EXPECT_TRUE(fs::is_directory(file));

    // A data folder that cannot be created.
    write(folder.path() / "plain", "not a folder");
    // The parent "plain" is a regular file, so the data folder cannot be created and the write
    // must fail.
    EXPECT_FALSE(lumo::write_file_atomically(folder.path() / "plain" / "game.json", "{}"));
}

// Truncated JSON, a non-object, a bare string and an empty file all count as malformed. Each opens
// as an empty store after the file is renamed to .malformed-1, and a later save must leave that
// copy untouched.
TEST(Store, AMalformedFileIsMovedAsideNeverOverwritten) {
    const std::string_view malformed[] = {"{\"wendel.save\": \"half", "[1, 2]", "\"text\"", ""};
    for (const auto content : malformed) {
        TempFolder folder;
        const fs::path file = folder.path() / "game.json";
        write(file, content);

        auto store = Store::open(file);
        ASSERT_TRUE(store) << content;
        EXPECT_EQ(store->size(), 0u);
        EXPECT_FALSE(fs::exists(file));
        EXPECT_EQ(read(folder.path() / "game.json.malformed-1"), content);

        store->set("wendel.save", "{}");
        ASSERT_TRUE(store->save());
        EXPECT_EQ(read(folder.path() / "game.json.malformed-1"), content);
        EXPECT_TRUE(fs::exists(file));
    }
}

// Unlike a malformed file, an unreadable one fails the open with io. The folder is left exactly as
// it was, with no lock file and nothing moved aside.
TEST(Store, AFileThatCannotBeReadFailsTheOpenAndStaysWhereItIs) {
    struct Case {
        std::string_view name;
        std::function<void(const fs::path&)> make;
    };
    const Case cases[] = {
        {"a folder named game.json", [](const fs::path& file) { fs::create_directory(file); }},
        // Reading this kernel file fails with an I/O error at its first byte.
        {"an I/O error", [](const fs::path& file) { fs::create_symlink("/proc/self/mem", file); }},
    };
    for (const auto& c : cases) {
        TempFolder folder;
        const fs::path file = folder.path() / "game.json";
        c.make(file);
        const auto store = Store::open(file);
        ASSERT_FALSE(store) << c.name;
        EXPECT_EQ(store.error().code, lumo::ErrorCode::io) << c.name;
        EXPECT_EQ(names_in(folder.path()), std::vector<std::string>{"game.json"}) << c.name;
    }
}

// The second malformed file takes .malformed-2 rather than overwriting .malformed-1.
TEST(Store, ASecondMalformedFileGetsTheNextName) {
    TempFolder folder;
    const fs::path file = folder.path() / "game.json";
    write(file, "{broken");
    ASSERT_TRUE(Store::open(file));
    write(file, "{broken again");
    ASSERT_TRUE(Store::open(file));
    EXPECT_EQ(read(folder.path() / "game.json.malformed-1"), "{broken");
    EXPECT_EQ(read(folder.path() / "game.json.malformed-2"), "{broken again");
}

// reload rereads the file, so both the unsaved set and the clear are dropped and nothing is
// pending afterwards.
TEST(Store, ReloadDropsUnsavedChanges) {
    TempFolder folder;
    auto store = Store::open(folder.path() / "game.json");
    ASSERT_TRUE(store);
    store->set("kept", "1");
    ASSERT_TRUE(store->save());
    store->set("dropped", "2");
    store->clear();
    ASSERT_TRUE(store->reload());
    EXPECT_EQ(store->keys(), std::vector<std::string>{"kept"});
    EXPECT_FALSE(store->has_pending_changes());
}

// Two copies of one store file, as two running copies of the game hold them: each step is
// "<copy> <operation> [key] [value]", copy A or B, operation set, erase, clear or save.
TEST(Store, CopiesSharingAFileKeepEachOthersSaves) {
    struct Case {
        std::string_view name;
        std::string_view initial;
        std::vector<std::string_view> steps;
        nlohmann::json expected;
    };
    // Each save writes only what its own copy changed, on top of what the file holds now. So in
    // the clear case, A opened with only "save", and its clear erases just that key, leaving B's
    // saved "tips".
    const Case cases[] = {
        {"progress and a setting",
         R"({})",
         {"A set save 1", "B set settings dark", "A save", "B save"},
         {{"save", "1"}, {"settings", "dark"}}},
        {"a deletion survives the other's save",
         R"({"save": "0", "tips": "[]"})",
         {"A erase save", "B set tips [1]", "A save", "B save"},
         {{"tips", "[1]"}}},
        {"the same key: the last save wins",
         R"({"save": "0"})",
         {"A set save 1", "B set save 2", "A save", "B save"},
         {{"save", "2"}}},
        {"a key set again after its deletion",
         R"({"save": "0"})",
         {"B set save 2", "A erase save", "A save", "B save"},
         {{"save", "2"}}},
        {"a clear deletes only the keys its copy knew",
         R"({"save": "0"})",
         {"B set tips [1]", "B save", "A clear", "A save"},
         {{"tips", "[1]"}}},
        {"an unchanged copy writes nothing of its own",
         R"({"save": "0"})",
         {"B set save 3", "B save", "A save"},
         {{"save", "3"}}},
    };
    for (const auto& c : cases) {
        TempFolder folder;
        const fs::path file = folder.path() / "game.json";
        write(file, c.initial);
        auto a = Store::open(file);
        auto b = Store::open(file);
        ASSERT_TRUE(a && b) << c.name;
        for (const auto step : c.steps) {
            // Steps with fewer words leave key and value empty.
            std::istringstream words{std::string(step)};
            std::string copy, operation, key, value;
            words >> copy >> operation >> key >> value;
            Store& store = copy == "A" ? *a : *b;
            if (operation == "set") {
                store.set(key, value);
            } else if (operation == "erase") {
                EXPECT_TRUE(store.erase(key)) << c.name << ": " << step;
            } else if (operation == "clear") {
                store.clear();
            } else {
                ASSERT_TRUE(store.save()) << c.name << ": " << step;
            }
        }
        EXPECT_EQ(nlohmann::json::parse(read(file)), c.expected) << c.name;
    }
}

// A save also takes in keys that other copies saved, so afterwards a sees b's setting and has
// nothing pending.
TEST(Store, ASaveTakesInWhatOtherCopiesSaved) {
    TempFolder folder;
    const fs::path file = folder.path() / "game.json";
    auto a = Store::open(file);
    auto b = Store::open(file);
    ASSERT_TRUE(a && b);
    b->set("wendel.settings", "light");
    ASSERT_TRUE(b->save());
    a->set("wendel.save", "1");
    ASSERT_TRUE(a->save());
    EXPECT_EQ(a->get("wendel.settings"), nlohmann::json("light"));
    EXPECT_FALSE(a->has_pending_changes());
}

// Only regular files named game.json.tmp-<digits>-<digits> count as stale. The kept names vary the
// prefix, the digits or the number of parts, and none of them may be removed.
TEST(Store, OpeningRemovesOnlyItsOwnStaleTemporaryFiles) {
    TempFolder folder;
    const fs::path file = folder.path() / "game.json";
    write(file, R"({"wendel.save": "1"})");
    const std::vector<std::string> stale{"game.json.tmp-4242-0", "game.json.tmp-17-311"};
    const std::vector<std::string> kept{
        "game.json",        "game.json.malformed-1", "game.json.tmp-",
        "game.json.tmp-12", "game.json.tmp-1-2-3",   "game.json.tmp-x-1",
        "game.json.tmp-1-", "other.json.tmp-1-0",    "game.jsonx.tmp-1-0",
        "notes.txt",
    };
    for (const auto& name : stale) write(folder.path() / name, std::string(1024, 'x'));
    for (const auto& name : kept) {
        if (name != "game.json") write(folder.path() / name, "keep");
    }
    // This name matches the pattern but is a folder, so it must stay.
    fs::create_directory(folder.path() / "game.json.tmp-5-5");  // not a file this store wrote

    auto store = Store::open(file);
    ASSERT_TRUE(store);
    EXPECT_EQ(store->get("wendel.save"), nlohmann::json("1"));
    auto expected = kept;
    // Opening creates the lock file beside the store file.
    expected.push_back("game.json.lock");
    expected.push_back("game.json.tmp-5-5");
    std::ranges::sort(expected);
    EXPECT_EQ(names_in(folder.path()), expected);
}

TEST(Store, OpeningLeavesTemporaryFilesAloneWhileAnotherCopyIsSaving) {
    TempFolder folder;
    const fs::path file = folder.path() / "game.json";
    const fs::path in_flight = folder.path() / "game.json.tmp-4242-0";
    write(in_flight, "{}");
    {
        // Another copy between taking the lock and renaming its temporary file.
        const int lock = ::open((file.string() + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        ASSERT_GE(lock, 0);
        // Holds the lock exclusively, as a copy that is in the middle of a save would.
        ASSERT_EQ(::flock(lock, LOCK_EX), 0);
        // The open still succeeds while the lock is held, but it must not remove the temporary
        // file that copy may be about to rename.
        EXPECT_TRUE(Store::open(file));
        EXPECT_TRUE(fs::exists(in_flight));
        ::close(lock);
    }
    // Once the lock is released by closing its descriptor, the next open removes the now-stale
    // file.
    EXPECT_TRUE(Store::open(file));
    EXPECT_FALSE(fs::exists(in_flight));
}

// An absolute XDG_DATA_HOME is used as the base; a relative or unset one falls back to
// HOME/.local/share.
TEST(UserDataFolder, FollowsTheXdgRules) {
    const char* saved_data_home = std::getenv("XDG_DATA_HOME");
    const std::string saved = saved_data_home ? saved_data_home : "";
    // "/root" stands in for HOME when HOME is unset, so that the expected paths can still be
    // built.
    const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "/root";

    ::setenv("XDG_DATA_HOME", "/data/home", 1);
    EXPECT_EQ(lumo::user_data_folder("org.example.game"), fs::path("/data/home/org.example.game"));
    ::setenv("XDG_DATA_HOME", "relative/path", 1);  // relative values are ignored
    EXPECT_EQ(lumo::user_data_folder("org.example.game"), fs::path(home) / ".local/share/org.example.game");
    ::unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(lumo::user_data_folder("org.example.game"), fs::path(home) / ".local/share/org.example.game");

    // When the variable was unset to begin with, it stays unset, since it was already unset above.
    if (saved_data_home) ::setenv("XDG_DATA_HOME", saved.c_str(), 1);
}

// The accepted names are ASCII letters, digits, "-", "_" and "." ending in ".json". The rejected
// ones cover empty names, path parts, a bare or hidden ".json", non-ASCII text, a wrong extension
// and an embedded NUL.
TEST(StoreCollection, AcceptsOnlyPlainFileNames) {
    for (const std::string_view name : {"game.json", "a-b_c.1.json"}) {
        EXPECT_TRUE(lumo::StoreCollection::valid_name(name)) << name;
    }
    using namespace std::string_view_literals;
    for (const std::string_view name :
         {""sv, ".json"sv, "../game.json"sv, "a/b.json"sv, "/etc/x.json"sv, "game.txt"sv, "game"sv,
          ".hidden.json"sv, "g\u00e4me.json"sv, "game.json\0x"sv}) {
        EXPECT_FALSE(lumo::StoreCollection::valid_name(name)) << name;
    }
}

// The store commands as the page calls them.
class StoreCommands : public ::testing::Test {
  protected:
    // Wraps cmd and args in the {"cmd", "args"} message the page sends and passes it through the
    // dispatcher.
    lumo::Result<nlohmann::json> call(std::string_view cmd, nlohmann::json args) {
        const std::string message = nlohmann::json{{"cmd", cmd}, {"args", args}}.dump();
        return lumo::testing::call(dispatcher, host, "main", message);
    }

    // Members are initialized in declaration order, and that order matters here: context needs
    // folder's path, and dispatcher keeps a reference to *context and to host.
    TempFolder folder;
    lumo::testing::FakeHost host;
    std::unique_ptr<lumo::AppContext> context = lumo::testing::make_context(folder.path());
    lumo::CommandDispatcher dispatcher{*context, host};
};

TEST_F(StoreCommands, SetAndSaveWriteTheRecordAsAJsonString) {
    const nlohmann::json store{{"store", "game.json"}};
    ASSERT_TRUE(call("plugin:store|load", store));
    EXPECT_EQ(call("plugin:store|get_store", store), nlohmann::json(true));
    EXPECT_EQ(call("plugin:store|get_store", {{"store", "other.json"}}), nlohmann::json(false));
    ASSERT_TRUE(call("plugin:store|set",
                     {{"store", "game.json"}, {"key", "wendel.save"}, {"value", "{\"version\":1}"}}));
    // set changes only memory; the file appears only after the save.
    EXPECT_FALSE(fs::exists(folder.path() / "game.json"));
    ASSERT_TRUE(call("plugin:store|save", store));
    EXPECT_EQ(read(folder.path() / "game.json"), "{\n  \"wendel.save\": \"{\\\"version\\\":1}\"\n}\n");

    EXPECT_EQ(call("plugin:store|get", {{"store", "game.json"}, {"key", "wendel.save"}}),
              nlohmann::json("{\"version\":1}"));
    // A missing key answers null rather than an error.
    EXPECT_EQ(call("plugin:store|get", {{"store", "game.json"}, {"key", "wendel.tips"}}),
              nlohmann::json(nullptr));
    EXPECT_EQ(call("plugin:store|has", {{"store", "game.json"}, {"key", "wendel.save"}}),
              nlohmann::json(true));
    EXPECT_EQ(call("plugin:store|keys", store), nlohmann::json({"wendel.save"}));
    EXPECT_EQ(call("plugin:store|values", store), nlohmann::json({"{\"version\":1}"}));
    EXPECT_EQ(call("plugin:store|entries", store),
              nlohmann::json::parse(R"([["wendel.save","{\"version\":1}"]])"));
    EXPECT_EQ(call("plugin:store|length", store), nlohmann::json(1));
    EXPECT_EQ(call("plugin:store|delete", {{"store", "game.json"}, {"key", "wendel.save"}}),
              nlohmann::json(true));
    EXPECT_EQ(call("plugin:store|delete", {{"store", "game.json"}, {"key", "wendel.save"}}),
              nlohmann::json(false));
    // The delete was never saved, so reload brings the record back and the length returns to 1.
    ASSERT_TRUE(call("plugin:store|reload", store));
    EXPECT_EQ(call("plugin:store|length", store), nlohmann::json(1));
    ASSERT_TRUE(call("plugin:store|clear", store));
    EXPECT_EQ(call("plugin:store|length", store), nlohmann::json(0));
    ASSERT_TRUE(call("plugin:store|reload", store));
    // After reset the store has no keys, even though the reload just before restored the saved
    // record.
    ASSERT_TRUE(call("plugin:store|reset", store));
    EXPECT_EQ(call("plugin:store|keys", store), nlohmann::json::array());
}

// run_exit_hooks writes changes that were set but never saved.
TEST_F(StoreCommands, PendingChangesAreWrittenOnExit) {
    ASSERT_TRUE(call("plugin:store|set", {{"store", "game.json"}, {"key", "wendel.tips"}, {"value", "[]"}}));
    EXPECT_FALSE(fs::exists(folder.path() / "game.json"));
    context->run_exit_hooks();
    EXPECT_EQ(read(folder.path() / "game.json"), "{\n  \"wendel.tips\": \"[]\"\n}\n");
}

TEST_F(StoreCommands, MisuseDoesNotCrash) {
    const nlohmann::json bad_args[] = {
        nlohmann::json::object(),
        {{"store", 7}},
        {{"store", nullptr}},
        {{"store", "../escape.json"}},
        {{"store", "/etc/passwd"}},
        {{"store", "game.json"}, {"key", 12}},
        {{"store", "game.json"}, {"key", nlohmann::json::array()}},
    };
    // Wrong types, a missing store, and names with path parts must all fail as invalid_argument
    // before anything touches the disk.
    for (const auto& args : bad_args) {
        for (const std::string_view cmd : {"plugin:store|get", "plugin:store|set", "plugin:store|delete"}) {
            const auto result = call(cmd, args);
            ASSERT_FALSE(result) << cmd << " " << args.dump();
            EXPECT_EQ(result.error().code, lumo::ErrorCode::invalid_argument);
        }
    }
    const auto no_value = call("plugin:store|set", {{"store", "game.json"}, {"key", "k"}});
    ASSERT_FALSE(no_value);
    EXPECT_EQ(no_value.error().message, "invalid args `value` for command `set`: missing");
    // Not even a lock file may be created by the failed calls.
    EXPECT_TRUE(names_in(folder.path()).empty());
}

// A directory in the file's place makes the save command report io to its caller.
TEST_F(StoreCommands, AStoreThatCannotBeWrittenFailsEachSave) {
    ASSERT_TRUE(call("plugin:store|set", {{"store", "game.json"}, {"key", "k"}, {"value", "v"}}));
    fs::create_directory(folder.path() / "game.json");  // the file's place is taken
    const auto saved = call("plugin:store|save", {{"store", "game.json"}});
    ASSERT_FALSE(saved);
    EXPECT_EQ(saved.error().code, lumo::ErrorCode::io);
}

}  // namespace
