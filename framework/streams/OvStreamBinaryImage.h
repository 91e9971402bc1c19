#pragma once
// The byte image of a stream's block tree in the binary storage form. A 20-byte header
// (identification "OVSB", the image length, the CRC-32 of the body, the body's form, the
// layout version), then the body: the root version, then each block as its id, name,
// attributes (name and typed payload), optional payload and children. A body may be
// deflated (Compressed) or deflated and enciphered under a key (Encrypted).

#include "framework/core/OvBinBuffer.h"
#include "framework/core/OvString.h"
#include "framework/streams/OvStreamBlock.h"

#include <cstdint>

namespace OvStreamBinaryImage {

// The deepest block nesting below the root that an image may have.
constexpr std::uint32_t depthLimit = 512;

// The forms of a body.
enum Form : std::uint32_t { plain = 0, deflated = 1, enciphered = 2 };

// The image of the tree; flags choose the body's form (OvStreamFlag bits).
OvBinBuffer imageBuild(const OvStreamBlock& root, std::uint32_t flags, const OvString& key);
// The image of a body already in its form: the header, then the body.
OvBinBuffer imageWrap(const OvBinBuffer& body, Form form);
// The plain body of an image, after its header checks; the key opens an enciphered body.
OvBinBuffer bodyGet(const OvBinBuffer& image, const OvString& key);
// The root version at the start of a body.
std::uint32_t rootVersionRead(const OvBinBuffer& body);
// The blocks of a body, added under the (empty) root.
void blocksRead(const OvBinBuffer& body, OvStreamBlock& root);

} // namespace OvStreamBinaryImage
