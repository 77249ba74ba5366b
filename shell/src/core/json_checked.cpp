#include "lumo/json_checked.hpp"

#include <optional>
#include <set>

namespace lumo {

CheckedJson parse_json_checked(std::string_view text) {
    using nlohmann::json;
    struct Frame {
        bool is_object;
        std::set<std::string> keys;
        std::optional<std::string> current;
    };
    std::vector<Frame> frames;
    std::vector<std::string> repeated;

    const json::parser_callback_t notice = [&](int, json::parse_event_t event, json& parsed) {
        switch (event) {
            case json::parse_event_t::object_start:
                frames.push_back({true, {}, std::nullopt});
                break;
            case json::parse_event_t::array_start:
                frames.push_back({false, {}, std::nullopt});
                break;
            case json::parse_event_t::object_end:
            case json::parse_event_t::array_end:
                if (!frames.empty()) frames.pop_back();
                break;
            case json::parse_event_t::key: {
                Frame& frame = frames.back();
                const auto key = parsed.get<std::string>();
                if (!frame.keys.insert(key).second && repeated.empty()) {
                    for (const auto& outer : frames) {
                        if (&outer != &frame && outer.current) repeated.push_back(*outer.current);
                    }
                    repeated.push_back(key);
                }
                frame.current = key;
                break;
            }
            case json::parse_event_t::value:
                break;
        }
        return true;
    };
    CheckedJson result{json::parse(text, notice, false), {}};
    result.repeated_member = std::move(repeated);
    return result;
}

}  // namespace lumo
