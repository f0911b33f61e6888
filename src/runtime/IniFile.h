#pragma once

#include <memory>
#include <optional>
#include <string>

namespace corvie {

/// An INI file, read when this is made and written by `save`. Keys that nobody asks for are kept.
class IniFile {
public:
    /// A missing file is one without keys. Of a damaged one, whatever can be made out is read.
    explicit IniFile(std::string path);
    IniFile(const IniFile&) = delete;
    IniFile& operator=(const IniFile&) = delete;
    ~IniFile();

    /// Nothing if the key is missing.
    std::optional<std::string> text(const std::string& section, const std::string& key) const;
    /// Nothing if the key is missing or does not hold a finite number.
    std::optional<double> number(const std::string& section, const std::string& key) const;

    void setText(const std::string& section, const std::string& key, const std::string& value);
    void setNumber(const std::string& section, const std::string& key, double value);

    /// Replaces the file in one step, so that a kill leaves the old one or the new one; writes nothing if no value
    /// changed. False if it could not be done, and then the old file stands.
    [[nodiscard]] bool save();
    /// Copies the file, as it was read, to its name plus ".damaged". `save` does so for one that did not parse.
    bool keepDamagedCopy() const;

private:
    struct Keys;

    void setRaw(const std::string& section, const std::string& key, const std::string& value);

    std::string path_;
    std::string contents_;
    std::unique_ptr<Keys> keys_;
    bool unreadable_ = false;
    bool damaged_ = false;
    bool changed_ = false;
};

} // namespace corvie
