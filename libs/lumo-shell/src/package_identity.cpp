/*
 * Package identity and the channel it maps to; here the identity is always `none`, so the channel
 * is always "direct".
 */
#include "package_identity.hpp"

namespace lumo_shell {

PackageIdentity package_identity() { return PackageIdentity::none; }

std::string_view channel_for(PackageIdentity identity) {
    return identity == PackageIdentity::packaged ? "microsoft-store" : "direct";
}

}  // namespace lumo_shell
