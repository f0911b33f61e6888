/*
 * Keeps an INI file in memory as parsed keys beside the bytes it was read from, and writes it back
 * by replacing the whole file. The constructor reads and parses once and notes whether the file
 * was unreadable or damaged. Both setters go through `setRaw`, which marks a change only if the
 * stored value differs, and `save` consults those three flags before it touches the disk. Texts
 * are quoted on the way in and unquoted on the way out, while numbers are stored bare.
 */
#include "runtime/IniFile.h"

#define SI_NO_CONVERSION
#include <SimpleIni.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <sstream>

#include "runtime/Numbers.h"

namespace corvie {
namespace {

/// Nothing if the file is there but cannot be read.
std::optional<std::string> readWhole(const std::string& path) {
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    // A missing file counts as an empty one, so a first save can create it. Any other failure
    // gives nothing, which later keeps `save` from replacing a file whose contents are unknown.
    if (file < 0) return errno == ENOENT ? std::optional<std::string>("") : std::nullopt;
    std::string contents;
    std::array<char, 4096> buffer{};
    ssize_t count = 0;
    while ((count = read(file, buffer.data(), buffer.size())) > 0) contents.append(buffer.data(), count);
    close(file);
    // The loop ends with 0 at the end of the file and a negative count on an error; what was read
    // before an error is thrown away.
    return count < 0 ? std::nullopt : std::optional(contents);
}

bool writeAndSync(const std::string& path, std::string_view contents) {
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (file < 0) return false;
    while (!contents.empty()) {
        // `write` may take fewer bytes than it is offered, so the part taken is cut off and the
        // rest offered again. An interrupted call is simply repeated; any other error leaves
        // `contents` non-empty, which makes the result false.
        const ssize_t count = write(file, contents.data(), contents.size());
        if (count < 0 && errno != EINTR) break;
        if (count > 0) contents.remove_prefix(count);
    }
    // The data must be on the disk before the rename in `replaceFile`, or a crash could leave the
    // final name on an incomplete file.
    const bool synced = contents.empty() && fsync(file) == 0;
    // `close` stands first so that it runs even when syncing failed.
    return close(file) == 0 && synced;
}

bool replaceFile(const std::string& path, std::string_view contents) {
    // In the same folder as the target, so the rename stays within one file system and swaps the
    // files in one step.
    const std::string temporary = path + ".new";
    if (!writeAndSync(temporary, contents) || std::rename(temporary.c_str(), path.c_str()) != 0) {
        unlink(temporary.c_str());
        return false;
    }
    // The new file is in place by now; syncing the folder only hurries the rename onto the disk.
    const int folder = open(std::filesystem::path(path).parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        fsync(folder);
        close(folder);
    }
    return true;
}

/// SimpleIni skips what it does not understand; this tells whether it would have to.
bool wellFormed(const std::string& contents) {
    if (contents.find('\0') != std::string::npos) return false;
    std::istringstream lines(contents);
    for (std::string line; std::getline(lines, line);) {
        const auto start = line.find_first_not_of(" \t\r");
        if (start == std::string::npos || line[start] == ';' || line[start] == '#') continue;
        // A section line needs its closing bracket, any other line an equals sign. The search
        // starts after the first character, so "volume=3" passes, while "volume", "[menu" and "=3"
        // do not.
        if (line.find(line[start] == '[' ? ']' : '=', start + 1) == std::string::npos) return false;
    }
    return true;
}

/// Texts are quoted, so that blanks at their ends and line breaks read back.
std::string quote(const std::string& text) {
    std::string quoted = "\"";
    for (const char letter : text) {
        switch (letter) {
            case '\n': quoted += "\\n"; break;
            case '\r': quoted += "\\r"; break;
            // Doubled, so that a backslash followed by an n in the text does not read back as a
            // line break.
            case '\\': quoted += "\\\\"; break;
            default: quoted += letter;
        }
    }
    return quoted + '"';
}

std::string unquote(std::string_view value) {
    // A value without quotes at both ends, such as a number, is returned unchanged. The size test
    // keeps a lone quote from serving as both ends.
    if (value.size() < 2 || value.front() != '"' || value.back() != '"') return std::string(value);
    std::string text;
    for (std::size_t i = 1; i + 1 < value.size(); ++i) {
        // A backslash right before the closing quote has nothing to escape and stands for itself.
        // Otherwise `++i` below steps onto the escaped letter, so the two characters yield one.
        const bool escaped = value[i] == '\\' && i + 2 < value.size();
        const char letter = value[escaped ? ++i : i];
        text += escaped && letter == 'n' ? '\n' : escaped && letter == 'r' ? '\r' : letter;
    }
    return text;
}

} // namespace

struct IniFile::Keys : CSimpleIniCaseA {};

IniFile::IniFile(std::string path) : path_(std::move(path)), keys_(std::make_unique<Keys>()) {
    const auto contents = readWhole(path_);
    unreadable_ = !contents;
    contents_ = contents.value_or("");
    keys_->SetSpaces(false);
    // Loading comes first, so the keys that can be made out are there even when the file is then
    // found damaged.
    damaged_ = keys_->LoadData(contents_) < 0 || !wellFormed(contents_);
}

// Defined here because `unique_ptr` needs the complete `Keys` to delete it.
IniFile::~IniFile() = default;

std::optional<std::string> IniFile::text(const std::string& section, const std::string& key) const {
    const char* value = keys_->GetValue(section.c_str(), key.c_str());
    return value ? std::optional(unquote(value)) : std::nullopt;
}

std::optional<double> IniFile::number(const std::string& section, const std::string& key) const {
    return parseNumber(text(section, key).value_or(""));
}

void IniFile::setText(const std::string& section, const std::string& key, const std::string& value) {
    setRaw(section, key, quote(value));
}

void IniFile::setNumber(const std::string& section, const std::string& key, double value) {
    setRaw(section, key, formatNumber(value));
}

void IniFile::setRaw(const std::string& section, const std::string& key, const std::string& value) {
    const char* old = keys_->GetValue(section.c_str(), key.c_str());
    // Compared in stored form: a text Ann that stands unquoted in the file differs from the quoted
    // one and counts as a change.
    if (old && value == old) return;
    keys_->SetValue(section.c_str(), key.c_str(), value.c_str());
    changed_ = true;
}

bool IniFile::save() {
    if (!changed_) return true;
    // What could not be read, or not be copied aside, must not be written over.
    if (unreadable_ || (damaged_ && !keepDamagedCopy())) return false;
    std::string contents;
    if (keys_->Save(contents) < 0 || !replaceFile(path_, contents)) return false;
    contents_ = contents;
    // Cleared only after the replacement succeeded, so a failed save can be tried again. With
    // `damaged_` off, later saves leave the ".damaged" copy alone.
    changed_ = damaged_ = false;
    return true;
}

bool IniFile::keepDamagedCopy() const {
    // For an unreadable file `contents_` is empty, and a copy of it would preserve nothing.
    return !unreadable_ && replaceFile(path_ + ".damaged", contents_);
}

} // namespace corvie
