#include "platform/xls/FileReplace.h"

#include "platform/xls/XlsError.h"

#include <cerrno>
#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <system_error>

namespace xls {

namespace {

struct FileClose {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileClose>;

[[noreturn]] void fail(const std::filesystem::path& target, int error) {
    throw Error("Failed to write " + target.string() + ": " + std::generic_category().message(error));
}

// A name of our own beside the target; "x" refuses a file that is already there.
FileHandle temporaryCreate(const std::filesystem::path& target, std::filesystem::path& temporary) {
    std::random_device random;
    for (int attempt = 0; attempt < 16; ++attempt) {
        std::string suffix = ".";
        suffix += std::to_string(random());
        suffix += ".tmp";
        temporary = target;
        temporary += suffix;
        errno = 0;
        if (FileHandle file{std::fopen(temporary.c_str(), "wbx")})
            return file;
        if (errno != EEXIST)
            fail(target, errno);
    }
    fail(target, EEXIST);
}

void bytesWrite(FileHandle file, std::span<const std::uint8_t> bytes) {
    errno = 0;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size();
    const int writeError = errno;
    if (std::fclose(file.release()) != 0 || !written)
        throw std::system_error(writeError != 0 ? writeError : errno, std::generic_category());
}

} // namespace

void fileReplace(const std::filesystem::path& target, std::span<const std::uint8_t> bytes) {
    std::filesystem::path temporary;
    FileHandle file = temporaryCreate(target, temporary);
    try {
        bytesWrite(std::move(file), bytes);
        std::filesystem::rename(temporary, target);
    } catch (const std::system_error& error) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        fail(target, error.code().value());
    }
}

} // namespace xls
