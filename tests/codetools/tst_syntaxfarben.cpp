// The colours of the shipped syntax files: a sample text of each language against a
// reviewed file of its expected colours. A mismatch writes what came out beside the
// expected file as "<name>.farben.new", to compare (diff) and, once reviewed, to take over.
#include "testumgebung.h"

#include <Qsci/qsciscintilla.h>

#include <QDir>
#include <QFile>
#include <iterator>

#include "codetools/syntaxdateien.h"
#include "platform/codeeditor/codeeditor.h"
#include "platform/codeeditor/lexer/sprachen.h"

using S = QsciScintillaBase;
using editorsprachen::Kategorie;

namespace {

QString proben_pfad(const QString &name) { return QDir(QStringLiteral(SYNTAXPROBEN)).filePath(name); }

QByteArray lesen(const QString &pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// One sign a category, so that the expected colours line up under the text.
QChar zeichen(int kategorie, QChar c)
{
    switch (kategorie) {
    case Kategorie::Text: return c.isSpace() ? QLatin1Char(' ') : QLatin1Char('.');
    case Kategorie::Zahl: return QLatin1Char('9');
    case Kategorie::Schluesselwort: return QLatin1Char('S');
    case Kategorie::Operator: return QLatin1Char('O');
    case Kategorie::Bereichswort: return QLatin1Char('B');
    case Kategorie::Kommentar: return QLatin1Char('K');
    case Kategorie::Zeichenkette: return QLatin1Char('Z');
    default: return QLatin1Char('?');
    }
}

// Every line of the text with a line of its colours beneath, one sign a character.
QByteArray farbbild(QsciScintilla *sci, const QString &sprache)
{
    QString bild = QStringLiteral(
                       "Farben von %1: unter jeder Zeile ein Zeichen je Zeichen.\n"
                       "  (Leerraum) und . Text, 9 Zahl, S Schlüsselwort, O Operator, B Bereichswort, "
                       "K Kommentar, Z Zeichenkette\n\n")
                       .arg(sprache);
    const long laenge = long(sci->SendScintilla(S::SCI_GETLENGTH));
    const auto *p = reinterpret_cast<const char *>(sci->SendScintilla(S::SCI_GETCHARACTERPOINTER));
    const QByteArray bytes(p, laenge);
    long pos = 0;
    for (const QByteArray &zeile : bytes.split('\n')) {
        const QString text = QString::fromUtf8(zeile);
        QString farben;
        long b = pos;
        for (const QChar c : text) {
            farben += zeichen(int(sci->SendScintilla(S::SCI_GETSTYLEAT, b)), c);
            b += QString(c).toUtf8().size();
        }
        while (farben.endsWith(QLatin1Char(' ')))
            farben.chop(1);
        bild += text + QLatin1Char('\n') + farben + QLatin1Char('\n');
        pos += zeile.size() + 1;
    }
    return bild.toUtf8();
}

// Colours the rest of the text in pieces, as the control asks for them while it is shown.
void stueckweise_faerben(QsciScintilla *sci, int schritt)
{
    const long n = long(sci->SendScintilla(S::SCI_GETLENGTH));
    for (long bis = long(sci->SendScintilla(S::SCI_GETENDSTYLED)); bis < n;) {
        bis = qMin(n, bis + schritt);
        emit sci->SCN_STYLENEEDED(int(bis));
    }
}

// The shipped syntax files with the language each registers and its sample's name.
struct Syntax {
    const char *probe;
    const char *sprache;
    void (*laden)(CodeEditor *);
};
const Syntax kSyntaxen[] = {
    {"php5", "PHP5", &syntaxdateien::syntax_php5_laden},
    {"purebasic", "PureBasic", &syntaxdateien::syntax_purebasic_laden},
    {"rapidq", "Rapid-Q", &syntaxdateien::syntax_rapidq_laden},
};

}  // namespace

class TstSyntaxfarben : public QObject {
    Q_OBJECT
private slots:
    void wie_erwartet_data()
    {
        QTest::addColumn<int>("nummer");
        for (int i = 0; i < int(std::size(kSyntaxen)); ++i)
            QTest::newRow(kSyntaxen[i].probe) << i;
    }

    // Coloured whole, and typed line by line with the colouring following in pieces: both
    // give the reviewed colours.
    void wie_erwartet()
    {
        QFETCH(int, nummer);
        const Syntax &syntax = kSyntaxen[nummer];
        const QString name = QString::fromLatin1(syntax.probe);
        const QString sprache = QString::fromLatin1(syntax.sprache);
        testumgebung::Programmordner po;
        const QString probe = QString::fromUtf8(lesen(proben_pfad(name + QStringLiteral(".probe"))));
        QVERIFY(!probe.isEmpty());
        const QString erwartet_pfad = proben_pfad(name + QStringLiteral(".farben"));
        const QString neu_pfad = erwartet_pfad + QStringLiteral(".new");
        const QByteArray erwartet = lesen(erwartet_pfad);

        CodeEditor ganz;
        syntax.laden(&ganz);
        QCOMPARE(ganz.SyntaxLanguage(), sprache);
        ganz.SetText(probe);
        ganz.ColourPending();
        const QByteArray ist = farbbild(ganz.scintilla(), sprache);
        if (ist != erwartet) {
            QFile neu(neu_pfad);
            QVERIFY(neu.open(QIODevice::WriteOnly | QIODevice::Truncate) && neu.write(ist) == ist.size());
            const QList<QByteArray> a = erwartet.split('\n'), b = ist.split('\n');
            int zeile = 0;
            while (zeile < a.size() && zeile < b.size() && a.at(zeile) == b.at(zeile))
                ++zeile;
            QFAIL(qPrintable(QStringLiteral("colours differ from line %1 on:\n   expected: %2\n   actual:   %3\n"
                                            "   compare: diff %4 %5")
                                 .arg(zeile + 1)
                                 .arg(QString::fromUtf8(a.value(zeile)), QString::fromUtf8(b.value(zeile)),
                                      erwartet_pfad, neu_pfad)));
        }
        QFile::remove(neu_pfad);

        CodeEditor getippt;
        syntax.laden(&getippt);
        QsciScintilla *sci = getippt.scintilla();
        for (const QString &zeile : probe.split(QLatin1Char('\n'))) {
            const QByteArray b = (zeile + QLatin1Char('\n')).toUtf8();
            sci->SendScintilla(S::SCI_APPENDTEXT, uintptr_t(b.size()), b.constData());
            stueckweise_faerben(sci, 7);
        }
        sci->SendScintilla(S::SCI_DELETERANGE, long(sci->SendScintilla(S::SCI_GETLENGTH)) - 1, 1L);
        stueckweise_faerben(sci, 7);
        QCOMPARE(getippt.Text(), probe);
        QCOMPARE(farbbild(sci, sprache), ist);
    }
};

KORVANE_TEST_MAIN(TstSyntaxfarben)
#include "tst_syntaxfarben.moc"
