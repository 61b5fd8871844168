/*
 * Checks that documents opened in one run reopen in the next. The test writes drelkam.ini and
 * three files into a program folder, opens them, ends the project form, and reads recentlist.ini.
 * It then unloads all forms, starts again and compares the names of the open windows. The data
 * rows vary only the new-editor option.
 */
#include "testumgebung.h"
#include "hauptformen.h"

#include <QDir>

#include "explorer/frmprojekt.h"
#include "platform/taskleiste.h"
#include "platform/textdatei.h"
#include "shell/einstellungsdateien.h"
#include "shell/frmmdimain.h"
#include "shell/frmnavigation.h"
#include "shell/frmrecent.h"
#include "shell/frmstart.h"
#include "shell/gemeinsam.h"
#include "shell/register.h"

namespace {

// drelkam.ini: the session option set, the new-editor option as given.
QByteArray ini(bool neuer_editor)
{
    // Only entry 20 depends on the row; entries 4 and 21 are the same in both rows.
    return testumgebung::drelkam_ini({{4, ".htm|.php"}, {20, neuer_editor ? " 1 " : " 0 "}, {21, " 1 "}});
}

QStringList offene_fenster()
{
    QStringList namen;
    // Names come from fensternamen at the same index, so the list follows slot order and skips
    // empty slots.
    for (int i = 0; i < fenster.size(); ++i) {
        if (fenster_bei(i))
            namen << fensternamen.at(i);
    }
    return namen;
}

}  // namespace

// The last session: documents opened in one run come back in the next, in order.
class TstSitzung : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { testumgebung::formen_entladen(); }

    void zweiter_start_oeffnet_die_dokumente_data()
    {
        QTest::addColumn<bool>("neuer_editor");
        QTest::addColumn<QStringList>("namen");
        QTest::newRow("nur-sitzung") << false << QStringList{"a.htm 1", "b.php 2", "c d.htm 3"};
        // The untitled document of the start comes first and takes number 1.
        QTest::newRow("mit-neuem-editor") << true << QStringList{"unbenannt 1", "a.htm 2", "b.php 3", "c d.htm 4"};
    }
    void zweiter_start_oeffnet_die_dokumente()
    {
        QFETCH(bool, neuer_editor);
        QFETCH(QStringList, namen);
        testumgebung::Programmordner po;
        testumgebung::SkriptDialoge d;
        po.schreiben(QStringLiteral("drelkam.ini"), ini(neuer_editor));
        const QStringList dateien{"a.htm", "b.php", "c d.htm"};
        for (const QString &f : dateien)
            po.schreiben(f, "<p>" + f.toUtf8() + "</p>");

        // The return value is not needed; the call only brings up the project form for the first
        // run.
        frmProjekt();
        for (const QString &f : dateien)
            QVERIFY(datei_oeffnen(po.pfad(f)));
        QVERIFY(frmProjekt()->ende());
        const QStringList log = textdatei::zeilen_lesen(po.pfad(QStringLiteral("recentlist.ini")));
        // Five lines: the session header, the three paths in opening order, and a closing line
        // holding one space.
        QCOMPARE(log.size(), 5);
        QVERIFY(log.at(0).startsWith(QStringLiteral("---------- SITZUNG VOM ")));
        QCOMPARE(log.mid(1, 3), (QStringList{po.pfad("a.htm"), po.pfad("b.php"), po.pfad("c d.htm")}));
        QCOMPARE(log.at(4), QStringLiteral(" "));
        // Unloading the forms here makes the next frmProjekt() call start a second run.
        testumgebung::formen_entladen();

        frmProjekt();
        QStringList erwartet;
        for (const QString &n : namen)
            erwartet << (n.startsWith(QStringLiteral("unbenannt")) ? n : po.ordner() + QDir::separator() + n);
        QCOMPARE(offene_fenster(), erwartet);
        // The second start must not have shown any scripted dialog text.
        QCOMPARE(d.texte(), QStringList());
    }
};

KORVANE_TEST_MAIN(TstSitzung)
#include "tst_sitzung.moc"
