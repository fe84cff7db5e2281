// libFuzzer target for the save-file reader: any bytes either fail to parse or give a document
// that writes out and reads back to the same text.
#include "core/ini_document.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    // What salvage keeps is a document too: it writes out and reads back strictly.
    qsizetype dropped = 0;
    const QByteArray salvaged = zk::IniDocument::salvage(bytes, dropped).serialize();
    if (!zk::IniDocument::parse(salvaged)) {
        std::fprintf(stderr, "salvaged document does not read back:\n%s\n", salvaged.constData());
        std::abort();
    }
    const auto document = zk::IniDocument::parse(bytes);
    if (!document)
        return 0;
    for (const auto &section : document->sections()) {
        for (const auto &entry : section.entries)
            (void)document->value(section.name, entry.key);
    }
    const QByteArray written = document->serialize();
    const auto again = zk::IniDocument::parse(written);
    if (!again || again->serialize() != written) {
        std::fprintf(stderr, "round trip changed the document:\n%s\n", written.constData());
        std::abort();
    }
    return 0;
}
