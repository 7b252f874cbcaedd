#include "json_writer.h"

#include <cmath>
#include <cstdio>

namespace cosmo {

std::string json_quote(std::string_view text) {
    std::string out = "\"";
    for (unsigned char c : text) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (c < 0x20 || c >= 0x7F) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\u%04x", c);
                out += buf;
            } else {
                out += static_cast<char>(c);
            }
        }
    }
    out += '"';
    return out;
}

std::string json_number(double value) {
    if (!std::isfinite(value)) return "null";
    if (value == std::floor(value) && std::fabs(value) < 1e15)
        return std::to_string(static_cast<long long>(value));
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.15g", value);
    return buf;
}

void JsonObjectWriter::write(std::string_view name, std::string_view value) {
    write_raw(name, json_quote(value));
}
void JsonObjectWriter::write(std::string_view name, int value) {
    write_raw(name, std::to_string(value));
}
void JsonObjectWriter::write(std::string_view name, double value) {
    write_raw(name, json_number(value));
}
void JsonObjectWriter::write(std::string_view name, bool value) {
    write_raw(name, value ? "true" : "false");
}
void JsonObjectWriter::write_null(std::string_view name) {
    write_raw(name, "null");
}

void JsonObjectWriter::write(std::string_view name, const std::vector<std::string>& values) {
    std::string out = "[";
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i) out += ',';
        out += json_quote(values[i]);
    }
    write_raw(name, out + "]");
}

void JsonObjectWriter::write(std::string_view name, const std::vector<std::pair<int, int>>& spans) {
    std::string out = "[";
    for (std::size_t i = 0; i < spans.size(); ++i) {
        if (i) out += ',';
        out += "[" + std::to_string(spans[i].first) + "," + std::to_string(spans[i].second) + "]";
    }
    write_raw(name, out + "]");
}

void JsonObjectWriter::write(std::string_view name, const std::vector<int>& values) {
    std::string out = "[";
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i) out += ',';
        out += std::to_string(values[i]);
    }
    write_raw(name, out + "]");
}

void JsonObjectWriter::write_raw(std::string_view name, std::string json) {
    for (auto& field : fields_) {
        if (field.first == name) {
            field.second = std::move(json);
            return;
        }
    }
    fields_.emplace_back(std::string {name}, std::move(json));
}

const std::string* JsonObjectWriter::find(std::string_view name) const {
    for (const auto& field : fields_)
        if (field.first == name) return &field.second;
    return nullptr;
}

std::string JsonObjectWriter::object() const {
    std::string out = "{";
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        if (i) out += ',';
        out += json_quote(fields_[i].first) + ":" + fields_[i].second;
    }
    return out + "}";
}

} // namespace cosmo
