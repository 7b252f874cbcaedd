#include "platform/seqfile.h"

#include "platform/regular_file.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <new>
#include <system_error>
#include <utility>

#if defined(__unix__) || defined(__APPLE__)
#define COSMOLARK_HAS_POSIX_FILES 1
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#define COSMOLARK_HAS_POSIX_FILES 0
#endif

namespace cosmo {

namespace {

bool is_blank(char c) {
    return c == ' ' || c == '\t';
}
bool is_line_end(char c) {
    return c == '\r' || c == '\n';
}
bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

// Scans the field that starts at pos and returns the position of the comma or
// line end that closes it (text.size() at the end of the text).
std::size_t scan_field(std::string_view text, std::size_t pos, SeqField& field) {
    const std::size_t n = text.size();
    while (pos < n && is_blank(text[pos]))
        ++pos;
    if (pos < n && text[pos] == '"') {
        const std::size_t start = pos + 1;
        std::size_t end = start;
        while (end < n && text[end] != '"' && !is_line_end(text[end]))
            ++end;
        field.text = text.substr(start, end - start);
        field.quoted = true;
        pos = end;
        while (pos < n && text[pos] != ',' && !is_line_end(text[pos]))
            ++pos;
        return pos;
    }
    const std::size_t start = pos;
    while (pos < n && text[pos] != ',' && !is_line_end(text[pos]))
        ++pos;
    std::size_t end = pos;
    while (end > start && is_blank(text[end - 1]))
        --end;
    field.text = text.substr(start, end - start);
    field.quoted = false;
    return pos;
}

// Consumes one line end (CR LF, CR or LF) at pos, if there is one.
std::size_t skip_line_end(std::string_view text, std::size_t pos) {
    if (pos < text.size() && text[pos] == '\r') ++pos;
    if (pos < text.size() && text[pos] == '\n') ++pos;
    return pos;
}

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

void set_fault(FileFault* out, FileFault fault) {
    if (out) *out = fault;
}

// Opens a regular file for reading without waiting on a named pipe; null for
// anything else, with the reason in fault.
std::unique_ptr<std::FILE, FileCloser> open_for_reading(const std::string& path, LinkRule links,
                                                        FileFault* fault) {
#if COSMOLARK_HAS_POSIX_FILES
    FileFault why = FileFault::none;
    const int fd = open_regular_file(path, O_RDONLY, links, why);
    set_fault(fault, why);
    if (fd < 0) return nullptr;
    std::unique_ptr<std::FILE, FileCloser> file(::fdopen(fd, "rb"));
    if (!file) {
        ::close(fd);
        set_fault(fault, FileFault::cannot_open);
    }
    return file;
#else
    (void)links;
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    set_fault(fault, file ? FileFault::none : FileFault::cannot_open);
    return file;
#endif
}

} // namespace

SeqField SeqReader::read_field() {
    SeqField field;
    std::size_t pos = scan_field(text_, pos_, field);
    if (pos < text_.size() && text_[pos] == ',')
        ++pos;
    else
        pos = skip_line_end(text_, pos);
    pos_ = pos;
    return field;
}

std::string_view SeqReader::read_line() {
    const std::size_t start = pos_;
    const std::size_t end = find_line_end(text_, start, pos_);
    return text_.substr(start, end - start);
}

std::size_t find_line_end(std::string_view text, std::size_t from, std::size_t& next_start) {
    const char* base = text.data();
    const std::size_t n = text.size();
    // Search a window at a time, so that a file whose lines end in CR alone
    // is not searched to its end for an LF at every line.
    constexpr std::size_t window = 256;
    for (std::size_t pos = from; pos < n; pos += window) {
        const std::size_t width = std::min(window, n - pos);
        const void* lf = std::memchr(base + pos, '\n', width);
        const std::size_t limit =
            lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - base) : pos + width;
        // A CR before the LF ends the line: as the usual CR LF or on its own.
        if (const void* cr = std::memchr(base + pos, '\r', limit - pos)) {
            const auto cr_at = static_cast<std::size_t>(static_cast<const char*>(cr) - base);
            next_start = skip_line_end(text, cr_at);
            return cr_at;
        }
        if (lf) {
            next_start = limit + 1;
            return limit;
        }
    }
    next_start = n;
    return n;
}

int split_fields(std::string_view line, SeqField* out, int max_fields) {
    std::size_t first = 0;
    while (first < line.size() && is_blank(line[first]))
        ++first;
    if (first == line.size()) return 0;
    int count = 0;
    std::size_t pos = 0;
    for (;;) {
        SeqField field;
        pos = scan_field(line, pos, field);
        if (count < max_fields) out[count] = field;
        ++count;
        if (pos >= line.size() || line[pos] != ',') return count;
        ++pos;
    }
}

