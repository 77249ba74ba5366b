/*
 * Reads and writes whole files as raw bytes, turning open, read or write failures into io errors
 * that name the path.
 */
#include "file_io.hpp"

#include <fstream>
#include <sstream>

namespace lumo::pack {

Result<std::string> read_file(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return fail(ErrorCode::io, "cannot read " + path.string());
    std::ostringstream content;
    content << in.rdbuf();
    if (in.bad()) return fail(ErrorCode::io, "cannot read " + path.string());
    return std::move(content).str();
}

Result<void> write_file(const std::filesystem::path& path, std::string_view content) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(content.data(), std::streamsize(content.size()));
    // close() flushes the stream, so write errors that only show up on flush are caught by the
    // check below.
    out.close();
    if (!out) return fail(ErrorCode::io, "cannot write " + path.string());
    return {};
}

}  // namespace lumo::pack
