#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QWindow>
#include <Qsci/qsciscintilla.h>
#include <Qsci/qsciscintillabase.h>

#include "../editor/fensterumgebung.h"
#include "codetools/codemakros.h"
#include "codetools/codemanager.h"
#include "codetools/panelliste.h"
#include "platform/codeeditor/codeeditor.h"
#include "platform/codeeditor/editormakro.h"
#include "shell/register.h"

namespace {

// The bytes of a macro that types the text.
QByteArray makro_tippt(const QByteArray &text)
{
    // One step that replaces the selection with the text, encoded in the form a macro file holds;
    // played back, it types the text at the caret.
    editormakro::Schritt s;
    s.nachricht = QsciScintillaBase::SCI_REPLACESEL;
    s.text = text;
    return editormakro::kodieren({s});
}

void klick_auf(QListWidget *l, const QString &eintrag)
{
    // Clicks the centre of the entry with exactly this text, and records a failure naming the
    // entry when the list lacks it.
    const auto treffer = l->findItems(eintrag, Qt::MatchExactly);
    QVERIFY2(!treffer.isEmpty(), qPrintable(eintrag));
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(treffer.first()).center());
}

// A click on a panel's button as the mouse gives it: the button takes the keys first.
void klicken_mit_fokus(QPushButton *b)
{
    b->setFocus(Qt::MouseFocusReason);
    QTest::mouseClick(b, Qt::LeftButton);
}

QColor namensfarbe(Codemakros *m)
{
    // The name field's background. The tests expect 255,224,192 once a recording starts, and
    // another colour after the recording is saved.
    return m->txtMakroname->palette().color(QPalette::Base);
}

}  // namespace

class TstCodemakros : public QObject {
    Q_OBJECT
    Fensterumgebung *m_u = nullptr;

    Codemakros *makros(FrmHaupt *f)
    {
        // code_manager() is called before codemanager()->codemakros is read.
        f->code_manager();
        return f->codemanager()->codemakros;
    }
    // The panel with its page "Code-Makros" in front, as the user sees it, in the active
    // main window.
    Codemakros *makroseite_zeigen(FrmHaupt *f)
    {
        Codemakros *m = makros(f);
        QTabWidget *seiten = f->codemanager()->tabCode;
        // The panel's page is brought to the front and the MDI main window activated. Null comes
        // back when the window does not become active or the panel is not visible, so the caller's
        // QVERIFY stops.
        seiten->setCurrentIndex(seiten->indexOf(m->parentWidget()));
        frmMDIMain()->activateWindow();
        if (!QTest::qWaitForWindowActive(frmMDIMain()))
            return nullptr;
        return m->isVisible() ? m : nullptr;
    }

private slots:
    void init()
    {
        m_u = new Fensterumgebung;
        // A fresh start, as the explorer's Load leaves the counters.
        makro_nummer = 0;
        makro_erster = true;
        makro_neu = false;
        // Every macro slot is cleared as well, so that no slot written by an earlier test can
        // play.
        for (int i = 0; i < EditorGlobals::MacroSlots; ++i)
            EditorGlobals().WriteMacroSlot(i, QByteArray());
    }
    void cleanup()
    {
        delete m_u;
        makro_nummer = 0;
        makro_erster = true;
        makro_neu = false;
    }

