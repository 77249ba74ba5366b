/*
 * Registers the "store" plugin. Each command reads the "store" argument, checks it as a file name,
 * and runs a small piece of work on that store through the shared StoreCollection, answering JSON
 * or an error. Key-based commands layer a "key" argument on top of on_store. Status-only
 * operations pass through done so they answer null. Every handler captures the shared_ptr to the
 * collection, so the collection stays alive for the commands and for the on_exit hook that saves
 * pending stores.
 */
#include "lumo/core_plugins.hpp"

namespace lumo {
namespace {

using nlohmann::json;
using StoreWork = std::function<Result<json>(Store&)>;

// Runs `work` on the store named by the call's "store" argument.
Result<json> on_store(StoreCollection& stores, const CommandCall& call, const StoreWork& work) {
    // A missing or non-string "store" argument ends the call with argument's own error, before the
    // name is checked or any store is touched.
    const auto name = argument<std::string>(call, "store");
    if (!name) return std::unexpected(name.error());
    if (!StoreCollection::valid_name(*name))
        return std::unexpected(invalid_argument(call, "store", "not a file name"));
    return stores.with_store(*name, work);
}

// A store command that also needs the "key" argument.
Result<json> on_key(StoreCollection& stores, const CommandCall& call,
                    const std::function<Result<json>(Store&, const std::string&)>& work) {
    // The key is read before on_store runs, so a call missing both "key" and "store" reports the
    // key first.
    const auto key = argument<std::string>(call, "key");
    if (!key) return std::unexpected(key.error());
    return on_store(stores, call, [&](Store& store) { return work(store, *key); });
}

// Turns a status result into the command reply: an error passes through unchanged, and success
// answers JSON null.
Result<json> done(Result<void> result) {
    if (!result) return std::unexpected(result.error());
    return json(nullptr);
}

}  // namespace

Plugin store_plugin(std::shared_ptr<StoreCollection> stores) {
    // Each handler keeps the collection alive.
    const auto command = [stores](std::string name,
                                  std::function<Result<json>(StoreCollection&, const CommandCall&)> run) {
        // Wraps a handler that takes the collection into a Command that takes only the call,
        // dereferencing the captured shared_ptr on every invocation.
        return Command{
            std::move(name), Execution::immediate,
            [stores, run = std::move(run)](const CommandCall& call) { return run(*stores, call); }};
    };

    std::vector<Command> commands{
        command("load",
                [](StoreCollection& s, const CommandCall& c) {
                    // The work is empty, so the command answers null once the name has passed
                    // valid_name and with_store has reached the store; a with_store error is
                    // passed on.
                    return on_store(s, c, [](Store&) -> Result<json> { return json(nullptr); });
                }),
        command("get_store",
                [](StoreCollection& s, const CommandCall& c) -> Result<json> {
                    const auto name = argument<std::string>(c, "store");
                    if (!name) return std::unexpected(name.error());
                    // Answers only is_loaded for the raw name; unlike the other commands it
                    // neither checks the name with valid_name nor goes through with_store.
                    return json(s.is_loaded(*name));
                }),
        command("get",
                [](StoreCollection& s, const CommandCall& c) {
                    return on_key(s, c, [](Store& store, const std::string& key) -> Result<json> {
                        // An absent key answers null, so the caller cannot tell it apart from a
                        // key whose stored value is null.
                        return store.get(key).value_or(json(nullptr));
                    });
                }),
        command("set",
                [](StoreCollection& s, const CommandCall& c) -> Result<json> {
                    // "value" is looked up directly in the arguments, so any JSON value, null
                    // included, is accepted; its absence is reported before key or store are
                    // checked.
                    const auto value = c.args.find("value");
                    if (value == c.args.end())
                        return std::unexpected(invalid_argument(c, "value", "missing"));
                    return on_key(s, c, [&](Store& store, const std::string& key) -> Result<json> {
                        // value is an iterator into c.args, which is still alive because the call
                        // outlives on_key.
                        store.set(key, *value);
                        return json(nullptr);
                    });
                }),
        command("has",
                [](StoreCollection& s, const CommandCall& c) {
                    return on_key(s, c, [](Store& store, const std::string& key) -> Result<json> {
                        return store.has(key);
                    });
                }),
        command("delete",
                [](StoreCollection& s, const CommandCall& c) {
                    return on_key(s, c, [](Store& store, const std::string& key) -> Result<json> {
                        return store.erase(key);
                    });
                }),
        command("clear",
                [](StoreCollection& s, const CommandCall& c) {
                    return on_store(s, c, [](Store& store) -> Result<json> {
                        store.clear();
                        return json(nullptr);
                    });
                }),
        command("reset",
                [](StoreCollection& s, const CommandCall& c) {
                    // reset does the same work as clear: it empties the store and answers null.
                    return on_store(s, c, [](Store& store) -> Result<json> {
                        store.clear();
                        return json(nullptr);
                    });
                }),
        command("keys",
                [](StoreCollection& s, const CommandCall& c) {
                    return on_store(s, c, [](Store& store) -> Result<json> { return store.keys(); });
                }),
        command("values",
                [](StoreCollection& s, const CommandCall& c) {
                    return on_store(s, c, [](Store& store) -> Result<json> { return store.values(); });
                }),
        command("entries",
                [](StoreCollection& s, const CommandCall& c) {
                    return on_store(s, c, [](Store& store) -> Result<json> {
                        json entries = json::array();
                        // Flattens the object from entries() into an array of two-element arrays,
                        // in the order items() yields them; for example {"a":1,"b":true} becomes
                        // [["a",1],["b",true]].
                        for (const auto& [key, value] : store.entries().items())
                            entries.push_back({key, json(value)});
                        return entries;
                    });
                }),
        command("length",
                [](StoreCollection& s, const CommandCall& c) {
                    return on_store(s, c, [](Store& store) -> Result<json> { return store.size(); });
                }),
        command("reload",
                [](StoreCollection& s, const CommandCall& c) {
                    // reload and save report only success or failure, so done maps their status to
                    // null or to the error.
                    return on_store(s, c, [](Store& store) { return done(store.reload()); });
                }),
        command("save",
                [](StoreCollection& s, const CommandCall& c) {
                    return on_store(s, c, [](Store& store) { return done(store.save()); });
                }),
    };

    Plugin plugin{.name = "store", .commands = std::move(commands)};
    // Permissions are derived from the command list, so they are computed only after commands has
    // been moved into the plugin.
    plugin.permissions = allow_and_deny_permissions(plugin.commands);
    std::vector<std::string> every_command;
    for (const auto& c : plugin.commands) every_command.push_back(c.name);
    // The default set allows every command name listed above, so a command added to the list is
    // also allowed by default.
    plugin.sets.push_back(allow_set("default", every_command));
    // Captures the shared_ptr so the collection is still alive when the exit hook runs
    // save_pending.
    plugin.on_exit = [stores] { stores->save_pending(); };
    return plugin;
}

}  // namespace lumo
