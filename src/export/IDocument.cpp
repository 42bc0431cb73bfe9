/*
 * Names the container and keeps a bare pointer to its package.
 */
#include "export/IDocument.h"

namespace quorvane {

IDocument::IDocument(const char* name, IPackage* package) : packageBacking(package) {
    setName(name);
}

IDocument::~IDocument() = default;

} // namespace quorvane
