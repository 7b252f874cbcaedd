#pragma once

#include "platform/regular_file.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace cosmo {

// Sequential text files as the game's data files are written: records of
// comma-separated fields, strings in double quotes, numbers bare, each record
// ended by CR LF. Files are read whole into memory and parsed in place, so a
// field is a view into the caller's buffer and reading allocates nothing.

// One field as the input syntax reads it.
struct SeqField {
    std::string_view text; // without its quotes, or trimmed of blanks when bare
    bool quoted = false;
};

// Reads fields and lines from text held in memory.
//
// A field starts after any blanks (spaces and tabs). When its first character
// is a double quote, the field is everything up to the next double quote,
// commas included; whatever follows the closing quote up to the next comma or
// line end is skipped. Otherwise the field runs to the next comma or line end
// and trailing blanks are dropped. The comma or line end (CR LF, CR or LF)
// after a field is consumed, so an empty line reads as one empty field and
// the end is reached right after the last line's CR LF. A quote that is never
// closed ends at the line end, so one damaged line cannot swallow the next.
class SeqReader {
  public:
    explicit SeqReader(std::string_view text) : text_(text) {}

    // True once every character has been consumed.
    bool eof() const { return pos_ >= text_.size(); }
    std::size_t position() const { return pos_; }

    // The next field; an empty unquoted field at the end of the text.
    SeqField read_field();
    // The rest of the current line without its line end, which is consumed.
    std::string_view read_line();

  private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

// The end of the line that starts at from (the position of its CR or LF, or
// the end of the text); next_start is set past that line end.
std::size_t find_line_end(std::string_view text, std::size_t from, std::size_t& next_start);

// Splits one line (without its line end) into fields by the input syntax.
// Stores at most max_fields of them in out and returns how many the line has;
// a line holding nothing but blanks has none.
int split_fields(std::string_view line, SeqField* out, int max_fields);

// A bare number as the input syntax reads it: an optional sign, digits with
// an optional fraction, an optional exponent (E or D). Empty when the field is
// not entirely such a number.
std::optional<double> parse_number(std::string_view field);

// One item of a record to write.
struct SeqItem {
    enum class Kind { string, integer, real };
    SeqItem(std::string_view s) : kind(Kind::string), text(s) {}
    SeqItem(const char* s) : kind(Kind::string), text(s) {}
    SeqItem(const std::string& s) : kind(Kind::string), text(s) {}
    SeqItem(int n) : kind(Kind::integer), integer(n) {}
    SeqItem(long long n) : kind(Kind::integer), integer(n) {}
    SeqItem(double x) : kind(Kind::real), real(x) {}

    Kind kind;
    std::string_view text;
    long long integer = 0;
    double real = 0;
};

// One record in the write syntax: strings in double quotes, numbers bare in
// their shortest form with a leading "-" when negative, separated by commas,
// ended by CR LF. A string is written as it is, so it must hold no double
// quote or line end if it is to read back the same.
std::string format_record(std::initializer_list<SeqItem> items);
// A number in the shortest form that reads back as the same value.
std::string format_number(double value);

// File operations; every one opens the file, does its work and closes it.
// None of them waits on a named pipe, and each refuses a folder, a device or
// a named pipe where a file belongs. The operations meant for the player file
// (hold_whole_file, read_line_pieces, touch_file, append_line) also refuse a
// symbolic link, so that a link put in a shared folder can neither turn the
// game's writes to another file nor feed it another file.

// The whole file, or nothing when it cannot be read.
std::optional<std::string> read_whole_file(const std::string& path);

// A whole file held in memory for reading in place. A large file is held in
// memory of its own taken from the system in one piece (no file is mapped),
// which spares faulting it in page by page.
class FileText {
  public:
    FileText() = default;
    ~FileText();
    FileText(FileText&& other) noexcept;
    FileText& operator=(FileText&& other) noexcept;
    FileText(const FileText&) = delete;
    FileText& operator=(const FileText&) = delete;

    std::string_view text() const { return {data_, size_}; }

  private:
    friend std::optional<FileText> hold_whole_file(const std::string& path);
    // Room for capacity bytes, keeping the first size_ of what is held.
    bool reserve(std::size_t capacity);
    void release();

    char* data_ = nullptr;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
    bool mapped_ = false; // memory from the system, else from new[]
};

// The whole file read into memory with plain reads, or nothing when it cannot
// be read. Meant for large files read once, such as the player file; a file
// shortened by another program while it is read gives what was read.
std::optional<FileText> hold_whole_file(const std::string& path);
// Reads the file a piece at a time with plain reads and calls
// piece(text, first) for each piece of whole lines (CR LF, CR or LF ended; the
// last piece may end without a line end); first is true for the piece that
// starts the file. A piece stays valid only during its call. Reading a large
// file this way keeps each piece in the processor's cache while it is parsed.
// False when the file cannot be read (pieces given until then stand), with
// the reason in fault when one is given.
bool read_line_pieces(const std::string& path,
                      const std::function<void(std::string_view, bool)>& piece,
                      FileFault* fault = nullptr);
// The file's length in bytes, or nothing when it does not exist.
std::optional<std::uintmax_t> file_length(const std::string& path);
// The first count characters of the file (fewer when it is shorter).
std::optional<std::string> read_chars(const std::string& path, std::size_t count);
// Opens the file for appending and closes it again, which creates it when
// missing. False when it cannot be created or opened, with the reason in
// fault when one is given.
bool touch_file(const std::string& path, FileFault* fault = nullptr);
// Appends text, all or nothing: the file is opened for appending and the text
// goes in with one write, so that copies of the game appending to one file
// never mix their lines. When the file does not end with a line end, one is
// written first so that the text starts a line of its own. A write cut short
// (a full disk) is taken back, leaving the file as it was. False when the
// file cannot be opened or the text was not written whole, with the reason in
// fault when one is given. A file size limit (ulimit -f) cuts a write short
// like a full disk once ignore_file_size_signal has been called.
bool append_line(const std::string& path, std::string_view text, FileFault* fault = nullptr);
// The same with the system's write call given (tests put one that fails in
// its place): it returns the bytes written, or -1 with errno set.
using WriteCall = long long (*)(int fd, const void* data, std::size_t size);
bool append_line(const std::string& path, std::string_view text, WriteCall write_call,
                 FileFault* fault = nullptr);

// A write beyond the file size limit ends the program with SIGXFSZ unless that
// signal is ignored; ignored, the write fails (EFBIG) or is cut short, and
// append_line takes the record back and says so. Programs that write the
// player file call this once at start.
void ignore_file_size_signal();

} // namespace cosmo