std::optional<double> parse_number(std::string_view field) {
    std::size_t i = 0;
    const std::size_t n = field.size();
    bool negative = false;
    if (i < n && (field[i] == '+' || field[i] == '-')) negative = field[i++] == '-';

    // Whole numbers, by far the most common, without the general parser.
    std::size_t digits_start = i;
    unsigned long long whole = 0;
    while (i < n && is_digit(field[i]) && i - digits_start < 18)
        whole = whole * 10 + (field[i++] - '0');
    if (i == n && i > digits_start) {
        double value = static_cast<double>(whole);
        return negative ? -value : value;
    }

    // Anything else must follow the grammar before the general parser sees it.
    i = digits_start;
    std::size_t mantissa_digits = 0;
    while (i < n && is_digit(field[i]))
        ++i, ++mantissa_digits;
    if (i < n && field[i] == '.') {
        ++i;
        while (i < n && is_digit(field[i]))
            ++i, ++mantissa_digits;
    }
    if (mantissa_digits == 0) return std::nullopt;
    std::size_t exponent_at = n;
    if (i < n && (field[i] == 'e' || field[i] == 'E' || field[i] == 'd' || field[i] == 'D')) {
        exponent_at = i++;
        if (i < n && (field[i] == '+' || field[i] == '-')) ++i;
        std::size_t exponent_digits = 0;
        while (i < n && is_digit(field[i]))
            ++i, ++exponent_digits;
        if (exponent_digits == 0) return std::nullopt;
    }
    if (i != n) return std::nullopt;

    std::string normal(field.substr(digits_start));
    if (exponent_at != n) normal[exponent_at - digits_start] = 'e';
    double value = 0;
    auto result = std::from_chars(normal.data(), normal.data() + normal.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        // Too large: an infinity, which no caller's range accepts; too small: zero.
        bool huge = normal.find("e-") == std::string::npos;
        value = huge ? HUGE_VAL : 0.0;
    } else if (result.ec != std::errc {} || result.ptr != normal.data() + normal.size()) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

std::string format_number(double value) {
    if (value == 0 || !std::isfinite(value)) return "0";
    if (std::abs(value) < 1e15 && value == std::trunc(value))
        return std::to_string(static_cast<long long>(value));
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string format_record(std::initializer_list<SeqItem> items) {
    std::string out;
    bool first = true;
    for (const SeqItem& item : items) {
        if (!first) out += ',';
        first = false;
        switch (item.kind) {
        case SeqItem::Kind::string:
            out += '"';
            out += item.text;
            out += '"';
            break;
        case SeqItem::Kind::integer:
            out += std::to_string(item.integer);
            break;
        case SeqItem::Kind::real:
            out += format_number(item.real);
            break;
        }
    }
    out += "\r\n";
    return out;
}

std::optional<std::string> read_whole_file(const std::string& path) {
    // Content may be installed as links to shared files; a folder, a device or
    // a named pipe in a file's place is refused without waiting.
    std::unique_ptr<std::FILE, FileCloser> file = open_for_reading(path, LinkRule::follow, nullptr);
    if (!file) return std::nullopt;
    std::error_code ec;
    auto size = std::filesystem::file_size(path, ec);
    if (ec) return std::nullopt;
    std::string text;
    text.resize(static_cast<std::size_t>(size));
    std::size_t got = std::fread(text.data(), 1, text.size(), file.get());
    if (std::ferror(file.get())) return std::nullopt;
    text.resize(got);
    // A file that grew since its size was taken: take the rest as well.
    char chunk[4096];
    while ((got = std::fread(chunk, 1, sizeof chunk, file.get())) > 0)
        text.append(chunk, got);
    if (std::ferror(file.get())) return std::nullopt;
    return text;
}

FileText::~FileText() {
    release();
}

FileText::FileText(FileText&& other) noexcept {
    *this = std::move(other);
}

FileText& FileText::operator=(FileText&& other) noexcept {
    if (this == &other) return *this;
    release();
    data_ = std::exchange(other.data_, nullptr);
    size_ = std::exchange(other.size_, 0);
    capacity_ = std::exchange(other.capacity_, 0);
    mapped_ = std::exchange(other.mapped_, false);
    return *this;
}

void FileText::release() {
#if COSMOLARK_HAS_POSIX_FILES
    if (mapped_ && data_) ::munmap(data_, capacity_);
#endif
    if (!mapped_) delete[] data_;
    data_ = nullptr;
    size_ = 0;
    capacity_ = 0;
    mapped_ = false;
}

bool FileText::reserve(std::size_t capacity) {
    char* room = nullptr;
    bool mapped = false;
#if COSMOLARK_HAS_POSIX_FILES
    // Large buffers come from the system with their pages already present.
    constexpr std::size_t large = 1 << 20;
    if (capacity >= large) {
        int flags = MAP_PRIVATE | MAP_ANONYMOUS;
#ifdef MAP_POPULATE
        flags |= MAP_POPULATE;
#endif
        void* memory = ::mmap(nullptr, capacity, PROT_READ | PROT_WRITE, flags, -1, 0);
        if (memory != MAP_FAILED) {
            room = static_cast<char*>(memory);
            mapped = true;
        }
    }
#endif
    if (!room) room = new (std::nothrow) char[capacity];
    if (!room) return false;
    if (size_ > 0) std::memcpy(room, data_, size_);
    const std::size_t size = size_;
    release();
    data_ = room;
    size_ = size;
    capacity_ = capacity;
    mapped_ = mapped;
    return true;
}

std::optional<FileText> hold_whole_file(const std::string& path) {
    FileText held;
#if COSMOLARK_HAS_POSIX_FILES
    // Plain reads into memory: a file that another program shortens or
    // replaces meanwhile gives the bytes read so far, never a fault, and the
    // same holds on network file systems, where a mapped file is unsafe.
    FileFault fault = FileFault::none;
    const int fd = open_regular_file(path, O_RDONLY, LinkRule::refuse, fault);
    if (fd < 0) return std::nullopt;
    struct stat info {};
    // Room for the size seen now, and more if the file grows while it is read.
    if (::fstat(fd, &info) != 0 || !held.reserve(static_cast<std::size_t>(info.st_size) + 1)) {
        ::close(fd);
        return std::nullopt;
    }
    for (;;) {
        if (held.size_ == held.capacity_ && !held.reserve(held.capacity_ * 2)) {
            ::close(fd);
            return std::nullopt;
        }
        const ssize_t n = ::read(fd, held.data_ + held.size_, held.capacity_ - held.size_);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        held.size_ += static_cast<std::size_t>(n);
    }
    ::close(fd);
#else
    std::optional<std::string> text = read_whole_file(path);
    if (!text || !held.reserve(text->size() + 1)) return std::nullopt;
    std::memcpy(held.data_, text->data(), text->size());
    held.size_ = text->size();
#endif
    return held;
}

bool read_line_pieces(const std::string& path,
                      const std::function<void(std::string_view, bool)>& piece, FileFault* fault) {
    std::unique_ptr<std::FILE, FileCloser> file = open_for_reading(path, LinkRule::refuse, fault);
    if (!file) return false;
    constexpr std::size_t piece_size = 1 << 20;
    std::string buffer(piece_size, '\0');
    std::size_t held = 0; // bytes of a line not finished by the last piece
    bool first = true;
    for (;;) {
        if (buffer.size() - held < piece_size / 2) buffer.resize(buffer.size() * 2);
        const std::size_t got =
            std::fread(buffer.data() + held, 1, buffer.size() - held, file.get());
        if (got == 0) break;
        held += got;
        // Whole lines end at the last LF, or at a CR that is not the last byte
        // (a CR there may be the first half of a CR LF).
        std::size_t end = std::string_view(buffer.data(), held).find_last_of('\n');
        const std::size_t cr = std::string_view(buffer.data(), held - 1).find_last_of('\r');
        if (cr != std::string_view::npos && (end == std::string_view::npos || cr > end)) end = cr;
        if (end == std::string_view::npos) continue; // one long line: read on
        piece(std::string_view(buffer.data(), end + 1), first);
        first = false;
        held -= end + 1;
        std::memmove(buffer.data(), buffer.data() + end + 1, held);
    }
    if (std::ferror(file.get())) {
        set_fault(fault, FileFault::cannot_open);
        return false;
    }
    if (held > 0) piece(std::string_view(buffer.data(), held), first);
    return true;
}

std::optional<std::uintmax_t> file_length(const std::string& path) {
    std::error_code ec;
    auto size = std::filesystem::file_size(path, ec);
    if (ec) return std::nullopt;
    return size;
}

std::optional<std::string> read_chars(const std::string& path, std::size_t count) {
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file) return std::nullopt;
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    if (ec) return std::nullopt; // a folder or something else that is no file
    std::string text(static_cast<std::size_t>(std::min<std::uintmax_t>(count, size)), '\0');
    std::size_t got = std::fread(text.data(), 1, text.size(), file.get());
    if (std::ferror(file.get())) return std::nullopt;
    text.resize(got);
    return text;
}

#if COSMOLARK_HAS_POSIX_FILES

namespace {

// A file just made in a class's folder (one that passes its group on to new
// files) is made for the whole group: the group may read and add to it,
// whatever the umask of the pupil who happened to start first.
void share_with_class_group(int fd, const std::string& path) {
    std::filesystem::path folder = std::filesystem::path(path).parent_path();
    if (folder.empty()) folder = ".";
    struct stat folder_info {};
    struct stat file_info {};
    if (::stat(folder.c_str(), &folder_info) != 0 || !S_ISDIR(folder_info.st_mode) ||
        (folder_info.st_mode & S_ISGID) == 0 || ::fstat(fd, &file_info) != 0)
        return;
    (void)::fchmod(fd, (file_info.st_mode & 07777) | S_IRGRP | S_IWGRP);
}

} // namespace

bool touch_file(const std::string& path, FileFault* fault) {
    FileFault why = FileFault::none;
    int fd = open_regular_file(path, O_WRONLY | O_APPEND | O_CREAT | O_EXCL, LinkRule::refuse, why);
    if (fd >= 0)
        share_with_class_group(fd, path);
    else
        fd = open_regular_file(path, O_WRONLY | O_APPEND | O_CREAT, LinkRule::refuse, why);
    set_fault(fault, why);
    if (fd < 0) return false;
    if (::close(fd) == 0) return true;
    set_fault(fault, FileFault::write_failed);
    return false;
}

static long long system_write(int fd, const void* data, std::size_t size) {
    return ::write(fd, data, size);
}

bool append_line(const std::string& path, std::string_view text, FileFault* fault) {
    return append_line(path, text, system_write, fault);
}

bool append_line(const std::string& path, std::string_view text, WriteCall write_call,
                 FileFault* fault) {
    // The file is checked on the descriptor that the record goes through: a
    // link or anything but a regular file is refused, never written through.
    FileFault why = FileFault::none;
    const int fd = open_regular_file(path, O_RDWR | O_APPEND | O_CREAT, LinkRule::refuse, why);
    set_fault(fault, why);
    if (fd < 0) return false;
    // Copies of the game sharing the file take turns, so that the length seen
    // here is still the file's length when a cut record is taken back. One
    // write on a file opened for appending already keeps whole records apart.
    // Where the file system has no locks this is skipped.
    ::flock(fd, LOCK_EX);
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        ::close(fd);
        set_fault(fault, FileFault::cannot_open);
        return false;
    }
    const off_t length_before = info.st_size;
    // Does the file end in the middle of a line?
    char last = '\n';
    if (length_before > 0 && ::pread(fd, &last, 1, length_before - 1) != 1) last = '\n';
    std::string data;
    data.reserve(text.size() + 2);
    if (last != '\n' && last != '\r') data += "\r\n";
    data += text;

    long long written = -1;
    do {
        written = write_call(fd, data.data(), data.size());
    } while (written < 0 && errno == EINTR);
    bool ok = written == static_cast<long long>(data.size());
    // A full disk or a file size limit can cut the record short: take the
    // part back, so that no shortened record reads as a real one later.
    // (Should even that fail, the false below still tells the player.) A
    // write refused outright says why in errno; one cut short does not, and
    // is a full disk or a size limit.
    if (!ok) set_fault(fault, written < 0 ? write_fault(errno) : FileFault::no_room);
    if (!ok && written > 0 && ::ftruncate(fd, length_before) != 0) errno = 0;
    if (::close(fd) != 0 && ok) {
        ok = false;
        set_fault(fault, write_fault(errno));
    }
    return ok;
}

