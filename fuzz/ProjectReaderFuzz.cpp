// Feeds arbitrary bytes to the project file reader. Whatever it reads must be written
// again without a fault and read back as the same project.
#include "core/ProjectFile.h"

#include <cstdint>
#include <cstdlib>

namespace {

void Require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const std::optional<tarvane::ProjectData> read = tarvane::ReadProjectBytes(bytes);
    if (!read) {
        return 0;
    }
    Require(read->entries.size() <= tarvane::kMaxProjectEntries);
    Require(tarvane::CheckProjectMarkers(*read) == tarvane::ProjectTextFault::None);
    const std::optional<QByteArray> written = tarvane::EncodeProjectFile(*read);
    Require(written.has_value());
    if (written->size() <= tarvane::kMaxProjectFileBytes) {
        Require(tarvane::ReadProjectBytes(*written) == read);
        // A file the writer made comes back byte for byte.
        Require(tarvane::EncodeProjectFile(*read) == written);
    }
    return 0;
}
