#include "platform/qt/speech/piece_stream.h"

#include <algorithm>
#include <cstring>

namespace cosmo {
namespace {

// Silence given while the next piece is not ready: 10 ms of 16-bit sound at
// 16 kHz, short enough that the piece starts soon after it is ready.
constexpr qint64 gap_bytes = 320;

} // namespace

qint64 PieceStream::readData(char* data, qint64 max_size) {
    const qint64 left = queued_.size() - read_;
    if (left > 0) {
        const qint64 count = std::min(left, max_size);
        std::memcpy(data, queued_.constData() + read_, static_cast<std::size_t>(count));
        read_ += count;
        // Played sound is let go once a good part of the buffer is behind.
        if (read_ > (1 << 20)) {
            queued_.remove(0, read_);
            read_ = 0;
        }
        return count;
    }
    if (finished_) return 0;
    const qint64 count = std::min(gap_bytes, max_size) & ~qint64 {1};
    std::memset(data, 0, static_cast<std::size_t>(count));
    return count;
}

} // namespace cosmo
