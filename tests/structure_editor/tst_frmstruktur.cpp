/*
 * Tests the structure editor window FrmStruktur through its menu handlers: start with a path,
 * Save, Save As, New, Open, closing and printing. Each test builds an Ablage, which points the
 * program folder into a test Programmordner and keeps documents in a separate temporary folder. It
 * also builds a SkriptDialoge, which records each message and file dialog in order and answers
 * from queued responses. Typing goes through tippen so the editor marks the document changed, and
 * a file turned into a folder by unschreibbar stands for a write that fails.
 */
#include "testumgebung.h"

#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <memory>

#include <Qsci/qsciscintilla.h>

#include "platform/codeeditor/codeeditor.h"
#include "kontextmenue.h"
#include "platform/programmordner.h"
#include "structure_editor/frmstruktur.h"

using dialoge::Antwort;
using testumgebung::Meldung;
using Sicherung = FrmStruktur::Sicherung;

namespace {

// Message texts the window shows, compared word for word with what SkriptDialoge records.
const QString kFrage = QStringLiteral("Struktur-Editor: Noch nicht gespeichert !\nÄnderungen jetzt speichern ?");
const QString kNichtGeoeffnet = QStringLiteral("Datei nicht geöffnet !");
const QString kNichtGespeichert = QStringLiteral("Datei konnte nicht gespeichert werden !");
const QString kNichtSpeichernAls = QStringLiteral("Datei wurde nicht gespeichert !");

// Documents lie outside the program folder, as a project's structure files do.
class Ablage {
public:
    // programmordner::setzen points the program folder at "struktur" inside the test's
    // Programmordner, the folder oeffnen_ordner expects dialogs to start in.
    Ablage() : m_programm(false) { programmordner::setzen(m_programm.pfad(QStringLiteral("struktur"))); }
    QString pfad(const QString &name) const { return m_dokumente.filePath(name); }
    void schreiben(const QString &name, const QByteArray &bytes) const
    {
        QFile f(pfad(name));
        // A QVERIFY in this helper leaves only the helper on failure; the calling test carries on.
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    QByteArray lesen(const QString &name) const
    {
        QFile f(pfad(name));
        // "<fehlt>" marks a file that could not be read, whether absent or turned into a folder.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<fehlt>");
    }
    // The file becomes a folder: no write can replace it any more.
    void unschreibbar(const QString &name) const
    {
        // The file is removed first so mkpath can create a folder at the same path.
        QFile::remove(pfad(name));
        QVERIFY(QDir().mkpath(pfad(name)));
    }

private:
    // m_programm is declared first, so the program folder is set before the document folder exists
    // and is destroyed after it.
    testumgebung::Programmordner m_programm;
    QTemporaryDir m_dokumente;
};

void tippen(FrmStruktur &f, const QString &text)
{
    // Key clicks go to the Scintilla widget itself, so the text takes the editor's real input path
    // and marks the document changed.
    QTest::keyClicks(f.txtEdit->scintilla(), text);
}

}  // namespace

class TstFrmStruktur : public QObject {
    Q_OBJECT
private slots:
    // The application name is the title expected on message boxes, checked in speichern_unbenannt.
    void initTestCase() { QCoreApplication::setApplicationName(QStringLiteral("zendrik")); }

    void fenster()
    {
        Ablage a;
        FrmStruktur f;
        QCOMPARE(f.caption(), QStringLiteral("unbenannt"));
        QCOMPARE(f.windowTitle(), QStringLiteral("unbenannt"));
        QStringList eintraege;
        // Separators become "-" so the menu's layout compares as one list.
        for (const QAction *aktion : f.mnuDatei->actions())
            eintraege << (aktion->isSeparator() ? QStringLiteral("-") : aktion->text());
        QCOMPARE(f.mnuDatei->title(), QStringLiteral("&Datei"));
        QCOMPARE(eintraege, (QStringList{"&Neu", "&Öffnen ...", "&Speichern &als ...", "&Speichern", "-",
                                         "&Drucken ...", "-", "S&chließen"}));
        // A new window starts in Java syntax, and the editor fills the central area.
        QCOMPARE(f.txtEdit->SyntaxLanguage(), QStringLiteral("Java"));
        QCOMPARE(f.centralWidget(), f.txtEdit);
    }

