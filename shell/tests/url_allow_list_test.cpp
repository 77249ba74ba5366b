/*
 * Tests UrlAllowList built from config::url_allow_list with fixed build settings. The accepted
 * URLs must all pass. Lookalike hosts, credentials, other ports, other schemes, stray characters
 * and wrong store ids must all be refused. The real build settings must give a list that accepts a
 * page under their origin. The last test pins down glob_match: what a star matches and that the
 * whole subject must be covered.
 */
#include <gtest/gtest.h>

#include "lumo/config.hpp"
#include "lumo/url_allow_list.hpp"

namespace {

// Fixed values keep the store ids and hosts in the test URLs exact; the Play Store id and the App
// Store id appear in the store URLs below.
constexpr lumo::config::BuildSettings settings{
    .app_id = "org.example.game",
    .site_origin = "https://site.example",
    .play_store_id = "org.example.mobile",
    .app_store_id = "123456789",
    .play_store_host = "play.google.com",
    .app_store_host = "apps.apple.com",
};

TEST(UrlAllowList, OpensEachOfTheFivePatterns) {
    const lumo::UrlAllowList list(lumo::config::url_allow_list(settings));
    // There are six URLs and five patterns, so at least one pattern must accept more than one URL.
    ASSERT_EQ(list.patterns().size(), 5u);
    for (const std::string_view url : {
             "https://site.example/",
             "https://site.example/privacy/?locale=de-DE",
             "https://play.google.com/store/apps/details?id=org.example.mobile",
             "https://apps.apple.com/app/id123456789?action=write-review",
             "macappstore://apps.apple.com/app/id123456789?action=write-review",
             "ms-windows-store://review/?ProductId=9NBLGGH4R32N",
         }) {
        EXPECT_TRUE(list.allows(url)) << url;
    }
}

TEST(UrlAllowList, RefusesEverythingElse) {
    const lumo::UrlAllowList list(lumo::config::url_allow_list(settings));
    // Each case differs from an accepted URL in one point. For example, ".evil" appended to the
    // Play Store id shows the id must match as a whole, not as a prefix. The "pdp" path shows the
    // Windows store link must use "review".
    for (const std::string_view url : {
             "https://unrelated.example/",
             "https://site.example",            // not a page under the origin
             "https://site.example.evil.com/",  // lookalike host
             "https://site.example@evil.com/",  // credentials trick
             "https://site.example:8443/",      // another port
             "http://site.example/",            // another scheme
             "https://evil.com/https://site.example/",
             "https://site.example/\n",     // control character
             "https://site.example/ page",  // white space
             "https://play.google.com/store/apps/details?id=org.example.mobile.evil",
             "https://play.google.com/store/apps/details?id=other.app",
             "https://apps.apple.com/app/id999?action=write-review",
             "ms-windows-store://pdp/?ProductId=9NBLGGH4R32N",
             "file:///etc/passwd",
             "javascript:alert(1)",
             "",
         }) {
        EXPECT_FALSE(list.allows(url)) << url;
    }
}

TEST(UrlAllowList, UsesTheBuildSettings) {
    // Nothing is assumed about the configured origin beyond that "/support/" under it counts as a
    // page.
    const lumo::UrlAllowList list(lumo::config::url_allow_list(lumo::config::build_settings()));
    EXPECT_TRUE(list.allows(std::string(lumo::config::build_settings().site_origin) + "/support/"));
}

TEST(GlobMatch, StarMatchesAnyRun) {
    EXPECT_TRUE(lumo::glob_match("a*c", "abbbc"));
    EXPECT_TRUE(lumo::glob_match("a*c", "ac"));
    EXPECT_TRUE(lumo::glob_match("*", ""));
    // Matching covers the whole subject: the trailing "d" makes "abcd" fail, and an empty pattern
    // matches only an empty subject.
    EXPECT_FALSE(lumo::glob_match("a*c", "abcd"));
    EXPECT_FALSE(lumo::glob_match("", "a"));
    // Backtracking over many stars stays correct (and finishes).
    EXPECT_FALSE(lumo::glob_match("*a*a*a*a*a*a*a*b", std::string(2000, 'a')));
}

}  // namespace
