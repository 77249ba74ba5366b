/*
 * Builds a hash-and-displace table over the asset keys. Keys are grouped into buckets of about
 * four by asset_key_hash under a seed. Buckets are then placed largest first. A bucket's
 * displacement is the first d from 1 to 2^20 that sends every member to a distinct, still-free
 * slot via asset_key_hash(key, d) % n. If any bucket cannot be placed, the next of 64 seeds is
 * tried.
 */
#include "perfect_hash.hpp"

#include <algorithm>
#include <numeric>
#include <set>

#include "lumo/asset_table.hpp"

namespace lumo::pack {
namespace {

constexpr std::uint64_t tries_per_bucket = 1u << 20;

std::optional<PerfectHash> try_seed(const std::vector<std::string>& keys, std::uint64_t seed) {
    const std::size_t n = keys.size();
    // About four keys per bucket: 10 keys give (10 + 3) / 4 = 3 buckets. The minimum of 1 keeps
    // the modulo valid when there are no keys; all buckets are then empty and `% n` is never
    // reached.
    const std::size_t bucket_count = std::max<std::size_t>(1, (n + 3) / 4);
    std::vector<std::vector<std::size_t>> buckets(bucket_count);
    for (std::size_t i = 0; i < n; ++i) buckets[asset_key_hash(keys[i], seed) % bucket_count].push_back(i);

    std::vector<std::size_t> order(bucket_count);
    std::iota(order.begin(), order.end(), 0);
    // Large buckets are hardest to place, so they go first while most slots are free. The stable
    // sort keeps ties in index order, so the result is the same on every run.
    std::ranges::stable_sort(
        order, [&](std::size_t a, std::size_t b) { return buckets[a].size() > buckets[b].size(); });

    PerfectHash result;
    result.seed = seed;
    result.displacements.assign(bucket_count, 0);
    result.slot_of_key.assign(n, 0);
    std::vector<bool> taken(n, false);
    for (const std::size_t b : order) {
        const auto& members = buckets[b];
        // Empty buckets keep displacement 0; placed buckets start at d = 1.
        if (members.empty()) continue;
        bool placed = false;
        for (std::uint64_t d = 1; d <= tries_per_bucket && !placed; ++d) {
            std::vector<std::size_t> slots;
            for (const std::size_t key : members) slots.push_back(asset_key_hash(keys[key], d) % n);
            // The set check also rejects two members of one bucket landing on the same slot.
            const bool free = std::ranges::none_of(slots, [&](std::size_t s) { return bool(taken[s]); }) &&
                              std::set<std::size_t>(slots.begin(), slots.end()).size() == slots.size();
            if (!free) continue;
            for (std::size_t k = 0; k < members.size(); ++k) {
                taken[slots[k]] = true;
                result.slot_of_key[members[k]] = slots[k];
            }
            result.displacements[b] = d;
            placed = true;
        }
        if (!placed) return std::nullopt;
    }
    return result;
}

}  // namespace

std::optional<PerfectHash> build_perfect_hash(const std::vector<std::string>& keys) {
    // Equal keys always hash to the same slot, so no displacement could separate them; duplicates
    // are refused before any search.
    if (std::set<std::string>(keys.begin(), keys.end()).size() != keys.size()) return std::nullopt;
    // The seeds are a fixed run of 64 consecutive values, so the same keys always give the same
    // table.
    for (std::uint64_t seed = 0x6c756d6f; seed < 0x6c756d6f + 64; ++seed) {
        if (auto table = try_seed(keys, seed)) return table;
    }
    return std::nullopt;
}

}  // namespace lumo::pack
