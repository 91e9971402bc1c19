#pragma once
// Single-DES codec in electronic-codebook form under round keys derived from a key text.
// The enciphered form of n plain bytes is 8 * ceil((n + 4) / 8) bytes: the blocks of n as
// four little-endian bytes, the plain bytes and zero padding, each block enciphered alone.
// The key text's first 32 UTF-8 bytes are folded with the derivation keys F1 to F4
// (OvDesDerivationKeys) into the 56 key bits. Only read after construction, so one codec
// may serve several threads.
//
//   OvDesCodec codec(key);              // "Codec key is too short" under 32 UTF-8 bytes
//   codec.process(plain, enciphered, true);
//   codec.process(enciphered, plain, false);

#include "framework/codecs/OvDesCore.h"
#include "framework/core/OvBinBuffer.h"
#include "framework/core/OvString.h"

class OvDesCodec {
public:
    explicit OvDesCodec(const OvString& key);

    // Replaces output by the enciphered layout of input (encode) or by the plain bytes that
    // input enciphers. Decoding zero-fills a short last block; empty input gives empty
    // output; a stored length beyond the deciphered bytes raises "Invalid decoded block
    // length encountered", the usual outcome of a wrong key or a damaged text.
    void process(const OvBinBuffer& input, OvBinBuffer& output, bool encode) const;
    // Decoding as above in the data's own storage, for long data that need not be kept: the
    // data become the plain bytes (on the error, the deciphered blocks).
    void decipherInPlace(OvBinBuffer& data) const;

private:
    void blocksProcess(OvBinBuffer& data, bool forward) const noexcept;

    OvDesCore::RoundKeys roundKeys_;
};
