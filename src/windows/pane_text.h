#pragma once

#include <QPlainTextEdit>
#include <QString>
#include <QTextDocument>

namespace pemblor {

// A text pane keeps paragraphs, not line ends: its text comes back with paragraph separators,
// while the tables (and the compilers that read them) use CR LF. Every saver of a pane goes
// through here. The raw text is taken rather than toPlainText(), which turns a no-break space
// (0xA0 in Windows-1252, possible in a table name) into a plain blank.
inline QString PaneTextWithCrlf(const QPlainTextEdit* pane) {
    const QString raw = pane->document()->toRawText();
    QString text;
    text.reserve(raw.size() + raw.size() / 8);
    for (const QChar c : raw) {
        switch (c.unicode()) {
            case u'\n':
            case QChar::ParagraphSeparator:
            case QChar::LineSeparator:
            case 0xFDD0:  // beginning and end of a frame: a plain pane has none, but they are
            case 0xFDD1:  // line breaks to the document all the same
                text += QStringLiteral("\r\n");
                break;
            default:
                text += c;
        }
    }
    return text;
}

}  // namespace pemblor
