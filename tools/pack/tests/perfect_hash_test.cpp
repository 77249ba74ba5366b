/*
 * Tests that build_perfect_hash gives each key a distinct slot below the key count, that the
 * two-step lookup finds that slot again, and that duplicate keys make the build fail.
 */
#include <gtest/gtest.h>

#include <set>

#include "lumo/asset_table.hpp"
#include "perfect_hash.hpp"

namespace {

TEST(PerfectHash, GivesEveryKeyItsOwnSlotFoundAgainByTheLookup) {
    for (const std::size_t count : {1u, 2u, 7u, 479u, 2000u}) {
        std::vector<std::string> keys;
        for (std::size_t i = 0; i < count; ++i)
            keys.push_back("/assets/file-" + std::to_string(i * 7919) + ".webp");
        const auto hash = lumo::pack::build_perfect_hash(keys);
        ASSERT_TRUE(hash) << count;
        std::set<std::size_t> slots(hash->slot_of_key.begin(), hash->slot_of_key.end());
        EXPECT_EQ(slots.size(), count);
        // With count distinct slots all below count, the slots are exactly 0 to count-1.
        EXPECT_LT(*slots.rbegin(), count);
        for (std::size_t i = 0; i < count; ++i) {
            // The seed picks a bucket, and that bucket's displacement, used as a second seed,
            // picks the slot.
            const auto bucket = lumo::asset_key_hash(keys[i], hash->seed) % hash->displacements.size();
            EXPECT_EQ(lumo::asset_key_hash(keys[i], hash->displacements[bucket]) % count,
                      hash->slot_of_key[i]);
        }
    }
}

TEST(PerfectHash, RefusesRepeatedKeys) {
    EXPECT_FALSE(lumo::pack::build_perfect_hash({"/a", "/b", "/a"}));
    // An empty key list still builds.
    EXPECT_TRUE(lumo::pack::build_perfect_hash({}));
}

}  // namespace
