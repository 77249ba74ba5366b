#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace lumo::pack {

// A hash-and-displace table over distinct keys: key -> bucket by the seed, bucket -> displacement,
// key -> slot by its bucket's displacement (lumo::AssetTable::find does the same).
struct PerfectHash {
    std::uint64_t seed = 0;
    std::vector<std::uint64_t> displacements;  // one per bucket
    std::vector<std::size_t> slot_of_key;      // the slot of keys[i]
};

// Fails (nullopt) only when the keys are not distinct.
std::optional<PerfectHash> build_perfect_hash(const std::vector<std::string>& keys);

}  // namespace lumo::pack
