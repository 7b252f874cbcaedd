/*
 * Builds the class results as CSV text and writes that text to a file. results_csv walks the
 * pupils in the order the records hold them. For each pupil it takes the per-level-and-area
 * figures from area_figures, passing text fields through append_csv_field and writing numbers and
 * dates directly. write_text_file opens the path with truncation and loops on write until every
 * byte is out, then closes it.
 */
#include "class_results/results_csv.h"

#include "class_results/pupil_figures.h"
#include "platform/regular_file.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace cosmo {

void append_csv_field(std::string& out, std::string_view field) {
    // A field with no comma, quote, CR or LF is copied unchanged; e.g. Jo "B" holds quotes, so it
    // becomes "Jo ""B""" with each inner quote doubled.
    if (field.find_first_of(",\"\r\n") == std::string_view::npos) {
        out += field;
        return;
    }
    out += '"';
    for (char c : field) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
}

std::string results_csv(const ClassRecords& records) {
    std::string out {results_csv_header};
    // The reserve is only an estimate of eight rows of 64 bytes per pupil; a longer text simply
    // grows the string.
    out.reserve(out.size() + records.pupils.size() * 8 * 64);
    for (const PupilGames& pupil : records.pupils) {
        for (const AreaFigures& f : area_figures(pupil)) {
            append_csv_field(out, pupil.name);
            for (int n : {f.level, f.area, f.games}) {
                out += ',';
                out += std::to_string(n);
            }
            out += ',';
            out += iso_date(f.first_played);
            out += ',';
            out += iso_date(f.last_played);
            for (int n : {f.best, f.average_last_10}) {
                out += ',';
                out += std::to_string(n);
            }
            out += ',';
            append_csv_field(out, f.rank_name);
            out += "\r\n";
        }
    }
    return out;
}

bool write_text_file(const std::string& path, std::string_view text, std::string& reason) {
    FileFault fault = FileFault::none;
    const int fd = open_regular_file(path, O_WRONLY | O_CREAT | O_TRUNC, LinkRule::follow, fault);
    if (fd < 0) {
        // A file that cannot be opened gets a hint about its folder; other faults are put in words
        // by fault_text.
        reason = fault == FileFault::cannot_open ? "it cannot be created (does its folder exist?)"
                                                 : fault_text(fault);
        return false;
    }
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t wrote = ::write(fd, text.data() + done, text.size() - done);
        // A write interrupted by a signal before it sent anything is simply tried again.
        if (wrote < 0 && errno == EINTR) continue;
        // A write that sends nothing is treated as a failure too, so the loop cannot spin without
        // progress.
        if (wrote <= 0) {
            reason = std::strerror(errno);
            ::close(fd);
            return false;
        }
        done += static_cast<std::size_t>(wrote);
    }
    // close can report an error from earlier writes, so its failure also means the file was not
    // written whole.
    if (::close(fd) != 0) {
        reason = std::strerror(errno);
        return false;
    }
    return true;
}

} // namespace cosmo
