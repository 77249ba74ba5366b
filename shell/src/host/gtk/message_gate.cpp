/*
 * Screens text messages from the web view before they reach the command dispatcher. The gate
 * follows one page load at a time: new_load records whether the document is the player page and
 * clears the secret, then accept lets that document open the channel once with a handshake, which
 * answers a fresh random secret. After that, only messages carrying that secret and a string `cmd`
 * pass, unchanged.
 */
#include "message_gate.hpp"

#include <sys/random.h>

#include <array>
#include <cerrno>
#include <cstddef>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "lumo/json_checked.hpp"

namespace lumo::gtk {

std::optional<std::string> url_origin(std::string_view url) {
    const auto scheme_end = url.find("://");
    if (scheme_end == std::string_view::npos || scheme_end == 0) return std::nullopt;
    const auto authority_start = scheme_end + 3;
    const auto authority_end = url.find_first_of("/?#", authority_start);
    const auto authority = url.substr(authority_start, authority_end == std::string_view::npos
                                                           ? std::string_view::npos
                                                           : authority_end - authority_start);
    if (authority.empty() || authority.find('@') != std::string_view::npos) return std::nullopt;
    return std::string(url.substr(0, authority_start + authority.size()));
}

bool is_on_origin(std::string_view url, std::string_view origin) {
    const auto actual = url_origin(url);
    // An exact string match, so a different port or letter case counts as another origin.
    return actual && *actual == origin;
}

namespace {

// Compares without stopping at the first difference, so timing tells nothing about the secret.
bool same_secret(std::string_view a, std::string_view b) {
    // Only a length difference returns early; equal-length secrets are always compared to the end.
    if (a.size() != b.size()) return false;
    unsigned char difference = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        difference |= static_cast<unsigned char>(a[i] ^ b[i]);
    }
    return difference == 0;
}

std::unexpected<Error> refuse(std::string reason) { return fail(ErrorCode::not_allowed, std::move(reason)); }

}  // namespace

MessageGate::MessageGate(std::string origin, std::string player_path)
    : m_origin(std::move(origin)), m_player_path(std::move(player_path)) {}

// The player page, with any query or fragment; "/game/" is the same page.
bool MessageGate::is_player_page(std::string_view page_uri) const {
    if (!is_on_origin(page_uri, m_origin)) return false;
    // The origin matched, so it is a prefix of page_uri and the rest is the path, e.g.
    // "/game/index.html?v=2" leaves "/game/index.html?v=2" before the query is cut.
    auto path = page_uri.substr(m_origin.size());
    path = path.substr(0, path.find_first_of("?#"));
    constexpr std::string_view index = "index.html";
    // With m_player_path "/game/index.html", both that path and "/game/" are accepted.
    return path == m_player_path || (m_player_path.ends_with(index) &&
                                     path == m_player_path.substr(0, m_player_path.size() - index.size()));
}

void MessageGate::new_load(std::string_view page_uri) {
    // Each load starts over, so a secret issued to an earlier document is never honoured in the
    // next one.
    m_player_document = is_player_page(page_uri);
    m_secret.reset();
    m_handshake_spent = false;
}

Result<MessageGate::Outcome> MessageGate::accept(std::string_view text) {
    if (!m_player_document) {
        // Whatever this document asked, its one handshake is gone.
        m_handshake_spent = true;
        return refuse("message refused: the page is not the player page");
    }
    if (text.size() > max_message_bytes) {
        return fail(ErrorCode::invalid_argument,
                    "message refused: larger than " + std::to_string(max_message_bytes) + " bytes");
    }
    const auto checked = parse_json_checked(text);
    if (checked.too_deep) {
        return fail(ErrorCode::invalid_argument,
                    "message refused: nested deeper than " + std::to_string(max_json_depth) + " levels");
    }
    const auto& message = checked.value;
    if (!message.is_object()) return fail(ErrorCode::invalid_argument, "message refused: not a JSON object");
    // Repeats inside `args` are the dispatcher's to report, naming the command.
    if (checked.repeated_member.size() == 1) {
        return fail(ErrorCode::invalid_argument,
                    "message refused: `" + checked.repeated_member.front() + "` given twice");
    }

    // Any object with a "handshake" member is taken as one, and it is checked before the secret. A
    // document gets only one, so a second handshake is refused.
    if (message.contains("handshake")) {
        if (m_handshake_spent) return refuse("message refused: the channel is already open");
        m_handshake_spent = true;
        m_secret = random_secret();
        return Handshake{*m_secret};
    }

    const auto secret = message.find("secret");
    // Until a handshake has issued a secret, every non-handshake message is refused here.
    if (!m_secret || secret == message.end() || !secret->is_string() ||
        !same_secret(secret->get_ref<const std::string&>(), *m_secret)) {
        return refuse("message refused: missing or wrong secret");
    }
    const auto cmd = message.find("cmd");
    if (cmd == message.end() || !cmd->is_string()) {
        return fail(ErrorCode::invalid_argument, "message refused: no command name");
    }
    // The original text is passed on as it came, not re-serialised from the parsed value.
    return Command{std::string(text)};
}

std::string random_secret() {
    std::array<unsigned char, 32> bytes{};
    std::size_t filled = 0;
    // getrandom may fill fewer bytes than asked or be interrupted, so it is called again until all
    // 32 are filled.
    while (filled < bytes.size()) {
        const auto got = getrandom(bytes.data() + filled, bytes.size() - filled, 0);
        if (got < 0) {
            if (errno == EINTR) continue;
            throw std::runtime_error("no random bytes for the channel secret");
        }
        filled += static_cast<std::size_t>(got);
    }
    static constexpr char digits[] = "0123456789abcdef";
    std::string secret;
    secret.reserve(bytes.size() * 2);
    // Each byte becomes two hex digits, high half first, so the secret is 64 characters long.
    for (const auto byte : bytes) {
        secret += digits[byte >> 4];
        secret += digits[byte & 0x0f];
    }
    return secret;
}

}  // namespace lumo::gtk
