/*
 * Checks the Content-Security-Policy built for served HTML. This covers the fixed directives, the
 * per-response nonces that replace style and script placeholders, and the script hashes taken from
 * the global init scripts and from a page's own inline scripts. sources splits a policy into
 * directives and returns one directive's source list, and nonces picks the nonce values out of
 * such a list. Pages come through AssetServer on the fixture site, while secure_html is also
 * called directly on small HTML strings.
 */
#include <gtest/gtest.h>

#include <regex>

#include "lumo/encoding.hpp"
#include "lumo/serving.hpp"
#include "test_context.hpp"

namespace {

using lumo::AssetServer;

// The sources of one directive of a Content-Security-Policy header.
std::vector<std::string> sources(const std::string& policy, const std::string& directive) {
    std::vector<std::string> out;
    std::size_t start = 0;
    // Directives are separated by "; ". After the last one, start moves past the end and the loop
    // stops, so a directive that is absent gives an empty list.
    while (start <= policy.size()) {
        const std::size_t end = std::min(policy.find("; ", start), policy.size());
        std::istringstream words(policy.substr(start, end - start));
        std::string name;
        // The first word is the directive name and the remaining words are its sources.
        words >> name;
        if (name == directive) {
            for (std::string word; words >> word;) out.push_back(word);
            return out;
        }
        start = end + 2;
    }
    return out;
}

std::vector<std::string> nonces(const std::vector<std::string>& list) {
    std::vector<std::string> out;
    for (const auto& source : list) {
        // Drops the 7-character 'nonce- prefix and the closing quote: 'nonce-abc' is 11
        // characters, so substr(7, 3) gives abc.
        if (source.starts_with("'nonce-")) out.push_back(source.substr(7, source.size() - 8));
    }
    return out;
}

std::vector<std::string_view> global_hashes() {
    std::vector<std::string_view> hashes;
    // The hashes of the test init scripts, in their order; the servers below receive these as
    // their global hashes.
    for (const auto& script : lumo::testing::test_init_scripts()) hashes.push_back(script.hash);
    return hashes;
}

TEST(SecurityPolicy, ThePlayerPageGetsOneStyleNonceAndTheGlobalHashes) {
    const auto globals = global_hashes();
    const AssetServer server(lumo::assets::fixture_site(), globals);
    const auto page = server.serve("/game/index.html");
    ASSERT_TRUE(page && page->content_security_policy);
    const std::string& policy = *page->content_security_policy;

    const auto style = sources(policy, "style-src");
    const auto style_nonces = nonces(style);
    ASSERT_EQ(style_nonces.size(), 1u);
    // style-src must be exactly self, unsafe-inline and one nonce, in that order. The body must
    // use that same nonce and have no placeholder left.
    EXPECT_EQ(style,
              (std::vector<std::string>{"'self'", "'unsafe-inline'", "'nonce-" + style_nonces[0] + "'"}));
    EXPECT_NE(page->body.find("nonce=\"" + style_nonces[0] + "\""), std::string::npos);
    EXPECT_EQ(page->body.find("__LUMO_"), std::string::npos);

    std::vector<std::string> expected_scripts{"'self'"};
    expected_scripts.insert(expected_scripts.end(), globals.begin(), globals.end());
    // script-src carries no nonce here, only self followed by the global hashes.
    EXPECT_EQ(sources(policy, "script-src"), expected_scripts);
}

TEST(SecurityPolicy, TheLandingPageAddsTheHashOfItsOwnInlineScript) {
    const auto globals = global_hashes();
    const AssetServer server(lumo::assets::fixture_site(), globals);
    const auto page = server.serve("/");
    ASSERT_TRUE(page && page->content_security_policy);
    // The landing fixture's one inline script, exactly as it stands between its tags.
    const std::string inline_script = "\n      document.documentElement.classList.add('js');\n    ";
    ASSERT_NE(page->body.find("<script>" + inline_script + "</script>"), std::string::npos);

    std::vector<std::string> expected{"'self'"};
    expected.insert(expected.end(), globals.begin(), globals.end());
    // The page's own hash comes after the global hashes, and it covers the inline text including
    // its leading and trailing whitespace.
    expected.push_back(lumo::csp_sha256_source(inline_script));
    EXPECT_EQ(sources(*page->content_security_policy, "script-src"), expected);
    // The landing page gets no style nonce at all.
    EXPECT_TRUE(nonces(sources(*page->content_security_policy, "style-src")).empty());
}

TEST(SecurityPolicy, NoncesDifferPerResponse) {
    const AssetServer server(lumo::assets::fixture_site(), {});
    const auto first = server.serve("/game/index.html");
    const auto second = server.serve("/game/index.html");
    ASSERT_TRUE(first && second);
    const auto a = nonces(sources(*first->content_security_policy, "style-src"));
    const auto b = nonces(sources(*second->content_security_policy, "style-src"));
    ASSERT_EQ(a.size(), 1u);
    ASSERT_EQ(b.size(), 1u);
    EXPECT_NE(a[0], b[0]);
    EXPECT_EQ(a[0].size(), 24u);  // 16 random bytes
}

TEST(SecurityPolicy, EveryPlaceholderOccurrenceGetsItsOwnNonce) {
    const std::string html =
        "<style nonce=\"__LUMO_STYLE_NONCE__\"></style><script nonce=\"__LUMO_SCRIPT_NONCE__\"></script>"
        "<style nonce=\"__LUMO_STYLE_NONCE__\"></style>";
    const std::string_view global = "'sha256-global'";
    const std::string_view own = "'sha256-own'";
    // One span holds the global hashes and the other holds the page's own, matching the order
    // checked below.
    const auto page = lumo::secure_html(html, std::span(&global, 1), std::span(&own, 1));

    const auto script = sources(page.policy, "script-src");
    const auto script_nonces = nonces(script);
    const auto style_nonces = nonces(sources(page.policy, "style-src"));
    ASSERT_EQ(script_nonces.size(), 1u);
    ASSERT_EQ(style_nonces.size(), 2u);
    // The two style placeholders get different nonces, and the script nonce differs from the style
    // nonces.
    EXPECT_NE(style_nonces[0], style_nonces[1]);
    EXPECT_NE(style_nonces[0], script_nonces[0]);
    // Nonces first, then the global hashes, then the page's own.
    EXPECT_EQ(script, (std::vector<std::string>{"'self'", "'nonce-" + script_nonces[0] + "'",
                                                "'sha256-global'", "'sha256-own'"}));
    // Each placeholder is replaced in place by its own nonce, in document order.
    EXPECT_EQ(page.body, "<style nonce=\"" + style_nonces[0] + "\"></style><script nonce=\"" +
                             script_nonces[0] + "\"></script><style nonce=\"" + style_nonces[1] +
                             "\"></style>");
}

TEST(SecurityPolicy, KeepsTheFixedDirectives) {
    const auto page = lumo::secure_html("<p>no placeholders</p>", {}, {});
    EXPECT_EQ(page.body, "<p>no placeholders</p>");
    // Without placeholders the body passes through unchanged, and the policy is the fixed list
    // with no nonce or hash added.
    EXPECT_EQ(page.policy,
              "default-src 'self'; img-src 'self' data: blob:; font-src 'self' data:; "
              "media-src 'self' data: blob:; style-src 'self' 'unsafe-inline'; script-src 'self'; "
              "connect-src 'self'; worker-src 'self'; manifest-src 'self'; frame-ancestors 'none'; "
              "base-uri 'none'; form-action 'none'");
}

TEST(SecurityPolicy, OnlyPagesCarryAPolicy) {
    const AssetServer server(lumo::assets::fixture_site(), global_hashes());
    const auto style = server.serve("/assets/site-1a2b3c.css");
    ASSERT_TRUE(style);
    // A non-HTML asset carries no policy even when global hashes are configured.
    EXPECT_FALSE(style->content_security_policy);
}

}  // namespace
