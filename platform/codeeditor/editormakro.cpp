#include "platform/codeeditor/editormakro.h"

#include <Qsci/qsciscintillabase.h>

#include "platform/textdatei.h"

namespace editormakro {
namespace {

using S = QsciScintillaBase;

const QByteArray kKopf = QByteArrayLiteral("KMAKRO1\n");
constexpr qsizetype kHoechstens = 4 * 1024 * 1024;
constexpr long kHoechsterWparam = 1L << 30;

// The messages for which the editor core raises a macro-record notification.
constexpr unsigned int kMitText[] = {
    S::SCI_REPLACESEL, S::SCI_ADDTEXT, S::SCI_INSERTTEXT, S::SCI_APPENDTEXT,
    S::SCI_SEARCHNEXT, S::SCI_SEARCHPREV,
};
constexpr unsigned int kOhneText[] = {
    S::SCI_CUT, S::SCI_COPY, S::SCI_PASTE, S::SCI_CLEAR, S::SCI_CLEARALL, S::SCI_SELECTALL,
    S::SCI_GOTOLINE, S::SCI_GOTOPOS, S::SCI_SEARCHANCHOR,
    S::SCI_LINEDOWN, S::SCI_LINEDOWNEXTEND, S::SCI_LINEUP, S::SCI_LINEUPEXTEND,
    S::SCI_CHARLEFT, S::SCI_CHARLEFTEXTEND, S::SCI_CHARRIGHT, S::SCI_CHARRIGHTEXTEND,
    S::SCI_WORDLEFT, S::SCI_WORDLEFTEXTEND, S::SCI_WORDRIGHT, S::SCI_WORDRIGHTEXTEND,
    S::SCI_HOME, S::SCI_HOMEEXTEND, S::SCI_LINEEND, S::SCI_LINEENDEXTEND,
    S::SCI_DOCUMENTSTART, S::SCI_DOCUMENTSTARTEXTEND, S::SCI_DOCUMENTEND, S::SCI_DOCUMENTENDEXTEND,
    S::SCI_PAGEUP, S::SCI_PAGEUPEXTEND, S::SCI_PAGEDOWN, S::SCI_PAGEDOWNEXTEND,
    S::SCI_EDITTOGGLEOVERTYPE, S::SCI_CANCEL, S::SCI_DELETEBACK, S::SCI_TAB, S::SCI_BACKTAB,
    S::SCI_NEWLINE, S::SCI_FORMFEED, S::SCI_VCHOME, S::SCI_VCHOMEEXTEND,
    S::SCI_DELWORDLEFT, S::SCI_DELWORDRIGHT, S::SCI_DELWORDRIGHTEND,
    S::SCI_LINECUT, S::SCI_LINEDELETE, S::SCI_LINETRANSPOSE, S::SCI_LINEDUPLICATE,
    S::SCI_LOWERCASE, S::SCI_UPPERCASE, S::SCI_LINESCROLLDOWN, S::SCI_LINESCROLLUP,
    S::SCI_DELETEBACKNOTLINE, S::SCI_HOMEDISPLAY, S::SCI_HOMEDISPLAYEXTEND,
    S::SCI_LINEENDDISPLAY, S::SCI_LINEENDDISPLAYEXTEND, S::SCI_HOMEWRAP, S::SCI_HOMEWRAPEXTEND,
    S::SCI_LINEENDWRAP, S::SCI_LINEENDWRAPEXTEND, S::SCI_VCHOMEWRAP, S::SCI_VCHOMEWRAPEXTEND,
    S::SCI_WORDPARTLEFT, S::SCI_WORDPARTLEFTEXTEND, S::SCI_WORDPARTRIGHT, S::SCI_WORDPARTRIGHTEXTEND,
    S::SCI_DELLINELEFT, S::SCI_DELLINERIGHT, S::SCI_PARADOWN, S::SCI_PARADOWNEXTEND,
    S::SCI_PARAUP, S::SCI_PARAUPEXTEND, S::SCI_LINECOPY,
    S::SCI_WORDLEFTEND, S::SCI_WORDLEFTENDEXTEND, S::SCI_WORDRIGHTEND, S::SCI_WORDRIGHTENDEXTEND,
    S::SCI_STUTTEREDPAGEUP, S::SCI_STUTTEREDPAGEUPEXTEND, S::SCI_STUTTEREDPAGEDOWN,
    S::SCI_STUTTEREDPAGEDOWNEXTEND, S::SCI_SELECTIONDUPLICATE,
    S::SCI_MOVESELECTEDLINESUP, S::SCI_MOVESELECTEDLINESDOWN,
    S::SCI_SCROLLTOSTART, S::SCI_SCROLLTOEND, S::SCI_VERTICALCENTRECARET,
};

template <std::size_t N>
bool enthalten(const unsigned int (&liste)[N], unsigned int n)
{
    for (unsigned int m : liste)
        if (m == n)
            return true;
    return false;
}


}  // namespace

bool mit_text(unsigned int nachricht) { return enthalten(kMitText, nachricht); }

bool erlaubt(unsigned int nachricht) { return mit_text(nachricht) || enthalten(kOhneText, nachricht); }

QByteArray kodieren(const QList<Schritt> &schritte)
{
    if (schritte.isEmpty())
        return QByteArray();
    QByteArray out = kKopf;
    for (const Schritt &s : schritte)
        out += kodieren_schritt(s);
    return out;
}

QByteArray kodieren_schritt(const Schritt &s)
{
    QByteArray out = QByteArray::number(s.nachricht);
    out += '\t';
    out += QByteArray::number(qlonglong(s.wparam));
    out += '\t';
    out += s.text.toHex();
    out += '\n';
    return out;
}

bool dekodieren(const QByteArray &bytes, QList<Schritt> *schritte)
{
    schritte->clear();
    if (bytes.size() > kHoechstens || !bytes.startsWith(kKopf) || !bytes.endsWith('\n'))
        return false;
    if (bytes.size() == kKopf.size())
        return false;  // a header without a step is not what recording writes
    QList<Schritt> ergebnis;
    const QList<QByteArray> zeilen = bytes.mid(kKopf.size()).chopped(1).split('\n');
    for (const QByteArray &zeile : zeilen) {
        const QList<QByteArray> teile = zeile.split('\t');
        if (teile.size() != 3)
            return false;
        bool ok1 = false, ok2 = false;
        Schritt s;
        s.nachricht = teile[0].toUInt(&ok1);
        const qlonglong w = teile[1].toLongLong(&ok2);
        if (!ok1 || !ok2 || !erlaubt(s.nachricht) || w < -1 || w > kHoechsterWparam)
            return false;
        s.wparam = long(w);
        const QByteArray &hex = teile[2];
        if (hex.size() % 2 != 0)
            return false;
        for (char c : hex)
            if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')))
                return false;
        s.text = QByteArray::fromHex(hex);
        if (!mit_text(s.nachricht) && !s.text.isEmpty())
            return false;
        if (s.text.contains('\0') || !textdatei::ist_utf8(s.text))
            return false;
        ergebnis << s;
    }
    *schritte = ergebnis;
    return true;
}

}  // namespace editormakro
