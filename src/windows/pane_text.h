#pragma once

#include <QPlainTextEdit>
#include <QString>

namespace pemblor {

// A text pane keeps paragraphs, not line ends: its text comes back with bare LF, while the
// tables (and the compilers that read them) use CR LF. Every saver of a pane goes through here.
inline QString PaneTextWithCrlf(const QPlainTextEdit* pane) {
    QString text = pane->toPlainText();
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return text;
}

}  // namespace pemblor
