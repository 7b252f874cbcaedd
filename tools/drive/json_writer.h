#pragma once

#include "platform/property_writer.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace cosmo {

// Quotes a byte string as JSON; bytes above 127 are read as Latin-1.
std::string json_quote(std::string_view text);
std::string json_number(double value);

// Collects properties as JSON texts, to print as one object or look one up.
class JsonObjectWriter : public PropertyWriter {
  public:
    void write(std::string_view name, std::string_view value) override;
    void write(std::string_view name, int value) override;
    void write(std::string_view name, double value) override;
    void write(std::string_view name, bool value) override;
    void write_null(std::string_view name) override;
    void write(std::string_view name, const std::vector<std::string>& values) override;
    void write(std::string_view name, const std::vector<std::pair<int, int>>& spans) override;
    void write(std::string_view name, const std::vector<int>& values) override;
    using PropertyWriter::write;

    // Adds an already formatted JSON value.
    void write_raw(std::string_view name, std::string json);
    // The JSON text of one property, or nullptr.
    const std::string* find(std::string_view name) const;
    std::string object() const;

  private:
    std::vector<std::pair<std::string, std::string>> fields_;
};

} // namespace cosmo
