#pragma once

// Which page messages reach the command dispatcher. Toolkit-free, so it is tested without a display.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "lumo/result.hpp"

namespace lumo::gtk {

// "scheme://authority" of an absolute URL, or nothing when it has no authority or carries user info.
std::optional<std::string> url_origin(std::string_view url);

// True when `url` lies on `origin` (compared exactly, as written).
bool is_on_origin(std::string_view url, std::string_view origin);

// Checks each message of the page against the right of the current document and a per-load secret.
// Only a document committed at the player page's address gets the channel; the other pages of the asset
// origin (the public site's) get none, whatever address they later give themselves with the History
// interface, which changes the web view's address without a new document.
//
// Wire format (JSON text): {"handshake": true} asks for the secret of the current load, which is handed
// out once, to the first asker: the bridge, which runs before any script of the page.
// {"secret": s, "cmd": c, "args": a} carries a command.
class MessageGate {
  public:
    // Larger messages are refused unread; a save is a few kilobytes.
    static constexpr std::size_t max_message_bytes = 1 << 20;

    struct Handshake {
        std::string secret;
    };
    struct Command {
        std::string message;  // the text as the page sent it: the dispatcher reads `cmd` and `args`
    };
    using Outcome = std::variant<Handshake, Command>;

    // `origin`: "lumo://game"; `player_path`: the player page's path, "/game/index.html".
    MessageGate(std::string origin, std::string player_path);

    // A new document was committed in the top frame at `page_uri`: the old secret is void, and whether
    // the document may ask for a new one is decided here, for the document's life.
    void new_load(std::string_view page_uri);

    Result<Outcome> accept(std::string_view text);

  private:
    bool is_player_page(std::string_view page_uri) const;

    std::string m_origin;
    std::string m_player_path;
    bool m_player_document = false;       // until a document is committed, nothing is
    std::optional<std::string> m_secret;  // handed out for the current load
    bool m_handshake_spent = false;
};

// 32 random bytes from the kernel, as 64 hexadecimal digits.
std::string random_secret();

}  // namespace lumo::gtk
