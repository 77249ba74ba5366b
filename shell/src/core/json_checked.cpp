/*
 * Checks JSON text in two passes. A Checker SAX pass builds nothing and only tracks nesting depth
 * and the first repeated object member. Only if that pass succeeds is the text parsed again into a
 * tree. A failed first pass yields a discarded value and no repeats, with too_deep telling a depth
 * refusal apart from a syntax error.
 */
#include "lumo/json_checked.hpp"

#include <optional>
#include <set>

namespace lumo {
namespace {

using nlohmann::json;

// A first pass over the text that builds nothing: depth and repeated members.
class Checker : public nlohmann::json_sax<json> {
  public:
    explicit Checker(std::size_t max_depth) : m_max_depth(max_depth) {}

    bool too_deep = false;
    // Holds the path to the first repeated member only: the current key of each enclosing object,
    // outermost first, then the repeated key itself. For example, {"a":{"b":1,"b":2}} gives a, b.
    std::vector<std::string> repeated;

    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return enter(true); }
    bool end_object() override { return leave(); }
    bool start_array(std::size_t) override { return enter(false); }
    bool end_array() override { return leave(); }
    bool key(string_t& key) override {
        Frame& frame = m_frames.back();
        if (!frame.keys.insert(key).second && repeated.empty()) {
            for (const auto& outer : m_frames) {
                // Array frames never set current, so only object keys enter the path. The own
                // frame is skipped because its current is still the earlier sibling key.
                if (&outer != &frame && outer.current) repeated.push_back(*outer.current);
            }
            repeated.push_back(key);
        }
        frame.current = key;
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        return false;
    }

  private:
    struct Frame {
        bool is_object;
        std::set<std::string> keys;
        std::optional<std::string> current;
    };

    bool enter(bool is_object) {
        // With max_depth 2, two nested containers pass and a third returns false, which stops
        // sax_parse at once.
        if (m_frames.size() >= m_max_depth) {
            too_deep = true;
            return false;
        }
        m_frames.push_back({is_object, {}, std::nullopt});
        return true;
    }
    bool leave() {
        m_frames.pop_back();
        return true;
    }

    std::size_t m_max_depth;
    std::vector<Frame> m_frames;
};

}  // namespace

CheckedJson parse_json_checked(std::string_view text, std::size_t max_depth) {
    Checker checker(max_depth);
    if (!json::sax_parse(text, &checker)) {
        return {json(json::value_t::discarded), {}, checker.too_deep};
    }
    return {json::parse(text, nullptr, false), std::move(checker.repeated), false};
}

}  // namespace lumo