void ignore_file_size_signal() {
    std::signal(SIGXFSZ, SIG_IGN);
}

#else

bool touch_file(const std::string& path, FileFault* fault) {
    std::FILE* file = std::fopen(path.c_str(), "ab");
    const bool ok = file && std::fclose(file) == 0;
    set_fault(fault, ok ? FileFault::none : FileFault::cannot_open);
    return ok;
}

void ignore_file_size_signal() {}

bool append_line(const std::string& path, std::string_view text, FileFault* fault) {
    set_fault(fault, FileFault::write_failed);
    // Does the file end in the middle of a line?
    bool needs_line_end = false;
    {
        std::unique_ptr<std::FILE, FileCloser> in(std::fopen(path.c_str(), "rb"));
        if (in && std::fseek(in.get(), -1, SEEK_END) == 0) {
            int last = std::fgetc(in.get());
            needs_line_end = last != EOF && last != '\n' && last != '\r';
        }
    }
    std::string data;
    data.reserve(text.size() + 2);
    if (needs_line_end) data += "\r\n";
    data += text;

    std::FILE* file = std::fopen(path.c_str(), "ab");
    if (!file) return false;
    bool ok = std::fwrite(data.data(), 1, data.size(), file) == data.size();
    ok = std::fflush(file) == 0 && ok;
    ok = std::fclose(file) == 0 && ok;
    if (ok) set_fault(fault, FileFault::none);
    return ok;
}

#endif

} // namespace cosmo
