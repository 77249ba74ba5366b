#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "fake_host.hpp"
#include "lumo/app_context.hpp"
#include "lumo/dispatcher.hpp"

namespace lumo {
namespace assets {
const AssetTable& fixture_site();
}

namespace testing {

// Start-up scripts standing in for the compiled-in ones.
std::span<const InitScript> test_init_scripts();

// A temporary folder, removed with everything in it when the object goes.
class TempFolder {
  public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& path() const { return m_path; }

  private:
    std::filesystem::path m_path;
};

// The application as main() builds it (store, opener, the plug-ins given, the "main" capability) over
// the fixture site, with its store in `store_folder`.
std::unique_ptr<AppContext> make_context(const std::filesystem::path& store_folder,
                                         std::vector<Plugin> extra_plugins = {});

// Dispatches one message and pumps the host until the reply came.
Result<nlohmann::json> call(CommandDispatcher& dispatcher, FakeHost& host, std::string_view window,
                            std::string_view message);

}  // namespace testing
}  // namespace lumo
