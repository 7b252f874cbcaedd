#pragma once

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <unistd.h>

namespace cosmo::testing {

// A fresh folder under the system's temp folder, removed with everything in
// it when the object goes; tests write their small fixture files here.
class TempFolder {
  public:
    TempFolder() {
        static std::atomic<int> serial {0};
        path_ = std::filesystem::temp_directory_path() /
                ("cosmolark-test-" + std::to_string(::getpid()) + "-" + std::to_string(++serial));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::string path(std::string_view name) const { return (path_ / name).string(); }

    // Copies the game's text content (catalogue and essays) from a content
    // folder, leaving out any player file a hand-run driver may have left there.
    void copy_content_texts(const std::filesystem::path& content) const {
        for (const auto& entry : std::filesystem::directory_iterator(content))
            if (entry.path().extension() == ".txt" && entry.path().filename() != "cosmolark.txt")
                std::filesystem::copy_file(entry.path(), path_ / entry.path().filename());
    }

    // Writes bytes exactly as given (no line-end translation) and returns the path.
    std::string write(std::string_view name, std::string_view bytes) const {
        std::string file = path(name);
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return file;
    }

    std::string read(std::string_view name) const {
        std::ifstream in(path(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

  private:
    std::filesystem::path path_;
};

} // namespace cosmo::testing
