// SPDX-License-Identifier: MIT
#pragma once

#include <QUrl>
#include <functional>

namespace window {

// Opens a document with the desktop's program for it, without waiting for that program.
using DocumentOpener = std::function<void(const QUrl&)>;

// Replaces how FHelpClick opens the help file (tests record the file instead of opening it);
// an empty function restores the desktop's opener.
void SetDocumentOpener(DocumentOpener opener);

// Opens a document through the opener in use.
void OpenDocument(const QUrl& url);

} // namespace window
