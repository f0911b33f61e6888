#pragma once

#include <string>

namespace corvie {

/// What the game asks of the machine it runs on, beyond pictures and sound.
class Host {
public:
    virtual ~Host() = default;

    /// 1 to 12.
    virtual int month() const = 0;
    bool inOctober() const { return month() == 10; }
    /// The path of a file in the folder where the game may write.
    virtual std::string savePath(const std::string& fileName) const = 0;
    virtual void toggleFullscreen() = 0;
    /// Hands the address to the browser; false if that failed.
    virtual bool openLink(const std::string& address) = 0;
    /// Writes the last frame as a PNG; false if that failed.
    virtual bool saveScreenshot(const std::string& path) = 0;
};

} // namespace corvie
