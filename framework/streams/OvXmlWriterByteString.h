#pragma once
// A pugixml output sink that appends the bytes it is given to a byte buffer.

#include "framework/core/OvBinBuffer.h"

#include <pugixml.hpp>

#include <cstddef>

class OvXmlWriterByteString : public pugi::xml_writer {
public:
    void write(const void* data, std::size_t size) override {
        bytes.append(static_cast<std::uint32_t>(size), static_cast<const ovU8*>(data));
    }

    OvBinBuffer bytes;
};
