#pragma once

#include <string_view>

namespace lumo_shell {

// Whether the running executable was installed as a package (as store installations are) or is a plain
// executable.
enum class PackageIdentity { none, packaged };

// Linux has no package identity, so this is always `none` here; a Windows build asks
// GetCurrentPackageFullName.
PackageIdentity package_identity();

// "direct" for a plain executable, "microsoft-store" for a packaged one.
std::string_view channel_for(PackageIdentity identity);

}  // namespace lumo_shell