    // Steps: N "Neues Makro", T a key typed, S "Speichern" under the name shown, R a file
    // played by "Makro ausführen". After each N and R the counter label, name and slot.
    void the_counters_step_as_designed_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<bool>("erster");
        QTest::addColumn<QString>("schritte");
        QTest::addColumn<QStringList>("anzeigen");
        // Each reading is "label|name|makro_nummer". From a fresh start the first recording is
        // Makro 1 in slot 0, and the N that ends it shows no change. After the save, the next N
        // moves to Makro 2 in slot 1, and the N that ends it, with no keys between, leaves it
        // there.
        QTest::newRow("from a fresh start")
            << 0 << true << "NTNSNN" << QStringList{"1|Makro 1|0", "1|Makro 1|0", "2|Makro 2|1", "2|Makro 2|1"};
        // From 8 with makro_erster false, the next recording takes slot 9 as Makro 10, and the one
        // after the save wraps to slot 0 as Makro 1.
        QTest::newRow("slot 9, then slot 0")
            << 8 << false << "NTNSNTNSN"
            << QStringList{"1|Makro 10|9", "1|Makro 10|9", "1|Makro 1|0", "1|Makro 1|0", "2|Makro 2|1"};
        // A run before any recording shows Run with an empty name, and the recording that follows
        // takes Makro 2 in slot 1.
        QTest::newRow("a run before the first recording")
            << 0 << true << "RNTN" << QStringList{"Run||0", "2|Makro 2|1", "2|Makro 2|1"};
    }
    void the_counters_step_as_designed()
    {
        QFETCH(int, start);
        QFETCH(bool, erster);
        QFETCH(QString, schritte);
        QFETCH(QStringList, anzeigen);
        makro_nummer = start;
        makro_erster = erster;
        // vorher.mkr types "v"; it is the file that each R step plays.
        m_u->ordner.schreiben("makros/vorher.mkr", makro_tippt("v"));
        FrmHaupt *f = neues_dokument();
        Codemakros *m = makros(f);
        m->makro_dateien_einlesen();
        QStringList gesehen;
        for (const QChar s : schritte) {
            switch (s.toLatin1()) {
            case 'N':
                QTest::mouseClick(m->btnMakroNeu, Qt::LeftButton);
                break;
            case 'T':
                QTest::keyClicks(f->txtEdit->scintilla(), QStringLiteral("k"));
                break;
            case 'S':
                QTest::mouseClick(m->btnMakroSave, Qt::LeftButton);
                break;
            case 'R':
                klick_auf(m->lstMakros, QStringLiteral("vorher.mkr"));
                QTest::mouseClick(m->btnMakroRun, Qt::LeftButton);
                break;
            }
            // Only N and R take a reading: the counter label, the name field and makro_nummer.
            if (s == QLatin1Char('N') || s == QLatin1Char('R'))
                gesehen << QStringLiteral("%1|%2|%3").arg(m->lblMakronummer->text(), m->txtMakroname->text()).arg(makro_nummer);
        }
        QCOMPARE(gesehen, anzeigen);
        // None of the steps may raise a message.
        QVERIFY(m_u->dialoge.meldungen().isEmpty());
    }

    void keystrokes_recorded_saved_loaded_and_played_elsewhere()
    {
        FrmHaupt *a = neues_dokument();
        Codemakros *m = makros(a);
        QTest::mouseClick(m->btnMakroNeu, Qt::LeftButton);
        // From the first click of "Neues Makro" the name field turns 255,224,192.
        QCOMPARE(namensfarbe(m), QColor(255, 224, 192));
        QTest::keyClicks(a->txtEdit->scintilla(), QStringLiteral("abc"));
        QTest::keyClick(a->txtEdit->scintilla(), Qt::Key_Return);
        QTest::mouseClick(m->btnMakroNeu, Qt::LeftButton);
        // The second click ends the recording and leaves its bytes in slot 0.
        QVERIFY(!EditorGlobals().IsRecording());
        const QByteArray slot = EditorGlobals().ReadMacroSlot(0);
        QVERIFY(!slot.isEmpty());
        m->txtMakroname->setText(QStringLiteral("tippen"));
        // Return in the name field saves just as the button does. The file holds exactly the
        // slot's bytes, and the field, makro_neu and the colour are reset.
        QTest::keyClick(m->txtMakroname, Qt::Key_Return);
        QCOMPARE(m_u->ordner.lesen("makros/tippen.mkr"), slot);
        QVERIFY(!makro_neu);
        QVERIFY(m->txtMakroname->text().isEmpty());
        QVERIFY(namensfarbe(m) != QColor(255, 224, 192));
        QCOMPARE(m->lstMakros->eintraege(), QStringList{"tippen.mkr"});

        // Another window loads it by a click and plays it with Ctrl+1.
        FrmHaupt *b = neues_dokument();
        Codemakros *mb = makros(b);
        // Slot 0 is cleared first, so that what it holds after the click can only come from the
        // file.
        EditorGlobals().WriteMacroSlot(0, QByteArray());
        klick_auf(mb->lstMakros, QStringLiteral("tippen.mkr"));
        QCOMPARE(EditorGlobals().ReadMacroSlot(0), slot);
        QVERIFY(b->txtEdit->Text().isEmpty());
        QTest::keyClick(b->txtEdit->scintilla(), Qt::Key_1, Qt::ControlModifier);
        // The recorded Return plays back as CR LF in this document.
        QCOMPARE(b->txtEdit->Text(), QStringLiteral("abc\r\n"));
        // A double click loads and plays at once.
        const QPoint p = mb->lstMakros->visualItemRect(mb->lstMakros->item(0)).center();
        QTest::mouseDClick(mb->lstMakros->viewport(), Qt::LeftButton, {}, p);
        QCOMPARE(b->txtEdit->Text(), QStringLiteral("abc\r\nabc\r\n"));
        // After playing from the list the counter label reads Run.
        QCOMPARE(mb->lblMakronummer->text(), QStringLiteral("Run"));
        QVERIFY(m_u->dialoge.meldungen().isEmpty());
    }

    void ctrl_digits_play_their_slots_data()
    {
        QTest::addColumn<int>("taste");
        QTest::addColumn<int>("slot");
        // Ctrl+1 to Ctrl+9 play slots 0 to 8, and Ctrl+0 plays slot 9.
        QTest::newRow("Ctrl+1") << int(Qt::Key_1) << 0;
        QTest::newRow("Ctrl+5") << int(Qt::Key_5) << 4;
        QTest::newRow("Ctrl+0 plays slot 9") << int(Qt::Key_0) << 9;
    }
    void ctrl_digits_play_their_slots()
    {
        QFETCH(int, taste);
        QFETCH(int, slot);
        FrmHaupt *f = neues_dokument();
        for (int i = 0; i < EditorGlobals::MacroSlots; ++i)
            QVERIFY(EditorGlobals().WriteMacroSlot(i, makro_tippt(QByteArray::number(i))));
        QTest::keyClick(f->txtEdit->scintilla(), Qt::Key(taste), Qt::ControlModifier);
        QCOMPARE(f->txtEdit->Text(), QString::number(slot));
    }

    void saving_refuses_as_designed_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("aufgenommen");
        QTest::addColumn<QString>("meldung");
        QTest::addColumn<QString>("namensfeld");
        // Each refusal shows one message with the exclamation symbol and writes nothing.
        // namensfeld is what the name field must still hold: cleared for a missing name or an
        // empty recording, kept when the name is to be corrected. "da" clashes with the existing
        // da.mkr just as "da.mkr" does.
        QTest::newRow("no name") << "" << true << "Kein Name für das zu speichernde Makro eingegeben !" << "";
        QTest::newRow("empty recording") << "leer" << false
                                         << "Makro hatte keinen Inhalt und wird daher nicht gespeichert !" << "";
        QTest::newRow("duplicate name") << "da" << true << "Dateiname schon vorhanden !" << "da";
        QTest::newRow("duplicate with extension") << "da.mkr" << true << "Dateiname schon vorhanden !" << "da.mkr";
        QTest::newRow("a name with a slash") << "../da" << true << "Makro konnte nicht gespeichert werden !"
                                             << "../da";
        QTest::newRow("a name with a backslash") << "a\\b" << true << "Makro konnte nicht gespeichert werden !"
                                                 << "a\\b";
    }
    void saving_refuses_as_designed()
    {
        QFETCH(QString, name);
        QFETCH(bool, aufgenommen);
        QFETCH(QString, meldung);
        QFETCH(QString, namensfeld);
        m_u->ordner.schreiben("makros/da.mkr", makro_tippt("d"));
        m_u->ordner.schreiben("makros/b.mkr", makro_tippt("b"));
        FrmHaupt *f = neues_dokument();
        Codemakros *m = makros(f);
        // The recording holds "x" only when aufgenommen is set; the second click ends it either
        // way.
        QTest::mouseClick(m->btnMakroNeu, Qt::LeftButton);
        if (aufgenommen)
            QTest::keyClicks(f->txtEdit->scintilla(), QStringLiteral("x"));
        QTest::mouseClick(m->btnMakroNeu, Qt::LeftButton);
        const QStringList vorher = QDir(m_u->ordner.pfad("makros")).entryList(QDir::Files);
        m->txtMakroname->setText(name);
        QTest::mouseClick(m->btnMakroSave, Qt::LeftButton);
        QCOMPARE(m_u->dialoge.texte(), QStringList{meldung});
        QCOMPARE(m_u->dialoge.meldungen().first().symbol, dialoge::Symbol::Ausruf);
        QCOMPARE(m->txtMakroname->text(), namensfeld);
        // Neither makros nor the program folder itself gains a file, which rules out "../da"
        // landing one level up, and da.mkr keeps its bytes.
        QCOMPARE(QDir(m_u->ordner.pfad("makros")).entryList(QDir::Files), vorher);
        QCOMPARE(QDir(m_u->ordner.ordner()).entryList({"*.mkr"}, QDir::Files), QStringList());
        QCOMPARE(m_u->ordner.lesen("makros/da.mkr"), makro_tippt("d"));
        // The list is shown in full again; the recording still waits for a name.
        QCOMPARE(m->lstMakros->eintraege(), QStringList({"b.mkr", "da.mkr"}));
        QVERIFY(makro_neu);
    }

    void a_macro_file_that_fails_leaves_the_slot_data()
    {
        QTest::addColumn<QByteArray>("inhalt");  // "<fehlt>": deleted after listing
        QTest::addColumn<QByteArray>("slot");    // "<alt>": the slot as it was
        QTest::addColumn<bool>("in_liste");
        // A file deleted after the listing drops out of the list. Garbage and a header without
        // steps leave slot 0 as it was, and an empty file empties the slot.
        QTest::newRow("deleted meanwhile") << QByteArray("<fehlt>") << QByteArray("<alt>") << false;
        QTest::newRow("garbage") << QByteArray("\x00\xff garbage\n", 11) << QByteArray("<alt>") << true;
        QTest::newRow("a header without steps") << QByteArray("KMAKRO1\n") << QByteArray("<alt>") << true;
        QTest::newRow("empty file: an empty slot") << QByteArray() << QByteArray() << true;
    }
    void a_macro_file_that_fails_leaves_the_slot()
    {
        QFETCH(QByteArray, inhalt);
        QFETCH(QByteArray, slot);
        QFETCH(bool, in_liste);
        m_u->ordner.schreiben("makros/x.mkr", inhalt == "<fehlt>" ? QByteArray() : inhalt);
        FrmHaupt *f = neues_dokument();
        Codemakros *m = makros(f);
        if (inhalt == "<fehlt>")
            QFile::remove(m_u->ordner.pfad("makros/x.mkr"));
        const QByteArray alt = makro_tippt("alt");
        QVERIFY(EditorGlobals().WriteMacroSlot(0, alt));
        klick_auf(m->lstMakros, QStringLiteral("x.mkr"));
        QCOMPARE(EditorGlobals().ReadMacroSlot(0), slot == "<alt>" ? alt : slot);
        QCOMPARE(m->lstMakros->eintraege().contains(QStringLiteral("x.mkr")), in_liste);
        if (in_liste) {
            // Run on the marked entry: nothing plays, neither the file nor the old slot.
            m->lstMakros->markieren(m->lstMakros->eintraege().indexOf(QStringLiteral("x.mkr")));
            QTest::mouseClick(m->btnMakroRun, Qt::LeftButton);
            QCOMPARE(EditorGlobals().ReadMacroSlot(0), slot == "<alt>" ? alt : slot);
            // The label reads Run only in the empty-file row, the one where the slot itself was
            // emptied.
            QCOMPARE(m->lblMakronummer->text() == QLatin1String("Run"), slot != "<alt>");
        }
        QCOMPARE(f->txtEdit->Text(), QString());
        QVERIFY(m_u->dialoge.meldungen().isEmpty());
    }

    void run_and_delete_need_a_chosen_macro()
    {
        m_u->ordner.schreiben("makros/weg.mkr", makro_tippt("w"));
        FrmHaupt *f = neues_dokument();
        Codemakros *m = makros(f);
        // With nothing chosen both buttons only show their message, and the refused run does not
        // clear makro_erster.
        QTest::mouseClick(m->btnMakroRun, Qt::LeftButton);
        QTest::mouseClick(m->btnMakroClean, Qt::LeftButton);
        QCOMPARE(m_u->dialoge.texte(), QStringList({"Kein Makro ausgewählt !", "Kein Makro ausgewählt !"}));
        QVERIFY(makro_erster);
        klick_auf(m->lstMakros, QStringLiteral("weg.mkr"));
        QTest::mouseClick(m->btnMakroClean, Qt::LeftButton);
        // Deleting removes both the file and its entry in the list.
        QVERIFY(!QFileInfo::exists(m_u->ordner.pfad("makros/weg.mkr")));
        QCOMPARE(m->lstMakros->count(), 0);
        // A file added from outside shows after "Liste aktualisieren".
        m_u->ordner.schreiben("makros/neu.mkr", makro_tippt("n"));
        QTest::mouseClick(m->btnMakroReload, Qt::LeftButton);
        QCOMPARE(m->lstMakros->eintraege(), QStringList{"neu.mkr"});
    }

    void a_failed_write_keeps_the_recording_waiting()
    {
        FrmHaupt *f = neues_dokument();
        Codemakros *m = makros(f);
        QTest::mouseClick(m->btnMakroNeu, Qt::LeftButton);
        QTest::keyClicks(f->txtEdit->scintilla(), QStringLiteral("x"));
        QTest::mouseClick(m->btnMakroNeu, Qt::LeftButton);
        m->txtMakroname->setText(QStringLiteral("voll"));
        {
            // KeinPlatz makes the write fail inside this block only. Afterwards, the message, the
            // flag makro_neu still set and the absence of voll.mkr show that the recording still
            // waits for a name.
            testumgebung::KeinPlatz k;
            QTest::mouseClick(m->btnMakroSave, Qt::LeftButton);
        }
        QCOMPARE(m_u->dialoge.texte(), QStringList{"Makro konnte nicht gespeichert werden !"});
        QVERIFY(makro_neu);
        QVERIFY(!QFileInfo::exists(m_u->ordner.pfad("makros/voll.mkr")));
    }

    // After any button of the panel the keys that reach the main window, as a keyboard
    // sends them, land in the text: the button never keeps them.
    void the_buttons_leave_the_keys_with_the_text_data()
    {
        QTest::addColumn<QString>("knopf");
        QTest::addColumn<QString>("text");  // the document after the button and a typed "q"
        QTest::newRow("Neues Makro") << "btnMakroNeu" << "q";
        QTest::newRow("Speichern") << "btnMakroSave" << "q";
        // The chosen da.mkr types "v" when played, so only "Makro ausführen" leaves "vq"; the
        // other buttons leave just the "q".
        QTest::newRow("Makro ausführen") << "btnMakroRun" << "vq";
        QTest::newRow("Makro löschen") << "btnMakroClean" << "q";
        QTest::newRow("Liste aktualisieren") << "btnMakroReload" << "q";
    }
    void the_buttons_leave_the_keys_with_the_text()
    {
        QFETCH(QString, knopf);
        QFETCH(QString, text);
        m_u->ordner.schreiben("makros/da.mkr", makro_tippt("v"));
        FrmHaupt *f = neues_dokument();
        Codemakros *m = makroseite_zeigen(f);
        QVERIFY(m);
        klick_auf(m->lstMakros, QStringLiteral("da.mkr"));
        m->txtMakroname->setText(QStringLiteral("neu"));
        // The button is found by its object name, so each row's knopf must name one of the panel's
        // buttons.
        auto *b = m->findChild<QPushButton *>(knopf);
        QVERIFY(b);
        klicken_mit_fokus(b);
        QCOMPARE(frmMDIMain()->focusWidget(), f->txtEdit->scintilla());
        // The key goes to the main window's QWindow, as a keyboard delivers it, and not straight
        // to the editor widget.
        QTest::keyClick(frmMDIMain()->windowHandle(), Qt::Key_Q);
        QCOMPARE(f->txtEdit->Text(), text);
    }

    // The help's steps by the keyboard alone: "Neues Makro", keys, "Neues Makro" again,
    // and Ctrl+1 plays the recording at once, without a click into the text.
    void a_recording_ended_by_the_button_plays_with_ctrl_1()
    {
        FrmHaupt *f = neues_dokument();
        Codemakros *m = makroseite_zeigen(f);
        QVERIFY(m);
        // Every key goes to the window, so the test depends on the focus going back to the text
        // after each click of the button.
        QWindow *tastatur = frmMDIMain()->windowHandle();
        klicken_mit_fokus(m->btnMakroNeu);
        QTest::keyClick(tastatur, 'a');
        QTest::keyClick(tastatur, 'b');
        klicken_mit_fokus(m->btnMakroNeu);
        QVERIFY(!EditorGlobals().IsRecording());
        QTest::keyClick(tastatur, Qt::Key_1, Qt::ControlModifier);
        // "ab" typed during the recording, plus its replay by Ctrl+1, gives "abab".
        QCOMPARE(f->txtEdit->Text(), QStringLiteral("abab"));
        QVERIFY(m_u->dialoge.meldungen().isEmpty());
    }

    void every_window_reads_the_macro_list_and_binds_the_keys_at_load()
    {
        m_u->ordner.schreiben("makros/b.mkr", makro_tippt("b"));
        m_u->ordner.schreiben("makros/A.mkr", makro_tippt("a"));
        m_u->ordner.schreiben("makros/kein.txt", "x");
        FrmHaupt *f = neues_dokument();
        // Only .mkr files are listed, in the order A.mkr, b.mkr; kein.txt is left out.
        QCOMPARE(f->codemanager()->codemakros->lstMakros->eintraege(), QStringList({"A.mkr", "b.mkr"}));
        // The hot keys are bound when the window loads: "1" maps to cmdPlayMacro and "0" to
        // cmdPlayMacro + 9.
        QCOMPARE(EditorGlobals().HotKeyCommand(2, QStringLiteral("0")), int(cmdPlayMacro) + 9);
        QCOMPARE(EditorGlobals().HotKeyCommand(2, QStringLiteral("1")), int(cmdPlayMacro));
    }

    // The shipped help explains the panel step by step with the captions it shows: how a
    // recording starts and ends (the same button twice), saving it under its name, the
    // counter and its keys, and replay from the list.
    void the_help_walks_through_the_panel()
    {
        QFile datei(QStringLiteral(KORVANE_DATEN_QUELLE "/velmorin32.htm"));
        QVERIFY(datei.open(QIODevice::ReadOnly));
        const QString hilfe = QString::fromUtf8(datei.readAll());
        QVERIFY(hilfe.contains(QLatin1String("<a href=\"#makros\">")));
        const int anfang = hilfe.indexOf(QLatin1String("<h2 id=\"makros\">"));
        QVERIFY(anfang >= 0);
        // The section runs from the makros heading to the next h2. If no later h2 follows, indexOf
        // gives -1, the length turns negative and mid takes the rest of the page.
        const QString teil = hilfe.mid(anfang, hilfe.indexOf(QLatin1String("<h2 "), anfang + 1) - anfang);
        Codemakros *m = makros(neues_dokument());
        const QString neu = m->btnMakroNeu->text();
        // Started and ended by the same button, both before the first save.
        const int start = teil.indexOf(neu), ende = teil.indexOf(neu, start + 1);
        const int speichern = teil.indexOf(QLatin1Char('"') + m->btnMakroSave->text() + QLatin1Char('"'));
        QVERIFY(start >= 0 && ende > start && speichern > ende);
        QVERIFY(teil.indexOf(QLatin1String("<b>beginnt</b>")) > start && teil.indexOf(QLatin1String("<b>beendet</b>")) > ende);
        // Every phrase the section lacks is collected, so that one failure names all of them at
        // once.
        QStringList fehlt;
        for (const QString &text :
             {QStringLiteral("Makroname"), QStringLiteral("Makrozähler"), m->btnMakroRun->text(),
              m->btnMakroClean->text(), m->btnMakroReload->text(), QStringLiteral("STRG+1"), QStringLiteral("STRG+0"),
              QStringLiteral("Kein Name für das zu speichernde Makro eingegeben !"),
              QStringLiteral("Makro hatte keinen Inhalt und wird daher nicht gespeichert !"),
              QStringLiteral("Dateiname schon vorhanden !"), QStringLiteral("Kein Makro ausgewählt !"),
              QStringLiteral("Run"), QStringLiteral(".mkr")})
            if (!teil.contains(text))
                fehlt << text;
        QCOMPARE(fehlt, QStringList());
    }
};

KORVANE_TEST_MAIN(TstCodemakros)
#include "tst_codemakros.moc"
