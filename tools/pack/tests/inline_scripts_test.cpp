/*
 * Table-driven checks of inline_scripts: tags in any letter case, src recognised only as an exact
 * attribute name, '>' inside quoted values, tags that are not script elements, bodies kept byte
 * for byte, and unterminated input giving nothing.
 */
#include <gtest/gtest.h>

#include "inline_scripts.hpp"

namespace {

using lumo::pack::inline_scripts;
using Scripts = std::vector<std::string>;

TEST(InlineScripts, FindsTheTextOfEachInlineScript) {
    // An empty element still yields one empty string, while an element with no end tag yields none
    // at all.
    const std::pair<std::string_view, Scripts> cases[] = {
        {"<script>a()</script>", {"a()"}},
        {"<SCRIPT type=\"module\">b()</Script >", {"b()"}},
        {"<script src=\"/x.js\"></script><script>c()</script>", {"c()"}},
        {"<script SRC='/x.js'>ignored</script>", {}},
        {"<script data-src=\"x\">d()</script>", {"d()"}},   // data-src is not src
        {"<script title=\"a > b\">e()</script>", {"e()"}},  // ">" inside a quoted value
        {"<script nonce=__LUMO_SCRIPT_NONCE__>f()</script>", {"f()"}},
        {"<scripts>not a script</scripts>", {}},
        {"<script></script>", {""}},
        {"<script>\n  multi\n  line\n</script>", {"\n  multi\n  line\n"}},
        {"<p>no scripts</p>", {}},
        {"<script>never closed", {}},
        {"<script", {}},
        {"", {}},
    };
    for (const auto& [html, expected] : cases) EXPECT_EQ(inline_scripts(html), expected) << html;
}

}  // namespace