    // A right click in the text opens the programs' German text menu, not the control's own.
    void rechtsklick_menue()
    {
        Ablage a;
        FrmStruktur f;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QStringList namen;
        QVERIFY(kontextmenue::rechtsklick(f.txtEdit->scintilla(), QPoint(100, 10),
                                          [&namen](QMenu *menu) { namen = kontextmenue::namen(menu); }));
        QCOMPARE(namen, (QStringList{"&Rückgängig", "Wieder&herstellen", "--", "&Ausschneiden", "&Kopieren",
                                      "Einf&ügen", "Löschen", "--", "Alles auswählen"}));
    }

    void start_data()
    {
        QTest::addColumn<QString>("name");  // "" none; "-" a file that is a folder
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<QString>("caption");  // "*" the path
        QTest::addColumn<QStringList>("meldungen");
        // A path with blanks, an empty file and a name not yet on disk all become the caption. A
        // folder named ordner.str cannot be read, so the window reports kNichtGeoeffnet and stays
        // untitled.
        QTest::newRow("ohne-pfad") << "" << QByteArray() << "unbenannt" << QStringList{};
        QTest::newRow("pfad-mit-blanks") << "mein baum.str" << QByteArray("a\r\nb\r\n") << "*" << QStringList{};
        QTest::newRow("leere-datei") << "leer.str" << QByteArray() << "*" << QStringList{};
        QTest::newRow("noch-keine-datei") << "neu.str" << QByteArray("<fehlt>") << "*" << QStringList{};
        QTest::newRow("unlesbar") << "-" << QByteArray() << "unbenannt" << QStringList{kNichtGeoeffnet};
    }
    void start()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, inhalt);
        QFETCH(QString, caption);
        QFETCH(QStringList, meldungen);
        Ablage a;
        testumgebung::SkriptDialoge d;
        QString pfad;
        if (name == QLatin1String("-")) {
            pfad = a.pfad(QStringLiteral("ordner.str"));
            QVERIFY(QDir().mkpath(pfad));
        } else if (!name.isEmpty()) {
            pfad = a.pfad(name);
            // "<fehlt>" as content means no file is written, so start meets a path that does not
            // exist.
            if (inhalt != "<fehlt>")
                a.schreiben(name, inhalt);
        }
        auto f = std::make_unique<FrmStruktur>();
        f->start(pfad);
        QVERIFY(f->isVisible());
        QCOMPARE(f->caption(), caption == QLatin1String("*") ? pfad : caption);
        QCOMPARE(f->windowTitle(), f->caption());
        // Loaded bytes come back unchanged in the editor, and a path without a file gives an empty
        // text.
        QCOMPARE(f->txtEdit->Text().toUtf8(), inhalt == "<fehlt>" ? QByteArray() : inhalt);
        QVERIFY(!f->geaendert());
        // No override cursor may be left once start returns, after a failed load too.
        QVERIFY(QApplication::overrideCursor() == nullptr);
        QCOMPARE(d.texte(), meldungen);
        // Closing without an edit asks nothing.
        d.leeren();
        QVERIFY(f->close());
        QVERIFY(d.meldungen().isEmpty());
        // Neither start nor an unchanged close creates the file.
        if (inhalt == "<fehlt>")
            QVERIFY(!QFile::exists(pfad));
    }

    // Saving writes exactly the editor's text, line ends and encoding as loaded.
    void speichern_data()
    {
        QTest::addColumn<QByteArray>("inhalt");
        QTest::newRow("crlf") << QByteArray("index.htm\r\n  kapitel.htm\r\n");
        QTest::newRow("lf-ohne-ende") << QByteArray("a\nb");
        QTest::newRow("windows-1252") << QByteArray("Gr\xFC\xDF" "e\r\n");
        QTest::newRow("utf8") << QByteArray("Gr\xC3\xBC\xC3\x9F" "e\r\n");
    }
    void speichern()
    {
        QFETCH(QByteArray, inhalt);
        Ablage a;
        testumgebung::SkriptDialoge d;
        a.schreiben(QStringLiteral("s.str"), inhalt);
        FrmStruktur f;
        f.start(a.pfad(QStringLiteral("s.str")));
        // The cursor sits at the start after loading, so the typed "x" comes first: the
        // "lf-ohne-ende" row must save as "xa\nb".
        tippen(f, QStringLiteral("x"));
        QVERIFY(f.geaendert());
        QCOMPARE(f.mnuSave_Click(), Sicherung::Gespeichert);
        QVERIFY(!f.geaendert());
        QCOMPARE(a.lesen(QStringLiteral("s.str")), QByteArray("x") + inhalt);
        QVERIFY(d.meldungen().isEmpty());
    }

    void speichern_unbenannt()
    {
        Ablage a;
        testumgebung::SkriptDialoge d;
        FrmStruktur f;
        f.start(QString());
        // Cancelled: the message, nothing else changes.
        QCOMPARE(f.mnuSave_Click(), Sicherung::Abgebrochen);
        QCOMPARE(d.texte(), (QStringList{"*.str|*.str|*.*|*.*", kNichtSpeichernAls}));
        QCOMPARE(d.meldungen().at(0).art, Meldung::Art::DateiSpeichern);
        QCOMPARE(d.meldungen().at(1).symbol, dialoge::Symbol::Ausruf);
        QCOMPARE(d.meldungen().at(1).titel, QStringLiteral("zendrik"));
        QCOMPARE(f.caption(), QStringLiteral("unbenannt"));
        // An empty document makes an empty file.
        d.leeren();
        // The next file dialog answers with this path.
        d.datei_antwort(a.pfad(QStringLiteral("leer.str")));
        QCOMPARE(f.mnuSave_Click(), Sicherung::Gespeichert);
        QCOMPARE(a.lesen(QStringLiteral("leer.str")), QByteArray());
        QCOMPARE(f.caption(), a.pfad(QStringLiteral("leer.str")));
        QCOMPARE(f.windowTitle(), f.caption());
        // Saved again: to the caption's path, without a dialog.
        d.leeren();
        tippen(f, QStringLiteral("k"));
        QCOMPARE(f.mnuSave_Click(), Sicherung::Gespeichert);
        QVERIFY(d.meldungen().isEmpty());
        // The file holds just "k", the typed text written over the empty content.
        QCOMPARE(a.lesen(QStringLiteral("leer.str")), QByteArray("k"));
    }

    void speichern_als_scheitert()
    {
        Ablage a;
        testumgebung::SkriptDialoge d;
        FrmStruktur f;
        f.start(QString());
        tippen(f, QStringLiteral("text"));
        // x.str is a folder, so the chosen target cannot be written.
        a.unschreibbar(QStringLiteral("x.str"));
        d.datei_antwort(a.pfad(QStringLiteral("x.str")));
        // A failed write under Save As shows the same text as a cancelled dialog, but the result
        // is Fehlgeschlagen, and the window stays untitled and changed.
        QCOMPARE(f.mnuSaveAs_Click(), Sicherung::Fehlgeschlagen);
        QCOMPARE(d.texte().last(), kNichtSpeichernAls);
        QCOMPARE(f.caption(), QStringLiteral("unbenannt"));
        QVERIFY(f.geaendert());
    }

    // "&Neu" saves a changed document without asking, then clears it; only a write that
    // failed keeps the text.
    void neu_data()
    {
        QTest::addColumn<bool>("mit_pfad");
        QTest::addColumn<bool>("aendern");
        QTest::addColumn<bool>("schreibfehler");
        QTest::addColumn<QStringList>("meldungen");
        QTest::addColumn<bool>("geleert");
        // "geaendert-mit-pfad" types "neu" before "alt", so n.str must read "neualt".
        // "geaendert-unbenannt-abgebrochen" shows the save dialog, is cancelled and still clears.
        // "schreiben-scheitert" reports kNichtGespeichert.
        QTest::newRow("unveraendert") << true << false << false << QStringList{} << true;
        QTest::newRow("geaendert-mit-pfad") << true << true << false << QStringList{} << true;
        QTest::newRow("geaendert-unbenannt-abgebrochen")
            << false << true << false << QStringList{"*.str|*.str|*.*|*.*", kNichtSpeichernAls} << true;
        QTest::newRow("schreiben-scheitert") << true << true << true << QStringList{kNichtGespeichert} << false;
    }
    void neu()
    {
        QFETCH(bool, mit_pfad);
        QFETCH(bool, aendern);
        QFETCH(bool, schreibfehler);
        QFETCH(QStringList, meldungen);
        QFETCH(bool, geleert);
        Ablage a;
        testumgebung::SkriptDialoge d;
        a.schreiben(QStringLiteral("n.str"), "alt");
        FrmStruktur f;
        f.start(mit_pfad ? a.pfad(QStringLiteral("n.str")) : QString());
        if (aendern)
            tippen(f, QStringLiteral("neu"));
        // Turning n.str into a folder after typing makes the save inside mnuNew_Click fail.
        if (schreibfehler)
            a.unschreibbar(QStringLiteral("n.str"));
        f.mnuNew_Click();
        QCOMPARE(d.texte(), meldungen);
        if (geleert) {
            QCOMPARE(f.txtEdit->Text(), QString());
            QCOMPARE(f.caption(), QStringLiteral("unbenannt"));
            QVERIFY(!f.geaendert());
            if (mit_pfad)
                QCOMPARE(a.lesen(QStringLiteral("n.str")), aendern ? QByteArray("neualt") : QByteArray("alt"));
        } else {
            QCOMPARE(f.txtEdit->Text(), QStringLiteral("neualt"));
            QCOMPARE(f.caption(), a.pfad(QStringLiteral("n.str")));
            QVERIFY(f.geaendert());
        }
    }

    void oeffnen_data()
    {
        QTest::addColumn<bool>("aendern");
        QTest::addColumn<int>("antwort");
        QTest::addColumn<bool>("schreibfehler");
        QTest::addColumn<bool>("waehlen");
        QTest::addColumn<QStringList>("meldungen");
        QTest::addColumn<QByteArray>("alt_danach");
        QTest::addColumn<bool>("geoeffnet");
        const QString filter = QStringLiteral("*.str|*.str|*.*|*.*");
        // An unchanged document goes straight to the open dialog, and choosing no file reports
        // kNichtGeoeffnet. After a change, Ja saves "xalt" into alt.str before opening, and Nein
        // leaves the file. If that save fails, kNichtGeoeffnet follows the question, no open
        // dialog appears, and reading the folder gives "<fehlt>".
        QTest::newRow("unveraendert") << false << 0 << false << true << QStringList{filter} << QByteArray("alt")
                                      << true;
        QTest::newRow("abgebrochen") << false << 0 << false << false << QStringList{filter, kNichtGeoeffnet}
                                     << QByteArray("alt") << false;
        QTest::newRow("ja-speichert") << true << int(Antwort::Ja) << false << true << QStringList{kFrage, filter}
                                      << QByteArray("xalt") << true;
        QTest::newRow("nein-verwirft") << true << int(Antwort::Nein) << false << true
                                       << QStringList{kFrage, filter} << QByteArray("alt") << true;
        QTest::newRow("ja-schreiben-scheitert") << true << int(Antwort::Ja) << true << true
                                                << QStringList{kFrage, kNichtGeoeffnet} << QByteArray("<fehlt>")
                                                << false;
    }
    void oeffnen()
    {
        QFETCH(bool, aendern);
        QFETCH(int, antwort);
        QFETCH(bool, schreibfehler);
        QFETCH(bool, waehlen);
        QFETCH(QStringList, meldungen);
        QFETCH(QByteArray, alt_danach);
        QFETCH(bool, geoeffnet);
        Ablage a;
        testumgebung::SkriptDialoge d;
        a.schreiben(QStringLiteral("alt.str"), "alt");
        a.schreiben(QStringLiteral("zweit.str"), "zweit\r\n");
        FrmStruktur f;
        f.start(a.pfad(QStringLiteral("alt.str")));
        if (aendern)
            tippen(f, QStringLiteral("x"));
        if (schreibfehler)
            a.unschreibbar(QStringLiteral("alt.str"));
        // An answer of 0 queues nothing, for rows that expect no question.
        if (antwort)
            d.antwort(Antwort(antwort));
        if (waehlen)
            d.datei_antwort(a.pfad(QStringLiteral("zweit.str")));
        f.mnuOpen_Click();
        QCOMPARE(d.texte(), meldungen);
        if (aendern) {
            // The question carries its own title and offers Ja and Nein.
            QCOMPARE(d.meldungen().at(0).titel, QStringLiteral("Speicherabfrage"));
            QCOMPARE(d.meldungen().at(0).knoepfe, dialoge::Knoepfe::JaNein);
        }
        QCOMPARE(a.lesen(QStringLiteral("alt.str")), alt_danach);
        if (geoeffnet) {
            QCOMPARE(f.txtEdit->Text(), QStringLiteral("zweit\r\n"));
            QCOMPARE(f.caption(), a.pfad(QStringLiteral("zweit.str")));
            QVERIFY(!f.geaendert());
        } else {
            QCOMPARE(f.txtEdit->Text(), aendern ? QStringLiteral("xalt") : QStringLiteral("alt"));
            QCOMPARE(f.caption(), a.pfad(QStringLiteral("alt.str")));
            QCOMPARE(f.geaendert(), aendern);
        }
    }

    // An untitled changed document: "Ja" runs the save dialog first. A cancelled dialog
    // goes on to the open dialog; a save that failed to write keeps the text.
    void oeffnen_unbenannt_data()
    {
        QTest::addColumn<QString>("ziel");
        QTest::addColumn<QStringList>("meldungen");
        QTest::addColumn<bool>("geoeffnet");
        const QString filter = QStringLiteral("*.str|*.str|*.*|*.*");
        // A save lists the question, the save filter and the open filter. A cancelled save adds
        // kNichtSpeichernAls before the open dialog. Writing to the folder ordner.str adds
        // kNichtSpeichernAls and then kNichtGeoeffnet with no open dialog, so "x" and the untitled
        // caption remain.
        QTest::newRow("gespeichert") << "neu.str" << QStringList{kFrage, filter, filter} << true;
        QTest::newRow("dialog-abgebrochen") << "" << QStringList{kFrage, filter, kNichtSpeichernAls, filter}
                                            << true;
        QTest::newRow("schreiben-scheitert") << "ordner.str"
                                             << QStringList{kFrage, filter, kNichtSpeichernAls, kNichtGeoeffnet}
                                             << false;
    }
    void oeffnen_unbenannt()
    {
        QFETCH(QString, ziel);
        QFETCH(QStringList, meldungen);
        QFETCH(bool, geoeffnet);
        Ablage a;
        testumgebung::SkriptDialoge d;
        a.schreiben(QStringLiteral("zweit.str"), "zweit");
        a.unschreibbar(QStringLiteral("ordner.str"));
        FrmStruktur f;
        f.start(QString());
        tippen(f, QStringLiteral("x"));
        d.antwort(Antwort::Ja);
        // An empty answer cancels the save dialog. The second queued answer serves the open dialog
        // and is not reached when the save fails.
        d.datei_antwort(ziel.isEmpty() ? QString() : a.pfad(ziel));
        d.datei_antwort(a.pfad(QStringLiteral("zweit.str")));
        f.mnuOpen_Click();
        QCOMPARE(d.texte(), meldungen);
        if (ziel == QStringLiteral("neu.str"))
            QCOMPARE(a.lesen(ziel), QByteArray("x"));
        QCOMPARE(f.txtEdit->Text(), geoeffnet ? QStringLiteral("zweit") : QStringLiteral("x"));
        QCOMPARE(f.caption(), geoeffnet ? a.pfad(QStringLiteral("zweit.str")) : QStringLiteral("unbenannt"));
        QCOMPARE(f.geaendert(), !geoeffnet);
    }

    // The open dialog starts in the program's own folder only after a changed document.
    void oeffnen_ordner()
    {
        Ablage a;
        // Records the starting folder each file dialog gets and cancels it, so nothing is opened
        // or saved.
        struct Merker : testumgebung::SkriptDialoge {
            QStringList ordner;
            QString datei_oeffnen(const dialoge::Dateiwahl &wahl) override
            {
                ordner << wahl.ordner;
                return QString();
            }
            QString datei_speichern(const dialoge::Dateiwahl &wahl) override
            {
                ordner << wahl.ordner;
                return QString();
            }
        } merker;
        FrmStruktur f;
        f.start(QString());
        f.mnuOpen_Click();
        tippen(f, QStringLiteral("x"));
        merker.antwort(Antwort::Nein);
        f.mnuOpen_Click();
        f.mnuSaveAs_Click();
        // The first open, with nothing changed, starts with no folder. After a change answered
        // Nein, both the open and the Save As dialogs start in the program folder.
        QCOMPARE(merker.ordner, (QStringList{QString(), programmordner::ordner(), programmordner::ordner()}));
    }

    // Closing asks about a changed document; only a failed write keeps the window open.
    void schliessen_data()
    {
        QTest::addColumn<int>("antwort");
        QTest::addColumn<bool>("schreibfehler");
        QTest::addColumn<QStringList>("meldungen");
        QTest::addColumn<QByteArray>("datei");
        QTest::addColumn<bool>("geschlossen");
        // Nein leaves "alt", and Ja writes "xalt". With c.str turned into a folder, Ja reports
        // kNichtGespeichert, and the window stays shown with its text and changed flag.
        QTest::newRow("nein") << int(Antwort::Nein) << false << QStringList{kFrage} << QByteArray("alt") << true;
        QTest::newRow("ja") << int(Antwort::Ja) << false << QStringList{kFrage} << QByteArray("xalt") << true;
        QTest::newRow("ja-schreiben-scheitert") << int(Antwort::Ja) << true << QStringList{kFrage, kNichtGespeichert}
                                                << QByteArray("<fehlt>") << false;
    }
    void schliessen()
    {
        QFETCH(int, antwort);
        QFETCH(bool, schreibfehler);
        QFETCH(QStringList, meldungen);
        QFETCH(QByteArray, datei);
        QFETCH(bool, geschlossen);
        Ablage a;
        testumgebung::SkriptDialoge d;
        a.schreiben(QStringLiteral("c.str"), "alt");
        auto f = std::make_unique<FrmStruktur>();
        f->start(a.pfad(QStringLiteral("c.str")));
        tippen(*f, QStringLiteral("x"));
        if (schreibfehler)
            a.unschreibbar(QStringLiteral("c.str"));
        d.antwort(Antwort(antwort));
        // Closes through the menu action rather than by calling close() directly.
        f->mnuClose->trigger();
        QCOMPARE(d.texte(), meldungen);
        QCOMPARE(a.lesen(QStringLiteral("c.str")), datei);
        // start showed the window, so its visibility tells whether closing went through.
        QCOMPARE(f->isVisible(), !geschlossen);
        if (!geschlossen) {
            QVERIFY(f->geaendert());
            QCOMPARE(f->txtEdit->Text(), QStringLiteral("xalt"));
        }
    }

    void drucken()
    {
        Ablage a;
        testumgebung::SkriptDialoge d;
        const QString pdf = a.pfad(QStringLiteral("druck.pdf"));
        // Printing writes its output to the path in this variable. It is unset right after, so
        // later tests are not affected.
        qputenv("DRELKAM_PRINT_PDF", pdf.toUtf8());
        FrmStruktur f;
        f.start(QString());
        tippen(f, QStringLiteral("index.htm"));
        f.mnuDrucken_Click();
        qunsetenv("DRELKAM_PRINT_PDF");
        // The file must begin with the PDF header. Printing shows no message and leaves the
        // changed flag set.
        QVERIFY(a.lesen(QStringLiteral("druck.pdf")).startsWith("%PDF"));
        QVERIFY(d.meldungen().isEmpty());
        QVERIFY(f.geaendert());
    }
};

KORVANE_TEST_MAIN(TstFrmStruktur)
#include "tst_frmstruktur.moc"
