// SPDX-License-Identifier: MIT
// Reads every token of the input with the XML reader. The first byte chooses the block size,
// the output encoding and whether blank text is delivered, so that tokens are also split
// across block boundaries; the reader's own exceptions are the expected end of bad input.
#include "engine/xml/XmlReader.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::uint8_t control = data[0];
    engine::XmlReaderOptions options;
    static constexpr std::size_t BlockSizes[] = {1, 2, 3, 7, 16, 64, 4096, std::size_t{1} << 20};
    options.blockSize = BlockSizes[control & 7];
    options.output = (control & 8) ? engine::XmlOutput::Utf8 : engine::XmlOutput::Cp1250;
    options.skipBlankText = (control & 16) == 0;
    options.entityExpansionAllowance = std::size_t{1} << 16;
    const std::string_view input(reinterpret_cast<const char*>(data + 1), size - 1);
    engine::XmlReader reader(options);
    try {
        reader.OpenMemory(input);
        engine::XmlReaderToken token;
        std::size_t sum = 0;
        while (reader.ReadToken(token)) {
            // Touch every byte that the token points at.
            for (const char c : token.name) {
                sum += static_cast<unsigned char>(c);
            }
            for (const char c : token.value) {
                sum += static_cast<unsigned char>(c);
            }
            sum += static_cast<std::size_t>(reader.OpenElementCount() + reader.LineNumber() +
                                            reader.ApproximatePosition());
        }
        if (sum == 1) {
            return 0;
        }
    } catch (const engine::XmlReaderError&) {
    }
    return 0;
}
