#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace cosmo {

// Receives the properties of a form or control by name, so that tools such
// as the driver can show them without knowing every control kind.
class PropertyWriter {
  public:
    virtual ~PropertyWriter() = default;
    virtual void write(std::string_view name, std::string_view value) = 0;
    virtual void write(std::string_view name, int value) = 0;
    virtual void write(std::string_view name, double value) = 0;
    virtual void write(std::string_view name, bool value) = 0;
    virtual void write_null(std::string_view name) = 0;
    virtual void write(std::string_view name, const std::vector<std::string>& values) = 0;
    virtual void write(std::string_view name, const std::vector<std::pair<int, int>>& spans) = 0;
    virtual void write(std::string_view name, const std::vector<int>& values) = 0;

    void write(std::string_view name, const char* value) { write(name, std::string_view {value}); }
    void write(std::string_view name, const std::string& value) {
        write(name, std::string_view {value});
    }
};

} // namespace cosmo
