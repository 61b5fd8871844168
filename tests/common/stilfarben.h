#pragma once
// What a control shows of its style blocks, for comparing the colours that edits, undo and
// paging left with those of the same text coloured afresh (the unit tests and the fuzz
// target compare the same way).

#include <QByteArray>
#include <QtGlobal>

#include <Qsci/qsciscintilla.h>

#include "platform/codeeditor/lexer/stilbloecke.h"

namespace stilfarben {

inline long laenge(QsciScintilla *sci) { return long(sci->SendScintilla(QsciScintillaBase::SCI_GETLENGTH)); }

// The style-block colours from von to bis, one byte a place, a bit per indicator of ours.
inline QByteArray farben(QsciScintilla *sci, long von, long bis)
{
    using S = QsciScintillaBase;
    QByteArray f(bis - von, '\0');
    for (int k = 0; k < StilBloecke::kIndikatoren; ++k) {
        const long ind = StilBloecke::kErsterIndikator + k;
        for (long a = von; a < bis;) {
            const long b = long(sci->SendScintilla(S::SCI_INDICATOREND, ind, a));  // 0: never set
            if (sci->SendScintilla(S::SCI_INDICATORVALUEAT, ind, a))
                for (qsizetype i = a - von; i < qMin(b, bis) - von; ++i)
                    f[i] = char(f[i] | (1 << k));
            if (b <= a)
                break;
            a = b;
        }
    }
    return f;
}

// The text byte for byte: an edit may cut a character that the control reads as single
// bytes (a noncharacter such as U+7FFFF), and bytes that are no UTF-8 would come back from
// the text as a string changed and longer.
inline QByteArray bytes(QsciScintilla *sci)
{
    return QByteArray(reinterpret_cast<const char *>(sci->SendScintilla(QsciScintillaBase::SCI_GETCHARACTERPOINTER)),
                      laenge(sci));
}

}  // namespace stilfarben
